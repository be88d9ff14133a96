/*
 * Checks the position bounds of the penalty shoot-out points rule against brute force.
 * everyOutcome walks every outcome of a table's open matches and records each team's best and
 * worst position, plus its worst position for each number of points it gains. positionRanges and
 * worstByGain must match that on small seeded groups from randomGroups and on the special season's
 * groups late on. Earlier in those groups, and with a deadline already passed, the tests only
 * check that the ranges hold the true answer. The simulation must split drawn matches into
 * shoot-out points.
 */
#include "outlook/PositionBounds.h"

#include "LeagueFixture.h"
#include "outlook/OfficialOrder.h"
#include "outlook/SeasonSimulation.h"
#include "season/BuildSeason.h"
#include "season/Cp932.h"
#include "season/DataFiles.h"
#include "season/Season.h"
#include "TestData.h"

#include <gtest/gtest.h>

#include <random>

namespace tabelix::outlook {
namespace {

// Every outcome of the open matches when a draw goes to penalties: home win
// 3-0, home shoot-out win 2-1, away shoot-out win 1-2, away win 0-3. The
// ranges of every team and, by the points a team gains, its worst position.
struct EveryOutcome {
    std::vector<PositionRange> ranges;
    // Indexed by team, then by gain from 0 to 3 × remaining matches.
    std::vector<std::vector<int>> worstByGain; // 0 where no outcome gives that gain
};

// Treats the outcome vector as a base-4 counter with one digit per open match, so it visits all
// 4^k outcomes exactly once.
EveryOutcome everyOutcome(const LeagueTable& table)
{
    // Home points by outcome digit; the away side gets 3 minus this, so every match hands out
    // exactly 3 points. For example, digit 1 gives home 2 and away 1.
    constexpr int Home[4] = { 3, 2, 1, 0 };
    const int n = table.teamCount();
    const size_t k = table.open.size();
    EveryOutcome all { std::vector<PositionRange>(n, { n + 1, 0 }), {} };
    // 3 × remaining + 1 slots, since each open match gives a team at most 3 points.
    for (int t = 0; t < n; ++t)
        all.worstByGain.push_back(std::vector<int>(3 * table.remaining(t) + 1, 0));
    std::vector<int> outcome(k, 0);
    std::vector<int> points(n);
    std::vector<int> gain(n);
    for (;;) {
        for (int i = 0; i < n; ++i) {
            points[i] = table.totals[i].points;
            gain[i] = 0;
        }
        for (size_t g = 0; g < k; ++g) {
            const OpenMatch& m = table.open[g];
            gain[m.home] += Home[outcome[g]];
            gain[m.away] += 3 - Home[outcome[g]];
        }
        for (int i = 0; i < n; ++i)
            points[i] += gain[i];
        for (int t = 0; t < n; ++t) {
            // Best position counts only teams strictly above, so the team wins every tie; worst
            // adds the teams level, so it loses every tie. With points 10, 8, 8, 5, team 1 gets
            // best 2 and worst 3.
            int above = 0;
            int level = 0;
            for (int o = 0; o < n; ++o) {
                above += o != t && points[o] > points[t];
                level += o != t && points[o] == points[t];
            }
            all.ranges[t].best = std::min(all.ranges[t].best, 1 + above);
            all.ranges[t].worst = std::max(all.ranges[t].worst, 1 + above + level);
            all.worstByGain[t][gain[t]] = std::max(all.worstByGain[t][gain[t]], 1 + above + level);
        }
        // Advances the counter: a digit that reaches 4 resets to 0 and carries. When the carry
        // runs past the last digit, every outcome has been seen; with no open matches the loop
        // runs once.
        size_t g = 0;
        while (g < k && ++outcome[g] == 4)
            outcome[g++] = 0;
        if (g == k)
            break;
    }
    return all;
}

// Seeded groups of 4 to 6 teams, 3 to 8 open matches, points close together.
std::vector<LeagueTable> randomGroups(uint32_t seed, int count)
{
    std::mt19937 random(seed);
    std::vector<LeagueTable> tables;
    for (int round = 0; round < count; ++round) {
        LeagueTable table;
        table.pointsRule = PointsRule::PenaltyShootout;
        // Sizes cycle 4, 5, 6.
        const int n = 4 + round % 3;
        for (int i = 0; i < n; ++i) {
            table.names.push_back(std::string(1, static_cast<char>('A' + i)));
            table.totals.push_back({});
            // Starting points 0 to 8 keep teams close, so ties and overtakes are common.
            table.totals.back().points = static_cast<int>(random() % 9);
        }
        // 3 to 8 matches, at most 4^8 = 65536 outcomes per group.
        const int k = 3 + static_cast<int>(random() % 6);
        for (int g = 0; g < k; ++g) {
            const int h = static_cast<int>(random() % n);
            // Draws from the n − 1 other teams and steps past h, so a team never meets itself.
            // With h = 2 and a = 2, a becomes 3.
            int a = static_cast<int>(random() % (n - 1));
            a += a >= h;
            table.open.push_back({ h, a, 0 });
        }
        tables.push_back(table);
    }
    return tables;
}

TEST(ShootoutBounds, smallGroupsMatchEveryOutcome)
{
    int round = 0;
    for (const LeagueTable& table : randomGroups(20260618, 300)) {
        const EveryOutcome expected = everyOutcome(table);
        const std::vector<PositionRange> ranges = positionRanges(table);
        for (int t = 0; t < table.teamCount(); ++t) {
            EXPECT_EQ(ranges[t].best, expected.ranges[t].best) << "group " << round << " team " << t;
            EXPECT_EQ(ranges[t].worst, expected.ranges[t].worst) << "group " << round << " team " << t;
            // With no deadline the search must finish, so every range is proven.
            EXPECT_TRUE(ranges[t].proven);
            const WorstByGain byGain = worstByGain(table, t);
            EXPECT_EQ(byGain.worst, expected.worstByGain[t]) << "group " << round << " team " << t;
        }
        // Stops at the first failing group so that one fault does not flood the output.
        if (HasFailure())
            return;
        ++round;
    }
}

// Stopped before it starts, the search answers with ranges that hold the
// true one, marked not proven when they may be wider.
TEST(ShootoutBounds, aPassedDeadlineGivesWiderRangesMarkedNotProven)
{
    int unproven = 0;
    for (const LeagueTable& table : randomGroups(7, 120)) {
        const EveryOutcome expected = everyOutcome(table);
        // The deadline has passed before the search starts, so ranges may stay at whatever they
        // start from.
        const std::vector<PositionRange> ranges = positionRanges(table, SearchDeadline::passedAlready());
        for (int t = 0; t < table.teamCount(); ++t) {
            EXPECT_LE(ranges[t].best, expected.ranges[t].best);
            EXPECT_GE(ranges[t].worst, expected.ranges[t].worst);
            if (ranges[t].proven) {
                EXPECT_EQ(ranges[t].best, expected.ranges[t].best);
                EXPECT_EQ(ranges[t].worst, expected.ranges[t].worst);
            }
            unproven += !ranges[t].proven;
        }
    }
    // At least one unproven range shows the deadline really cut the search on these groups.
    EXPECT_GT(unproven, 0);
}

// J1's special season, one group built as a league.
LeagueTable specialGroup(const char* group, int afterMatchday)
{
    Season season;
    test::RecordingNotifier notifier;
    season.tableText = pasteTextFromUtf8(test::readTestData("paste-2026special-J1.txt"));
    // The group argument picks which group is built as the league.
    EXPECT_TRUE(buildSeason(season, "J1", notifier, group).built());
    return leagueFromSeason(season, afterMatchday);
}

std::vector<std::string> namesInOrder(const LeagueTable& table)
{
    std::vector<std::string> names;
    // The official order with standard tie rules; names are turned into UTF-8 so they compare with
    // the literals below.
    for (const OrderRow& row : officialOrder(table, TieRules::Standard))
        names.push_back(toUtf8(table.names[row.team]));
    return names;
}

// The published final order of each group, first place first.
const std::vector<std::string> PublishedEast = { "鹿島", "FC東京", "町田", "川崎F", "東京V",
                                                 "浦和", "横浜FM", "柏",   "水戸",  "千葉" };
const std::vector<std::string> PublishedWest = { "神戸", "C大阪", "名古屋", "広島", "G大阪",
                                                 "岡山", "清水",  "京都",   "長崎", "福岡" };

TEST(ShootoutBounds, theSpecialSeasonCountsPenaltyPointsAndGivesThePublishedOrder)
{
    const LeagueTable east = specialGroup("EAST", -1);
    EXPECT_EQ(east.pointsRule, PointsRule::PenaltyShootout);
    EXPECT_EQ(namesInOrder(east), PublishedEast);
    EXPECT_EQ(namesInOrder(specialGroup("WEST", -1)), PublishedWest);
    // The team first in the official order.
    const TeamTotals& kashima = east.totals[officialOrder(east, TieRules::Standard)[0].team];
    // 13 wins and 2 shoot-outs won, 2 lost: 39 + 4 + 2.
    EXPECT_EQ(kashima.points, 45);
    EXPECT_EQ(kashima.wins, 13);
    EXPECT_EQ(kashima.penaltyWins, 2);
    EXPECT_EQ(kashima.penaltyLosses, 2);
    EXPECT_EQ(kashima.draws, 0);
    EXPECT_EQ(kashima.losses, 1);

    // A regular season must keep win/draw/loss points.
    Season regular;
    ASSERT_TRUE(test::loadRealSeason("2019VK.VKG", "J1", regular));
    EXPECT_EQ(leagueFromSeason(regular).pointsRule, PointsRule::WinDrawLoss);
}

TEST(ShootoutBounds, theSpecialSeasonLateOnMatchesEveryOutcome)
{
    // Two rounds left: ten open matches, 4^10 outcomes.
    for (const char* group : { "EAST", "WEST" }) {
        // After matchday 16 ten matches remain, 4^10 = 1,048,576 outcomes, which is still small
        // enough to enumerate.
        const LeagueTable table = specialGroup(group, 16);
        ASSERT_EQ(table.open.size(), 10u) << group;
        const EveryOutcome expected = everyOutcome(table);
        const std::vector<PositionRange> ranges = positionRanges(table);
        for (int t = 0; t < table.teamCount(); ++t) {
            EXPECT_EQ(ranges[t].best, expected.ranges[t].best) << group << " " << t;
            EXPECT_EQ(ranges[t].worst, expected.ranges[t].worst) << group << " " << t;
            EXPECT_EQ(worstByGain(table, t).worst, expected.worstByGain[t]) << group << " " << t;
        }
    }
}

TEST(ShootoutBounds, theSpecialSeasonAfterRoundTwelveHoldsTheFinalOrder)
{
    for (const auto& [group, published] :
         { std::pair { "EAST", &PublishedEast }, std::pair { "WEST", &PublishedWest } }) {
        const LeagueTable table = specialGroup(group, 12);
        // With 30 open matches enumeration is out of reach, so the test checks that the published
        // final place falls within each proven range.
        ASSERT_EQ(table.open.size(), 30u) << group;
        const std::vector<PositionRange> ranges = positionRanges(table);
        for (int t = 0; t < table.teamCount(); ++t) {
            const auto at = std::find(published->begin(), published->end(), toUtf8(table.names[t]));
            ASSERT_NE(at, published->end()) << toUtf8(table.names[t]);
            // 1-based final position from the index in the published list.
            const int final = static_cast<int>(at - published->begin()) + 1;
            EXPECT_TRUE(ranges[t].proven);
            EXPECT_LE(ranges[t].best, final) << toUtf8(table.names[t]);
            EXPECT_GE(ranges[t].worst, final) << toUtf8(table.names[t]);
        }
    }
}

// Two teams that only ever draw: every match goes to penalties, which each
// side wins about half the time, and every match hands out three points.
TEST(ShootoutBounds, simulatedDrawsGoToPenaltiesWonHalfTheTime)
{
    LeagueTable table;
    table.names = { "A", "B" };
    table.totals.resize(2);
    for (int g = 0; g < 100; ++g)
        table.open.push_back({ g % 2, 1 - g % 2, g + 1 });
    // The only score is 1-1, so every simulated match is a draw.
    const std::vector<ScoreWeight> draws = { { 1, 1, 1.0 } };
    // 2000 seasons with seed 5.
    const SimulationOptions options { 2000, 5, 2, TieRules::Standard };

    table.pointsRule = PointsRule::PenaltyShootout;
    const SimulationResult shootouts = simulateSeasons(table, draws, options);
    // Under the shoot-out rule every match hands out 3 points, so 100 matches total 300 per
    // season.
    EXPECT_EQ(shootouts.pointTotals[0] + shootouts.pointTotals[1], 300 * shootouts.seasons);
    // Shoot-outs split evenly put team 0 near 150; the tolerance of 1 allows for chance over 2000
    // seasons.
    EXPECT_NEAR(shootouts.expectedPoints(0), 150.0, 1.0);

    table.pointsRule = PointsRule::WinDrawLoss;
    const SimulationResult regular = simulateSeasons(table, draws, options);
    // Under win/draw/loss each draw gives 1 point to each side, so exactly 100 with no chance
    // involved.
    EXPECT_EQ(regular.expectedPoints(0), 100.0);
    EXPECT_EQ(regular.expectedPoints(1), 100.0);
}

} // namespace
} // namespace tabelix::outlook
