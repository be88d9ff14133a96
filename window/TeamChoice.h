#pragma once

#include "window/WindowCore.h"

#include <string>

namespace tabelix {

// A double-click on a team's line in a chart: the team (code page 932)
// becomes the base team as a double-click on its row makes it, and the grids
// show it. A name that is no team of the season changes nothing; returns
// whether it was taken.
bool chooseTeamAsBaseTeam(WindowCore& w, const std::string& team);

} // namespace tabelix
