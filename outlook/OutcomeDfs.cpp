#include "outlook/OutcomeDfs.h"

#include <algorithm>
#include <climits>
#include <map>

namespace tabelix::outlook {

std::vector<PairGroup> groupPairs(const std::vector<Pairing>& matches)
{
    std::map<std::pair<int, int>, int> count;
    for (const Pairing& m : matches)
        ++count[{ std::min(m.home, m.away), std::max(m.home, m.away) }];
    std::vector<PairGroup> groups;
    for (const auto& [pair, k] : count)
        groups.push_back({ pair.first, pair.second, k });
    return groups;
}

namespace {

// A small max-flow (Dinic) for the relaxation: source → group → team → sink.
class FlowNet {
public:
    explicit FlowNet(int nodes)
        : m_head(nodes, -1)
        , m_level(nodes)
        , m_it(nodes)
    { }

    void edge(int from, int to, int capacity)
    {
        m_edges.push_back({ to, m_head[from], capacity });
        m_head[from] = static_cast<int>(m_edges.size()) - 1;
        m_edges.push_back({ from, m_head[to], 0 });
        m_head[to] = static_cast<int>(m_edges.size()) - 1;
    }

    long maxFlow(int s, int t)
    {
        long total = 0;
        while (bfs(s, t)) {
            m_it = m_head;
            while (const int pushed = dfs(s, t, INT_MAX))
                total += pushed;
        }
        return total;
    }

private:
    struct Edge {
        int to;
        int next;
        int cap;
    };

    bool bfs(int s, int t)
    {
        std::fill(m_level.begin(), m_level.end(), -1);
        std::vector<int> queue { s };
        m_level[s] = 0;
        for (size_t q = 0; q < queue.size(); ++q)
            for (int e = m_head[queue[q]]; e >= 0; e = m_edges[e].next)
                if (m_edges[e].cap > 0 && m_level[m_edges[e].to] < 0) {
                    m_level[m_edges[e].to] = m_level[queue[q]] + 1;
                    queue.push_back(m_edges[e].to);
                }
        return m_level[t] >= 0;
    }

    int dfs(int v, int t, int limit)
    {
        if (v == t)
            return limit;
        for (int& e = m_it[v]; e >= 0; e = m_edges[e].next) {
            Edge& edge = m_edges[e];
            if (edge.cap <= 0 || m_level[edge.to] != m_level[v] + 1)
                continue;
            if (const int pushed = dfs(edge.to, t, std::min(limit, edge.cap))) {
                edge.cap -= pushed;
                m_edges[e ^ 1].cap += pushed;
                return pushed;
            }
        }
        return 0;
    }

    std::vector<int> m_head;
    std::vector<Edge> m_edges;
    std::vector<int> m_level;
    std::vector<int> m_it;
};

class Search {
public:
    Search(const std::vector<PairGroup>& groups, const std::vector<int>& bound, DfsMode mode, long nodeLimit,
           const SearchDeadline& deadline)
        : m_groups(groups)
        , m_bound(bound)
        , m_mode(mode)
        , m_limit(nodeLimit)
        , m_deadline(deadline)
        , m_got(bound.size(), 0)
        , m_left(bound.size(), 0)
        , m_demand(bound.size(), 0)
    {
        // Groups of the most pressed teams first: their fate shows soonest.
        const auto pressure = [&](const PairGroup& g) { return std::max(press(g.first), press(g.second)); };
        std::vector<int> left(bound.size(), 0);
        for (const PairGroup& g : m_groups) {
            left[g.first] += g.matches;
            left[g.second] += g.matches;
        }
        m_matchesLeft = left;
        std::stable_sort(m_groups.begin(), m_groups.end(),
                         [&](const PairGroup& a, const PairGroup& b) { return pressure(a) > pressure(b); });
    }

    bool run(bool& decided)
    {
        const bool found = visit(0);
        decided = m_nodes <= m_limit;
        return found;
    }

    long nodes() const { return m_nodes; }

private:
    // How hard the bound is for the team: the share of its matches' points it needs.
    double press(int team) const
    {
        const int left = m_matchesLeft.empty() ? 0 : m_matchesLeft[team];
        if (left == 0)
            return 0;
        return m_mode == DfsMode::Reach ? static_cast<double>(m_bound[team]) / (3.0 * left)
                                        : 1.0 - static_cast<double>(m_bound[team]) / (3.0 * left);
    }

    bool relaxationHolds(size_t from)
    {
        std::fill(m_left.begin(), m_left.end(), 0);
        for (size_t g = from; g < m_groups.size(); ++g) {
            m_left[m_groups[g].first] += m_groups[g].matches;
            m_left[m_groups[g].second] += m_groups[g].matches;
        }
        const bool holds = m_mode == DfsMode::Reach ? reachFlowHolds(from) : fitFlowHolds(from);
        return holds && decisiveHolds(from);
    }

