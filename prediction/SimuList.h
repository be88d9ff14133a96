#pragma once

#include "prediction/PredictionRow.h"
#include "season/Season.h"

namespace tabelix {

// Every side of every match without result (points -1 and venue 'H' or 'A'), team by
// team in teams's present order, matchday by matchday. Not yet sorted.
PredictionRows buildPredictionRows(const Season& season);

// Matchday ascending, then Seq: 1 when a comes after b, -1 before, 0 for the
// two sides of one match.
int predictionRowOrder(const PredictionRow& a, const PredictionRow& b);

// Sorts with predictionRowOrder. The order of the two sides of a match is left as
// it falls: filling the grid does not depend on it.
void sortPredictionRows(PredictionRows& list);

} // namespace tabelix
