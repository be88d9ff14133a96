#pragma once

#include "BuildSeason.h"
#include "Cp932.h"
#include "DataFiles.h"
#include "FixedWidthMeasurer.h"
#include "RecordingNotifier.h"
#include "Season.h"
#include "Settings.h"
#include "ViewCatalogue.h"
#include "ViewContext.h"
#include "ViewHost.h"
#include "ViewProtocol.h"
#include "ViewState.h"

#include <string>
#include <sys/resource.h>

namespace tabelix::test {

// A main window without a window on a folder: season, views, settings and the
// data files through a writer the test chooses.
struct ProofRig {
    Season season;
    ViewState state;
    RecordingNotifier notifier;
    FixedWidthMeasurer measurer;
    ViewContext ctx { season, state, notifier, measurer };
    ViewHost host { ctx, "J1" };
    Settings settings;
    std::string baseTeam = "Non";

    int build(std::string table, const char* category = "J1")
    {
        ClearSeason(season);
        host.setCategory(category);
        season.TableText = std::move(table);
        return BuildSeason(season, host, notifier, {});
    }

    // Shows every view of the catalogue on grid 1; false when one of them left
    // a grid without rows.
    bool showEveryView()
    {
        bool ok = true;
        for (const CatalogueItem& item : viewCatalogue()) {
            ShowView(ctx, item.view);
            ok = ok && state.Grid[1].rowCount() >= 1;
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
