#pragma once

#include "RecordingNotifier.h"
#include "season/AtomicFile.h"
#include "season/Cp932.h"
#include "season/Season.h"
#include "season/TableFixture.h"
#include "views/FixedWidthMeasurer.h"
#include "views/ViewContext.h"
#include "views/ViewProtocol.h"
#include "views/WindowModel.h"
#include "window/WindowCore.h"

#include <string>
#include <vector>

namespace tabelix::test {

// A main window without a window: season, view state, notifier and a fixed
// 8-pixel measurer, with the font unit u = 8. load() builds a table the way the
// window does, which fills grid 1 through the redisplay.
struct ViewFixture {
    RecordingNotifier notifier;
    FixedWidthMeasurer measurer;
    WindowCore core { notifier, measurer, defaultFileWriter() };
    Season& season = core.season();
    WindowModel& state = core.view();
    ViewContext ctx = core.context();

    explicit ViewFixture(int view = 10)
    {
        // These tests check the widths the views write, in a measurer no
        // painter uses.
        state.fitColumns = false;
        state.slot(GridIndex::First).view = view;
    }

    int load(const std::string& cp932Table, const char* category = "J1")
    {
        return core.showTable(cp932Table, category);
    }

    GridModel& grid(int n = 1) { return state.slot(gridIndexOfNumber(n)).grid; }
    // A cell as UTF-8, for readable expectations.
    std::string cell(int c, int r, int n = 1) { return toUtf8(grid(n).cell(c, r)); }
    std::string mess() { return toUtf8(state.messageLine.text); }
    std::string title(int n = 1) { return toUtf8(state.slot(gridIndexOfNumber(n)).title.text); }
};

// A J1 line of the usual columns with the given matchday, date, teams and score.
inline std::string j1(int matchday, const char* date, const char* home, const char* score, const char* away,
                      const char* kickOff = "14:00")
{
    const std::string md = "第" + std::to_string(matchday) + "節第1日";
    return matchLine("2019", "J1", md.c_str(), date, home, score, away, "10,000", kickOff);
}

} // namespace tabelix::test
