#pragma once

#include "window/WindowCore.h"

#include <string>

namespace tabelix {

// "画面" → "CSVで保存…" for the active grid's view.

// Where the save dialog starts: the program's folder, which holds the season
// file, and a name after the season's year and the view's title (the
// system's bytes).
std::string proposedCsvPath(WindowCore& w);

// Writes the active grid's view at `path` (the system's bytes) as a CSV file
// with the copy text's cells, UTF-8 with a byte-order mark. A failure is told
// through the notifier; returns whether the file was written.
bool saveActiveGridCsv(WindowCore& w, const std::string& path);

} // namespace tabelix
