#pragma once

#include "season/Season.h"
#include "prediction/SimuRec.h"

namespace tabelix {

// Every side of every match without result (Pts -1 and HA 'H' or 'A'), team by
// team in TeamL's present order, matchday by matchday. Not yet sorted.
SimuList BuildSimuL(const Season& season);

// Matchday ascending, then Seq: 1 when a comes after b, -1 before, 0 for the
// two sides of one match.
int CompareSimuRec(const SimuRec& a, const SimuRec& b);

// Sorts with CompareSimuRec. The order of the two sides of a match is left as
// it falls: filling the grid does not depend on it.
void SortSimuL(SimuList& list);

} // namespace tabelix
