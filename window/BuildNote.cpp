#include "window/BuildNote.h"

#include "season/Cp932.h"

namespace tabelix {

std::string buildNote(const BuildResult& result, const std::string& category)
{
    if (!result.built())
        return {};
    std::string note = result.year + jp("年 ") + category + jp("：") + std::to_string(result.teams) + jp("チーム、")
        + std::to_string(result.played) + jp("試合消化、最新 第") + std::to_string(result.latestMatchday) + jp("節");
    // Left-out rows are worth a word only when there are some.
    if (result.skippedRows > 0)
        note += jp("、読み飛ばした行 ") + std::to_string(result.skippedRows);
    return note;
}

} // namespace tabelix
