/*
 * Models goals as Poisson counts from a league mean, a home factor and per-team attack and defence
 * factors. goalChances turns an expected count into a distribution capped at 15 goals.
 * fitGoalModel estimates the mean and home factor from all played goals. It then alternates attack
 * and defence updates for 30 rounds, shrinking each team toward its prior by a weight counted in
 * matches of goals.
 */
#include "outlook/GoalModel.h"

#include <cmath>

namespace tabelix::outlook {

double GoalModel::homeGoals(int h, int a) const
{
    return mean * home * attack[h] * defence[a];
}

double GoalModel::awayGoals(int h, int a) const
{
    // Dividing by home while the home side multiplies splits the advantage evenly between the two
    // sides.
    return mean / home * attack[a] * defence[h];
}

std::array<double, GoalCounts> goalChances(double lambda)
{
    std::array<double, GoalCounts> p {};
    // The recurrence p(k+1) = p(k)·λ/(k+1) avoids factorials. With λ = 1.35 it gives p0 ≈ 0.259
    // and p1 ≈ 0.350.
    double term = std::exp(-lambda);
    double sum = 0;
    for (int k = 0; k < GoalCounts - 1; ++k) {
        p[k] = term;
        sum += term;
        term *= lambda / (k + 1);
    }
    // The last slot takes the remaining mass, so the array sums to 1; max keeps rounding from
    // making it negative.
    p[GoalCounts - 1] = std::max(0.0, 1.0 - sum);
    return p;
}

TeamGoals teamGoals(const LeagueTable& table)
{
    // Every match's home and away index must be below teamCount.
    TeamGoals goals { std::vector<double>(table.teamCount(), 0.0), std::vector<double>(table.teamCount(), 0.0) };
    for (const PlayedMatch& m : table.played) {
        goals.scored[m.home] += m.homeGoals;
        goals.scored[m.away] += m.awayGoals;
        goals.conceded[m.home] += m.awayGoals;
        goals.conceded[m.away] += m.homeGoals;
    }
    return goals;
}

GoalModel fitGoalModel(const LeagueTable& table, double priorMatches)
{
    // As the outlook fitted before it knew past seasons' home advantage.
    return fitGoalModel(table, {}, priorMatches, 10.0, 1.0);
}

GoalModel fitGoalModel(const LeagueTable& table, const std::vector<TeamPrior>& prior, double priorMatches,
                       double homePriorMatches, double homeRatio)
{
    GoalModel model;
    const int n = table.teamCount();
    model.attack.assign(n, 1.0);
    model.defence.assign(n, 1.0);
    for (int i = 0; i < n && i < static_cast<int>(prior.size()); ++i) {
        model.attack[i] = prior[i].attack;
        model.defence[i] = prior[i].defence;
    }
    // With no matches played, the priors (or 1.0) stand and mean and home keep their defaults.
    if (table.played.empty())
        return model;

    double homeGoals = 0;
    double awayGoals = 0;
    for (const PlayedMatch& m : table.played) {
        homeGoals += m.homeGoals;
        awayGoals += m.awayGoals;
    }
    const double matches = static_cast<double>(table.played.size());
    // The floor of 0.2 keeps the prior weights and exposures positive.
    model.mean = std::max(0.2, (homeGoals + awayGoals) / (2 * matches));
    // Home advantage from the split of goals, softened by matches at the
    // split of past seasons.
    const double softener = homePriorMatches * model.mean;
    // The square root splits the ratio between home and away. Example: 200 matches with 300 home
    // and 250 away goals give mean 1.375 and softener 82.5. With homeRatio 1.14 this gives
    // sqrt(394.05 / 332.5) ≈ 1.089.
    model.home = std::sqrt((homeGoals + softener * homeRatio) / (awayGoals + softener));

    const auto [scored, conceded] = teamGoals(table);
    const double weight = priorMatches * model.mean;
    const auto priorAttack = [&prior](int team) {
        return team < static_cast<int>(prior.size()) ? prior[team].attack : 1.0;
    };
    const auto priorDefence = [&prior](int team) {
        return team < static_cast<int>(prior.size()) ? prior[team].defence : 1.0;
    };
    // Alternating updates: each is the maximum of the likelihood in one set
    // of parameters with the other held; a few rounds settle.
    for (int round = 0; round < 30; ++round) {
        std::vector<double> attackExposure(n, 0.0);
        for (const PlayedMatch& m : table.played) {
            attackExposure[m.home] += model.mean * model.home * model.defence[m.away];
            attackExposure[m.away] += model.mean / model.home * model.defence[m.home];
        }
        for (int i = 0; i < n; ++i)
            model.attack[i] = (scored[i] + weight * priorAttack(i)) / (attackExposure[i] + weight);
        std::vector<double> defenceExposure(n, 0.0);
        for (const PlayedMatch& m : table.played) {
            // Uses the attack values just updated in this round, not those the round began with.
            defenceExposure[m.away] += model.mean * model.home * model.attack[m.home];
            defenceExposure[m.home] += model.mean / model.home * model.attack[m.away];
        }
        for (int i = 0; i < n; ++i)
            model.defence[i] = (conceded[i] + weight * priorDefence(i)) / (defenceExposure[i] + weight);
    }
    return model;
}

} // namespace tabelix::outlook
