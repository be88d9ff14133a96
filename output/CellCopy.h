#pragma once

#include "views/GridModel.h"

#include <string>

namespace tabelix {

// The text "全セルをコピー(&C)" puts on the clipboard for a grid: one line per
// row from the header row on, each ended by CR LF; every cell of the row,
// hidden and fixed columns included, followed by a tab; a cell holding a line
// feed stands between double quotes, nothing else is escaped. Code page 932.
std::string cellCopyText(const GridModel& grid);

} // namespace tabelix
