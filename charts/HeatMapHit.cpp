/*
 * Finds the heat map row and column under a point with the same layout that drawHeatMap painted,
 * and words the hit as a short text.
 */
#include "charts/HeatMapHit.h"

#include "season/Cp932.h"

namespace tabelix {

HeatMapHit hitHeatMap(const PositionOdds& odds, const HeatMapLayout& layout, int x, int y)
{
    const int teams = static_cast<int>(odds.teams.size());
    // Points above or below the rows, left of the map or right of the cells hit nothing.
    if (teams == 0 || layout.cellHeight <= 0 || y < layout.cells.top || y >= layout.cells.bottom || x < 0
        || x >= layout.cells.right)
        return {};
    const int team = (y - layout.cells.top) / layout.cellHeight;
    if (team >= teams)
        return {};
    // Left of the cells, over the names, the hit is the row alone, position 0.
    if (x < layout.cells.left)
        return { team, 0 };
    const int position = (x - layout.cells.left) / layout.cellWidth + 1;
    // With no positions, the single column the layout keeps maps to position 0.
    return { team, position <= odds.positions ? position : 0 };
}

std::string heatMapHitText(const PositionOdds& odds, const HeatMapHit& hit)
{
    if (hit.team < 0 || hit.team >= static_cast<int>(odds.teams.size()))
        return {};
    const std::string& team = odds.teams[static_cast<size_t>(hit.team)];
    if (hit.position <= 0)
        return team;
    const double probability = odds.at(hit.team, hit.position);
    // percentText is empty at zero, so a zero chance is written "0%" here.
    const std::string percent = probability > 0 ? percentText(probability) + "%" : "0%";
    return team + "  " + std::to_string(hit.position) + jp("位") + "  " + percent;
}

} // namespace tabelix
