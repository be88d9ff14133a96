#pragma once

#include "views/ViewFunctions.h"

#include <span>

namespace tabelix {

// View 114 "基準チームの残り日程": the base team's matches still to play as
// the outlook sees them (after the matchday the window shows, predictions
// applied counting as played), in matchday order: date, home or away, the
// opponent with its position, points and last five results, and the
// forecast's chances of a win, a draw and a loss with the expected points.
// The last row adds them up to the expected final points. It stands in the
// "見通し" menu after the outlook views.
inline constexpr int BaseTeamRoadView = 114;

std::span<const ViewFunctions> baseTeamRoadViewFunctions();

} // namespace tabelix
