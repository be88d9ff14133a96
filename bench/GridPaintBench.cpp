#include "BenchApplication.h"
#include "season/AtomicFile.h"
#include "season/BuildSeason.h"
#include "views/CellRenderer.h"
#include "ui/GridFont.h"
#include "ui/GridPicture.h"
#include "ui/GridWidget.h"
#include "ui/QtCanvas.h"
#include "RecordingNotifier.h"
#include "BenchData.h"
#include "window/WindowCore.h"
#include "views/ViewProtocol.h"

#include <QApplication>
#include <QImage>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using namespace tabelix;
using bench::ensureApplication;

// J1 2019 built and shown in grid 1 of a window-sized grid widget.
struct ShownView {
    QFont font = gridFont();
    QtTextMeasurer measurer { font };
    test::RecordingNotifier notifier;
    WindowCore core { notifier, measurer, defaultFileWriter() };
    ViewState& state = core.view();
    ViewContext ctx = core.context();
    GridWidget widget;
    QImage target { 907, 650, QImage::Format_RGB32 };
    bool ok = false;

    explicit ShownView(int view)
    {
        const auto table = bench::readBenchData("2019VK.VKG");
        if (!table)
            return;
        state.FontUnit = fontUnit(font);
        if (core.showTable(*table) != 0)
            return;
        ShowView(ctx, view);
        widget.setGridFont(font);
        widget.setModel(&state.Grid[1]);
        widget.setCellPainter([this](int c, int r, const Rect& rect, Canvas& canvas) {
            drawGridCellForGrid(ctx, 1, c, r, rect, canvas);
        });
        widget.resize(target.size());
        widget.modelChanged();
        ok = true;
    }

    void paint() { widget.viewport()->render(&target); }
};

// One full repaint of the visible cells of a view.
void BM_PaintView(benchmark::State& bench)
{
    ensureApplication();
    ShownView shown(static_cast<int>(bench.range(0)));
    if (!shown.ok) {
        bench.SkipWithError("2019VK.VKG not found");
        return;
    }
    for (auto _ : bench)
        shown.paint();
}
BENCHMARK(BM_PaintView)->Arg(10)->Arg(11)->Arg(30)->Arg(41)->Unit(benchmark::kMillisecond);

// Scrolling by one row and one column, then the repaint that follows.
void BM_ScrollAndPaintView(benchmark::State& bench)
{
    ensureApplication();
    ShownView shown(static_cast<int>(bench.range(0)));
    if (!shown.ok) {
        bench.SkipWithError("2019VK.VKG not found");
        return;
    }
    shown.widget.resize(400, 300);
    shown.target = QImage(400, 300, QImage::Format_RGB32);
    int step = 0;
    for (auto _ : bench) {
        step = (step + 1) % 8;
        shown.widget.scrollTo(shown.state.Grid[1].fixedCols() + step, 1 + step);
        shown.paint();
    }
}
BENCHMARK(BM_ScrollAndPaintView)->Arg(11)->Arg(41)->Unit(benchmark::kMillisecond);

// The whole grid as a picture, as `tabelix view --format png` draws it.
void BM_RenderPicture(benchmark::State& bench)
{
    ensureApplication();
    ShownView shown(static_cast<int>(bench.range(0)));
    if (!shown.ok) {
        bench.SkipWithError("2019VK.VKG not found");
        return;
    }
    const CellPainter painter = [&shown](int c, int r, const Rect& rect, Canvas& canvas) {
        drawGridCellForGrid(shown.ctx, 1, c, r, rect, canvas);
    };
    for (auto _ : bench) {
        QImage picture = renderGridPicture(shown.state.Grid[1], shown.font, painter);
        benchmark::DoNotOptimize(picture);
    }
}
BENCHMARK(BM_RenderPicture)->Arg(11)->Arg(41)->Unit(benchmark::kMillisecond);

} // namespace
