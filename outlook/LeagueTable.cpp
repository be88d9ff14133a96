/*
 * Builds the outlook's league from a built season and keeps each team's totals in step with its
 * played matches. leagueFromSeason gives teams indices in the season's order and reads every home
 * fixture once. A played fixture goes through addPlayed, which scores both sides with matchPoints.
 * An unplayed fixture is queued in open. decidedOnPenalties decides whether a level score is
 * scored 2 and 1 or as a plain draw.
 */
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

namespace {

bool decidedOnPenalties(const PlayedMatch& match)
{
    // A shoot-out counts only when the goals are level, both tallies are set (not -1) and they
    // differ; a level tally is scored as an ordinary draw.
    return match.homeGoals == match.awayGoals && match.penaltyHome >= 0 && match.penaltyAway >= 0
        && match.penaltyHome != match.penaltyAway;
}

} // namespace

int matchPoints(const PlayedMatch& match, bool home)
{
    const int gf = home ? match.homeGoals : match.awayGoals;
    const int ga = home ? match.awayGoals : match.homeGoals;
    if (decidedOnPenalties(match))
        return (home ? match.penaltyHome > match.penaltyAway : match.penaltyAway > match.penaltyHome) ? 2 : 1;
    return gf > ga ? 3 : (gf == ga ? 1 : 0);
}

void addPlayed(LeagueTable& table, const PlayedMatch& match)
{
    table.played.push_back(match);
    const bool shootout = decidedOnPenalties(match);
    const auto count = [&table, &match, shootout](int team, bool home) {
        TeamTotals& t = table.totals[team];
        const int gf = home ? match.homeGoals : match.awayGoals;
        const int ga = home ? match.awayGoals : match.homeGoals;
        const int points = matchPoints(match, home);
        ++t.played;
        t.goalsFor += gf;
        t.goalsAgainst += ga;
        t.points += points;
        if (gf > ga)
            ++t.wins;
        else if (gf < ga)
            ++t.losses;
        else if (!shootout)
            ++t.draws;
        else if (points == 2)
            ++t.penaltyWins;
        else
            ++t.penaltyLosses;
    };
    count(match.home, true);
    count(match.away, false);
}

LeagueTable leagueFromSeason(const Season& season, int afterMatchday)
{
    LeagueTable table;
    NameIndex index;
    for (const auto& team : season.teams) {
        // The index stores each name with the position it is about to take in names, so index.find
        // gives the same index as names and totals.
        index.insert(team->name, table.teamCount());
        table.names.push_back(team->name);
    }
    table.totals.resize(table.names.size());
    if (!season.groups.empty())
        table.pointsRule = PointsRule::PenaltyShootout;

    // Every match is read from its home side's record, so it counts once.
    for (int h = 0; h < table.teamCount(); ++h) {
        const TeamRecord& rec = *season.teams[h];
        const int last = static_cast<int>(rec.points.size()) - 1;
        // Matchdays are read from index 1 up to the last slot of the team's points.
        for (int m = 1; m <= last; ++m) {
            if (rec.venue[m] != 'H')
                continue;
            const int opp = index.find(rec.opponent[m]);
            // An opponent the index cannot find, or the team itself, is skipped and lands in
            // neither played nor open.
            if (opp < 0 || opp == h)
                continue;
            const bool predicted = rec.predicted[m] == 1;
            // Example: with afterMatchday 10, a table result on matchday 12 goes to open, while an
            // applied prediction on matchday 12 still counts as played.
            const bool played = rec.points[m] >= 0 && (predicted || afterMatchday < 0 || m <= afterMatchday);
            const bool shootout = m < static_cast<int>(rec.penaltyFor.size()) && rec.penaltyFor[m] >= 0;
            // Any recorded shoot-out switches the rule, even one after the cut-off that stays
            // open.
            if (shootout)
                table.pointsRule = PointsRule::PenaltyShootout;
            if (played && shootout)
                addPlayed(table,
                          { h, opp, rec.goalsFor[m], rec.goalsAgainst[m], rec.penaltyFor[m], rec.penaltyAgainst[m] });
            else if (played)
                addPlayed(table, { h, opp, rec.goalsFor[m], rec.goalsAgainst[m] });
            else
                table.open.push_back({ h, opp, m });
        }
    }
    return table;
}

} // namespace tabelix::outlook
