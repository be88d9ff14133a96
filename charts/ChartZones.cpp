#include "charts/ChartZones.h"

#include "season/Cp932.h"

namespace tabelix {

std::vector<ZoneBand> zonesFor(const std::string& category, int teams)
{
    std::vector<ZoneBand> zones;
    if (teams < 2)
        return zones;
    zones.push_back({ ZoneKind::Title, 1, 1 });
    if (teams < 8)
        return zones;
    if (category == "J1" && (teams == 18 || teams == 20)) {
        // Three continental places; an 18-club league sends two down and its
        // 16th to a play-off, a 20-club league sends four down.
        zones.push_back({ ZoneKind::Continental, 2, 3 });
        if (teams == 18) {
            zones.push_back({ ZoneKind::PlayOff, 16, 16 });
            zones.push_back({ ZoneKind::Relegation, 17, 18 });
        } else {
            zones.push_back({ ZoneKind::Relegation, 17, 20 });
        }
    } else if (category == "J2" && (teams == 22 || teams == 20)) {
        zones.push_back({ ZoneKind::Promotion, 2, 2 });
        zones.push_back({ ZoneKind::PlayOff, 3, 6 });
        zones.push_back({ ZoneKind::Relegation, teams - 1, teams });
    } else if (category == "J3" && teams >= 15 && teams <= 20) {
        zones.push_back({ ZoneKind::Promotion, 2, 2 });
    }
    return zones;
}

const std::string& zoneName(ZoneKind kind)
{
    switch (kind) {
    case ZoneKind::Title: return jp("優勝");
    case ZoneKind::Continental: return jp("ACL圏");
    case ZoneKind::Promotion: return jp("昇格圏");
    case ZoneKind::PlayOff: return jp("入替・PO圏");
    case ZoneKind::Relegation: return jp("降格圏");
    }
    return jp("");
}

} // namespace tabelix
