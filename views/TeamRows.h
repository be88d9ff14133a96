#pragma once

#include "season/Season.h"

#include <cstdint>
#include <vector>

namespace tabelix {

// A team's standing after a matchday, read from its per-matchday records.
struct StandingsAt {
    int32_t rank = 0;
    int32_t points = 0;
    int32_t goalsFor = 0;
    int32_t goalsAgainst = 0;
    int32_t goalDifference = 0;
};

// The standing after `matchday`, or after the record's last matchday when the
// record is shorter (a record made before the count grew holds no later one).
StandingsAt standingsAt(const TeamRecord& team, int matchday);

// The teams of a fill in the order of its rows: row r shows the team at
// index r - 1 of each vector. The season's own order is left as it is.
struct TeamRows {
    int matchday = 0; // the matchday the rows stand after
    std::vector<int> teamOfRow; // index into the season's teams
    std::vector<const TeamRecord*> teams;
    std::vector<StandingsAt> standings;

    int size() const { return static_cast<int>(teamOfRow.size()); }
};

// Every team in standings order after `matchday`: points, goal difference,
// goals scored (all larger first), then name bytes ascending.
TeamRows standingsRows(const Season& season, int matchday);

} // namespace tabelix
