#include "outlook/ZoneChances.h"

#include <algorithm>

namespace tabelix::outlook {

int64_t zoneCount(const SimulationResult& result, int team, const Zone& zone)
{
    // A zone reaching past the table (a user's table for another number of
    // clubs) counts the positions that exist.
    if (team < 0 || team >= result.teamCount
        || result.positionCounts.size() != static_cast<size_t>(result.teamCount) * result.teamCount)
        return 0;
    const int first = std::max(zone.first, 1);
    const int last = std::min(zone.last, result.teamCount);
    int64_t count = 0;
    for (int position = first; position <= last; ++position)
        count += result.count(team, position);
    return count;
}

double zoneProbability(const SimulationResult& result, int team, const Zone& zone)
{
    return result.seasons > 0 ? static_cast<double>(zoneCount(result, team, zone)) / result.seasons : 0.0;
}

} // namespace tabelix::outlook
