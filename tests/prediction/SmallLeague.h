#pragma once

#include "season/Season.h"
#include "season/TeamRecords.h"

#include <string>

namespace tabelix::test {

// A hand-built league of five teams over three matchdays, one team resting on
// each. Played: md 1 Alpha 2-1 Beta, Gamma 0-0 Delta; md 3 Delta 1-3 Eps.
// Open: md 2 Eps-Alpha (Seq 1), Beta-Gamma (Seq 2); md 3 Gamma-Alpha (Seq 2,
// date not fixed). Ranks after md 3: Eps 1, Alpha 2, Gamma 3, Delta 4, Beta 5.
inline void addMatch(Season& season, int md, int seq, const std::string& home, const std::string& away,
                     const std::string& date, int h, int a)
{
    auto side = [&](const std::string& name, const std::string& opp, char ha, int gf, int ga) {
        TeamRecord* team = nullptr;
        for (auto& rec : season.teams)
            if (rec->name == name)
                team = rec.get();
        if (!team) {
            season.teams.push_back(TeamRecord::create(name, season.matchdayCount));
            team = season.teams.back().get();
        }
        team->date[md] = date;
        team->sequence[md] = seq;
        team->opponent[md] = opp;
        team->venue[md] = ha;
        team->goalsFor[md] = gf;
        team->goalsAgainst[md] = ga;
        if (gf >= 0) {
            team->points[md] = gf > ga ? 3 : (gf < ga ? 0 : 1);
            team->predicted[md] = 0;
        }
    };
    side(home, away, 'H', h, a);
    side(away, home, 'A', a, h);
}

inline void buildSmallLeague(Season& season)
{
    season.seasonYear = "2026";
    season.competition = "J1";
    season.matchdayCount = 3;
    season.latestMatchday = 3;
    season.selectedMatchday = 3;
    addMatch(season, 1, 1, "Alpha", "Beta", "26/02/14", 2, 1);
    addMatch(season, 1, 2, "Gamma", "Delta", "26/02/15", 0, 0);
    addMatch(season, 2, 1, "Eps", "Alpha", "26/02/21", -1, -1);
    addMatch(season, 2, 2, "Beta", "Gamma", "26/02/22", -1, -1);
    addMatch(season, 3, 1, "Delta", "Eps", "26/03/01", 1, 3);
    addMatch(season, 3, 2, "Gamma", "Alpha", "99/99/99", -1, -1);
    accumulate(season);
    rankMatchdays(season);
}

} // namespace tabelix::test
