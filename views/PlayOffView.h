#pragma once

#include "views/ViewFunctions.h"

#include <span>

namespace tabelix {

// View 120 "プレーオフラウンド": the play-off round of a season in groups, a
// row per team in its final place (or, while open, in the order of its tie):
// its group position, its opponents, the score of every leg from its side,
// the aggregate with the shoot-out where one decided it. A season without a
// play-off round says so in one row. It stands in the "結果表示" menu after
// the standings.
inline constexpr int PlayOffView = 120;

std::span<const ViewFunctions> playOffViewFunctions();

} // namespace tabelix
