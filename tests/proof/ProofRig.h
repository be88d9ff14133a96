#pragma once

#include "RecordingNotifier.h"
#include "season/AtomicFile.h"
#include "season/BuildSeason.h"
#include "season/Cp932.h"
#include "season/DataFiles.h"
#include "season/Season.h"
#include "season/SeasonSession.h"
#include "season/Settings.h"
#include "views/FixedWidthMeasurer.h"
#include "views/ViewContext.h"
#include "views/ViewProtocol.h"
#include "views/ViewRegistry.h"
#include "views/WindowModel.h"
#include "window/WindowCore.h"

#include <string>
#include <sys/resource.h>

namespace tabelix::test {

// A main window without a window on a folder: season, views, settings and the
// data files through a writer the test chooses.
struct ProofRig {
    RecordingNotifier notifier;
    FixedWidthMeasurer measurer;
    WindowCore core { notifier, measurer, defaultFileWriter() };
    Season& season = core.season();
    WindowModel& state = core.view();
    Settings& settings = core.settings();
    ViewContext ctx = core.context();

    int build(std::string table, const char* category = "J1") { return core.showTable(std::move(table), category); }

    // Pastes a converted table as the program living in `folder` would, its
    // files written through `writer`; the rig's season and settings follow.
    BuildResult paste(const std::string& folder, FileWriter& writer, std::string table, const char* category = "J1")
    {
        SeasonSession session(folder, writer, notifier);
        session.category = category;
        session.settings = settings;
        session.season = std::move(season);
        const BuildResult result = session.pasteConverted(std::move(table));
        season = std::move(session.season);
        settings = session.settings;
        return result;
    }

    // Shows every view of the catalogue on grid 1; false when one of them left
    // a grid without rows.
    bool showEveryView()
    {
        bool ok = true;
        for (const ViewDefinition& item : viewsIn(ViewMenu::Results)) {
            showView(ctx, item.number);
            ok = ok && state.slot(GridIndex::First).grid.rowCount() >= 1;
        }
        return ok;
    }

    std::string lastMessage() const
    {
        return notifier.messages.empty() ? std::string() : toUtf8(notifier.messages.back().text);
    }
};

// The largest resident size of this process so far, in megabytes.
inline long peakRssMegabytes()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024;
}

} // namespace tabelix::test
