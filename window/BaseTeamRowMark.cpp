/*
 * Decides which grid rows stand for the base team and draws the base team's frame over those rows'
 * painted cells.
 */
#include "window/BaseTeamRowMark.h"

#include "views/ViewRegistry.h"

namespace tabelix {

bool isBaseTeamRow(const Season& season, const WindowModel& state, GridIndex grid, int row)
{
    if (state.baseTeam.empty() || row < GridModel::fixedRows())
        return false;
    const GridSlot& slot = state.slot(grid);
    if (!viewHas(slot.view, ListsTeams))
        return false;
    const GridModel& cells = slot.grid;
    // A row keeps the team index its fill gave it and the results version at that fill. An index
    // out of range, or an older version, means the row order may no longer match the season, so
    // the row is not marked.
    const int team = cells.teamOfRow(row);
    if (team < 0 || team >= static_cast<int>(season.teams.size())
        || cells.teamsResultsVersion() != season.resultsVersion)
        return false;
    return season.teams[static_cast<size_t>(team)]->name == state.baseTeam;
}

void drawBaseTeamRowMark(const GridModel& grid, int col, const Rect& rect, Canvas& canvas)
{
    constexpr int Thickness = 2;
    const Color brush = canvas.brushColor();
    canvas.setBrushColor(BaseTeamMarkColor);
    canvas.fillRect(Rect { rect.left, rect.top, rect.right, rect.top + Thickness });
    canvas.fillRect(Rect { rect.left, rect.bottom - Thickness, rect.right, rect.bottom });
    // Only the first and last columns get an end, so the cells of one row together show a single
    // rectangle.
    if (col == 0)
        canvas.fillRect(Rect { rect.left, rect.top, rect.left + Thickness, rect.bottom });
    if (col == grid.colCount() - 1)
        canvas.fillRect(Rect { rect.right - Thickness, rect.top, rect.right, rect.bottom });
    canvas.setBrushColor(brush);
}

} // namespace tabelix
