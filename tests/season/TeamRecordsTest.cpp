#include "season/BuildSeason.h"
#include "season/Cp932.h"
#include "RecordingNotifier.h"
#include "TableFixture.h"
#include "season/TeamRecords.h"

#include <gtest/gtest.h>

namespace tabelix {
namespace {

using test::matchLine;

class TeamRecordsTest : public ::testing::Test {
protected:
    void build(std::string text)
    {
        season.TableText = std::move(text);
        ASSERT_EQ(BuildSeason(season, "J1", notifier).status, 0);
    }

    TeamRec& team(const char* utf8Name)
    {
        const std::string name = toCp932(std::string_view(utf8Name));
        for (auto& t : season.TeamL)
            if (t->Name == name)
                return *t;
        ADD_FAILURE() << "no team " << utf8Name;
        static TeamRec none;
        return none;
    }

    std::vector<std::string> namesByRank(int m)
    {
        std::vector<std::string> out(season.TeamL.size());
        for (auto& t : season.TeamL)
            out.at(t->Rank[m] - 1) = toUtf8(t->Name);
        return out;
    }

    Season season;
    test::RecordingNotifier notifier;
};

TEST_F(TeamRecordsTest, PlayedMatchFillsBothSides)
{
    build(matchLine("2026", "J1", "第1節第1日", "26/02/14(土)", "鹿島", "2-1", "浦和", "12,345", "14:03")
          + matchLine("2026", "J1", "第1節第1日", "26/02/14(土)", "広島", "1-1", "神戸"));
    const TeamRec& home = team("鹿島");
    const TeamRec& away = team("浦和");
    EXPECT_EQ(home.Date[1], "26/02/14");
    EXPECT_EQ(home.Opp[1], jp("浦和"));
    EXPECT_EQ(home.KickOff[1], "14:03");
    EXPECT_EQ(home.HA[1], 'H');
    EXPECT_EQ(home.Pts[1], 3);
    EXPECT_EQ(home.GF[1], 2);
    EXPECT_EQ(home.GA[1], 1);
    EXPECT_EQ(home.Att[1], 12345);
    EXPECT_EQ(home.Pred[1], 0);
    EXPECT_EQ(away.Date[1], "26/02/14");
    EXPECT_EQ(away.Opp[1], jp("鹿島"));
    EXPECT_EQ(away.HA[1], 'A');
    EXPECT_EQ(away.Pts[1], 0);
    EXPECT_EQ(away.GF[1], 1);
    EXPECT_EQ(away.GA[1], 2);
    EXPECT_EQ(away.Att[1], 0);
    EXPECT_EQ(away.Pred[1], 0);
    EXPECT_EQ(home.Seq[1], 1);
    EXPECT_EQ(away.Seq[1], 1);
    EXPECT_EQ(team("広島").Pts[1], 1);
    EXPECT_EQ(team("神戸").Pts[1], 1);
    EXPECT_EQ(team("広島").Seq[1], 2);
    // Records in order of first appearance, home before away, then ranked.
    EXPECT_EQ(namesByRank(1), (std::vector<std::string> { "鹿島", "広島", "神戸", "浦和" }));
}

TEST_F(TeamRecordsTest, MatchWithoutResult)
{
    build(matchLine("2026", "J1", "第1節", "26/02/14(土)", "A", "1-0", "B")
          + matchLine("2026", "J1", "第2節", "未定", "A", "VS", "B", "5,000", "未定")
          + matchLine("2026", "J1", "第3節", "26/03/01(日)", "B", "中止", "A", "5,000")
          + matchLine("2026", "J1", "第4節", "26/03/08(日)", "A", "1-", "B", "5,000"));
    EXPECT_EQ(season.LatestMatchday, 1);
    EXPECT_EQ(season.SelMatchday, 1);
    for (int m = 2; m <= 4; ++m) {
        SCOPED_TRACE(m);
        for (const char* name : { "A", "B" }) {
            const TeamRec& t = team(name);
            EXPECT_NE(t.HA[m], '0');
            EXPECT_EQ(t.Opp[m], name[0] == 'A' ? "B" : "A");
            EXPECT_EQ(t.Seq[m], 1);
            EXPECT_EQ(t.Pts[m], -1);
            EXPECT_EQ(t.GF[m], -1);
            EXPECT_EQ(t.GA[m], -1);
            EXPECT_EQ(t.Pred[m], -1);
            EXPECT_EQ(t.Att[m], 0);
            EXPECT_EQ(t.CumPts[m], t.CumPts[1]);
            EXPECT_EQ(t.CumGD[m], t.CumGD[1]);
        }
    }
    EXPECT_EQ(team("A").Date[2], "99/99/99");
    EXPECT_EQ(team("A").KickOff[2], jp("未定"));
    EXPECT_EQ(team("A").Played, 1);
}

TEST_F(TeamRecordsTest, TeamWithoutMatchOnAMatchday)
{
    build(matchLine("2026", "J1", "第1節", "26/02/14(土)", "A", "3-0", "B")
          + matchLine("2026", "J1", "第2節", "26/02/21(土)", "C", "0-1", "B")
          + matchLine("2026", "J1", "第3節", "26/02/28(土)", "A", "2-2", "C"));
    const TeamRec& c = team("C");
    EXPECT_EQ(c.HA[1], '0');
    EXPECT_EQ(c.Date[1], "");
    EXPECT_EQ(c.Opp[1], "");
    EXPECT_EQ(c.Pts[1], -1);
    EXPECT_EQ(c.CumPts[1], 0);
    EXPECT_EQ(c.CumGD[1], 0);
    const TeamRec& a = team("A");
    EXPECT_EQ(a.HA[2], '0');
    EXPECT_EQ(a.CumPts[2], 3);
    EXPECT_EQ(a.CumGF[2], 3);
    EXPECT_EQ(a.CumGD[2], 3);
    EXPECT_EQ(a.CumPts[3], 4);
    EXPECT_EQ(a.CumGA[3], 2);
    const TeamRec& b = team("B");
    EXPECT_EQ(b.CumPts[2], 3);
    EXPECT_EQ(b.CumGD[2], -2);
    EXPECT_EQ(b.Played, 2);
    EXPECT_EQ(b.Won, 1);
    EXPECT_EQ(b.Lost, 1);
    EXPECT_EQ(namesByRank(1), (std::vector<std::string> { "A", "C", "B" }));
    EXPECT_EQ(namesByRank(3), (std::vector<std::string> { "A", "B", "C" }));
}

TEST_F(TeamRecordsTest, SeqCountsRowsOfTheMatchdaySkippingOldYears)
{
    build(matchLine("2026", "J1", "第1節", "26/02/14(土)", "A", "1-0", "B")
          + matchLine("2026", "J1", "第1節", "26/02/14(土)", "X", "1-0", "Y")
          + matchLine("2026", "J1", "第1節", "26/02/14(土)", "C", "1-0", "D")
          + matchLine("2026", "J1", "第2節", "26/02/21(土)", "D", "1-0", "A"));
    // A build refuses a table of two years, so the old row is made here.
    ASSERT_EQ(toUtf8(season.GameL[1].Col[5]), "X");
    season.GameL[1].Col[0] = "1999";
    releaseTeamRecords(season);
    BuildTeamRecords(season);
    EXPECT_EQ(team("A").Seq[1], 1);
    EXPECT_EQ(team("C").Seq[1], 2);
    EXPECT_EQ(team("D").Seq[2], 1);
    EXPECT_EQ(season.TeamL.size(), 4u);
}

// Teams level on points, goal difference and goals are separated by the
// unsigned bytes of their code page 932 names: ASCII, then kanji (0x88..),
// then half-width katakana (0xA6..), then kanji of the upper rows (0xE0..).
TEST_F(TeamRecordsTest, TiesGoByNameBytes)
{
    build(matchLine("2026", "J1", "第1節", "26/02/14(土)", "ｶﾞﾝﾊﾞ", "1-1", "浦和")
          + matchLine("2026", "J1", "第1節", "26/02/14(土)", "FC東京", "1-1", "鞆の浦"));
    EXPECT_EQ(namesByRank(1), (std::vector<std::string> { "FC東京", "浦和", "ｶﾞﾝﾊﾞ", "鞆の浦" }));
    EXPECT_EQ(namesByRank(0), namesByRank(1));
}

TEST_F(TeamRecordsTest, NoResultAnywhere)
{
    build(matchLine("2026", "J1", "第1節", "26/02/14(土)", "C", "VS", "A")
          + matchLine("2026", "J1", "第2節", "26/02/21(土)", "B", "VS", "C"));
    EXPECT_EQ(season.LatestMatchday, 0);
    EXPECT_EQ(season.SelMatchday, 0);
    for (int m = 0; m <= 2; ++m)
        EXPECT_EQ(namesByRank(m), (std::vector<std::string> { "A", "B", "C" }));
    for (auto& t : season.TeamL)
        EXPECT_EQ(t->Played, 0);
}

TEST_F(TeamRecordsTest, PredictedResultsCountLikeRealOnes)
{
    build(matchLine("2026", "J1", "第1節", "26/02/14(土)", "A", "1-0", "B")
          + matchLine("2026", "J1", "第2節", "26/02/21(土)", "B", "VS", "A"));
    TeamRec& b = team("B");
    TeamRec& a = team("A");
    b.Pts[2] = 3, b.GF[2] = 4, b.GA[2] = 0, b.Pred[2] = 1;
    a.Pts[2] = 0, a.GF[2] = 0, a.GA[2] = 4, a.Pred[2] = 1;
    Accumulate(season);
    RankMatchdays(season);
    EXPECT_EQ(b.Played, 2);
    EXPECT_EQ(b.Won, 1);
    EXPECT_EQ(b.CumGD[2], 3);
    EXPECT_EQ(b.Rank[2], 1);
    EXPECT_EQ(b.Rank[0], 1);
    EXPECT_EQ(a.Rank[1], 1);
    EXPECT_EQ(season.TeamL.front().get(), &b);
}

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
        auto a = TeamRec::create(c.a.name, 1);
        auto b = TeamRec::create(c.b.name, 1);
        a->CumPts[0] = c.a.pts, a->CumGD[0] = c.a.gd, a->CumGF[0] = c.a.gf;
        b->CumPts[0] = c.b.pts, b->CumGD[0] = c.b.gd, b->CumGF[0] = c.b.gf;
        const int ab = StandingsOrder(*a, *b);
        const int ba = StandingsOrder(*b, *a);
        EXPECT_EQ(ab < 0 ? -1 : 1, c.sign);
        EXPECT_EQ(ba < 0 ? -1 : 1, -c.sign);
        EXPECT_EQ(StandingsOrder(*a, *a), 0);
    }
}

