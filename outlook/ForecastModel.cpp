/*
 * Fits the goal model with team priors and then draws scenario models by scaling each team's
 * attack and defence with log-normal noise. That noise narrows as more goals back the fit.
 * matchChances averages result chances and expected goals over the scenarios, or uses the fit
 * alone when none were drawn. Each scenario uses its own Xoshiro256 stream from the seed, so a
 * given seed always gives the same scenarios.
 */
#include "outlook/ForecastModel.h"

#include "outlook/Random.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace tabelix::outlook {

namespace {

// A standard normal number (Box–Muller); two draws of the stream each.
double normal(Xoshiro256& rng)
{
    constexpr double Scale = 1.0 / 9007199254740992.0; // 2^-53
    // The top 53 bits make a uniform number; the added 0.5 keeps u above zero so the log stays
    // finite, while v may be exactly 0.
    const double u = (static_cast<double>(rng.next() >> 11) + 0.5) * Scale;
    const double v = static_cast<double>(rng.next() >> 11) * Scale;
    return std::sqrt(-2.0 * std::log(u)) * std::cos(6.283185307179586 * v);
}

} // namespace

ForecastModel fitForecastModel(const LeagueTable& table, const std::vector<TeamPrior>& prior,
                               const ForecastParameters& parameters, uint64_t seed)
{
    ForecastModel model;
    model.fitted = fitGoalModel(table, prior, parameters.priorMatches);
    const int n = table.teamCount();
    // No teams, an uncertainty that is not positive (NaN included), or no scenarios leave the fit
    // with empty scenarios.
    if (n == 0 || !(parameters.uncertainty > 0) || parameters.scenarios < 1)
        return model;

    // Each strength's fit is a gamma posterior whose shape is the goals it
    // rests on, the prior's included: its relative spread is 1/sqrt(shape).
    const auto [scored, conceded] = teamGoals(table);
    // Turns prior matches into goals; a negative priorMatches counts as none.
    const double weight = std::max(parameters.priorMatches, 0.0) * model.fitted.mean;
    const auto priorOf = [&prior](int team) {
        return team < static_cast<int>(prior.size()) ? prior[team] : TeamPrior {};
    };
    std::vector<double> attackSpread(n);
    std::vector<double> defenceSpread(n);
    for (int i = 0; i < n; ++i) {
        // The floor of 1 caps a spread at `uncertainty`. Example: 25 goals with weight 40.5 (30 ×
        // 1.35) and prior 1 give shape 65.5, so with uncertainty 1 the spread is about 0.124.
        const double attackShape = std::max(1.0, scored[i] + weight * priorOf(i).attack);
        const double defenceShape = std::max(1.0, conceded[i] + weight * priorOf(i).defence);
        attackSpread[i] = parameters.uncertainty / std::sqrt(attackShape);
        defenceSpread[i] = parameters.uncertainty / std::sqrt(defenceShape);
    }
    // A stream apart from the seasons' own (which count up from 0).
    constexpr uint64_t ScenarioStream = 0xF0CA57ull << 40;
    model.scenarios.reserve(parameters.scenarios);
    for (int k = 0; k < parameters.scenarios; ++k) {
        // Scenario k always has stream k, so it comes out the same whatever the scenario count.
        Xoshiro256 rng(seed, ScenarioStream + static_cast<uint64_t>(k));
        GoalModel drawn = model.fitted;
        for (int i = 0; i < n; ++i) {
            // Log-normal with the fit as its mean.
            const double a = attackSpread[i];
            const double d = defenceSpread[i];
            // Subtracting a²/2 makes the factor's mean exactly 1, so the drawn strengths average
            // to the fit.
            drawn.attack[i] *= std::exp(a * normal(rng) - 0.5 * a * a);
            drawn.defence[i] *= std::exp(d * normal(rng) - 0.5 * d * d);
        }
        model.scenarios.push_back(std::move(drawn));
    }
    return model;
}

MatchChances matchChances(const ForecastModel& model, int home, int away)
{
    MatchChances chances;
    const auto add = [&chances, home, away](const GoalModel& goals, double share) {
        const double homeMean = goals.homeGoals(home, away);
        const double awayMean = goals.awayGoals(home, away);
        const auto h = goalChances(homeMean);
        const auto a = goalChances(awayMean);
        for (int i = 0; i < GoalCounts; ++i)
            for (int j = 0; j < GoalCounts; ++j) {
                // Goals of the two sides are independent, so a scoreline's chance is the product,
                // weighted by the scenario's share; this covers 16 × 16 scorelines.
                const double p = h[i] * a[j] * share;
                if (i > j)
                    chances.homeWin += p;
                else if (i == j)
                    chances.draw += p;
                else
                    chances.awayWin += p;
            }
        chances.homeGoals += homeMean * share;
        chances.awayGoals += awayMean * share;
    };
    if (model.scenarios.empty()) {
        add(model.fitted, 1.0);
        return chances;
    }
    // Each scenario weighs the same, so the shares sum to 1.
    const double share = 1.0 / static_cast<double>(model.scenarios.size());
    for (const GoalModel& goals : model.scenarios)
        add(goals, share);
    return chances;
}

} // namespace tabelix::outlook
