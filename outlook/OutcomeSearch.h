#pragma once

#include <vector>

namespace tabelix::outlook {

// A match between two teams whose win/draw/loss outcome is open.
struct Pairing {
    int home = 0;
    int away = 0;
};

// Exact questions over every win/draw/loss outcome (3/1/0) of the given
// matches, teams starting from base[i] points. Simple rules settle teams
// whose fate does not depend on the others first; what is left goes to an
// integer program.

// The fewest teams that must end above `limit` points.
int fewestAbove(const std::vector<int>& base, const std::vector<Pairing>& matches, int limit);

// The most teams that can end on `target` points or more at the same time.
int mostReaching(const std::vector<int>& base, const std::vector<Pairing>& matches, int target);

// How many integer programs the two functions have solved in this process;
// benchmarks and tests read it to see how often the simple rules suffice.
long outcomeProgramsSolved();

} // namespace tabelix::outlook
