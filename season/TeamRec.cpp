/*
 * Builds and reinitialises TeamRec records; create allocates a record and then runs reset, so new
 * and reset records start with the same values.
 */
#include "season/TeamRec.h"

namespace tabelix {

std::unique_ptr<TeamRec> TeamRec::create(std::string name, int matchdayCount)
{
    auto rec = std::make_unique<TeamRec>();
    rec->reset(std::move(name), matchdayCount);
    return rec;
}

void TeamRec::reset(std::string name, int matchdayCount)
{
    // A negative matchdayCount counts as 0 and leaves only slot 0; 38 matchdays give 39 entries,
    // slot 0 plus matchdays 1..38.
    const size_t n = static_cast<size_t>(matchdayCount < 0 ? 0 : matchdayCount) + 1;
    Name = std::move(name);
    Date.assign(n, {});
    Seq.assign(n, 0);
    Opp.assign(n, {});
    HA.assign(n, '0');
    KickOff.assign(n, {});
    Pts.assign(n, -1);
    GF.assign(n, -1);
    GA.assign(n, -1);
    Att.assign(n, 0);
    Rank.assign(n, -1);
    CumPts.assign(n, 0);
    CumGF.assign(n, 0);
    CumGA.assign(n, 0);
    CumGD.assign(n, 0);
    Pred.assign(n, -1);
    penaltyFor.assign(n, -1);
    penaltyAgainst.assign(n, -1);
    Played = 0;
    Won = 0;
    Drawn = 0;
    Lost = 0;
    penaltyWins = 0;
    penaltyLosses = 0;
}

} // namespace tabelix
