#include "views/GridModel.h"

#include <gtest/gtest.h>

namespace tabelix {
namespace {

// Writing in place grows the cell store as a string grid's cells would, keeps
// what is outside the written range, and leaves a negative index harmless.
TEST(GridModel, WritesInPlaceGrowingTheCells)
{
    GridModel g;
    g.setCell(5, 2, "kept");
    g.cellForWrite(1, 3) = "b";
    EXPECT_EQ(g.cell(1, 3), "b");

    const auto row = g.rowForWrite(2, 3);
    ASSERT_EQ(row.size(), 3u);
    row[0] = "a";
    EXPECT_EQ(g.cell(0, 2), "a");
    EXPECT_EQ(g.cell(5, 2), "kept");
    EXPECT_EQ(g.rowForWrite(7, 10).size(), 10u);
    EXPECT_EQ(g.cell(9, 7), "");

    EXPECT_TRUE(g.rowForWrite(-1, 4).empty());
    g.cellForWrite(-1, 0) = "scratch";
    EXPECT_EQ(g.cell(-1, 0), "");
}

} // namespace
} // namespace tabelix
