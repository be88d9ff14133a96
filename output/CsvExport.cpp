/*
 * Builds CSV text row by row: cells are joined by commas and each record ends with CR LF.
 * appendField quotes a cell only when it holds a comma, a quote, CR or LF.
 */
#include "output/CsvExport.h"

namespace tabelix {

namespace {

void appendField(std::string& out, const std::string& text)
{
    if (text.find_first_of(",\"\r\n") == std::string::npos) {
        out += text;
        return;
    }
    out += '"';
    for (char ch : text) {
        // Each quote inside a quoted field is doubled, so a"b becomes "a""b".
        if (ch == '"')
            out += '"';
        out += ch;
    }
    out += '"';
}

} // namespace

std::string gridCsv(const GridModel& grid, const TextEncoder& encode)
{
    std::string out;
    for (int r = 0; r < grid.rowCount(); ++r) {
        for (int c = 0; c < grid.colCount(); ++c) {
            if (c > 0)
                out += ',';
            appendField(out, encode(grid.cell(c, r).str()));
        }
        out += "\r\n";
    }
    return out;
}

} // namespace tabelix
