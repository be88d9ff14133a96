#pragma once

#include "outlook/OutcomeSearch.h"
#include "outlook/SearchDeadline.h"

#include <vector>

namespace tabelix::outlook {

// The matches still to play between two teams.
struct PairGroup {
    int first = 0;
    int second = 0;
    int matches = 0;
};

// The open matches gathered by the pair of teams that plays them, pairs in
// order of their team numbers.
std::vector<PairGroup> groupPairs(const std::vector<Pairing>& matches);

// Whether the win/draw/loss outcomes of the groups can give every listed team
// at least (Reach) or at most (Fit) its bound in points; bound[i] < 0 in
// Reach mode, or a team in no group, asks nothing of that team. A depth-first
// search over the groups; every node first asks a flow relaxation (each group
// hands out up to 3 points per match in Reach mode, at least 2 in Fit mode,
// split freely, with what 3/1/0 points cost a team on top: the half points
// lost to draws or wasted beyond a need that is no multiple of 3, and the
// wins a team must take to absorb more than a draw's share), which cuts
// almost every dead branch. Every node is taken
// from `nodeBudget`; when it runs out, or the deadline passes, the search
// gives up and `decided` is false.
enum class DfsMode { Reach, Fit };
bool outcomesMeet(const std::vector<PairGroup>& groups, const std::vector<int>& bound, DfsMode mode, long& nodeBudget,
                  bool& decided, const SearchDeadline& deadline = {});

} // namespace tabelix::outlook
