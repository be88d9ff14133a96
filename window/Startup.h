#pragma once

#include "window/WindowCore.h"

namespace tabelix {

// The start-up sequence, run when the main window is first shown: initial
// values, layout, settings, the one-grid layout, then the results file and
// the season build. Returns 0 when a season was loaded and built.
int showStartup(WindowCore& w);

// The main window closes: the settings file is written.
int closeMainWindow(WindowCore& w);

} // namespace tabelix
