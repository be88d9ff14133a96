#pragma once

#include "views/ViewContext.h"

#include <span>

namespace tabelix {

// The code of one view number: the view protocol runs the common prologue,
// writes the title the registry holds to the grid's title label, then `setup`;
// `fill` is the view's filler; `draw` holds the view's rules in the view-rule
// step of drawGridCell. Any of them may be null. The registry
// (views/ViewRegistry.h) joins them to the view's definition by number.
struct ViewFunctions {
    int view;
    void (*setup)(ViewContext&);
    void (*fill)(ViewContext&);
    void (*draw)(CellDrawContext&);
};

} // namespace tabelix
