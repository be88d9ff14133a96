/*
 * Brings the main window up and takes it down. showStartup resets the season and settings, locks
 * the folder, reads the settings into the view state, then applies the font and layout before the
 * results file is loaded and built. The close copies the view state and the window's place back
 * into the settings before they are written.
 */
#include "window/Startup.h"

#include "window/WindowLogic.h"

#include <algorithm>

namespace tabelix {

int showStartup(WindowCore& w)
{
    WindowModel& m = w.model;
    WindowModel& view = m;

    clearSeason(w.season());
    w.settings() = Settings {};
    // These values hold only until the settings are read, after which initialView replaces grid
    // 1's view.
    view.slot(GridIndex::First).view = 10;
    view.slot(GridIndex::Second).view = 0;
    view.tallRowFactor = 3.9;
    view.layout = 0;
    view.activeGrid = GridIndex::First;

    w.lockFolder();
    w.parts().initMainLayout();
    m.pastePanelVisible = false;
    m.grid1Visible = true;

    w.session.readSettings();
    const Settings& settings = w.settings();
    view.baseTeam = settings.baseTeam;
    view.layoutIndex = settings.layoutIndex;
    // The font is set whether or not the file was read, so the unit is never 0.
    view.fontUnit = std::max(1, w.parts().applyGridFont(settings.fontPoints()));
    for (GridSlot& slot : view.gridSlots)
        slot.grid.setDefaultRowHeight(static_cast<int>(view.fontUnit * 2.2));

    view.slot(GridIndex::First).view = settings.initialView;
    // The layout a window closed in comes back; without one, one grid.
    view.layoutIndex = std::max(0, settings.closedLayout);
    view.activeGrid = GridIndex::First;
    applyScreenLayout(w);

    // A failed load still shows an empty build, so the file label and build note are updated.
    if (w.session.loadResultsFile(settings.resultsFile) != 0) {
        w.showBuild({});
        return -1;
    }
    const int built = w.runBuild([&] { return w.session.build(); });
    m.topBarColor = Colors::MarkedRowColor;
    return built;
}

void noteWindowPlace(WindowCore& w, const WindowPlace& place, int splitPermille)
{
    w.settings().mainWindowPlace = place;
    w.settings().closedLayout = w.model.layoutIndex;
    // Example: a split of 20 becomes 50 and a split of 990 becomes 950.
    w.settings().splitPermille = std::clamp(splitPermille, 50, 950);
}

int closeMainWindow(WindowCore& w)
{
    WindowModel& m = w.model;
    w.settings().baseTeam = m.baseTeam;
    w.settings().layoutIndex = m.layoutIndex;
    return w.session.writeSettings();
}

} // namespace tabelix
