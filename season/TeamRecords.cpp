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
int lastMatchday(const TeamRecord& team)
{
    return static_cast<int>(team.points.size()) - 1;
}

} // namespace

int findOrAddTeam(Season& season, std::string_view name)
{
    for (size_t i = 0; i < season.teams.size(); ++i) {
        if (season.teams[i]->name == name) {
            season.currentTeam = static_cast<int32_t>(i);
            return static_cast<int>(i);
        }
    }
    if (name.empty()) {
        // Without a name there is no record to write to; the caller must not
        // write the match into whichever team was current before.
        season.currentTeam = -1;
        return -1;
    }
    season.teams.push_back(TeamRecord::create(std::string(name), season.matchdayCount));
    ++season.resultsVersion;
    season.currentTeam = static_cast<int32_t>(season.teams.size() - 1);
    return -1;
}

void releaseTeamRecords(Season& season)
{
    for (auto& team : season.teams)
        season.spareTeams.push_back(std::move(team));
    season.teams.clear();
}

void buildTeamRecords(Season& season)
{
    buildTeamRecords(season, INT32_MAX);
}

bool buildTeamRecords(Season& season, int32_t maxTeams)
{
    // One pass over the rows finds which rows build, the records their teams
    // write to (numbered in order of first appearance, home before away, as
    // findOrAddTeam would make them), the row years, and the month where a
    // season with yearless dates turns the year: the category's first such
    // date in table order.
    struct RowTeams {
        int32_t home = -1; // position in teams, -1 without a name
        int32_t away = -1;
        int32_t year = 0; // 0: the row builds nothing
    };
    std::vector<RowTeams> rowTeams(season.games.size());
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
    for (size_t i = 0; i < season.games.size(); ++i) {
        const GameRow& row = season.games[i];
        const int month = yearlessDateMonth(row.columns[GameColumn::Date]);
        if (month != 0 && row.rowNumber < firstRow) {
            firstRow = row.rowNumber;
            firstMonth = month;
        }
        // Rows whose matchday could not be placed build nothing.
        if (row.matchday < 1 || row.matchday > season.matchdayCount)
            continue;
        const int32_t year = readLeadingInt(row.columns[GameColumn::Year]);
        if (year < 2000)
            continue;
        RowTeams& teams = rowTeams[i];
        teams.year = year;
        teams.home = indexOf(row.columns[GameColumn::Home]);
        teams.away = indexOf(row.columns[GameColumn::Away]);
        if (static_cast<int64_t>(names.size()) > maxTeams)
            return false;
    }

    // Records of an earlier build would have arrays of another length; their
    // storage is reused.
    releaseTeamRecords(season);
    season.currentTeam = -1;
    season.latestMatchday = 0;
    ++season.resultsVersion;
    season.teams.reserve(names.size());
    for (std::string_view name : names) {
        if (season.spareTeams.empty()) {
            season.teams.push_back(TeamRecord::create(std::string(name), season.matchdayCount));
            continue;
        }
        season.teams.push_back(std::move(season.spareTeams.back()));
        season.spareTeams.pop_back();
        season.teams.back()->reset(std::string(name), season.matchdayCount);
    }
    // Spares beyond this league's teams are not kept for later.
    season.spareTeams.clear();

    int32_t previous = -1;
    int32_t seq = 0;
    for (size_t i = 0; i < season.games.size(); ++i) {
        const RowTeams& teams = rowTeams[i];
        if (teams.year == 0)
            continue;
        const GameRow& row = season.games[i];
        const int32_t m = row.matchday;
        if (m != previous) {
            seq = 1;
            previous = m;
        }
        const Score score = readScore(row.columns[GameColumn::Score]);
        const int32_t h = score.home;
        const int32_t a = score.away;
        const std::string date = readDateText(row.columns[GameColumn::Date], teams.year, firstMonth);
        const std::string_view kickOff = row.columns[GameColumn::KickOff];

        // One side's slot of the match. A second row of the team on this
        // matchday replaces the whole slot: points of the first with the
        // goals of the second would count -1 goals.
        const auto record = [&](int32_t team, std::string_view opp, char side, int32_t gf, int32_t ga,
                                int32_t penaltyFor, int32_t penaltyAgainst, int32_t att) {
            if (team < 0)
                return;
            TeamRecord& t = *season.teams[team];
            const bool played = gf >= 0;
            t.date[m] = date;
            t.opponent[m].assign(opp);
            t.kickOff[m].assign(kickOff);
            t.venue[m] = side;
            t.goalsFor[m] = gf;
            t.goalsAgainst[m] = ga;
            t.points[m] = !played ? -1 : (gf > ga ? 3 : (gf < ga ? 0 : 1));
            // A draw decided on penalties: 2 for the winner, 1 for the loser.
            if (played && gf == ga && penaltyFor > penaltyAgainst)
                t.points[m] = 2;
            t.penaltyFor[m] = played ? penaltyFor : -1;
            t.penaltyAgainst[m] = played ? penaltyAgainst : -1;
            t.attendance[m] = played ? att : 0;
            t.predicted[m] = played ? 0 : -1;
            t.sequence[m] = seq;
        };
        // Only the home row carries the attendance.
        record(teams.home, row.columns[GameColumn::Away], 'H', h, a, score.penaltyHome, score.penaltyAway,
               readAttendance(row.columns[GameColumn::Attendance]));
        if (h >= 0 && m > season.latestMatchday)
            season.latestMatchday = m;
        record(teams.away, row.columns[GameColumn::Home], 'A', a, h, score.penaltyAway, score.penaltyHome, 0);
        ++seq;
    }

    season.selectedMatchday = season.latestMatchday;
    accumulate(season);
    rankMatchdays(season);
    return true;
}

