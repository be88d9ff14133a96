/*
 * Tests the streak views. View 60 shows each team's points per match in order of play, coloured by
 * runs; view 61 counts win and loss runs by length through countStreaks. streakSeason gives A the
 * sequence W W L W L L L D against B, so B's row mirrors A's. draw paints one cell into a
 * recording canvas, which is how run colours are read.
 */
#include "views/StreakViews.h"

#include "LaterViewFixture.h"

#include <gtest/gtest.h>

namespace tabelix::test {
namespace {

// A's results in order of play: W W L W L L L D, all against B.
std::vector<std::string> streakSeason()
{
    return {
        seasonLine(1, "26/03/01", "A", "1-0", "B"), seasonLine(2, "26/03/08", "B", "0-1", "A"),
        seasonLine(3, "26/03/15", "A", "0-1", "B"), seasonLine(4, "26/03/22", "B", "0-2", "A"),
        seasonLine(5, "26/03/29", "A", "0-3", "B"), seasonLine(6, "26/04/05", "B", "1-0", "A"),
        seasonLine(7, "26/04/12", "A", "1-2", "B"), seasonLine(8, "26/04/19", "B", "1-1", "A"),
    };
}

TEST(StreakColoursView, RunsCarryATrailingSpace)
{
    LaterViewFixture f { streakSeason() };
    f.show(60);
    const int a = f.rowOf("A");
    const int b = f.rowOf("B");
    // A cell in a run of two or more ends in a space: A's first two wins and its three straight
    // losses. The lone win, the lone loss and the draw do not.
    const std::vector<std::string> rowA { "3 ", "3 ", "0", "3", "0 ", "0 ", "0 ", "1" };
    const std::vector<std::string> rowB { "0 ", "0 ", "3", "0", "3 ", "3 ", "3 ", "1" };
    for (int k = 0; k < 8; ++k) {
        EXPECT_EQ(f.cell(4 + k, a), rowA[k]) << k;
        EXPECT_EQ(f.cell(4 + k, b), rowB[k]) << k;
    }
    EXPECT_EQ(f.grid().colCount(), 12);
    EXPECT_EQ(f.grid().fixedCols(), 4);
    EXPECT_EQ(f.cell(4, 0), "01");
    EXPECT_EQ(f.cell(11, 0), "08");
    EXPECT_EQ(f.grid().defaultColWidth(), 20);
    EXPECT_EQ(f.grid().colWidth(3), 24);
    EXPECT_EQ(toUtf8(f.state.messageLine.text), "　60 試合実施順の獲得勝点");
}

TEST(StreakColoursView, ColoursOfRunCells)
{
    LaterViewFixture f { streakSeason() };
    f.show(60);
    const int a = f.rowOf("A");
    struct Case {
        int c;
        int r;
        Color brush;
    };
    // Win-run cells take the win colour and loss-run cells the loss colour. A lone loss (column
    // 6), the draw (column 11) and the header stay plain.
    const std::vector<Case> cases {
        { 4, a, Colors::WinCellColor }, { 6, a, Colors::WindowColor }, { 8, a, Colors::LossCellColor },
        { 11, a, Colors::WindowColor }, { 4, 0, Colors::WindowColor },
    };
    for (const Case& c : cases) {
        const RecordingCanvas canvas = f.draw(c.c, c.r);
        ASSERT_NE(canvas.lastPaint(), nullptr);
        EXPECT_EQ(canvas.lastPaint()->brush, c.brush) << c.c << "," << c.r;
        EXPECT_EQ(canvas.lastPaint()->y, 50 + (c.r == 0 ? 2 : 3)) << c.c << "," << c.r;
        for (const auto& line : canvas.lines())
            EXPECT_NE(line.pen, Colors::BlueColor);
    }
    // A marked row keeps its colour where no run is.
    f.grid().setCell(1, a, "1");
    EXPECT_EQ(f.draw(6, a).lastPaint()->brush, Colors::MarkedRowColor);
    EXPECT_EQ(f.draw(4, a).lastPaint()->brush, Colors::WinCellColor);
}

TEST(StreakCounts, RunsByLength)
{
    struct Case {
        std::vector<int> points;
        std::array<int, 8> counts;
    };
    // Counters 0–3 hold win runs of 2, 3, 4 and 5 or more; counters 4–7 hold loss runs of the same
    // lengths. Single results and draws break a run and count nowhere, and -1 counts as neither.
    // In the first case the 3,3 run fills counter 0 and the three losses fill counter 5.
    const std::vector<Case> cases {
        { { 3, 3, 0, 3, 0, 0, 0, 1 }, { 1, 0, 0, 0, 0, 1, 0, 0 } },
        // An open run at the end counts; five or more share one counter.
        { { 3, 3, 3, 3, 3, 1, 3, 3 }, { 1, 0, 0, 1, 0, 0, 0, 0 } },
        { { 0, 0, 0, 0, 0, 0, 3, 0, 0, 0, 0 }, { 0, 0, 0, 0, 0, 0, 1, 1 } },
        { { 3, 1, 3, 0, 1, 0 }, { 0, 0, 0, 0, 0, 0, 0, 0 } },
        { { 3, 3, -1, -1 }, { 1, 0, 0, 0, 0, 0, 0, 0 } },
        { {}, { 0, 0, 0, 0, 0, 0, 0, 0 } },
    };
    for (const Case& c : cases)
        EXPECT_EQ(countStreaks(c.points), c.counts);
}

TEST(StreakCountsView, CountsAndLayout)
{
    LaterViewFixture f { streakSeason() };
    f.show(61);
    const int a = f.rowOf("A");
    const int b = f.rowOf("B");
    // A's two-win run shows in column 4 and its three-loss run in column 9. B mirrors them with a
    // three-win run in column 5 and a two-loss run in column 8. Zero counts are blank.
    const std::vector<std::string> rowA { "1", "", "", "", "", "1", "", "" };
    const std::vector<std::string> rowB { "", "1", "", "", "1", "", "", "" };
    for (int k = 0; k < 8; ++k) {
        EXPECT_EQ(f.cell(4 + k, a), rowA[k]) << k;
        EXPECT_EQ(f.cell(4 + k, b), rowB[k]) << k;
    }
    EXPECT_EQ(f.grid().colCount(), 12);
    EXPECT_EQ(f.grid().fixedCols(), 4);
    EXPECT_EQ(f.grid().colWidth(1), 0);
    EXPECT_EQ(f.cell(11, 0), "5以上");
    EXPECT_EQ(toUtf8(f.state.messageLine.text), " 61 連勝および連敗の回数");
}

const Lines blue3 { { Colors::BlueColor, 3 } };

// Blue separators are expected after column 3 and column 7 in the header row. These close the
// fixed columns and the four win-run counts.
INSTANTIATE_TEST_SUITE_P(StreakViews, ColumnEdges,
                         ::testing::Values(EdgeCase {
                             "StreakCounts",
                             61,
                             streakSeason(),
                             columnsInRows({ { 2, {} }, { 3, blue3 }, { 4, {} }, { 7, blue3 }, { 8, {} } }, { 0 }),
                             { { 4, teamRow, -1, 8 } } }),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace tabelix::test
