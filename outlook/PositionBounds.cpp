#include "outlook/PositionBounds.h"

#include "outlook/OutcomeSearch.h"

#include <algorithm>

namespace tabelix::outlook {

namespace {

// The open matches between other teams, and every team's points with the
// team's own open matches settled in favour of `winnerAgainstTeam`.
struct OthersView {
    std::vector<int> points;
    std::vector<Pairing> matches;
};

OthersView othersView(const LeagueTable& table, int team, bool teamWins)
{
    OthersView view;
    for (const TeamTotals& t : table.totals)
        view.points.push_back(t.points);
    for (const OpenMatch& m : table.open) {
        if (m.home == team || m.away == team) {
            const int opponent = m.home == team ? m.away : m.home;
            view.points[teamWins ? team : opponent] += 3;
            continue;
        }
        view.matches.push_back({ m.home, m.away });
    }
    return view;
}

} // namespace

int bestPosition(const LeagueTable& table, int team)
{
    OthersView view = othersView(table, team, true);
    // Winning every match is the team's best: any other result gives it less
    // and an opponent more.
    const int limit = view.points[team];
    return 1 + fewestAbove(view.points, view.matches, limit);
}

int worstPosition(const LeagueTable& table, int team, int finalPoints)
{
    OthersView view = othersView(table, team, false);
    // The team itself must never count as reaching its own points.
    view.points[team] = finalPoints - 1;
    return 1 + mostReaching(view.points, view.matches, finalPoints);
}

std::vector<int> worstByGain(const LeagueTable& table, int team)
{
    std::vector<int> base;
    for (const TeamTotals& t : table.totals)
        base.push_back(t.points);
    std::vector<int> opponents;
    std::vector<Pairing> others;
    for (const OpenMatch& m : table.open) {
        if (m.home == team || m.away == team)
            opponents.push_back(m.home == team ? m.away : m.home);
        else
            others.push_back({ m.home, m.away });
    }
    const size_t k = opponents.size();
    std::vector<int> worst(3 * k + 1, 0);
    // Each own match: 0 the team wins, 1 drawn, 2 the opponent wins.
    std::vector<int> outcome(k, 0);
    for (;;) {
        std::vector<int> points = base;
        int gain = 0;
        for (size_t j = 0; j < k; ++j) {
            gain += outcome[j] == 0 ? 3 : (outcome[j] == 1 ? 1 : 0);
            points[opponents[j]] += outcome[j] == 2 ? 3 : (outcome[j] == 1 ? 1 : 0);
        }
        const int finalPoints = base[team] + gain;
        // The team itself must never count as reaching its own points.
        points[team] = finalPoints - 1;
        worst[gain] = std::max(worst[gain], 1 + mostReaching(points, others, finalPoints));
        size_t j = 0;
        while (j < k && ++outcome[j] == 3)
            outcome[j++] = 0;
        if (j == k)
            break;
    }
    return worst;
}

std::vector<PositionRange> positionRanges(const LeagueTable& table)
{
    std::vector<PositionRange> ranges(table.teamCount());
    for (int t = 0; t < table.teamCount(); ++t)
        ranges[t] = { bestPosition(table, t), worstPosition(table, t, table.totals[t].points) };
    return ranges;
}

} // namespace tabelix::outlook
