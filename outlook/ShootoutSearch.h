#pragma once

#include "outlook/OutcomeSearch.h"
#include "outlook/SearchDeadline.h"

#include <vector>

namespace tabelix::outlook {

// The questions of OutcomeSearch when a drawn match goes to penalties (3, 2,
// 1 or 0 points). Every open match then hands out exactly 3 points in any
// split of whole points, so whether a set of teams can stay under (or reach)
// its bounds is a flow of points from the matches to the teams, and the
// flow's answer is exact. The teams the question leaves open are gone
// through as sets, smallest (or largest) first; a deadline that passes
// first leaves the bound proven so far, as OutcomeSearch does.

// The fewest teams that must end above `limit` points.
SearchAnswer fewestAboveWithShootouts(const std::vector<int>& base, const std::vector<Pairing>& matches, int limit,
                                      const SearchDeadline& deadline = {});

// The most teams that can end on `target` points or more at the same time.
SearchAnswer mostReachingWithShootouts(const std::vector<int>& base, const std::vector<Pairing>& matches, int target,
                                       const SearchDeadline& deadline = {});

// The most teams besides `team` that can end on its points or more at the
// same time when it takes exactly `gain` points from its own matches, which
// are among `matches`.
SearchAnswer mostReachingBesideWithShootouts(const std::vector<int>& base, const std::vector<Pairing>& matches,
                                             int team, int gain, const SearchDeadline& deadline = {});

} // namespace tabelix::outlook
