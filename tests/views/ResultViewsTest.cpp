/*
 * Checks the per-team result list (view 20) and the per-matchday results view (view 30) cell by
 * cell against the four-team smallSeason. column joins one grid column's cells with '|', so a
 * whole column compares as one string. View 30 takes its matchday from state.matchdayEntry, which
 * each test sets before showView. The tests also pin how that text is brought into the season's
 * range, and that a refill clears cells left by an earlier, wider grid.
 */
#include "SmallSeason.h"

#include <gtest/gtest.h>

namespace tabelix::test {
namespace {

// Joins rows first to last of column c as UTF-8, with '|' between them. An empty cell still leaves
// its separator, so "a||b" holds one empty cell.
std::string column(ViewFixture& f, int c, int first, int last)
{
    std::string out;
    for (int r = first; r <= last; ++r)
        out += (r > first ? "|" : "") + f.cell(c, r);
    return out;
}

TEST(ResultList, OneRowPerMatchdayOneColumnPerTeam)
{
    ViewFixture f(20);
    ASSERT_EQ(f.load(smallSeason()), 0);
    const GridModel& g = f.grid();
    // Five columns: the matchday column plus one per team. Four rows: the header plus three
    // matchdays.
    EXPECT_EQ(g.colCount(), 5);
    EXPECT_EQ(g.rowCount(), 4);
    EXPECT_EQ(g.fixedCols(), 1);
    EXPECT_EQ(g.colWidth(0), 32);
    EXPECT_EQ(g.colWidth(1), 120);
    EXPECT_EQ(column(f, 0, 0, 3), "節|01節|02節|03節");
    EXPECT_EQ(f.cell(1, 0), "01 Delta [4]");
    EXPECT_EQ(f.cell(4, 0), "04 Bravo [1]");
    EXPECT_EQ(column(f, 3, 1, 3), "H 〇 2-1 Bravo|A ◆ 0-1 Delta|"); // Alpha, idle on 3
    EXPECT_EQ(column(f, 2, 1, 3), "H   VS   Delta|A 〇 3-1 Bravo|");
    EXPECT_EQ(f.cell(1, 3), "A △ 2-2 Bravo");
    EXPECT_EQ(f.mess(), " 20  〇：勝　◆：負　△：引き分け");
    EXPECT_EQ(f.title(), "勝敗一覧");
}

TEST(MatchdayResults, RowsFollowThePreviousMatchdayAndBandsJoinTheTwoTeams)
{
    ViewFixture f(10);
    ASSERT_EQ(f.load(smallSeason()), 0);
    f.state.matchdayEntry = "2";
    showView(f.ctx, 30);
    const GridModel& g = f.grid();

    // Four teams: match columns 2 and 3, "今節" in column 4.
    EXPECT_EQ(g.colCount(), 5);
    EXPECT_EQ(g.rowCount(), 5);
    EXPECT_EQ(column(f, 0, 0, 4), "|01 Alpha|02 Charlie|03 Delta|04 Bravo"); // after matchday 1
    EXPECT_EQ(column(f, 1, 0, 4), "前節| 3 〇| 0 | 0 | 0 ◆");
    // A match column puts date and kick-off in its header. In a team row it shows venue, mark and
    // own goals, and it stays blank for teams playing in the other match column.
    EXPECT_EQ(column(f, 2, 0, 4), "03/08\n14:00||A 〇3| |H ◆1");
    EXPECT_EQ(column(f, 3, 0, 4), "03/08\n15:00|A ◆0| |H 〇1|");
    EXPECT_EQ(column(f, 4, 0, 4), "今節|03(3)|01(3)|02(3)|04(0)");
    EXPECT_EQ(f.title(), "対戦結果　第2節");
    EXPECT_EQ(f.mess(), " 30  指定節の対戦結果");
    EXPECT_EQ(f.season.selectedMatchday, 2);
    EXPECT_TRUE(f.state.matchdayEntryVisible);
    EXPECT_TRUE(f.state.matchdayEntryFocusRequested);
    EXPECT_EQ(g.colWidth(0), 80);
    EXPECT_EQ(g.colWidth(1), 48);
    EXPECT_EQ(g.colWidth(2), 48);
    EXPECT_EQ(g.colWidth(4), 56);
    EXPECT_EQ(g.rowHeight(0), 31);
    EXPECT_EQ(g.rowHeight(1), 17);
}

TEST(MatchdayResults, FirstMatchdayOpenMatchAndClearedLeftovers)
{
    ViewFixture f(41);
    ASSERT_EQ(f.load(smallSeason()), 0);
    // Nine columns and stale cells are set first. The checks then show that view 30 sets its own
    // column count and that cell (7, 0), past the five columns it uses, reads empty afterwards.
    f.grid().setColCount(9);
    f.grid().setCell(3, 1, "stale");
    f.grid().setCell(7, 0, "stale");
    f.state.matchdayEntry = "1";
    showView(f.ctx, 30);
    EXPECT_EQ(column(f, 0, 1, 4), "01 Alpha|02 Charlie|03 Delta|04 Bravo"); // after matchday 1 itself
    EXPECT_EQ(column(f, 1, 1, 4), "0|0|0|0");
    EXPECT_EQ(column(f, 2, 1, 4), "H 〇2| | |A ◆1");
    EXPECT_EQ(column(f, 3, 0, 4), "03/01\n19:30||H|A|"); // no result: the letter alone
    EXPECT_EQ(f.grid().cell(7, 0), "");
}

TEST(MatchdayResults, MatchdayEntryIsBroughtIntoTheSeason)
{
    struct Case {
        const char* entry;
        int matchday;
    };
    // Entries are read as a number and brought into 1..3. A leading space and sign and trailing
    // letters are passed over (" +2x" gives 2). No number, zero and negatives give 1. Anything
    // past the last matchday, even a value too large for an int, gives 3.
    const Case cases[] = { { "3", 3 },  { " +2x", 2 }, { "abc", 1 },           { "0", 1 },
                           { "-4", 1 }, { "99", 3 },   { "99999999999999", 3 } };
    for (const auto& c : cases) {
        ViewFixture f(10);
        ASSERT_EQ(f.load(smallSeason()), 0);
        f.state.matchdayEntry = c.entry;
        showView(f.ctx, 30);
        EXPECT_EQ(f.season.selectedMatchday, c.matchday) << c.entry;
        EXPECT_EQ(f.title(), "対戦結果　第" + std::to_string(c.matchday) + "節") << c.entry;
    }
}

TEST(MatchdayResults, OddTeamCountAndEmptySeason)
{
    ViewFixture f(10);
    ASSERT_EQ(f.load(j1(1, "19/03/01(金)", "Alpha", "1-1", "Bravo") + j1(2, "19/03/08(金)", "Bravo", "0-2", "Charlie")),
              0);
    f.state.matchdayEntry = "1";
    showView(f.ctx, 30);
    // Three teams: one match column, "今節" in column 3; Charlie has no match.
    EXPECT_EQ(f.grid().colCount(), 4);
    EXPECT_EQ(f.cell(3, 0), "今節");
    // Row 3 is asserted to be Charlie before its match cell is read, so a different row order
    // stops here instead of reading the wrong row.
    const int charlie = f.cell(0, 3) == "03 Charlie" ? 3 : -1;
    ASSERT_EQ(charlie, 3);
    EXPECT_EQ(f.cell(2, charlie), "");

    // This fixture is never loaded, yet view 30 still writes its header row. With zero teams there
    // are no match columns, so "今節" lands in column 2.
    ViewFixture empty(30);
    empty.state.matchdayEntry = "5";
    showView(empty.ctx, 30);
    EXPECT_EQ(empty.grid().rowCount(), 1);
    EXPECT_EQ(empty.cell(2, 0), "今節");
}

} // namespace
} // namespace tabelix::test
