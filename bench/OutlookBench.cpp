// The season outlook's figures: simulated seasons per second for J1 with 100
// matches left (2021 after matchday 28: twenty clubs, as in 2025), the
// time to find every J1 team's best and worst position at each matchday, and
// the same on tables of level teams with few matches open.
#include "outlook/ForecastModel.h"
#include "outlook/GoalModel.h"
#include "outlook/LeagueTable.h"
#include "outlook/PositionBounds.h"
#include "outlook/SeasonSimulation.h"
#include "season/AtomicFile.h"
#include "season/BuildSeason.h"
#include "season/Notifier.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <thread>

namespace tabelix::outlook {
namespace {

class QuietNotifier : public Notifier {
public:
    void messageBox(const std::string&, const std::string&) override { }
};

Season loadJ1(const char* file)
{
    Season season;
    std::string bytes;
    if (!readWholeFile(std::string(TABELIX_TEST_DATA) + "/" + file, bytes)) {
        std::fprintf(stderr, "missing %s\n", file);
        return season;
    }
    QuietNotifier notifier;
    season.tableText = bytes.substr(0, bytes.find('\0'));
    buildSeason(season, "J1", notifier);
    return season;
}

// Argument 0: one fitted model, as the outlook simulated before the forecast
// drew its strengths per season; 1: the forecast as the program runs it now
// (default parameters, its scenarios fitted and drawn inside the timing).
// Run both in one go to compare: --benchmark_filter=simulateJ1With100Left.
void simulateJ1With100Left(benchmark::State& state)
{
    const Season season = loadJ1("2021VK.VKG");
    const LeagueTable table = leagueFromSeason(season, 28);
    const bool forecast = state.range(0) == 1;
    const int threads = static_cast<int>(state.range(1));
    const int64_t seasons = 1000000;
    const SimulationOptions options { seasons, 1, threads, TieRules::Standard };
    for (auto _ : state) {
        const SimulationResult result = forecast
            ? simulateSeasons(table, fitForecastModel(table, {}, ForecastParameters {}, 1), options)
            : simulateSeasons(table, fitGoalModel(table), options);
        benchmark::DoNotOptimize(result.positionCounts.data());
    }
    state.SetLabel(forecast ? "forecast" : "single model");
    state.counters["open"] = static_cast<double>(table.open.size());
    state.counters["seasons/s"] =
        benchmark::Counter(static_cast<double>(seasons) * state.iterations(), benchmark::Counter::kIsRate);
}
BENCHMARK(simulateJ1With100Left)
    ->ArgsProduct({ { 0, 1 }, { 1, 2 } })
    ->ArgNames({ "forecast", "threads" })
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// Every team's range after every matchday of a J1 season; the counter "worst
// matchday ms" is the slowest single matchday, the figure that must stay
// under a second.
void positionRangesEveryMatchday(benchmark::State& state, const char* file)
{
    const Season season = loadJ1(file);
    double slowest = 0;
    int slowestMatchday = 0;
    for (auto _ : state) {
        for (int m = 0; m < season.matchdayCount; ++m) {
            const LeagueTable table = leagueFromSeason(season, m);
            const auto start = std::chrono::steady_clock::now();
            benchmark::DoNotOptimize(positionRanges(table));
            const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
            if (took.count() > slowest) {
                slowest = took.count();
                slowestMatchday = m;
            }
        }
    }
    state.counters["worst matchday ms"] = slowest;
    state.counters["after matchday"] = slowestMatchday;
}
BENCHMARK_CAPTURE(positionRangesEveryMatchday, j1_2019, "2019VK.VKG")->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(positionRangesEveryMatchday, j1_2021, "2021VK.VKG")->Unit(benchmark::kMillisecond)->Iterations(1);

// Every range of a tie-heavy table, without a deadline: the exact answer's time.
void positionRangesTieHeavy(benchmark::State& state, const char* file)
{
    const LeagueTable table = leagueFromSeason(loadJ1(file));
    for (auto _ : state)
        benchmark::DoNotOptimize(positionRanges(table));
    state.counters["open"] = static_cast<double>(table.open.size());
}
BENCHMARK_CAPTURE(positionRangesTieHeavy, ten_one_played, "tie10-one-playedVK.VKG")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(positionRangesTieHeavy, twenty_nine_open, "tie20-nine-openVK.VKG")->Unit(benchmark::kMillisecond);

} // namespace
} // namespace tabelix::outlook
