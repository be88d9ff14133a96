/*
 * Tests how per-team match records are built from a results table and then accumulated and ranked.
 * The fixture writes table text into a season and runs buildSeason on it. It then looks teams up
 * by their code page 932 names and reads their per-matchday arrays, indexed by matchday number,
 * with slot 0 as the current standing. Several tests change records by hand and rerun accumulate,
 * rankMatchdays or the release-and-build pair to see that later steps read only the records.
 */
#include "season/TeamRecords.h"
#include "RecordingNotifier.h"
#include "season/BuildSeason.h"
#include "season/Cp932.h"
#include "TableFixture.h"

#include <gtest/gtest.h>

namespace tabelix {
namespace {

using test::matchLine;

class TeamRecordsTest : public ::testing::Test {
protected:
    // An ASSERT in a void helper returns only from the helper, so a failed build is reported but
    // the calling test still runs on.
    void build(std::string text)
    {
        season.tableText = std::move(text);
        ASSERT_EQ(buildSeason(season, "J1", notifier).status, 0);
    }

    // Stored names are code page 932, so the UTF-8 name is converted before comparing. A miss adds
    // a failure and returns one shared static empty record, so callers still get a reference to
    // read.
    TeamRecord& team(const char* utf8Name)
    {
        const std::string name = toCp932(std::string_view(utf8Name));
        for (auto& t : season.teams)
            if (t->name == name)
                return *t;
        ADD_FAILURE() << "no team " << utf8Name;
        static TeamRecord none;
        return none;
    }

    // Each team's UTF-8 name goes to slot rank[m] - 1. A rank outside 1..team count throws from
    // at(), and two teams on one rank leave an empty slot that the vector comparison shows.
    std::vector<std::string> namesByRank(int m)
    {
        std::vector<std::string> out(season.teams.size());
        for (auto& t : season.teams)
            out.at(t->rank[m] - 1) = toUtf8(t->name);
        return out;
    }