TEST(CopyToCurrent, CopiesTheMatchdayIntoSlotZero)
{
    auto t = TeamRec::create("A", 3);
    t->Rank[2] = 5, t->CumPts[2] = 7, t->CumGF[2] = 8, t->CumGA[2] = 3, t->CumGD[2] = 5;
    CopyToCurrent(*t, 2);
    EXPECT_EQ(t->Rank[0], 5);
    EXPECT_EQ(t->CumPts[0], 7);
    EXPECT_EQ(t->CumGF[0], 8);
    EXPECT_EQ(t->CumGA[0], 3);
    EXPECT_EQ(t->CumGD[0], 5);
    CopyToCurrent(*t, 4);
    CopyToCurrent(*t, -1);
    EXPECT_EQ(t->CumPts[0], 7);
}

TEST(FindOrAddTeam, FindsAddsOrRefuses)
{
    Season s;
    s.MatchdayCount = 3;
    EXPECT_EQ(FindOrAddTeam(s, "A"), -1);
    EXPECT_EQ(s.CurrentTeam, 0);
    EXPECT_EQ(s.TeamL[0]->Pts.size(), 4u);
    EXPECT_EQ(FindOrAddTeam(s, "B"), -1);
    EXPECT_EQ(s.CurrentTeam, 1);
    EXPECT_EQ(FindOrAddTeam(s, "A"), 0);
    EXPECT_EQ(s.CurrentTeam, 0);
    // Names compare whole: a longer name is another team.
    EXPECT_EQ(FindOrAddTeam(s, "A "), -1);
    EXPECT_EQ(s.TeamL.size(), 3u);
    EXPECT_EQ(FindOrAddTeam(s, ""), -1);
    EXPECT_EQ(s.CurrentTeam, -1);
    EXPECT_EQ(s.TeamL.size(), 3u);
}

} // namespace
} // namespace tabelix
