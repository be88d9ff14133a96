#include "BenchApplication.h"
#include "BenchData.h"
#include "ui/ChartWidget.h"
#include "views/ViewFixture.h"

#include <QImage>

#include <benchmark/benchmark.h>

namespace {

using namespace tabelix;

// One paint of the chart widget showing a chart of J1 2019 at a window's
// size, layout included, as a resize or a click repaints it. The figure the
// window must meet is one frame, 16 ms.
void paintJ1Chart(benchmark::State& state, ChartKind kind)
{
    bench::ensureApplication();
    test::ViewFixture window;
    const auto table = bench::readBenchData("2019VK.VKG");
    if (!table || window.load(*table, "J1") != 0) {
        state.SkipWithError("2019VK.VKG cannot be read");
        return;
    }
    ChartOptions options;
    options.category = "J1";
    options.baseTeam = window.season.teams[4]->name;
    options.possiblePoints = kind == ChartKind::Points;
    ChartWidget widget;
    widget.setChart(makeChartData(window.season, kind, options));
    widget.resize(960, 640);
    QImage target(widget.size(), QImage::Format_RGB32);
    for (auto _ : state) {
        // A new size each time, so every paint lays the chart out anew.
        widget.resize(960 + static_cast<int>(state.iterations() % 2), 640);
        widget.render(&target);
        benchmark::DoNotOptimize(target.bits());
    }
}

void BM_ChartPaintJ1Rank(benchmark::State& state)
{
    paintJ1Chart(state, ChartKind::Rank);
}

void BM_ChartPaintJ1Points(benchmark::State& state)
{
    paintJ1Chart(state, ChartKind::Points);
}

void BM_ChartPaintJ1GoalDifference(benchmark::State& state)
{
    paintJ1Chart(state, ChartKind::GoalDifference);
}

BENCHMARK(BM_ChartPaintJ1Rank)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ChartPaintJ1Points)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ChartPaintJ1GoalDifference)->Unit(benchmark::kMillisecond);

} // namespace
