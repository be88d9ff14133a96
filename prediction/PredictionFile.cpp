/*
 * Turns the prediction window's entries into the .jsm text and back. Saving builds the text from
 * the grid rows plus predictions already applied to the season, then tries higher-numbered names
 * until the writer creates a new file. Reading checks the two header lines and splits each line
 * into pieces and comma fields. Each data line goes through a RowIndex to the rows of its matchday
 * and Seq on a copy of the grid, and the copy replaces the grid only when the whole text passed.
 * The clipboard text is built separately from the current selection.
 */
#include "prediction/PredictionFile.h"

#include "prediction/CellNumber.h"
#include "prediction/PredictionEntry.h"
#include "prediction/SimuGrid.h"
#include "season/AtomicFile.h"
#include "season/Cp932.h"
#include "season/DataFiles.h"
#include "season/Format.h"

#include <algorithm>
#include <cstdint>
#include <set>
#include <tuple>
#include <unordered_map>
#include <vector>

namespace tabelix {

namespace {

// A line is read in pieces of at most this many bytes, each taken as a line.
constexpr size_t LinePiece = 198;
// Fields after the seventh are dropped with the rest of the line.
constexpr size_t MaxFields = 7;
// Saves within one minute get the names _2 .. _999; beyond that the save fails.
constexpr int MaxSavesPerMinute = 999;

// A name part without path separators; a '\' that is the second byte of a
// double-byte character stays. A '/' is never a second byte.
std::string safeNamePart(const std::string& text)
{
    std::string out = text;
    for (size_t i = 0; i < out.size(); ++i) {
        // Both bytes of a double-byte character are stepped over, so a 0x5C second byte is left as
        // it is.
        if (isDoubleByteAt(out, i)) {
            ++i;
            continue;
        }
        // NUL is replaced too, so the name cannot end early when passed on as a C string.
        if (out[i] == '/' || out[i] == '\\' || out[i] == 0)
            out[i] = '_';
    }
    return out;
}

// Only the line's bytes are folded to upper case, so key must already be upper case, as "YYYY="
// and "L=" are.
bool startsWithNoCase(std::string_view line, std::string_view key)
{
    if (line.size() < key.size())
        return false;
    for (size_t i = 0; i < key.size(); ++i) {
        char c = line[i];
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
        if (c != key[i])
            return false;
    }
    return true;
}

std::vector<std::string_view> splitFields(std::string_view line)
{
    std::vector<std::string_view> fields;
    size_t i = 0;
    // Empty fields vanish: "3,,12,A,1,0" gives the five fields "3", "12", "A", "1" and "0", and
    // leading or trailing commas give none.
    while (fields.size() < MaxFields) {
        while (i < line.size() && line[i] == ',')
            ++i;
        if (i >= line.size())
            break;
        const size_t end = std::min(line.find(',', i), line.size());
        fields.push_back(line.substr(i, end - i));
        i = end;
    }
    return fields;
}

} // namespace

std::string predictionFileName(const std::string& competition, const std::string& seasonYear, const std::tm& localTime)
{
    // Twenty-four letters, one per hour, index 0 for 0 o'clock.
    static constexpr char hourLetters[] = "ABCDEFGHIJKLMNPQRSTUVWXY";
    // The clamps keep the index inside the 24 letters; 14:00 gives 'P' and minute "0".
    const int hour = std::clamp(localTime.tm_hour, 0, 23);
    const int minute = std::clamp(localTime.tm_min, 0, 59);
    const std::string monthDay = format("%02d%02d", localTime.tm_mon + 1, localTime.tm_mday);
    return format("%s_%s_%s%c%d.jsm", safeNamePart(competition).c_str(), safeNamePart(seasonYear).c_str(),
                  monthDay.c_str(), hourLetters[hour], minute);
}

std::string predictionFileText(const GridModel& grid, const Season& season)
{
    struct Line {
        int md;
        int seq;
        std::string text;
    };
    std::vector<Line> lines;
    std::set<std::pair<int, int>> listed;
    // Row 0 is the header.
    for (int y = 1; y < grid.rowCount(); ++y) {
        const int md = leadingNumber(grid.cell(SimuCol::Md, y));
        const int seq = leadingNumber(grid.cell(SimuCol::Seq, y));
        // Every row is listed, with or without entry, so a match still shown as a row is never
        // written from the season's records below.
        listed.insert({ md, seq });
        if (grid.cell(SimuCol::Winner, y) == "-")
            continue;
        lines.push_back(
            { md, seq,
              format("%d,%d,%s,%d,%d\r\n", md, seq, grid.cell(SimuCol::Winner, y).c_str(),
                     enteredGoals(grid.cell(SimuCol::HomeGoals, y)), enteredGoals(grid.cell(SimuCol::AwayGoals, y))) });
    }
    // Applied predictions whose rows went with a later show are kept too, from
    // the home side's record: the file then holds all the work of the session.
    for (const auto& team : season.teams) {
        for (size_t md = 1; md < team->predicted.size(); ++md) {
            // Only the home side's record is read, so each match gives one line.
            if (team->predicted[md] < 1 || team->venue[md] != 'H')
                continue;
            const int seq = team->sequence[md];
            if (listed.count({ static_cast<int>(md), seq }) != 0)
                continue;
            const int h = team->goalsFor[md];
            const int a = team->goalsAgainst[md];
            // A level score with 2 or 1 points was decided on penalties.
            const bool shootOut = h == a && md < team->penaltyFor.size() && team->penaltyFor[md] >= 0;
            // For example a 1-1 with a penalty score and 2 points names the home team, and with 1
            // point names the opponent.
            const bool homeAhead = h > a || (shootOut && team->points[md] == 2);
            const bool awayAhead = h < a || (shootOut && team->points[md] == 1);
            const std::string winner = homeAhead ? team->name : awayAhead ? team->opponent[md] : jp("引分け");
            lines.push_back({ static_cast<int>(md), seq,
                              format("%d,%d,%s,%d,%d\r\n", static_cast<int>(md), seq, winner.c_str(), h, a) });
        }
    }
    // stable_sort keeps rows with the same matchday and Seq in grid order.
    std::stable_sort(lines.begin(), lines.end(),
                     [](const Line& l, const Line& r) { return std::tie(l.md, l.seq) < std::tie(r.md, r.seq); });
    std::string text = "YYYY=" + season.seasonYear + "\r\n" + "L=" + season.competition + "\r\n";
    for (const Line& line : lines)
        text += line.text;
    return text;
}

std::string numberedPredictionFileName(const std::string& name, int number)
{
    if (number <= 1)
        return name;
    // The name is taken to end in a four-byte extension, as predictionFileName's ".jsm" does;
    // number 3 turns J1_2026_1214J5.jsm into J1_2026_1214J5_3.jsm.
    const size_t dot = name.size() - 4;
    return name.substr(0, dot) + "_" + std::to_string(number) + name.substr(dot);
}

int savePredictions(SimuForm& form, const Season& season, const DataFolder& files, const std::tm& localTime)
{
    form.outputPanel.visible = true;
    form.applyEnabled = false;
    const std::string name = predictionFileName(season.competition, season.seasonYear, localTime);
    form.outputPanel.folder = toCp932(files.folder);
    form.outputPanel.fileName = name;

    // The text is built once, and every numbered name gets the same bytes.
    const std::string text = predictionFileText(form.grid, season);
    for (int number = 1; number <= MaxSavesPerMinute; ++number) {
        const std::string candidate = numberedPredictionFileName(name, number);
        // The panel shows the name being tried, so the failure message names the last name tried.
        form.outputPanel.fileName = candidate;
        // Exists moves on to the next number, and Failed leaves both the switch and the loop.
        // After 999 taken names the loop ends and the save fails as well.
        switch (files.writer.createFile(nativePath(files.folder, candidate), text)) {
        case FileWriter::CreateResult::Created:
            // The snapshot taken now is what later comparisons treat as saved.
            form.savedEntries = entriesSnapshot(form.grid);
            form.appliedUnsaved = false;
            return 0;
        case FileWriter::CreateResult::Exists: continue;
        case FileWriter::CreateResult::Failed: break;
        }
        break;
    }
    files.notifier.messageBox(jp("予想ファイル　OPEN不可"), displayPath(files.folder, form.outputPanel.fileName));
    return -1;
}

void closeOutputFilePanel(SimuForm& form)
{
    form.outputPanel.visible = false;
    form.applyEnabled = true;
}

namespace {

// The prediction rows by matchday and Seq, so that each line of a file finds
// its rows at once; a file of many lines on a season of many open matches
// stays linear.
class RowIndex {
public:
    explicit RowIndex(const GridModel& grid)
    {
        for (int y = 1; y < grid.rowCount(); ++y)
            m_rows[key(leadingNumber(grid.cell(SimuCol::Md, y)), leadingNumber(grid.cell(SimuCol::Seq, y)))].push_back(
                y);
    }

