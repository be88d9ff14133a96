/*
 * Checks the standings views 10 to 16 on smallSeason: column layout, header text, each team's row
 * and the message line. row joins a row's cells with '|', so a row compares as one string. Each
 * case builds a fresh fixture started on its view, so load's redisplay fills the grid without a
 * showView. The exception is where a test switches views, to see that a refill clears cells an
 * earlier view left behind.
 */
#include "SmallSeason.h"
#include "views/ViewProtocol.h"

#include <gtest/gtest.h>

namespace tabelix::test {
namespace {

// Columns first..last of a row joined by '|', as UTF-8.
std::string row(ViewFixture& f, int r, int first, int last)
{
    std::string out;
    for (int c = first; c <= last; ++c)
        out += (c > first ? "|" : "") + f.cell(c, r);
    return out;
}

TEST(StandingsViews, SetUpBlocksGiveWidthsFixedColumnsAndCounts)
{
    struct Case {
        int view;
        int cols, fixed, w0, w1, w4, rowHeight;
    };
    // u = 8, N = 3.
    const Case cases[] = {
        { 10, 10, 2, 104, 0, 48, 17 }, { 11, 7, 4, 104, 0, 32, 17 },
        { 12, 7, 4, 80, 0, 24, 17 },   { 14, 7, 4, 80, 0, 24, 17 },
        { 15, 7, 4, 80, 0, 32, 17 },   { 16, 7, 2, 80, 0, 376, 31 }, // column 4 at 3u; column 5 checked below
    };
    // Views 10 to 15 are checked at column 4, e.g. 48 = 6u for view 10. View 16 is checked at
    // column 5, its mark column, 376 = 47u wide. View 16 also has rows 31 high instead of 17, and
    // its cells hold two lines.
    for (const auto& c : cases) {
        ViewFixture f(c.view);
        ASSERT_EQ(f.load(smallSeason()), 0);
        const GridModel& g = f.grid();
        EXPECT_EQ(g.colCount(), c.cols) << c.view;
        EXPECT_EQ(g.fixedCols(), c.fixed) << c.view;
        EXPECT_EQ(g.colWidth(0), c.w0) << c.view;
        EXPECT_EQ(g.colWidth(1), c.w1) << c.view;
        EXPECT_EQ(g.colWidth(c.view == 16 ? 5 : 4), c.w4) << c.view;
        EXPECT_EQ(g.rowHeight(0), c.rowHeight) << c.view;
        EXPECT_EQ(g.rowHeight(4), c.rowHeight) << c.view;
    }
}

TEST(StandingsViews, LatestStandings)
{
    ViewFixture f(10);
    ASSERT_EQ(f.load(smallSeason()), 0);
    EXPECT_EQ(row(f, 0, 0, 9), "順.Team|色|Gm数|勝点|得点|失点|差|勝|分|敗");
    // After the name come games, points, goals for and against, difference, wins, draws and
    // losses; column 1 stays empty. Charlie and Alpha tie on 3 points, and Charlie's +2 puts it
    // above Alpha's 0.
    EXPECT_EQ(row(f, 1, 0, 9), "01 Delta||2|4|3|2|1|1|1|0");
    EXPECT_EQ(row(f, 2, 0, 9), "02 Charlie||1|3|3|1|2|1|0|0");
    EXPECT_EQ(row(f, 3, 0, 9), "03 Alpha||2|3|2|2|0|1|0|1");
    EXPECT_EQ(row(f, 4, 0, 9), "04 Bravo||3|1|4|7|-3|0|1|2");
    EXPECT_EQ(f.mess(), "  SW:10");
}

TEST(StandingsViews, BeforeAnyResultAllZeroInNameOrder)
{
    ViewFixture f(10);
    // With no result every team ties on zero, and the rows fall in name order: Alpha, Kilo, Mike,
    // Zulu.
    ASSERT_EQ(f.load(j1(1, "19/03/01(金)", "Zulu", "VS", "Mike") + j1(1, "19/03/01(金)", "Alpha", "VS", "Kilo")), 0);
    EXPECT_EQ(row(f, 1, 0, 9), "01 Alpha||0|0|0|0|0|0|0|0");
    EXPECT_EQ(f.cell(0, 2), "02 Kilo");
    EXPECT_EQ(f.cell(0, 4), "04 Zulu");
}

TEST(StandingsViews, RankProgressHasAPositionForEveryMatchday)
{
    ViewFixture f(11);
    ASSERT_EQ(f.load(smallSeason()), 0);
    EXPECT_EQ(row(f, 0, 0, 6), "順.Team|色|Gm数|勝点|01節|02節|03節");
    EXPECT_EQ(row(f, 2, 0, 6), "02 Charlie||1|3|2|1|2"); // idle on matchday 3
    // Alpha is first after matchday 1 and third after matchday 2. It stays third on matchday 3,
    // when it is idle.
    EXPECT_EQ(row(f, 3, 0, 6), "03 Alpha||2|3|1|3|3");
    EXPECT_EQ(f.mess(), "  SW:11");
}

TEST(StandingsViews, RunningTotalsFollowTheOrderOfPlay)
{
    struct Case {
        int view;
        const char* bravo; // row 4: played 1, 3, 2 in that order
        const char* charlie; // row 2: matchday 2 played, matchday 1 open, no matchday 3
        const char* message;
    };
    // Bravo plays 1-2, 2-2 and 1-3 in that order. Its points run 0, 1, 1 (view 12), goals for 1,
    // 3, 4 (13), against 2, 4, 7 (14) and difference -1, -1, -3 (15). Charlie's open match repeats
    // its total, and the column past its two matches stays empty. Only view 12's message ends in a
    // space.
    const Case cases[] = {
        { 12, "0|1|1", "3|3|", "　12 試合実施順 " },
        { 13, "1|3|4", "3|3|", "　13 試合実施順" },
        { 14, "2|4|7", "1|1|", "　14 試合実施順" },
        { 15, "-1|-1|-3", "2|2|", "　15 試合実施順" },
    };
    for (const auto& c : cases) {
        ViewFixture f(c.view);
        ASSERT_EQ(f.load(smallSeason()), 0);
        EXPECT_EQ(row(f, 0, 4, 6), "01|02|03") << c.view;
        EXPECT_EQ(row(f, 4, 4, 6), c.bravo) << c.view;
        EXPECT_EQ(row(f, 2, 4, 6), c.charlie) << c.view;
        EXPECT_EQ(f.mess(), c.message) << c.view;
        // After the positions, which fill every matchday's column, Charlie's
        // cell past its last match is emptied again.
        showView(f.ctx, 11);
        ASSERT_EQ(row(f, 2, 4, 6), "2|1|2");
        showView(f.ctx, c.view);
        EXPECT_EQ(row(f, 2, 4, 6), c.charlie) << c.view << " after view 11";
    }
}

TEST(StandingsViews, GoalMarksAroundTheLowestCount)
{
    ViewFixture f(16);
    ASSERT_EQ(f.load(smallSeason()), 0);
    // Goals run from 1 to 7; at 10 or below the base stays at the lowest.
    EXPECT_EQ(f.cell(5, 0), " 得失点 （1から7）　上段：得点　下段：失点");
    EXPECT_EQ(f.cell(4, 0), "得\n失");
    EXPECT_EQ(f.cell(2, 0), "Gm\n数");
    // Marks are counts less the base 1. Delta's 3 for and 2 against become "oo" and "*"; Bravo's 4
    // and 7 become three o and six *.
    EXPECT_EQ(row(f, 1, 4, 6), "3\n2|oo\n*|1");
    EXPECT_EQ(row(f, 2, 4, 6), "3\n1|oo\n|2");
    EXPECT_EQ(row(f, 4, 4, 6), "4\n7|ooo\n******|-3");
    EXPECT_EQ(f.mess(), "　16 得失点マーク   得点：00000     失点：*****");

    struct Case {
        const char* score;
        const char* header;
        std::string homeMarks;
        int width;
    };
    // With 25 and 30 the base is 24, leaving one o and six *. With 8 and 12 the base stays 8, so
    // no o and four *. With 60 and 10 the base is 10, giving fifty o. The column is 47 units wide,
    // or the longest run plus 7 when that is wider: 50 marks give 57 × 8.
    const Case cases[] = {
        { "25-30", " 得失点 （24から30）　上段：得点　下段：失点", "o\n******", 47 * 8 },
        { "8-12", " 得失点 （8から12）　上段：得点　下段：失点", "\n****", 47 * 8 },
        { "60-10", " 得失点 （10から60）　上段：得点　下段：失点", std::string(50, 'o') + "\n", 57 * 8 },
        // Runs stop at 500 marks, and the column with them.
        { "999999-0", " 得失点 （0から999999）　上段：得点　下段：失点", std::string(500, 'o') + "\n", 507 * 8 },
    };
    for (const auto& c : cases) {
        ViewFixture g(16);
        ASSERT_EQ(g.load(j1(1, "19/03/01(金)", "Home", c.score, "Away")), 0);
        EXPECT_EQ(g.cell(5, 0), c.header) << c.score;
        const int homeRow = g.cell(0, 1) == "01 Home" ? 1 : 2;
        // Compared whole but not printed whole: the runs can be long.
        const std::string marks = g.cell(5, homeRow);
        EXPECT_TRUE(marks == c.homeMarks) << c.score << ": " << marks.size() << " bytes, " << marks.substr(0, 60);
        EXPECT_EQ(g.grid().colWidth(5), c.width) << c.score;
    }
}

} // namespace
} // namespace tabelix::test
