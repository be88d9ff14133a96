/*
 * Sets up, fills and draws views 10 to 16 and hands them out through a table that pairs each view
 * number with its setup, fill and draw functions. Each setup sizes the columns and writes the
 * headers. Each filler calls fillTeamRows for the ordered team rows and their standings, writes
 * column 4 and up of grid rows 1 to t, and ends by setting the row count to t + 1. Views 12 to 15
 * share one setup and one filler that branch on ctx.view(). Cells are written through cellForWrite
 * or rowForWrite, so their text storage is reused.
 */
#include "views/StandingsViews.h"

#include "season/Cp932.h"
#include "season/Format.h"
#include "views/CellRenderer.h"
#include "views/ColumnFit.h"
#include "views/ViewProtocol.h"

#include <algorithm>
#include <span>
#include <string>

namespace tabelix {

namespace {

// The longest run of goal marks in view 16.
constexpr int maxMarks = 500;

// Writes `value` in decimal over the cell's text, which keeps its storage;
// the running totals write one number per match and team.
void writeNumber(GridModel& g, int c, int r, int value)
{
    assignNumber(g.cellForWrite(c, r), value);
}

// Empties the match columns of a team row from `from` on, which its filler
// did not write.
void emptyMatchColumnsFrom(ViewContext& ctx, std::span<CellText> row, int from)
{
    // The end is capped by the span's size, so a row shorter than N + 4 columns is never indexed
    // past its end, and the start is at least 4, so the team columns are never cleared; with N =
    // 34 and from = 20, columns 20 to 37 are emptied.
    const int end = std::min<int>(ctx.season.matchdayCount + 4, static_cast<int>(row.size()));
    for (int c = std::max(from, 4); c < end; ++c)
        row[c].clear();
}

void setSwMessage(ViewContext& ctx)
{
    // Reads "  SW:" and the view number, e.g. "  SW:11"; the filler of views 12 to 15 later
    // replaces it with its own text.
    ctx.state.messageLine.text = format("  SW:%d", ctx.view());
}

void writeTeamHeaders(GridModel& g)
{
    writeHeaders(g, { "順.Team", "色", "Gm数", "勝点" });
}

void setupStandings(ViewContext& ctx)
{
    GridModel& g = ctx.grid();
    // A season in groups has no draws but wins and losses on penalties.
    const bool grouped = !ctx.season.groups.empty();
    // A grouped season gets an eleventh column because 分 splits into PK勝 and PK敗; fillStandings
    // chooses its columns by the same groups.empty() test, so both must change together.
    g.setColCount(grouped ? 11 : 10);
    g.setDefaultColWidth(unitWidth(ctx, 6));
    g.setColWidth(0, unitWidth(ctx, 13));
    g.setColWidth(1, 0);
    // Only the team and colour columns are fixed here, unlike the four fixed columns of the match
    // views.
    g.setFixedCols(2);
    if (grouped)
        writeHeaders(g, { "順.Team", "色", "Gm数", "勝点", "得点", "失点", "差", "勝", "PK勝", "PK敗", "敗" });
    else
        writeHeaders(g, { "順.Team", "色", "Gm数", "勝点", "得点", "失点", "差", "勝", "分", "敗" });
    setSwMessage(ctx);
}

void setupRankProgress(ViewContext& ctx)
{
    GridModel& g = ctx.grid();
    const int n = ctx.season.matchdayCount;
    // One column per matchday after the four team columns; the header row asked for below has the
    // same width, so every matchday gets a header.
    g.setColCount(n + 4);
    g.setDefaultColWidth(unitWidth(ctx, 4));
    g.setColWidth(0, unitWidth(ctx, 13));
    g.setColWidth(1, 0);
    g.setFixedCols(4);
    writeTeamHeaders(g);
    const std::span<CellText> headers = g.rowForWrite(0, n + 4);
    for (int i = 0; i < n; ++i)
        writeMatchdayHeader(headers[4 + i], i + 1);
    setSwMessage(ctx);
}

void setupRunningTotals(ViewContext& ctx)
{
    setupMatchOrderColumns(ctx, unitWidth(ctx, ctx.view() == 15 ? 4 : 3));
    setSwMessage(ctx);
}

void setupGoalMarks(ViewContext& ctx)
{
    GridModel& g = ctx.grid();
    g.setColCount(7);
    g.setDefaultColWidth(unitWidth(ctx, 3));
    g.setColWidth(0, unitWidth(ctx, 10));
    g.setColWidth(1, 0);
    g.setColWidth(6, unitWidth(ctx, 4));
    g.setFixedCols(2);
    // Each row holds two lines, goals scored above goals conceded, so its height follows the tall
    // row factor, and the headers use "\n" for two-line labels.
    g.setDefaultRowHeight(unitWidth(ctx, ctx.state.tallRowFactor));
    g.setCell(0, 0, jp("順.Team"));
    g.setCell(2, 0, jp("Gm\n数"));
    g.setCell(3, 0, jp("勝\n点"));
    g.setCell(6, 0, jp("差"));
}

// Views 10 and 14 and below share the centring of the low views; view 10 adds
// thick lines closing its two blocks.
void drawStandings(CellDrawContext& cell)
{
    // Width 3 lines after 勝点 and after 差.
    if (cell.c == 3 || cell.c == 6)
        drawSeparator(cell, Colors::BlueColor, 3);
}

void drawGoalDifferenceTotals(CellDrawContext& cell)
{
    // Match headers and the data of columns 1 to 3 are centred; column 0 and the other headers
    // keep the default drawing.
    if ((cell.c >= 4 && cell.r == 0) || (cell.c >= 1 && cell.c <= 3 && cell.r >= 1))
        drawCentred(cell);
    // Numbers in the match columns are right-aligned with 2 pixels free: a 36-pixel column and a
    // 14-pixel text give x = 20.
    if (cell.c >= 4 && cell.r >= 1)
        drawAt(cell, columnWidth(cell) - cell.canvas.textWidth(cellText(cell)) - 2, 2);
}

void drawGoalMarks(CellDrawContext& cell)
{
    drawGoalMarkRules(cell);
    if (cell.c == 6) {
        // Right of the marks, which moved the left edge by 0.4 u: in a large
        // font that move is more than the 7 pixels kept free, so the text
        // stays inside the cell.
        const int width = cell.canvas.textWidth(cellText(cell));
        // Taking the smaller offset keeps the text both 7 pixels inside the column width and
        // within the shifted rectangle's right margin.
        drawAt(cell, std::min(columnWidth(cell) - width - 7, cell.rect.width() - width - TextMarginRight), 2);
    }
    if (cell.c == 3 || cell.c == 4)
        drawSeparator(cell, Colors::BlueColor, 1);
}

// Views 11 to 14 have no draw function; the table is static, so the span returned over it stays
// valid.
const ViewFunctions entries[] = {
    { 10, setupStandings, fillStandings, drawStandings },
    { 11, setupRankProgress, fillRankProgress, nullptr },
    { 12, setupRunningTotals, fillRunningTotals, nullptr },
    { 13, setupRunningTotals, fillRunningTotals, nullptr },
    { 14, setupRunningTotals, fillRunningTotals, nullptr },
    { 15, setupRunningTotals, fillRunningTotals, drawGoalDifferenceTotals },
    { 16, setupGoalMarks, fillGoalMarks, drawGoalMarks },
};

} // namespace

void setupMatchOrderColumns(ViewContext& ctx, int defaultColWidth)
{
    GridModel& g = ctx.grid();
    const int n = ctx.season.matchdayCount;
    g.setColCount(n + 4);
    g.setDefaultColWidth(defaultColWidth);
    g.setColWidth(0, unitWidth(ctx, 10));
    g.setColWidth(1, 0);
    g.setFixedCols(4);
    writeTeamHeaders(g);
    const std::span<CellText> headers = g.rowForWrite(0, n + 4);
    for (int i = 0; i < n; ++i) {
        // "%02d"
        CellText& text = headers[4 + i];
        text.clear();
        // "%02d" by hand: match 1 becomes "01", match 10 stays "10".
        if (i + 1 < 10)
            text.push_back('0');
        appendNumber(text, i + 1);
    }
}

void fillStandings(ViewContext& ctx)
{
    const TeamRows rows = fillTeamRows(ctx);
    GridModel& g = ctx.grid();
    // Grid row r shows rows.teams[r - 1] and rows.standings[r - 1]; row 0 is the header.
    const int t = rows.size();
    for (int r = 1; r <= t; ++r) {
        const TeamRecord& team = *rows.teams[r - 1];
        const int gf = rows.standings[r - 1].goalsFor;
        const int ga = rows.standings[r - 1].goalsAgainst;
        // Goals and their difference come from the standings row, the win, draw and loss counts
        // from the team record.
        writeNumber(g, 4, r, gf);
        writeNumber(g, 5, r, ga);
        writeNumber(g, 6, r, gf - ga);
        writeNumber(g, 7, r, team.won);
        // Columns 8 to 10 follow the headers chosen in setupStandings: draws and losses in a plain
        // season, PK wins, PK losses and losses in a grouped one.
        if (ctx.season.groups.empty()) {
            writeNumber(g, 8, r, team.drawn);
            writeNumber(g, 9, r, team.lost);
        } else {
            writeNumber(g, 8, r, team.penaltyWins);
            writeNumber(g, 9, r, team.penaltyLosses);
            writeNumber(g, 10, r, team.lost);
        }
    }
    g.setRowCount(t + 1);
}

void fillRankProgress(ViewContext& ctx)
{
    // With MatchColumns::LeftToFiller, this filler writes the match columns itself and clears the
    // ones it does not reach.
    const TeamRows rows = fillTeamRows(ctx, MatchColumns::LeftToFiller);
    GridModel& g = ctx.grid();
    const int t = rows.size();
    // At least four columns, even when matchdayCount is zero or below.
    const int columns = std::max(ctx.season.matchdayCount + 4, 4);
    for (int r = 1; r <= t; ++r) {
        const TeamRecord& team = *rows.teams[r - 1];
        // rank is indexed from 1, hence the minus one: with 30 entries and N = 34, n is 29,
        // matchday m goes to column m + 3, columns 4 to 32 are written and 33 to 37 cleared; an
        // empty rank gives n = -1, no writes, and clearing from column 4.
        const int n = std::min<int>(ctx.season.matchdayCount, static_cast<int>(team.rank.size()) - 1);
        const std::span<CellText> row = g.rowForWrite(r, columns);
        for (int m = 1; m <= n; ++m)
            assignNumber(row[m + 3], team.rank[m]);
        emptyMatchColumnsFrom(ctx, row, std::max(n, 0) + 4);
    }
    g.setRowCount(t + 1);
}

void fillRunningTotals(ViewContext& ctx)
{
    const TeamRows rows = fillTeamRows(ctx, MatchColumns::LeftToFiller);
    GridModel& g = ctx.grid();
    const int view = ctx.view();
    const int t = rows.size();
    const int columns = std::max(ctx.season.matchdayCount + 4, 4);
    for (int r = 1; r <= t; ++r) {
        // The team's matches in order of play; the k-th match goes to column k + 4.
        const TeamMatchList& list = ctx.state.teamMatchCache.of(ctx.season, rows.teamOfRow[r - 1]);
        // The row is made wide enough for both the team's list and the N + 4 columns, so a team
        // with more entries than matchdays still fits.
        const std::span<CellText> row = g.rowForWrite(r, std::max(static_cast<int>(list.size()) + 4, columns));
        int total = 0;
        for (size_t k = 0; k < list.size(); ++k) {
            const TeamMatchEntry& e = list[k];
            const bool played = e.points != -1;
            switch (view) {
            // Each cell holds the total up to and including that match: points in 12, goals scored
            // in 13, goals conceded in 14, and goal difference in any other view; unplayed entries
            // add nothing in 12 to 14. Points 3, 1, 0 give 3, 4, 4.
            case 12: total += played ? e.points : 0; break;
            case 13: total += played ? e.goalsFor : 0; break;
            case 14: total += played ? e.goalsAgainst : 0; break;
            default: total += e.goalsFor - e.goalsAgainst; break;
            }
            assignNumber(row[k + 4], total);
        }
        emptyMatchColumnsFrom(ctx, row, static_cast<int>(list.size()) + 4);
    }
    g.setRowCount(t + 1);
    switch (view) {
    case 12: ctx.state.messageLine.text = jp("　12 試合実施順 "); break;
    case 13: ctx.state.messageLine.text = jp("　13 試合実施順"); break;
    case 14: ctx.state.messageLine.text = jp("　14 試合実施順"); break;
    default: ctx.state.messageLine.text = jp("　15 試合実施順"); break;
    }
}

void fillGoalMarks(ViewContext& ctx)
{
    const TeamRows rows = fillTeamRows(ctx);
    GridModel& g = ctx.grid();
    const int t = rows.size();

    int lo = 999;
    int hi = 0;
    for (const StandingsAt& team : rows.standings) {
        hi = std::max({ hi, team.goalsFor, team.goalsAgainst });
        lo = std::min({ lo, team.goalsFor, team.goalsAgainst });
    }
    // Above ten goals the base drops by one so the team with the fewest goals
    // still shows one mark.
    if (lo > 10)
        lo -= 1;

    // A season spreads its goal counts over a few dozen; a forged table with
    // enormous scores must not make runs of millions of marks.
    auto run = [lo](int goals) { return static_cast<size_t>(std::clamp(goals - lo, 0, maxMarks)); };
    for (int r = 1; r <= t; ++r) {
        const int gf = rows.standings[r - 1].goalsFor;
        const int ga = rows.standings[r - 1].goalsAgainst;
        CellText& marks = g.cellForWrite(5, r);
        // Two lines in one cell: one 'o' per goal above lo, then one '*' per conceded goal above
        // lo.
        marks.assign(run(gf), 'o');
        marks.push_back('\n');
        marks.append(run(ga), '*');
        // "%d\n%d"
        CellText& sums = g.cellForWrite(4, r);
        assignNumber(sums, gf);
        sums.push_back('\n');
        appendNumber(sums, ga);
        writeNumber(g, 6, r, gf - ga);
    }
    // The header shows the base lo after the drop and the highest count hi.
    g.setCell(5, 0, format(jp(" 得失点 （%dから%d）　上段：得点　下段：失点").c_str(), lo, hi));
    g.setCell(4, 0, jp("得\n失"));
    g.setRowCount(t + 1);
    ctx.state.messageLine.text = jp("　16 得失点マーク   得点：00000     失点：*****");
    // hi − lo + 7 units, kept between 47 and 507: with lo 27 and hi 61 that is 41, so the column
    // is 47u wide.
    g.setColWidth(5, std::clamp(hi - lo + 7, 47, maxMarks + 7) * ctx.u());
}

void drawGoalMarkRules(CellDrawContext& cell)
{
    // The two branches never meet in one cell: this one covers match columns and the headers of
    // columns 2 and 3, the next one the data of columns 0 to 3.
    if (cell.c >= 4 || ((cell.c == 2 || cell.c == 3) && cell.r == 0)) {
        cell.canvas.fillRect(cell.rect);
        // The small epsilon keeps a product such as 0.4 × 10 from truncating to 3 when it lands
        // just below an integer.
        cell.rect.left = static_cast<int>(cell.rect.left + 0.4 * cell.u() + 1e-9);
        cell.canvas.drawMultiLine(cell.rect, cellText(cell));
    }
    if (cell.c <= 3 && cell.r >= 1) {
        const CellText& text = cellText(cell);
        // Centred across within the column width and down within the cell's height, for the
        // two-line texts.
        const int dx = (columnWidth(cell) - cell.canvas.textWidth(text)) / 2;
        const int dy = (cell.rect.bottom - cell.rect.top - cell.canvas.textHeight(text)) / 2;
        drawAt(cell, dx, dy);
    }
}

std::span<const ViewFunctions> standingsViewFunctions()
{
    return entries;
}

} // namespace tabelix
