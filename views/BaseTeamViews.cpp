#include "views/BaseTeamViews.h"

#include "season/Cp932.h"
#include "season/Format.h"
#include "season/NameIndex.h"
#include "views/CellRenderer.h"
#include "views/LaterViews.h"
#include "views/PenaltyResult.h"
#include "views/ViewProtocol.h"

#include <algorithm>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace tabelix {

namespace {

// View 40's mark of a result: the first character of its result text.
const std::string& baseTeamMark(int32_t pts)
{
    // Converted once: the marks are written per match.
    static const std::string& win = jp("〇");
    static const std::string& draw = jp("△");
    static const std::string& loss = jp("◆");
    static const std::string& none = jp("--");
    switch (pts) {
    case 3: return win;
    case 1: return draw;
    case 0: return loss;
    default: return none;
    }
}

// View 41's mark of one meeting, from the row team's points.
const std::string& crossTableMark(int32_t pts)
{
    static const std::string& win = jp("〇");
    static const std::string& draw = jp("△");
    static const std::string& loss = jp("◆");
    static const std::string& none = jp("- ");
    switch (pts) {
    case 3: return win;
    case 1: return draw;
    case 0: return loss;
    default: return none;
    }
}

} // namespace

std::string baseTeamResultText(int32_t pts, int32_t gf, int32_t ga, int32_t penaltyFor, int32_t penaltyAgainst)
{
    static const std::string& notPlayed = jp("未試合");
    if (pts < 0 || pts > 3)
        return notPlayed;
    const ShootOut shootOut = shootOutOf(penaltyFor, penaltyAgainst);
    if (shootOut != ShootOut::None)
        return penaltyMark(shootOut) + format(" %d-%d", gf, ga) + penaltyScoreText(penaltyFor, penaltyAgainst);
    return baseTeamMark(pts) + format(" %d-%d", gf, ga);
}

void setupBaseTeamView(ViewContext& ctx)
{
    GridModel& grid = ctx.grid();
    const int u = ctx.u();
    grid.setDefaultColWidth(unitWidth(ctx, 6.5));
    grid.setColWidth(0, 10 * u);
    grid.setColWidth(1, 0);
    grid.setColWidth(2, 3 * u);
    grid.setColWidth(3, unitWidth(ctx, 4.5));
    // Columns 0 and 1 are written too, so the grid reads the same whatever
    // view it showed before.
    writeHeaders(grid, { "順.Team", "色", "勝点", "通季" });
    grid.setFixedCols(4);
}

void fillBaseTeamView(ViewContext& ctx)
{
    const TeamRows rows = fillTeamRows(ctx);
    GridModel& grid = ctx.grid();
    const Season& season = ctx.season;
    WindowModel& state = ctx.state;
    const auto& teams = rows.teams;

    for (size_t i = 0; i < teams.size(); ++i) {
        const int r = static_cast<int>(i) + 1;
        assignNumber(grid.cellForWrite(2, r), rows.standings[i].points);
        grid.setCell(3, r, "");
    }

    const auto found =
        std::find_if(teams.begin(), teams.end(), [&](const auto& team) { return team->name == state.baseTeam; });
    if (state.baseTeam.empty() || state.baseTeam == "Non" || found == teams.end()) {
        state.messageLine.text =
            jp(" エラー！　＜基準チーム：選択なし＞チームの行をダブルクリックし、再度メニューで指定");
        state.messageLine.fontColor = Colors::RedColor;
        state.messageLine.fontSize = 18;
        // No row stands for the base team now; a row left from an earlier
        // fill must not be highlighted as if it did.
        ctx.slot().baseRow = 0;
        return;
    }

    const int baseIndex = static_cast<int>(found - teams.begin());
    const int b = baseIndex + 1;
    grid.setColCount(season.matchdayCount + 4);

    const TeamPositions positions(rows);
    const TeamMatchList& matches = later::teamMatchList(ctx, rows.teamOfRow[baseIndex], &positions);
    int32_t p = 0;
    int c = 4;
    for (const TeamMatchEntry& entry : matches) {
        const int o = entry.opponentPosition;
        const ShootOut shootOut = shootOutOf(entry.penaltyFor, entry.penaltyAgainst);
        const std::string& mark = shootOut != ShootOut::None ? penaltyMark(shootOut) : baseTeamMark(entry.points);
        // An opponent that is not in the standings has no row to write to.
        if (o >= 1) {
            grid.setCell(c, o,
                         baseTeamResultText(entry.points, entry.goalsFor, entry.goalsAgainst, entry.penaltyFor,
                                            entry.penaltyAgainst));
            grid.cellForWrite(3, o) += mark;
        }
        if (entry.points >= 0)
            p += entry.points;
        grid.setCell(c, b, format(entry.venue == 'H' ? "%s %d" : "\n%s %d", mark.c_str(), p));
        const std::string_view date = entry.date();
        const std::string monthDay(date.size() > 3 ? date.substr(3, 5) : std::string_view());
        grid.setCell(c, 0, format(jp("%02d節%c\n%s").c_str(), entry.matchday, entry.venue, monthDay.c_str()));
        ++c;
    }

    const int tall = unitWidth(ctx, state.tallRowFactor);
    grid.setRowHeight(b, tall);
    grid.setRowHeight(0, tall);
    grid.setColCount(static_cast<int>(matches.size()) + 4);
    grid.setCell(3, b, "Home\nAway");
    state.messageLine.text = jp(" 40  基準チームの結果 ") + format("%d", gridNumber(ctx.index));
    ctx.slot().baseRow = b;
}

