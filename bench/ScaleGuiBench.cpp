// A view switch in a league of 200 teams as the user sees it: the view set up
// and filled, then the grid widget's paint of the window-sized grid, for every
// view; the slowest one against one frame budget of 16 ms.

#include "BenchApplication.h"
#include "BenchWindow.h"
#include "SyntheticLeague.h"
#include "views/ViewRegistry.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <map>

namespace {

using namespace tabelix;
using bench::BenchWindow;
using bench::ensureApplication;

void BM_ScaleViewSwitchWithPaint(benchmark::State& bench)
{
    ensureApplication();
    const int teams = static_cast<int>(bench.range(0));
    BenchWindow window;
    if (!window.load(test::syntheticLeague(teams))) {
        bench.SkipWithError("build failed");
        return;
    }

    // The first show of a view pays for what later shows reuse (the texts'
    // layouts, the cells' storage, the team match lists), so first and later
    // shows are reported apart.
    struct Slowest {
        double ms = 0;
        double fillMs = 0;
        int view = 0;
    };
    Slowest first;
    Slowest later;
    struct Shows {
        double first = 0;
        double firstFill = 0;
        double later = 0; // the slowest later show
        double laterFill = 0;
    };
    std::map<int, Shows> perView;
    bool firstRound = true;
    for (auto _ : bench) {
        for (const auto& item : viewsIn(ViewMenu::Results)) {
            if (!item.fill)
                continue;
            const std::clock_t start = std::clock();
            window.show(item.number);
            const std::clock_t filled = std::clock();
            window.paint();
            // Processor time: other work on a busy machine does not count.
            const std::clock_t end = std::clock();
            const double ms = 1e3 * static_cast<double>(end - start) / CLOCKS_PER_SEC;
            const double fillMs = 1e3 * static_cast<double>(filled - start) / CLOCKS_PER_SEC;
            Slowest& slot = firstRound ? first : later;
            if (ms > slot.ms)
                slot = { ms, fillMs, item.number };
            Shows& shows = perView[item.number];
            if (firstRound)
                shows = { ms, fillMs, 0, 0 };
            else if (ms > shows.later)
                shows.later = ms, shows.laterFill = fillMs;
        }
        firstRound = false;
    }
    bench.counters["first_view"] = first.view;
    bench.counters["first_ms"] = first.ms;
    // How much of the slowest switch is the view's fill, the rest being paint.
    bench.counters["first_fill_ms"] = first.fillMs;
    bench.counters["later_view"] = later.view;
    bench.counters["later_ms"] = later.ms;
    bench.counters["later_fill_ms"] = later.fillMs;
    if (std::getenv("TABELIX_BENCH_PER_VIEW")) {
        for (const auto& [view, shows] : perView)
            std::fprintf(stderr, "%d teams, view %3d: first %6.1f ms (fill %5.1f), later %6.1f ms (fill %5.1f)\n",
                         teams, view, shows.first, shows.firstFill, shows.later, shows.laterFill);
    }
}
BENCHMARK(BM_ScaleViewSwitchWithPaint)->Arg(20)->Arg(200)->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace
