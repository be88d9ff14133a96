#pragma once

#include "outlook/LeagueTable.h"

#include <array>
#include <vector>

namespace tabelix::outlook {

// Goals as independent Poisson counts: the home side scores
// mean · home · attack[home] · defence[away], the away side
// mean / home · attack[away] · defence[home].
struct GoalModel {
    double mean = 1.35; // goals per team and match
    double home = 1.1; // home advantage as a factor
    std::vector<double> attack;
    std::vector<double> defence;

    double homeGoals(int home, int away) const;
    double awayGoals(int home, int away) const;
};

// Goals 0 to 15 of a side, the tail beyond put on 15, as the simulation
// draws them: Poisson with mean `lambda`.
inline constexpr int GoalCounts = 16;
std::array<double, GoalCounts> goalChances(double lambda);

// Each team's goals scored and conceded in the played matches.
struct TeamGoals {
    std::vector<double> scored;
    std::vector<double> conceded;
};
TeamGoals teamGoals(const LeagueTable& table);

// What is believed of a team before this season's matches, as factors on the
// league's mean (attack above 1 scores more, defence above 1 concedes more).
struct TeamPrior {
    double attack = 1.0;
    double defence = 1.0;
};

// Fitted to the played matches by maximum likelihood, each team's attack and
// defence pulled toward the league average by `priorMatches` matches of
// average goals: early in the season teams look alike, later their own
// results speak.
GoalModel fitGoalModel(const LeagueTable& table, double priorMatches = 6.0);

// Home sides of J1 and J2 scored 1.14 times the goals of away sides over the
// seasons 2008 to 2021 (1.15 in J1, 1.12 in J2).
inline constexpr double PastHomeGoalRatio = 1.14;

// The same with each team pulled toward its own prior (by team index; empty:
// the league average), and the home advantage toward `homeRatio` (home goals
// over away goals) by `homePriorMatches` matches.
GoalModel fitGoalModel(const LeagueTable& table, const std::vector<TeamPrior>& prior, double priorMatches,
                       double homePriorMatches = 60.0, double homeRatio = PastHomeGoalRatio);

} // namespace tabelix::outlook