    // Reach mode, counted in half points: each match hands out up to six,
    // split freely, and a team needs twice its points plus wasted().
    bool reachFlowHolds(size_t from)
    {
        const int teams = static_cast<int>(m_bound.size());
        const int groups = static_cast<int>(m_groups.size() - from);
        const int source = 0;
        const int sink = 1 + groups + teams;
        FlowNet net(sink + 1);
        for (int g = 0; g < groups; ++g) {
            const PairGroup& pg = m_groups[from + g];
            const int amount = 6 * pg.matches;
            net.edge(source, 1 + g, amount);
            net.edge(1 + g, 1 + groups + pg.first, amount);
            net.edge(1 + g, 1 + groups + pg.second, amount);
        }
        long wanted = 0;
        for (int t = 0; t < teams; ++t) {
            const int need = std::max(0, m_bound[t] - m_got[t]);
            const int demand = 2 * need + wasted(need);
            net.edge(1 + groups + t, sink, demand);
            wanted += demand;
        }
        return net.maxFlow(source, sink) == wanted;
    }

    // Fit mode: every match hands out at least a draw's two points, split
    // freely, and a team's share of them stays within drawShareRoom. A team
    // with fewer points of room than matches must also lose at least the
    // difference, and each of those matches gives its opponent a third point
    // on top of the two; those points must fit the opponents' room as well.
    bool fitFlowHolds(size_t from)
    {
        const int teams = static_cast<int>(m_bound.size());
        const int groups = static_cast<int>(m_groups.size() - from);
        const int source = 0;
        const int shareNode = 1 + groups;
        const int teamNode = shareNode + teams;
        const int lossNode = teamNode + teams;
        const int sink = lossNode + teams;
        FlowNet net(sink + 1);
        long wanted = 0;
        for (int g = 0; g < groups; ++g) {
            const PairGroup& pg = m_groups[from + g];
            net.edge(source, 1 + g, 2 * pg.matches);
            net.edge(1 + g, shareNode + pg.first, 2 * pg.matches);
            net.edge(1 + g, shareNode + pg.second, 2 * pg.matches);
            net.edge(lossNode + pg.first, teamNode + pg.second, pg.matches);
            net.edge(lossNode + pg.second, teamNode + pg.first, pg.matches);
            wanted += 2 * pg.matches;
        }
        for (int t = 0; t < teams; ++t) {
            const int room = m_bound[t] - m_got[t];
            const int losses = std::max(0, m_left[t] - std::max(0, room));
            net.edge(shareNode + t, teamNode + t, drawShareRoom(room, m_left[t]));
            net.edge(teamNode + t, sink, room);
            if (losses > 0)
                net.edge(source, lossNode + t, losses);
            wanted += losses;
        }
        return net.maxFlow(source, sink) == wanted;
    }

    // Half points a team needing `need` more must cost its matches beyond
    // the need itself. Its points are 3 per win plus 1 per draw, so unless
    // its draws match need mod 3 it ends above the need, and every draw
    // costs the two sides one point against a win: half a point each. A
    // need of 1 mod 3 costs at least one such half, 2 mod 3 at least two.
    static int wasted(int need) { return need % 3; }

    // How many of the 2 points per match that a draw would hand out a team
    // with room for `room` more points can take from its `left` matches. Each
    // match's 2 go 1 and 1 on a draw and 2 and 0 on a win, with the winner's
    // third point on top; taking b of them over its matches means at least
    // b - left wins, so b + max(0, b - left) <= room.
    static int drawShareRoom(int room, int left)
    {
        if (room <= left)
            return room;
        return (room + left) / 2;
    }

    // The points relaxation lets a match split 3 (or 2) points freely; real
    // matches give 3-0 or 1-1. Written as a draw for every match plus, per
    // decided match, 2 more for the winner and 1 less for the loser, a team
    // needing e points over its m matches' draws must win at least
    // ceil(e / 2) of them (Reach); a team with room for r points must lose at
    // least m - r (Fit). Each match decides for one side at most, so those
    // demands must fit a flow from the matches to the teams.
    bool decisiveHolds(size_t from)
    {
        const int teams = static_cast<int>(m_bound.size());
        const int groups = static_cast<int>(m_groups.size() - from);
        const std::vector<int>& left = m_left;
        std::vector<int>& demand = m_demand;
        long wanted = 0;
        for (int t = 0; t < teams; ++t) {
            const int slack = m_bound[t] - m_got[t];
            if (m_mode == DfsMode::Reach)
                demand[t] = slack > left[t] ? (slack - left[t] + 1) / 2 : 0;
            else
                demand[t] = left[t] > slack ? left[t] - std::max(0, slack) : 0;
            if (demand[t] > left[t])
                return false;
            wanted += demand[t];
        }
        if (wanted == 0)
            return true;
        const int source = 0;
        const int sink = 1 + groups + teams;
        FlowNet net(sink + 1);
        for (int g = 0; g < groups; ++g) {
            const PairGroup& pg = m_groups[from + g];
            net.edge(source, 1 + g, pg.matches);
            if (demand[pg.first] > 0)
                net.edge(1 + g, 1 + groups + pg.first, pg.matches);
            if (demand[pg.second] > 0)
                net.edge(1 + g, 1 + groups + pg.second, pg.matches);
        }
        for (int t = 0; t < teams; ++t)
            if (demand[t] > 0)
                net.edge(1 + groups + t, sink, demand[t]);
        return net.maxFlow(source, sink) == wanted;
    }

