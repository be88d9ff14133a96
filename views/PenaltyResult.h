#pragma once

#include "season/TeamRecord.h"

#include <cstdint>
#include <string>

namespace tabelix {

// How a team's draw was decided on penalties, for the views that show results.
enum class ShootOut { None, Won, Lost };

ShootOut shootOutOf(int32_t penaltyFor, int32_t penaltyAgainst);
// The team's shoot-out of matchday `m`; None outside its records.
ShootOut shootOutAt(const TeamRecord& team, int m);

// The marks of a penalty win and loss, code page 932: "PK" before the views'
// own win and loss marks 〇 and ◆, so a legend of 〇△◆ still reads them.
// Empty for None.
const std::string& penaltyMark(ShootOut shootOut);

// "(PK4-3)" as the league writes it after the draw's score, penalties of the
// side the goals are written for first; empty without a shoot-out.
std::string penaltyScoreText(int32_t penaltyFor, int32_t penaltyAgainst);

} // namespace tabelix
