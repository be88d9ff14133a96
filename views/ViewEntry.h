#pragma once

#include "views/ViewContext.h"

#include <span>

namespace tabelix {

// How one view number is set up, filled and drawn. The view protocol runs the
// common prologue, writes the title to the grid's title label, then `setup`;
// `fill` is the view's filler; `draw` holds the view's rules in the view-rule
// step of DrawGridCell. Any of them may be null.
struct ViewEntry {
    int view;
    const char* title; // UTF-8 in the source; shown as code page 932
    void (*setup)(ViewContext&);
    void (*fill)(ViewContext&);
    void (*draw)(CellDrawContext&);
};

// Views 10 to 16, 20 and 30.
std::span<const ViewEntry> standingsAndResultViewEntries();
// Views 40 and up.
std::span<const ViewEntry> laterViewEntries();

} // namespace tabelix
