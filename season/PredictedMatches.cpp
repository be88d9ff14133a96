#include "season/PredictedMatches.h"

#include "season/Cp932.h"
#include "season/Format.h"

#include <algorithm>

namespace tabelix {

int predictedMatchCount(const Season& season)
{
    long slots = 0;
    for (const auto& team : season.teams) {
        // Entry 0 is the current slot, a copy of one matchday's entry.
        if (team->predicted.size() > 1)
            slots += std::count(team->predicted.begin() + 1, team->predicted.end(), 1);
    }
    return static_cast<int>((slots + 1) / 2);
}

std::string predictedMark(int matches)
{
    return format(jp("予想反映中: %d試合").c_str(), matches);
}

} // namespace tabelix
