#include "outlook/PositionBounds.h"

#include "LeagueFixture.h"
#include "outlook/OfficialOrder.h"

#include "outlook/Zones.h"

#include <gtest/gtest.h>

#include <chrono>
#include <random>

namespace tabelix::outlook {
namespace {

// Every win/draw/loss outcome of the open matches, counted out.
std::vector<PositionRange> bruteForce(const LeagueTable& table)
{
    const int n = table.teamCount();
    const size_t k = table.open.size();
    std::vector<PositionRange> ranges(n, { n + 1, 0 });
    std::vector<int> outcome(k, 0);
    std::vector<int> points(n);
    for (;;) {
        for (int i = 0; i < n; ++i)
            points[i] = table.totals[i].points;
        for (size_t g = 0; g < k; ++g) {
            const OpenMatch& m = table.open[g];
            if (outcome[g] == 0)
                points[m.home] += 3;
            else if (outcome[g] == 2)
                points[m.away] += 3;
            else {
                ++points[m.home];
                ++points[m.away];
            }
        }
        for (int t = 0; t < n; ++t) {
            int above = 0;
            int level = 0;
            for (int o = 0; o < n; ++o) {
                above += o != t && points[o] > points[t];
                level += o != t && points[o] == points[t];
            }
            ranges[t].best = std::min(ranges[t].best, 1 + above);
            ranges[t].worst = std::max(ranges[t].worst, 1 + above + level);
        }
        size_t g = 0;
        while (g < k && ++outcome[g] == 3)
            outcome[g++] = 0;
        if (g == k)
            break;
    }
    return ranges;
}

LeagueTable withPoints(std::vector<int> points, const std::vector<std::pair<int, int>>& open)
{
    LeagueTable table;
    for (size_t i = 0; i < points.size(); ++i) {
        table.names.push_back(std::string(1, static_cast<char>('A' + i)));
        table.totals.push_back({});
        table.totals.back().points = points[i];
    }
    for (const auto& [h, a] : open)
        table.open.push_back({ h, a, 0 });
    return table;
}

void expectExact(const LeagueTable& table, const std::string& label)
{
    const std::vector<PositionRange> expected = bruteForce(table);
    const std::vector<PositionRange> actual = positionRanges(table);
    for (int t = 0; t < table.teamCount(); ++t) {
        EXPECT_EQ(actual[t].best, expected[t].best) << label << " team " << t;
        EXPECT_EQ(actual[t].worst, expected[t].worst) << label << " team " << t;
    }
}

TEST(PositionBounds, handMadeHardCasesMatchEveryOutcome)
{
    struct Case {
        const char* label;
        std::vector<int> points;
        std::vector<std::pair<int, int>> open;
    };
    const Case cases[] = {
        // A is five clear of B and C, who still meet twice: they cannot both
        // win both, so A is first whatever happens.
        { "clear of rivals who meet", { 10, 5, 5, 0 }, { { 1, 2 }, { 2, 1 }, { 1, 3 }, { 2, 3 } } },
        // Level points everywhere, D has nothing left to play.
        { "level with an idle team", { 6, 6, 6, 6, 3 }, { { 0, 1 }, { 1, 2 }, { 2, 0 }, { 4, 0 }, { 4, 1 } } },
        { "nothing left", { 9, 7, 7, 1 }, {} },
        // Draws matter: three points for a win, one each for a draw.
        { "draws against wins",
          { 4, 3, 3, 2, 2, 0 },
          { { 1, 2 }, { 3, 4 }, { 1, 3 }, { 2, 4 }, { 5, 0 }, { 5, 1 }, { 0, 2 }, { 3, 5 } } },
        { "rivals meet three times", { 12, 10, 9, 9 }, { { 1, 2 }, { 2, 1 }, { 1, 2 }, { 0, 3 }, { 3, 0 }, { 2, 3 } } },
    };
    for (const Case& c : cases)
        expectExact(withPoints(c.points, c.open), c.label);
}

TEST(PositionBounds, smallLeaguesMatchEveryOutcome)
{
    // Seeded leagues of 4 to 6 teams with up to 12 open matches; points drawn
    // close together so ties and near ties are common, and the last team of
    // every third league has no match left.
    std::mt19937 random(20260612);
    for (int round = 0; round < 240; ++round) {
        const int n = 4 + round % 3;
        const int k = static_cast<int>(random() % 13);
        std::vector<int> points(n);
        for (int& p : points)
            p = static_cast<int>(random() % 10);
        std::vector<std::pair<int, int>> open;
        const int playing = round % 3 == 0 ? n - 1 : n;
        for (int g = 0; g < k; ++g) {
            const int h = static_cast<int>(random() % playing);
            int a = static_cast<int>(random() % (playing - 1));
            a += a >= h;
            open.push_back({ h, a });
        }
        expectExact(withPoints(points, open), "league " + std::to_string(round));
        if (HasFailure())
            return;
    }
}

// Leagues of teams close on points with 12 open matches, one more than are
// counted out, so the search runs: unbounded it is exact; stopped by a
// deadline before it starts, it answers with wider ranges marked not proven.
TEST(PositionBounds, aPassedDeadlineGivesWiderRangesMarkedNotProven)
{
    std::mt19937 random(2026);
    int notProven = 0;
    for (int round = 0; round < 16; ++round) {
        const int n = 6;
        std::vector<int> points(n);
        for (int& p : points)
            p = static_cast<int>(random() % 2);
        std::vector<std::pair<int, int>> open;
        for (int g = 0; g < 12; ++g) {
            const int h = static_cast<int>(random() % n);
            int a = static_cast<int>(random() % (n - 1));
            a += a >= h;
            open.push_back({ h, a });
        }
        const LeagueTable table = withPoints(points, open);
        const std::vector<PositionRange> expected = bruteForce(table);
        const std::vector<PositionRange> exact = positionRanges(table);
        const std::vector<PositionRange> cut = positionRanges(table, SearchDeadline::passedAlready());
        for (int t = 0; t < n; ++t) {
            const std::string label = "league " + std::to_string(round) + " team " + std::to_string(t);
            EXPECT_EQ(exact[t].best, expected[t].best) << label;
            EXPECT_EQ(exact[t].worst, expected[t].worst) << label;
            EXPECT_TRUE(exact[t].proven) << label;
            EXPECT_LE(cut[t].best, expected[t].best) << label;
            EXPECT_GE(cut[t].worst, expected[t].worst) << label;
            if (cut[t].proven) {
                EXPECT_EQ(cut[t].best, expected[t].best) << label;
                EXPECT_EQ(cut[t].worst, expected[t].worst) << label;
            }
            notProven += !cut[t].proven;
        }
    }
    EXPECT_GT(notProven, 0);
}

// Many teams level on points and a few matches open: the search once went
// through sets of teams for most of a minute; counted out, such a table is
// exact in milliseconds, magic numbers included. The bound is wide enough
// for the sanitizer build on a busy machine.
TEST(PositionBounds, tieHeavyTablesAreExactAndQuick)
{
    for (const char* file : { "tie10-one-playedVK.VKG", "tie20-nine-openVK.VKG" }) {
        Season season;
        ASSERT_TRUE(test::loadRealSeason(file, "J1", season)) << file;
        const LeagueTable table = leagueFromSeason(season);
        const auto start = std::chrono::steady_clock::now();
        const std::vector<PositionRange> ranges = positionRanges(table);
        const std::vector<Zone> zones = defaultZones("J1", 2026, table.teamCount());
        for (int t = 0; t < table.teamCount(); ++t)
            EXPECT_TRUE(magicNumbers(table, t, zones).proven) << file << " team " << t;
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10)) << file;
        const std::vector<PositionRange> expected = bruteForce(table);
        for (int t = 0; t < table.teamCount(); ++t) {
            EXPECT_EQ(ranges[t].best, expected[t].best) << file << " team " << t;
            EXPECT_EQ(ranges[t].worst, expected[t].worst) << file << " team " << t;
        }
    }
}

