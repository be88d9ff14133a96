/*
 * Lists one team's open matches with the model's chances from its side, sorted by matchday, and
 * sums them into expected wins, draws, losses and points.
 */
#include "outlook/TeamRoad.h"

#include <algorithm>

namespace tabelix::outlook {

std::vector<RoadMatch> teamRoad(const LeagueTable& table, const ForecastModel& model, int team)
{
    std::vector<RoadMatch> road;
    // With shootouts a draw gives 2 or 1 points; at evens that is 1.5. A win of 0.5 and a draw of
    // 0.3 then expect 1.95 points rather than 1.8.
    const double drawPoints = table.pointsRule == PointsRule::PenaltyShootout ? 1.5 : 1.0;
    for (const OpenMatch& m : table.open) {
        if (m.home != team && m.away != team)
            continue;
        const bool home = m.home == team;
        const MatchChances chances = matchChances(model, m.home, m.away);
        road.push_back({ m.matchday, home ? m.away : m.home, home, home ? chances.homeWin : chances.awayWin,
                         chances.draw, home ? chances.awayWin : chances.homeWin, drawPoints });
    }
    // Stable, so matches of one matchday keep the table's order.
    std::stable_sort(road.begin(), road.end(),
                     [](const RoadMatch& a, const RoadMatch& b) { return a.matchday < b.matchday; });
    return road;
}

RoadTotals roadTotals(const std::vector<RoadMatch>& road)
{
    RoadTotals totals;
    for (const RoadMatch& m : road) {
        ++totals.matches;
        totals.wins += m.win;
        totals.draws += m.draw;
        totals.losses += m.loss;
        totals.points += m.expectedPoints();
    }
    return totals;
}

} // namespace tabelix::outlook
