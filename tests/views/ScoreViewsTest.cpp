/*
 * Tests the score-count view (70), the monthly record view (90), the attendance views (100, 101)
 * and groupThousands, on small seasons built from seasonLine. LaterViewFixture loads the lines,
 * and show picks a view. rowOf and cell find a team's row and read from it, so expectations do not
 * depend on standings order. The ColumnEdges instantiation at the end gives the shared edge test
 * each view's season, the separator lines expected per column and row, and the text offsets inside
 * cells.
 */
#include "views/ScoreViews.h"

#include "LaterViewFixture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace tabelix::test {
namespace {

// A draws 0-0, loses 1-4, wins 5-2 and has one open match, so its counts touch goals 0, 1, 2, 4
// and 5.
std::vector<std::string> scoreCountsSeason()
{
    return {
        seasonLine(1, "26/03/01", "A", "0-0", "B"),
        seasonLine(2, "26/03/08", "C", "4-1", "A"),
        seasonLine(3, "26/03/15", "A", "5-2", "D"),
        seasonLine(4, "26/03/22", "A", "VS", "B"),
    };
}

TEST(ScoreCountsView, MatchesByGoals)
{
    LaterViewFixture f { scoreCountsSeason() };
    f.show(70);
    const int a = f.rowOf("A");
    const std::vector<std::string> expected { "1", "1", "0", "0", "1", "1", "0", "1", "0", "1", "6", "6", "0" };
    // Columns 4–8 count matches by goals scored (0, 1, 2, 3, four or more) and 9–13 do the same
    // for goals conceded. Then come totals for and against and the difference. A's 0-0, 1-4 and
    // 5-2 give 1,1,0,0,1 and 1,0,1,0,1, then 6, 6 and 0; the open match counts nowhere.
    for (int k = 0; k < 13; ++k)
        EXPECT_EQ(f.cell(4 + k, a), expected[k]) << 4 + k;
    // C's 4-1 over A gives C a difference of 3 in the last column.
    EXPECT_EQ(f.cell(16, f.rowOf("C")), "3");
    EXPECT_EQ(f.grid().colCount(), 17);
    EXPECT_EQ(f.grid().fixedCols(), 4);
    // Column 1 has zero width in this view.
    EXPECT_EQ(f.grid().colWidth(1), 0);
    EXPECT_EQ(f.cell(13, 0), "4以上");
    EXPECT_EQ(toUtf8(f.state.messageLine.text), "  70 得失点別試合数");
}

TEST(MonthlyRecordView, OneColumnPerMonth)
{
    // A: a 2-1 win and a 0-0 draw in March, a 1-3 loss in April.
    LaterViewFixture f { {
        seasonLine(1, "26/03/01", "A", "2-1", "B"),
        seasonLine(2, "26/03/08", "A", "0-0", "C"),
        seasonLine(3, "26/04/05", "B", "3-1", "A"),
    } };
    f.show(90);
    ASSERT_EQ(f.rowOf("A"), 1);
    ASSERT_EQ(f.rowOf("B"), 2);
    ASSERT_EQ(f.rowOf("C"), 3);
    EXPECT_EQ(f.cell(4, 0), "26/03");
    EXPECT_EQ(f.cell(5, 0), "26/04");
    EXPECT_EQ(f.cell(0, 0), "順.Team");
    EXPECT_EQ(f.cell(3, 0), "勝点");
    // A month cell reads wins-draws-losses, then goals for and goals against. A's March is a 2-1
    // win and a 0-0 draw, so "1-1-0  2  1".
    EXPECT_EQ(f.cell(4, 1), "1-1-0  2  1");
    EXPECT_EQ(f.cell(5, 1), "0-0-1  1  3");
    EXPECT_EQ(f.cell(4, 2), "0-0-1  1  2");
    EXPECT_EQ(f.cell(5, 2), "1-0-0  3  1");
    EXPECT_EQ(f.cell(4, 3), "0-1-0  0  0");
    // C played only in March, so its April cell stays empty.
    EXPECT_EQ(f.cell(5, 3), "");
    EXPECT_EQ(f.grid().colCount(), 6);
    EXPECT_EQ(f.grid().fixedCols(), 4);
    EXPECT_EQ(f.grid().colWidth(2), 24);
    EXPECT_EQ(f.grid().colWidth(3), 24);
    // Month columns are 11 × 8 + 8 = 96 pixels wide.
    EXPECT_EQ(f.grid().colWidth(4), 11 * 8 + 8);
    EXPECT_EQ(toUtf8(f.state.messageLine.text), "  90 月別成績  勝敗表示・得点・失点");
}

TEST(MonthlyRecordView, SameTeamEndsOneMonthAndStartsTheNext)
{
    // Q is the last row of March and the first row of April.
    LaterViewFixture f { {
        seasonLine(1, "26/03/01", "P", "1-0", "Q"),
        seasonLine(2, "26/04/05", "Q", "1-0", "R"),
    } };
    f.show(90);
    const int q = f.rowOf("Q");
    ASSERT_EQ(q, 2);
    // Q loses 0-1 in March and wins 1-0 in April. Both land in Q's one row, though P plays only in
    // March and R only in April.
    EXPECT_EQ(f.cell(4, q), "0-0-1  0  1");
    EXPECT_EQ(f.cell(5, q), "1-0-0  1  0");
    EXPECT_EQ(f.cell(5, f.rowOf("P")), "");
    EXPECT_EQ(f.cell(4, f.rowOf("R")), "");
}

TEST(MonthlyRecordView, MonthsComeBackAcrossMatchdays)
{
    // A rescheduled match: A's April matches sit either side of one in March,
    // and both still land in one April cell, after the March column.
    LaterViewFixture f { {
        seasonLine(1, "26/04/05", "A", "1-0", "B"),
        seasonLine(2, "26/03/01", "C", "2-2", "A"),
        seasonLine(3, "26/04/12", "A", "0-3", "C"),
    } };
    f.show(90);
    const int a = f.rowOf("A");
    EXPECT_EQ(f.cell(4, 0), "26/03");
    EXPECT_EQ(f.cell(5, 0), "26/04");
    // A's March draw 2-2 fills column 4. Its April 1-0 win and 0-3 loss add up in column 5 as
    // 1-0-1, 1 for, 3 against.
    EXPECT_EQ(f.cell(4, a), "0-1-0  2  2");
    EXPECT_EQ(f.cell(5, a), "1-0-1  1  3");
    EXPECT_EQ(f.grid().colCount(), 6);
}

TEST(MonthlyRecordView, ManyMonthsStayInOrder)
{
    // Forty months out of order: more than a season has, so the months are
    // sorted out of every record.
    std::vector<std::string> lines;
    for (int i = 0; i < 40; ++i) {
        // i * 7 mod 40 visits each of months 0..39 once, since 7 and 40 share no factor. month /
        // 12 and month % 12 + 1 then give year 20..23 and month 1..12, so month 39 is 23/04.
        const int month = (i * 7) % 40;
        char date[16];
        std::snprintf(date, sizeof date, "%02d/%02d/01", 20 + month / 12, month % 12 + 1);
        lines.push_back(seasonLine(i + 1, date, "A", "1-0", "B"));
    }
    LaterViewFixture f { lines };
    f.show(90);
    // Four fixed columns plus forty month columns.
    ASSERT_EQ(f.grid().colCount(), 44);
    EXPECT_EQ(f.cell(4, 0), "20/01");
    EXPECT_EQ(f.cell(15, 0), "20/12");
    EXPECT_EQ(f.cell(16, 0), "21/01");
    EXPECT_EQ(f.cell(43, 0), "23/04");
    for (int c = 4; c < 44; ++c)
        EXPECT_EQ(f.cell(c, f.rowOf("A")), "1-0-0  1  0") << c;
}

TEST(MonthlyRecordView, NoResultNoMonth)
{
    LaterViewFixture f { { seasonLine(1, "26/03/01", "P", "VS", "Q") } };
    f.show(90);
    // With only an open match there is no month, yet one blank column still follows the four fixed
    // ones. The rows are the header plus P and Q.
    EXPECT_EQ(f.grid().colCount(), 5);
    EXPECT_EQ(f.cell(4, 0), "");
    EXPECT_EQ(f.grid().rowCount(), 3);
}

TEST(Attendance, ThousandsGrouping)
{
    // INT64_MIN has no positive counterpart in int64_t, so this case checks that grouping copes
    // with the most negative value.
    const std::vector<std::pair<int64_t, std::string>> cases {
        { 0, "0" },
        { 999, "999" },
        { 1000, "1,000" },
        { 12345, "12,345" },
        { 123456, "123,456" },
        { 1234567, "1,234,567" },
        { -1234, "-1,234" },
        { INT64_MIN, "-9,223,372,036,854,775,808" },
    };
    for (const auto& [value, text] : cases)
        EXPECT_EQ(groupThousands(value), text);
}

std::vector<std::string> attendanceSeason()
{
    // A's home matches drew 12,345 and 8,000; its third is not played. C and
    // D have no home match; D plays only on matchday 4.
    return {
        seasonLine(1, "26/03/01", "A", "1-0", "B", "12,345"),
        seasonLine(2, "26/03/08", "B", "0-0", "A", "5,000"),
        seasonLine(3, "26/03/15", "A", "2-2", "C", "8,000"),
        seasonLine(4, "26/03/22", "A", "VS", "D", ""),
    };
}

TEST(AttendanceView, HomeFiguresAndAverage)
{
    LaterViewFixture f { attendanceSeason() };
    f.show(100);
    const int a = f.rowOf("A");
    EXPECT_EQ(f.cell(5, a), " 12,345 ");
    EXPECT_EQ(f.cell(6, a), "  8,000 ");
    EXPECT_EQ(f.cell(7, a), "      0 ");
    // The average covers played home matches only: (12,345 + 8,000) / 2 = 10,172.5, shown as
    // 10,172. The open third match shows 0 but is left out of it.
    EXPECT_EQ(f.cell(4, a), "  10,172");
    const int b = f.rowOf("B");
    EXPECT_EQ(f.cell(5, b), "  5,000 ");
    // B has a single home match, so its second match column is empty; C, with no home match, is
    // empty from the average on.
    EXPECT_EQ(f.cell(6, b), "");
    EXPECT_EQ(f.cell(4, b), "   5,000");
    const int c = f.rowOf("C");
    EXPECT_EQ(f.cell(4, c), "");
    EXPECT_EQ(f.cell(5, c), "");
    EXPECT_EQ(f.cell(4, f.rowOf("D")), "");

    EXPECT_EQ(f.cell(4, 0), "平均人数");
    EXPECT_EQ(f.cell(5, 0), "  01");
    EXPECT_EQ(f.cell(7, 0), "  03");
    EXPECT_EQ(f.grid().colCount(), 8);
    EXPECT_EQ(f.grid().fixedCols(), 5);
    EXPECT_EQ(f.grid().colWidth(0), 80);
    EXPECT_EQ(f.grid().colWidth(2), 24);
    EXPECT_EQ(f.grid().colWidth(4), 72);
    EXPECT_EQ(f.grid().colWidth(5), 64);
    EXPECT_EQ(toUtf8(f.state.messageLine.text), "  100 入場観客数");
}

TEST(AttendanceView, OpponentsAddedInView101)
{
    LaterViewFixture f { attendanceSeason() };
    f.show(101);
    const int a = f.rowOf("A");
    // View 101 appends the opponent's name after each figure, and its match columns grow from 64
    // to 104 pixels.
    EXPECT_EQ(f.cell(5, a), " 12,345 B");
    EXPECT_EQ(f.cell(7, a), "      0 D");
    EXPECT_EQ(f.cell(4, a), "  10,172");
    EXPECT_EQ(f.grid().colWidth(5), 104);
    EXPECT_EQ(toUtf8(f.state.messageLine.text), "  101 入場観客数");
}

const Lines blue1 { { Colors::BlueColor, 1 } };
const Lines blue3 { { Colors::BlueColor, 3 } };

// Each EdgeCase names a view, its season, the separator lines expected per column and row, and
// text offsets. The offset (24 - 8) / 2 = 8 is the room a single 8-pixel character leaves in a
// 24-pixel column, halved.
INSTANTIATE_TEST_SUITE_P(
    ScoreViews, ColumnEdges,
    ::testing::Values(
        EdgeCase {
            "ScoreCounts",
            70,
            scoreCountsSeason(),
            columnsInRows({ { 2, {} }, { 3, blue3 }, { 7, {} }, { 8, blue3 }, { 13, blue3 }, { 16, {} } }, { teamRow }),
            { { 14, teamRow, -1, 8 } } },
        EdgeCase { "MonthlyRecord",
                   90,
                   { seasonLine(1, "26/03/01", "A", "2-1", "B") },
                   { { 0, 1, {} }, { 2, 1, {} }, { 2, 0, {} }, { 4, 0, blue1 }, { 4, 1, blue1 } },
                   { { 0, 1, 3 }, { 2, 1, (24 - 8) / 2 }, { 2, 0, 3 }, { 4, 0, -1, 40 }, { 4, 1, 3 } } },
        // The red line stands after the average.
        EdgeCase {
            "Attendance",
            100,
            attendanceSeason(),
            columnsInRows({ { 3, {} }, { 4, { { Colors::RedColor, 1 } } }, { 5, blue1 }, { 7, blue1 } }, { 0, 1 }),
            { { 3, 1, (24 - 8) / 2 } } }),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace tabelix::test