void drawBaseTeamView(CellDrawContext& d)
{
    const int b = d.slot.baseRow;
    const bool baseRow = b >= 1 && d.r == b;
    if (baseRow)
        d.canvas.setBrushColor(Colors::BaseTeamRowColor);
    if (d.r == 0 || baseRow)
        drawMultiLineCell(d);
    if (baseRow && d.c <= 2) {
        const int dy = (d.grid.rowHeight(d.r) - d.canvas.textHeight(cellText(d))) / 2;
        drawAt(d, 0, dy);
    }
}

void setupCrossTable(ViewContext& ctx)
{
    GridModel& grid = ctx.grid();
    grid.setColWidth(0, 10 * ctx.u());
    grid.setFixedCols(4);
    writeHeaders(grid, { "順.Team", "色", "Gm数", "勝点", "〇〇", "◆◆", "△△", "上昇", "下降" });
}

void fillCrossTable(ViewContext& ctx)
{
    const TeamRows rows = fillTeamRows(ctx);
    GridModel& grid = ctx.grid();
    const auto& teams = rows.teams;
    const int teamCount = static_cast<int>(teams.size());
    const int n = ctx.season.matchdayCount;

    for (int j = 0; j < teamCount; ++j)
        grid.setCell(9 + j, 0, teams[j]->name);
    grid.setColCount(teamCount + 9);
    grid.setRowCount(teamCount + 1);

    // The column of each name, the first record of a name deciding as a search
    // from the left would; looked up per match instead of searched.
    // The first record of a name decides, as a search from the top would.
    NameIndex columnOf;
    for (size_t i = 0; i < teams.size(); ++i)
        columnOf.insert(teams[i]->name, static_cast<int32_t>(i));
    auto positionOf = [&](const std::string& name) { return columnOf.find(name); };

    // The first two marks of each pair, by kind: 0 win, 1 draw (a shoot-out
    // too: the match was drawn), 2 loss, 3 no result.
    struct Pair {
        int marks = 0;
        int first = 0;
        int second = 0;
    };
    auto kindOf = [](int32_t pts) { return pts == 3 ? 0 : (pts == 1 || pts == 2 ? 1 : (pts == 0 ? 2 : 3)); };
    std::vector<Pair> pairs(teamCount);
    for (int i = 0; i < teamCount; ++i) {
        const TeamRecord& team = *teams[i];
        std::fill(pairs.begin(), pairs.end(), Pair());
        const std::span<CellText> row = grid.rowForWrite(i + 1, teamCount + 9);
        for (int j = 0; j < teamCount; ++j)
            row[9 + j].clear();
        // Marks gather in matchday order; teams meeting more than twice simply
        // get a longer text.
        const int last = later::lastMatchday(team, n);
        for (int d = 1; d <= last; ++d) {
            if (team.opponent[d].empty())
                continue;
            const int j = positionOf(team.opponent[d]);
            if (j < 0)
                continue;
            const ShootOut shootOut = shootOutAt(team, d);
            row[9 + j] += shootOut != ShootOut::None ? penaltyMark(shootOut) : crossTableMark(team.points[d]);
            Pair& pair = pairs[j];
            if (pair.marks == 0)
                pair.first = kindOf(team.points[d]);
            else if (pair.marks == 1)
                pair.second = kindOf(team.points[d]);
            ++pair.marks;
        }

        // Twice the same result, then a better and a worse second meeting
        // (win above draw above loss); a meeting without a result counts in none.
        int counts[5] = {};
        for (const Pair& pair : pairs) {
            if (pair.marks != 2 || pair.first == 3 || pair.second == 3)
                continue;
            if (pair.first == pair.second)
                ++counts[pair.first == 0 ? 0 : (pair.first == 2 ? 1 : 2)];
            else if (pair.second < pair.first)
                ++counts[3];
            else
                ++counts[4];
        }
        for (int k = 0; k < 5; ++k)
            assignNumber(row[4 + k], counts[k]);
    }

    ctx.state.messageLine.text = jp("　41  「上昇」「下降」は、2試合目が1試合目と比べ良かったか悪かったか、を示す");
    fitColumnWidths(ctx);
    grid.setColWidth(1, 0);
}

