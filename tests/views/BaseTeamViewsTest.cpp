/*
 * Tests view 40 (the base team's results), view 41 (the cross table of meetings) and
 * fitColumnWidths, each on a small season built from lines by LaterViewFixture. View 40 gets one
 * column per base team match and a taller, tinted base row whose index is stored per grid slot.
 * When no club bears the base team's name, it gets a red error that rewrites the team rows but
 * leaves the match columns alone. View 41 gets each pair's results in order and counts of repeated
 * and changed results. Columns are fitted to their widest text at 8 pixels a byte plus 8.
 */
#include "views/BaseTeamViews.h"

#include "LaterViewFixture.h"

#include <gtest/gtest.h>

namespace tabelix::test {
namespace {

// A (the base team) wins at home on matchday 1, has an unplayed away match on
// matchday 2, draws and loses away on 3 and 4; E tops the table, so A stands
// in row 2.
std::vector<std::string> baseTeamSeason()
{
    // E has 6 points, A 4, B 3, C 1, and D and F none, which puts A in row 2 under the header and
    // E.
    return {
        seasonLine(1, "26/03/01", "A", "2-1", "B"), seasonLine(1, "26/03/01", "E", "5-0", "F"),
        seasonLine(2, "26/03/08", "D", "VS", "A"),  seasonLine(2, "26/03/08", "F", "0-3", "E"),
        seasonLine(3, "26/03/15", "C", "0-0", "A"), seasonLine(4, "26/03/22", "B", "3-0", "A"),
    };
}

struct BaseTeamView : ::testing::Test {
    LaterViewFixture f { baseTeamSeason() };
    // Club names are held in CP932, so the base team's name is converted before the views compare
    // it.
    void SetUp() override { f.state.baseTeam = toCp932("A"); }
};

TEST_F(BaseTeamView, OneColumnPerMatchInOrderOfPlay)
{
    f.show(40);
    const int b = f.rowOf("A");
    ASSERT_EQ(b, 2);
    const int rowB = f.rowOf("B");
    const int rowC = f.rowOf("C");
    const int rowD = f.rowOf("D");

    EXPECT_EQ(f.grid().colCount(), 8);
    EXPECT_EQ(f.grid().fixedCols(), 4);
    // Played matches by date, the unplayed matchday 2 last.
    const std::vector<std::string> headers { "01節H\n03/01", "03節A\n03/15", "04節A\n03/22", "02節A\n03/08" };
    // The base row shows A's result and running points: 3 after the win, 4 after the draw, still 4
    // after the loss and for the open match. Cells after the first start with a newline, so they
    // sit on the second line of the taller row.
    const std::vector<std::string> baseRow { "〇 3", "\n△ 4", "\n◆ 4", "\n-- 4" };
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(f.cell(4 + k, 0), headers[k]) << k;
        EXPECT_EQ(f.cell(4 + k, b), baseRow[k]) << k;
    }
    // Opponent cells show the result from A's side with A's goals first, so B's 3-0 home win reads
    // "◆ 0-3". A score appears only in that match's opponent row, so B's row is empty on matchday
    // 3.
    EXPECT_EQ(f.cell(4, rowB), "〇 2-1");
    EXPECT_EQ(f.cell(6, rowB), "◆ 0-3");
    EXPECT_EQ(f.cell(5, rowC), "△ 0-0");
    EXPECT_EQ(f.cell(7, rowD), "未試合");
    EXPECT_EQ(f.cell(5, rowB), "");

    // Column 3 sums up each pairing: B's two results in order, D's open match as "--", and nothing
    // for E, which A has not met.
    EXPECT_EQ(f.cell(3, b), "Home\nAway");
    EXPECT_EQ(f.cell(3, rowB), "〇◆");
    EXPECT_EQ(f.cell(3, rowC), "△");
    EXPECT_EQ(f.cell(3, rowD), "--");
    EXPECT_EQ(f.cell(3, f.rowOf("E")), "");
    // Column 2 holds the points, not the games.
    EXPECT_EQ(f.cell(2, b), "4");
    EXPECT_EQ(f.cell(2, rowB), "3");
    EXPECT_EQ(f.cell(0, 0), "順.Team");
    EXPECT_EQ(f.cell(2, 0), "勝点");
    EXPECT_EQ(f.cell(3, 0), "通季");

