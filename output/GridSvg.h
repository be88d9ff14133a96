#pragma once

#include "output/SvgCanvas.h"
#include "views/Canvas.h"
#include "views/GridModel.h"

#include <functional>
#include <string>

namespace tabelix {

// Paints one cell as the window does: the platform's drawing, then the view's rules.
using SvgCellPainter = std::function<void(int c, int r, const Rect& rect, Canvas& canvas)>;

// The whole grid as an SVG document, every column and row, laid out and
// painted as the window paints it: a one-pixel line after every shown cell
// (black in the fixed part, silver elsewhere), then every cell through the
// painter with the pen at width 1.
std::string gridSvg(const GridModel& grid, const TextMeasurer& measurer, const SvgFont& font, const TextEncoder& encode,
                    const SvgCellPainter& paintCell);

} // namespace tabelix
