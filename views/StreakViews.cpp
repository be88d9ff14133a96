/*
 * Fills and draws view 60, each team's points match by match in order of play, and view 61, how
 * often each team won or lost two, three, four, or five or more in a row. View 60 marks every cell
 * inside a run of two or more wins or losses with a trailing space, and its drawing turns that
 * text into a cell colour. View 61 passes each team's points in play order to countStreaks, whose
 * eight counts fill columns 4 to 11.
 */
#include "views/StreakViews.h"

#include "season/Cp932.h"
#include "season/Format.h"
#include "views/BaseTeamViews.h"
#include "views/CellRenderer.h"
#include "views/LaterViews.h"
#include "views/ViewProtocol.h"

namespace tabelix {

namespace {

// A run of `length` ends: counted in first + 0..2 for 2 to 4, first + 3 for 5 or more.
void closeRun(std::array<int, 8>& counts, int first, int& length)
{
    // A run of 3 wins with first = 0 counts in counts[1]; 7 losses with first = 4 count in
    // counts[7]; a run of 0 or 1 only resets.
    if (length >= 5)
        ++counts[first + 3];
    else if (length >= 2)
        ++counts[first + length - 2];
    length = 0;
}

} // namespace

// Counts 0 to 3 are win runs and 4 to 7 loss runs, matching columns 4 to 11. Negative entries are
// skipped without ending a run, while 1 or 2 points end both: 3, 3, −1, 3, 0, 0 gives one run of
// three wins in counts[1] and one run of two losses in counts[4].
std::array<int, 8> countStreaks(const std::vector<int>& points)
{
    std::array<int, 8> counts {};
    int wins = 0;
    int losses = 0;
    for (int pts : points) {
        if (pts < 0)
            continue;
        if (pts == 3)
            ++wins;
        if (pts == 0)
            ++losses;
        if (pts != 3)
            closeRun(counts, 0, wins);
        if (pts != 0)
            closeRun(counts, 4, losses);
    }
    // Runs still open after the last match are counted here.
    closeRun(counts, 0, wins);
    closeRun(counts, 4, losses);
    return counts;
}

void setupStreakColours(ViewContext& ctx)
{
    GridModel& grid = ctx.grid();
    const int u = ctx.u();
    const int n = ctx.season.matchdayCount;
    grid.setColCount(n + 4);
    grid.setDefaultColWidth(unitWidth(ctx, 2.5));
    grid.setColWidth(0, 10 * u);
    grid.setColWidth(1, 0);
    grid.setColWidth(3, 3 * u);
    grid.setFixedCols(4);
    writeHeaders(grid, { "順.Team", "色", "Gm数", "勝点" });
    for (int k = 1; k <= n; ++k) {
        // Match k goes to column k + 3, so match 1 lands in column 4 under "01".
        CellText& header = grid.cellForWrite(k + 3, 0);
        header.clear();
        appendZeroPadded(header, k, 2);
    }
}

void fillStreakColours(ViewContext& ctx)
{
    const TeamRows rows = fillTeamRows(ctx);
    GridModel& grid = ctx.grid();
    const int teamCount = rows.size();

    for (int i = 0; i < teamCount; ++i) {
        const int r = i + 1;
        const TeamMatchList& matches = later::teamMatchList(ctx, rows.teamOfRow[i]);
        const int n = static_cast<int>(matches.size());
        for (int k = 0; k < n; ++k) {
            // Only played matches get a number written.
            if (matches[k].points >= 0)
                assignNumber(grid.cellForWrite(k + 4, r), matches[k].points);
        }
        // A match within a run of two or more wins or losses carries a
        // trailing space, which the drawing turns into a colour.
        for (int k = 1; k < n; ++k) {
            const int before = matches[k - 1].points;
            const int now = matches[k].points;
            // Both cells of each pair are marked, so in a run of three every cell carries the
            // mark; a −1 between two wins breaks the pair.
            if (before == 3 && now == 3) {
                grid.setCell(k + 3, r, "3 ");
                grid.setCell(k + 4, r, "3 ");
            } else if (before == 0 && now == 0) {
                grid.setCell(k + 3, r, "0 ");
                grid.setCell(k + 4, r, "0 ");
            }
        }
    }

    grid.setRowCount(teamCount + 1);
    ctx.state.messageLine.text = jp("　60 試合実施順の獲得勝点");
}

void drawStreakColours(CellDrawContext& d)
{
    if (d.r < 1 || d.c < 4)
        return;
    const CellText& text = cellText(d);
    // Only the exact texts "3 " and "0 " change the brush before the text is drawn at offset 0, 3.
    if (text == "3 ")
        d.canvas.setBrushColor(Colors::WinCellColor);
    else if (text == "0 ")
        d.canvas.setBrushColor(Colors::LossCellColor);
    drawAt(d, 0, 3);
}

void setupStreakCounts(ViewContext& ctx)
{
    GridModel& grid = ctx.grid();
    const int u = ctx.u();
    grid.setColCount(12);
    grid.setDefaultColWidth(5 * u);
    grid.setColWidth(0, 10 * u);
    writeHeaders(
        grid,
        { "順.Team", "色", "Gm数", "勝点", "2連勝", "3連勝", "4連勝", "5以上", "2連敗", "3連敗", "4連敗", "5以上" });
}

void fillStreakCounts(ViewContext& ctx)
{
    const TeamRows rows = fillTeamRows(ctx);
    GridModel& grid = ctx.grid();
    const int teamCount = rows.size();

    // Reused for every team, so its storage is kept.
    std::vector<int> points;
    for (int i = 0; i < teamCount; ++i) {
        points.clear();
        for (const TeamMatchEntry& entry : later::teamMatchList(ctx, rows.teamOfRow[i]))
            points.push_back(entry.points);
        const std::array<int, 8> counts = countStreaks(points);
        for (int k = 0; k < 8; ++k) {
            CellText& cell = grid.cellForWrite(4 + k, i + 1);
            // A zero count leaves the cell blank.
            if (counts[k] == 0)
                cell.clear();
            else
                assignNumber(cell, counts[k]);
        }
    }

    ctx.state.messageLine.text = jp(" 61 連勝および連敗の回数");
    fitColumnWidths(ctx);
    // Set after fitting, so the fitted widths do not override the hidden column.
    grid.setColWidth(1, 0);
    grid.setFixedCols(4);
}

void drawStreakCounts(CellDrawContext& d)
{
    if (d.r >= 1 && d.c >= 2)
        drawCentred(d);
    // Thick lines after 勝点 and after the win-run block.
    if (d.c == 3 || d.c == 7)
        drawSeparator(d, Colors::BlueColor, 3);
}

} // namespace tabelix
