#include "prediction/PredictionFile.h"

#include "prediction/SimuForm.h"
#include "prediction/SimuGrid.h"
#include "RecordingNotifier.h"
#include "season/BuildSeason.h"
#include "SyntheticLeague.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>

namespace {

using namespace tabelix;

// A league of `teams` with every match open, the prediction window's list of
// it and the text of a full save: every home team wins 1-0.
struct FullSave {
    Season season;
    test::RecordingNotifier notifier;
    GridModel fresh;
    std::string text;
    int rows = 0;

    explicit FullSave(int teams)
    {
        season.tableText = test::syntheticLeague(teams, 0);
        if (buildSeason(season, "J1", notifier).status != 0)
            return;
        SimuForm form;
        showPredictionWindow(form, season, "Non", 8);
        fresh = form.grid;
        rows = form.grid.rowCount() - 1;
        for (int y = 1; y <= rows; ++y) {
            form.grid.setCell(SimuCol::Winner, y, form.grid.cell(SimuCol::Home, y));
            form.grid.setCell(SimuCol::HomeGoals, y, "1");
            form.grid.setCell(SimuCol::AwayGoals, y, "0");
        }
        text = predictionFileText(form.grid, season);
    }
};

double secondsOf(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Reading a full save into the fresh list, beside the floor of any reader: a
// copy of the list (the read changes the rows only once the whole file was
// read) with the three cells of every row written, the file's values known
// beforehand. Both take turns in every round, so that a busy spell slows them
// alike; the figures are the fastest rounds. Over 50 to 200 teams (2,450 to
// 39,800 rows) the fit says whether the read stays linear in the rows.
void BM_ReadFullPredictionFile(benchmark::State& state)
{
    const auto save = std::make_unique<FullSave>(static_cast<int>(state.range(0)));
    if (save->rows != state.range(0) * (state.range(0) - 1)) {
        state.SkipWithError("the synthetic league did not build");
        return;
    }
    double readSeconds = 1e9;
    double floorSeconds = 1e9;
    for (auto _ : state) {
        GridModel floor = save->fresh;
        auto start = std::chrono::steady_clock::now();
        GridModel copy = floor;
        for (int y = 1; y <= save->rows; ++y) {
            copy.setCell(SimuCol::Winner, y, copy.cell(SimuCol::Home, y));
            copy.setCell(SimuCol::HomeGoals, y, "1");
            copy.setCell(SimuCol::AwayGoals, y, "0");
        }
        benchmark::DoNotOptimize(copy);
        floorSeconds = std::min(floorSeconds, secondsOf(start));

        GridModel grid = save->fresh;
        start = std::chrono::steady_clock::now();
        const int result = readPredictionText(grid, save->text, save->season, save->notifier);
        const double seconds = secondsOf(start);
        benchmark::DoNotOptimize(result);
        if (result != 0 || grid.cell(SimuCol::Winner, save->rows) != grid.cell(SimuCol::Home, save->rows)) {
            state.SkipWithError("the save did not read back");
            return;
        }
        readSeconds = std::min(readSeconds, seconds);
        state.SetIterationTime(seconds);
    }
    state.SetComplexityN(save->rows);
    state.counters["rows"] = save->rows;
    state.counters["read_ms"] = readSeconds * 1e3;
    state.counters["floor_ms"] = floorSeconds * 1e3;
    state.counters["read/floor"] = readSeconds / floorSeconds;
}
BENCHMARK(BM_ReadFullPredictionFile)
    ->Arg(50)
    ->Arg(100)
    ->Arg(200)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

} // namespace
