#include "outlook/ShootoutSearch.h"

#include "outlook/Combinations.h"
#include "outlook/OutcomeDfs.h"

#include <algorithm>
#include <climits>
#include <utility>

namespace tabelix::outlook {

namespace {

// Points of every open match between two teams, handed out together.
struct PairPoints {
    int first = 0;
    int second = 0;
    int points = 0;
};

std::vector<PairPoints> pairPoints(const std::vector<Pairing>& matches)
{
    // Every match hands out 3 points in any whole split.
    std::vector<PairPoints> pairs;
    for (const PairGroup& group : groupPairs(matches))
        pairs.push_back({ group.first, group.second, 3 * group.matches });
    return pairs;
}

// A small max-flow: source, one node per pair of teams, one per team, sink.
class PointsFlow {
public:
    PointsFlow(const std::vector<PairPoints>& pairs, int teamCount)
        : m_pairs(pairs)
        , m_teams(teamCount)
    { }

    // The most points the pairs can hand to the teams when team i takes at
    // most room[i] (INT_MAX without a bound).
    int handOut(const std::vector<int>& room)
    {
        const int pairCount = static_cast<int>(m_pairs.size());
        const int source = 0;
        const int sink = 1 + pairCount + m_teams;
        m_edges.clear();
        m_first.assign(sink + 1, -1);
        for (int p = 0; p < pairCount; ++p) {
            addEdge(source, 1 + p, m_pairs[p].points);
            addEdge(1 + p, 1 + pairCount + m_pairs[p].first, m_pairs[p].points);
            addEdge(1 + p, 1 + pairCount + m_pairs[p].second, m_pairs[p].points);
        }
        for (int t = 0; t < m_teams; ++t)
            if (room[t] > 0)
                addEdge(1 + pairCount + t, sink, room[t]);
        int total = 0;
        for (;;) {
            // Breadth first, so each path is a shortest one.
            std::vector<int> via(sink + 1, -1);
            std::vector<int> queue { source };
            via[source] = -2;
            for (size_t q = 0; q < queue.size() && via[sink] == -1; ++q)
                for (int e = m_first[queue[q]]; e >= 0; e = m_edges[e].next)
                    if (m_edges[e].capacity > 0 && via[m_edges[e].to] == -1) {
                        via[m_edges[e].to] = e;
                        queue.push_back(m_edges[e].to);
                    }
            if (via[sink] == -1)
                return total;
            int amount = INT_MAX;
            for (int v = sink; v != source; v = m_edges[via[v] ^ 1].to)
                amount = std::min(amount, m_edges[via[v]].capacity);
            for (int v = sink; v != source; v = m_edges[via[v] ^ 1].to) {
                m_edges[via[v]].capacity -= amount;
                m_edges[via[v] ^ 1].capacity += amount;
            }
            total += amount;
        }
    }

private:
    struct Edge {
        int to;
        int capacity;
        int next;
    };

    void addEdge(int from, int to, int capacity)
    {
        m_edges.push_back({ to, capacity, m_first[from] });
        m_first[from] = static_cast<int>(m_edges.size()) - 1;
        m_edges.push_back({ from, 0, m_first[to] });
        m_first[to] = static_cast<int>(m_edges.size()) - 1;
    }

