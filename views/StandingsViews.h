#pragma once

#include "views/ViewContext.h"
#include "views/ViewFunctions.h"

#include <span>

namespace tabelix {

// Views 10 to 16: latest standings, rank progression, running totals in order
// of play and the goal chart. Every filler starts with fillTeamRows.

void fillStandings(ViewContext& ctx); // view 10
void fillRankProgress(ViewContext& ctx); // view 11
void fillRunningTotals(ViewContext& ctx); // views 12 to 15, after the slot's view
void fillGoalMarks(ViewContext& ctx); // view 16

// The set-up shared by views 12 to 15 and view 60: N + 4 columns of the given
// default width, column 0 10u, column 1 hidden, four fixed columns, headers
// "順.Team", "色", "Gm数", "勝点" and "%02d" for the matches in order of play.
void setupMatchOrderColumns(ViewContext& ctx, int defaultColWidth);

// View 16's two-line drawing, also view 51's: columns 4 and up and the headers
// of columns 2 and 3 multi-line from a left edge moved by trunc(0.4u) (the move
// stays for the cell's later steps); data cells of columns 0 to 3 centred
// across and down.
void drawGoalMarkRules(CellDrawContext& cell);

std::span<const ViewFunctions> standingsViewFunctions();

} // namespace tabelix
