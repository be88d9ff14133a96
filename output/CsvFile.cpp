#include "output/CsvFile.h"

#include "output/CsvExport.h"
#include "season/Cp932.h"

namespace tabelix {

namespace {

// Drops the characters a file name cannot hold on any desktop, and spaces,
// which make names awkward to type. A '\' that is the second byte of a
// double-byte character stays.
std::string safeNamePart(const std::string& text)
{
    std::string out;
    bool gap = false;
    for (size_t i = 0; i < text.size(); ++i) {
        if (isDoubleByteAt(text, i)) {
            // The full-width space is a gap too.
            if (text.compare(i, 2, "\x81\x40") == 0) {
                gap = !out.empty();
            } else {
                if (gap)
                    out += '_';
                gap = false;
                out.append(text, i, 2);
            }
            ++i;
            continue;
        }
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c < 0x20 || c == ' '
            || std::string_view("/\\:*?\"<>|").find(static_cast<char>(c)) != std::string_view::npos) {
            gap = !out.empty();
            continue;
        }
        if (gap)
            out += '_';
        gap = false;
        out += static_cast<char>(c);
    }
    return out;
}

} // namespace

std::string gridCsvFile(const GridModel& grid)
{
    return Utf8ByteOrderMark + gridCsv(grid, [](const std::string& cp932) { return toUtf8(cp932); });
}

std::string csvFileName(const std::string& seasonYear, const std::string& title, int view)
{
    std::string name = safeNamePart(seasonYear);
    std::string what = safeNamePart(title);
    if (what.empty())
        what = std::to_string(view);
    if (!name.empty())
        name += '_';
    return name + what + ".csv";
}

bool saveGridCsv(const GridModel& grid, const std::string& path, FileWriter& writer, Notifier& notifier)
{
    if (writer.writeFile(path, gridCsvFile(grid)))
        return true;
    notifier.messageBox(jp("ファイルに書き込めません"), toCp932(std::string_view(path)));
    return false;
}

} // namespace tabelix
