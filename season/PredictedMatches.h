#pragma once

#include "season/Season.h"

#include <string>

namespace tabelix {

// The number of predicted matches the season's records hold now: each match
// is recorded on both teams' records, so the predicted slots count half (a
// side recorded alone counts as a match).
int predictedMatchCount(const Season& season);

// "予想反映中: N試合" (code page 932): what every title, message, copy,
// export and chart says while predictions are applied.
std::string predictedMark(int matches);

} // namespace tabelix
