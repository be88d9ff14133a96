#include "outlook/Zones.h"

#include "season/Cp932.h"

#include <algorithm>

namespace tabelix::outlook {

namespace {

struct SeasonRule {
    const char* category;
    int year;
    int teams;
    int continental; // last continental place, 0 none
    int promotion; // last automatic promotion place, 0 none
    int playoffFirst; // promotion play-off places, 0 none
    int playoffLast;
    int relegationPlayoff; // the single place that plays to stay up, 0 none
    int relegationFirst; // first relegation place, 0 none
    // A table of one group of a season played in groups: its places lead to
    // the play-off against the other groups' same places, nothing else.
    bool group = false;
};

// The league's rules per season as published for 2019 to 2025. 2020 had no
// relegation and no play-offs; 2021 relegated four from J1 and J2 to make
// room; J3 had no relegation before the play-off with the fourth tier from 2023.
constexpr SeasonRule Rules[] = {
    { "J1", 2019, 18, 3, 0, 0, 0, 16, 17 },
    { "J1", 2020, 18, 3, 0, 0, 0, 0, 0 },
    { "J1", 2021, 20, 3, 0, 0, 0, 0, 17 },
    { "J1", 2022, 18, 3, 0, 0, 0, 16, 17 },
    { "J1", 2023, 18, 3, 0, 0, 0, 0, 18 },
    { "J1", 2024, 20, 3, 0, 0, 0, 0, 18 },
    { "J1", 2025, 20, 3, 0, 0, 0, 0, 18 },
    { "J2", 2019, 22, 0, 2, 3, 6, 0, 21 },
    { "J2", 2020, 22, 0, 2, 0, 0, 0, 0 },
    { "J2", 2021, 22, 0, 2, 0, 0, 0, 19 },
    { "J2", 2022, 22, 0, 2, 3, 6, 0, 21 },
    { "J2", 2023, 22, 0, 2, 3, 6, 0, 21 },
    { "J2", 2024, 20, 0, 2, 3, 6, 0, 18 },
    { "J2", 2025, 20, 0, 2, 3, 6, 0, 18 },
    { "J3", 2019, 18, 0, 2, 0, 0, 0, 0 },
    { "J3", 2020, 18, 0, 2, 0, 0, 0, 0 },
    { "J3", 2021, 15, 0, 2, 0, 0, 0, 0 },
    { "J3", 2022, 18, 0, 2, 0, 0, 0, 0 },
    { "J3", 2023, 20, 0, 2, 0, 0, 20, 0 },
    { "J3", 2024, 20, 0, 2, 3, 6, 20, 0 },
    { "J3", 2025, 20, 0, 2, 3, 6, 20, 0 },
    // 2026: the special half-season in groups of 10 (J1 EAST and WEST; J2 and
    // J3 together in four groups), then the season 2026/27 (stored as
    // "2026.27", year 2026) of 20 clubs each. The continental places and
    // J3's bottom place for 2026/27 are assumed as in 2025.
    { "J1", 2026, 10, 0, 0, 0, 0, 0, 0, true },
    { "J2", 2026, 10, 0, 0, 0, 0, 0, 0, true },
    { "J3", 2026, 10, 0, 0, 0, 0, 0, 0, true },
    { "J1", 2026, 20, 3, 0, 0, 0, 0, 18 },
    { "J2", 2026, 20, 0, 2, 3, 6, 0, 18 },
    { "J3", 2026, 20, 0, 2, 3, 6, 20, 0 },
};

const SeasonRule* findRule(std::string_view category, int year, int teamCount)
{
    const SeasonRule* nearest = nullptr;
    for (const SeasonRule& r : Rules) {
        if (category != r.category)
            continue;
        if (r.year == year && r.teams == teamCount)
            return &r;
        // Another year's rules fit only a league of the same size; 2020 and
        // a season in groups are no model for any other year.
        if (r.teams != teamCount || r.year == 2020 || r.group)
            continue;
        if (!nearest || std::abs(r.year - year) < std::abs(nearest->year - year)
            || (std::abs(r.year - year) == std::abs(nearest->year - year) && r.year > nearest->year))
            nearest = &r;
    }
    return nearest;
}

int clampPosition(int position, int teamCount)
{
    return position < 1 ? 1 : (position > teamCount ? teamCount : position);
}

} // namespace

bool isGroupTable(std::string_view category, int year, int teamCount)
{
    const SeasonRule* rule = findRule(category, year, teamCount);
    return rule && rule->group;
}

std::string zoneSeasonText(std::string_view category, int year, int teamCount)
{
    return isGroupTable(category, year, teamCount) ? std::to_string(year) + jp("特別") : std::to_string(year);
}

std::vector<Zone> defaultZones(std::string_view category, int year, int teamCount)
{
    std::vector<Zone> zones;
    if (teamCount < 2)
        return zones;
    const SeasonRule* rule = findRule(category, year, teamCount);
    if (rule && rule->group) {
        // The group winners play for the title, the upper half for the upper
        // half of the final places; no club goes up or down.
        zones.push_back({ jp("優勝PO"), 1, 1, false });
        if (teamCount >= 4)
            zones.push_back({ jp("上位PO"), 1, teamCount / 2, false });
        return zones;
    }
    zones.push_back({ jp("優勝"), 1, 1, false });
    if (!rule) {
        // A league the table does not know: the title, two up and two down.
        if (category != "J1")
            zones.push_back({ jp("自動昇格"), 1, 2, false });
        if (category != "J3" && teamCount > 4)
            zones.push_back({ jp("降格"), teamCount - 1, teamCount, true });
        return zones;
    }
    const auto add = [&](const char* name, int first, int last, bool toAvoid) {
        zones.push_back({ jp(name), clampPosition(first, teamCount), clampPosition(last, teamCount), toAvoid });
    };
    if (rule->continental > 0)
        add("ACL圏", 1, rule->continental, false);
    if (rule->promotion > 0)
        add("自動昇格", 1, rule->promotion, false);
    if (rule->playoffFirst > 0)
        add("昇格PO", rule->playoffFirst, rule->playoffLast, false);
    if (rule->relegationPlayoff > 0)
        add(category == "J3" ? "入替戦" : "残留PO", rule->relegationPlayoff, rule->relegationPlayoff, true);
    if (rule->relegationFirst > 0)
        add("降格", rule->relegationFirst, teamCount, true);
    return zones;
}

std::string zoneTableText(std::string_view category, int year, const std::vector<Zone>& zones, int teamCount)
{
    const std::string season = zoneSeasonText(category, year, teamCount);
    std::string text;
    for (const Zone& z : zones) {
        text.append(category);
        text += '\t' + season + '\t' + z.name + '\t' + std::to_string(z.first) + '\t' + std::to_string(z.last) + '\t'
            + (z.toAvoid ? "-" : "+") + "\r\n";
    }
    return text;
}

const std::string& zoneStatusText(ZoneStatus status)
{
    switch (status) {
    case ZoneStatus::Clinched: return jp("確定");
    case ZoneStatus::Possible: return jp("可能性あり");
    case ZoneStatus::Eliminated: break;
    }
    return jp("可能性なし");
}

ZoneStatus zoneStatus(const Zone& zone, const PositionRange& range)
{
    if (range.best >= zone.first && range.worst <= zone.last)
        return ZoneStatus::Clinched;
    if (range.worst < zone.first || range.best > zone.last)
        return ZoneStatus::Eliminated;
    return ZoneStatus::Possible;
}

namespace {

// The position the team must be sure of: the zone's last place, or the place
// above a zone to avoid.
int enoughFor(const Zone& zone)
{
    return zone.toAvoid ? zone.first - 1 : zone.last;
}

// The worst position over every outcome in which the team gains p points or
// more, for p from the most down: the smallest p that keeps it at `enough`
// or above.
int magicFromGains(const std::vector<int>& byGain, int enough)
{
    if (enough < 1)
        return -1;
    int magic = -1;
    int worst = 0;
    for (int p = static_cast<int>(byGain.size()) - 1; p >= 0; --p) {
        worst = std::max(worst, byGain[p]);
        if (worst > enough)
            break;
        magic = p;
    }
    return magic;
}

// The halving search for a team with many matches left; `proven` falls
// when a search was cut short.
int magicByHalving(const LeagueTable& table, int team, int enough, const SearchDeadline& deadline, bool& proven)
{
    const int points = table.totals[team].points;
    const int most = 3 * table.remaining(team);
    const auto settled = [&](int more) {
        const SearchAnswer worst = worstPosition(table, team, points + more, deadline);
        proven = proven && worst.proven;
        return worst.value <= enough;
    };
    if (settled(0))
        return 0;
    if (!settled(most))
        return -1;
    // Fewer points never settle more, so the smallest sufficient number is
    // found by halving.
    int low = 0;
    int high = most;
    while (high - low > 1) {
        const int mid = (low + high) / 2;
        (settled(mid) ? high : low) = mid;
    }
    return high;
}

} // namespace

int magicNumber(const LeagueTable& table, int team, const Zone& zone)
{
    const int enough = enoughFor(zone);
    if (enough < 1)
        return -1;
    if (table.remaining(team) <= ExactMagicMatches)
        return magicFromGains(worstByGain(table, team).worst, enough);
    bool proven = true;
    return magicByHalving(table, team, enough, {}, proven);
}

MagicNumbers magicNumbers(const LeagueTable& table, int team, const std::vector<Zone>& zones,
                          const SearchDeadline& deadline)
{
    MagicNumbers magic;
    if (table.remaining(team) > ExactMagicMatches) {
        for (const Zone& zone : zones) {
            const int enough = enoughFor(zone);
            magic.points.push_back(enough < 1 ? -1 : magicByHalving(table, team, enough, deadline, magic.proven));
        }
        return magic;
    }
    const WorstByGain byGain = worstByGain(table, team, deadline);
    magic.proven = byGain.proven;
    for (const Zone& zone : zones)
        magic.points.push_back(magicFromGains(byGain.worst, enoughFor(zone)));
    return magic;
}

} // namespace tabelix::outlook
