/*
 * Composes the note shown after a paste or an open from the build's result, the category and an
 * optional group name.
 */
#include "window/BuildNote.h"

#include "season/Cp932.h"

namespace tabelix {

std::string buildNote(const BuildResult& result, const std::string& category, const std::string& group)
{
    if (!result.built())
        return {};
    // Without a group, the year is followed by the year suffix and the category. With a group, the
    // year, category and group are joined by spaces.
    const std::string built = group.empty() ? result.year + jp("年 ") + category
                                            : result.year + " " + category + " " + group + jp("グループ");
    std::string note = built + jp("：") + std::to_string(result.teams) + jp("チーム、") + std::to_string(result.played)
        + jp("試合消化、最新 第") + std::to_string(result.latestMatchday) + jp("節");
    // Left-out rows are worth a word only when there are some.
    if (result.skippedRows > 0)
        note += jp("、読み飛ばした行 ") + std::to_string(result.skippedRows);
    return note;
}

} // namespace tabelix
