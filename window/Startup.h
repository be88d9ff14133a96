#pragma once

#include "window/WindowCore.h"

namespace tabelix {

// The start-up sequence, run when the main window is first shown: initial
// values, layout, settings, the one-grid layout, then the results file and
// the season build. Returns 0 when a season was loaded and built.
int showStartup(WindowCore& w);

// The window about to close tells where it stands and how its grids are
// split (grid 1's share in thousandths); the close writes it with the layout.
void noteWindowPlace(WindowCore& w, const WindowPlace& place, int splitPermille);

// The main window closes: the settings file is written.
int closeMainWindow(WindowCore& w);

} // namespace tabelix
