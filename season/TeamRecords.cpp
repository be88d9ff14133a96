#include "season/TeamRecords.h"

#include "season/NameIndex.h"
#include "season/TableColumns.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace tabelix {

namespace {

// The last matchday a record holds (its arrays have one more entry).
int lastMatchday(const TeamRec& team)
{
    return static_cast<int>(team.Pts.size()) - 1;
}

} // namespace

int FindOrAddTeam(Season& season, std::string_view name)
{
    for (size_t i = 0; i < season.TeamL.size(); ++i) {
        if (season.TeamL[i]->Name == name) {
            season.CurrentTeam = static_cast<int32_t>(i);
            return static_cast<int>(i);
        }
    }
    if (name.empty()) {
        // Without a name there is no record to write to; the caller must not
        // write the match into whichever team was current before.
        season.CurrentTeam = -1;
        return -1;
    }
    season.TeamL.push_back(TeamRec::create(std::string(name), season.MatchdayCount));
    ++season.ResultsVersion;
    season.CurrentTeam = static_cast<int32_t>(season.TeamL.size() - 1);
    return -1;
}

void releaseTeamRecords(Season& season)
{
    for (auto& team : season.TeamL)
        season.SpareTeams.push_back(std::move(team));
    season.TeamL.clear();
}

void BuildTeamRecords(Season& season)
{
    BuildTeamRecords(season, INT32_MAX);
}

bool BuildTeamRecords(Season& season, int32_t maxTeams)
{
    // One pass over the rows finds which rows build, the records their teams
    // write to (numbered in order of first appearance, home before away, as
    // FindOrAddTeam would make them), the row years, and the month where a
    // season with yearless dates turns the year: the category's first such
    // date in table order.
    struct RowTeams {
        int32_t Home = -1; // position in TeamL, -1 without a name
        int32_t Away = -1;
        int32_t Year = 0; // 0: the row builds nothing
    };
    std::vector<RowTeams> rowTeams(season.GameL.size());
    NameIndex index;
    std::vector<std::string_view> names;
    const auto indexOf = [&index, &names](std::string_view name) {
        if (name.empty())
            return -1;
        const int32_t number = index.insert(name, static_cast<int32_t>(names.size()));
        if (number == static_cast<int32_t>(names.size()))
            names.push_back(name);
        return number;
    };
    int firstMonth = 0;
    int32_t firstRow = INT32_MAX;
    for (size_t i = 0; i < season.GameL.size(); ++i) {
        const GameRec& row = season.GameL[i];
        const int month = yearlessDateMonth(row.Col[3]);
        if (month != 0 && row.RowNo < firstRow) {
            firstRow = row.RowNo;
            firstMonth = month;
        }
        // Rows whose matchday could not be placed build nothing.
        if (row.Matchday < 1 || row.Matchday > season.MatchdayCount)
            continue;
        const int32_t year = readLeadingInt(row.Col[0]);
        if (year < 2000)
            continue;
        RowTeams& teams = rowTeams[i];
        teams.Year = year;
        teams.Home = indexOf(row.Col[5]);
        teams.Away = indexOf(row.Col[7]);
        if (static_cast<int64_t>(names.size()) > maxTeams)
            return false;
    }

    // Records of an earlier build would have arrays of another length; their
    // storage is reused.
    releaseTeamRecords(season);
    season.CurrentTeam = -1;
    season.LatestMatchday = 0;
    ++season.ResultsVersion;
    season.TeamL.reserve(names.size());
    for (std::string_view name : names) {
        if (season.SpareTeams.empty()) {
            season.TeamL.push_back(TeamRec::create(std::string(name), season.MatchdayCount));
            continue;
        }
        season.TeamL.push_back(std::move(season.SpareTeams.back()));
        season.SpareTeams.pop_back();
        season.TeamL.back()->reset(std::string(name), season.MatchdayCount);
    }
    // Spares beyond this league's teams are not kept for later.
    season.SpareTeams.clear();

    int32_t previous = -1;
    int32_t seq = 0;
    for (size_t i = 0; i < season.GameL.size(); ++i) {
        const RowTeams& teams = rowTeams[i];
        if (teams.Year == 0)
            continue;
        const GameRec& row = season.GameL[i];
        const int32_t m = row.Matchday;
        if (m != previous) {
            seq = 1;
            previous = m;
        }
        const Score score = readScore(row.Col[6]);
        const int32_t h = score.Home;
        const int32_t a = score.Away;
        const std::string date = readDateText(row.Col[3], teams.Year, firstMonth);
        const std::string_view kickOff = row.Col[4];

        // One side's slot of the match. A second row of the team on this
        // matchday replaces the whole slot: points of the first with the
        // goals of the second would count -1 goals.
        const auto record = [&](int32_t team, std::string_view opp, char side, int32_t gf, int32_t ga,
                                int32_t penaltyFor, int32_t penaltyAgainst, int32_t att) {
            if (team < 0)
                return;
            TeamRec& t = *season.TeamL[team];
            const bool played = gf >= 0;
            t.Date[m] = date;
            t.Opp[m].assign(opp);
            t.KickOff[m].assign(kickOff);
            t.HA[m] = side;
            t.GF[m] = gf;
            t.GA[m] = ga;
            t.Pts[m] = !played ? -1 : (gf > ga ? 3 : (gf < ga ? 0 : 1));
            // A draw decided on penalties: 2 for the winner, 1 for the loser.
            if (played && gf == ga && penaltyFor > penaltyAgainst)
                t.Pts[m] = 2;
            t.penaltyFor[m] = played ? penaltyFor : -1;
            t.penaltyAgainst[m] = played ? penaltyAgainst : -1;
            t.Att[m] = played ? att : 0;
            t.Pred[m] = played ? 0 : -1;
            t.Seq[m] = seq;
        };
        // Only the home row carries the attendance.
        record(teams.Home, row.Col[7], 'H', h, a, score.penaltyHome, score.penaltyAway, readAttendance(row.Col[9]));
        if (h >= 0 && m > season.LatestMatchday)
            season.LatestMatchday = m;
        record(teams.Away, row.Col[5], 'A', a, h, score.penaltyAway, score.penaltyHome, 0);
        ++seq;
    }

    season.SelMatchday = season.LatestMatchday;
    Accumulate(season);
    RankMatchdays(season);
    return true;
}