    const std::vector<PairPoints>& m_pairs;
    int m_teams;
    std::vector<Edge> m_edges;
    std::vector<int> m_first;
};

// The teams split by the matches that join them: points never pass from one
// part to another, so each part is asked alone and the answers add up.
std::vector<std::vector<int>> parts(const std::vector<int>& teams, const std::vector<PairPoints>& pairs, int teamCount)
{
    std::vector<int> root(teamCount);
    for (int t = 0; t < teamCount; ++t)
        root[t] = t;
    const auto find = [&root](int t) {
        while (root[t] != t)
            t = root[t] = root[root[t]];
        return t;
    };
    for (const PairPoints& p : pairs)
        root[find(p.first)] = find(p.second);
    std::vector<std::vector<int>> byRoot(teamCount);
    for (const int t : teams)
        byRoot[find(t)].push_back(t);
    std::vector<std::vector<int>> out;
    for (std::vector<int>& part : byRoot)
        if (!part.empty())
            out.push_back(std::move(part));
    return out;
}

// The sets of teams one question may go through: a group of ten has 1,024
// in all, while a league of twenty without a deadline could take minutes.
constexpr long SetBudget = 200000;

std::vector<int> gainsPossible(const std::vector<int>& base, const std::vector<Pairing>& matches)
{
    std::vector<int> most(base.size(), 0);
    for (const Pairing& m : matches) {
        most[m.home] += 3;
        most[m.away] += 3;
    }
    return most;
}

// Calls visit with every set of `size` teams out of `teams` until it answers
// true; false when none did, or when the deadline passed or the budget of
// sets ran out (`cut` set). The deadline is asked before the first set
// unless `first`, so the first size tried always answers.
template<class Visit>
bool anySet(const std::vector<int>& teams, int size, bool first, const SearchDeadline& deadline, long& budget,
            bool& cut, Visit visit)
{
    const int n = static_cast<int>(teams.size());
    std::vector<int> pick(size);
    for (int i = 0; i < size; ++i)
        pick[i] = i;
    std::vector<int> chosen(size);
    long visited = first ? 1 : 0;
    for (;;) {
        if ((visited++ % 64 == 0 && deadline.passed()) || --budget < 0) {
            cut = true;
            return false;
        }
        for (int i = 0; i < size; ++i)
            chosen[i] = teams[pick[i]];
        if (visit(chosen))
            return true;
        if (!nextCombination(pick, n))
            return false;
    }
}

} // namespace

SearchAnswer fewestAboveWithShootouts(const std::vector<int>& base, const std::vector<Pairing>& matches, int limit,
                                      const SearchDeadline& deadline)
{
    const int n = static_cast<int>(base.size());
    const std::vector<int> most = gainsPossible(base, matches);
    const std::vector<PairPoints> pairs = pairPoints(matches);
    int total = 0;
    for (const PairPoints& p : pairs)
        total += p.points;
    int above = 0;
    std::vector<int> open;
    std::vector<int> room(n, INT_MAX);
    for (int t = 0; t < n; ++t) {
        if (base[t] > limit)
            ++above;
        else if (base[t] + most[t] > limit)
            open.push_back(t);
    }
    PointsFlow flow(pairs, n);
    // Every point must land somewhere: the teams of the part left under the
    // limit take up to it, the teams let over it and all other parts' teams
    // take any number.
    std::vector<int> part;
    const auto fits = [&](const std::vector<int>& over) {
        std::vector<int> r = room;
        for (const int t : part)
            r[t] = limit - base[t];
        for (const int t : over)
            r[t] = INT_MAX;
        return flow.handOut(r) == total;
    };
    long budget = SetBudget;
    bool proven = true;
    for (std::vector<int>& teams : parts(open, pairs, n)) {
        part = std::move(teams);
        for (int size = 0; size <= static_cast<int>(part.size()); ++size) {
            bool cut = false;
            if (anySet(part, size, size == 0, deadline, budget, cut, fits)) {
                above += size;
                break;
            }
            // No smaller set fits, so at least this many end above.
            if (cut) {
                above += size;
                proven = false;
                break;
            }
        }
    }
    return { above, proven };
}

namespace {

// The most teams that can reach `target` together; `fixed`, when not -1, is
// a team that takes exactly `fixedGain` points and is never counted.
SearchAnswer mostReachingWith(const std::vector<int>& base, const std::vector<Pairing>& matches, int target, int fixed,
                              int fixedGain, const SearchDeadline& deadline)
{
    const int n = static_cast<int>(base.size());
    const std::vector<int> most = gainsPossible(base, matches);
    const std::vector<PairPoints> pairs = pairPoints(matches);
    int reaching = 0;
    std::vector<int> open;
    for (int t = 0; t < n; ++t) {
        if (t == fixed)
            continue;
        if (base[t] >= target)
            ++reaching;
        else if (base[t] + most[t] >= target)
            open.push_back(t);
    }
    PointsFlow flow(pairs, n);
    // Every team of the set must get what it lacks; points beyond that may
    // go anywhere but to the fixed team, whose opponent can always take them.
    const auto reach = [&](const std::vector<int>& teams) {
        std::vector<int> need(n, 0);
        int needed = 0;
        if (fixed >= 0) {
            need[fixed] = fixedGain;
            needed = fixedGain;
        }
        for (const int t : teams) {
            need[t] = target - base[t];
            needed += need[t];
        }
        return flow.handOut(need) == needed;
    };
    long budget = SetBudget;
    bool proven = true;
    for (const std::vector<int>& part : parts(open, pairs, n)) {
        for (int size = static_cast<int>(part.size()); size >= 0; --size) {
            bool cut = false;
            if (anySet(part, size, size == static_cast<int>(part.size()), deadline, budget, cut, reach)) {
                reaching += size;
                break;
            }
            // No larger set reaches, so at most this many do.
            if (cut) {
                reaching += size;
                proven = false;
                break;
            }
        }
    }
    // A fixed gain the matches cannot give reaches nobody more.
    return { reaching, proven };
}

} // namespace

SearchAnswer mostReachingWithShootouts(const std::vector<int>& base, const std::vector<Pairing>& matches, int target,
                                       const SearchDeadline& deadline)
{
    return mostReachingWith(base, matches, target, -1, 0, deadline);
}

SearchAnswer mostReachingBesideWithShootouts(const std::vector<int>& base, const std::vector<Pairing>& matches,
                                             int team, int gain, const SearchDeadline& deadline)
{
    return mostReachingWith(base, matches, base[team] + gain, team, gain, deadline);
}

} // namespace tabelix::outlook
