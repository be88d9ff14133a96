#include "views/ScoreViews.h"

#include "views/BaseTeamViews.h"
#include "season/Cp932.h"
#include "season/Format.h"
#include "views/CellRenderer.h"
#include "views/LaterViews.h"
#include "views/ViewProtocol.h"

#include <algorithm>
#include <charconv>
#include <vector>

namespace tabelix {

void setupScoreCounts(ViewContext& ctx)
{
    GridModel& grid = ctx.grid();
    const int u = ctx.u();
    grid.setColCount(17);
    grid.setDefaultColWidth(4 * u);
    grid.setColWidth(0, 10 * u);
    grid.setColWidth(1, 0);
    grid.setColWidth(8, 5 * u);
    grid.setColWidth(13, 5 * u);
    writeHeaders(grid,
                 { "順.Team", "色", "Gm数", "勝点", "0得", "1得", "2得", "3得", "4以上", "0失", "1失", "2失", "3失",
                   "4以上", "得点", "失点", "差" });
}

void FillScoreCounts(ViewContext& ctx)
{
    FillTeamRows(ctx);
    GridModel& grid = ctx.grid();
    const TeamList& teams = ctx.season.TeamL;
    const int n = ctx.season.MatchdayCount;

    for (size_t i = 0; i < teams.size(); ++i) {
        const TeamRec& team = *teams[i];
        const int r = static_cast<int>(i) + 1;
        int scored[5] = {};
        int conceded[5] = {};
        const int last = later::lastMatchday(team, n);
        for (int d = 1; d <= last; ++d) {
            if (team.GF[d] < 0 || team.GA[d] < 0)
                continue;
            ++scored[std::min(team.GF[d], 4)];
            ++conceded[std::min(team.GA[d], 4)];
        }
        for (int k = 0; k < 5; ++k) {
            assignNumber(grid.cellForWrite(4 + k, r), scored[k]);
            assignNumber(grid.cellForWrite(9 + k, r), conceded[k]);
        }
        assignNumber(grid.cellForWrite(14, r), team.CumGF[0]);
        assignNumber(grid.cellForWrite(15, r), team.CumGA[0]);
        assignNumber(grid.cellForWrite(16, r), team.CumGF[0] - team.CumGA[0]);
    }

    ctx.state.messageLine.Text = jp("  70 得失点別試合数");
    FitColumnWidths(ctx);
    grid.setColWidth(1, 0);
    grid.setFixedCols(4);
}

void drawScoreCounts(CellDrawContext& d)
{
    if (d.r >= 1 && d.c >= 2)
        drawCentred(d);
    if (d.c == 3 || d.c == 8 || d.c == 13)
        drawSeparator(d, Colors::clBlue, 3);
}

namespace {

// A month text of at most five bytes as one number that orders as the text
// does: the bytes big-endian, padded with zeros, then the length, so that a
// text comes before its extension by zero bytes.
uint64_t monthKey(std::string_view month)
{
    uint64_t key = 0;
    for (size_t i = 0; i < 5; ++i)
        key = (key << 8) | (i < month.size() ? static_cast<unsigned char>(month[i]) : 0u);
    return (key << 8) | month.size();
}

// Stable by month: a sort on numbers with the position as the last key,
// instead of comparing texts.
void sortByMonth(std::vector<MonthEntry>& matches)
{
    std::vector<std::pair<uint64_t, uint32_t>> keys(matches.size());
    for (size_t i = 0; i < matches.size(); ++i)
        keys[i] = { monthKey(matches[i].Month), static_cast<uint32_t>(i) };
    std::sort(keys.begin(), keys.end());
    std::vector<MonthEntry> sorted;
    sorted.reserve(matches.size());
    for (const auto& k : keys)
        sorted.push_back(matches[k.second]);
    matches.swap(sorted);
}

// "%d-%d-%d %2d %2d" over the cell, which keeps its storage; put together
// on the stack and copied once.
void writeMonthRecord(std::string& cell, int won, int drawn, int lost, int scored, int conceded)
{
    char text[64];
    char* p = text;
    const auto number = [&p](int value, int width) {
        char digits[12];
        const char* end = std::to_chars(digits, digits + sizeof digits, value).ptr;
        for (int pad = width - static_cast<int>(end - digits); pad > 0; --pad)
            *p++ = ' ';
        for (const char* d = digits; d != end; ++d)
            *p++ = *d;
    };
    number(won, 0);
    *p++ = '-';
    number(drawn, 0);
    *p++ = '-';
    number(lost, 0);
    *p++ = ' ';
    number(scored, 2);
    *p++ = ' ';
    number(conceded, 2);
    cell.assign(text, p);
}

} // namespace

bool MonthOrder(const MonthEntry& a, const MonthEntry& b)
{
    if (a.Month != b.Month)
        return a.Month < b.Month;
    return a.Row < b.Row;
}

void setupMonthlyRecord(ViewContext& ctx)
{
    GridModel& grid = ctx.grid();
    grid.setFixedCols(2);
    // Written here so the first columns read the same whatever view came before.
    writeHeaders(grid, { "順.Team", "色", "Gm数", "勝点" });
}

void FillMonthlyRecord(ViewContext& ctx)
{
    FillTeamRows(ctx);
    GridModel& grid = ctx.grid();
    const TeamList& teams = ctx.season.TeamL;
    const int n = ctx.season.MatchdayCount;

    std::vector<MonthEntry> matches;
    for (size_t i = 0; i < teams.size(); ++i) {
        const TeamRec& team = *teams[i];
        const int last = later::lastMatchday(team, n);
        for (int d = 1; d <= last; ++d) {
            if (team.Pts[d] == -1)
                continue;
            matches.push_back({ std::string_view(team.Date[d]).substr(0, 5), static_cast<int32_t>(i) + 1, team.Pts[d],
                                team.GF[d], team.GA[d] });
        }
    }
    grid.setRowCount(static_cast<int>(teams.size()) + 1);
    // Entries come by row, so a stable sort on the month alone gives the
    // order MonthOrder asks for.
    sortByMonth(matches);

    int c = 4;
    if (!matches.empty()) {
        std::string_view month = matches.front().Month;
        int row = matches.front().Row;
        grid.setCell(c, 0, std::string(month));
        int won = 0, drawn = 0, lost = 0, scored = 0, conceded = 0;
        for (const MonthEntry& entry : matches) {
            if (entry.Row != row || entry.Month != month) {
                writeMonthRecord(grid.cellForWrite(c, row), won, drawn, lost, scored, conceded);
                won = drawn = lost = scored = conceded = 0;
                row = entry.Row;
                if (entry.Month != month) {
                    ++c;
                    month = entry.Month;
                    grid.setCell(c, 0, std::string(month));
                }
            }
            if (entry.Pts == 3)
                ++won;
            else if (entry.Pts == 1)
                ++drawn;
            else if (entry.Pts == 0)
                ++lost;
            scored += entry.GF;
            conceded += entry.GA;
        }
        writeMonthRecord(grid.cellForWrite(c, row), won, drawn, lost, scored, conceded);
    }

    grid.setColCount(c + 1);
    FitColumnWidths(ctx);
    const int u = ctx.u();
    grid.setColWidth(1, 0);
    grid.setColWidth(2, 3 * u);
    grid.setColWidth(3, 3 * u);
    grid.setFixedCols(4);
    ctx.state.messageLine.Text = jp("  90 月別成績  勝敗表示・得点・失点");
}

void drawMonthlyRecord(CellDrawContext& d)
{
    drawAt(d, 3, 2);
    if ((d.r == 0 && d.c >= 4) || (d.r >= 1 && (d.c == 2 || d.c == 3)))
        drawCentred(d);
    if (d.c >= 4)
        drawSeparator(d, Colors::clBlue, 1);
}

std::string groupThousands(int64_t value)
{
    const bool negative = value < 0;
    std::string digits = std::to_string(negative ? -value : value);
    std::string out;
    const size_t lead = digits.size() % 3 == 0 ? 3 : digits.size() % 3;
    out.append(digits, 0, lead);
    for (size_t i = lead; i < digits.size(); i += 3) {
        out += ',';
        out.append(digits, i, 3);
    }
    return negative ? "-" + out : out;
}

namespace {

// Writes `value` as groupThousands does, right-aligned in `width` bytes as
// "%*s" would, over `cell`, which keeps its storage: view 100 writes one such
// number per home match.
void writeGrouped(std::string& cell, int64_t value, size_t width)
{
    const bool negative = value < 0;
    const uint64_t magnitude = negative ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    char digits[24];
    const size_t n = static_cast<size_t>(std::to_chars(digits, digits + sizeof digits, magnitude).ptr - digits);
    const size_t size = n + (n - 1) / 3 + (negative ? 1 : 0);
    cell.clear();
    if (size < width)
        cell.append(width - size, ' ');
    if (negative)
        cell += '-';
    const size_t lead = n % 3 == 0 ? 3 : n % 3;
    cell.append(digits, lead);
    for (size_t i = lead; i < n; i += 3) {
        cell += ',';
        cell.append(digits + i, 3);
    }
}

} // namespace

void setupAttendance(ViewContext& ctx)
{
    GridModel& grid = ctx.grid();
    const int u = ctx.u();
    grid.setColCount(6);
    grid.setDefaultColWidth((ctx.state.CurView == 101 ? 13 : 8) * u);
    grid.setColWidth(0, 10 * u);
    grid.setColWidth(1, 0);
    grid.setColWidth(2, 3 * u);
    grid.setColWidth(3, 3 * u);
    grid.setColWidth(4, 9 * u);
    grid.setFixedCols(5);
    writeHeaders(grid, { "順.Team", "色", "Gm数", "勝点", "平均人数" });
}

void FillAttendance(ViewContext& ctx)
{
    FillTeamRows(ctx);
    GridModel& grid = ctx.grid();
    const TeamList& teams = ctx.season.TeamL;
    const int n = ctx.season.MatchdayCount;
    const bool withOpponent = ctx.state.CurView == 101;

    int most = 0;
    for (size_t i = 0; i < teams.size(); ++i) {
        const TeamRec& team = *teams[i];
        const int r = static_cast<int>(i) + 1;
        int64_t sum = 0;
        int played = 0;
        int k = 0;
        const int last = later::lastMatchday(team, n);
        for (int d = 1; d <= last; ++d) {
            if (team.HA[d] != 'H')
                continue;
            sum += team.Att[d];
            if (team.Pts[d] >= 0)
                ++played;
            ++k;
            std::string& text = grid.cellForWrite(k + 4, r);
            writeGrouped(text, team.Att[d], 7);
            text += ' ';
            if (withOpponent)
                text += team.Opp[d];
        }
        most = std::max(most, k);
        if (played >= 1)
            writeGrouped(grid.cellForWrite(4, r), sum / played, 8);
        else
            grid.cellForWrite(4, r).clear();
    }

    for (int k = 1; k <= most; ++k)
        formatInto(grid.cellForWrite(k + 4, 0), "  %02d", k);
    grid.setColCount(most + 5);
    ctx.state.messageLine.Text = jp(withOpponent ? "  101 入場観客数" : "  100 入場観客数");
}

void drawAttendance(CellDrawContext& d)
{
    if (d.r >= 1 && (d.c == 2 || d.c == 3))
        drawCentred(d);
    if (d.c == 4)
        drawSeparator(d, Colors::clRed, 1);
    else if (d.c > 4)
        drawSeparator(d, Colors::clBlue, 1);
}

} // namespace tabelix
