#pragma once

#include "outlook/GoalModel.h"
#include "outlook/LeagueTable.h"

#include <cstdint>
#include <vector>

namespace tabelix::outlook {

// How the forecast weighs what it knows. The defaults were chosen by
// back-test on past seasons (README, "How likely").
struct ForecastParameters {
    // Each strength starts with this many matches' worth of its prior.
    double priorMatches = 30.0;
    // The share of last season's strength, on the log scale, the prior keeps;
    // the rest is pulled to the league mean.
    double carryOver = 0.6;
    // The spread of the strengths drawn for each simulated season, in
    // standard deviations of the fit; 0 plays every season with the fit.
    double uncertainty = 1.0;
    // The sets of drawn strengths the simulated seasons share out.
    int scenarios = 64;
};

// The fitted strengths and the sets drawn from their uncertainty: each
// simulated season plays with one of the scenarios.
struct ForecastModel {
    GoalModel fitted;
    std::vector<GoalModel> scenarios; // empty: every season plays with the fit
};

// Fits the goal model to the played matches, each team's attack and defence
// pulled toward its prior (the league mean when `prior` is empty) by
// `priorMatches` matches of goals; the scenarios are drawn from `seed`.
ForecastModel fitForecastModel(const LeagueTable& table, const std::vector<TeamPrior>& prior,
                               const ForecastParameters& parameters, uint64_t seed);

// One match's chances as the model sees them, over its scenarios.
struct MatchChances {
    double homeWin = 0;
    double draw = 0;
    double awayWin = 0;
    double homeGoals = 0; // expected
    double awayGoals = 0;
};
MatchChances matchChances(const ForecastModel& model, int home, int away);

} // namespace tabelix::outlook
