#pragma once

#include "charts/HeatMapChart.h"
#include "outlook/GoalModel.h"
#include "outlook/LeagueTable.h"
#include "outlook/SeasonSimulation.h"
#include "outlook/Zones.h"
#include "season/Season.h"

#include <atomic>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tabelix {

// How the outlook plays out the rest of the season for the heat map.
struct OutlookRun {
    int64_t seasons = 20000; // enough for whole percentages to settle
    uint64_t seed = 1; // the same season gives the same picture
    int afterMatchday = -1; // results after this matchday count as open; -1 keeps all
    std::vector<outlook::Zone> zones; // over the positions; none: the league's zones of the season's year
};

// The chance of every final position for every team of the built season, as
// the season outlook finds it over simulated seasons: the goal model fitted
// to the results so far, the official order deciding each season. Teams are
// listed by their expected final position; the category's zones head the
// columns. Texts are code page 932.
PositionOdds outlookOdds(const Season& season, const std::string& category, const std::string& baseTeam,
                         const OutlookRun& run = {});

// The same in two steps, so that the simulation can run on another thread:
// the work is made from the season (quick, it copies what the simulation
// needs), then computed on any thread.
struct OddsWork {
    PositionOdds heading; // the title, positions, zones and base team; no teams yet
    outlook::LeagueTable table;
    outlook::GoalModel model;
    outlook::SimulationOptions options;
};
OddsWork outlookOddsWork(const Season& season, const std::string& category, const std::string& baseTeam,
                         const OutlookRun& run = {});
// Nothing when `cancel` was set before the simulation ended.
std::optional<PositionOdds> computeOutlookOdds(const OddsWork& work, const std::atomic<bool>* cancel = nullptr);

} // namespace tabelix
