#include "BuildSeason.h"
#include "RecordingNotifier.h"
#include "SharedData.h"

#include <benchmark/benchmark.h>

#include <ctime>

namespace {

using namespace tabelix;

const std::string& seasonBytes()
{
    static const std::string bytes = test::readSharedData("2019VK.VKG").value_or(std::string());
    return bytes;
}

// The least any reader of the table must do: look at every byte once for the
// line and column separators.
size_t scanSeparators(const std::string& bytes)
{
    size_t count = 0;
    for (char c : bytes)
        count += (c == '\n') + (c == '\t');
    return count;
}

// Processor time, so that other work on a busy machine does not skew the ratio.
double cpuNanoseconds()
{
    return static_cast<double>(std::clock()) * (1e9 / CLOCKS_PER_SEC);
}

double scanNanoseconds(const std::string& bytes)
{
    constexpr int Rounds = 2000;
    const double start = cpuNanoseconds();
    for (int i = 0; i < Rounds; ++i) {
        size_t n = scanSeparators(bytes);
        benchmark::DoNotOptimize(n);
        benchmark::ClobberMemory();
    }
    return (cpuNanoseconds() - start) / Rounds;
}

void BM_ScanSeparators(benchmark::State& state)
{
    const std::string& bytes = seasonBytes();
    if (bytes.empty()) {
        state.SkipWithError("2019VK.VKG not found");
        return;
    }
    for (auto _ : state) {
        size_t n = scanSeparators(bytes);
        benchmark::DoNotOptimize(n);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_ScanSeparators);

// What every reload does: release the old season, take the text, build J1.
// The counter build/scan compares it with the scan above, measured in the same
// run.
void BM_ClearAndBuildSeason(benchmark::State& state)
{
    const std::string& bytes = seasonBytes();
    if (bytes.empty()) {
        state.SkipWithError("2019VK.VKG not found");
        return;
    }
    Season season;
    test::RecordingNotifier notifier;
    const double scanNs = scanNanoseconds(bytes);
    const double start = cpuNanoseconds();
    for (auto _ : state) {
        ClearSeason(season);
        season.TableText = bytes;
        const int result = BuildSeason(season, "J1", notifier).status;
        benchmark::DoNotOptimize(result);
    }
    const double elapsed = cpuNanoseconds() - start;
    if (season.TeamL.size() != 18)
        state.SkipWithError("J1 2019 did not build");
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
    state.counters["scan_ns"] = scanNs;
    state.counters["build/scan"] = elapsed / static_cast<double>(state.iterations()) / scanNs;
}
BENCHMARK(BM_ClearAndBuildSeason);

} // namespace
