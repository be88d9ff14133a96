#pragma once

#include "outlook/ForecastModel.h"
#include "outlook/GoalModel.h"
#include "outlook/LeagueTable.h"
#include "outlook/OfficialOrder.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <vector>

namespace tabelix::outlook {

struct SimulationOptions {
    int64_t seasons = 100000;
    uint64_t seed = 1;
    int threads = 1;
    TieRules rules = TieRules::Standard;
};

// Lets a caller follow and stop a run. `progress` is called from the worker
// threads (one at a time) with the number of seasons done so far.
struct SimulationControl {
    const std::atomic<bool>* cancel = nullptr;
    std::function<void(int64_t done, int64_t total)> progress;
};

// Counts over the simulated seasons, by team index.
struct SimulationResult {
    int teamCount = 0;
    int64_t seasons = 0; // seasons counted
    bool cancelled = false;
    std::vector<int64_t> positionCounts; // [team * teamCount + position - 1]
    std::vector<int64_t> pointTotals; // final points summed over the seasons

    int64_t count(int team, int position) const { return positionCounts[team * teamCount + position - 1]; }
    double probability(int team, int position) const;
    double expectedPoints(int team) const;
};

// Plays the open matches of the table `options.seasons` times with scores
// drawn from the model, orders each season's final table by the official
// chain (lots drawn at random) and counts. The same table, model, seed and
// number of seasons give the same counts for any number of threads. A
// cancelled run returns what it had, with `cancelled` set.
SimulationResult simulateSeasons(const LeagueTable& table, const GoalModel& model, const SimulationOptions& options,
                                 const SimulationControl& control = {});

// The same with strengths that vary from season to season: each season plays
// with one of the model's scenarios, drawn from its own stream.
SimulationResult simulateSeasons(const LeagueTable& table, const ForecastModel& model, const SimulationOptions& options,
                                 const SimulationControl& control = {});

// A final score and how often it comes, relative to the other scores.
struct ScoreWeight {
    int homeGoals = 0;
    int awayGoals = 0;
    double weight = 0;
};

// The same with every team alike: each open match draws its score from the
// same weights (home wins, draws and away wins at the rates they give), with
// the guarantees above. Goals above 15 count as 15; weights that are not
// positive are left out, and with none left every open match ends 0-0.
SimulationResult simulateSeasons(const LeagueTable& table, const std::vector<ScoreWeight>& scores,
                                 const SimulationOptions& options, const SimulationControl& control = {});

// The scores of the played matches, each with weight one: a season's rates
// of home wins, draws and away wins so far, and its margins.
std::vector<ScoreWeight> playedScores(const LeagueTable& table);

} // namespace tabelix::outlook
