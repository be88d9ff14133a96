#pragma once

#include "views/Canvas.h"
#include "views/GridModel.h"
#include "views/ViewContext.h"

#include <string>

namespace tabelix {

// Painting one cell of a main-window grid.
//
// The widget paints a grid in this order: its own one-pixel grid lines, with
// the canvas pen at width 1 (the views rely on the pen width being 1 at the
// start of every paint); then, for every visible cell, drawGridCellForGrid;
// then the focus rectangle of the current cell. The grid lines and the focus
// rectangle are the widget's own; everything inside a cell is drawn here.

// What the platform grid paints before the program's drawing: fixed cells
// (column < fixed columns, or row 0) in the button face colour, selected cells
// other than the current one in the selection colours, the others in the
// window colour; the text at (2, 2) in the grid font's colour. The current
// cell of a grid without the keyboard focus shows as selected.
void drawPlatformCell(const GridModel& grid, int c, int r, const Rect& rect, Canvas& canvas, bool focused = true);

// The program's drawing of one cell of `slot`: the common first part, the
// view's rules, and the common last part. It reads the state and the slot
// and writes nothing.
void drawGridCell(const WindowModel& state, const GridSlot& slot, int c, int r, const Rect& rect, Canvas& canvas);

// The draw event of grid `grid`: the platform's drawing and drawGridCell for
// the grid's slot. This is what a widget calls for every cell.
void drawGridCellForGrid(const WindowModel& state, GridIndex grid, int c, int r, const Rect& rect, Canvas& canvas);

// Drawing terms shared by the view rules. All use the cell's own text.
const CellText& cellText(const CellDrawContext& cell);
int columnWidth(const CellDrawContext& cell);
// Fills the cell rectangle with the fill colour and writes the text at
// (Left + dx, Top + dy), clipped to the rectangle.
void drawAt(CellDrawContext& cell, int dx, int dy);
// drawAt with dx = (column width - text width) / 2 and dy = 2.
void drawCentred(CellDrawContext& cell);
// Fills the rectangle, then writes the text from its top-left corner with line breaks.
void drawMultiLineCell(CellDrawContext& cell);
// A vertical line on the cell's right edge, from (Right, Top) to (Right, Bottom + 1).
void drawSeparator(CellDrawContext& cell, Color color, int width);

} // namespace tabelix
