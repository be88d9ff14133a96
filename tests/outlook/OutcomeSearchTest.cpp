#include "outlook/OutcomeDfs.h"
#include "outlook/OutcomeLocalSearch.h"

#include <gtest/gtest.h>

#include <climits>
#include <random>

namespace tabelix::outlook {
namespace {

// Whether some win/draw/loss outcome of the groups meets every bound, counted out.
bool meetsByEveryOutcome(const std::vector<PairGroup>& groups, const std::vector<int>& bound, DfsMode mode)
{
    std::vector<std::pair<int, int>> matches;
    for (const PairGroup& g : groups)
        for (int k = 0; k < g.matches; ++k)
            matches.push_back({ g.first, g.second });
    std::vector<int> outcome(matches.size(), 0);
    for (;;) {
        std::vector<int> points(bound.size(), 0);
        for (size_t m = 0; m < matches.size(); ++m) {
            points[matches[m].first] += outcome[m] == 0 ? 3 : (outcome[m] == 1 ? 1 : 0);
            points[matches[m].second] += outcome[m] == 2 ? 3 : (outcome[m] == 1 ? 1 : 0);
        }
        bool met = true;
        for (size_t t = 0; t < bound.size(); ++t)
            met = met && (mode == DfsMode::Reach ? points[t] >= bound[t] : points[t] <= bound[t]);
        if (met)
            return true;
        size_t m = 0;
        while (m < matches.size() && ++outcome[m] == 3)
            outcome[m++] = 0;
        if (m == matches.size())
            return false;
    }
}

// Small leagues whose bounds sit near what the matches can give, where the
// search's relaxations (points in halves, the share of draws a team can
// take, wins it must have) are tightest: the search must agree with every
// outcome counted out, and the local search must never claim outcomes that
// do not exist.
TEST(OutcomeSearch, agreesWithEveryOutcomeNearTheEdge)
{
    std::mt19937 random(11);
    int feasible = 0;
    int foundLocally = 0;
    for (int round = 0; round < 400; ++round) {
        const int teams = 4 + static_cast<int>(random() % 3);
        std::vector<PairGroup> groups;
        std::vector<int> left(teams, 0);
        for (int a = 0; a < teams; ++a)
            for (int b = a + 1; b < teams; ++b) {
                const int k = static_cast<int>(random() % 3);
                if (k == 0 || static_cast<int>(groups.size()) >= 6)
                    continue;
                groups.push_back({ a, b, k });
                left[a] += k;
                left[b] += k;
            }
        const DfsMode mode = round % 2 == 0 ? DfsMode::Reach : DfsMode::Fit;
        std::vector<int> bound(teams);
        for (int t = 0; t < teams; ++t) {
            const int around = left[t] + left[t] / 2;
            bound[t] = std::max(0, around + static_cast<int>(random() % 5) - 2);
        }
        const bool expected = meetsByEveryOutcome(groups, bound, mode);
        long budget = LONG_MAX;
        bool decided = false;
        EXPECT_EQ(outcomesMeet(groups, bound, mode, budget, decided), expected) << "round " << round;
        EXPECT_TRUE(decided);
        const bool found = outcomesFoundByLocalSearch(groups, bound, mode, 2000);
        EXPECT_TRUE(!found || expected) << "round " << round;
        feasible += expected;
        foundLocally += found;
    }
    // The rounds must include both answers, and the local search must find
    // most of the outcomes that exist.
    EXPECT_GT(feasible, 80) << feasible;
    EXPECT_LT(feasible, 320);
    EXPECT_GE(foundLocally * 10, feasible * 9) << foundLocally << " of " << feasible;
}

} // namespace
} // namespace tabelix::outlook
