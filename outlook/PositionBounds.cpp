#include "outlook/PositionBounds.h"

#include "outlook/OutcomeSearch.h"
#include "outlook/ShootoutSearch.h"

#include <algorithm>

namespace tabelix::outlook {

namespace {

SearchAnswer fewestAboveUnder(PointsRule rule, const std::vector<int>& base, const std::vector<Pairing>& matches,
                              int limit, const SearchDeadline& deadline)
{
    return rule == PointsRule::PenaltyShootout ? fewestAboveWithShootouts(base, matches, limit, deadline)
                                               : fewestAbove(base, matches, limit, deadline);
}

SearchAnswer mostReachingUnder(PointsRule rule, const std::vector<int>& base, const std::vector<Pairing>& matches,
                               int target, const SearchDeadline& deadline)
{
    return rule == PointsRule::PenaltyShootout ? mostReachingWithShootouts(base, matches, target, deadline)
                                               : mostReaching(base, matches, target, deadline);
}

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

SearchAnswer bestPosition(const LeagueTable& table, int team, const SearchDeadline& deadline)
{
    OthersView view = othersView(table, team, true);
    // Winning every match is the team's best: any other result gives it less
    // and an opponent more.
    const int limit = view.points[team];
    const SearchAnswer above = fewestAboveUnder(table.pointsRule, view.points, view.matches, limit, deadline);
    return { 1 + above.value, above.proven };
}

SearchAnswer worstPosition(const LeagueTable& table, int team, int finalPoints, const SearchDeadline& deadline)
{
    OthersView view = othersView(table, team, false);
    // The team itself must never count as reaching its own points.
    view.points[team] = finalPoints - 1;
    const SearchAnswer reaching = mostReachingUnder(table.pointsRule, view.points, view.matches, finalPoints, deadline);
    return { 1 + reaching.value, reaching.proven };
}

WorstByGain worstByGain(const LeagueTable& table, int team, const SearchDeadline& deadline)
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
    WorstByGain result { std::vector<int>(3 * k + 1, 0), true };
    std::vector<int>& worst = result.worst;
    if (table.pointsRule == PointsRule::PenaltyShootout) {
        // Any whole number of points up to 3 a match can come from the
        // team's own matches, so each gain is one question of the flow.
        std::vector<Pairing> all = others;
        for (const int opponent : opponents)
            all.push_back({ team, opponent });
        for (size_t gain = 0; gain <= 3 * k; ++gain) {
            const SearchAnswer reaching =
                mostReachingBesideWithShootouts(base, all, team, static_cast<int>(gain), deadline);
            result.proven = result.proven && reaching.proven;
            worst[gain] = 1 + reaching.value;
        }
        return result;
    }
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
        const SearchAnswer reaching = mostReaching(points, others, finalPoints, deadline);
        result.proven = result.proven && reaching.proven;
        worst[gain] = std::max(worst[gain], 1 + reaching.value);
        size_t j = 0;
        while (j < k && ++outcome[j] == 3)
            outcome[j++] = 0;
        if (j == k)
            break;
    }
    return result;
}

std::vector<PositionRange> positionRanges(const LeagueTable& table, const SearchDeadline& deadline)
{
    std::vector<PositionRange> ranges(table.teamCount());
    for (int t = 0; t < table.teamCount(); ++t) {
        const SearchAnswer best = bestPosition(table, t, deadline);
        const SearchAnswer worst = worstPosition(table, t, table.totals[t].points, deadline);
        ranges[t] = { best.value, worst.value, best.proven && worst.proven };
    }
    return ranges;
}

} // namespace tabelix::outlook
