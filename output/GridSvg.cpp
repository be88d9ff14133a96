/*
 * Renders the grid into an SVG string. layout turns column widths and row heights into pixel
 * offsets and skips hidden ones. Every grid line is filled as a one-pixel rectangle before any
 * cell is painted. Each shown cell then goes to the caller's painter on the same SvgCanvas. A
 * cell's rect ends just before its own line, so a painter that fills only its rect leaves the
 * lines intact.
 */
#include "output/GridSvg.h"

#include <vector>

namespace tabelix {

namespace {

// A shown column or row: its grid index, its pixel offset, and its size without the line after it.
struct Span {
    int index;
    int start;
    int size;
};

// Cells of size 0 are hidden; a one-pixel line follows every shown one.
template<typename SizeOf> std::vector<Span> layout(int count, SizeOf sizeOf, int& total)
{
    std::vector<Span> spans;
    total = 0;
    for (int i = 0; i < count; ++i) {
        const int size = sizeOf(i);
        if (size <= 0)
            continue;
        spans.push_back({ i, total, size });
        // Example: sizes 20, 0, 30 give spans (0, 0, 20) and (2, 21, 30), with total 52.
        total += size + 1;
    }
    return spans;
}

} // namespace

std::string gridSvg(const GridModel& grid, const TextMeasurer& measurer, const SvgFont& font, const TextEncoder& encode,
                    const SvgCellPainter& paintCell)
{
    int width = 0;
    int height = 0;
    const auto cols = layout(
        grid.colCount(), [&](int c) { return grid.colWidth(c); }, width);
    const auto rows = layout(
        grid.rowCount(), [&](int r) { return grid.rowHeight(r); }, height);
    // An empty or fully hidden grid still gets a 1 by 1 picture rather than a zero-size one.
    SvgCanvas canvas(std::max(width, 1), std::max(height, 1), measurer, font, encode, true);
    canvas.setBrushColor(Colors::WindowColor);
    canvas.fillRect({ 0, 0, std::max(width, 1), std::max(height, 1) });
    for (const Span& row : rows) {
        for (const Span& col : cols) {
            // A line counts as fixed when either its column or its row is fixed, so every line of
            // the header row is black.
            const bool fixed = col.index < grid.fixedCols() || row.index < GridModel::fixedRows();
            canvas.setBrushColor(fixed ? Colors::BlackColor : Colors::SilverColor);
            // The right edge comes first, then the bottom edge. Each reaches one pixel past the
            // cell so the corner pixel is filled.
            canvas.fillRect({ col.start + col.size, row.start, col.start + col.size + 1, row.start + row.size + 1 });
            canvas.fillRect({ col.start, row.start + row.size, col.start + col.size + 1, row.start + row.size + 1 });
        }
    }
    canvas.setPenWidth(1);
    for (const Span& row : rows) {
        for (const Span& col : cols) {
            const Rect rect { col.start, row.start, col.start + col.size, row.start + row.size };
            // Font state is reset for each cell so that bold or a colour set while painting one
            // cell does not carry into the next.
            canvas.setFontBold(false);
            canvas.setFontColor(Colors::WindowTextColor);
            paintCell(col.index, row.index, rect, canvas);
        }
    }
    return canvas.document();
}

} // namespace tabelix
