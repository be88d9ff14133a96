/*
 * Turns a team's per-matchday penalty counts into a shoot-out outcome, a code page 932 mark and a
 * score text. shootOutAt bounds-checks the matchday and hands over to shootOutOf, which
 * penaltyScoreText also uses to decide whether any text is written.
 */
#include "views/PenaltyResult.h"

#include "season/Cp932.h"

namespace tabelix {

ShootOut shootOutOf(int32_t penaltyFor, int32_t penaltyAgainst)
{
    // A negative count means no shoot-out was recorded. Equal counts also give None, so 4-4 yields
    // no mark and an empty score text.
    if (penaltyFor < 0 || penaltyAgainst < 0 || penaltyFor == penaltyAgainst)
        return ShootOut::None;
    return penaltyFor > penaltyAgainst ? ShootOut::Won : ShootOut::Lost;
}

ShootOut shootOutAt(const TeamRecord& team, int m)
{
    // Both vectors are checked because the two records may differ in length.
    if (m < 0 || m >= static_cast<int>(team.penaltyFor.size()) || m >= static_cast<int>(team.penaltyAgainst.size()))
        return ShootOut::None;
    return shootOutOf(team.penaltyFor[m], team.penaltyAgainst[m]);
}

const std::string& penaltyMark(ShootOut shootOut)
{
    // Converted once: a mark is written per cell.
    static const std::string& won = jp("PK〇");
    static const std::string& lost = jp("PK◆");
    static const std::string none;
    switch (shootOut) {
    case ShootOut::Won: return won;
    case ShootOut::Lost: return lost;
    case ShootOut::None: break;
    }
    return none;
}

std::string penaltyScoreText(int32_t penaltyFor, int32_t penaltyAgainst)
{
    if (shootOutOf(penaltyFor, penaltyAgainst) == ShootOut::None)
        return {};
    return "(PK" + std::to_string(penaltyFor) + '-' + std::to_string(penaltyAgainst) + ')';
}

} // namespace tabelix
