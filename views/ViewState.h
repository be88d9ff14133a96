#pragma once

#include "views/Color.h"
#include "views/GridModel.h"
#include "views/TeamMatchList.h"

#include <array>
#include <string>

namespace tabelix {

// A label's text and style as the views write them.
struct LabelState {
    std::string Text; // code page 932
    Color FontColor = Colors::clBlack;
    int FontSize = 0; // points; 0 keeps the designed size
};

// The platform-free state of the main window's view side. The window renders
// it; tests drive it directly. Index 1 and 2 are grid 1 and grid 2; index 0 is
// unused so the numbers read as the window names them.
struct ViewState {
    std::array<GridModel, 3> Grid;
    std::array<int, 3> GridView { 0, 10, 0 };
    std::array<int, 3> BaseRow { 0, 0, 0 };
    int ActiveGrid = 1;
    int CurView = 10;
    int CurGrid = 1; // the grid being set up, filled or drawn
    int LayoutNo = 0; // 0 one grid, 1 side by side, 2 one above the other
    int LayoutIndex = 0; // the layout selector's item index
    std::string BaseTeam = "Non"; // code page 932; "Non" means none
    double TallRowFactor = 3.9;
    int FontUnit = 8; // u: width of "0" in the grid font, never 0
    // Columns widen after each fill to fit their texts as drawn; the tests of
    // the views' own rules turn it off to see the widths the views write.
    bool fitColumns = true;

    LabelState grid1Title; // title of grid 1
    LabelState grid2Title; // title of grid 2
    LabelState messageLine; // message line
    LabelState baseTeamLabel; // base-team label
    bool matchdayEntryVisible = false; // the matchday entry
    std::string matchdayEntry; // the matchday entry's text
    bool matchdayEntryFocusRequested = false; // view 30 asks for the keyboard focus
    std::string seasonLabel; // season label, "%s年"
    std::string resultsFileLabel; // name of the loaded results file
    Color grid1TitleBarColor = Colors::ActiveTitleColor; // title bar of grid 1
    Color grid2TitleBarColor = Colors::clBtnFace; // title bar of grid 2
    // Predicted matches the shown views count as played; 0 for none. Chooses
    // the title bars' colours.
    int predictedMatches = 0;

    // The team match list (BuildTeamMatchList), owned by the window.
    TeamMatchList TeamMatches;
    // Every team's match list, kept while the season's results stay the same.
    TeamMatchLists TeamMatchCache;

    GridModel& curGrid() { return Grid[CurGrid]; }
    LabelState& titleLabel(int grid) { return grid == 2 ? grid2Title : grid1Title; }
};

} // namespace tabelix
