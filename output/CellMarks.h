#pragma once

#include "views/ViewContext.h"

#include <string>
#include <vector>

namespace tabelix {

// What the drawing of a cell says beyond its text: its background (the base
// team's row, a marked row, a win or a loss in a run, the match colours) and
// the rules drawn on its edge.
struct CellMark {
    int col = 0;
    int row = 0;
    std::vector<std::string> names; // e.g. "baseTeam", "win", "blueRule"
};

// Draws every cell of the grid as the window would, without selection, and
// names what marks each one. Cells drawn plain are left out.
std::vector<CellMark> gridCellMarks(ViewContext& ctx, GridIndex grid);

} // namespace tabelix
