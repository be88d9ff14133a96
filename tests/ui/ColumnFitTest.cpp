#include "RecordingNotifier.h"
#include "season/Cp932.h"
#include "season/Settings.h"
#include "TestData.h"
#include "ui/GridFont.h"
#include "ui/QtCanvas.h"
#include "views/CellRenderer.h"
#include "views/RecordingCanvas.h"
#include "views/ViewProtocol.h"
#include "views/ViewRegistry.h"
#include "window/WindowCore.h"

#include <gtest/gtest.h>
#include <QImage>
#include <QPainter>

#include <algorithm>

namespace tabelix {
namespace {

// Keeps the drawing calls, measuring texts as the painter does.
class PainterMeasuredCanvas : public RecordingCanvas {
public:
    explicit PainterMeasuredCanvas(const QtCanvas& painter)
        : m_painter(painter)
    { }
    int textWidth(std::string_view text) const override { return m_painter.textWidth(text); }
    int textHeight(std::string_view text) const override { return m_painter.textHeight(text); }

private:
    const QtCanvas& m_painter;
};

// Every text of every view, the headings included, lies inside its cell with a
// margin at the smallest and the largest grid font, its lines above the
// cell's bottom, drawn by the views' rules
// and measured as the painter measures it: the J1 of 2019 with FC東京 as the
// base team, standing after matchday 30 so that the outlook has open matches.
TEST(ColumnFit, everyViewShowsEveryTextWholeAtEveryFontSize)
{
    const std::string table = test::readTestData("2019VK.VKG");
    for (const int points : { Settings::MinFontSize, Settings::MaxFontSize }) {
        SCOPED_TRACE(points);
        const QFont font = gridFont(pointsToPixels(points));
        QtTextMeasurer measurer(font);
        test::RecordingNotifier notifier;
        WindowCore core(notifier, measurer, defaultFileWriter());
        core.view().fontUnit = fontUnit(font);
        ASSERT_EQ(core.showTable(table), 0);
        core.season().selectedMatchday = 30;
        core.view().baseTeam = toCp932("FC東京");
        core.view().matchdayEntry = "17";

        QImage image(1, 1, QImage::Format_RGB32);
        QPainter painter(&image);
        Cp932TextCache cache;
        QtCanvas qtCanvas(painter, font, cache);
        PainterMeasuredCanvas canvas(qtCanvas);
        for (const auto& item : viewsIn(ViewMenu::Results)) {
            const int v = item.number;
            // 52 only shows its box.
            if (v == 52)
                continue;
            SCOPED_TRACE(v);
            ViewContext ctx = core.context();
            showView(ctx, v);
            const GridModel& grid = core.view().slot(GridIndex::First).grid;
            int cut = 0;
            for (int c = 0; c < grid.colCount(); ++c) {
                if (grid.colWidth(c) <= 0)
                    continue;
                for (int r = 0; r < grid.rowCount() && cut < 5; ++r) {
                    if (grid.rowHeight(r) <= 0)
                        continue;
                    const Rect rect { 0, 0, grid.colWidth(c), grid.rowHeight(r) };
                    canvas.clear();
                    drawGridCellForGrid(ctx.state, GridIndex::First, c, r, rect, canvas);
                    const RecordingCanvas::Call* text = canvas.lastText();
                    if (!text || text->text.empty())
                        continue;
                    // Every line above the cell's bottom edge.
                    const bool multiLine = text->op == RecordingCanvas::Op::MultiLine;
                    const int lines = multiLine
                        ? static_cast<int>(std::count(text->text.begin(), text->text.end() - 1, '\n')) + 1
                        : 1;
                    const int bottom = (multiLine ? text->rect.top : text->y) + lines * canvas.textHeight(text->text);
                    if (bottom > text->rect.bottom && cut < 5) {
                        ++cut;
                        ADD_FAILURE() << "view " << v << " column " << c << " row " << r << ": " << toUtf8(text->text)
                                      << " ends at " << bottom << " below a cell " << text->rect.top << " to "
                                      << text->rect.bottom;
                    }
                    if (multiLine)
                        continue;
                    const int end = text->x + canvas.textWidth(text->text);
                    if (text->x < text->rect.left || end + 2 > text->rect.right) {
                        ++cut;
                        ADD_FAILURE() << "view " << v << " column " << c << " row " << r << ": " << toUtf8(text->text)
                                      << " from " << text->x << " to " << end << " in a cell " << text->rect.left
                                      << " to " << text->rect.right;
                    }
                }
            }
        }
    }
}

} // namespace
} // namespace tabelix
