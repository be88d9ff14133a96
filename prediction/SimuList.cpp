/*
 * Collects the unplayed sides of the season's matches and orders them for the prediction grid.
 * buildPredictionRows makes one record for each team and open matchday. sortPredictionRows then
 * brings the two sides of each match together by matchday and sequence.
 */
#include "prediction/SimuList.h"

#include <algorithm>

namespace tabelix {

PredictionRows buildPredictionRows(const Season& season)
{
    PredictionRows list;
    for (const auto& team : season.teams) {
        // The cap keeps md within the points array: a matchdayCount of 34 with 30 points entries
        // stops at 29.
        const int last = std::min<int>(season.matchdayCount, static_cast<int>(team->points.size()) - 1);
        for (int md = 1; md <= last; ++md) {
            const char side = team->venue[md];
            if (team->points[md] != -1 || (side != 'H' && side != 'A'))
                continue;
            PredictionRow rec;
            rec.name = team->name;
            rec.matchday = md;
            rec.date = team->date[md].substr(0, 8);
            rec.sequence = team->sequence[md];
            rec.side = side;
            rec.rank = team->rank[0];
            list.push_back(std::move(rec));
        }
    }
    return list;
}

int predictionRowOrder(const PredictionRow& a, const PredictionRow& b)
{
    if (a.matchday != b.matchday)
        return a.matchday > b.matchday ? 1 : -1;
    if (a.sequence != b.sequence)
        return a.sequence > b.sequence ? 1 : -1;
    return 0;
}

void sortPredictionRows(PredictionRows& list)
{
    // std::sort is not stable, so the two sides of one match may land in either order.
    std::sort(list.begin(), list.end(),
              [](const PredictionRow& a, const PredictionRow& b) { return predictionRowOrder(a, b) < 0; });
}

} // namespace tabelix
