#include "views/ScoreViews.h"

#include "season/Cp932.h"
#include "season/Format.h"
#include "views/BaseTeamViews.h"
#include "views/CellRenderer.h"
#include "views/LaterViews.h"
#include "views/ViewProtocol.h"

#include <algorithm>
#include <charconv>
#include <cstring>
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

void fillScoreCounts(ViewContext& ctx)
{
    const TeamRows rows = fillTeamRows(ctx);
    GridModel& grid = ctx.grid();
    const auto& teams = rows.teams;
    const int n = ctx.season.matchdayCount;

    for (size_t i = 0; i < teams.size(); ++i) {
        const TeamRecord& team = *teams[i];
        const int r = static_cast<int>(i) + 1;
        int scored[5] = {};
        int conceded[5] = {};
        const int last = later::lastMatchday(team, n);
        for (int d = 1; d <= last; ++d) {
            if (team.goalsFor[d] < 0 || team.goalsAgainst[d] < 0)
                continue;
            ++scored[std::min(team.goalsFor[d], 4)];
            ++conceded[std::min(team.goalsAgainst[d], 4)];
        }
        for (int k = 0; k < 5; ++k) {
            assignNumber(grid.cellForWrite(4 + k, r), scored[k]);
            assignNumber(grid.cellForWrite(9 + k, r), conceded[k]);
        }
        const StandingsAt& standing = rows.standings[i];
        assignNumber(grid.cellForWrite(14, r), standing.goalsFor);
        assignNumber(grid.cellForWrite(15, r), standing.goalsAgainst);
        assignNumber(grid.cellForWrite(16, r), standing.goalsFor - standing.goalsAgainst);
    }

    ctx.state.messageLine.text = jp("  70 得失点別試合数");
    fitColumnWidths(ctx);
    grid.setColWidth(1, 0);
    grid.setFixedCols(4);
}

void drawScoreCounts(CellDrawContext& d)
{
    if (d.r >= 1 && d.c >= 2)
        drawCentred(d);
    if (d.c == 3 || d.c == 8 || d.c == 13)
        drawSeparator(d, Colors::BlueColor, 3);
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

// "%d-%d-%d %2d %2d" over the cell, which keeps its storage; put together
// on the stack and copied once.
void writeMonthRecord(CellText& cell, int won, int drawn, int lost, int scored, int conceded)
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
    cell.assign(std::string_view(text, static_cast<size_t>(p - text)));
}

} // namespace

void setupMonthlyRecord(ViewContext& ctx)
{
    GridModel& grid = ctx.grid();
    grid.setFixedCols(2);
    // Written here so the first columns read the same whatever view came before.
    writeHeaders(grid, { "順.Team", "色", "Gm数", "勝点" });
}

void fillMonthlyRecord(ViewContext& ctx)
{
    const TeamRows rows = fillTeamRows(ctx);
    GridModel& grid = ctx.grid();
    const auto& teams = rows.teams;
    const int n = ctx.season.matchdayCount;

    // One record per team and month, summed team by team: the same cells as
    // going through all played matches in month order, without sorting them
    // all. A month's column is its place among the months in byte order.
    struct MonthRecord {
        uint64_t key = 0;
        std::string_view month;
        int32_t row = 0;
        int won = 0, drawn = 0, lost = 0, scored = 0, conceded = 0;
    };
    // A team's month is found among its own records from the newest one
    // back: dates mostly rise with the matchday, and a season has about a
    // dozen months. A team with many months sorts its matches by month.
    constexpr size_t FewMonths = 32;
    std::vector<MonthRecord> records;
    std::vector<std::pair<uint64_t, int>> played;
    const auto add = [&](MonthRecord& record, const TeamRecord& team, int d) {
        // A shoot-out (2 or 1 point) was a draw.
        if (team.points[d] == 3)
            ++record.won;
        else if (team.points[d] == 1 || team.points[d] == 2)
            ++record.drawn;
        else if (team.points[d] == 0)
            ++record.lost;
        record.scored += team.goalsFor[d];
        record.conceded += team.goalsAgainst[d];
    };
    for (size_t i = 0; i < teams.size(); ++i) {
        const TeamRecord& team = *teams[i];
        const int32_t row = static_cast<int32_t>(i) + 1;
        const int last = later::lastMatchday(team, n);
        const size_t first = records.size();
        bool many = false;
        for (int d = 1; d <= last && !many; ++d) {
            if (team.points[d] == -1)
                continue;
            const std::string_view month = std::string_view(team.date[d]).substr(0, 5);
            const uint64_t key = monthKey(month);
            size_t k = records.size();
            while (k > first && records[k - 1].key != key)
                --k;
            if (k > first) {
                add(records[k - 1], team, d);
            } else if (records.size() - first < FewMonths) {
                records.push_back({ key, month, row });
                add(records.back(), team, d);
            } else {
                many = true;
            }
        }
        if (!many)
            continue;
        records.resize(first);
        played.clear();
        for (int d = 1; d <= last; ++d) {
            if (team.points[d] != -1)
                played.emplace_back(monthKey(std::string_view(team.date[d]).substr(0, 5)), d);
        }
        std::sort(played.begin(), played.end());
        for (size_t k = 0; k < played.size(); ++k) {
            const int d = played[k].second;
            if (k == 0 || played[k].first != played[k - 1].first)
                records.push_back({ played[k].first, std::string_view(team.date[d]).substr(0, 5), row });
            add(records.back(), team, d);
        }
    }
    grid.setRowCount(static_cast<int>(teams.size()) + 1);

    // The distinct months in byte order. A season has about a dozen, found
    // by a short search per record; only many months are sorted out of all
    // the records.
    std::vector<std::pair<uint64_t, std::string_view>> months;
    for (const MonthRecord& record : records) {
        if (std::none_of(months.begin(), months.end(), [&](const auto& m) { return m.first == record.key; }))
            months.emplace_back(record.key, record.month);
        if (months.size() > FewMonths)
            break;
    }
    if (months.size() > FewMonths) {
        months.clear();
        months.reserve(records.size());
        for (const MonthRecord& record : records)
            months.emplace_back(record.key, record.month);
    }
    std::sort(months.begin(), months.end());
    months.erase(
        std::unique(months.begin(), months.end(), [](const auto& a, const auto& b) { return a.first == b.first; }),
        months.end());
    for (size_t k = 0; k < months.size(); ++k)
        grid.setCell(4 + static_cast<int>(k), 0, std::string(months[k].second));
    for (const MonthRecord& record : records) {
        const auto at = std::lower_bound(months.begin(), months.end(), record.key,
                                         [](const auto& month, uint64_t key) { return month.first < key; });
        writeMonthRecord(grid.cellForWrite(4 + static_cast<int>(at - months.begin()), record.row), record.won,
                         record.drawn, record.lost, record.scored, record.conceded);
    }
    const int c = months.empty() ? 4 : 3 + static_cast<int>(months.size());

    grid.setColCount(c + 1);
    fitColumnWidths(ctx);
    const int u = ctx.u();
    grid.setColWidth(1, 0);
    grid.setColWidth(2, 3 * u);
    grid.setColWidth(3, 3 * u);
    grid.setFixedCols(4);
    ctx.state.messageLine.text = jp("  90 月別成績  勝敗表示・得点・失点");
}

