#include "season/InputLimits.h"

#include "season/Cp932.h"
#include "season/TableColumns.h"

#include <string_view>
#include <unordered_set>

namespace tabelix {

void reportTableTooLarge(Notifier& notifier, const std::string& caption)
{
    notifier.messageBox(jp("表が大きすぎます（64MBまで）"), caption);
}

void reportTooManyRows(Notifier& notifier)
{
    notifier.messageBox(jp("行数が多すぎます（100000行まで）"), "GameL->Count");
}

void reportTooManyTeams(Notifier& notifier)
{
    notifier.messageBox(jp("チーム数が多すぎます（200チームまで）"), "TeamL->Count");
}

int32_t countTeams(const GameList& rows, int32_t matchdayCount, int32_t limit)
{
    std::unordered_set<std::string_view> names;
    for (const GameRec& row : rows) {
        if (row.Matchday < 1 || row.Matchday > matchdayCount || readLeadingInt(row.Col[0]) < 2000)
            continue;
        for (int col : { 5, 7 }) {
            if (!row.Col[col].empty())
                names.insert(row.Col[col]);
        }
        if (static_cast<int32_t>(names.size()) > limit)
            break;
    }
    return static_cast<int32_t>(names.size());
}

} // namespace tabelix
