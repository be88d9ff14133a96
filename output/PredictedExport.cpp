/*
 * Copies the grid and, for a positive count, prefixes the header row's first cell with
 * predictedMark. A full-width space joins the mark to any existing title.
 */
#include "output/PredictedExport.h"

#include "season/Cp932.h"
#include "season/PredictedMatches.h"

#include <string>

namespace tabelix {

GridModel gridWithPredictedMark(const GridModel& grid, int matches)
{
    GridModel marked = grid;
    if (matches <= 0)
        return marked;
    const std::string title = grid.cell(0, 0).str();
    marked.setCell(0, 0, title.empty() ? predictedMark(matches) : predictedMark(matches) + jp("　") + title);
    return marked;
}

} // namespace tabelix
