#pragma once

#include "outlook/SearchDeadline.h"

#include <vector>

namespace tabelix::outlook {

// A match between two teams whose win/draw/loss outcome is open.
struct Pairing {
    int home = 0;
    int away = 0;
};

// Exact questions over every win/draw/loss outcome (3/1/0) of the given
// matches, teams starting from base[i] points. Simple rules settle teams
// whose fate does not depend on the others first; a few matches left are
// counted out; what is left goes to a search and then an integer program.

// The answer, or when the deadline stopped the search first, the bound it
// had proven: never more than the fewest teams above, never less than the
// most teams reaching. Bounds built on it then err on the safe side.
struct SearchAnswer {
    int value = 0;
    bool proven = true;
};

// The fewest teams that must end above `limit` points.
SearchAnswer fewestAbove(const std::vector<int>& base, const std::vector<Pairing>& matches, int limit,
                         const SearchDeadline& deadline = {});

// The most teams that can end on `target` points or more at the same time.
SearchAnswer mostReaching(const std::vector<int>& base, const std::vector<Pairing>& matches, int target,
                          const SearchDeadline& deadline = {});

// Open matches up to this many are counted out (3^11 outcomes) once the
// simple rules are done.
inline constexpr size_t CountedOutMatches = 11;

// How many integer programs the two functions have solved in this process;
// benchmarks and tests read it to see how often the simple rules suffice.
long outcomeProgramsSolved();

} // namespace tabelix::outlook
