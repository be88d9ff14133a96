#pragma once

#include "outlook/OutcomeDfs.h"

#include <vector>

namespace tabelix::outlook {

// Looks for win/draw/loss outcomes of the groups' matches that give every
// listed team at least (Reach) or at most (Fit) its bound, with the same
// meaning of the bounds as outcomesMeet. A local search: it changes one
// match at a time toward fewer missing points, so it finds outcomes where
// the depth-first search loses itself in a tight league, but it proves
// nothing when it finds none. Gives up after `steps` changes; the same
// arguments always give the same answer, unless the deadline stops it first.
bool outcomesFoundByLocalSearch(const std::vector<PairGroup>& groups, const std::vector<int>& bound, DfsMode mode,
                                long steps, const SearchDeadline& deadline = {});

} // namespace tabelix::outlook
