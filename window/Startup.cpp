#include "window/Startup.h"

#include "window/WindowLogic.h"

#include <algorithm>

namespace tabelix {

int showStartup(WindowCore& w)
{
    WindowModel& m = w.model;
    ViewState& view = m;

    ClearSeason(w.season());
    w.settings() = Settings {};
    view.slot(GridIndex::First).view = 10;
    view.slot(GridIndex::Second).view = 0;
    view.TallRowFactor = 3.9;
    view.LayoutNo = 0;
    view.activeGrid = GridIndex::First;

    w.lockFolder();
    w.parts().initMainLayout();
    m.pastePanelVisible = false;
    m.grid1Visible = true;

    w.session.readSettings();
    const Settings& settings = w.settings();
    view.BaseTeam = settings.BaseTeam;
    view.LayoutIndex = settings.LayoutIndex;
    // The font is set whether or not the file was read, so the unit is never 0.
    view.FontUnit = std::max(1, w.parts().applyGridFont(settings.fontPoints()));
    for (GridSlot& slot : view.gridSlots)
        slot.grid.setDefaultRowHeight(static_cast<int>(view.FontUnit * 2.2));

    view.slot(GridIndex::First).view = settings.InitialView;
    // The layout a window closed in comes back; without one, one grid.
    view.LayoutIndex = std::max(0, settings.ClosedLayout);
    view.activeGrid = GridIndex::First;
    ApplyScreenLayout(w);

    if (w.session.loadResultsFile(settings.ResultsFile) != 0) {
        w.showBuild({});
        return -1;
    }
    const int built = w.runBuild([&] { return w.session.build(); });
    m.topBarColor = Colors::MarkedRowColor;
    return built;
}

void noteWindowPlace(WindowCore& w, const WindowPlace& place, int splitPermille)
{
    w.settings().MainWindowPlace = place;
    w.settings().ClosedLayout = w.model.LayoutIndex;
    w.settings().SplitPermille = std::clamp(splitPermille, 50, 950);
}

int closeMainWindow(WindowCore& w)
{
    WindowModel& m = w.model;
    w.settings().BaseTeam = m.BaseTeam;
    w.settings().LayoutIndex = m.LayoutIndex;
    return w.session.writeSettings();
}

} // namespace tabelix
