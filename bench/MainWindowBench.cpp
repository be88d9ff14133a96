// How long a view takes from the menu command to the end of the grid's paint,
// for every view of the catalogue on J1 2019, on the offscreen platform.

#include "RecordingNotifier.h"
#include "TempFolder.h"
#include "ui/GridWidget.h"
#include "ui/MainWindow.h"
#include "views/ViewRegistry.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>

namespace {

using namespace tabelix;

// Shared state for every registered run: the temporary folder the window reads its files from, the
// window, and each view's mean time keyed by view number.
struct Bench {
    test::TempFolder folder;
    test::RecordingNotifier notifier;
    std::unique_ptr<MainWindow> window;
    std::map<int, double> meanMs;
};

// Set by main before any benchmark runs; showAndPaint reaches the window through it, since a
// registered function gets only the benchmark state.
Bench* bench = nullptr;

// Times the menu command and the paint of grid 1 together, and stores the mean per iteration under
// the view's number.
void showAndPaint(benchmark::State& state)
{
    const int view = static_cast<int>(state.range(0));
    MainWindow& window = *bench->window;
    double total = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        window.showView(view);
        // repaint paints at once rather than queueing, so the paint falls inside the timed span.
        window.grid(1)->viewport()->repaint();
        total += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }
    bench->meanMs[view] = total / static_cast<double>(state.iterations());
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    Bench b;
    bench = &b;
    std::ifstream in(std::string(TABELIX_TEST_DATA) + "/2019VK.VKG", std::ios::binary);
    // A missing file leaves the stream failed and the string empty, which stops the program below.
    const std::string table((std::istreambuf_iterator<char>(in)), {});
    if (table.empty()) {
        std::fprintf(stderr, "2019VK.VKG not found\n");
        return 1;
    }
    b.folder.write("2019VK.VKG", table);
    b.folder.write("Tabelix2026.ini", "FILE=2019VK.VKG\r\nTeam=\x90\xec\x8d\xe8\x46\r\n");
    b.window = std::make_unique<MainWindow>(b.folder.folder(), &b.notifier);
    b.window->show();
    // Lets the first show finish before any timing starts.
    QApplication::processEvents();

    for (const ViewDefinition& item : viewsIn(ViewMenu::Results)) {
        // Views without a caption get no benchmark.
        if (item.caption != nullptr)
            benchmark::RegisterBenchmark("ShowViewAndPaint", showAndPaint)
                ->Arg(item.number)
                ->Unit(benchmark::kMillisecond);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    // With no results begin equals end, and nothing is printed.
    auto slowest = b.meanMs.begin();
    for (auto it = b.meanMs.begin(); it != b.meanMs.end(); ++it)
        if (it->second > slowest->second)
            slowest = it;
    if (slowest != b.meanMs.end())
        std::printf("slowest view: %d, %.3f ms from the command to the end of the paint\n", slowest->first,
                    slowest->second);
    // Destroys the window while the application still exists.
    b.window.reset();
    return 0;
}
