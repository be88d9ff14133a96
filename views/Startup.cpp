/*
 * Starts and closes the window's session. FormShow first resets the season, settings and view
 * state to defaults, builds the layout and reads the settings file. It then sets the font, the row
 * heights and the initial view, applies the screen layout, loads the results file and builds the
 * season. It returns -1 if loading fails, else BuildSeason's result. FormClose copies the base
 * team and layout index back into the settings and writes them.
 */
#include "Startup.h"

#include "BuildSeason.h"
#include "DataFiles.h"
#include "WindowLogic.h"

#include <algorithm>

namespace tabelix {

int FormShow(WindowCore& w)
{
    WindowModel& m = w.model;
    ViewState& view = m.view;

    ClearSeason(m.season);
    m.settings = Settings {};
    view.CurView = 10;
    view.GridView = { 0, 10, 0 };
    view.TallRowFactor = 3.9;
    view.LayoutNo = 0;
    view.ActiveGrid = 1;

    w.parts().initMainLayout();
    m.WebPVisible = false;
    m.Grid1Visible = true;

    ReadSettings(w.folder(), m.settings, w.notifier());
    view.BaseTeam = m.settings.BaseTeam;
    view.LayoutIndex = m.settings.LayoutIndex;
    // The font is set whether or not the file was read, so the unit is never 0.
    view.FontUnit = std::max(1, w.parts().applyGridFont(m.settings.fontPoints()));
    for (int g = 1; g <= 2; ++g)
        view.Grid[g].setDefaultRowHeight(static_cast<int>(view.FontUnit * 2.2));

    view.CurView = view.GridView[1] = m.settings.InitialView;
    view.LayoutIndex = 0;
    view.ActiveGrid = 1;
    ApplyScreenLayout(w);

    const DataFolder files = w.files();
    // A failed load returns before BuildSeason, and FixPColor is then left unchanged.
    if (LoadResultsFile(files, m.season, w, m.settings.ResultsFile) != 0)
        return -1;
    const int built = BuildSeason(m.season, w, w.notifier(), seasonFileStore(files, w, m.settings));
    m.FixPColor = Colors::MarkedRowColor;
    return built;
}

int FormClose(WindowCore& w)
{
    WindowModel& m = w.model;
    m.settings.BaseTeam = m.view.BaseTeam;
    m.settings.LayoutIndex = m.view.LayoutIndex;
    return WriteSettings(w.folder(), m.settings, w.writer(), w.notifier());
}

} // namespace tabelix
