#include "BenchData.h"
#include "RecordingNotifier.h"
#include "season/BuildSeason.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstring>

namespace {

using namespace tabelix;

const std::string& seasonBytes()
{
    static const std::string bytes = bench::readBenchData("2019VK.VKG").value_or(std::string());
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

// The floor of any line reader: memchr for every line end.
size_t countLineEnds(const std::string& bytes)
{
    size_t count = 0;
    const char* p = bytes.data();
    const char* end = p + bytes.size();
    while (const void* hit = std::memchr(p, '\n', static_cast<size_t>(end - p))) {
        ++count;
        p = static_cast<const char*>(hit) + 1;
    }
    return count;
}

double nowNanoseconds()
{
    return static_cast<double>(
        std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
            .count());
}

// The fastest of `reps` runs of f, in nanoseconds. On a busy machine a run is
// only ever slowed down, so the minimum is the figure that repeats.
template<class F> double fastest(int reps, F&& f)
{
    double best = 1e18;
    for (int i = 0; i < reps; ++i) {
        const double start = nowNanoseconds();
        f();
        best = std::min(best, nowNanoseconds() - start);
    }
    return best;
}

void BM_ScanSeparators(benchmark::State& state)
{
    const std::string& bytes = seasonBytes();
    if (bytes.empty()) {
        state.SkipWithError("2019VK.VKG not found in tests/data");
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
// The build, the project's byte scan and a memchr for line ends take turns in
// every round, so that a busy spell slows all three alike; the counters are
// the ratios of the minimums.
void BM_ClearAndBuildSeason(benchmark::State& state)
{
    const std::string& bytes = seasonBytes();
    if (bytes.empty()) {
        state.SkipWithError("2019VK.VKG not found in tests/data");
        return;
    }
    Season season;
    test::RecordingNotifier notifier;
    double scanNs = 1e18;
    double memchrNs = 1e18;
    double buildNs = 1e18;
    for (auto _ : state) {
        scanNs = std::min(scanNs, fastest(20, [&] {
                              size_t n = scanSeparators(bytes);
                              benchmark::DoNotOptimize(n);
                          }));
        memchrNs = std::min(memchrNs, fastest(20, [&] {
                                size_t n = countLineEnds(bytes);
                                benchmark::DoNotOptimize(n);
                            }));
        buildNs = std::min(buildNs, fastest(5, [&] {
                               clearSeason(season);
                               season.tableText = bytes;
                               const int result = buildSeason(season, "J1", notifier).status;
                               benchmark::DoNotOptimize(result);
                           }));
    }
    if (season.teams.size() != 18)
        state.SkipWithError("J1 2019 did not build");
    state.counters["scan_ns"] = scanNs;
    state.counters["memchr_ns"] = memchrNs;
    state.counters["build_ns"] = buildNs;
    state.counters["build/scan"] = buildNs / scanNs;
    state.counters["build/memchr"] = buildNs / memchrNs;
}
BENCHMARK(BM_ClearAndBuildSeason)->Iterations(200);

} // namespace
