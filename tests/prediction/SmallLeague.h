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
        TeamRec* team = nullptr;
        for (auto& rec : season.TeamL)
            if (rec->Name == name)
                team = rec.get();
        if (!team) {
            season.TeamL.push_back(TeamRec::create(name, season.MatchdayCount));
            team = season.TeamL.back().get();
        }
        team->Date[md] = date;
        team->Seq[md] = seq;
        team->Opp[md] = opp;
        team->HA[md] = ha;
        team->GF[md] = gf;
        team->GA[md] = ga;
        if (gf >= 0) {
            team->Pts[md] = gf > ga ? 3 : (gf < ga ? 0 : 1);
            team->Pred[md] = 0;
        }
    };
    side(home, away, 'H', h, a);
    side(away, home, 'A', a, h);
}

inline void buildSmallLeague(Season& season)
{
    season.SeasonYear = "2026";
    season.Competition = "J1";
    season.MatchdayCount = 3;
    season.LatestMatchday = 3;
    season.SelMatchday = 3;
    addMatch(season, 1, 1, "Alpha", "Beta", "26/02/14", 2, 1);
    addMatch(season, 1, 2, "Gamma", "Delta", "26/02/15", 0, 0);
    addMatch(season, 2, 1, "Eps", "Alpha", "26/02/21", -1, -1);
    addMatch(season, 2, 2, "Beta", "Gamma", "26/02/22", -1, -1);
    addMatch(season, 3, 1, "Delta", "Eps", "26/03/01", 1, 3);
    addMatch(season, 3, 2, "Gamma", "Alpha", "99/99/99", -1, -1);
    Accumulate(season);
    RankMatchdays(season);
}

} // namespace tabelix::test
