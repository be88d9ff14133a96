#pragma once

#include "season/BuildSeason.h"

#include <string>

namespace tabelix {

// The short note the window shows for a while after a paste or an open: what
// was read (year, category, teams, matches played, latest matchday, rows left
// out). Empty for a build that gave no season. A season in groups names the
// group built. Code page 932.
std::string buildNote(const BuildResult& result, const std::string& category, const std::string& group = {});

} // namespace tabelix
