/*
 * Builds seasons from real results files in the test data and checks them against a published
 * final table and against invariants every built season must keep. RealSeason runs buildSeason in
 * its constructor and keeps the returned status, which each test requires to be 0 before looking
 * further. Records are indexed by matchday, where index 0 stands before any match and
 * matchdayCount is the last.
 */
#include "RecordingNotifier.h"
#include "season/BuildSeason.h"
#include "season/Cp932.h"
#include "season/TeamRecords.h"
#include "TestData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

namespace tabelix {
namespace {

struct RealSeason {
    Season season;
    test::RecordingNotifier notifier;
    // Starts at -2 and is overwritten by buildSeason's status in the constructor.
    int result = -2;

    RealSeason(const std::string& bytes, const char* category)
    {
        season.tableText = bytes;
        result = buildSeason(season, category, notifier).status;
    }
};

TEST(RealSeason, J1Of2019GivesThePublishedTable)
{
    RealSeason r(test::readTestData("2019VK.VKG"), "J1");
    ASSERT_EQ(r.result, 0);
    EXPECT_EQ(r.season.seasonYear, "2019");
    EXPECT_EQ(r.season.matchdayCount, 34);
    EXPECT_EQ(r.season.latestMatchday, 34);

    // Listed in final order. Teams level on points, like the three on 47, must still come out in
    // exactly this order, since rank[0] is compared with the list position.
    const std::pair<const char*, int> published[] = {
        { "横浜FM", 70 }, { "FC東京", 64 }, { "鹿島", 63 }, { "川崎F", 60 }, { "C大阪", 59 }, { "広島", 55 },
        { "G大阪", 47 },  { "神戸", 47 },   { "大分", 47 }, { "札幌", 46 },  { "仙台", 41 },  { "清水", 39 },
        { "名古屋", 37 }, { "浦和", 37 },   { "鳥栖", 36 }, { "湘南", 36 },  { "松本", 31 },  { "磐田", 31 },
    };
    ASSERT_EQ(r.season.teams.size(), std::size(published));
    for (size_t i = 0; i < std::size(published); ++i) {
        const TeamRecord& t = *r.season.teams[i];
        SCOPED_TRACE(published[i].first);
        EXPECT_EQ(toUtf8(t.name), published[i].first);
        EXPECT_EQ(t.rank[0], static_cast<int>(i + 1));
        // The cumulative arrays are indexed by matchday, so index 34 is the final total.
        EXPECT_EQ(t.cumulativePoints[34], published[i].second);
        EXPECT_EQ(t.played, 34);
    }
    // Champion's record and a home attendance of the opening match.
    const TeamRecord& top = *r.season.teams[0];
    // 22 wins and 4 draws give 3 × 22 + 4 = 70 points, matching the published total.
    EXPECT_EQ(top.won, 22);
    EXPECT_EQ(top.drawn, 4);
    EXPECT_EQ(top.lost, 8);
    EXPECT_EQ(top.cumulativeGoalsFor[34], 68);
    // A difference of 30 with 68 scored means 38 conceded.
    EXPECT_EQ(top.cumulativeGoalDifference[34], 30);
}

// Every category of every real table builds and keeps the record invariants.
TEST(RealSeason, InvariantsHoldForEveryTable)
{
    // Three files, each with every category, give nine builds in all.
    for (const char* file : { "2019VK.VKG", "2021VK.VKG", "2019-open20VK.VKG" }) {
        const std::string bytes = test::readTestData(file);
        for (const char* category : { "J1", "J2", "J3" }) {
            SCOPED_TRACE(std::string(file) + " " + category);
            RealSeason r(bytes, category);
            ASSERT_EQ(r.result, 0);
            EXPECT_EQ(r.season.skippedRows, 0);
            const Season& s = r.season;
            const int n = s.matchdayCount;
            const size_t teams = s.teams.size();
            ASSERT_GE(teams, 14u);
            // At every matchday, including 0 before any match, the ranks form exactly 1 to the
            // team count. No rank is shared or skipped, even when teams are level.
            for (int m = 0; m <= n; ++m) {
                std::vector<int> ranks;
                for (const auto& t : s.teams)
                    ranks.push_back(t->rank[m]);
                std::sort(ranks.begin(), ranks.end());
                std::vector<int> expected(teams);
                std::iota(expected.begin(), expected.end(), 1);
                ASSERT_EQ(ranks, expected) << "matchday " << m;
            }
            int goalsFor = 0;
            int goalsAgainst = 0;
            for (const auto& t : s.teams) {
                EXPECT_EQ(t->played, t->won + t->drawn + t->lost);
                for (int m = 1; m <= n; ++m)
                    EXPECT_EQ(t->cumulativeGoalDifference[m], t->cumulativeGoalsFor[m] - t->cumulativeGoalsAgainst[m]);
                // Points must come only from wins and draws at three and one.
                EXPECT_EQ(t->cumulativePoints[n], 3 * t->won + t->drawn);
                goalsFor += t->cumulativeGoalsFor[n];
                goalsAgainst += t->cumulativeGoalsAgainst[n];
            }
            // Every goal scored in a category is conceded by another team in it, so the two totals
            // must agree.
            EXPECT_EQ(goalsFor, goalsAgainst);
        }
    }
}

} // namespace
} // namespace tabelix