void accumulate(Season& season)
{
    // Called after results were written into the records.
    ++season.resultsVersion;
    for (auto& rec : season.teams) {
        TeamRecord& t = *rec;
        t.played = t.won = t.drawn = t.lost = t.penaltyWins = t.penaltyLosses = 0;
        const int n = lastMatchday(t);
        // A record made without the shoot-out vectors has none.
        const bool shootOuts = t.penaltyFor.size() == t.points.size();
        auto count = [&t, shootOuts](int m) {
            ++t.played;
            const bool shootOut = shootOuts && t.penaltyFor[m] >= 0;
            if (t.points[m] == 3)
                ++t.won;
            else if (t.points[m] == 2 && shootOut)
                ++t.penaltyWins;
            else if (t.points[m] == 1 && shootOut)
                ++t.penaltyLosses;
            else if (t.points[m] == 1)
                ++t.drawn;
            else if (t.points[m] == 0)
                ++t.lost;
        };
        if (n < 1)
            continue;
        if (t.points[1] >= 0) {
            t.cumulativePoints[1] = t.points[1];
            t.cumulativeGoalsFor[1] = t.goalsFor[1];
            t.cumulativeGoalsAgainst[1] = t.goalsAgainst[1];
            count(1);
        } else {
            t.cumulativePoints[1] = t.cumulativeGoalsFor[1] = t.cumulativeGoalsAgainst[1] = 0;
        }
        t.cumulativeGoalDifference[1] = t.cumulativeGoalsFor[1] - t.cumulativeGoalsAgainst[1];
        for (int m = 2; m <= n; ++m) {
            if (t.points[m] < 0) {
                t.cumulativePoints[m] = t.cumulativePoints[m - 1];
                t.cumulativeGoalsFor[m] = t.cumulativeGoalsFor[m - 1];
                t.cumulativeGoalsAgainst[m] = t.cumulativeGoalsAgainst[m - 1];
                t.cumulativeGoalDifference[m] = t.cumulativeGoalDifference[m - 1];
                continue;
            }
            t.cumulativePoints[m] = t.cumulativePoints[m - 1] + t.points[m];
            t.cumulativeGoalsFor[m] = t.cumulativeGoalsFor[m - 1] + t.goalsFor[m];
            t.cumulativeGoalsAgainst[m] = t.cumulativeGoalsAgainst[m - 1] + t.goalsAgainst[m];
            t.cumulativeGoalDifference[m] = t.cumulativeGoalsFor[m] - t.cumulativeGoalsAgainst[m];
            count(m);
        }
    }
}

int standingsOrder(const TeamRecord& a, const TeamRecord& b)
{
    if (a.cumulativePoints[0] != b.cumulativePoints[0])
        return a.cumulativePoints[0] > b.cumulativePoints[0] ? -1 : 1;
    if (a.cumulativeGoalDifference[0] != b.cumulativeGoalDifference[0])
        return a.cumulativeGoalDifference[0] > b.cumulativeGoalDifference[0] ? -1 : 1;
    if (a.cumulativeGoalsFor[0] != b.cumulativeGoalsFor[0])
        return a.cumulativeGoalsFor[0] > b.cumulativeGoalsFor[0] ? -1 : 1;
    // std::string compares as unsigned bytes (char_traits<char>::compare).
    const int byName = a.name.compare(b.name);
    return byName < 0 ? -1 : (byName > 0 ? 1 : 0);
}

void rankMatchdays(Season& season)
{
    auto& teams = season.teams;
    if (teams.empty())
        return;
    // Every record of a build has the same length; a shorter one (never made
    // by a build) limits the matchdays ranked.
    int n = lastMatchday(*teams.front());
    for (const auto& t : teams)
        n = std::min(n, lastMatchday(*t));
    const auto before = [](const std::unique_ptr<TeamRecord>& a, const std::unique_ptr<TeamRecord>& b) {
        return standingsOrder(*a, *b) < 0;
    };
    for (int m = 1; m <= n; ++m) {
        for (auto& t : teams) {
            t->cumulativePoints[0] = t->cumulativePoints[m];
            t->cumulativeGoalDifference[0] = t->cumulativeGoalDifference[m];
            t->cumulativeGoalsFor[0] = t->cumulativeGoalsFor[m];
        }
        std::sort(teams.begin(), teams.end(), before);
        for (size_t k = 0; k < teams.size(); ++k)
            teams[k]->rank[m] = static_cast<int32_t>(k + 1);
    }
    // The current slots stand after the last matchday ranked; the views read
    // the matchday they show from the records and leave the slots as they are.
    if (n >= 1) {
        for (auto& t : teams)
            copyToCurrent(*t, n);
    }
    // The sort moved the records; the position findOrAddTeam gave is stale.
    season.currentTeam = -1;
}

void copyToCurrent(TeamRecord& team, int m)
{
    if (m < 0 || m > lastMatchday(team))
        return;
    team.rank[0] = team.rank[m];
    team.cumulativePoints[0] = team.cumulativePoints[m];
    team.cumulativeGoalsFor[0] = team.cumulativeGoalsFor[m];
    team.cumulativeGoalsAgainst[0] = team.cumulativeGoalsAgainst[m];
    team.cumulativeGoalDifference[0] = team.cumulativeGoalDifference[m];
}

} // namespace tabelix