    Season season;
    test::RecordingNotifier notifier;
};

// A 2-1 home win gives 3 points to the home side and 0 to the away side, with goals mirrored.
// Attendance is kept on the home side only. sequence is the row's place within its matchday, so 広島
// on the second row gets 2.
TEST_F(TeamRecordsTest, PlayedMatchFillsBothSides)
{
    build(matchLine("2026", "J1", "第1節第1日", "26/02/14(土)", "鹿島", "2-1", "浦和", "12,345", "14:03")
          + matchLine("2026", "J1", "第1節第1日", "26/02/14(土)", "広島", "1-1", "神戸"));
    const TeamRecord& home = team("鹿島");
    const TeamRecord& away = team("浦和");
    EXPECT_EQ(home.date[1], "26/02/14");
    EXPECT_EQ(home.opponent[1], jp("浦和"));
    EXPECT_EQ(home.kickOff[1], "14:03");
    EXPECT_EQ(home.venue[1], 'H');
    EXPECT_EQ(home.points[1], 3);
    EXPECT_EQ(home.goalsFor[1], 2);
    EXPECT_EQ(home.goalsAgainst[1], 1);
    EXPECT_EQ(home.attendance[1], 12345);
    EXPECT_EQ(home.predicted[1], 0);
    EXPECT_EQ(away.date[1], "26/02/14");
    EXPECT_EQ(away.opponent[1], jp("鹿島"));
    EXPECT_EQ(away.venue[1], 'A');
    EXPECT_EQ(away.points[1], 0);
    EXPECT_EQ(away.goalsFor[1], 1);
    EXPECT_EQ(away.goalsAgainst[1], 2);
    EXPECT_EQ(away.attendance[1], 0);
    EXPECT_EQ(away.predicted[1], 0);
    EXPECT_EQ(home.sequence[1], 1);
    EXPECT_EQ(away.sequence[1], 1);
    EXPECT_EQ(team("広島").points[1], 1);
    EXPECT_EQ(team("神戸").points[1], 1);
    EXPECT_EQ(team("広島").sequence[1], 2);
    // Records in order of first appearance, home before away, then ranked.
    EXPECT_EQ(namesByRank(1), (std::vector<std::string> { "鹿島", "広島", "神戸", "浦和" }));
}

// "VS", "中止" and the half score "1-" all count as no result. Points, goals and predicted stay -1,
// and the cumulative values carry over from matchday 1. Only matchday 1 was played, so
// latestMatchday and selectedMatchday are both 1.
TEST_F(TeamRecordsTest, MatchWithoutResult)
{
    build(matchLine("2026", "J1", "第1節", "26/02/14(土)", "A", "1-0", "B")
          + matchLine("2026", "J1", "第2節", "未定", "A", "VS", "B", "5,000", "未定")
          + matchLine("2026", "J1", "第3節", "26/03/01(日)", "B", "中止", "A", "5,000")
          + matchLine("2026", "J1", "第4節", "26/03/08(日)", "A", "1-", "B", "5,000"));
    EXPECT_EQ(season.latestMatchday, 1);
    EXPECT_EQ(season.selectedMatchday, 1);
    for (int m = 2; m <= 4; ++m) {
        SCOPED_TRACE(m);
        for (const char* name : { "A", "B" }) {
            const TeamRecord& t = team(name);
            // The venue is not '0' because both teams have a fixture on these matchdays, even
            // though there is no result.
            EXPECT_NE(t.venue[m], '0');
            EXPECT_EQ(t.opponent[m], name[0] == 'A' ? "B" : "A");
            EXPECT_EQ(t.sequence[m], 1);
            EXPECT_EQ(t.points[m], -1);
            EXPECT_EQ(t.goalsFor[m], -1);
            EXPECT_EQ(t.goalsAgainst[m], -1);
            EXPECT_EQ(t.predicted[m], -1);
            EXPECT_EQ(t.attendance[m], 0);
            EXPECT_EQ(t.cumulativePoints[m], t.cumulativePoints[1]);
            EXPECT_EQ(t.cumulativeGoalDifference[m], t.cumulativeGoalDifference[1]);
        }
    }
    // An undecided date "未定" is stored as "99/99/99", while the undecided kick-off keeps its text.
    EXPECT_EQ(team("A").date[2], "99/99/99");
    EXPECT_EQ(team("A").kickOff[2], jp("未定"));
    EXPECT_EQ(team("A").played, 1);
}

// On matchday 1 C has no row: venue '0', empty date and opponent, points -1, cumulative 0. A rests
// on matchday 2 and keeps 3 points and +3. B loses 0-3 and then wins 1-0, giving 3 points and -3+1
// = -2. After matchday 1 the order is A, C (0, 0), B (0, -3). After matchday 3, A has 4, B 3 and C
// 1 (0-1, then 2-2).
TEST_F(TeamRecordsTest, TeamWithoutMatchOnAMatchday)
{
    build(matchLine("2026", "J1", "第1節", "26/02/14(土)", "A", "3-0", "B")
          + matchLine("2026", "J1", "第2節", "26/02/21(土)", "C", "0-1", "B")
          + matchLine("2026", "J1", "第3節", "26/02/28(土)", "A", "2-2", "C"));
    const TeamRecord& c = team("C");
    EXPECT_EQ(c.venue[1], '0');
    EXPECT_EQ(c.date[1], "");
    EXPECT_EQ(c.opponent[1], "");
    EXPECT_EQ(c.points[1], -1);
    EXPECT_EQ(c.cumulativePoints[1], 0);
    EXPECT_EQ(c.cumulativeGoalDifference[1], 0);
    const TeamRecord& a = team("A");
    EXPECT_EQ(a.venue[2], '0');
    EXPECT_EQ(a.cumulativePoints[2], 3);
    EXPECT_EQ(a.cumulativeGoalsFor[2], 3);
    EXPECT_EQ(a.cumulativeGoalDifference[2], 3);
    EXPECT_EQ(a.cumulativePoints[3], 4);
    EXPECT_EQ(a.cumulativeGoalsAgainst[3], 2);
    const TeamRecord& b = team("B");
    EXPECT_EQ(b.cumulativePoints[2], 3);
    EXPECT_EQ(b.cumulativeGoalDifference[2], -2);
    EXPECT_EQ(b.played, 2);
    EXPECT_EQ(b.won, 1);
    EXPECT_EQ(b.lost, 1);
    EXPECT_EQ(namesByRank(1), (std::vector<std::string> { "A", "C", "B" }));
    EXPECT_EQ(namesByRank(3), (std::vector<std::string> { "A", "B", "C" }));
}

// Changing the year of the X-Y row and rebuilding drops that row. C then counts as the second row
// of matchday 1, and the team count of 4 shows X and Y got no record.
TEST_F(TeamRecordsTest, SeqCountsRowsOfTheMatchdaySkippingOldYears)
{
    build(matchLine("2026", "J1", "第1節", "26/02/14(土)", "A", "1-0", "B")
          + matchLine("2026", "J1", "第1節", "26/02/14(土)", "X", "1-0", "Y")
          + matchLine("2026", "J1", "第1節", "26/02/14(土)", "C", "1-0", "D")
          + matchLine("2026", "J1", "第2節", "26/02/21(土)", "D", "1-0", "A"));
    // A build refuses a table of two years, so the old row is made here.
    ASSERT_EQ(toUtf8(season.games[1].columns[GameColumn::Home]), "X");
    season.games[1].columns[GameColumn::Year] = "1999";
    releaseTeamRecords(season);
    buildTeamRecords(season);
    EXPECT_EQ(team("A").sequence[1], 1);
    EXPECT_EQ(team("C").sequence[1], 2);
    EXPECT_EQ(team("D").sequence[2], 1);
    EXPECT_EQ(season.teams.size(), 4u);
}

// Teams level on points, goal difference and goals are separated by the
// unsigned bytes of their code page 932 names: ASCII, then kanji (0x88..),
// then half-width katakana (0xA6..), then kanji of the upper rows (0xE0..).
TEST_F(TeamRecordsTest, TiesGoByNameBytes)
{
    build(matchLine("2026", "J1", "第1節", "26/02/14(土)", "ｶﾞﾝﾊﾞ", "1-1", "浦和")
          + matchLine("2026", "J1", "第1節", "26/02/14(土)", "FC東京", "1-1", "鞆の浦"));
    EXPECT_EQ(namesByRank(1), (std::vector<std::string> { "FC東京", "浦和", "ｶﾞﾝﾊﾞ", "鞆の浦" }));
    // With one played matchday, slot 0 ranks exactly as matchday 1.
    EXPECT_EQ(namesByRank(0), namesByRank(1));
}

// With no result, latestMatchday is 0 and every slot ranks the three teams on zeros, so name bytes
// alone give A, B, C.
TEST_F(TeamRecordsTest, NoResultAnywhere)
{
    build(matchLine("2026", "J1", "第1節", "26/02/14(土)", "C", "VS", "A")
          + matchLine("2026", "J1", "第2節", "26/02/21(土)", "B", "VS", "C"));
    EXPECT_EQ(season.latestMatchday, 0);
    EXPECT_EQ(season.selectedMatchday, 0);
    for (int m = 0; m <= 2; ++m)
        EXPECT_EQ(namesByRank(m), (std::vector<std::string> { "A", "B", "C" }));
    for (auto& t : season.teams)
        EXPECT_EQ(t->played, 0);
}

// Predicted values written after the build count like results. B loses 0-1, then "wins" 4-0 for 2
// played, 1 won and -1+4 = +3. That puts B first on matchday 2 and in slot 0, and first in
// season.teams, while matchday 1 still has A first.
TEST_F(TeamRecordsTest, PredictedResultsCountLikeRealOnes)
{
    build(matchLine("2026", "J1", "第1節", "26/02/14(土)", "A", "1-0", "B")
          + matchLine("2026", "J1", "第2節", "26/02/21(土)", "B", "VS", "A"));
    TeamRecord& b = team("B");
    TeamRecord& a = team("A");
    b.points[2] = 3, b.goalsFor[2] = 4, b.goalsAgainst[2] = 0, b.predicted[2] = 1;
    a.points[2] = 0, a.goalsFor[2] = 0, a.goalsAgainst[2] = 4, a.predicted[2] = 1;
    accumulate(season);
    rankMatchdays(season);
    EXPECT_EQ(b.played, 2);
    EXPECT_EQ(b.won, 1);
    EXPECT_EQ(b.cumulativeGoalDifference[2], 3);
    EXPECT_EQ(b.rank[2], 1);
    EXPECT_EQ(b.rank[0], 1);
    EXPECT_EQ(a.rank[1], 1);
    EXPECT_EQ(season.teams.front().get(), &b);
}

// standingsOrder is negative when a goes first. It compares points, then goal difference, then
// goals for, then name bytes as unsigned. So 10 points beats 9 whatever the goals, 0xB1 sorts
// after 'A', and the prefix "A" comes before "AB".
TEST(StandingsOrder, RulesInTurn)
{
    struct Side {
        const char* name;
        int pts, gd, gf;
    };
    struct Case {
        Side a, b;
        int sign;
    };
    const Case cases[] = {
        { { "B", 10, -5, 0 }, { "A", 9, 20, 30 }, -1 }, { { "A", 9, 2, 0 }, { "B", 9, 3, 0 }, 1 },
        { { "B", 9, 3, 8 }, { "A", 9, 3, 7 }, -1 },     { { "A", 9, 3, 7 }, { "B", 9, 3, 7 }, -1 },
        { { "\xB1", 9, 3, 7 }, { "A", 9, 3, 7 }, 1 }, // 0xB1 is no negative char
        { { "AB", 9, 3, 7 }, { "A", 9, 3, 7 }, 1 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.a.name) + " vs " + c.b.name);
        auto a = TeamRecord::create(c.a.name, 1);
        auto b = TeamRecord::create(c.b.name, 1);
        a->cumulativePoints[0] = c.a.pts, a->cumulativeGoalDifference[0] = c.a.gd, a->cumulativeGoalsFor[0] = c.a.gf;
        b->cumulativePoints[0] = c.b.pts, b->cumulativeGoalDifference[0] = c.b.gd, b->cumulativeGoalsFor[0] = c.b.gf;
        const int ab = standingsOrder(*a, *b);
        const int ba = standingsOrder(*b, *a);
        // A zero result maps to 1 here, so ties are checked separately through the
        // self-comparison, which must give exactly 0.
        EXPECT_EQ(ab < 0 ? -1 : 1, c.sign);
        EXPECT_EQ(ba < 0 ? -1 : 1, -c.sign);
        EXPECT_EQ(standingsOrder(*a, *a), 0);
    }
}

TEST(CopyToCurrent, CopiesTheMatchdayIntoSlotZero)
{
    auto t = TeamRecord::create("A", 3);
    t->rank[2] = 5, t->cumulativePoints[2] = 7, t->cumulativeGoalsFor[2] = 8, t->cumulativeGoalsAgainst[2] = 3,
    t->cumulativeGoalDifference[2] = 5;
    copyToCurrent(*t, 2);
    EXPECT_EQ(t->rank[0], 5);
    EXPECT_EQ(t->cumulativePoints[0], 7);
    EXPECT_EQ(t->cumulativeGoalsFor[0], 8);
    EXPECT_EQ(t->cumulativeGoalsAgainst[0], 3);
    EXPECT_EQ(t->cumulativeGoalDifference[0], 5);
    // Matchday 4 lies beyond a record made for 3 matchdays, and -1 lies below it. Neither call
    // changes slot 0, so the earlier 7 points stay.
    copyToCurrent(*t, 4);
    copyToCurrent(*t, -1);
    EXPECT_EQ(t->cumulativePoints[0], 7);
}

// findOrAddTeam returns the index of an existing team, or -1 after adding a new one. Either way it
// sets currentTeam to that team's index. New arrays hold matchdayCount + 1 slots (3 gives 4). An
// empty name returns -1, adds nothing and sets currentTeam to -1.
TEST(FindOrAddTeam, FindsAddsOrRefuses)
{
    Season s;
    s.matchdayCount = 3;
    EXPECT_EQ(findOrAddTeam(s, "A"), -1);
    EXPECT_EQ(s.currentTeam, 0);
    EXPECT_EQ(s.teams[0]->points.size(), 4u);
    EXPECT_EQ(findOrAddTeam(s, "B"), -1);
    EXPECT_EQ(s.currentTeam, 1);
    EXPECT_EQ(findOrAddTeam(s, "A"), 0);
    EXPECT_EQ(s.currentTeam, 0);
    // Names compare whole: a longer name is another team.
    EXPECT_EQ(findOrAddTeam(s, "A "), -1);
    EXPECT_EQ(s.teams.size(), 3u);
    EXPECT_EQ(findOrAddTeam(s, ""), -1);
    EXPECT_EQ(s.currentTeam, -1);
    EXPECT_EQ(s.teams.size(), 3u);
}

} // namespace
} // namespace tabelix
