#include "views/ColumnFit.h"
#include "DrawHelpers.h"
#include "TestData.h"
#include "ViewFixture.h"

#include <gtest/gtest.h>

#include <string>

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
    showView(f.ctx, 12);
    const GridModel& g = f.grid();
    std::vector<int> written;
    for (int c = 0; c < g.colCount(); ++c)
        written.push_back(g.colWidth(c));
    ASSERT_EQ(written[1], 0);
    ASSERT_LT(written[2], f.measurer.textWidth(g.cell(2, 0)));

    f.state.fitColumns = true;
    showView(f.ctx, 12);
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

// Letters of a proportional face: digits narrow, 'W' wide, full-width
// characters wider than two digits.
class ProportionalMeasurer : public TextMeasurer {
public:
    int textWidth(std::string_view text) const override
    {
        int width = 0;
        for (size_t i = 0; i < text.size(); ++i) {
            if (isDoubleByteAt(text, i)) {
                width += 24;
                ++i;
            } else {
                width += text[i] == 'W' ? 20 : text[i] >= '0' && text[i] <= '9' ? 4 : 8;
            }
        }
        return width;
    }
    int textHeight(std::string_view) const override { return 16; }
};

// A column of many long texts of narrow digits and one text of few bytes that
// is drawn wider than all of them: the column widens for that one, however
// many longer texts stand before it.
TEST(ColumnFit, aTextOfFewBytesButWideAsDrawnIsNotCut)
{
    for (const std::string& wide : { std::string("WWW"), toCp932("全角文字") }) {
        SCOPED_TRACE(toUtf8(wide));
        ProportionalMeasurer measurer;
        RecordingNotifier notifier;
        WindowCore core(notifier, measurer, defaultFileWriter());
        WindowModel& state = core.view();
        // A grid without a view's rules: texts from the cell's left edge.
        state.slot(GridIndex::First).view = 0;
        GridModel& g = state.slot(GridIndex::First).grid;
        g.setColCount(2);
        g.setRowCount(14);
        g.setColWidth(1, 60);
        for (int r = 1; r < 13; ++r)
            g.setCell(1, r, "1111111111");
        g.setCell(1, 13, wide);
        ViewContext ctx = core.context();
        fitColumnsToTexts(ctx);
        EXPECT_EQ(g.colWidth(1), std::max(60, measurer.textWidth(wide) + TextMarginRight));
    }
}

// Rows after a fill in a font whose line (16 pixels below a 2-pixel margin)
// is taller than the view's rows: each row holds its lines, a taller row
// keeps its height, a hidden row stays hidden, and an empty row takes the
// new default.
TEST(ColumnFit, rowsGrowToHoldTheirLines)
{
    FixedWidthMeasurer measurer(8, 16);
    RecordingNotifier notifier;
    WindowCore core(notifier, measurer, defaultFileWriter());
    WindowModel& state = core.view();
    state.slot(GridIndex::First).view = 0;
    GridModel& g = state.slot(GridIndex::First).grid;
    g.setColCount(3);
    g.setRowCount(5);
    g.setDefaultRowHeight(17);
    g.setColWidth(2, 0);
    const struct {
        int height;
        const char* text;
        const char* hiddenColumnText;
        int fitted;
    } rows[] = {
        { 20, "a\nb", "", 32 }, { 17, "x", "1\n2\n3", 18 }, { 0, "x", "", 0 },
        { 40, "x\n", "", 40 },  { 17, "", "", 18 },
    };
    for (int r = 0; r < 5; ++r) {
        g.setRowHeight(r, rows[r].height);
        g.setCell(1, r, rows[r].text);
        g.setCell(2, r, rows[r].hiddenColumnText);
    }
    ViewContext ctx = core.context();
    fitRowsToTexts(ctx);
    for (int r = 0; r < 5; ++r)
        EXPECT_EQ(g.rowHeight(r), rows[r].fitted) << r;
}

} // namespace
} // namespace tabelix::test
