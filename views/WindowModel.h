#pragma once

#include "views/Color.h"
#include "views/GridModel.h"
#include "views/GridSlot.h"
#include "views/TeamMatchList.h"

#include <array>
#include <string>

namespace tabelix {

// The main window's state without pixels besides the season: its two grid
// slots, the active grid, the view side's labels and the few window flags the
// commands change. The window renders it after each command; tests drive it
// directly. It lives with the views because their set-up, fillers and drawing
// rules work on its slots. Texts are code page 932.
struct WindowModel {
    // At start grid 1 is active and shows the standings.
    std::array<GridSlot, 2> gridSlots { activeStartSlot(), GridSlot {} };
    GridIndex activeGrid = GridIndex::First;
    int layout = 0; // 0 one grid, 1 side by side, 2 one above the other
    int layoutIndex = 0; // the layout selector's item index
    std::string baseTeam = "Non"; // code page 932; "Non" means none
    double tallRowFactor = 3.9;
    int fontUnit = 8; // u: width of "0" in the grid font, never 0
    // Columns widen after each fill to fit their texts as drawn; the tests of
    // the views' own rules turn it off to see the widths the views write.
    bool fitColumns = true;

    LabelState messageLine; // message line
    LabelState baseTeamLabel; // base-team label
    bool matchdayEntryVisible = false; // the matchday entry
    std::string matchdayEntry; // the matchday entry's text
    bool matchdayEntryFocusRequested = false; // view 30 asks for the keyboard focus
    std::string seasonLabel; // season label, "%s年"
    std::string resultsFileLabel; // name of the loaded results file
    // Predicted matches the shown views count as played; 0 for none. Chooses
    // the title bars' colours.
    int predictedMatches = 0;

    Color topBarColor = Colors::ButtonHighlightColor; // top bar
    bool pastePanelVisible = false; // the paste panel
    bool grid1Visible = true; // hidden while the paste panel stands in its place
    std::string lineColorCaption; // the pop-up item that marks a row
    // What the last paste or open read, shown for a while beside the message
    // line (never in its place); empty when there is nothing to tell.
    std::string buildNote;

    // The team match list (buildTeamMatchList), owned by the window.
    TeamMatchList teamMatches;
    // Every team's match list, kept while the season's results stay the same.
    TeamMatchLists teamMatchCache;

    GridSlot& slot(GridIndex grid) { return gridSlots[static_cast<size_t>(grid)]; }
    const GridSlot& slot(GridIndex grid) const { return gridSlots[static_cast<size_t>(grid)]; }
    GridSlot& activeSlot() { return slot(activeGrid); }
    const GridSlot& activeSlot() const { return slot(activeGrid); }

    bool operator==(const WindowModel&) const = default;

private:
    static GridSlot activeStartSlot()
    {
        GridSlot slot;
        slot.view = 10;
        slot.titleBarColor = Colors::ActiveTitleColor;
        return slot;
    }
};

// Both grids in window order, for loops over the slots.
inline constexpr std::array<GridIndex, 2> BothGrids { GridIndex::First, GridIndex::Second };

} // namespace tabelix
