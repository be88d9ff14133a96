#include "BenchData.h"
#include "RecordingNotifier.h"
#include "season/BuildSeason.h"
#include "views/FixedWidthMeasurer.h"
#include "views/ViewContext.h"
#include "views/ViewProtocol.h"
#include "views/ViewRegistry.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

namespace {

using namespace tabelix;

const std::string& j1Bytes()
{
    static const std::string bytes = bench::readBenchData("2019VK.VKG").value_or(std::string());
    return bytes;
}

// The nineteen views of the catalogue; 52 only shows a message box.
std::vector<int> shownViews()
{
    std::vector<int> views;
    for (const auto& item : viewsIn(ViewMenu::Results)) {
        if (item.fill)
            views.push_back(item.number);
    }
    return views;
}

struct Workbench {
    Season season;
    WindowModel state;
    test::RecordingNotifier notifier;
    FixedWidthMeasurer measurer;
    ViewContext ctx { season, state, notifier, measurer };

    bool build()
    {
        clearSeason(season);
        season.tableText = j1Bytes();
        return buildSeason(season, "J1", notifier).built();
    }
};

// Processor time, so that other work on a busy machine does not skew the figures.
double cpuSeconds()
{
    return static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
}

// One buildSeason of J1 2019 (without the redisplay), as the yardstick.
void BM_BuildSeasonJ1(benchmark::State& state)
{
    if (j1Bytes().empty()) {
        state.SkipWithError("2019VK.VKG not found");
        return;
    }
    Workbench w;
    for (auto _ : state) {
        const bool ok = w.build();
        benchmark::DoNotOptimize(ok);
    }
}
BENCHMARK(BM_BuildSeasonJ1)->Unit(benchmark::kMicrosecond);

// All nineteen views filled once on grid 1 after a build. Counters: the
// slowest view and its share, and the ratio of the whole round to one build.
void BM_FillAllViewsJ1(benchmark::State& state)
{
    if (j1Bytes().empty()) {
        state.SkipWithError("2019VK.VKG not found");
        return;
    }
    Workbench w;
    if (!w.build()) {
        state.SkipWithError("J1 2019 did not build");
        return;
    }
    const std::vector<int> views = shownViews();
    std::vector<double> perView(views.size(), 0.0);
    w.state.matchdayEntry = "17";

    // The round by processor time; the views within it by the monotonic
    // clock, which is read without a system call: reading the processor
    // time per view would add microseconds to every round.
    double total = 0;
    for (auto _ : state) {
        const double roundStart = cpuSeconds();
        auto start = std::chrono::steady_clock::now();
        for (size_t i = 0; i < views.size(); ++i) {
            showView(w.ctx, views[i]);
            const auto end = std::chrono::steady_clock::now();
            perView[i] += std::chrono::duration<double>(end - start).count();
            start = end;
        }
        total += cpuSeconds() - roundStart;
    }

    // The yardstick, measured here so that the ratio comes from one run.
    constexpr int Builds = 200;
    const double buildStart = cpuSeconds();
    for (int i = 0; i < Builds; ++i)
        w.build();
    const double oneBuild = (cpuSeconds() - buildStart) / Builds;

    size_t slowest = 0;
    for (size_t i = 1; i < perView.size(); ++i) {
        if (perView[i] > perView[slowest])
            slowest = i;
    }
    const double rounds = static_cast<double>(state.iterations());
    state.counters["slowest_view"] = views[slowest];
    state.counters["slowest_us"] = perView[slowest] / rounds * 1e6;
    state.counters["total_us"] = total / rounds * 1e6;
    state.counters["build_us"] = oneBuild * 1e6;
    state.counters["total_per_build"] = total / rounds / oneBuild;
    if (std::getenv("TABELIX_BENCH_PER_VIEW")) {
        for (size_t i = 0; i < views.size(); ++i)
            std::fprintf(stderr, "view %3d: %6.1f us\n", views[i], perView[i] / rounds * 1e6);
    }
}
BENCHMARK(BM_FillAllViewsJ1)->Unit(benchmark::kMicrosecond);

// One round of the nineteen views, kept out of line so that an instruction
// count can be taken of it alone (callgrind --toggle-collect='*showViewsRound*').
[[gnu::noinline]] void showViewsRound(ViewContext& ctx, const std::vector<int>& views)
{
    for (const int view : views)
        showView(ctx, view);
}

// The round after a build in a window that has shown the views before: the
// program's own texts are converted and the grid's cells exist, while the
// team match lists are made again, as after every build. The round above
// also counts what happens once per process.
void BM_FillAllViewsJ1AfterRebuild(benchmark::State& state)
{
    if (j1Bytes().empty()) {
        state.SkipWithError("2019VK.VKG not found");
        return;
    }
    Workbench w;
    const std::vector<int> views = shownViews();
    w.state.matchdayEntry = "17";
    if (!w.build()) {
        state.SkipWithError("J1 2019 did not build");
        return;
    }
    for (const int view : views)
        showView(w.ctx, view);

    double total = 0;
    double builds = 0;
    for (auto _ : state) {
        const double buildStart = cpuSeconds();
        w.build();
        const double roundStart = cpuSeconds();
        showViewsRound(w.ctx, views);
        total += cpuSeconds() - roundStart;
        builds += roundStart - buildStart;
    }
    const double rounds = static_cast<double>(state.iterations());
    state.counters["total_us"] = total / rounds * 1e6;
    state.counters["build_us"] = builds / rounds * 1e6;
    state.counters["total_per_build"] = total / builds;
}
BENCHMARK(BM_FillAllViewsJ1AfterRebuild)->Unit(benchmark::kMicrosecond);

} // namespace
