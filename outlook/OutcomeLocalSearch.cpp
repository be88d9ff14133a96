#include "outlook/OutcomeLocalSearch.h"

#include "outlook/Random.h"

#include <algorithm>
#include <climits>

namespace tabelix::outlook {

namespace {

struct Match {
    int home;
    int away;
    int outcome; // 0 home win, 1 draw, 2 away win
    long changedAt;
};

int homePoints(int outcome)
{
    return outcome == 0 ? 3 : (outcome == 1 ? 1 : 0);
}

int awayPoints(int outcome)
{
    return outcome == 2 ? 3 : (outcome == 1 ? 1 : 0);
}

class LocalSearch {
public:
    LocalSearch(const std::vector<PairGroup>& groups, const std::vector<int>& bound, DfsMode mode)
        : m_bound(bound)
        , m_mode(mode)
        , m_points(bound.size(), 0)
        , m_matchesOf(bound.size())
        , m_random(0x5EA50u, groups.size())
    {
        for (const PairGroup& g : groups)
            for (int k = 0; k < g.matches; ++k) {
                // Reach starts from draws, the middle of every match; Fit
                // from wins for the side with more room.
                int outcome = 1;
                if (mode == DfsMode::Fit)
                    outcome = room(g.first) >= room(g.second) ? 0 : 2;
                m_matchesOf[g.first].push_back(static_cast<int>(m_matches.size()));
                m_matchesOf[g.second].push_back(static_cast<int>(m_matches.size()));
                m_matches.push_back({ g.first, g.second, outcome, -1000 });
                m_points[g.first] += homePoints(outcome);
                m_points[g.second] += awayPoints(outcome);
            }
    }

    bool run(long steps, const SearchDeadline& deadline)
    {
        // Recently changed matches stay as they are for a while, so the
        // search does not undo its last steps and circle.
        const long tabu = 7;
        std::vector<int> missing;
        for (long step = 0; step < steps; ++step) {
            if (step % 512 == 511 && deadline.passed())
                return false;
            missing.clear();
            for (size_t t = 0; t < m_bound.size(); ++t)
                if (shortOf(static_cast<int>(t), m_points[t]) > 0)
                    missing.push_back(static_cast<int>(t));
            if (missing.empty())
                return true;
            const int team = missing[m_random.next() % missing.size()];
            if (m_matchesOf[team].empty())
                return false;
            // The change among the team's matches that leaves the fewest
            // points missing in all; now and then a random one, to get out
            // of a dead end.
            int bestMatch = -1;
            int bestOutcome = 0;
            int bestDelta = INT_MAX;
            int ties = 0;
            const bool wander = m_random.next() % 16 == 0;
            for (int index : m_matchesOf[team]) {
                const Match& m = m_matches[index];
                if (!wander && step - m.changedAt < tabu)
                    continue;
                for (int outcome = 0; outcome < 3; ++outcome) {
                    if (outcome == m.outcome)
                        continue;
                    const int delta = wander ? 0 : change(m, outcome);
                    if (!wander && delta > 0)
                        continue;
                    if (delta < bestDelta) {
                        bestDelta = delta;
                        bestMatch = index;
                        bestOutcome = outcome;
                        ties = 1;
                    } else if (delta == bestDelta && m_random.next() % ++ties == 0) {
                        bestMatch = index;
                        bestOutcome = outcome;
                    }
                }
            }
            if (bestMatch < 0)
                continue;
            Match& m = m_matches[bestMatch];
            m_points[m.home] += homePoints(bestOutcome) - homePoints(m.outcome);
            m_points[m.away] += awayPoints(bestOutcome) - awayPoints(m.outcome);
            m.outcome = bestOutcome;
            m.changedAt = step;
        }
        return false;
    }

private:
    int room(int team) const { return m_bound[team] - m_points[team]; }

    // Points the team misses with `points`: below its bound (Reach) or above it (Fit).
    int shortOf(int team, int points) const
    {
        if (m_mode == DfsMode::Reach)
            return std::max(0, m_bound[team] - points);
        return std::max(0, points - m_bound[team]);
    }

    // How the points missing in all change if the match ends `outcome`.
    int change(const Match& m, int outcome) const
    {
        const int home = m_points[m.home] + homePoints(outcome) - homePoints(m.outcome);
        const int away = m_points[m.away] + awayPoints(outcome) - awayPoints(m.outcome);
        return shortOf(m.home, home) - shortOf(m.home, m_points[m.home]) + shortOf(m.away, away)
            - shortOf(m.away, m_points[m.away]);
    }

    const std::vector<int>& m_bound;
    DfsMode m_mode;
    std::vector<int> m_points;
    std::vector<Match> m_matches;
    std::vector<std::vector<int>> m_matchesOf;
    Xoshiro256 m_random;
};

} // namespace

bool outcomesFoundByLocalSearch(const std::vector<PairGroup>& groups, const std::vector<int>& bound, DfsMode mode,
                                long steps, const SearchDeadline& deadline)
{
    LocalSearch search(groups, bound, mode);
    return search.run(steps, deadline);
}

} // namespace tabelix::outlook