void drawMonthlyRecord(CellDrawContext& d)
{
    drawAt(d, 3, 2);
    if ((d.r == 0 && d.c >= 4) || (d.r >= 1 && (d.c == 2 || d.c == 3)))
        drawCentred(d);
    if (d.c >= 4)
        drawSeparator(d, Colors::BlueColor, 1);
}

namespace {

// Writes `value` with its thousands separated by commas, right-aligned in
// `Width` bytes as "%*s" would, over `cell`, which keeps its storage: view
// 100 writes one such number per home match.
template<size_t Width, typename Text> void writeGrouped(Text& cell, int64_t value)
{
    static_assert(Width <= 16);
    // Written from the right into blanks on the stack, then copied once: 20
    // digits, 6 commas and a sign fit in front of the blanks.
    char text[48];
    char* const end = text + sizeof text;
    std::memset(end - 16, ' ', 16);
    const bool negative = value < 0;
    uint64_t magnitude = negative ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    char* p = end;
    int inGroup = 0;
    do {
        if (inGroup == 3) {
            *--p = ',';
            inGroup = 0;
        }
        *--p = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
        ++inGroup;
    } while (magnitude != 0);
    if (negative)
        *--p = '-';
    const char* const start = std::min(p, end - Width);
    cell.assign(std::string_view(start, static_cast<size_t>(end - start)));
}

} // namespace

std::string groupThousands(int64_t value)
{
    std::string out;
    writeGrouped<0>(out, value);
    return out;
}

void setupAttendance(ViewContext& ctx)
{
    GridModel& grid = ctx.grid();
    const int u = ctx.u();
    grid.setColCount(6);
    grid.setDefaultColWidth((ctx.view() == 101 ? 13 : 8) * u);
    grid.setColWidth(0, 10 * u);
    grid.setColWidth(1, 0);
    grid.setColWidth(2, 3 * u);
    grid.setColWidth(3, 3 * u);
    grid.setColWidth(4, 9 * u);
    grid.setFixedCols(5);
    writeHeaders(grid, { "順.Team", "色", "Gm数", "勝点", "平均人数" });
}

void fillAttendance(ViewContext& ctx)
{
    const TeamRows rows = fillTeamRows(ctx);
    GridModel& grid = ctx.grid();
    const auto& teams = rows.teams;
    const int n = ctx.season.matchdayCount;
    const bool withOpponent = ctx.view() == 101;

    int most = 0;
    for (size_t i = 0; i < teams.size(); ++i) {
        const TeamRecord& team = *teams[i];
        const int r = static_cast<int>(i) + 1;
        int64_t sum = 0;
        int played = 0;
        int k = 0;
        const int last = later::lastMatchday(team, n);
        for (int d = 1; d <= last; ++d) {
            if (team.venue[d] != 'H')
                continue;
            sum += team.attendance[d];
            if (team.points[d] >= 0)
                ++played;
            ++k;
            CellText& text = grid.cellForWrite(k + 4, r);
            writeGrouped<7>(text, team.attendance[d]);
            text += ' ';
            if (withOpponent)
                text += team.opponent[d];
        }
        most = std::max(most, k);
        if (played >= 1)
            writeGrouped<8>(grid.cellForWrite(4, r), sum / played);
        else
            grid.cellForWrite(4, r).clear();
    }

    for (int k = 1; k <= most; ++k) {
        // "  %02d"
        CellText& header = grid.cellForWrite(k + 4, 0);
        header.assign(2, ' ');
        appendZeroPadded(header, k, 2);
    }
    grid.setColCount(most + 5);
    ctx.state.messageLine.text = jp(withOpponent ? "  101 入場観客数" : "  100 入場観客数");
}

void drawAttendance(CellDrawContext& d)
{
    if (d.r >= 1 && (d.c == 2 || d.c == 3))
        drawCentred(d);
    if (d.c == 4)
        drawSeparator(d, Colors::RedColor, 1);
    else if (d.c > 4)
        drawSeparator(d, Colors::BlueColor, 1);
}

} // namespace tabelix
