// How the cost grows with the league: double round robin leagues of 20, 50,
// 100 and 200 teams (38, 98, 198 and 398 matchdays, all played). Building,
// and filling every view, at each size; the growth exponent between the two
// largest sizes, log(time ratio) / log(match-count ratio): 1 is linear in the
// matches, n log n comes out a little above 1.

#include "RecordingNotifier.h"
#include "season/BuildSeason.h"
#include "SyntheticLeague.h"
#include "views/FixedWidthMeasurer.h"
#include "views/ViewContext.h"
#include "views/ViewProtocol.h"
#include "views/ViewRegistry.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <ctime>
#include <map>
#include <string>

namespace {

using namespace tabelix;

const std::string& league(int teams)
{
    static std::map<int, std::string> tables;
    auto& table = tables[teams];
    if (table.empty())
        table = test::syntheticLeague(teams);
    return table;
}

double matches(int teams)
{
    return static_cast<double>(teams) * (teams - 1);
}

double cpuSeconds()
{
    return static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
}

struct ScaleBench {
    Season season;
    WindowModel state;
    test::RecordingNotifier notifier;
    FixedWidthMeasurer measurer;
    ViewContext ctx { season, state, notifier, measurer };

    bool build(int teams)
    {
        clearSeason(season);
        season.tableText = league(teams);
        return buildSeason(season, "J1", notifier).built();
    }

    // Every view of the catalogue once; returns the slowest view's seconds.
    double fillEveryView(int& slowestView)
    {
        double slowest = 0;
        for (const auto& item : viewsIn(ViewMenu::Results)) {
            if (!item.fill)
                continue;
            const double start = cpuSeconds();
            showView(ctx, item.number);
            const double took = cpuSeconds() - start;
            if (took > slowest) {
                slowest = took;
                slowestView = item.number;
            }
        }
        return slowest;
    }
};

// The best of a few runs, in processor seconds.
template<class F> double bestOf(int runs, F&& f)
{
    double best = 1e9;
    for (int i = 0; i < runs; ++i) {
        const double start = cpuSeconds();
        f();
        best = std::min(best, cpuSeconds() - start);
    }
    return best;
}

void BM_ScaleBuild(benchmark::State& state)
{
    const int teams = static_cast<int>(state.range(0));
    ScaleBench b;
    league(teams);
    for (auto _ : state) {
        const bool ok = b.build(teams);
        benchmark::DoNotOptimize(ok);
    }
    state.counters["matches"] = matches(teams);
    state.counters["teams"] = static_cast<double>(b.season.teams.size());
}
BENCHMARK(BM_ScaleBuild)->Arg(20)->Arg(50)->Arg(100)->Arg(200)->Unit(benchmark::kMillisecond);

// All views filled once after a build; the slowest view in milliseconds.
void BM_ScaleFillEveryView(benchmark::State& state)
{
    const int teams = static_cast<int>(state.range(0));
    ScaleBench b;
    if (!b.build(teams)) {
        state.SkipWithError("build failed");
        return;
    }
    double slowest = 0;
    int slowestView = 0;
    for (auto _ : state) {
        int view = 0;
        const double s = b.fillEveryView(view);
        if (s > slowest) {
            slowest = s;
            slowestView = view;
        }
    }
    state.counters["slowest_view"] = slowestView;
    state.counters["slowest_ms"] = slowest * 1e3;
}
BENCHMARK(BM_ScaleFillEveryView)->Arg(20)->Arg(50)->Arg(100)->Arg(200)->Unit(benchmark::kMillisecond);

// The growth exponents between 100 and 200 teams, of the build and of
// filling every view.
void BM_ScaleGrowth(benchmark::State& state)
{
    ScaleBench b;
    double buildExponent = 0;
    double viewsExponent = 0;
    for (auto _ : state) {
        const double build100 = bestOf(3, [&] { b.build(100); });
        int view = 0;
        const double views100 = bestOf(2, [&] { b.fillEveryView(view); });
        const double build200 = bestOf(3, [&] { b.build(200); });
        const double views200 = bestOf(2, [&] { b.fillEveryView(view); });
        const double ratio = std::log(matches(200) / matches(100));
        buildExponent = std::log(build200 / build100) / ratio;
        viewsExponent = std::log(views200 / views100) / ratio;
    }
    state.counters["build_exponent"] = buildExponent;
    state.counters["views_exponent"] = viewsExponent;
}
BENCHMARK(BM_ScaleGrowth)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
