#pragma once

// What every fuzz target shares: a main window without a window, drawing of
// every view on a recording canvas, and the invariants a built season keeps.
// A broken invariant aborts, so libFuzzer reports it like a crash.

#include "season/AtomicFile.h"
#include "season/BuildSeason.h"
#include "season/Cp932.h"
#include "season/Notifier.h"
#include "season/Season.h"
#include "season/TeamRecords.h"
#include "views/CellRenderer.h"
#include "views/FixedWidthMeasurer.h"
#include "views/RecordingCanvas.h"
#include "views/ViewContext.h"
#include "views/ViewProtocol.h"
#include "views/ViewRegistry.h"
#include "views/WindowModel.h"
#include "window/WindowCore.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

#define FUZZ_CHECK(cond)                                                                                               \
    do {                                                                                                               \
        if (!(cond)) {                                                                                                 \
            std::fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #cond);                              \
            std::abort();                                                                                              \
        }                                                                                                              \
    } while (0)

namespace tabelix::fuzz {

class CountingNotifier : public Notifier {
public:
    void messageBox(const std::string& text, const std::string& caption) override
    {
        ++count;
        lastText = text;
        lastCaption = caption;
    }
    int count = 0;
    std::string lastText;
    std::string lastCaption;
};

// The main window's season and view side, as the views see it.
struct ViewRig {
    CountingNotifier notifier;
    FixedWidthMeasurer measurer;
    WindowCore core { notifier, measurer, defaultFileWriter() };
    Season& season = core.season();
    WindowModel& state = core.view();
    ViewContext ctx = core.context();

