#pragma once

#include "views/Canvas.h"
#include "views/WindowModel.h"

namespace tabelix {

// Whether row `row` of the grid is the base team's: a row below the
// header whose first cell names the team after its number ("05 横浜FM",
// " 1 横浜FM"), in
// a view that lists teams (not the match lists 20 and 30).
bool isBaseTeamRow(const WindowModel& state, GridIndex grid, int row);

// The base team's mark over a cell the view has painted: a two-pixel frame
// around the row (top and bottom edges, both ends). The view's own colours
// stay inside the frame; only the brush is used, and it is given back.
void drawBaseTeamRowMark(const GridModel& grid, int col, const Rect& rect, Canvas& canvas);

// The mark's colour: dark enough to stand out on every fill the views use.
inline constexpr Color BaseTeamMarkColor = Colors::NavyColor;

} // namespace tabelix
