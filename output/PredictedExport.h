#pragma once

#include "views/GridModel.h"

namespace tabelix {

// The grid as the copy, the CSV and the JSON export it while `matches`
// predicted matches are applied: its title cell (the header row's first cell)
// begins with "予想反映中: N試合". Every row and column stays where it was, so
// a reader that takes the first record as the header row still lines up and
// the CSV keeps the copy's cells. With 0 the grid as it is.
GridModel gridWithPredictedMark(const GridModel& grid, int matches);

} // namespace tabelix
