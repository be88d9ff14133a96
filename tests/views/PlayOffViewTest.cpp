#include "views/PlayOffView.h"

#include "season/DataFiles.h"
#include "TestData.h"
#include "ViewFixture.h"

#include <gtest/gtest.h>

namespace tabelix::test {
namespace {

std::string replacedOnce(std::string text, const std::string& from, const std::string& to)
{
    const size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos)
        text.replace(at, from.size(), to);
    return text;
}

struct PlayOffFixture : ViewFixture {
    explicit PlayOffFixture(const std::string& cp932Table, const char* category = "J1")
        : ViewFixture(PlayOffView)
    {
        EXPECT_EQ(load(cp932Table, category), 0);
        showView(ctx, PlayOffView);
    }

    // Place, team, group, opponent, the legs, aggregate and outcome of a row.
    std::string row(int r)
    {
        std::string text = cell(0, r);
        for (int c = 2; c < grid().colCount(); ++c)
            text += "|" + cell(c, r);
        return text;
    }
};

// A row per team in its final place: the pairings of East n-th with West
// n-th, each leg from the team's side, the aggregate, and the row's team
// for the base-team frame and the double-click.
TEST(PlayOffView, ShowsTheTiesInTheFinalPlaces)
{
    PlayOffFixture f(pasteTextFromUtf8(readTestData("paste-2026special-J1.txt")));
    EXPECT_EQ(f.title(), "プレーオフラウンド");
    EXPECT_EQ(f.row(0), "順位|チーム|グループ|相手|第1戦|第2戦|合計|勝敗");
    ASSERT_EQ(f.grid().rowCount(), 21);
    EXPECT_EQ(f.row(1), "1|神戸|WEST 1位|鹿島|H 5-0|A 0-2|5-2|勝ち抜け");
    EXPECT_EQ(f.row(2), "2|鹿島|EAST 1位|神戸|A 0-5|H 2-0|2-5|敗退");
    EXPECT_EQ(f.row(5), "5|町田|EAST 3位|名古屋|A 2-2|H 2-1|4-3|勝ち抜け");
    EXPECT_EQ(f.row(6), "6|名古屋|WEST 3位|町田|H 2-2|A 1-2|3-4|敗退");
    EXPECT_EQ(f.row(20), "20|千葉|EAST 10位|福岡|A 2-2|H 1-2|3-4|敗退");
    // The season shows one group: its clubs' rows stand for them, the other
    // group's for no team.
    ASSERT_EQ(f.season.group, "EAST");
    for (int r = 1; r <= 20; ++r) {
        SCOPED_TRACE(r);
        EXPECT_EQ(f.cell(0, r), std::to_string(r));
        const int team = f.grid().teamOfRow(r);
        const bool east = f.cell(3, r).rfind("EAST", 0) == 0;
        ASSERT_EQ(team >= 0, east);
        if (east) {
            EXPECT_EQ(f.season.teams[team]->name, f.grid().cell(2, r));
        }
    }
    EXPECT_EQ(f.mess().find("未定"), std::string::npos) << f.mess();
}

// A level aggregate goes to the shoot-out after the second leg, whatever that
// leg's own score; a tie with a leg to play leaves its two places open.
TEST(PlayOffView, ShootOutAfterALevelAggregateAndOpenPlaces)
{
    std::string text = readTestData("paste-2026special-J1.txt");
    text = replacedOnce(text, "鹿島\t2-0\t神戸", "鹿島\t5-0(PK3-4)\t神戸");
    text = replacedOnce(text, "FC東京\t1-3\tＣ大阪", "FC東京\tVS\tＣ大阪");
    PlayOffFixture f(pasteTextFromUtf8(text));
    EXPECT_EQ(f.row(1), "1|神戸|WEST 1位|鹿島|H 5-0|A 0-5(PK4-3)|5-5(PK4-3)|勝ち抜け");
    EXPECT_EQ(f.row(2), "2|鹿島|EAST 1位|神戸|A 0-5|H 5-0(PK3-4)|5-5(PK3-4)|敗退");
    EXPECT_EQ(f.row(3), "未定|C大阪|WEST 2位|FC東京|H 2-2|A 26/06/06 未|2-2|未定");
    EXPECT_EQ(f.row(4), "未定|FC東京|EAST 2位|C大阪|A 2-2|H 26/06/06 未|2-2|未定");
    EXPECT_EQ(f.cell(0, 5), "5");
    EXPECT_NE(f.mess().find("未定の順位があります"), std::string::npos) << f.mess();
}

// J2・J3's knockout: a semi-final, then the final or the losers' match, each
// against its own opponent.
TEST(PlayOffView, KnockOutShowsEachRoundsOpponent)
{
    std::string text;
    const char* const groups[] = { "EAST-A", "EAST-B", "WEST-A", "WEST-B" };
    for (const char* group : groups) {
        const std::string competition = std::string("明治安田Ｊ２・Ｊ３百年構想 ") + group + "グループ";
        const std::string first = std::string(group) + "1", second = std::string(group) + "2";
        text += matchLine("2026特別", competition.c_str(), "第1節第1日", "26/02/14(土)", first.c_str(), "1-0",
                          second.c_str());
    }
    const char* const playOff = "明治安田Ｊ２・Ｊ３百年構想 プレーオフラウンド";
    const auto leg = [&](const char* round, const char* home, const char* score, const char* away) {
        text += matchLine("2026特別", playOff, round, "26/06/06(土)", home, score, away);
    };
    leg("第1戦第1日", "EAST-A1", "2-1", "WEST-B1");
    leg("第1戦第1日", "EAST-B1", "1-1(PK4-3)", "WEST-A1");
    leg("第2戦第1日", "EAST-A1", "0-0(PK3-5)", "EAST-B1");
    leg("第2戦第1日", "WEST-B1", "3-2", "WEST-A1");
    PlayOffFixture f(text, "J3");
    ASSERT_EQ(f.grid().rowCount(), 9);
    EXPECT_EQ(f.row(0), "順位|チーム|グループ|第1戦 相手|第1戦|第2戦 相手|第2戦|勝敗");
    EXPECT_EQ(f.row(1), "1|EAST-B1|EAST-B 1位|WEST-A1|H 1-1(PK4-3)|EAST-A1|A 0-0(PK5-3)|勝ち");
    EXPECT_EQ(f.row(4), "4|WEST-A1|WEST-A 1位|EAST-B1|A 1-1(PK3-4)|WEST-B1|A 2-3|負け");
    EXPECT_EQ(f.row(5), "未定|EAST-A2|EAST-A 2位|||||");
}

TEST(PlayOffView, ASeasonWithoutGroupsSaysItHasNone)
{
    PlayOffFixture f(j1(1, "19/02/23(土)", "A", "1-0", "B"));
    ASSERT_EQ(f.grid().rowCount(), 2);
    EXPECT_EQ(f.cell(0, 1), "プレーオフラウンドはありません");
    EXPECT_EQ(f.grid().teamOfRow(1), -1);
}

} // namespace
} // namespace tabelix::test
