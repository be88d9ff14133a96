#pragma once

#include "output/SvgCanvas.h"
#include "ui/GridPainter.h"

#include <QFont>

#include <string>

namespace tabelix {

// How an SVG picture names a Qt font: the families in the order Qt tries
// them, a generic face last, with the pixel size and ascent the texts were
// measured in.
SvgFont svgFontOf(const QFont& font);

// The whole grid as an SVG document, measured in the font and painted as the
// window paints it; texts are written as UTF-8.
std::string renderGridSvg(const GridModel& model, const QFont& font, const CellPainter& cellPainter);

} // namespace tabelix
