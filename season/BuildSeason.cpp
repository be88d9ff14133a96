#include "season/BuildSeason.h"

#include "season/Cp932.h"
#include "season/InputLimits.h"
#include "season/TableColumns.h"
#include "season/TeamRecords.h"

#include <algorithm>

namespace tabelix {

namespace {

bool isTwoStageYear(std::string_view year)
{
    return year == "2015" || year == "2016";
}

// Splits one line at its tabs into the row's columns; columns past the last
// one stay empty views.
void splitColumns(std::string_view line, GameRec& row)
{
    size_t start = 0;
    for (int col = 0; col < GameRec::MaxColumns; ++col) {
        const size_t tab = line.find('\t', start);
        if (tab == std::string_view::npos) {
            row.Col[col] = line.substr(start);
            return;
        }
        row.Col[col] = line.substr(start, tab - start);
        start = tab + 1;
    }
}

// The year and competition texts a line carries, as the filter sees them.
struct LineKeys {
    std::string Year;
    std::string_view Competition;
    bool HasCompetition = false;
};

LineKeys lineKeys(std::string_view line)
{
    LineKeys keys;
    const size_t tab1 = line.find('\t');
    if (tab1 == std::string_view::npos)
        return keys;
    keys.Year.assign(line.substr(0, tab1));
    const size_t tab2 = line.find('\t', tab1 + 1);
    if (tab2 == std::string_view::npos)
        return keys;
    keys.Competition = line.substr(tab1 + 1, tab2 - tab1 - 1);
    keys.HasCompetition = true;
    // A season across two years ("2026/27") is written "2026.27".
    if (keys.Year.size() > 4)
        keys.Year[4] = '.';
    return keys;
}

bool passesFilter(const LineKeys& keys, std::string_view category)
{
    // A line without a competition column (a heading fragment, a note) never
    // belongs to a category.
    if (!keys.HasCompetition || keys.Competition.empty())
        return false;
    if (isTwoStageYear(keys.Year) && category == "J1" && (keys.Competition == "J1 1st" || keys.Competition == "J1 2nd"))
        return true;
    return keys.Competition == category;
}

} // namespace

bool RowOrder(const GameRec& a, const GameRec& b)
{
    if (a.Matchday != b.Matchday)
        return a.Matchday < b.Matchday;
    return a.RowNo < b.RowNo;
}

void ClearSeason(Season& season)
{
    // Always release everything: rows left behind would be appended to by the
    // next build, and they point into the text released here.
    season.TeamL.clear();
    season.GameL.clear();
    season.TableText.clear();
    season.TableText.shrink_to_fit();
    season.CurrentTeam = -1;
}

BuildResult BuildSeason(Season& season, std::string_view category, Notifier& notifier)
{
    BuildResult result;

    // The rows point into the current text; rows of an older text must go.
    season.GameL.clear();
    season.SkippedRows = 0;

    // First pass: lines. CR LF or a bare LF ends a line; a last line without
    // a line end counts like any other.
    const std::string_view text(season.TableText);
    int32_t rowNo = 0;
    bool tooManyRows = false;
    size_t lineStart = 0;
    while (lineStart < text.size()) {
        size_t lineEnd = text.find('\n', lineStart);
        const size_t next = lineEnd == std::string_view::npos ? text.size() : lineEnd + 1;
        if (lineEnd == std::string_view::npos)
            lineEnd = text.size();
        else if (lineEnd > lineStart && text[lineEnd - 1] == '\r')
            --lineEnd;
        const std::string_view line = text.substr(lineStart, lineEnd - lineStart);
        lineStart = next;

        const LineKeys keys = lineKeys(line);
        season.SeasonYear = keys.Year;
        season.Competition.assign(keys.Competition);
        if (!passesFilter(keys, category))
            continue;
        if (rowNo == MaxTableRows) {
            tooManyRows = true;
            break;
        }
        GameRec row;
        row.RowNo = ++rowNo;
        splitColumns(line, row);
        season.GameL.push_back(row);
    }

    if (tooManyRows) {
        season.GameL.clear();
        season.GameL.shrink_to_fit();
        reportTooManyRows(notifier);
        return result;
    }
    if (season.GameL.empty()) {
        notifier.messageBox(jp("登録がゼロ件です。"), "GameL->Count");
        return result;
    }

    // Second pass: matchday numbers and the first-stage length of a
    // two-stage season.
    const bool twoStage = isTwoStageYear(season.SeasonYear);
    int32_t firstStage = 0;
    season.MatchdayCount = 0;
    for (GameRec& row : season.GameL) {
        season.Competition.assign(row.Col[1]);
        const int32_t m = readMatchdayText(row.Col[2]);
        if (m < 1 || m > Season::MaxMatchday) {
            // Matchday 0 would write into the current slot and a huge number
            // would size every record after it; such a row builds nothing.
            row.Matchday = 0;
            ++season.SkippedRows;
            continue;
        }
        row.Matchday = m;
        if (m > season.MatchdayCount)
            season.MatchdayCount = m;
        if (twoStage) {
            // The first stage's length counts the first-stage row at hand, so
            // that a last first-stage matchday of a single row is not
            // overlaid by the second stage's first matchday.
            if (season.Competition == "J1 1st" && firstStage < season.MatchdayCount)
                firstStage = season.MatchdayCount;
            if (season.Competition == "J1 2nd")
                row.Matchday += firstStage;
        }
    }
    if (twoStage) {
        season.MatchdayCount += firstStage;
        if (season.Competition.size() > 2)
            season.Competition.resize(2);
    }

    // Every team costs a record of N + 1 matchdays and view 41 a row and a
    // column; a table naming more teams than a league has is refused.
    if (countTeams(season.GameL, season.MatchdayCount, MaxTeams) > MaxTeams) {
        season.GameL.clear();
        season.GameL.shrink_to_fit();
        reportTooManyTeams(notifier);
        return result;
    }

    std::sort(season.GameL.begin(), season.GameL.end(), RowOrder);

    BuildTeamRecords(season);
    result.status = 0;
    result.year = season.SeasonYear;
    result.latestMatchday = season.LatestMatchday;
    result.skippedRows = season.SkippedRows;
    result.rows = static_cast<int32_t>(season.GameL.size());
    result.teams = static_cast<int32_t>(season.TeamL.size());
    for (const auto& team : season.TeamL)
        result.played += team->Played;
    result.played /= 2;
    return result;
}

} // namespace tabelix
