#pragma once

#include "outlook/LeagueTable.h"
#include "outlook/OutcomeSearch.h"
#include "outlook/SearchDeadline.h"

#include <vector>

namespace tabelix::outlook {

// The best and worst final position still possible, counting points only,
// under the table's points rule.
// Not proven when the deadline stopped a search: the range is then wider
// than the truth, never narrower.
struct PositionRange {
    int best = 0;
    int worst = 0;
    bool proven = true;
};

// The best position: the team wins every open match; teams level on points
// end below it.
SearchAnswer bestPosition(const LeagueTable& table, int team, const SearchDeadline& deadline = {});

// The worst position if the team ends on `finalPoints` while every team it
// still meets wins that match; teams level on points end above it. With the
// team's present points this is its worst position; with more it tells
// whether those points are enough for a place, whoever they come from.
SearchAnswer worstPosition(const LeagueTable& table, int team, int finalPoints, const SearchDeadline& deadline = {});

// The worst position for each number of points the team can still gain
// (index 0 to 3 · its open matches), over every outcome of the team's own
// matches that gives it exactly that many and every outcome of the others;
// 0 for a number no outcome gives. Goes through each of the 3^k outcomes of
// the team's k own matches, so it is meant for teams with few matches left;
// when draws go to penalties each gain is one question instead.
// Not proven when the deadline cut a search short: positions may then lie
// further down than the truth, never further up.
struct WorstByGain {
    std::vector<int> worst;
    bool proven = true;
};
WorstByGain worstByGain(const LeagueTable& table, int team, const SearchDeadline& deadline = {});

// Both for every team, by team index.
std::vector<PositionRange> positionRanges(const LeagueTable& table, const SearchDeadline& deadline = {});

} // namespace tabelix::outlook
