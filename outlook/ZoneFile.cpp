/*
 * Reads and writes the user's zone table, a tab-separated text file in the program's folder with
 * one zone per line, keyed by category and season. Reading splits the text into lines, keeps those
 * that lineOf matches to the asked category and season, and checks each one with lineProblem.
 * Usable zones are collected, and each refused line gets a message; zonesFor falls back to
 * defaultZones when no line is usable. saveZones rewrites the file, keeping every other category's
 * and season's lines and appending the new ones.
 */
#include "outlook/ZoneFile.h"

#include "season/AtomicFile.h"
#include "season/Cp932.h"
#include "season/DataFiles.h"

#include <charconv>
#include <climits>

namespace tabelix::outlook {

namespace {

// A missing or unreadable file gives empty text, which readZoneLines reads as no lines, so the
// callers get the defaults.
std::string readZoneFile(const std::string& folder)
{
    std::string bytes;
    if (!readWholeFile(nativePath(folder, ZoneFileName), bytes))
        return {};
    return bytes;
}

// A whole number written as nothing but its digits (a sign allowed), within
// int; anything else, a number out of range included, is not one.
bool wholeNumber(std::string_view text, int& value)
{
    const char* end = text.data() + text.size();
    // from_chars stops at the first character it cannot take, so at == end refuses trailing text
    // such as "3x"; a value outside int gives result_out_of_range and is refused as well.
    const auto [at, error] = std::from_chars(text.data(), end, value);
    return error == std::errc() && at == end && !text.empty();
}

// Splits on every tab and keeps empty cells: "J1\t\tx" gives "J1", "", "x", and an empty line
// gives one empty cell.
std::vector<std::string_view> fields(std::string_view line)
{
    std::vector<std::string_view> cells;
    size_t at = 0;
    while (true) {
        const size_t tab = line.find('\t', at);
        cells.push_back(line.substr(at, tab == std::string_view::npos ? std::string_view::npos : tab - at));
        if (tab == std::string_view::npos)
            return cells;
        at = tab + 1;
    }
}

// Whether a line of the table belongs to the category and season: a group
// table's season is named in full, a league's by its year.
bool lineOf(std::string_view line, std::string_view category, int year, int teamCount)
{
    const std::vector<std::string_view> cells = fields(line);
    if (cells.size() < 2 || cells[0] != category)
        return false;
    if (isGroupTable(category, year, teamCount))
        return cells[1] == zoneSeasonText(category, year, teamCount);
    int lineYear = 0;
    return wholeNumber(cells[1], lineYear) && lineYear == year;
}

// Why a line of the category and year cannot be used; empty when it can.
std::string lineProblem(const std::vector<std::string_view>& cells, int teamCount, Zone& zone)
{
    if (cells.size() != 6)
        return jp("欄の数が6つではありません");
    if (cells[2].empty())
        return jp("ゾーンの名前がありません");
    for (int k : { 3, 4 }) {
        // Writes straight into the zone, so a refused line can leave it partly filled; the caller
        // skips such a zone.
        int& position = k == 3 ? zone.first : zone.last;
        // With 20 teams, the values "0", "21" and "1.5" are each refused here.
        if (!wholeNumber(cells[k], position) || position < 1 || position > teamCount)
            return jp("順位「") + std::string(cells[k]) + jp("」は1から") + std::to_string(teamCount)
                + jp("までの整数ではありません");
    }
    if (zone.last < zone.first)
        return jp("順位の範囲（") + std::string(cells[3]) + jp("～") + std::string(cells[4]) + jp("）が逆です");
    if (cells[5] != "+" && cells[5] != "-")
        return jp("最後の欄は + か - です");
    zone.name = std::string(cells[2]);
    zone.toAvoid = cells[5] == "-";
    return {};
}

// One string for the whole process; zoneFolder hands out a reference to it, so that reference also
// sees any later useZoneFolder.
std::string g_folder;

} // namespace

void useZoneFolder(const std::string& folder)
{
    g_folder = folder;
}

const std::string& zoneFolder()
{
    return g_folder;
}

ZoneLines readZoneLines(std::string_view text, std::string_view category, int year, int teamCount)
{
    ZoneLines out;
    // Counts every line of the file, including other categories' lines, so each message names the
    // line by its place in the file.
    int number = 0;
    size_t at = 0;
    while (at < text.size()) {
        size_t end = text.find('\n', at);
        end = end == std::string_view::npos ? text.size() : end;
        std::string_view line = text.substr(at, end - at);
        at = end + 1;
        ++number;
        // A line ended by CR LF loses its CR here, so the last field can compare equal to "+" or
        // "-".
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        if (!lineOf(line, category, year, teamCount))
            continue;
        Zone zone;
        const std::string problem = lineProblem(fields(line), teamCount, zone);
        if (!problem.empty()) {
            out.refused.push_back(std::string(ZoneFileName) + " " + std::to_string(number) + jp("行目: ") + problem);
            continue;
        }
        // Only a usable line sets found, so a season whose lines were all refused still gets the
        // defaults in zonesFor.
        out.found = true;
        out.zones.push_back(std::move(zone));
    }
    return out;
}

std::vector<Zone> zonesFor(const std::string& folder, std::string_view category, int year, int teamCount)
{
    ZoneLines lines = readZoneLines(readZoneFile(folder), category, year, teamCount);
    return lines.found ? std::move(lines.zones) : defaultZones(category, year, teamCount);
}

std::vector<std::string> refusedZoneLines(const std::string& folder, std::string_view category, int year, int teamCount)
{
    return readZoneLines(readZoneFile(folder), category, year, teamCount).refused;
}

bool userZonesExist(const std::string& folder, std::string_view category, int year, int teamCount)
{
    // A league's lines count whatever its size: the question is whether the
    // user set any. A group's size names its season.
    const int positions = isGroupTable(category, year, teamCount) ? teamCount : INT_MAX;
    return readZoneLines(readZoneFile(folder), category, year, positions).found;
}

int saveZones(const DataFolder& files, std::string_view category, int year, int teamCount,
              const std::vector<Zone>& zones)
{
    const std::string old = readZoneFile(files.folder);
    std::string text;
    size_t at = 0;
    while (at < old.size()) {
        size_t end = old.find('\n', at);
        // end + 1 keeps the line feed inside the line, so a kept line is copied with its own
        // ending.
        end = end == std::string::npos ? old.size() : end + 1;
        std::string_view line(old.data() + at, end - at);
        at = end;
        if (lineOf(line, category, year, teamCount))
            continue;
        text.append(line);
        // A last line without a line feed gets CR LF, so the appended zones start on a line of
        // their own.
        if (text.back() != '\n')
            text += "\r\n";
    }
    text += zoneTableText(category, year, zones, teamCount);
    return writeDataFile(files, ZoneFileName, text);
}

int saveZones(const DataFolder& files, std::string_view category, int year, const std::vector<Zone>& zones)
{
    // A team count of 0 matches no group season in isGroupTable, so these zones are stored under
    // the plain year, as a league's.
    return saveZones(files, category, year, 0, zones);
}

} // namespace tabelix::outlook
