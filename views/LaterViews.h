#pragma once

#include "ViewEntry.h"

namespace tabelix {

// Base-team, home/away, streak, score-count, monthly and attendance views.
// Filled in view by view; laterViewEntries() lists those that exist.

} // namespace tabelix
