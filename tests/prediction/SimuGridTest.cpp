/*
 * Tests the prediction grid: its column setup, filling it from a season built by buildSmallLeague,
 * opening and closing the window, row order, help placement and text, and per-cell drawing. Many
 * tests rely on the small league's three open matches becoming rows 1 to 3 in matchday-then-Seq
 * order. DrawSimuCellTest draws one cell into a RecordingCanvas and checks the recorded paints and
 * lines. Entries typed into the Winner column survive a rebuild only for the same season.
 */
#include "prediction/SimuGrid.h"

#include "prediction/PredictionState.h"
#include "prediction/SimuForm.h"
#include "prediction/SimuList.h"
#include "season/Cp932.h"
#include "SmallLeague.h"
#include "views/RecordingCanvas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace tabelix {
namespace {

// Reads every stored column, including the hidden ones after the seven shown, and converts each
// cell to UTF-8. This lets a whole row, headers included, compare as one vector.
std::vector<std::string> row(const GridModel& grid, int r)
{
    std::vector<std::string> cells;
    for (int c = 0; c < SimuCol::Stored; ++c)
        cells.push_back(toUtf8(grid.cell(c, r)));
    return cells;
}

using Row = std::vector<std::string>;

TEST(SetupSimuGrid, WidthsHeadersAndWindowWidthFromTheFontUnit)
{
    GridModel grid;
    const int windowWidth = setupPredictionGrid(grid, 9);
    // For font unit 9 the widths sum to 445. Adding one pixel per column gives 452, and the window
    // width is 452 + 63 = 515.
    const int widths[] = { 45, 76, 63, 63, 72, 63, 63 };
    int sum = 0;
    for (int c = 0; c < 7; ++c) {
        EXPECT_EQ(grid.colWidth(c), widths[c]) << c;
        sum += widths[c] + 1;
    }
    EXPECT_EQ(windowWidth, sum + 63);
    EXPECT_EQ(grid.defaultRowHeight(), 22);
    EXPECT_EQ(grid.fixedCols(), 5);
    EXPECT_EQ(row(grid, 0),
              (Row { "節", "日付", "Home", "Away", "勝者", "H.得点", "A.得点", "Home順", "Away順", "節", "Seq" }));
}

TEST(showPredictionWindow, ListsEveryOpenMatchInMatchdayAndSeqOrder)
{
    Season season;
    test::buildSmallLeague(season);
    // The rows must not depend on the order teams happens to be in.
    std::mt19937 shuffle(7);
    // The fixed seed makes the four shuffles the same on every run. Each round must still produce
    // identical rows.
    for (int round = 0; round < 4; ++round) {
        SCOPED_TRACE(round);
        std::shuffle(season.teams.begin(), season.teams.end(), shuffle);
        SimuForm form;
        showPredictionWindow(form, season, "Non", 8);
        const GridModel& grid = form.grid;
        // One header row plus the three open matches. form.rows holds one entry per side, so it
        // has six entries.
        ASSERT_EQ(grid.rowCount(), 4);
        EXPECT_EQ(grid.colCount(), 7);
        // The last four cells are the home rank, the away rank, the matchday and the Seq. Here
        // they are Eps 1, Alpha 2, matchday 2 and Seq 1.
        EXPECT_EQ(row(grid, 1), (Row { "02節", "26/02/21", "Eps", "Alpha", "-", "-", "-", "1", "2", "2", "1" }));
        EXPECT_EQ(row(grid, 2), (Row { "02節", "26/02/22", "Beta", "Gamma", "-", "-", "-", "5", "3", "2", "2" }));
        EXPECT_EQ(row(grid, 3), (Row { "03節", "99/99/99", "Gamma", "Alpha", "-", "-", "-", "3", "2", "3", "2" }));
        EXPECT_EQ(form.rows.size(), 6u);
        EXPECT_EQ(toUtf8(form.caption), "Simulation  <J1>  2026年");
        EXPECT_EQ(toUtf8(form.baseTeamLabel), "基準チーム： Non");
        // The cursor starts on row 1, column 5, which is the first match's home score.
        EXPECT_EQ(grid.currentCol(), 5);
        EXPECT_EQ(grid.currentRow(), 1);
    }
}

TEST(showPredictionWindow, ResetsTheWindowAndRebuildsFromTheRecords)
{
    Season season;
    test::buildSmallLeague(season);
    SimuForm form;
    showPredictionWindow(form, season, "Non", 8);
    form.grid.setCell(SimuCol::Winner, 1, "Eps");
    form.outputPanel.visible = true;
    form.applyEnabled = false;

    // Alpha-Beta of matchday 1 called off: listed like a match not yet played.
    for (auto& team : season.teams) {
        if (team->name == "Alpha" || team->name == "Beta") {
            // The chained assignment sets all four records to -1. The slot then counts as
            // unplayed, and the date suffix is cut off when the row is listed.
            team->points[1] = team->goalsFor[1] = team->goalsAgainst[1] = team->predicted[1] = -1;
            team->date[1] = "26/02/14xx";
        }
    }
    // Showing again must hide the output panel, enable Apply and take the new base team. It must
    // also keep the typed winner attached to its match.
    showPredictionWindow(form, season, jp("横浜FM"), 8);
    EXPECT_FALSE(form.outputPanel.visible);
    EXPECT_TRUE(form.applyEnabled);
    EXPECT_EQ(toUtf8(form.baseTeamLabel), "基準チーム： 横浜FM");
    ASSERT_EQ(form.grid.rowCount(), 5);
    // Matchday 1 sorts first, so the called-off match becomes row 1 and pushes Eps-Alpha down to
    // row 2.
    EXPECT_EQ(row(form.grid, 1), (Row { "01節", "26/02/14", "Alpha", "Beta", "-", "-", "-", "2", "5", "1", "1" }));
    // The entry follows its match to the row below.
    EXPECT_EQ(form.grid.cell(SimuCol::Winner, 2), "Eps");
}

TEST(openPredictionWindow, AVisibleWindowKeepsItsEntriesAClosedOneIsRebuiltWithThem)
{
    Season season;
    test::buildSmallLeague(season);
    SimuForm form;
    EXPECT_TRUE(openPredictionWindow(form, season, "Non", 8));
    form.grid.setCell(SimuCol::Winner, 1, "Eps");
    // Opening an already visible window returns false and rebuilds nothing. The typed entry
    // therefore stays put.
    EXPECT_FALSE(openPredictionWindow(form, season, "Non", 8));
    EXPECT_EQ(form.grid.cell(SimuCol::Winner, 1), "Eps");

    closePredictionWindow(form);
    EXPECT_FALSE(form.visible);
    // Closing empties form.rows but leaves the grid cells as they were. Reopening the same season
    // keeps the entry.
    EXPECT_TRUE(form.rows.empty());
    EXPECT_EQ(form.grid.cell(SimuCol::Winner, 1), "Eps");
    EXPECT_TRUE(openPredictionWindow(form, season, "Non", 8));
    EXPECT_EQ(form.grid.cell(SimuCol::Winner, 1), "Eps");

    // Another season's rows start without entries.
    closePredictionWindow(form);
    season.competition = "J2";
    // The competition differs, so the rebuilt rows get "-" instead of the old entry.
    EXPECT_TRUE(openPredictionWindow(form, season, "Non", 8));
    EXPECT_EQ(form.grid.cell(SimuCol::Winner, 1), "-");
}

TEST(PlaceHelp, BottomOnTheGridsBottomNarrowerByTheScrollBar)
{
    // The help box gets top 565 - 194 = 371, so its bottom sits on the grid's bottom at 565. Its
    // width is 500 - 17 - 3 = 480.
    const Rect help = helpRect({ 0, 65, 500, 565 }, 65, 194, 17);
    EXPECT_EQ(help.left, 0);
    EXPECT_EQ(help.top, 500 + 65 - 194);
    EXPECT_EQ(help.width(), 500 - 17 - 3);
    EXPECT_EQ(help.height(), 194);
}

TEST(FillSimuGrid, NothingOpenLeavesTheHeaderRowOnly)
{
    SimuForm form;
    Season season;
    test::buildSmallLeague(season);
    showPredictionWindow(form, season, "Non", 8);
    // Every slot whose venue is not '0' gets points. No match stays open, and the grid shrinks to
    // its header.
    for (auto& team : season.teams)
        for (int md = 1; md <= 3; ++md)
            if (team->venue[md] != '0')
                team->points[md] = 1;
    showPredictionWindow(form, season, "Non", 8);
    EXPECT_EQ(form.grid.rowCount(), 1);
    EXPECT_TRUE(form.rows.empty());
}

TEST(FillSimuGrid, AMatchWithOneSideListedGetsACompleteRow)
{
    // The away side's slot holds a result, the home side's not (a prediction
    // that found only one of the two names): the row still has its key and "-".
    GridModel grid;
    setupPredictionGrid(grid, 8);
    grid.setCell(SimuCol::Home, 1, "Stale");
    grid.setCell(SimuCol::HomeRank, 1, "9");
    // Matchday 4 becomes "04節" and the matchday cell "4", and Seq 3 fills the Seq cell. Venue 'A'
    // puts Beta and rank 5 in the away columns. The stale home cells are cleared to "".
    PredictionRows list { { "Beta", 4, "26/03/07", 3, 'A', 5 } };
    fillPredictionGrid(grid, list);
    EXPECT_EQ(row(grid, 1), (Row { "04節", "26/03/07", "", "Beta", "-", "-", "-", "", "5", "4", "3" }));
}

TEST(CompareSimuRec, MatchdayThenSeqAndTheTwoSidesTie)
{
    const PredictionRow a { "X", 2, "", 5, 'H', 1 };
    const PredictionRow b { "Y", 3, "", 1, 'H', 1 };
    const PredictionRow c { "Z", 2, "", 5, 'A', 9 };
    const PredictionRow d { "W", 2, "", 6, 'A', 9 };
    // Matchday decides first: a is on matchday 2 and b on matchday 3, so a comes first even though
    // its Seq is higher.
    EXPECT_EQ(predictionRowOrder(a, b), -1);
    EXPECT_EQ(predictionRowOrder(b, a), 1);
    // Same matchday and Seq give 0 whatever the names or venues. The two sides of one match
    // therefore tie.
    EXPECT_EQ(predictionRowOrder(a, c), 0);
    EXPECT_EQ(predictionRowOrder(d, a), 1);
}

TEST(SimuHelp, FourteenLinesAsWritten)
{
    const auto& lines = simuHelpLines();
    ASSERT_EQ(lines.size(), 14u);
    EXPECT_EQ(toUtf8(lines[0]), "\u3000 \u3000＜勝敗予想の入力方法＞");
    EXPECT_EQ(toUtf8(lines[4]), "\u3000'H'入力：Homeが1-0で勝つ");
    EXPECT_TRUE(lines[7].empty());
    EXPECT_TRUE(lines[11].empty());
    EXPECT_EQ(toUtf8(lines[13]), "\u3000\u3000メニュー[Help]");
}

class DrawSimuCellTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        test::buildSmallLeague(season);
        showPredictionWindow(form, season, "Non", 8);
    }

    RecordingCanvas& draw(int c, int r)
    {
        canvas.clear();
        drawPredictionCell(form.grid, c, r, rect, canvas);
        return canvas;
    }

    bool hasLine(Color pen, int x1, int y1, int x2, int y2)
    {
        for (const auto& l : canvas.lines())
            if (l.pen == pen && l.x1 == x1 && l.y1 == y1 && l.x2 == x2 && l.y2 == y2)
                return true;
        return false;
    }

    Season season;
    SimuForm form;
    RecordingCanvas canvas;
    // The cell spans x 100 to 164 and y 40 to 60. Text positions below are offsets from the left
    // edge 100.
    const Rect rect { 100, 40, 164, 60 };
};