void Accumulate(Season& season)
{
    // Called after results were written into the records.
    ++season.ResultsVersion;
    for (auto& rec : season.TeamL) {
        TeamRec& t = *rec;
        t.Played = t.Won = t.Drawn = t.Lost = t.penaltyWins = t.penaltyLosses = 0;
        const int n = lastMatchday(t);
        // A record made without the shoot-out vectors has none.
        const bool shootOuts = t.penaltyFor.size() == t.Pts.size();
        auto count = [&t, shootOuts](int m) {
            ++t.Played;
            const bool shootOut = shootOuts && t.penaltyFor[m] >= 0;
            if (t.Pts[m] == 3)
                ++t.Won;
            else if (t.Pts[m] == 2 && shootOut)
                ++t.penaltyWins;
            else if (t.Pts[m] == 1 && shootOut)
                ++t.penaltyLosses;
            else if (t.Pts[m] == 1)
                ++t.Drawn;
            else if (t.Pts[m] == 0)
                ++t.Lost;
        };
        if (n < 1)
            continue;
        if (t.Pts[1] >= 0) {
            t.CumPts[1] = t.Pts[1];
            t.CumGF[1] = t.GF[1];
            t.CumGA[1] = t.GA[1];
            count(1);
        } else {
            t.CumPts[1] = t.CumGF[1] = t.CumGA[1] = 0;
        }
        t.CumGD[1] = t.CumGF[1] - t.CumGA[1];
        for (int m = 2; m <= n; ++m) {
            if (t.Pts[m] < 0) {
                t.CumPts[m] = t.CumPts[m - 1];
                t.CumGF[m] = t.CumGF[m - 1];
                t.CumGA[m] = t.CumGA[m - 1];
                t.CumGD[m] = t.CumGD[m - 1];
                continue;
            }
            t.CumPts[m] = t.CumPts[m - 1] + t.Pts[m];
            t.CumGF[m] = t.CumGF[m - 1] + t.GF[m];
            t.CumGA[m] = t.CumGA[m - 1] + t.GA[m];
            t.CumGD[m] = t.CumGF[m] - t.CumGA[m];
            count(m);
        }
    }
}

int StandingsOrder(const TeamRec& a, const TeamRec& b)
{
    if (a.CumPts[0] != b.CumPts[0])
        return a.CumPts[0] > b.CumPts[0] ? -1 : 1;
    if (a.CumGD[0] != b.CumGD[0])
        return a.CumGD[0] > b.CumGD[0] ? -1 : 1;
    if (a.CumGF[0] != b.CumGF[0])
        return a.CumGF[0] > b.CumGF[0] ? -1 : 1;
    // std::string compares as unsigned bytes (char_traits<char>::compare).
    const int byName = a.Name.compare(b.Name);
    return byName < 0 ? -1 : (byName > 0 ? 1 : 0);
}

void RankMatchdays(Season& season)
{
    auto& teams = season.TeamL;
    if (teams.empty())
        return;
    // Every record of a build has the same length; a shorter one (never made
    // by a build) limits the matchdays ranked.
    int n = lastMatchday(*teams.front());
    for (const auto& t : teams)
        n = std::min(n, lastMatchday(*t));
    const auto before = [](const std::unique_ptr<TeamRec>& a, const std::unique_ptr<TeamRec>& b) {
        return StandingsOrder(*a, *b) < 0;
    };
    for (int m = 1; m <= n; ++m) {
        for (auto& t : teams) {
            t->CumPts[0] = t->CumPts[m];
            t->CumGD[0] = t->CumGD[m];
            t->CumGF[0] = t->CumGF[m];
        }
        std::sort(teams.begin(), teams.end(), before);
        for (size_t k = 0; k < teams.size(); ++k)
            teams[k]->Rank[m] = static_cast<int32_t>(k + 1);
    }
    // The current slots stand after the last matchday ranked; the views read
    // the matchday they show from the records and leave the slots as they are.
    if (n >= 1) {
        for (auto& t : teams)
            CopyToCurrent(*t, n);
    }
    // The sort moved the records; the position FindOrAddTeam gave is stale.
    season.CurrentTeam = -1;
}

void CopyToCurrent(TeamRec& team, int m)
{
    if (m < 0 || m > lastMatchday(team))
        return;
    team.Rank[0] = team.Rank[m];
    team.CumPts[0] = team.CumPts[m];
    team.CumGF[0] = team.CumGF[m];
    team.CumGA[0] = team.CumGA[m];
    team.CumGD[0] = team.CumGD[m];
}

} // namespace tabelix
