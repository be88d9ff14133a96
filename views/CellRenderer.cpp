/*
 * Paints one cell of a main-window grid in two passes. drawPlatformCell imitates the platform
 * grid's fill and text, then drawGridCell paints over it: a common first layer, the rules of the
 * slot's view, and a closing edge line. drawGridCellForGrid runs both passes in that order for the
 * slot of a grid index. The helpers below are what view rules call; none of them restores brush or
 * pen, so each later step inherits the colours set before it.
 */
#include "views/CellRenderer.h"

#include "views/ViewRegistry.h"

namespace tabelix {

namespace {

// Data from column 2 on and the headers from column 4 on centred.
void drawCentredFromColumnTwo(CellDrawContext& cell)
{
    // Headers in columns 2 and 3 keep the common layer's left-aligned drawing.
    if ((cell.c >= 2 && cell.r >= 1) || (cell.c >= 4 && cell.r == 0))
        drawCentred(cell);
}

} // namespace

void drawPlatformCell(const GridModel& grid, int c, int r, const Rect& rect, Canvas& canvas, bool focused)
{
    const bool fixed = c < grid.fixedCols() || r < GridModel::fixedRows();
    // With focus, the current cell keeps the window colour even inside the selection; without
    // focus, it falls through to the selection colours.
    const bool current = c == grid.currentCol() && r == grid.currentRow();
    if (fixed) {
        canvas.setBrushColor(Colors::ButtonFaceColor);
        canvas.setFontColor(Colors::WindowTextColor);
    } else if (grid.selection().contains(c, r) && !(current && focused)) {
        canvas.setBrushColor(Colors::HighlightColor);
        canvas.setFontColor(Colors::HighlightTextColor);
    } else {
        canvas.setBrushColor(Colors::WindowColor);
        canvas.setFontColor(Colors::WindowTextColor);
    }
    canvas.textRect(rect, rect.left + 2, rect.top + 2, grid.cell(c, r));
}

void drawGridCell(const WindowModel& state, const GridSlot& slot, int c, int r, const Rect& rect, Canvas& canvas)
{
    const ViewDefinition& view = viewRules(slot.view);
    CellDrawContext cell { state, slot, slot.grid, c, r, rect, canvas };

    // Common layer, first part. From column 1 on the program repaints the cell,
    // selection included, so selected cells look like all others.
    if (c >= 1) {
        canvas.setBrushColor(Colors::WindowColor);
        canvas.setFontColor(Colors::BlackColor);
        // The window fill covers any selection colour the platform pass painted, and the text
        // moves from dx 2 to dx 0.
        drawAt(cell, 0, 2);
    }
    // A "1" in column 1 marks the row; its fill repaints the common layer with the text at dx 2.
    if (view.has(DrawsRowMarks) && cell.grid.cell(1, r) == "1") {
        canvas.setBrushColor(Colors::MarkedRowColor);
        drawAt(cell, 2, 2);
    }

    // The view's own rules, its separator lines included.
    if (view.has(CentresFromColumnTwo))
        drawCentredFromColumnTwo(cell);
    // Runs after the row mark, so a view that sets its own brush paints over the mark.
    if (view.draw)
        view.draw(cell);

    // Common layer, last part: the left edge of the first scrolling column.
    if (c == cell.grid.fixedCols() && r >= 1 && view.has(DrawsFixedEdge)) {
        canvas.setPenColor(Colors::FixedEdgeColor);
        canvas.setPenWidth(1);
        // Bottom + 1 because line excludes its end point.
        canvas.line(cell.rect.left, cell.rect.top, cell.rect.left, cell.rect.bottom + 1);
    }
}

void drawGridCellForGrid(const WindowModel& state, GridIndex grid, int c, int r, const Rect& rect, Canvas& canvas)
{
    const GridSlot& slot = state.slot(grid);
    drawPlatformCell(slot.grid, c, r, rect, canvas);
    drawGridCell(state, slot, c, r, rect, canvas);
}

const CellText& cellText(const CellDrawContext& cell)
{
    return cell.grid.cell(cell.c, cell.r);
}

int columnWidth(const CellDrawContext& cell)
{
    return cell.grid.colWidth(cell.c);
}

void drawAt(CellDrawContext& cell, int dx, int dy)
{
    cell.canvas.textRect(cell.rect, cell.rect.left + dx, cell.rect.top + dy, cellText(cell));
}

void drawCentred(CellDrawContext& cell)
{
    // Column 60, text 40 gives dx 10; a text wider than the column gives a negative dx, and
    // textRect clips it.
    const int dx = (columnWidth(cell) - cell.canvas.textWidth(cellText(cell))) / 2;
    drawAt(cell, dx, 2);
}

void drawMultiLineCell(CellDrawContext& cell)
{
    cell.canvas.fillRect(cell.rect);
    cell.canvas.drawMultiLine(cell.rect, cellText(cell));
}

void drawSeparator(CellDrawContext& cell, Color color, int width)
{
    cell.canvas.setPenColor(color);
    cell.canvas.setPenWidth(width);
    cell.canvas.line(cell.rect.right, cell.rect.top, cell.rect.right, cell.rect.bottom + 1);
}

} // namespace tabelix
