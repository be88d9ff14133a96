#include "DrawHelpers.h"
#include "SmallSeason.h"

#include <gtest/gtest.h>

namespace tabelix::test {
namespace {

using Op = RecordingCanvas::Op;

struct Line {
    int x1, y1, x2, y2;
    Color pen;
    int width;
    bool operator==(const Line&) const = default;
};

std::vector<Line> linesOf(const RecordingCanvas& canvas)
{
    std::vector<Line> out;
    for (const auto& l : canvas.lines())
        out.push_back({ l.x1, l.y1, l.x2, l.y2, l.pen, l.penWidth });
    return out;
}

TEST(CellRenderer, PlatformDrawingComesFirstThenTheProgramRepaintsFromColumnOne)
{
    ViewFixture f(10);
    ASSERT_EQ(f.load(smallSeason()), 0);
    f.grid().setCurrentCell(3, 2);
    f.grid().setSelection({ 2, 1, 4, 2 });

    RecordingCanvas fixed = drawCell(f, 0, 1);
    ASSERT_EQ(fixed.calls.size(), 1u);
    EXPECT_EQ(fixed.calls[0].brush, Colors::ButtonFaceColor);
    EXPECT_EQ(fixed.calls[0].x, 2);
    EXPECT_EQ(fixed.calls[0].text, "01 Delta");

    // A selected cell gets the selection colour from the platform, then the
    // window colour from the program.
    RecordingCanvas selected = drawCell(f, 4, 1);
    const Rect rect = cellRect(f.grid(), 4, 1);
    ASSERT_GE(selected.calls.size(), 2u);
    EXPECT_EQ(selected.calls[0].brush, Colors::HighlightColor);
    EXPECT_EQ(selected.calls[0].font, Colors::HighlightTextColor);
    EXPECT_EQ(selected.calls[1].brush, Colors::WindowColor);
    EXPECT_EQ(selected.calls[1].font, Colors::BlackColor);
    EXPECT_EQ(selected.calls[1].x, rect.left);
    EXPECT_EQ(selected.lastText()->brush, Colors::WindowColor);

    // The current cell is not in the selection colour.
    EXPECT_EQ(drawCell(f, 3, 2).calls[0].brush, Colors::WindowColor);
}

TEST(CellRenderer, StandingsHeadersLeftAlignedUpToPointsThenCentred)
{
    ViewFixture f(10);
    ASSERT_EQ(f.load(smallSeason()), 0);
    const int w = f.grid().colWidth(4); // 6u = 48
    struct Case {
        int c, r;
        TextPlace place;
    };
    const Case cases[] = {
        { 0, 0, { 2, 2, Colors::ButtonFaceColor } }, // "順.Team"
        { 2, 0, { 0, 2, Colors::WindowColor } }, // "Gm数"
        { 3, 0, { 0, 2, Colors::WindowColor } }, // "勝点"
        { 4, 0, { (w - 4 * 8) / 2, 2, Colors::WindowColor } }, // "得点"
        { 6, 0, { (w - 2 * 8) / 2, 2, Colors::WindowColor } }, // "差"
        { 2, 1, { (w - 8) / 2, 2, Colors::WindowColor } }, // "2"
        { 6, 4, { (w - 2 * 8) / 2, 2, Colors::WindowColor } }, // "-3"
        { 0, 1, { 2, 2, Colors::ButtonFaceColor } },
    };
    for (const auto& c : cases)
        EXPECT_EQ(finalText(f, c.c, c.r), c.place) << c.c << "," << c.r;
}

TEST(CellRenderer, StandingsThickBlueLinesAfterColumnsThreeAndSix)
{
    ViewFixture f(10);
    ASSERT_EQ(f.load(smallSeason()), 0);
    for (int r : { 0, 2 }) {
        for (int c = 0; c < 10; ++c) {
            const Rect rect = cellRect(f.grid(), c, r);
            std::vector<Line> want;
            if (c == 3 || c == 6)
                want.push_back({ rect.right, rect.top, rect.right, rect.bottom + 1, Colors::BlueColor, 3 });
            if (c == 2 && r >= 1) // the first scrolling column of a data row
                want.push_back({ rect.left, rect.top, rect.left, rect.bottom + 1, Colors::FixedEdgeColor, 1 });
            EXPECT_EQ(linesOf(drawCell(f, c, r)), want) << c << "," << r;
        }
    }
}

TEST(CellRenderer, MarkedRowIsColouredInEveryColumnButNotInMatchdayResults)
{
    ViewFixture f(12);
    ASSERT_EQ(f.load(smallSeason()), 0);
    f.grid().setCell(1, 3, "1");
    const int w = f.grid().colWidth(4);
    EXPECT_EQ(finalText(f, 0, 3), (TextPlace { 2, 2, Colors::MarkedRowColor }));
    EXPECT_EQ(finalText(f, 1, 3), (TextPlace { 2, 2, Colors::MarkedRowColor }));
    // The running totals stay centred on the marked colour.
    EXPECT_EQ(finalText(f, 4, 3), (TextPlace { (w - 8) / 2, 2, Colors::MarkedRowColor }));
    EXPECT_EQ(finalText(f, 4, 2), (TextPlace { (w - 8) / 2, 2, Colors::WindowColor }));

    f.state.slot(GridIndex::First).view = 30;
    EXPECT_EQ(finalText(f, 0, 3).brush, Colors::ButtonFaceColor);
    EXPECT_EQ(finalText(f, 1, 3).brush, Colors::WindowColor);
}

TEST(CellRenderer, GridWithoutViewUsesCommonLayerAndCentringOnly)
{
    ViewFixture f(0);
    GridModel& g = f.grid();
    g.setColCount(6);
    g.setRowCount(3);
    g.setCell(3, 0, "ab");
    g.setCell(4, 0, "ab");
    g.setCell(1, 1, "x");
    g.setCell(2, 1, "x");
    const int w = g.colWidth(0);
    EXPECT_EQ(finalText(f, 3, 0), (TextPlace { 0, 2, Colors::WindowColor }));
    EXPECT_EQ(finalText(f, 4, 0), (TextPlace { (w - 16) / 2, 2, Colors::WindowColor }));
    EXPECT_EQ(finalText(f, 1, 1), (TextPlace { 0, 2, Colors::WindowColor }));
    EXPECT_EQ(finalText(f, 2, 1), (TextPlace { (w - 8) / 2, 2, Colors::WindowColor }));
    // Only the fixed-edge line, at the first scrolling column.
    EXPECT_EQ(linesOf(drawCell(f, 1, 1)).size(), 1u);
    EXPECT_TRUE(linesOf(drawCell(f, 2, 1)).empty());
}

// Painting reads the model: every cell of both grids, each drawn by the
// rules of its own slot's view, leaves the whole window model as it was.
TEST(CellRenderer, PaintingBothGridsLeavesTheWindowModelAsItWas)
{
    ViewFixture f(10);
    ASSERT_EQ(f.load(smallSeason()), 0);
    f.state.layoutIndex = 1;
    f.state.baseTeam = "Delta";
    f.state.slot(GridIndex::Second).view = 40;
    f.core.redisplay();
    f.grid(1).setCell(1, 2, "1");
    const int baseRow = f.state.slot(GridIndex::Second).baseRow;
    ASSERT_GE(baseRow, 1);

    const WindowModel before = f.state;
    for (int g : { 2, 1, 2 }) {
        for (int r = 0; r < f.grid(g).rowCount(); ++r)
            for (int c = 0; c < f.grid(g).colCount(); ++c)
                drawCell(f, c, r, g);
    }
    EXPECT_TRUE(f.state == before);

    // Grid 2 draws its base row by view 40's rule, grid 1 the same row by view 10's.
    EXPECT_EQ(drawCell(f, 0, baseRow, 2).lastPaint()->brush, Colors::BaseTeamRowColor);
    EXPECT_NE(drawCell(f, 0, baseRow, 1).lastPaint()->brush, Colors::BaseTeamRowColor);
}

TEST(CellRenderer, GoalDifferenceTotalsEndTwoPixelsBeforeTheRightEdge)
{
    ViewFixture f(15);
    ASSERT_EQ(f.load(smallSeason()), 0);
    const GridModel& g = f.grid();
    // Bravo's "-1" and "-3", Charlie's "2": every total ends at width - 2.
    for (auto [c, r] : { std::pair { 4, 4 }, { 6, 4 }, { 4, 2 } }) {
        const int width = static_cast<int>(g.cell(c, r).size()) * 8;
        EXPECT_EQ(finalText(f, c, r).dx + width, g.colWidth(c) - 2) << c << "," << r;
    }
    // Headers from column 4 and the data of columns 1 to 3 are centred.
    EXPECT_EQ(finalText(f, 4, 0).dx, (g.colWidth(4) - 16) / 2);
    EXPECT_EQ(finalText(f, 2, 1).dx, (g.colWidth(2) - 8) / 2);
    EXPECT_EQ(finalText(f, 3, 0).dx, 0);
}

TEST(CellRenderer, GoalMarksDrawTwoLinesInTallRows)
{
    ViewFixture f(16);
    ASSERT_EQ(f.load(smallSeason()), 0);
    const GridModel& g = f.grid();
    const int moved = 3; // trunc(0.4 × 8)

    // Column 4: filled, then two lines from the moved left edge; blue line after it.
    RecordingCanvas goals = drawCell(f, 4, 1);
    const Rect r4 = cellRect(g, 4, 1);
    const auto* multi = goals.lastText();
    ASSERT_NE(multi, nullptr);
    EXPECT_EQ(multi->op, Op::MultiLine);
    EXPECT_EQ(multi->text, "3\n2");
    EXPECT_EQ(multi->rect.left, r4.left + moved);
    EXPECT_EQ(linesOf(goals),
              (std::vector<Line> { { r4.right, r4.top, r4.right, r4.bottom + 1, Colors::BlueColor, 1 } }));

    // Header of column 2 on two lines too; column 0 centred across and down.
    EXPECT_EQ(drawCell(f, 2, 0).lastText()->op, Op::MultiLine);
    const std::string name = g.cell(0, 2).str();
    EXPECT_EQ(finalText(f, 0, 2),
              (TextPlace { (g.colWidth(0) - static_cast<int>(name.size()) * 8) / 2, (31 - 16) / 2,
                           Colors::ButtonFaceColor }));

    // Column 6: right-aligned 7 pixels in from the right, counted from the moved edge.
    RecordingCanvas diff = drawCell(f, 6, 4);
    const Rect r6 = cellRect(g, 6, 4);
    const auto* text = diff.lastText();
    ASSERT_EQ(text->op, Op::TextRect);
    EXPECT_EQ(text->rect.left, r6.left + moved);
    EXPECT_EQ(text->x, r6.left + moved + g.colWidth(6) - 16 - 7);
}

TEST(CellRenderer, ResultListHasABlueLineAfterEveryCell)
{
    ViewFixture f(20);
    ASSERT_EQ(f.load(smallSeason()), 0);
    for (auto [c, r] : { std::pair { 0, 0 }, { 0, 2 }, { 1, 0 }, { 1, 2 }, { 4, 3 } }) {
        const Rect rect = cellRect(f.grid(), c, r);
        std::vector<Line> want { { rect.right, rect.top, rect.right, rect.bottom + 1, Colors::BlueColor, 1 } };
        if (c == 1 && r >= 1)
            want.push_back({ rect.left, rect.top, rect.left, rect.bottom + 1, Colors::FixedEdgeColor, 1 });
        EXPECT_EQ(linesOf(drawCell(f, c, r)), want) << c << "," << r;
    }
}

TEST(CellRenderer, MatchdayResultsBandsAndTheBareTodayColumn)
{
    ViewFixture f(10);
    ASSERT_EQ(f.load(smallSeason()), 0);
    f.state.matchdayEntry = "2";
    showView(f.ctx, 30);
    const GridModel& g = f.grid();

    struct Case {
        int c, r;
        Color brush;
        int dx;
    };
    const Case cases[] = {
        { 2, 1, Colors::WindowColor, 0 }, // above the band
        { 2, 2, Colors::MatchEvenColor, 4 }, { 2, 3, Colors::MatchEvenColor, 4 }, // the space between the teams
        { 2, 4, Colors::MatchEvenColor, 4 }, { 3, 1, Colors::MatchOddColor, 4 },
        { 3, 4, Colors::WindowColor, 0 }, // below the band
        { 4, 1, Colors::WindowColor, 0 }, // "今節"
    };
    for (const auto& c : cases) {
        const TextPlace p = finalText(f, c.c, c.r);
        EXPECT_EQ(p.brush, c.brush) << c.c << "," << c.r;
        EXPECT_EQ(p.dx, c.dx) << c.c << "," << c.r;
    }

    // Lines after the match columns, none below the "今節" header, no fixed edge.
    const Rect r23 = cellRect(g, 2, 3);
    EXPECT_EQ(linesOf(drawCell(f, 2, 3)),
              (std::vector<Line> { { r23.right, r23.top, r23.right, r23.bottom + 1, Colors::BlueColor, 1 } }));
    EXPECT_TRUE(linesOf(drawCell(f, 4, 2)).empty());
    EXPECT_EQ(linesOf(drawCell(f, 4, 0)).size(), 1u);
    EXPECT_TRUE(linesOf(drawCell(f, 1, 2)).empty());
    EXPECT_EQ(drawCell(f, 2, 0).lastText()->op, Op::MultiLine);
}

} // namespace
} // namespace tabelix::test
