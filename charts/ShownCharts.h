#pragma once

#include "charts/ChartData.h"
#include "charts/OutlookOdds.h"
#include "outlook/Zones.h"
#include "season/Season.h"
#include "views/WindowModel.h"

#include <string>
#include <vector>

namespace tabelix {

// The charts of what the main window shows: the built season of `category`
// with the view state's base team, after the matchday the season has chosen
// (Season::selectedMatchday), with the zones the window gives (none: the league's
// zones of the season). Texts are code page 932.

// The base team the charts frame, empty for none.
std::string shownBaseTeam(const WindowModel& view);

// The chart of a kind; `asked` brings the chart's own choices (the
// highlighted team, the points still possible).
ChartData shownChart(const Season& season, const std::string& category, const WindowModel& view,
                     const std::vector<outlook::Zone>& zones, ChartKind kind, const ChartOptions& asked);

// The chances of every final position; results after the chosen matchday
// count as open. Computed at once when the store does not hold them.
PositionOdds shownPositionOdds(const Season& season, const std::string& category, const WindowModel& view,
                               const std::vector<outlook::Zone>& zones);

// The heat map as a chart shows it: the chances, or only their heading while
// they are computed.
struct ShownOdds {
    PositionOdds odds;
    bool computing = false;
};

// The same as view 111 finds its counts (shownSimulation): with the views'
// runner set, the heading alone until the simulation of this state is in.
ShownOdds shownOdds(const Season& season, const std::string& category, const WindowModel& view,
                    const std::vector<outlook::Zone>& zones);

} // namespace tabelix
