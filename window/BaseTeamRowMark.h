#pragma once

#include "season/Season.h"
#include "views/Canvas.h"
#include "views/WindowModel.h"

namespace tabelix {

// Whether row `row` of the grid stands for the base team, by the team the
// fill gave the row, in a view that lists teams (not the match lists 20 and
// 30). Rows filled before the records last changed stand for no team.
bool isBaseTeamRow(const Season& season, const WindowModel& state, GridIndex grid, int row);

// The base team's mark over a cell the view has painted: a two-pixel frame
// around the row (top and bottom edges, both ends). The view's own colours
// stay inside the frame; only the brush is used, and it is given back.
void drawBaseTeamRowMark(const GridModel& grid, int col, const Rect& rect, Canvas& canvas);

// The mark's colour: dark enough to stand out on every fill the views use.
inline constexpr Color BaseTeamMarkColor = Colors::NavyColor;

} // namespace tabelix
