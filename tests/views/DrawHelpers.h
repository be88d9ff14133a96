#pragma once

#include "ViewFixture.h"
#include "views/CellRenderer.h"
#include "views/RecordingCanvas.h"

namespace tabelix::test {

// The rectangle of a cell when the grid is drawn whole from (0, 0) with
// one-pixel lines between cells.
inline Rect cellRect(const GridModel& g, int c, int r)
{
    Rect rect;
    for (int i = 0; i < c; ++i)
        rect.left += g.colWidth(i) + 1;
    for (int i = 0; i < r; ++i)
        rect.top += g.rowHeight(i) + 1;
    rect.right = rect.left + g.colWidth(c);
    rect.bottom = rect.top + g.rowHeight(r);
    return rect;
}

// Draws one cell of a grid as its draw event would, on a fresh canvas.
inline RecordingCanvas drawCell(ViewFixture& f, int c, int r, int gridNo = 1)
{
    RecordingCanvas canvas;
    drawGridCellForGrid(f.state, gridIndexOfNumber(gridNo), c, r, cellRect(f.grid(gridNo), c, r), canvas);
    return canvas;
}

// Where the cell's final text starts, relative to the cell's top-left corner.
struct TextPlace {
    int dx;
    int dy;
    Color brush;
    bool operator==(const TextPlace&) const = default;
};

inline TextPlace finalText(ViewFixture& f, int c, int r, int gridNo = 1)
{
    RecordingCanvas canvas = drawCell(f, c, r, gridNo);
    const Rect rect = cellRect(f.grid(gridNo), c, r);
    const auto* t = canvas.lastText();
    if (!t)
        return { -1, -1, 0 };
    return { t->x - rect.left, t->y - rect.top, t->brush };
}

} // namespace tabelix::test
