#include "outlook/LeagueTable.h"

#include "season/NameIndex.h"
#include "season/Season.h"

namespace tabelix::outlook {

int LeagueTable::remaining(int team) const
{
    int count = 0;
    for (const OpenMatch& m : open)
        count += (m.home == team) + (m.away == team);
    return count;
}

void addPlayed(LeagueTable& table, const PlayedMatch& match)
{
    table.played.push_back(match);
    const auto count = [&table](int team, int gf, int ga) {
        TeamTotals& t = table.totals[team];
        ++t.played;
        t.goalsFor += gf;
        t.goalsAgainst += ga;
        if (gf > ga) {
            ++t.wins;
            t.points += 3;
        } else if (gf == ga) {
            ++t.draws;
            t.points += 1;
        } else {
            ++t.losses;
        }
    };
    count(match.home, match.homeGoals, match.awayGoals);
    count(match.away, match.awayGoals, match.homeGoals);
}

LeagueTable leagueFromSeason(const Season& season, int afterMatchday)
{
    LeagueTable table;
    NameIndex index;
    for (const auto& team : season.teams) {
        index.insert(team->name, table.teamCount());
        table.names.push_back(team->name);
    }
    table.totals.resize(table.names.size());

    // Every match is read from its home side's record, so it counts once.
    for (int h = 0; h < table.teamCount(); ++h) {
        const TeamRecord& rec = *season.teams[h];
        const int last = static_cast<int>(rec.points.size()) - 1;
        for (int m = 1; m <= last; ++m) {
            if (rec.venue[m] != 'H')
                continue;
            const int opp = index.find(rec.opponent[m]);
            if (opp < 0 || opp == h)
                continue;
            const bool predicted = rec.predicted[m] == 1;
            const bool played = rec.points[m] >= 0 && (predicted || afterMatchday < 0 || m <= afterMatchday);
            if (played)
                addPlayed(table, { h, opp, rec.goalsFor[m], rec.goalsAgainst[m] });
            else
                table.open.push_back({ h, opp, m });
        }
    }
    return table;
}

} // namespace tabelix::outlook
