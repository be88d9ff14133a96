#include "LaterViewFixture.h"

#include <gtest/gtest.h>

namespace tabelix::test {

// A view's column separators (the lines on a cell's right edge) and where its
// texts start; the cases stand in each view's test file.
TEST_P(ColumnEdges, SeparatorsAndCentring)
{
    const EdgeCase& view = GetParam();
    LaterViewFixture f { view.season };
    f.show(view.view);
    const auto row = [&](int r) { return r == teamRow ? f.rowOf(view.team) : r; };
    for (const EdgeCell& cell : view.edges) {
        const int r = row(cell.r);
        EXPECT_EQ(rightEdgeLines(f.draw(cell.c, r), 100 + f.grid().colWidth(cell.c)), cell.lines) << cell.c << "," << r;
    }
    for (const TextCell& cell : view.texts) {
        const int r = row(cell.r);
        const RecordingCanvas canvas = f.draw(cell.c, r);
        ASSERT_NE(canvas.lastText(), nullptr) << cell.c << "," << r;
        const int offset = cell.offset >= 0 ? cell.offset : (f.grid().colWidth(cell.c) - cell.centredWidth) / 2;
        EXPECT_EQ(canvas.lastText()->x, 100 + offset) << cell.c << "," << r;
    }
}

} // namespace tabelix::test