void drawCrossTable(CellDrawContext& d)
{
    if (d.r >= 1 && d.c >= 2 && d.c <= 8)
        drawCentred(d);
}

namespace {

// Widths of texts of up to 15 bytes, kept for one fit: the cross table and
// the count views repeat a handful of short texts thousands of times, and a
// slot here is cheaper than the measurer's own look-up. A text's width
// depends on the text alone, so a kept width is the measured one.
class ShortTextWidths {
public:
    ShortTextWidths(const TextMeasurer& measurer, bool keep)
        : m_measurer(measurer)
        , m_slots(keep ? SlotCount : 0)
    { }

    int width(std::string_view text)
    {
        if (text.size() > 15 || m_slots.empty())
            return m_measurer.textWidth(text);
        // The bytes in two numbers, the length in the low byte of the second.
        uint64_t head = 0;
        uint64_t tail = text.size();
        for (size_t i = 0; i < text.size(); ++i) {
            const uint64_t byte = static_cast<unsigned char>(text[i]);
            if (i < 8)
                head = (head << 8) | byte;
            else
                tail |= byte << (8 * (i - 7));
        }
        Slot& slot = m_slots[((head * 0x9E3779B97F4A7C15ull) ^ (tail * 0xC2B2AE3D27D4EB4Full)) >> (64 - SlotBits)];
        if (slot.head != head || slot.tail != tail)
            slot = { head, tail, m_measurer.textWidth(text) };
        return slot.width;
    }

private:
    static constexpr int SlotBits = 10;
    static constexpr size_t SlotCount = size_t { 1 } << SlotBits;
    struct Slot {
        uint64_t head = 0;
        uint64_t tail = ~uint64_t { 0 }; // no text has this length byte
        int width = 0;
    };
    const TextMeasurer& m_measurer;
    std::vector<Slot> m_slots;
};

} // namespace

void fitColumnWidths(ViewContext& ctx)
{
    GridModel& grid = ctx.grid();
    // Keeping widths pays where thousands of cells repeat a few texts; a
    // small grid asks the measurer directly. Both give the same widths.
    const bool keep = static_cast<int64_t>(grid.colCount()) * grid.rowCount() >= 4096;
    ShortTextWidths widths(ctx.measurer, keep);
    for (int c = 1; c < grid.colCount(); ++c) {
        int w = 0;
        for (int r = 0; r < grid.rowCount(); ++r)
            w = std::max(w, widths.width(grid.cell(c, r)));
        grid.setColWidth(c, std::max(w, 8) + ctx.u());
    }
}

} // namespace tabelix
