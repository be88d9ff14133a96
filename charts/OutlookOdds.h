#pragma once

#include "charts/HeatMapChart.h"
#include "outlook/SeasonOutlook.h"
#include "outlook/SeasonSimulation.h"
#include "outlook/Zones.h"
#include "season/Season.h"

#include <optional>
#include <string>
#include <vector>

namespace tabelix {

// The state the heat map shows.
struct OutlookRun {
    int afterMatchday = -1; // results after this matchday count as open; -1 keeps all
    std::vector<outlook::Zone> zones; // over the positions; none: the league's zones of the season's year
};

// The outlook of the built season the heat map is drawn from, as views 110 to
// 112 see it: the table after the matchday (predictions applied), the
// season's tie-break chain and the zones; no exact ranges.
outlook::SeasonOutlook oddsOutlook(const Season& season, const std::string& category, const OutlookRun& run = {});

// The heat map of that outlook from the counts of its simulation: teams by
// their expected final position, the category's zones over the columns, the
// number of seasons in the title. Without counts only the heading, for a
// chart still computing. Texts are code page 932.
PositionOdds positionOdds(const Season& season, const outlook::SeasonOutlook& outlook,
                          const std::optional<outlook::SimulationResult>& counts, const std::string& baseTeam);

// The chance of every final position for every team of the built season,
// with the seasons and seed the window shows (outlook::ShownSeasons): the
// simulation the store holds for the state, else run at once.
PositionOdds outlookOdds(const Season& season, const std::string& category, const std::string& baseTeam,
                         const OutlookRun& run = {});

} // namespace tabelix
