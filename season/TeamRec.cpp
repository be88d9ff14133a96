#include "season/TeamRec.h"

namespace tabelix {

std::unique_ptr<TeamRec> TeamRec::create(std::string name, int matchdayCount)
{
    auto rec = std::make_unique<TeamRec>();
    const size_t n = static_cast<size_t>(matchdayCount < 0 ? 0 : matchdayCount) + 1;
    rec->Name = std::move(name);
    rec->Date.assign(n, {});
    rec->Seq.assign(n, 0);
    rec->Opp.assign(n, {});
    rec->HA.assign(n, '0');
    rec->KickOff.assign(n, {});
    rec->Pts.assign(n, -1);
    rec->GF.assign(n, -1);
    rec->GA.assign(n, -1);
    rec->Att.assign(n, 0);
    rec->Rank.assign(n, -1);
    rec->CumPts.assign(n, 0);
    rec->CumGF.assign(n, 0);
    rec->CumGA.assign(n, 0);
    rec->CumGD.assign(n, 0);
    rec->Pred.assign(n, -1);
    return rec;
}

} // namespace tabelix
