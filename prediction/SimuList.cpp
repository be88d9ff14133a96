#include "prediction/SimuList.h"

#include <algorithm>

namespace tabelix {

SimuList BuildSimuL(const Season& season)
{
    SimuList list;
    for (const auto& team : season.TeamL) {
        const int last = std::min<int>(season.MatchdayCount, static_cast<int>(team->Pts.size()) - 1);
        for (int md = 1; md <= last; ++md) {
            const char side = team->HA[md];
            if (team->Pts[md] != -1 || (side != 'H' && side != 'A'))
                continue;
            SimuRec rec;
            rec.Name = team->Name;
            rec.Matchday = md;
            rec.Date = team->Date[md].substr(0, 8);
            rec.Seq = team->Seq[md];
            rec.Side = side;
            rec.Rank = team->Rank[0];
            list.push_back(std::move(rec));
        }
    }
    return list;
}

int CompareSimuRec(const SimuRec& a, const SimuRec& b)
{
    if (a.Matchday != b.Matchday)
        return a.Matchday > b.Matchday ? 1 : -1;
    if (a.Seq != b.Seq)
        return a.Seq > b.Seq ? 1 : -1;
    return 0;
}

void SortSimuL(SimuList& list)
{
    std::sort(list.begin(), list.end(), [](const SimuRec& a, const SimuRec& b) { return CompareSimuRec(a, b) < 0; });
}

} // namespace tabelix
