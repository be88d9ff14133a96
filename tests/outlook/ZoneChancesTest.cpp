/*
 * Checks that zoneCount sums a team's simulated finishing positions over a zone's places, and that
 * zoneProbability divides that by the number of seasons, with zero for an empty result or a team
 * out of range.
 */
#include "outlook/ZoneChances.h"

#include <gtest/gtest.h>

namespace tabelix::outlook {
namespace {

// Three teams over four seasons: team 0 came 1st, 1st, 2nd, 3rd.
SimulationResult threeTeams()
{
    SimulationResult result;
    result.teamCount = 3;
    result.seasons = 4;
    // Row by team, column by position: team 0's row {2, 1, 1} is first twice, second once and
    // third once.
    result.positionCounts = { 2, 1, 1, 1, 2, 1, 1, 1, 2 };
    result.pointTotals = { 0, 0, 0 };
    return result;
}

TEST(ZoneChances, sumThePositionsOfEachZoneOnItsOwn)
{
    const SimulationResult result = threeTeams();
    struct Case {
        Zone zone;
        int64_t count;
    };
    for (const Case& c : {
             Case { { "title", 1, 1, false }, 2 },
             Case { { "top two", 1, 2, false }, 3 },
             Case { { "overlapping", 2, 3, true }, 2 },
             Case { { "all", 1, 3, false }, 4 },
             // A user's zone for a larger league counts the places there are.
             Case { { "past the end", 3, 5, true }, 1 },
             Case { { "upside down", 3, 2, false }, 0 },
         }) {
        EXPECT_EQ(zoneCount(result, 0, c.zone), c.count) << c.zone.name;
        EXPECT_DOUBLE_EQ(zoneProbability(result, 0, c.zone), c.count / 4.0) << c.zone.name;
    }
}

TEST(ZoneChances, nothingWithoutSimulatedSeasons)
{
    SimulationResult none;
    none.teamCount = 3;
    EXPECT_EQ(zoneCount(none, 0, { "title", 1, 1, false }), 0);
    EXPECT_EQ(zoneProbability(none, 0, { "title", 1, 1, false }), 0.0);
    // Team index 3 is past the three teams.
    EXPECT_EQ(zoneCount(threeTeams(), 3, { "title", 1, 1, false }), 0);
}

} // namespace
} // namespace tabelix::outlook