    bool visit(size_t depth)
    {
        if (++m_nodes > m_limit)
            return false;
        // The clock is read now and then: it costs more than a node.
        if (m_nodes % 512 == 0 && m_deadline.passed()) {
            m_limit = m_nodes - 1;
            return false;
        }
        for (size_t t = 0; t < m_bound.size(); ++t)
            if (m_mode == DfsMode::Fit && m_got[t] > m_bound[t])
                return false;
        if (depth == m_groups.size()) {
            if (m_mode == DfsMode::Fit)
                return true;
            for (size_t t = 0; t < m_bound.size(); ++t)
                if (m_got[t] < m_bound[t])
                    return false;
            return true;
        }
        if (!relaxationHolds(depth))
            return false;
        // Branch next on a match of the most pressed team: a team that must
        // win (or lose) all it has left forces its matches, and what that does
        // to its opponents shows at once.
        size_t pick = depth;
        double most = -1;
        for (size_t k = depth; k < m_groups.size(); ++k) {
            const double p = std::max(pressure(m_groups[k].first), pressure(m_groups[k].second));
            if (p > most) {
                most = p;
                pick = k;
            }
        }
        std::swap(m_groups[depth], m_groups[pick]);
        const PairGroup g = m_groups[depth];
        // Every split of the group's matches into wins of each side and draws,
        // the one that helps the more pressed side tried first.
        struct Split {
            int first;
            int second;
        };
        std::vector<Split> splits;
        for (int w1 = 0; w1 <= g.matches; ++w1)
            for (int w2 = 0; w1 + w2 <= g.matches; ++w2) {
                const int d = g.matches - w1 - w2;
                splits.push_back({ 3 * w1 + d, 3 * w2 + d });
            }
        const int favoured = needOf(g.first) >= needOf(g.second) ? 0 : 1;
        std::stable_sort(splits.begin(), splits.end(), [&](const Split& a, const Split& b) {
            const int fa = favoured == 0 ? a.first : a.second;
            const int fb = favoured == 0 ? b.first : b.second;
            if (m_mode == DfsMode::Reach)
                return fa > fb;
            return fa + (favoured == 0 ? a.second : a.first) < fb + (favoured == 0 ? b.second : b.first)
                || (fa + (favoured == 0 ? a.second : a.first) == fb + (favoured == 0 ? b.second : b.first) && fa < fb);
        });
        for (const Split& s : splits) {
            m_got[g.first] += s.first;
            m_got[g.second] += s.second;
            const bool found = visit(depth + 1);
            m_got[g.first] -= s.first;
            m_got[g.second] -= s.second;
            if (found)
                return true;
            if (m_nodes > m_limit)
                return false;
        }
        return false;
    }

    // The share of its remaining matches the team must decide its way, then
    // the share of their points it needs (or must leave).
    double pressure(int team) const
    {
        const int left = m_left[team];
        if (left == 0)
            return 0;
        const double points = static_cast<double>(m_bound[team] - m_got[team]) / (3.0 * left);
        return m_demand[team] / static_cast<double>(left) + 0.001 * (m_mode == DfsMode::Reach ? points : 1.0 - points);
    }

    // What the team still lacks (Reach) or how little room it has left (Fit).
    int needOf(int team) const
    {
        return m_mode == DfsMode::Reach ? m_bound[team] - m_got[team] : -(m_bound[team] - m_got[team]);
    }

    std::vector<PairGroup> m_groups;
    const std::vector<int>& m_bound;
    DfsMode m_mode;
    long m_limit;
    const SearchDeadline& m_deadline;
    long m_nodes = 0;
    std::vector<int> m_got;
    std::vector<int> m_matchesLeft;
    // Per team at the node being branched: matches left, and how many of
    // them it must decide its way.
    std::vector<int> m_left;
    std::vector<int> m_demand;
};

} // namespace

bool outcomesMeet(const std::vector<PairGroup>& groups, const std::vector<int>& bound, DfsMode mode, long& nodeBudget,
                  bool& decided, const SearchDeadline& deadline)
{
    Search search(groups, bound, mode, nodeBudget, deadline);
    const bool met = search.run(decided);
    nodeBudget -= std::min(nodeBudget, search.nodes());
    return met;
}

} // namespace tabelix::outlook
