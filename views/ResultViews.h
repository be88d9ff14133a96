#pragma once

#include "views/ViewContext.h"
#include "views/ViewFunctions.h"

#include <span>
#include <string>

namespace tabelix {

// View 20, the whole season as matchday rows by team columns, and view 30, the
// results of the matchday in matchdayEntry.

void fillResultList(ViewContext& ctx); // view 20
void fillMatchdayResults(ViewContext& ctx); // view 30

// "〇", "△" or "◆" for 3, 1 or 0 points; empty otherwise. Code page 932.
const std::string& resultMark(int pts);

std::span<const ViewFunctions> resultViewFunctions();

} // namespace tabelix
