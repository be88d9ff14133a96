/*
 * Creates and resets TeamRecord values; create makes a default record and fills it through reset,
 * so a new record and a reset one start alike.
 */
#include "season/TeamRecord.h"

namespace tabelix {

std::unique_ptr<TeamRecord> TeamRecord::create(std::string name, int matchdayCount)
{
    auto rec = std::make_unique<TeamRecord>();
    rec->reset(std::move(name), matchdayCount);
    return rec;
}

void TeamRecord::reset(std::string name, int matchdayCount)
{
    // matchdayCount 34 gives 35 entries and -3 gives one. Points, goals, ranks and predicted start
    // at -1 for no result, the running totals at 0, and venue at '0' for no match.
    const size_t n = static_cast<size_t>(matchdayCount < 0 ? 0 : matchdayCount) + 1;
    this->name = std::move(name);
    date.assign(n, {});
    sequence.assign(n, 0);
    opponent.assign(n, {});
    venue.assign(n, '0');
    kickOff.assign(n, {});
    points.assign(n, -1);
    goalsFor.assign(n, -1);
    goalsAgainst.assign(n, -1);
    attendance.assign(n, 0);
    rank.assign(n, -1);
    cumulativePoints.assign(n, 0);
    cumulativeGoalsFor.assign(n, 0);
    cumulativeGoalsAgainst.assign(n, 0);
    cumulativeGoalDifference.assign(n, 0);
    predicted.assign(n, -1);
    penaltyFor.assign(n, -1);
    penaltyAgainst.assign(n, -1);
    played = 0;
    won = 0;
    drawn = 0;
    lost = 0;
    penaltyWins = 0;
    penaltyLosses = 0;
}

} // namespace tabelix
