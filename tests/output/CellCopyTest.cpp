/*
 * Tests cellCopyText, which writes a grid as tab-separated text. Every cell is followed by a tab
 * and every row ends with CR LF. Only a cell holding a line feed is put in double quotes.
 */
#include "output/CellCopy.h"
#include "season/Cp932.h"

#include <gtest/gtest.h>

namespace tabelix {
namespace {

GridModel grid(int cols, int rows)
{
    GridModel g;
    g.setColCount(cols);
    g.setRowCount(rows);
    return g;
}

TEST(CellCopy, EveryCellFollowedByTabAndEveryRowByCrLf)
{
    GridModel g = grid(2, 2);
    g.setCell(0, 0, "A");
    g.setCell(1, 0, "B");
    g.setCell(0, 1, "C");
    g.setCell(1, 1, "D");
    EXPECT_EQ(cellCopyText(g), "A\tB\t\r\nC\tD\t\r\n");
}

TEST(CellCopy, LineFeedCellIsQuotedAndNothingElseIsEscaped)
{
    GridModel g = grid(3, 1);
    g.setCell(0, 0, jp("Gm\n数"));
    g.setCell(1, 0, "say \"hi\"\tthere");
    // The third cell was never set but still gives its tab, and the second cell's quotes and tab
    // are copied raw.
    EXPECT_EQ(cellCopyText(g), "\"" + jp("Gm\n数") + "\"\tsay \"hi\"\tthere\t\t\r\n");
}

TEST(CellCopy, HiddenAndNeverWrittenCellsAreCopiedEmptyCellsBeyondCountsAreNot)
{
    GridModel g = grid(3, 2);
    // A width of 0 hides column 1, yet the column is still copied, while cells set outside the 3
    // by 2 counts are left out.
    g.setColWidth(1, 0);
    g.setCell(1, 1, "1");
    g.setCell(5, 1, "beyond");
    g.setCell(0, 4, "below");
    EXPECT_EQ(cellCopyText(g), "\t\t\t\r\n\t1\t\t\r\n");
}

} // namespace
} // namespace tabelix
