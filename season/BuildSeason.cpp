#include "season/BuildSeason.h"

#include "season/CompetitionGroup.h"
#include "season/Cp932.h"
#include "season/InputLimits.h"
#include "season/TableColumns.h"
#include "season/TeamRecords.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <map>

namespace tabelix {

namespace {

bool isTwoStageYear(std::string_view year)
{
    return year == "2015" || year == "2016";
}

// The position of the first tab in data[from..size), or size. Eight bytes are
// tested at a time: a byte of (w ^ tabs) is zero where w holds a tab, and the
// lowest byte the zero test flags is always a true one (later flags may come
// from a borrow and are not used). A tab is never a trail byte in code page
// 932, so the byte test is safe.
size_t nextTab(const char* data, size_t from, size_t size)
{
    constexpr uint64_t ones = 0x0101010101010101ull;
    constexpr uint64_t highs = 0x8080808080808080ull;
    constexpr uint64_t tabs = 0x0909090909090909ull;
    size_t i = from;
    if constexpr (std::endian::native == std::endian::little) {
        for (; i + 8 <= size; i += 8) {
            uint64_t w;
            std::memcpy(&w, data + i, sizeof w);
            const uint64_t x = w ^ tabs;
            const uint64_t found = (x - ones) & ~x & highs;
            if (found != 0)
                return i + static_cast<size_t>(std::countr_zero(found)) / 8;
        }
    }
    for (; i < size; ++i) {
        if (data[i] == '\t')
            return i;
    }
    return size;
}

// Splits one line at its tabs into the row's columns; columns past the last
// one stay empty views.
void splitColumns(std::string_view line, GameRow& row)
{
    const char* const data = line.data();
    const size_t size = line.size();
    size_t start = 0;
    for (int col = 0; col < GameRow::MaxColumns; ++col) {
        const size_t tab = nextTab(data, start, size);
        row.columns[col] = std::string_view(data + start, tab - start);
        if (tab == size)
            return;
        start = tab + 1;
    }
}

// The position of the first tab at or after `from`, or npos; for the short
// leading columns a loop beats a library search.
size_t findTab(std::string_view line, size_t from)
{
    for (size_t i = from; i < line.size(); ++i) {
        if (line[i] == '\t')
            return i;
    }
    return std::string_view::npos;
}

// The year and competition texts a line carries, as the filter sees them.
// They point into the line.
struct LineKeys {
    std::string_view year;
    std::string_view competition;
    bool hasCompetition = false;
};

LineKeys lineKeys(std::string_view line)
{
    LineKeys keys;
    const size_t tab1 = findTab(line, 0);
    if (tab1 == std::string_view::npos)
        return keys;
    keys.year = line.substr(0, tab1);
    const size_t tab2 = findTab(line, tab1 + 1);
    if (tab2 == std::string_view::npos)
        return keys;
    keys.competition = line.substr(tab1 + 1, tab2 - tab1 - 1);
    keys.hasCompetition = true;
    return keys;
}

// The season year as stored: a season across two years ("2026/27") is
// written "2026.27". Only a single-byte character in the fifth place is
// replaced; a double-byte character there or across it ("2026特別") stays
// whole.
std::string seasonYear(std::string_view year)
{
    std::string stored(year);
    size_t at = 0;
    while (at < 4 && at < stored.size())
        at += isDoubleByteAt(stored, at) ? 2 : 1;
    if (at == 4 && at < stored.size() && !isDoubleByteAt(stored, at))
        stored[4] = '.';
    return stored;
}

// "年度が複数あります: 2024 / 2025" with the category as caption. A year text
// is shown up to a length a message box can hold.
void reportTwoYears(Notifier& notifier, std::string_view category, std::string_view first, std::string_view second)
{
    constexpr size_t ShownBytes = 64;
    notifier.messageBox(jp("年度が複数あります: ") + std::string(cp932Prefix(first, ShownBytes)) + " / "
                            + std::string(cp932Prefix(second, ShownBytes)),
                        std::string(category));
}

bool passesFilter(const LineKeys& keys, std::string_view category)
{
    // A line without a competition column (a heading fragment, a note) never
    // belongs to a category.
    if (!keys.hasCompetition || keys.competition.empty())
        return false;
    if (keys.competition == category)
        return true;
    // Both stages of a two-stage season build J1.
    return category == "J1" && (keys.competition == "J1 1st" || keys.competition == "J1 2nd")
        && isTwoStageYear(keys.year);
}

// A site copy may break a score cell before its shoot-out, so that a line
// begins with "(PK"; such a line continues the row before it.
constexpr std::string_view BrokenScore = "(PK";

// Puts rows into rowOrder. The rows come in row-number order, so a stable
// distribution by matchday gives that order while copying each row once; a
// comparison sort would move the large rows many times. The order is found
// on row numbers first, so that no row is made empty only to be overwritten.
void sortByMatchday(GameList& rows)
{
    if (std::is_sorted(rows.begin(), rows.end(), rowOrder))
        return;
    // Skipped rows carry matchday 0; every other lies in 1..2 × 999.
    int32_t last = 0;
    for (const GameRow& row : rows)
        last = std::max(last, row.matchday);
    std::vector<uint32_t> start(static_cast<size_t>(last) + 2, 0);
    for (const GameRow& row : rows)
        ++start[static_cast<size_t>(row.matchday) + 1];
    for (size_t m = 1; m < start.size(); ++m)
        start[m] += start[m - 1];
    std::vector<uint32_t> order(rows.size());
    for (uint32_t i = 0; i < rows.size(); ++i)
        order[start[static_cast<size_t>(rows[i].matchday)]++] = i;
    GameList sorted;
    sorted.reserve(rows.size());
    for (const uint32_t i : order)
        sorted.push_back(rows[i]);
    rows.swap(sorted);
}

} // namespace

void joinShootOutLines(std::string& text)
{
    static constexpr std::string_view broken = "\n(PK";
    size_t at = text.find(broken);
    if (at == std::string::npos)
        return;
    std::string joined;
    joined.reserve(text.size());
    size_t from = 0;
    while (at != std::string::npos) {
        // '\n' and '\r' are never trail bytes in code page 932.
        size_t end = at;
        if (end > from && text[end - 1] == '\r')
            --end;
        joined.append(text, from, end - from);
        from = at + 1;
        at = text.find(broken, from);
    }
    joined.append(text, from, std::string::npos);
    text.swap(joined);
}

bool rowOrder(const GameRow& a, const GameRow& b)
{
    if (a.matchday != b.matchday)
        return a.matchday < b.matchday;
    return a.rowNumber < b.rowNumber;
}

void clearSeason(Season& season)
{
    // Always empty everything: rows left behind would be appended to by the
    // next build, and they point into the text released here. The rows' and
    // records' storage stays for the next build.
    releaseTeamRecords(season);
    season.games.clear();
    season.tableText.clear();
    season.tableText.shrink_to_fit();
    season.playOffRows.clear();
    season.groups.clear();
    season.group.clear();
    season.currentTeam = -1;
    ++season.resultsVersion;
}

BuildResult buildSeason(Season& season, std::string_view category, Notifier& notifier, std::string_view group)
{
    BuildResult result;

    // The rows point into the current text; rows of an older text must go.
    season.games.clear();
    season.playOffRows.clear();
    season.groups.clear();
    season.group = group.empty() ? std::string() : groupName(group);
    season.skippedRows = 0;

    // First pass: lines. CR LF or a bare LF ends a line; a last line without
    // a line end counts like any other.
    const std::string_view text(season.tableText);
    int32_t rowNo = 0;
    bool tooManyRows = false;
    // The season's year is the one year text of the rows accepted; headings,
    // notes, blank lines and rows of other categories never name it.
    season.seasonYear.clear();
    season.competition.clear();
    std::string_view year;
    std::string_view otherYear;
    bool hasYear = false;
    bool hasOtherYear = false;
    // Each group with its place in order of first appearance, by which rows
    // name it until the groups are sorted. A table of junk may name a group a
    // row: the look-up must not grow with their number.
    std::map<std::string, int32_t, std::less<>> groupPlace;
    int32_t playOffNo = 0;
    size_t lineStart = 0;
    while (lineStart < text.size()) {
        size_t lineEnd = text.find('\n', lineStart);
        const size_t next = lineEnd == std::string_view::npos ? text.size() : lineEnd + 1;
        if (lineEnd == std::string_view::npos)
            lineEnd = text.size();
        else if (lineEnd > lineStart && text[lineEnd - 1] == '\r')
            --lineEnd;
        const std::string_view line = text.substr(lineStart, lineEnd - lineStart);
        if (lineStart > 0 && line.starts_with(BrokenScore)) {
            // Rare: the text is joined and read again, so that no other
            // table pays for a search of the whole text.
            joinShootOutLines(season.tableText);
            return buildSeason(season, category, notifier, group);
        }
        lineStart = next;

        const LineKeys keys = lineKeys(line);
        CompetitionGroup grouped;
        if (!passesFilter(keys, category)) {
            // No competition of groups is as short as the part all share.
            if (keys.competition.size() < CompetitionGroup::ShortestText)
                continue;
            grouped = readCompetitionGroup(keys.competition);
            if (!grouped.grouped || !grouped.takes(category))
                continue;
        } else if (!season.group.empty()) {
            // A group is asked for: rows without one are no part of it.
            continue;
        }
        if (rowNo + playOffNo == MaxTableRows) {
            tooManyRows = true;
            break;
        }
        if (!hasYear) {
            year = keys.year;
            hasYear = true;
        } else if (!hasOtherYear && keys.year != year) {
            otherYear = keys.year;
            hasOtherYear = true;
        }
        if (grouped.playOff) {
            GameRow& row = season.playOffRows.emplace_back();
            row.rowNumber = ++playOffNo;
            row.playOff = true;
            splitColumns(line, row);
            continue;
        }
        int32_t groupIndex = -1;
        if (grouped.grouped) {
            groupIndex = groupPlace.try_emplace(grouped.group, static_cast<int32_t>(groupPlace.size())).first->second;
            if (!season.group.empty() && grouped.group != season.group)
                continue;
        }
        GameRow& row = season.games.emplace_back();
        row.rowNumber = ++rowNo;
        row.group = groupIndex;
        splitColumns(line, row);
    }

    if (tooManyRows) {
        season.games.clear();
        season.games.shrink_to_fit();
        season.playOffRows.clear();
        reportTooManyRows(notifier);
        return result;
    }
    if (season.games.empty()) {
        season.playOffRows.clear();
        notifier.messageBox(jp("登録がゼロ件です。"), "GameL->Count");
        return result;
    }
    if (hasOtherYear) {
        // Two seasons in one category: either year would name a file that
        // holds the other's matches.
        season.games.clear();
        season.playOffRows.clear();
        reportTwoYears(notifier, category, year, otherYear);
        return result;
    }
    season.seasonYear = seasonYear(year);

    // The groups sorted, and each row's group with them: the map holds them
    // in order.
    std::vector<int32_t> sortedPlace(groupPlace.size());
    season.groups.reserve(groupPlace.size());
    for (const auto& [name, place] : groupPlace) {
        sortedPlace[static_cast<size_t>(place)] = static_cast<int32_t>(season.groups.size());
        season.groups.push_back(name);
    }
    for (GameRow& row : season.games) {
        if (row.group >= 0)
            row.group = sortedPlace[static_cast<size_t>(row.group)];
    }
    for (GameRow& row : season.playOffRows)
        row.matchday = readMatchdayText(row.columns[GameColumn::Matchday]);
    std::stable_sort(season.playOffRows.begin(), season.playOffRows.end(), rowOrder);

    // Second pass: matchday numbers and the first-stage length of a
    // two-stage season.
    const bool twoStage = isTwoStageYear(season.seasonYear);
    int32_t firstStage = 0;
    season.matchdayCount = 0;
    // The competition of the row at hand; the season keeps the last row's.
    std::string_view competition;
    for (GameRow& row : season.games) {
        competition = row.columns[GameColumn::Competition];
        const int32_t m = readMatchdayText(row.columns[GameColumn::Matchday]);
        if (m < 1 || m > Season::MaxMatchday) {
            // Matchday 0 would write into the current slot and a huge number
            // would size every record after it; such a row builds nothing.
            row.matchday = 0;
            ++season.skippedRows;
            continue;
        }
        row.matchday = m;
        if (m > season.matchdayCount)
            season.matchdayCount = m;
        if (twoStage) {
            // The first stage's length counts the first-stage row at hand, so
            // that a last first-stage matchday of a single row is not
            // overlaid by the second stage's first matchday.
            if (competition == "J1 1st" && firstStage < season.matchdayCount)
                firstStage = season.matchdayCount;
            if (competition == "J1 2nd")
                row.matchday += firstStage;
        }
    }
    season.competition.assign(competition);
    // A season in groups is named by its category: the competition text
    // names one group of it.
    if (!season.groups.empty())
        season.competition.assign(category);
    if (twoStage) {
        season.matchdayCount += firstStage;
        if (season.competition.size() > 2)
            season.competition.resize(2);
    }

    sortByMatchday(season.games);

    // Every team costs a record of N + 1 matchdays and view 41 a row and a
    // column; a table naming more teams than a league has is refused.
    if (!buildTeamRecords(season, MaxTeams)) {
        season.games.clear();
        season.games.shrink_to_fit();
        season.playOffRows.clear();
        reportTooManyTeams(notifier);
        return result;
    }
    result.status = 0;
    result.year = season.seasonYear;
    result.latestMatchday = season.latestMatchday;
    result.skippedRows = season.skippedRows;
    result.rows = static_cast<int32_t>(season.games.size());
    result.teams = static_cast<int32_t>(season.teams.size());
    for (const auto& team : season.teams)
        result.played += team->played;
    result.played /= 2;
    return result;
}

} // namespace tabelix
