/*
 * Connects Qt fonts and text measurement to the grid's SVG writer. The grid is measured with the
 * same Qt measurer the window uses, its code page 932 texts are turned into UTF-8, and each cell
 * is drawn by the window's own cell painter.
 */
#include "ui/SvgPicture.h"

#include "output/GridSvg.h"
#include "season/Cp932.h"
#include "ui/QtCanvas.h"

#include <QFontMetrics>

namespace tabelix {

SvgFont svgFontOf(const QFont& font)
{
    SvgFont svg;
    for (const QString& family : font.families())
        svg.family += "'" + family.toStdString() + "', ";
    svg.family += "serif";
    const QFontMetrics metrics(font);
    // A font sized in points reports a pixel size of -1, so the line height from its metrics is
    // used in that case.
    svg.pixelSize = font.pixelSize() > 0 ? font.pixelSize() : metrics.height();
    svg.ascent = metrics.ascent();
    svg.bold = font.bold();
    return svg;
}

std::string renderGridSvg(const GridModel& model, const QFont& font, const CellPainter& cellPainter)
{
    const QtTextMeasurer measurer(font);
    return gridSvg(
        model, measurer, svgFontOf(font), [](const std::string& s) { return toUtf8(s); },
        [&cellPainter](int c, int r, const Rect& rect, Canvas& canvas) { cellPainter(c, r, rect, canvas); });
}

} // namespace tabelix