TEST_F(DrawSimuCellTest, HeaderRowInHeaderColour)
{
    const auto* paint = draw(2, 0).lastPaint();
    ASSERT_TRUE(paint);
    // Header cells use brush 0xE6C8C8 and put their text 4 pixels in, at x 104.
    EXPECT_EQ(paint->brush, 0xE6C8C8u);
    EXPECT_EQ(paint->x, 104);
    EXPECT_EQ(paint->text, "Home");
}

TEST_F(DrawSimuCellTest, SeparatorUnderTheLastMatchOfEveryMatchday)
{
    // Rows 1 and 2 are matchday 2, row 3 (the last) matchday 3.
    const struct {
        int r;
        bool line;
    } cases[] = { { 1, false }, { 2, true }, { 3, true } };
    for (const auto& c : cases) {
        draw(1, c.r);
        // The navy line runs along the cell's bottom edge, y 60. Row 1 has none because row 2 is
        // on the same matchday.
        EXPECT_EQ(hasLine(Colors::NavyColor, 100, 60, 164, 60), c.line) << c.r;
    }
    // Stale rows beyond the row count do not count as the next row.
    form.grid.setCell(SimuCol::Matchday, 4, form.grid.cell(SimuCol::Matchday, 3));
    draw(1, 3);
    EXPECT_TRUE(hasLine(Colors::NavyColor, 100, 60, 164, 60));
}

