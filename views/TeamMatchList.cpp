#include "views/TeamMatchList.h"

#include <algorithm>

namespace tabelix {

namespace {

// Sorts after every date, as the text "9999999999" does.
constexpr std::string_view NoResultKey = "9999999999";

} // namespace

TeamPositions::TeamPositions(const Season& season)
{
    const auto& teams = season.TeamL;
    m_positions.reserve(teams.size());
    for (size_t i = 0; i < teams.size(); ++i) {
        const TeamRec& team = *teams[i];
        const int32_t pos = static_cast<int32_t>(i) + 1;
        // The first record of a name decides, as a search from the top would.
        m_positions.emplace(team.Name, !team.Rank.empty() && team.Rank[0] == pos ? pos : -1);
    }
}

int TeamPositions::find(std::string_view name) const
{
    const auto found = m_positions.find(name);
    return found == m_positions.end() ? -1 : found->second;
}

void fillTeamMatchList(const Season& season, int teamIndex, TeamMatchList& list, const TeamPositions* positions)
{
    list.clear();
    if (teamIndex < 0 || teamIndex >= static_cast<int>(season.TeamL.size()))
        return;

    const TeamRec& team = *season.TeamL[teamIndex];
    const int n = std::min<int>(season.MatchdayCount, static_cast<int>(team.Opp.size()) - 1);
    const int ownPos = positions ? positions->find(team.Name) : -1;
    for (int m = 1; m <= n; ++m) {
        if (team.Opp[m].empty())
            continue;
        TeamMatchEntry& e = list.emplace_back();
        e.Matchday = m;
        e.Date = team.Date[m];
        e.Opp = team.Opp[m];
        e.HA = team.HA[m];
        if (team.Pts[m] != -1) {
            e.SortKey = e.Date;
            e.Pts = team.Pts[m];
            e.GF = team.GF[m];
            e.GA = team.GA[m];
        } else {
            e.SortKey = NoResultKey;
        }
        if (positions) {
            const int p = positions->find(e.Opp);
            if (p > 0)
                e.OppPos = p;
            if (ownPos > 0)
                e.OwnPos = ownPos;
        }
    }
    // Dates mostly rise with the matchday, so an insertion sort does little
    // work; it is stable, and the entries come in matchday order, which gives
    // matchday order among equal keys.
    for (size_t i = 1; i < list.size(); ++i) {
        if (!(list[i].SortKey < list[i - 1].SortKey))
            continue;
        const TeamMatchEntry moved = list[i];
        size_t j = i;
        for (; j > 0 && moved.SortKey < list[j - 1].SortKey; --j)
            list[j] = list[j - 1];
        list[j] = moved;
    }
}

} // namespace tabelix
