/*
 * Runs season simulations on a real season cut late in the year and on tiny leagues. The
 * LateSeason fixture loads the data, takes the table after matchday 30 and fits a GoalModel, then
 * run hands both to simulateSeasons. A test that replaces the table must refit the model. Results
 * are checked against the exact ranges from positionRanges and zones from defaultZones, for
 * identical counts across thread counts and for an early stop on cancel.
 */
#include "outlook/SeasonSimulation.h"

#include "LeagueFixture.h"
#include "outlook/PositionBounds.h"
#include "outlook/Zones.h"

#include <gtest/gtest.h>

namespace tabelix::outlook {
namespace {

// J1 2019 seen from matchday 30: 36 matches left, the title between two clubs.
class LateSeason : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(test::loadRealSeason("2019VK.VKG", "J1", season));
        table = leagueFromSeason(season, 30);
        // Guards the open-match count that the fixture's tests rely on.
        ASSERT_EQ(table.open.size(), 36u);
        model = fitGoalModel(table);
    }

    SimulationResult run(int64_t seasons, uint64_t seed, int threads)
    {
        // The braced parameters are, in order, season count, seed, thread count and tie rules.
        return simulateSeasons(table, model, { seasons, seed, threads, TieRules::Standard });
    }

    Season season;
    LeagueTable table;
    GoalModel model;
};

TEST_F(LateSeason, everyRowAndColumnSumsToOneAndNothingLiesOutsideTheRange)
{
    const SimulationResult result = run(20000, 7, 2);
    ASSERT_EQ(result.seasons, 20000);
    const int n = table.teamCount();
    const std::vector<PositionRange> ranges = positionRanges(table);
    for (int t = 0; t < n; ++t) {
        int64_t row = 0;
        int64_t column = 0;
        for (int p = 1; p <= n; ++p) {
            // count(t, p) is how many seasons team t ended in position p, with positions from 1.
            // The row sums team t over all positions. The column reuses p-1 as a team and t+1 as a
            // position, so it sums one position over all teams. Both must equal the season count,
            // because every season places each team exactly once.
            row += result.count(t, p);
            column += result.count(p - 1, t + 1);
            // A position outside the proven range must never be drawn.
            if (p < ranges[t].best || p > ranges[t].worst) {
                EXPECT_EQ(result.probability(t, p), 0.0) << "team " << t << " position " << p;
            }
        }
        EXPECT_EQ(row, result.seasons);
        EXPECT_EQ(column, result.seasons);
        // Expected points cannot fall below the points already won or rise above maxPoints.
        EXPECT_GE(result.expectedPoints(t), table.totals[t].points);
        EXPECT_LE(result.expectedPoints(t), table.maxPoints(t));
    }
}

TEST_F(LateSeason, clinchedZoneHasProbabilityOne)
{
    // Two matchdays from the end several places are settled.
    table = leagueFromSeason(season, 32);
    // The model is refitted so that it matches the new table.
    model = fitGoalModel(table);
    const SimulationResult result = run(5000, 3, 1);
    const std::vector<PositionRange> ranges = positionRanges(table);
    int clinched = 0;
    for (const Zone& zone : defaultZones("J1", 2019, table.teamCount())) {
        for (int t = 0; t < table.teamCount(); ++t) {
            if (zoneStatus(zone, ranges[t]) != ZoneStatus::Clinched)
                continue;
            ++clinched;
            int64_t inside = 0;
            for (int p = zone.first; p <= zone.last; ++p)
                inside += result.count(t, p);
            // Compared exactly: a clinched zone must hold in every simulated season, not just most
            // of them.
            EXPECT_EQ(static_cast<double>(inside) / static_cast<double>(result.seasons), 1.0);
        }
    }
    EXPECT_GT(clinched, 0);
}

TEST_F(LateSeason, sameSeedSameCountsWhateverTheThreads)
{
    const SimulationResult one = run(10000, 42, 1);
    const SimulationResult two = run(10000, 42, 2);
    const SimulationResult three = run(10000, 42, 3);
    EXPECT_EQ(one.positionCounts, two.positionCounts);
    EXPECT_EQ(one.positionCounts, three.positionCounts);
    EXPECT_EQ(one.pointTotals, three.pointTotals);
    // A different seed must change the counts.
    EXPECT_NE(one.positionCounts, run(10000, 43, 2).positionCounts);
}

TEST_F(LateSeason, cancelStopsEarly)
{
    // The cancel flag is set before the run starts, so fewer than the 100000 requested seasons are
    // finished.
    std::atomic<bool> cancel { true };
    SimulationControl control;
    control.cancel = &cancel;
    const SimulationResult result = simulateSeasons(table, model, { 100000, 1, 2, TieRules::Standard }, control);
    EXPECT_TRUE(result.cancelled);
    EXPECT_LT(result.seasons, 100000);
}

TEST(SeasonSimulation, playedResultsStayAsTheyAre)
{
    // A beat B; their second match is open. A is three points clear of B, so
    // A is never below B unless B wins; B never ends above A by more than that.
    const LeagueTable table = test::league({ "A", "B" }, { "A 1-0 B", "B - A" });
    const GoalModel model = fitGoalModel(table);
    const SimulationResult result = simulateSeasons(table, model, { 4000, 9, 1, TieRules::Standard });
    EXPECT_GT(result.probability(0, 1), 0.5);
    EXPECT_GT(result.probability(1, 1), 0.0);
    EXPECT_GE(result.expectedPoints(0), 3.0);
}

TEST(GoalModel, earlyTeamsLookAlikeAndScorersScore)
{
    // One match played: the prior keeps both near the average.
    const LeagueTable early = test::league({ "A", "B" }, { "A 5-0 B" });
    const GoalModel first = fitGoalModel(early);
    // One 5-0 win leaves A's attack below 1.6 because of the prior, though A still rates above B.
    EXPECT_LT(first.attack[0], 1.6);
    EXPECT_GT(first.attack[0], first.attack[1]);
    EXPECT_GT(first.defence[1], first.defence[0]);
    const LeagueTable none = test::league({ "A", "B" }, {});
    // With no match played the attack is exactly 1.0.
    EXPECT_DOUBLE_EQ(fitGoalModel(none).attack[0], 1.0);
}

} // namespace
} // namespace tabelix::outlook
