/*
 * Checks views 50 and 51 over small seasons built by LaterViewFixture. View 50 shows home, away
 * and total records with mark strings; view 51 shows goal sums and per-match goal characters. The
 * tests also cover column widths and the two-line drawing of goal cells. Both views' right-edge
 * separator cases are registered with the shared ColumnEdges suite.
 */
#include "views/HomeAwayViews.h"

#include "LaterViewFixture.h"

#include <gtest/gtest.h>

namespace tabelix::test {
namespace {

TEST(HomeAwayMarksView, RecordsAndMarksPerSide)
{
    // X: home win, home draw, home unplayed; away two losses. R has played nothing.
    LaterViewFixture f { {
        seasonLine(1, "26/03/01", "X", "2-0", "P"),
        seasonLine(2, "26/03/08", "X", "1-1", "Q"),
        seasonLine(3, "26/03/15", "P", "1-0", "X"),
        seasonLine(4, "26/03/22", "Q", "2-0", "X"),
        seasonLine(5, "26/03/29", "X", "VS", "R"),
    } };
    f.show(50);
    EXPECT_EQ(toUtf8(f.state.slot(GridIndex::First).title.text), "Home.Awayマーク");
    const int x = f.rowOf("X");
    // Home: a win over P, a draw with Q, and the match with R still "VS", so 1-1-0. Away: losses
    // at P and Q, so 0-0-2.
    EXPECT_EQ(f.cell(4, x), "1-1-0");
    EXPECT_EQ(f.cell(5, x), "0-0-2");
    EXPECT_EQ(f.cell(6, x), "1-1-2");
    // View 50's circle is U+25EF, not the U+3007 of the base-team views.
    EXPECT_EQ(f.cell(7, x), "(04) ◯△");
    EXPECT_EQ(f.cell(8, x), "(00) ◆◆");
    const int r = f.rowOf("R");
    EXPECT_EQ(f.cell(6, r), "0-0-0");
    EXPECT_EQ(f.cell(7, r), "(00) ");

    EXPECT_EQ(f.grid().colCount(), 9);
    EXPECT_EQ(f.grid().fixedCols(), 2);
    EXPECT_EQ(f.grid().colWidth(0), 80);
    EXPECT_EQ(f.grid().colWidth(1), 0);
    // "(04) ◯△" is the widest text of column 7: 9 bytes.
    EXPECT_EQ(f.grid().colWidth(7), 9 * 8 + 8);
    EXPECT_EQ(toUtf8(f.state.messageLine.text), "  50  試合実施順");
}

TEST(HomeAwayGoalsView, GoalCharacters)
{
    const std::vector<std::pair<int, char>> cases {
        { 0, '0' },  { 9, '9' },  { 10, 'A' }, { 12, 'C' }, { 17, 'H' },
        { 18, 'i' }, { 19, 'J' }, { 20, '*' }, { 31, '*' },
    };
    for (const auto& [goals, expected] : cases)
        EXPECT_EQ(goalCharacter(goals), expected) << goals;
}

TEST(HomeAwayGoalsView, GoalRowsAndSums)
{
    LaterViewFixture f { {
        seasonLine(1, "26/03/01", "A", "12-0", "B"),
        seasonLine(2, "26/03/08", "A", "1-2", "C"),
        seasonLine(3, "26/03/15", "B", "20-3", "A"),
        seasonLine(4, "26/03/22", "C", "VS", "A"),
    } };
    f.show(51);
    const int a = f.rowOf("A");
    // A scored 12 + 1 = 13 and conceded 0 + 2 = 2 at home; the next cell shows those matches as
    // 'C' (12) and '1', over '0' and '2'.
    EXPECT_EQ(f.cell(4, a), "13\n 2");
    EXPECT_EQ(f.cell(5, a), "C1\n02");
    EXPECT_EQ(f.cell(6, a), " 3\n20");
    // A's 20 conceded at B exceeds the characters, so it shows as '*', as in GoalCharacters.
    EXPECT_EQ(f.cell(7, a), "3\n*");
    const int c = f.rowOf("C");
    // C's only home match is unplayed, so both lines are empty.
    EXPECT_EQ(f.cell(5, c), "\n");
    EXPECT_EQ(f.cell(6, c), " 2\n 1");

    EXPECT_EQ(f.grid().colCount(), 8);
    EXPECT_EQ(f.grid().defaultColWidth(), 24);
    EXPECT_EQ(f.grid().rowHeight(0), 31);
    EXPECT_EQ(f.grid().rowHeight(a), 31);
    EXPECT_EQ(f.grid().colWidth(5), 48);
    EXPECT_EQ(f.grid().colWidth(7), 48);
    EXPECT_EQ(f.cell(2, 0), "Gm\n数");
    EXPECT_EQ(toUtf8(f.state.messageLine.text), "  51 得失点表示　（上段：得点　下段：失点）");
}

TEST(HomeAwayGoalsView, HomeColumnWidensPastFourMatches)
{
    std::vector<std::string> lines;
    const char* guests[] = { "B", "C", "D", "E", "F" };
    for (int m = 1; m <= 5; ++m)
        lines.push_back(seasonLine(m, "26/03/0" + std::to_string(m), "A", "1-0", guests[m - 1]));
    LaterViewFixture f { lines };
    f.show(51);
    // Five home matches give (5 + 3) units; the away column keeps the 6-unit width of the previous
    // test.
    EXPECT_EQ(f.grid().colWidth(5), (5 + 3) * 8);
    EXPECT_EQ(f.grid().colWidth(7), 6 * 8);
}

TEST(HomeAwayGoalsView, TwoLineCells)
{
    LaterViewFixture f { { seasonLine(1, "26/03/01", "A", "1-0", "B") } };
    f.show(51);
    // Columns 4 on: drawn on two lines from a left edge moved by trunc(0.4u).
    const RecordingCanvas goals = f.draw(5, 1);
    ASSERT_NE(goals.lastText(), nullptr);
    EXPECT_EQ(goals.lastText()->op, RecordingCanvas::Op::MultiLine);
    // The cell's left edge is 100, and trunc(0.4 × 8) = 3 gives 103.
    EXPECT_EQ(goals.lastText()->rect.left, 103);
}

const Lines blue1 { { Colors::BlueColor, 1 } };
const Lines blue3 { { Colors::BlueColor, 3 } };

INSTANTIATE_TEST_SUITE_P(
    HomeAwayViews, ColumnEdges,
    ::testing::Values(
        EdgeCase {
            "HomeAwayMarks",
            50,
            { seasonLine(1, "26/03/01", "X", "2-0", "P") },
            columnsInRows({ { 2, {} }, { 3, blue3 }, { 4, {} }, { 5, blue1 }, { 6, blue3 }, { 7, {} } }, { 0, 1 }),
            { { 2, 1, -1, 8 } } },
        EdgeCase {
            "HomeAwayGoals",
            51,
            { seasonLine(1, "26/03/01", "A", "1-0", "B") },
            columnsInRows({ { 2, {} }, { 3, blue3 }, { 4, blue1 }, { 5, blue3 }, { 6, blue1 }, { 7, blue3 } }, { 0 }),
            {} }),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace tabelix::test
