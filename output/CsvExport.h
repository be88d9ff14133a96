#pragma once

#include "output/TextEncoder.h"
#include "views/GridModel.h"

#include <string>

namespace tabelix {

// The grid as comma-separated values after RFC 4180: one record per row from
// the header row on, every column (hidden and fixed ones included), each
// record ended by CR LF. A cell holding a comma, a double quote, CR or LF
// stands between double quotes, its double quotes doubled. The cells are
// those of the copy text, each passed through `encode`.
std::string gridCsv(const GridModel& grid, const TextEncoder& encode);

// The byte-order mark spreadsheet programs need to read a CSV file as UTF-8.
constexpr const char* Utf8ByteOrderMark = "\xEF\xBB\xBF";

} // namespace tabelix