TEST_F(DrawSimuCellTest, HigherPlacedTeamColoured)
{
    // Row 1: Eps (1) at home against Alpha (2); row 2: Beta (5) against Gamma (3).
    const struct {
        int c, r;
        bool coloured;
    } cases[] = { { 2, 1, true }, { 3, 1, false }, { 2, 2, false }, { 3, 2, true } };
    for (const auto& c : cases) {
        const auto* paint = draw(c.c, c.r).lastPaint();
        ASSERT_TRUE(paint);
        // The team with the smaller rank number gets brush 0xD2E6FF and text at x 104. The other
        // team's text stays at x 102.
        EXPECT_EQ(paint->brush == 0xD2E6FFu, c.coloured) << c.c << "," << c.r;
        EXPECT_EQ(paint->x, c.coloured ? 104 : 102);
    }
    // Equal ranks colour neither.
    form.grid.setCell(SimuCol::AwayRank, 1, "1");
    EXPECT_NE(draw(2, 1).lastPaint()->brush, 0xD2E6FFu);
    EXPECT_NE(draw(3, 1).lastPaint()->brush, 0xD2E6FFu);
}

TEST_F(DrawSimuCellTest, WinnerColumnBlueBoldBetweenLimeLines)
{
    for (int r : { 0, 1 }) {
        const auto* paint = draw(4, r).lastPaint();
        ASSERT_TRUE(paint);
        EXPECT_EQ(paint->font, Colors::BlueColor);
        EXPECT_TRUE(paint->bold);
        EXPECT_EQ(paint->x, 102);
        EXPECT_EQ(paint->brush, r == 0 ? 0xE6C8C8u : Colors::ButtonFaceColor);
        // The Winner column draws a lime line on its right edge. Column 3, drawn next, draws one
        // at its own right edge too, so the Winner column sits between two lime lines.
        EXPECT_TRUE(hasLine(Colors::LimeColor, 164, 40, 164, 60));
    }
    draw(3, 1);
    EXPECT_TRUE(hasLine(Colors::LimeColor, 164, 40, 164, 60));
    // The next cell starts from the grid font again.
    const auto* paint = draw(2, 1).lastPaint();
    // Bold, blue and the lime line do not carry over. Each cell starts again from the grid font.
    EXPECT_FALSE(paint->bold);
    EXPECT_EQ(paint->font, Colors::WindowTextColor);
    EXPECT_FALSE(hasLine(Colors::LimeColor, 164, 40, 164, 60));
}

TEST_F(DrawSimuCellTest, ScoresCentredInTheColumn)
{
    form.grid.setCell(SimuCol::HomeGoals, 2, "12");
    // Column width 7w = 56; "12" is 16 pixels wide.
    const auto* paint = draw(5, 2).lastPaint();
    // At font unit 8 the column is 56 wide and "12" is 16, so x = 100 + 20 = 120. The text sits 2
    // below the top edge, at y 42.
    EXPECT_EQ(paint->x, 100 + (56 - 16) / 2);
    EXPECT_EQ(paint->y, 42);
    // Header cells are not centred and stay at x 104.
    EXPECT_EQ(draw(5, 0).lastPaint()->x, 104);
}

} // namespace
} // namespace tabelix
