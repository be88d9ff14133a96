/*
 * Flattens a grid into clipboard text, reading it row by row through GridModel::cell(col, row).
 */
#include "output/CellCopy.h"

namespace tabelix {

std::string cellCopyText(const GridModel& grid)
{
    std::string out;
    for (int r = 0; r < grid.rowCount(); ++r) {
        for (int c = 0; c < grid.colCount(); ++c) {
            const std::string_view text = grid.cell(c, r);
            if (text.find('\n') != std::string_view::npos) {
                out += '"';
                out += text;
                out += '"';
            } else {
                out += text;
            }
            // Every cell gets a tab after it, the row's last cell included, so each line ends with
            // a tab and then CR LF.
            out += '\t';
        }
        out += "\r\n";
    }
    return out;
}

} // namespace tabelix
