/*
 * Lays out columns and rows as pixel spans and paints them: each shown cell starts one pixel past
 * the previous cell's end, and that pixel is its grid line. paintGridCells draws every line before
 * any cell, so cell drawing lands inside the lines.
 */
#include "ui/GridPainter.h"

#include "ui/QtCanvas.h"
#include "views/CellRenderer.h"

#include <QPainter>

namespace tabelix {

namespace {

// Example: sizes 5, 0, 7 from start 10 give spans {0,10,5} and {2,16,7}, with index 1 skipped.
// Only a span's start is tested against limit, so the last span may run past it.
template<typename SizeOf> std::vector<GridSpan> layoutSpans(int first, int last, int start, int limit, SizeOf sizeOf)
{
    std::vector<GridSpan> spans;
    int pos = start;
    for (int i = first; i < last && pos < limit; ++i) {
        const int size = sizeOf(i);
        if (size <= 0)
            continue;
        spans.push_back({ i, pos, size });
        pos += size + 1;
    }
    return spans;
}

// Gives where layoutSpans from 0 with no limit would end: sizes 5, 0, 7 make 14.
int fullLength(int count, auto sizeOf)
{
    int length = 0;
    for (int i = 0; i < count; ++i) {
        const int size = sizeOf(i);
        if (size > 0)
            length += size + 1;
    }
    return length;
}

} // namespace

std::vector<GridSpan> layoutColumns(const GridModel& model, int first, int last, int start, int limit)
{
    return layoutSpans(first, last, start, limit, [&](int c) { return model.colWidth(c); });
}

std::vector<GridSpan> layoutRows(const GridModel& model, int first, int last, int start, int limit)
{
    return layoutSpans(first, last, start, limit, [&](int r) { return model.rowHeight(r); });
}

int fullGridWidth(const GridModel& model)
{
    return fullLength(model.colCount(), [&](int c) { return model.colWidth(c); });
}

int fullGridHeight(const GridModel& model)
{
    return fullLength(model.rowCount(), [&](int r) { return model.rowHeight(r); });
}

void paintGridCells(QPainter& painter, const QFont& font, Cp932TextCache& cache, const GridModel& model,
                    const std::vector<GridSpan>& cols, const std::vector<GridSpan>& rows,
                    const CellPainter& cellPainter, bool focused, int visibleRight)
{
    if (cols.empty() || rows.empty())
        return;
    const int fixedCols = model.fixedCols();
    const QColor fixedLine = toQColor(FixedLineColor);
    const QColor normalLine = toQColor(NormalLineColor);

    // The line after each cell, right and below, in the colour of its part.
    for (const GridSpan& row : rows) {
        for (const GridSpan& col : cols) {
            // The right line is row.size+1 tall, so it also fills the corner pixel where it meets
            // the bottom line.
            const bool fixed = col.index < fixedCols || row.index < GridModel::fixedRows();
            const QColor& color = fixed ? fixedLine : normalLine;
            painter.fillRect(QRect(col.end(), row.start, 1, row.size + 1), color);
            painter.fillRect(QRect(col.start, row.end(), col.size + 1, 1), color);
        }
    }

    // The canvas comes after the lines and shares the painter, font and text cache for every cell.
    QtCanvas canvas(painter, font, cache);
    canvas.setPenWidth(1);
    canvas.setVisibleRight(visibleRight);
    for (const GridSpan& row : rows) {
        for (const GridSpan& col : cols) {
            const Rect rect { col.start, row.start, col.end(), row.end() };
            canvas.beginCell();
            // Only the default drawing receives the focused flag.
            if (cellPainter)
                cellPainter(col.index, row.index, rect, canvas);
            else
                drawPlatformCell(model, col.index, row.index, rect, canvas, focused);
        }
    }
}

} // namespace tabelix
