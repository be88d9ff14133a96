#pragma once

#include "season/NameIndex.h"
#include "season/Season.h"
#include "views/TeamRows.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace tabelix {

// The order-of-play key of a match without a result: after every date.
inline constexpr std::string_view NoResultSortKey = "9999999999";

// One match of a team as the team match list holds it, in 48 bytes: a
// 200-team season holds 80,000 entries, and their first fill pays for every
// page they take. The texts are the team record's own (code page 932) and
// stay valid until the next build.
struct TeamMatchEntry {
    const std::string* dateText = nullptr; // the team's Date of that matchday
    const std::string* opponentText = nullptr; // the team's opponent of that matchday
    int32_t matchday = -1;
    int32_t points = -1; // 3, 1, 0; 2 and 1 for a penalty win and loss; -1 without a result
    int32_t goalsFor = -1;
    int32_t goalsAgainst = -1;
    int32_t opponentPosition = -1; // opponent's current position, -1 when not found
    int32_t ownPosition = -1; // the team's own current position, -1 when not found
    char venue = '0'; // 'H' home, 'A' away
    // Goals of the draw's shoot-out, -1 without one; kept in the padding
    // after venue, so the entry stays 48 bytes.
    int16_t penaltyFor = -1;
    int16_t penaltyAgainst = -1;

    std::string_view date() const { return dateText ? std::string_view(*dateText) : std::string_view(); }
    std::string_view opponent() const { return opponentText ? std::string_view(*opponentText) : std::string_view(); }
    // The order of play: the date, or NoResultSortKey without a result.
    std::string_view sortKey() const { return points != -1 ? date() : NoResultSortKey; }

    bool operator==(const TeamMatchEntry&) const = default;
};

// The main window keeps one list; buildTeamMatchList refills it for the current
// team, and view 90 uses it as a container for the entries of all teams.
using TeamMatchList = std::vector<TeamMatchEntry>;

// The current standings position of every team name, taken once per fill so
// that the match lists of all teams look positions up instead of searching
// teams per match. A name's position is its 1-based place in teams when that
// agrees with its rank[0], else -1 (teamPosition's rule).
class TeamPositions {
public:
    explicit TeamPositions(const Season& season);
    // The same rule on a fill's rows: a name's position is its row when that
    // agrees with its rank after the rows' matchday.
    explicit TeamPositions(const TeamRows& rows);
    int find(std::string_view name) const;

private:
    NameIndex m_index; // name to place in teams
    std::vector<int32_t> m_positions; // by place in teams
};

// Every team's match list without positions, made at most once per state of
// the results: a list is remade when the season's resultsVersion, its
// matchdayCount or its number of teams changed since it was made. The lists
// are kept per record, so the standings sorts of teams do not touch them.
class TeamMatchLists {
public:
    // The list of teams[teamIndex], empty for an index outside teams. Stays
    // valid until the next call after the results changed.
    const TeamMatchList& of(const Season& season, int teamIndex);

    bool operator==(const TeamMatchLists&) const = default;

private:
    uint64_t m_version = 0;
    int32_t m_matchdayCount = -1;
    size_t m_teamCount = 0;
    std::unordered_map<const TeamRecord*, TeamMatchList> m_lists;
    // The record and list at each place of teams as last asked for: the views
    // ask team by team in standings order, which rarely changes from view to
    // view, so most calls need no look-up in m_lists.
    std::vector<std::pair<const TeamRecord*, const TeamMatchList*>> m_byPlace;
    TeamMatchList m_empty;
};

// Refills `list` with the matches of teams[teamIndex] in order of play, then
// those without a result in matchday order. An index outside teams gives an
// empty list. opponentPosition and ownPosition are looked up only when `positions` is given;
// without it they stay -1 (for the views that never read them).
void fillTeamMatchList(const Season& season, int teamIndex, TeamMatchList& list,
                       const TeamPositions* positions = nullptr);

} // namespace tabelix
