#pragma once

#include "views/Color.h"
#include "views/GridModel.h"

#include <string>

namespace tabelix {

// The two grids of the main window. The window names them 1 and 2
// ("グリッド1"); the model indexes them from 0.
enum class GridIndex { First = 0, Second = 1 };

// The number the window shows for a grid: 1 or 2.
constexpr int gridNumber(GridIndex grid)
{
    return static_cast<int>(grid) + 1;
}

// The grid a number names: 2 the second, any other the first, as the window
// has always read a grid number.
constexpr GridIndex gridIndexOfNumber(int number)
{
    return number == 2 ? GridIndex::Second : GridIndex::First;
}

// A label's text and style as the views write them.
struct LabelState {
    std::string text; // code page 932
    Color fontColor = Colors::BlackColor;
    int fontSize = 0; // points; 0 keeps the designed size

    bool operator==(const LabelState&) const = default;
};

// What may stand in a grid's place instead of it.
enum class InPlaceChart { None, Rank, Points, GoalDifference, HeatMap };

// One grid of the main window with what belongs to it alone.
struct GridSlot {
    int view = 0; // the view number shown, 0 for none
    GridModel grid;
    int baseRow = 0; // the base team's row as view 40 filled it, 0 for none
    LabelState title;
    Color titleBarColor = Colors::ButtonFaceColor;
    // A view command filled the grid: it shows from its first scrolling
    // column. The window clears the flag when it has scrolled.
    bool scrollHome = false;
    InPlaceChart chartInPlace = InPlaceChart::None;

    bool operator==(const GridSlot&) const = default;
};

} // namespace tabelix
