#include "BenchApplication.h"
#include "BenchData.h"
#include "BenchWindow.h"
#include "SyntheticLeague.h"
#include "ui/GridPicture.h"
#include "ui/GridWidget.h"
#include "views/CellRenderer.h"
#include "views/ViewRegistry.h"

#include <QApplication>
#include <QImage>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <ctime>
#include <memory>

#include <sys/resource.h>

namespace {

using namespace tabelix;
using bench::BenchWindow;
using bench::ensureApplication;

// J1 2019 built and one view shown in grid 1 of a window-sized grid widget.
struct ShownView : BenchWindow {
    bool ok = false;

    explicit ShownView(int view)
    {
        const auto table = bench::readBenchData("2019VK.VKG");
        if (!table || !load(*table))
            return;
        show(view);
        ok = true;
    }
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
        shown.widget.scrollTo(shown.state.slot(GridIndex::First).grid.fixedCols() + step, 1 + step);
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
        drawGridCellForGrid(shown.state, GridIndex::First, c, r, rect, canvas);
    };
    for (auto _ : bench) {
        QImage picture = renderGridPicture(shown.state.slot(GridIndex::First).grid, shown.font, painter);
        benchmark::DoNotOptimize(picture);
    }
}
BENCHMARK(BM_RenderPicture)->Arg(11)->Arg(41)->Unit(benchmark::kMillisecond);

// The first show of one view in a league of many teams, after the views before
// it in the menu were shown once, as a user stepping through them sees it:
// what the texts' layouts and glyphs cost when they are new. The fill and the
// paint are timed apart, and the paint once more. TABELIX_BENCH_VIEW names the
// view (default 20) and TABELIX_BENCH_TEAMS the league's size (default 200).
// The argument fit is 0 for that fill without fitting the columns to their
// texts and 1 with it, so that the two stand side by side.
// The three paints are functions of their own that the compiler may not fold
// into one, so that a profiler can count one alone
// (valgrind --tool=callgrind --collect-atstart=no --toggle-collect='*paintFirstShow*').
__attribute__((noipa)) void paintFirstShow(GridWidget& widget, QImage& target)
{
    widget.viewport()->render(&target);
    benchmark::ClobberMemory();
}

__attribute__((noipa)) void paintSecondShow(GridWidget& widget, QImage& target)
{
    widget.viewport()->render(&target);
    benchmark::ClobberMemory();
}

__attribute__((noipa)) void paintEarlierView(GridWidget& widget, QImage& target)
{
    widget.viewport()->render(&target);
}

// Pages the process touched for the first time so far: a first show pays for
// each of them.
long minorFaults()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt;
}

void BM_FirstShowOfView(benchmark::State& bench)
{
    ensureApplication();
    const char* viewText = std::getenv("TABELIX_BENCH_VIEW");
    const char* teamsText = std::getenv("TABELIX_BENCH_TEAMS");
    const int view = viewText ? std::atoi(viewText) : 20;
    const int teams = teamsText ? std::atoi(teamsText) : 200;
    for (auto _ : bench) {
        BenchWindow window;
        if (!window.load(test::syntheticLeague(teams))) {
            bench.SkipWithError("build failed");
            return;
        }
        for (const auto& item : viewsIn(ViewMenu::Results)) {
            if (item.number == view)
                break;
            if (!item.fill)
                continue;
            window.show(item.number);
            paintEarlierView(window.widget, window.target);
        }
        window.state.fitColumns = bench.range(0) != 0;
        const long faultsBefore = minorFaults();
        const std::clock_t start = std::clock();
        window.show(view);
        const std::clock_t filled = std::clock();
        const long faultsFilled = minorFaults();
        paintFirstShow(window.widget, window.target);
        const std::clock_t end = std::clock();
        bench.counters["fill_faults"] = static_cast<double>(faultsFilled - faultsBefore);
        bench.counters["paint_faults"] = static_cast<double>(minorFaults() - faultsFilled);
        bench.counters["fill_ms"] = 1e3 * static_cast<double>(filled - start) / CLOCKS_PER_SEC;
        bench.counters["paint_ms"] = 1e3 * static_cast<double>(end - filled) / CLOCKS_PER_SEC;
        // The same view painted once more: the texts drawn a second time.
        const std::clock_t again = std::clock();
        paintSecondShow(window.widget, window.target);
        bench.counters["again_ms"] = 1e3 * static_cast<double>(std::clock() - again) / CLOCKS_PER_SEC;
    }
}
BENCHMARK(BM_FirstShowOfView)->ArgName("fit")->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