    const std::vector<int>& rows(int md, int seq) const
    {
        // A static empty list lets callers keep the returned reference for keys that are not
        // present.
        static const std::vector<int> none;
        const auto found = m_rows.find(key(md, seq));
        return found == m_rows.end() ? none : found->second;
    }

private:
    static uint64_t key(int md, int seq)
    {
        // The cast to uint32_t before the shift keeps a negative Seq from spreading sign bits into
        // the matchday half; md 3, seq 2 gives 0x0000000300000002.
        return (static_cast<uint64_t>(static_cast<uint32_t>(md)) << 32) | static_cast<uint32_t>(seq);
    }

    std::unordered_map<uint64_t, std::vector<int>> m_rows;
};

void applySavedLine(GridModel& grid, const std::vector<int>& rows, const std::string& winner, int h, int a)
{
    const bool draw = winner == jp("引分け");
    // Every listed row without entry takes the line, not only the first.
    for (const int y : rows) {
        if (grid.cell(SimuCol::Winner, y) != "-")
            continue;
        // A winner naming neither team of the row leaves that row untouched.
        if (!draw && winner != grid.cell(SimuCol::Home, y) && winner != grid.cell(SimuCol::Away, y))
            continue;
        grid.setCell(SimuCol::Winner, y, winner);
        grid.setCell(SimuCol::HomeGoals, y, std::to_string(h));
        grid.setCell(SimuCol::AwayGoals, y, std::to_string(a));
    }
}

} // namespace

void applySavedLine(GridModel& grid, int md, int seq, const std::string& winner, int h, int a)
{
    // Builds a new index on each call; readPredictionText shares one index across all lines
    // instead.
    applySavedLine(grid, RowIndex(grid).rows(md, seq), winner, h, a);
}

bool isPredictionText(std::string_view text)
{
    const auto lineAt = [&](size_t& pos) {
        // Without a newline the line runs to the end and pos ends one past the size.
        const size_t end = std::min(text.find('\n', pos), text.size());
        const std::string_view line = text.substr(pos, end - pos);
        pos = end + 1;
        return line;
    };
    size_t pos = 0;
    const std::string_view first = lineAt(pos);
    // When the first line has no newline, pos is past the text and there is no second line:
    // "YYYY=2026" alone is refused.
    if (!startsWithNoCase(first, "YYYY=") || pos > text.size())
        return false;
    return startsWithNoCase(lineAt(pos), "L=");
}

int readPredictionText(GridModel& grid, std::string_view text, const Season& season, Notifier& notifier,
                       const std::string& fileName)
{
    if (!isPredictionText(text)) {
        notifier.messageBox(jp("予想ファイルではありません（1行目に YYYY=、2行目に L= が必要です）：") + fileName,
                            jp("ファイルの誤り"));
        return -1;
    }
    // The rows change only when the whole file was read: a refusal further
    // down leaves every row as it was.
    GridModel rows = grid;
    // The index holds row numbers of the copy, which match the grid's because the copy has the
    // same rows.
    const RowIndex index(rows);
    std::string fileYear;
    size_t pos = 0;
    while (pos < text.size()) {
        size_t end = text.find('\n', pos);
        const bool ended = end != std::string_view::npos;
        if (!ended)
            end = text.size();
        std::string_view whole = text.substr(pos, end - pos);
        pos = ended ? end + 1 : end;
        // A CR is stripped only before an LF; a CR at the very end of the text stays in the line.
        if (ended && !whole.empty() && whole.back() == '\r')
            whole.remove_suffix(1);

        // Pieces of 198 bytes are read as separate lines; a 450-byte line gives pieces of 198, 198
        // and 54 bytes. The at == 0 test lets an empty line yield one empty piece.
        for (size_t at = 0; at == 0 || at < whole.size(); at += LinePiece) {
            const std::string_view line = whole.substr(std::min(at, whole.size()), LinePiece);
            if (startsWithNoCase(line, "YYYY=")) {
                fileYear = line.substr(5);
                continue;
            }
            if (startsWithNoCase(line, "L=")) {
                const std::string fileCategory(line.substr(2));
                // Each "L=" line is checked against the year read by the latest "YYYY=" line
                // before it.
                if (fileCategory != season.competition || fileYear != season.seasonYear) {
                    notifier.messageBox(format(jp("年度（%s）またはカテゴリー（%s）が違います").c_str(),
                                               fileYear.c_str(), fileCategory.c_str()),
                                        jp("ファイルの誤り"));
                    return -1;
                }
                continue;
            }
            const auto fields = splitFields(line);
            if (fields.size() < 5)
                continue;
            applySavedLine(rows, index.rows(leadingNumber(fields[0]), leadingNumber(fields[1])), std::string(fields[2]),
                           leadingNumber(fields[3]), leadingNumber(fields[4]));
        }
    }
    // Reached only when no line refused the file, so a refusal returns with the grid untouched.
    grid = std::move(rows);
    return 0;
}

int openPredictionFile(GridModel& grid, const std::string& path, const Season& season, Notifier& notifier)
{
    std::string bytes;
    if (!readWholeFile(path, bytes)) {
        notifier.messageBox(jp("DATA-FL  OPEN不可"), toCp932(path));
        return -1;
    }
    // The same CP932 path serves as the caption of the read failure and as the file name in
    // readPredictionText's messages.
    return readPredictionText(grid, bytes, season, notifier, toCp932(path));
}

std::string simuCopyText(const GridModel& grid)
{
    GridSelection range = grid.selection();
    // A selection of one cell copies columns 0 to Shown - 1 of every row, header included.
    if (range.left == range.right && range.top == range.bottom)
        range = { 0, 0, SimuCol::Shown - 1, grid.rowCount() - 1 };
    // The range is clamped to the grid so the loops never read outside it.
    range.left = std::max(range.left, 0);
    range.top = std::max(range.top, 0);
    range.right = std::min(range.right, grid.colCount() - 1);
    range.bottom = std::min(range.bottom, grid.rowCount() - 1);

    std::string text;
    for (int r = range.top; r <= range.bottom; ++r) {
        for (int c = range.left; c <= range.right; ++c) {
            text += '"';
            text += grid.cell(c, r);
            // Every cell, the last of a row included, is followed by a TAB.
            text += "\"\t";
        }
        text += "\r\n";
    }
    return text;
}

} // namespace tabelix
