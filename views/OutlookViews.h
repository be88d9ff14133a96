#pragma once

#include "outlook/SeasonOutlook.h"
#include "outlook/SimulationStore.h"
#include "views/ViewFunctions.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <span>

namespace tabelix {

// Views 110 to 113, the season outlook. The "見通し" menu holds them and view
// 114 (views/BaseTeamRoadView.h).
//   110 "公式順位": the official order with the criterion that decided each
//       row, the points, the matches left, the most points still possible and
//       the best and worst final position.
//   111 "順位確率": the simulated probability of each final position, a heat
//       map with the zone boundaries drawn as lines.
//   112 "確定・可能性": per team and zone 確定 / 可能性あり / 可能性なし and the
//       points that settle it.
//   113 "ゾーン確率" (in the menu after 111): per team the chance of each zone,
//       the sum of view 111's position chances over the zone, the expected
//       points and view 112's text for the best zone still open.
std::span<const ViewFunctions> outlookViewFunctions();

// The outlook of the season as the views see it: the table as built, with
// the predictions applied, the season's own tie-break chain and zones. The
// exact ranges are searched within the outlook's time budget unless
// `withRanges` is false.
outlook::SeasonOutlook seasonOutlook(const Season& season, bool withRanges = true);

// The costly part of views 110 and 112: the exact ranges and the magic
// numbers of the teams with few matches left. `key` tells the table and
// zones it belongs to.
struct OutlookExact {
    uint64_t key = 0;
    std::vector<outlook::PositionRange> ranges; // by team index
    std::vector<outlook::MagicNumbers> magic; // by team index; empty points: not asked
    bool proven = true;
};

// Work for a thread other than the window's: the exact part of `outlook`
// (made without ranges), or its simulation for view 111 and the heat map.
// `key` tells the state the job is for.
struct OutlookJob {
    enum class Kind { Exact, Simulation };
    Kind kind = Kind::Exact;
    uint64_t key = 0;
    outlook::SeasonOutlook outlook;
};

// Runs a job where it is given; any thread. The deadline stops the exact
// searches (they answer with proven bounds). The simulation is the one the
// store holds for the state, else run with every core and stored; `cancel`
// stops it, and a cancelled run is not stored.
OutlookExact computeOutlookExact(const OutlookJob& job, const outlook::SearchDeadline& deadline);
outlook::SimulationResult computeOutlookSimulation(const OutlookJob& job, const std::atomic<bool>* cancel);

// The window hands the views a runner: views 110 to 112 and the heat map then
// never search or simulate on the window's thread; a view without its result
// shows it is computing and asks the runner, which later stores the result
// (storeOutlookExact, the simulation store) and fills the views again.
// Without a runner (the tool, the tests) the views compute at once.
using OutlookRunner = std::function<void(OutlookJob job)>;
void setOutlookRunner(OutlookRunner runner);
void storeOutlookExact(OutlookExact exact);

// Tells the tables the exact part was made for apart.
uint64_t outlookFingerprint(const outlook::LeagueTable& table);

// The simulated counts of the outlook's state as view 111 and the heat map
// show them (ShownSeasons, ShownSeed): the stored ones, else simulated at
// once; with a runner set they are asked of it and nothing is returned until
// they are in. Never the counts of another state or of fewer seasons.
std::optional<outlook::SimulationResult> shownSimulation(const outlook::SeasonOutlook& outlook);

} // namespace tabelix