    // Two-line rows (header and base row) are 31 pixels high and other rows 17.
    EXPECT_EQ(f.grid().rowHeight(0), 31);
    EXPECT_EQ(f.grid().rowHeight(b), 31);
    EXPECT_EQ(f.grid().rowHeight(rowB), 17);
    EXPECT_EQ(f.state.slot(GridIndex::First).baseRow, b);
    // The trailing number is the grid slot, which is 2 when the view is shown in the second grid.
    EXPECT_EQ(toUtf8(f.state.messageLine.text), " 40  基準チームの結果 1");
    EXPECT_EQ(f.state.messageLine.fontColor, Colors::BlueColor);
}

TEST_F(BaseTeamView, WithoutBaseTeamOnlyTheTeamRowsAndARedMessage)
{
    // Each pass first shows a valid base, so the error must also clear the base row left by that
    // show.
    for (const char* base : { "Non", "", "Z" }) {
        SCOPED_TRACE(base);
        f.state.baseTeam = "A";
        f.show(40);
        ASSERT_EQ(f.state.slot(GridIndex::First).baseRow, 2);
        // A marker in a match header reveals whether the error path rewrites the match columns.
        f.grid().setCell(4, 0, "x");

        f.state.baseTeam = toCp932(base);
        f.show(40);
        EXPECT_EQ(toUtf8(f.state.messageLine.text),
                  " エラー！　＜基準チーム：選択なし＞チームの行をダブルクリックし、再度メニューで指定");
        EXPECT_EQ(f.state.messageLine.fontColor, Colors::RedColor);
        EXPECT_EQ(f.state.messageLine.fontSize, 18);
        EXPECT_EQ(f.season.teams.size(), 6u);
        // Team rows are written; the match columns are left as they were.
        EXPECT_EQ(f.cell(2, 2), "4");
        // Row 3 is B, whose "〇◆" summary from the valid show has been cleared.
        EXPECT_EQ(f.cell(3, 3), "");
        EXPECT_EQ(f.cell(4, 0), "x");
        EXPECT_EQ(f.grid().colCount(), 8);
        // No row is highlighted as the base team's any more.
        EXPECT_EQ(f.state.slot(GridIndex::First).baseRow, 0);
        EXPECT_NE(f.draw(0, 2).lastPaint()->brush, Colors::BaseTeamRowColor);
        EXPECT_NE(f.draw(0, 0).lastPaint()->brush, Colors::BaseTeamRowColor);
    }
}

TEST_F(BaseTeamView, BaseRowIsHighlightedTwoLinedAndCentredDown)
{
    f.show(40);
    const int b = 2;

    const RecordingCanvas name = f.draw(0, b);
    ASSERT_NE(name.lastPaint(), nullptr);
    EXPECT_EQ(name.lastPaint()->op, RecordingCanvas::Op::TextRect);
    EXPECT_EQ(name.lastPaint()->brush, Colors::BaseTeamRowColor);
    EXPECT_EQ(name.lastPaint()->x, 100);
    // A 16-pixel text line is centred in the 31-pixel row, (31 - 16) / 2 = 7 below the cell top at
    // 50.
    EXPECT_EQ(name.lastPaint()->y, 50 + (31 - 16) / 2);

    // Base row match cells are drawn as multi-line text, which keeps their leading newline; other
    // rows' match cells are single text rects.
    const RecordingCanvas away = f.draw(5, b);
    EXPECT_EQ(away.lastPaint()->op, RecordingCanvas::Op::MultiLine);
    EXPECT_EQ(away.lastPaint()->brush, Colors::BaseTeamRowColor);
    EXPECT_EQ(away.lastPaint()->text, toCp932("\n△ 4"));

    const RecordingCanvas header = f.draw(4, 0);
    EXPECT_EQ(header.lastPaint()->op, RecordingCanvas::Op::MultiLine);
    EXPECT_EQ(header.lastPaint()->brush, Colors::WindowColor);

    const RecordingCanvas other = f.draw(4, 3);
    EXPECT_EQ(other.lastPaint()->op, RecordingCanvas::Op::TextRect);
    EXPECT_EQ(other.lastPaint()->brush, Colors::WindowColor);
}

TEST_F(BaseTeamView, EachGridKeepsItsOwnBaseRow)
{
    // View 10 goes in grid 1 and view 40 in grid 2, so only grid 2's slot gets a base row and grid
    // 1 keeps the window colour.
    f.show(10, 1);
    f.show(40, 2);
    EXPECT_EQ(f.state.slot(GridIndex::Second).baseRow, 2);
    EXPECT_EQ(f.state.slot(GridIndex::First).baseRow, 0);
    EXPECT_EQ(toUtf8(f.state.messageLine.text), " 40  基準チームの結果 2");
    EXPECT_EQ(f.grid(2).rowHeight(2), 31);
    EXPECT_EQ(f.draw(1, 2, 2).lastPaint()->brush, Colors::BaseTeamRowColor);
    EXPECT_EQ(f.draw(1, 2, 1).lastPaint()->brush, Colors::WindowColor);
}

// A and B draw and then A wins; A beats C, whose return match is unplayed;
// B beats D twice; C and D meet three times, all draws.
std::vector<std::string> crossTableSeason()
{
    return {
        seasonLine(1, "26/03/01", "A", "1-1", "B"), seasonLine(1, "26/03/01", "C", "2-2", "D"),
        seasonLine(2, "26/03/08", "B", "0-2", "A"), seasonLine(2, "26/03/08", "D", "0-0", "C"),
        seasonLine(3, "26/03/15", "A", "1-0", "C"), seasonLine(3, "26/03/15", "B", "3-0", "D"),
        seasonLine(4, "26/03/22", "C", "VS", "A"),  seasonLine(4, "26/03/22", "B", "1-0", "D"),
        seasonLine(5, "26/03/29", "C", "0-0", "D"),
    };
}

TEST(CrossTableView, MeetingsAndSecondMeetingCounts)
{
    LaterViewFixture f { crossTableSeason() };
    f.show(41);
    ASSERT_EQ(f.rowOf("A"), 1);
    ASSERT_EQ(f.rowOf("B"), 2);
    ASSERT_EQ(f.rowOf("C"), 3);
    ASSERT_EQ(f.rowOf("D"), 4);
    EXPECT_EQ(f.grid().colCount(), 13);
    EXPECT_EQ(f.grid().rowCount(), 5);
    EXPECT_EQ(f.cell(9, 0), "A");
    EXPECT_EQ(f.cell(12, 0), "D");
    EXPECT_EQ(f.cell(7, 0), "上昇");

    struct Row {
        int r;
        std::vector<std::string> meetings; // against A, B, C, D
        std::vector<std::string> counts; // 〇〇 ◆◆ △△ 上昇 下降
    };
    // Meetings are listed in order from the row's own side, and an unplayed one shows as "- ". A's
    // △ then 〇 against B counts as 上昇, B's △◆ as 下降, and B's two wins over D once under 〇〇.
    const std::vector<Row> rows {
        { 1, { "", "△〇", "〇- ", "" }, { "0", "0", "0", "1", "0" } },
        { 2, { "△◆", "", "", "〇〇" }, { "1", "0", "0", "0", "1" } },
        { 3, { "◆- ", "", "", "△△△" }, { "0", "0", "0", "0", "0" } },
        { 4, { "", "◆◆", "△△△", "" }, { "0", "1", "0", "0", "0" } },
    };
    for (const Row& row : rows) {
        for (int j = 0; j < 4; ++j)
            EXPECT_EQ(f.cell(9 + j, row.r), row.meetings[j]) << row.r << " vs " << j;
        for (int k = 0; k < 5; ++k)
            EXPECT_EQ(f.cell(4 + k, row.r), row.counts[k]) << row.r << " count " << k;
    }
    EXPECT_EQ(toUtf8(f.state.messageLine.text),
              "　41  「上昇」「下降」は、2試合目が1試合目と比べ良かったか悪かったか、を示す");
    EXPECT_EQ(f.grid().colWidth(1), 0);
    EXPECT_EQ(f.grid().colWidth(0), 80);
    // "△△△" is the widest text of C's column: 6 bytes.
    EXPECT_EQ(f.grid().colWidth(11), 6 * 8 + 8);
}

TEST(CrossTableView, CountColumnsAreCentred)
{
    LaterViewFixture f { crossTableSeason() };
    f.show(41);
    const int width = f.grid().colWidth(7);
    const RecordingCanvas count = f.draw(7, 1);
    // A count's one-character text, 8 pixels wide, is centred in its column, while meeting texts
    // start at the cell's left edge.
    EXPECT_EQ(count.lastPaint()->x, 100 + (width - 8) / 2);
    const RecordingCanvas meetings = f.draw(10, 1);
    EXPECT_EQ(meetings.lastPaint()->x, 100);
}

TEST(FitColumnWidths, WidestTextPlusUnitAtLeastEight)
{
    LaterViewFixture f { { seasonLine(1, "26/03/01", "A", "1-0", "B") } };
    GridModel& g = f.grid();
    g.setColCount(4);
    g.setRowCount(3);
    // Column 0 holds only empty texts, so its preset width of 5 survives: fitting leaves a column
    // without text alone.
    g.setColWidth(0, 5);
    for (int c = 0; c < 4; ++c) {
        for (int r = 0; r < 3; ++r)
            g.setCell(c, r, "");
    }
    g.setCell(1, 2, "abc");
    g.setCell(2, 0, "a");
    g.setCell(3, 1, "abcdefghij");
    fitColumnWidths(f.ctx);
    EXPECT_EQ(g.colWidth(0), 5);
    // Three bytes at 8 pixels plus the 8-pixel unit give 24 + 8 = 32, and the single "a" gives 16.
    EXPECT_EQ(g.colWidth(1), 24 + 8);
    EXPECT_EQ(g.colWidth(2), 8 + 8);
    EXPECT_EQ(g.colWidth(3), 80 + 8);
}

} // namespace
} // namespace tabelix::test
