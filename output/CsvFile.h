#pragma once

#include "season/AtomicFile.h"
#include "season/Notifier.h"
#include "views/GridModel.h"

#include <string>

namespace tabelix {

// The CSV file "CSVで保存…" writes for a grid: the UTF-8 byte-order mark, so
// that spreadsheet programs read the Japanese text, then the grid's cells as
// gridCsv gives them in UTF-8.
std::string gridCsvFile(const GridModel& grid);

// The name the save dialog proposes for a view's CSV file (code page 932):
// the season's year and the view's title, e.g. "2019_最新順位.csv". Characters
// a file name cannot hold become '_'; without a title the view's number stands
// in its place.
std::string csvFileName(const std::string& seasonYear, const std::string& title, int view);

// Writes the grid's CSV file at `path` (the system's bytes) in one piece. A
// failure is told through the notifier with the path; returns whether the
// file was written.
bool saveGridCsv(const GridModel& grid, const std::string& path, FileWriter& writer, Notifier& notifier);

} // namespace tabelix
