#include "FailingFileWriter.h"
#include "RecordingNotifier.h"
#include "season/BuildSeason.h"
#include "season/CompetitionGroup.h"
#include "season/Cp932.h"
#include "season/DataFiles.h"
#include "season/SeasonSession.h"
#include "TableFixture.h"
#include "TempFolder.h"
#include "TestData.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace tabelix {
namespace {

// J1's special season of 2026 as pasted: two groups of ten, 18 rounds, then
// the play-off legs.
std::string specialSeasonText()
{
    return pasteTextFromUtf8(test::readTestData("paste-2026special-J1.txt"));
}

// Every occurrence of `from` in `text` replaced.
std::string replaced(std::string text, const std::string& from, const std::string& to)
{
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

struct Built {
    Season season;
    test::RecordingNotifier notifier;
    BuildResult built;

    explicit Built(std::string text, const char* category = "J1", const char* group = "")
    {
        season.tableText = std::move(text);
        built = buildSeason(season, category, notifier, group);
    }

    // "name points" a team in the order of the last matchday.
    std::vector<std::string> order() const
    {
        std::vector<const TeamRecord*> teams;
        for (const auto& t : season.teams)
            teams.push_back(t.get());
        std::sort(teams.begin(), teams.end(),
                  [](const TeamRecord* a, const TeamRecord* b) { return a->rank[0] < b->rank[0]; });
        std::vector<std::string> out;
        for (const TeamRecord* t : teams)
            out.push_back(toUtf8(t->name) + " " + std::to_string(t->cumulativePoints[0]));
        return out;
    }

    const TeamRecord* team(const char* utf8Name) const
    {
        for (const auto& t : season.teams)
            if (t->name == toCp932(std::string_view(utf8Name)))
                return t.get();
        return nullptr;
    }
};

TEST(CompetitionGroup, ReadsTheCompetitionByItsParts)
{
    struct Case {
        const char* text;
        const char* leagues;
        const char* group; // "" for no group
        bool playOff;
    };
    const Case cases[] = {
        { "明治安田Ｊ１百年構想 EASTグループ", "J1", "EAST", false },
        { "明治安田J1百年構想 WESTｸﾞﾙｰﾌﾟ", "J1", "WEST", false },
        { "明治安田Ｊ１百年構想　ＷＥＳＴグループ", "J1", "WEST", false },
        { "明治安田J1百年構想WESTグループ", "J1", "WEST", false },
        { "明治安田Ｊ１百年構想 プレーオフラウンド", "J1", "", true },
        { "明治安田J1百年構想 ﾌﾟﾚｰｵﾌﾗｳﾝﾄﾞ", "J1", "", true },
        { "明治安田Ｊ２・Ｊ３百年構想 EAST-Aグループ", "J2J3", "EAST-A", false },
        { "明治安田J2･J3百年構想 ＥＡＳＴ－Ｂｸﾞﾙｰﾌﾟ", "J2J3", "EAST-B", false },
        { "明治安田Ｊ２・Ｊ３百年構想　west-aグループ", "J2J3", "WEST-A", false },
        { "明治安田J2・J3百年構想 WEST Bグループ", "J2J3", "WEST-B", false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const CompetitionGroup read = readCompetitionGroup(toCp932(std::string_view(c.text)));
        EXPECT_TRUE(read.grouped);
        EXPECT_EQ(read.leagues, c.leagues);
        EXPECT_EQ(read.group, c.group);
        EXPECT_EQ(read.playOff, c.playOff);
    }
    const CompetitionGroup j2j3 = readCompetitionGroup(toCp932("明治安田Ｊ２・Ｊ３百年構想 WEST-Bグループ"));
    EXPECT_FALSE(j2j3.takes("J1"));
    EXPECT_TRUE(j2j3.takes("J2"));
    EXPECT_TRUE(j2j3.takes("J3"));

    // Competitions of a season without groups, and a competition of the
    // centenary with neither a group nor the play-off.
    for (const char* other : { "J1", "Ｊ１", "ルヴァンカップ", "", "明治安田Ｊ１百年構想", "百年構想 EASTグループ" }) {
        SCOPED_TRACE(other);
        EXPECT_FALSE(readCompetitionGroup(toCp932(std::string_view(other))).grouped);
    }
    EXPECT_EQ(groupName("east"), "EAST");
    EXPECT_EQ(groupName(toCp932("ｗｅｓｔ－ａ")), "WEST-A");
    EXPECT_EQ(groupName("West A"), "WEST-A");
}

// The published order of each group after its 18 rounds, with 3, 2, 1 and 0
// points for a win, a penalty win, a penalty loss and a loss.
TEST(GroupSeason, EachGroupBuildsAsALeagueInThePublishedOrder)
{
    const std::string text = specialSeasonText();
    const struct {
        const char* group;
        std::vector<const char*> published;
    } groups[] = {
        { "EAST", { "鹿島", "FC東京", "町田", "川崎F", "東京V", "浦和", "横浜FM", "柏", "水戸", "千葉" } },
        { "west", { "神戸", "C大阪", "名古屋", "広島", "G大阪", "岡山", "清水", "京都", "長崎", "福岡" } },
    };
    for (const auto& g : groups) {
        SCOPED_TRACE(g.group);
        Built b(text, "J1", g.group);
        ASSERT_TRUE(b.built.built());
        EXPECT_EQ(b.season.groups, (std::vector<std::string> { "EAST", "WEST" }));
        EXPECT_EQ(b.season.group, groupName(g.group));
        EXPECT_EQ(b.season.games.size(), 90u);
        EXPECT_EQ(b.season.matchdayCount, 18);
        EXPECT_EQ(b.season.seasonYear, jp("2026特別"));
        EXPECT_EQ(b.season.competition, "J1");
        EXPECT_EQ(b.season.playOffRows.size(), 20u) << "the play-off legs are kept beside the group";
        ASSERT_EQ(b.season.teams.size(), 10u);
        const std::vector<std::string> order = b.order();
        for (size_t i = 0; i < order.size(); ++i)
            EXPECT_EQ(order[i].substr(0, order[i].find(' ')), g.published[i]) << "position " << i + 1;
        for (const auto& t : b.season.teams) {
            SCOPED_TRACE(toUtf8(t->name));
            EXPECT_EQ(t->played, 18) << "the play-off legs never count in the group's table";
            EXPECT_EQ(t->won + t->penaltyWins + t->penaltyLosses + t->lost, 18);
            EXPECT_EQ(t->drawn, 0);
            EXPECT_EQ(t->cumulativePoints[0], 3 * t->won + 2 * t->penaltyWins + t->penaltyLosses);
        }
    }

    // Kashima drew 1-1 at FC Tokyo on the first matchday and lost the
    // shoot-out 4-5: one point, the goals stay the draw's.
    Built east(text, "J1", "EAST");
    const TeamRecord* kashima = east.team("鹿島");
    const TeamRecord* tokyo = east.team("FC東京");
    ASSERT_TRUE(kashima && tokyo);
    EXPECT_EQ(kashima->points[1], 1);
    EXPECT_EQ(kashima->goalsFor[1], 1);
    EXPECT_EQ(kashima->goalsAgainst[1], 1);
    EXPECT_EQ(kashima->penaltyFor[1], 4);
    EXPECT_EQ(kashima->penaltyAgainst[1], 5);
    EXPECT_EQ(tokyo->points[1], 2);
    EXPECT_EQ(tokyo->penaltyFor[1], 5);
    // A match won in 90 minutes has no shoot-out.
    EXPECT_EQ(kashima->points[2], 3);
    EXPECT_EQ(kashima->penaltyFor[2], -1);
}

TEST(GroupSeason, WithoutAGroupEveryGroupRoundBuildsAndThePlayOffStaysApart)
{
    Built b(specialSeasonText());
    ASSERT_TRUE(b.built.built());
    EXPECT_EQ(b.season.group, "");
    EXPECT_EQ(b.season.games.size(), 180u);
    EXPECT_EQ(b.season.teams.size(), 20u);
    const auto rowsOf = [&](int32_t group) {
        return std::count_if(b.season.games.begin(), b.season.games.end(),
                             [group](const GameRow& row) { return row.group == group; });
    };
    EXPECT_EQ(rowsOf(0), 90);
    EXPECT_EQ(rowsOf(1), 90);
    // The legs in order: the first leg's ten matches, then the second's.
    ASSERT_EQ(b.season.playOffRows.size(), 20u);
    for (size_t i = 0; i < 20; ++i) {
        EXPECT_TRUE(b.season.playOffRows[i].playOff);
        EXPECT_EQ(b.season.playOffRows[i].matchday, i < 10 ? 1 : 2);
    }
    EXPECT_EQ(toUtf8(b.season.playOffRows[0].columns[GameColumn::Home]), "神戸");

    // J2 and J3 are not in J1's competitions; a group the season lacks and
    // a group asked of a season without groups build nothing.
    for (const auto& [category, group] : { std::pair { "J2", "" }, std::pair { "J1", "EAST-A" } }) {
        Built none(specialSeasonText(), category, group);
        EXPECT_FALSE(none.built.built());
    }
    Built regular(test::matchLine("2026", "J1", "第1節", "26/02/14(土)", "A", "1-0", "B"), "J1", "EAST");
    EXPECT_FALSE(regular.built.built());
}

TEST(GroupSeason, J2AndJ3TakeTheSameFourGroups)
{
    std::string text;
    const char* const groups[] = { "WEST-B", "EAST-A", "WEST-A", "EAST-B" };
    for (const char* group : groups) {
        const std::string competition = std::string("明治安田Ｊ２・Ｊ３百年構想 ") + group + "グループ";
        const std::string home = std::string(group) + "1";
        const std::string away = std::string(group) + "2";
        text += test::matchLine("2026特別", competition.c_str(), "第1節第1日", "26/02/14(土)", home.c_str(),
                                "1-1(PK3-2)", away.c_str());
    }
    for (const char* category : { "J2", "J3" }) {
        SCOPED_TRACE(category);
        Built all(text, category);
        ASSERT_TRUE(all.built.built());
        EXPECT_EQ(all.season.groups, (std::vector<std::string> { "EAST-A", "EAST-B", "WEST-A", "WEST-B" }));
        EXPECT_EQ(all.season.teams.size(), 8u);
        Built one(text, category, "west-a");
        ASSERT_TRUE(one.built.built());
        EXPECT_EQ(one.order(), (std::vector<std::string> { "WEST-A1 2", "WEST-A2 1" }));
    }
}

// The three ways a site copy writes a penalty score give the same season.
TEST(GroupSeason, TheThreeScoreFormsReadAlike)
{
    const std::string text = specialSeasonText();
    ASSERT_NE(text.find("1-1(PK4-3)"), std::string::npos);
    const std::string spaced = replaced(text, "(PK", " (PK");
    const std::string broken = replaced(text, "(PK", "\r\n(PK");
    const std::string brokenLf = replaced(text, "(PK", "\n(PK");
    Built reference(text, "J1", "WEST");
    for (const std::string* form : { &spaced, &broken, &brokenLf }) {
        Built b(*form, "J1", "WEST");
        ASSERT_TRUE(b.built.built());
        EXPECT_EQ(b.order(), reference.order());
        EXPECT_EQ(b.season.games.size(), 90u);
        for (const auto& t : b.season.teams) {
            const TeamRecord* same = reference.team(toUtf8(t->name).c_str());
            ASSERT_TRUE(same);
            EXPECT_EQ(t->penaltyFor, same->penaltyFor);
            EXPECT_EQ(t->penaltyAgainst, same->penaltyAgainst);
            EXPECT_EQ(t->points, same->points);
        }
    }
    // The broken cells are joined in the table text, which the season file keeps.
    Built b(broken);
    EXPECT_EQ(b.season.tableText, text);
}

// A line that begins with "(PK" goes back to the end of the line before it;
// one pass joins each break once, so a blank line between leaves a break.
TEST(GroupSeason, BrokenScoreLinesJoinTheirRow)
{
    const struct {
        const char* text;
        const char* joined;
    } cases[] = {
        { "A\t1-1\r\n(PK4-3)\tB\r\n", "A\t1-1(PK4-3)\tB\r\n" },
        { "A\t1-1\n(PK4-3)\tB\n", "A\t1-1(PK4-3)\tB\n" },
        { "(PK4-3) first\r\n", "(PK4-3) first\r\n" },
        { "A\r\n\r\n(PK1-0)", "A\r\n(PK1-0)" },
        { "A\r\n(PKB\r\n(PKC", "A(PKB(PKC" },
    };
    for (const auto& c : cases) {
        std::string text = c.text;
        joinShootOutLines(text);
        EXPECT_EQ(text, c.joined) << c.text;
    }
}

TEST(GroupSeason, PasteStoresTheSpecialSeasonFileAndReadsItBack)
{
    test::TempFolder dir;
    test::FailingFileWriter writer;
    test::RecordingNotifier notifier;
    SeasonSession session(dir.folder(), writer, notifier);
    const std::string text = specialSeasonText();
    const BuildResult pasted = session.pasteConverted(replaced(text, "(PK", "\r\n(PK"));
    ASSERT_EQ(pasted.status, 0);
    EXPECT_TRUE(pasted.stored);
    // The file's name keeps the year whole; on disk names are UTF-8.
    EXPECT_EQ(dir.listing(), "2026特別VK.VKG TabelixWORK.VKG");
    const std::string stored = dir.read("2026特別VK.VKG");
    EXPECT_TRUE(stored == text) << "the season file holds the rows whole, \"1-1(PK4-3)\" included";

    Built again(stored, "J1", "EAST");
    Built first(text, "J1", "EAST");
    EXPECT_EQ(again.order(), first.order());
}

// A season from August into May is one season, named by its two years.
TEST(GroupSeason, ASeasonAcrossTwoYearsBuildsAsOne)
{
    const std::string text =
        test::tableLine({ "シーズン", "大会", "節", "試合日", "K/O時刻", "ホーム", "スコア", "アウェイ" })
        + test::matchLine("2026/27", "J1", "第1節第1日", "08/08(土)", "A", "2-1", "B")
        + test::matchLine("2026/27", "J1", "第2節第1日", "12/05(土)", "B", "1-1", "A")
        + test::matchLine("2026/27", "J1", "第3節第1日", "02/20(土)", "A", "0-1", "B")
        + test::matchLine("2026/27", "J1", "第4節第1日", "05/29(土)", "B", "VS", "A");
    Built b(text);
    ASSERT_TRUE(b.built.built());
    EXPECT_EQ(b.season.seasonYear, "2026.27");
    EXPECT_EQ(seasonFileName(b.season.seasonYear), "2026.27VK.VKG");
    EXPECT_TRUE(b.season.groups.empty());
    const TeamRecord* a = b.team("A");
    ASSERT_TRUE(a);
    EXPECT_EQ(a->date, (std::vector<std::string> { "", "26/08/08", "26/12/05", "27/02/20", "27/05/29" }));
    EXPECT_EQ(a->drawn, 1) << "a draw without a shoot-out stays a draw";
    EXPECT_EQ(a->cumulativePoints[0], 4);
}

} // namespace
} // namespace tabelix
