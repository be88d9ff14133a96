#pragma once

#include "charts/ChartData.h"
#include "charts/OutlookOdds.h"
#include "outlook/Zones.h"
#include "season/Season.h"
#include "views/ViewState.h"

#include <string>
#include <vector>

namespace tabelix {

// The charts of what the main window shows: the built season of `category`
// with the view state's base team, after the matchday the season has chosen
// (Season::SelMatchday), with the zones the window gives (none: the league's
// zones of the season). Texts are code page 932.

// The base team the charts frame, empty for none.
std::string shownBaseTeam(const ViewState& view);

// The chart of a kind; `asked` brings the chart's own choices (the
// highlighted team, the points still possible).
ChartData shownChart(const Season& season, const std::string& category, const ViewState& view,
                     const std::vector<outlook::Zone>& zones, ChartKind kind, const ChartOptions& asked);

// The chances of every final position; results after the chosen matchday
// count as open.
PositionOdds shownPositionOdds(const Season& season, const std::string& category, const ViewState& view,
                               const std::vector<outlook::Zone>& zones, OutlookRun run = {});
// The same as work for another thread.
OddsWork shownOddsWork(const Season& season, const std::string& category, const ViewState& view,
                       const std::vector<outlook::Zone>& zones, OutlookRun run = {});
// Tells what the chances are made from: two states with the same key give
// the same chances (the base team only frames a row, so it is not part of it).
std::string shownOddsKey(const Season& season, const std::string& category, const std::vector<outlook::Zone>& zones);

// The heat map as a chart shows it: the chances, or only their heading while
// they are computed.
struct ShownOdds {
    PositionOdds odds;
    bool computing = false;
};

} // namespace tabelix
