/*
 * Computes each team's standing after a matchday from its per-matchday cumulative vectors, and
 * orders all teams into the rows of a fill. standingsAt clamps the matchday to the record's last
 * entry and reads each vector with a bounds check. standingsRows computes every team's standing
 * once, sorts team indices by points, goal difference, goals for and then name, and builds teams
 * and standings in row order. The season's own record order is left untouched.
 */
#include "views/TeamRows.h"

#include <algorithm>
#include <numeric>

namespace tabelix {

namespace {

// An index outside the vector, negative included, reads as 0, so a short or empty vector gives a
// zero field instead of faulting.
int32_t valueAt(const std::vector<int32_t>& values, int matchday)
{
    return matchday >= 0 && matchday < static_cast<int>(values.size()) ? values[matchday] : 0;
}

} // namespace

StandingsAt standingsAt(const TeamRecord& team, int matchday)
{
    // Clamps by rank's length, e.g. rank of size 5 and matchday 8 gives m = 4; an empty rank gives
    // -1, so every field reads 0.
    const int m = std::min(matchday, static_cast<int>(team.rank.size()) - 1);
    StandingsAt at;
    at.rank = valueAt(team.rank, m);
    at.points = valueAt(team.cumulativePoints, m);
    at.goalsFor = valueAt(team.cumulativeGoalsFor, m);
    at.goalsAgainst = valueAt(team.cumulativeGoalsAgainst, m);
    at.goalDifference = valueAt(team.cumulativeGoalDifference, m);
    return at;
}

TeamRows standingsRows(const Season& season, int matchday)
{
    const int count = static_cast<int>(season.teams.size());
    // Standings are computed once per team, so the comparator reads them instead of recomputing
    // them per comparison.
    std::vector<StandingsAt> byTeam(count);
    for (int i = 0; i < count; ++i)
        byTeam[i] = standingsAt(*season.teams[i], matchday);

    TeamRows rows;
    rows.matchday = matchday;
    rows.teamOfRow.resize(count);
    std::iota(rows.teamOfRow.begin(), rows.teamOfRow.end(), 0);
    // Names are unique, so the order is total and does not depend on the
    // order the season keeps its records in.
    const auto before = [&](int a, int b) {
        const StandingsAt& x = byTeam[a];
        const StandingsAt& y = byTeam[b];
        if (x.points != y.points)
            return x.points > y.points;
        if (x.goalDifference != y.goalDifference)
            return x.goalDifference > y.goalDifference;
        if (x.goalsFor != y.goalsFor)
            return x.goalsFor > y.goalsFor;
        return season.teams[a]->name < season.teams[b]->name;
    };
    // When the indices are already in standings order, the sort is skipped.
    if (!std::is_sorted(rows.teamOfRow.begin(), rows.teamOfRow.end(), before))
        std::sort(rows.teamOfRow.begin(), rows.teamOfRow.end(), before);

    rows.teams.reserve(count);
    rows.standings.reserve(count);
    // All three vectors are filled in teamOfRow order, so index r - 1 of each describes row r.
    for (const int team : rows.teamOfRow) {
        rows.teams.push_back(season.teams[team].get());
        rows.standings.push_back(byTeam[team]);
    }
    return rows;
}

} // namespace tabelix
