#pragma once

#include "season/Notifier.h"
#include "season/Season.h"
#include "views/Canvas.h"
#include "views/WindowModel.h"

namespace tabelix {

// What a view's set-up and filler work on: the season records, the main
// window's state, the notifier, the grid font's measurer, and the one grid
// slot being set up and filled. The views only read the season; the one value
// of it they set is the matchday chosen in view 30, which the outlook and the
// charts stand after.
struct ViewContext {
    ViewContext(Season& season, WindowModel& state, Notifier& notifier, const TextMeasurer& measurer)
        : season(season)
        , selectedMatchday(season.selectedMatchday)
        , state(state)
        , notifier(notifier)
        , measurer(measurer)
    { }

    const Season& season;
    int32_t& selectedMatchday; // the season's selectedMatchday
    WindowModel& state;
    Notifier& notifier;
    const TextMeasurer& measurer;
    GridIndex index = GridIndex::First; // the slot this context works on

    GridSlot& slot() { return state.slot(index); }
    const GridSlot& slot() const { return state.slot(index); }
    GridModel& grid() { return slot().grid; }
    // The view of the slot: the view being set up and filled.
    int view() const { return slot().view; }
    int u() const { return state.fontUnit; }
    // The same context bound to another slot.
    ViewContext forGrid(GridIndex grid) const
    {
        ViewContext other = *this;
        other.index = grid;
        return other;
    }
};

// One cell being drawn. Drawing reads the window's state and the slot; it
// writes nothing but the canvas. The rectangle is one object for all steps of
// the cell: a step that moves its left edge affects the later steps.
struct CellDrawContext {
    const WindowModel& state;
    const GridSlot& slot;
    const GridModel& grid;
    int c;
    int r;
    Rect rect;
    Canvas& canvas;

    int view() const { return slot.view; }
    int u() const { return state.fontUnit; }
};

} // namespace tabelix