// A real season and the category read from it.
struct PastSeason {
    const char* file;
    const char* category;
};
void PrintTo(const PastSeason& past, std::ostream* out)
{
    *out << past.file << " " << past.category;
}

class PositionBoundsOfAPastSeason : public ::testing::TestWithParam<PastSeason> { };

// Seen from every matchday, every team's real final position lies inside the
// range: the range is never wrong about what then happened.
TEST_P(PositionBoundsOfAPastSeason, neverWrongAboutThePast)
{
    const auto [file, category] = GetParam();
    Season season;
    ASSERT_TRUE(test::loadRealSeason(file, category, season));
    const LeagueTable finished = leagueFromSeason(season);
    std::vector<int> finalPosition(finished.teamCount());
    int position = 0;
    for (const OrderRow& r : officialOrder(finished, TieRules::Standard))
        finalPosition[r.team] = ++position;
    for (int m = 0; m < season.matchdayCount; ++m) {
        const LeagueTable table = leagueFromSeason(season, m);
        const std::vector<PositionRange> ranges = positionRanges(table);
        for (int t = 0; t < table.teamCount(); ++t) {
            EXPECT_LE(ranges[t].best, finalPosition[t]) << file << " " << category << " after " << m << " team " << t;
            EXPECT_GE(ranges[t].worst, finalPosition[t]) << file << " " << category << " after " << m << " team " << t;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(RealSeasons, PositionBoundsOfAPastSeason,
                         ::testing::Values(PastSeason { "2019VK.VKG", "J1" }, PastSeason { "2021VK.VKG", "J1" },
                                           PastSeason { "2019VK.VKG", "J2" }, PastSeason { "2021VK.VKG", "J2" },
                                           PastSeason { "2019VK.VKG", "J3" }, PastSeason { "2021VK.VKG", "J3" }),
                         [](const auto& info) {
                             return std::string(info.param.category) + "_" + std::string(info.param.file, 4);
                         });

} // namespace
} // namespace tabelix::outlook