    int build(std::string table, const std::string& category) { return core.showTable(std::move(table), category); }
};

inline const char* categoryName(unsigned selector)
{
    static const char* const names[] = { "J1", "J2", "J3" };
    return names[selector % 3];
}

// The columns or rows a widget would paint: all of them for a grid of
// ordinary size, else the first and the last ones, so one run stays fast.
inline std::vector<int> paintedIndexes(int count, int head, int tail)
{
    std::vector<int> out;
    for (int i = 0; i < count; ++i) {
        if (i < head || i >= count - tail)
            out.push_back(i);
    }
    return out;
}

// Paints the grid cell by cell as the grid widget does.
inline void drawGrid(const WindowModel& state, GridIndex gridIndex)
{
    const GridModel& grid = state.slot(gridIndex).grid;
    FUZZ_CHECK(grid.colCount() >= 0 && grid.rowCount() >= 0);
    std::vector<int> left(static_cast<size_t>(grid.colCount()) + 1, 0);
    for (int c = 0; c < grid.colCount(); ++c)
        left[c + 1] = left[c] + grid.colWidth(c);
    std::vector<int> top(static_cast<size_t>(grid.rowCount()) + 1, 0);
    for (int r = 0; r < grid.rowCount(); ++r)
        top[r + 1] = top[r] + grid.rowHeight(r);

    RecordingCanvas canvas;
    for (int r : paintedIndexes(grid.rowCount(), 60, 6)) {
        for (int c : paintedIndexes(grid.colCount(), 40, 6)) {
            canvas.clear();
            const Rect rect { left[c], top[r], left[c + 1], top[r + 1] };
            drawGridCellForGrid(state, gridIndex, c, r, rect, canvas);
        }
    }
}

// Every view of the catalogue shown on the grid of `ctx` and painted.
inline void showEveryView(ViewContext& ctx)
{
    for (const ViewDefinition& item : viewsIn(ViewMenu::Results)) {
        showView(ctx, item.number);
        drawGrid(ctx.state, ctx.index);
    }
}

// What a built season always holds: arrays of N + 1 entries, results that
// are whole (both goals or neither), points that follow from the goals,
// running totals that add up, and a ranking that is a permutation.
inline void checkSeason(const Season& season)
{
    const int n = season.matchdayCount;
    FUZZ_CHECK(n >= 0 && n <= Season::MaxMatchday * 2);
    FUZZ_CHECK(season.latestMatchday >= 0 && season.latestMatchday <= n);
    const int teams = static_cast<int>(season.teams.size());
    for (const auto& rec : season.teams) {
        const TeamRecord& t = *rec;
        FUZZ_CHECK(!t.name.empty());
        const size_t size = static_cast<size_t>(n) + 1;
        FUZZ_CHECK(t.points.size() == size && t.goalsFor.size() == size && t.goalsAgainst.size() == size
                   && t.rank.size() == size);
        FUZZ_CHECK(t.cumulativePoints.size() == size && t.cumulativeGoalDifference.size() == size
                   && t.predicted.size() == size);
        FUZZ_CHECK(t.date.size() == size && t.opponent.size() == size && t.venue.size() == size
                   && t.sequence.size() == size);
        long long pts = 0, gf = 0, ga = 0;
        int played = 0;
        for (int m = 1; m <= n; ++m) {
            const int p = t.points[m];
            FUZZ_CHECK(p >= -1 && p <= 3);
            if (p >= 0) {
                FUZZ_CHECK(t.goalsFor[m] >= 0 && t.goalsAgainst[m] >= 0);
                // A draw decided on penalties gives the shoot-out's winner 2 and its loser 1.
                const bool shootOut = t.penaltyFor[m] >= 0;
                if (shootOut) {
                    FUZZ_CHECK(t.goalsFor[m] == t.goalsAgainst[m] && t.penaltyAgainst[m] >= 0);
                    FUZZ_CHECK(p == (t.penaltyFor[m] > t.penaltyAgainst[m] ? 2 : 1));
                } else {
                    FUZZ_CHECK(p
                               == (t.goalsFor[m] > t.goalsAgainst[m]        ? 3
                                       : t.goalsFor[m] == t.goalsAgainst[m] ? 1
                                                                            : 0));
                }
                FUZZ_CHECK(t.predicted[m] == 0 || t.predicted[m] == 1);
                FUZZ_CHECK(t.venue[m] == 'H' || t.venue[m] == 'A');
                pts += p;
                gf += t.goalsFor[m];
                ga += t.goalsAgainst[m];
                ++played;
            }
            FUZZ_CHECK(t.cumulativePoints[m] == pts && t.cumulativeGoalsFor[m] == gf
                       && t.cumulativeGoalsAgainst[m] == ga);
            FUZZ_CHECK(t.cumulativeGoalDifference[m] == gf - ga);
            FUZZ_CHECK(t.rank[m] >= 1 && t.rank[m] <= teams);
        }
        FUZZ_CHECK(t.played == played && t.won + t.drawn + t.lost + t.penaltyWins + t.penaltyLosses == played);
    }
    for (int m = 1; m <= n; ++m) {
        std::set<int> ranks;
        for (const auto& rec : season.teams)
            ranks.insert(rec->rank[m]);
        FUZZ_CHECK(static_cast<int>(ranks.size()) == teams);
    }
}

// The file system calls of the atomic writer without fsync, so that a fuzz
// run can write thousands of files a second.
class NoSyncCalls : public FileSystemCalls {
public:
    int fsync(int) override { return 0; }
};

// A fresh folder for one fuzz process, emptied before every run.
class ScratchFolder {
public:
    ScratchFolder()
    {
        const char* base = std::filesystem::exists("/dev/shm") ? "/dev/shm" : "/tmp";
        std::string pattern = std::string(base) + "/tabelix-fuzz-XXXXXX";
        if (char* made = ::mkdtemp(pattern.data()))
            m_path = made;
        FUZZ_CHECK(!m_path.empty());
    }
    ~ScratchFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }

    std::string folder() const { return m_path + "/"; }
    void empty() const
    {
        std::error_code ignored;
        for (const auto& entry : std::filesystem::directory_iterator(m_path, ignored))
            std::filesystem::remove_all(entry.path(), ignored);
    }

private:
    std::string m_path;
};

} // namespace tabelix::fuzz
