#pragma once

#include "views/ViewContext.h"

#include <array>
#include <vector>

namespace tabelix {

// View 60: the points of every match in order of play, runs of two or more
// wins or losses marked for colouring.
void setupStreakColours(ViewContext& ctx);
void fillStreakColours(ViewContext& ctx);
void drawStreakColours(CellDrawContext& d);

// View 61: runs of wins and of losses counted by length.
void setupStreakCounts(ViewContext& ctx);
void fillStreakCounts(ViewContext& ctx);
void drawStreakCounts(CellDrawContext& d);

// Counts the runs in points given in order of play (-1 no result, skipped):
// [0..2] runs of exactly 2, 3, 4 wins, [3] of 5 or more; [4..7] the same for
// losses. A draw ends both runs; an open run at the end counts.
std::array<int, 8> countStreaks(const std::vector<int>& points);

} // namespace tabelix
