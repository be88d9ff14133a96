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

// The chart of a kind; `asked` brings the chart's own choices (the
// highlighted team, the points still possible).
ChartData shownChart(const Season& season, const std::string& category, const ViewState& view,
                     const std::vector<outlook::Zone>& zones, ChartKind kind, const ChartOptions& asked);

// The chances of every final position; results after the chosen matchday
// count as open.
PositionOdds shownPositionOdds(const Season& season, const std::string& category, const ViewState& view,
                               const std::vector<outlook::Zone>& zones, OutlookRun run = {});

} // namespace tabelix
