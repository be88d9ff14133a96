#pragma once

#include "views/Canvas.h"
#include "season/Notifier.h"
#include "season/Season.h"
#include "views/ViewState.h"

namespace tabelix {

// What a view's set-up, filler and drawing rules work on: the season records,
// the main window's view state, the notifier and the grid font's measurer.
// The views only read the season; the one value of it they set is the
// matchday chosen in view 30, which the outlook and the charts stand after.
struct ViewContext {
    ViewContext(Season& season, ViewState& state, Notifier& notifier, const TextMeasurer& measurer)
        : season(season)
        , selectedMatchday(season.SelMatchday)
        , state(state)
        , notifier(notifier)
        , measurer(measurer)
    { }

    const Season& season;
    int32_t& selectedMatchday; // the season's SelMatchday
    ViewState& state;
    Notifier& notifier;
    const TextMeasurer& measurer;

    GridModel& grid() { return state.curGrid(); }
    int u() const { return state.FontUnit; }
};

// One cell being drawn. The rectangle is one object for all steps of the
// cell: a step that moves its left edge affects the later steps.
struct CellDrawContext {
    ViewContext& view;
    const GridModel& grid;
    int gridNo; // 1 or 2; BaseRow is read per grid
    int c;
    int r;
    Rect rect;
    Canvas& canvas;
};

} // namespace tabelix
