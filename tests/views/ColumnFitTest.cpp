#include "DrawHelpers.h"
#include "TestData.h"
#include "ViewFixture.h"
#include "views/ColumnFit.h"

#include <gtest/gtest.h>

namespace tabelix::test {
namespace {

// 勝点累計 of a whole season: its Gm数 and 勝点 columns are narrower than
// their texts in the 8-pixel measurer, the team names and running totals fit.
// Fitting widens exactly the columns a text would overrun, keeps the others and
// the hidden column, and afterwards every text ends inside its cell with the
// margin, whether it is centred or starts at the left.
TEST(ColumnFit, widensOnlyTheColumnsATextWouldOverrun)
{
    ViewFixture f(12);
    ASSERT_EQ(f.load(readTestData("2019VK.VKG")), 0);
    ShowView(f.ctx, 12);
    const GridModel& g = f.grid();
    std::vector<int> written;
    for (int c = 0; c < g.colCount(); ++c)
        written.push_back(g.colWidth(c));
    ASSERT_EQ(written[1], 0);
    ASSERT_LT(written[2], f.measurer.textWidth(g.cell(2, 0)));

    f.state.fitColumns = true;
    ShowView(f.ctx, 12);
    EXPECT_EQ(g.colWidth(1), 0);
    int widened = 0;
    for (int c = 0; c < g.colCount(); ++c) {
        EXPECT_GE(g.colWidth(c), written[c]) << c;
        int widest = 0;
        RecordingCanvas canvas;
        for (int r = 0; r < g.rowCount() && g.colWidth(c) > 0; ++r) {
            canvas.clear();
            drawGridCellForGrid(f.state, GridIndex::First, c, r, Rect { 0, 0, g.colWidth(c), g.rowHeight(r) }, canvas);
            const RecordingCanvas::Call* text = canvas.lastText();
            if (!text || text->text.empty())
                continue;
            const int end = text->x + canvas.textWidth(text->text);
            EXPECT_GE(text->x, 0) << c << "," << r;
            EXPECT_LE(end + TextMarginRight, g.colWidth(c)) << c << "," << r;
            widest = std::max(widest, end + TextMarginRight);
        }
        if (g.colWidth(c) != written[c]) {
            ++widened;
            // No wider than the widest text needs, give or take the pixel a
            // centred text's rounding costs.
            EXPECT_LE(g.colWidth(c), widest + 1) << c;
        }
    }
    EXPECT_GE(widened, 2);
    EXPECT_EQ(g.colWidth(0), written[0]);
}

} // namespace
} // namespace tabelix::test
