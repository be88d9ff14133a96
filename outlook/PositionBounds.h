#pragma once

#include "outlook/LeagueTable.h"

#include <vector>

namespace tabelix::outlook {

// The best and worst final position still possible, counting points only.
struct PositionRange {
    int best = 0;
    int worst = 0;
};

// The best position: the team wins every open match; teams level on points
// end below it.
int bestPosition(const LeagueTable& table, int team);

// The worst position if the team ends on `finalPoints` while every team it
// still meets wins that match; teams level on points end above it. With the
// team's present points this is its worst position; with more it tells
// whether those points are enough for a place, whoever they come from.
int worstPosition(const LeagueTable& table, int team, int finalPoints);

// The worst position for each number of points the team can still gain
// (index 0 to 3 · its open matches), over every outcome of the team's own
// matches that gives it exactly that many and every outcome of the others;
// 0 for a number no outcome gives. Goes through each of the 3^k outcomes of
// the team's k own matches, so it is meant for teams with few matches left.
std::vector<int> worstByGain(const LeagueTable& table, int team);

// Both for every team, by team index.
std::vector<PositionRange> positionRanges(const LeagueTable& table);

} // namespace tabelix::outlook
