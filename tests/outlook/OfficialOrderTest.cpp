#include "outlook/OfficialOrder.h"

#include "LeagueFixture.h"
#include "season/Cp932.h"

#include <gtest/gtest.h>

namespace tabelix::outlook {
namespace {

using test::league;

// Names, ranks and criteria as one line per row, easy to compare and read.
std::string picture(const LeagueTable& table, TieRules rules)
{
    std::string text;
    for (const OrderRow& r : officialOrder(table, rules))
        text += std::to_string(r.rank) + " " + table.names[r.team] + " " + toUtf8(criterionText(r.decidedBy)) + "\n";
    return text;
}

// Three clubs level on points (6), goal difference (+3) and goals (6): the
// matches among them part them (A beat B 3-0, B beat C 1-0, C beat A 1-0).
const std::vector<std::string> ThreeLevel = {
    "A 3-0 B", "B 1-0 C", "C 1-0 A", "A 3-2 D", "B 5-0 D", "C 5-2 D",
};

TEST(OfficialOrder, matchesAmongThreeLevelClubsDecide)
{
    const LeagueTable table = league({ "B", "C", "A", "D" }, ThreeLevel);
    EXPECT_EQ(picture(table, TieRules::Standard), "1 A 当該対戦\n2 C 当該対戦\n3 B 勝点\n4 D \n");
}

TEST(OfficialOrder, season2020NeedsBothLegsBetweenTheLevelClubs)
{
    // One leg each: the results between them do not count; wins (2 each) and
    // goals (6 each) do not part them either, so only lots could.
    const LeagueTable oneLeg = league({ "B", "C", "A", "D" }, ThreeLevel);
    EXPECT_EQ(picture(oneLeg, TieRules::Season2020), "1 B 抽選等\n1 C 抽選等\n1 A 勝点\n4 D \n");

    // With the return legs drawn 0-0 they do, and come before wins and goals.
    std::vector<std::string> bothLegs = ThreeLevel;
    bothLegs.insert(bothLegs.end(), { "B 0-0 A", "C 0-0 B", "A 0-0 C" });
    const LeagueTable table = league({ "B", "C", "A", "D" }, bothLegs);
    EXPECT_EQ(picture(table, TieRules::Season2020), "1 A 当該対戦\n2 C 当該対戦\n3 B 勝点\n4 D \n");
}

TEST(OfficialOrder, chainsDifferAfterGoalDifference)
{
    // P (three draws, 6 goals) and Q (one win, 2 goals) are level on points
    // and goal difference and never met: the standard chain goes by goals,
    // the 2020 chain by wins. S and T are parted by goals in both.
    const LeagueTable table =
        league({ "P", "Q", "R", "S", "T" }, { "P 3-3 R", "P 3-3 S", "P 0-0 T", "Q 2-0 R", "Q 0-1 S", "Q 0-1 T" });
    EXPECT_EQ(picture(table, TieRules::Standard), "1 S 総得点\n2 T 勝点\n3 P 総得点\n4 Q 勝点\n5 R \n");
    EXPECT_EQ(picture(table, TieRules::Season2020), "1 S 総得点\n2 T 勝点\n3 Q 勝利数\n4 P 勝点\n5 R \n");
}

TEST(OfficialOrder, tieThatOnlyLotsCouldBreakSharesTheRankInTableOrder)
{
    // A beat B 2-1, B beat C 2-1, C beat A 2-1: level in everything.
    const LeagueTable table = league({ "C", "A", "B" }, { "A 2-1 B", "B 2-1 C", "C 2-1 A" });
    EXPECT_EQ(picture(table, TieRules::Standard), "1 C 抽選等\n1 A 抽選等\n1 B \n");
}

TEST(OfficialOrder, rulesFollowTheYear)
{
    EXPECT_EQ(rulesForYear(2019), TieRules::Standard);
    EXPECT_EQ(rulesForYear(2020), TieRules::Season2020);
    EXPECT_EQ(rulesForYear(2021), TieRules::Standard);
}

TEST(OfficialOrder, j1Of2019EndsAsPublished)
{
    Season season;
    ASSERT_TRUE(test::loadRealSeason("2019VK.VKG", "J1", season));
    const LeagueTable table = leagueFromSeason(season);
    ASSERT_TRUE(table.open.empty());
    std::string text;
    for (const OrderRow& r : officialOrder(table, TieRules::Standard)) {
        const TeamTotals& t = table.totals[r.team];
        text += std::to_string(r.rank) + " " + toUtf8(table.names[r.team]) + " " + std::to_string(t.points) + " "
            + std::to_string(t.goalDifference()) + "\n";
    }
    EXPECT_EQ(text,
              "1 横浜FM 70 30\n2 FC東京 64 17\n3 鹿島 63 24\n4 川崎F 60 23\n5 C大阪 59 14\n6 広島 55 16\n"
              "7 G大阪 47 6\n8 神戸 47 2\n9 大分 47 0\n10 札幌 46 5\n11 仙台 41 -7\n12 清水 39 -24\n"
              "13 名古屋 37 -5\n14 浦和 37 -16\n15 鳥栖 36 -21\n16 湘南 36 -23\n17 松本 31 -19\n18 磐田 31 -22\n");
}

} // namespace
} // namespace tabelix::outlook
