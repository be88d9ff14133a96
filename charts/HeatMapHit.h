#pragma once

#include "charts/HeatMapChart.h"

#include <string>

namespace tabelix {

// What lies under a point of the heat map: a team's row, and the position's
// column when the point is on a cell (0 on the team's name).
struct HeatMapHit {
    int team = -1; // index into PositionOdds::teams, -1 for none
    int position = 0;

    bool operator==(const HeatMapHit&) const = default;
};

// The row and column under (x, y) as the layout places them.
HeatMapHit hitHeatMap(const PositionOdds& odds, const HeatMapLayout& layout, int x, int y);

// The text told for a hit (code page 932): "TEAM  N位  P%" on a cell, the
// team alone on its name, empty for no hit.
std::string heatMapHitText(const PositionOdds& odds, const HeatMapHit& hit);

} // namespace tabelix
