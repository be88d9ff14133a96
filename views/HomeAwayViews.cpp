/*
 * Builds two views of each team's home and away games. Each setup writes the headers, fixed
 * columns and widths. Each fill takes the team rows from fillTeamRows and writes the body cells in
 * place through cellForWrite, which grows the stored cells itself, and only then sets the counts.
 * Each draw adds centring and blue separators. The marks view gives win-draw-loss records and a
 * mark per game; the goals view gives goal totals and one character per goal count per game.
 */
#include "views/HomeAwayViews.h"

#include "season/Cp932.h"
#include "season/Format.h"
#include "views/BaseTeamViews.h"
#include "views/CellRenderer.h"
#include "views/LaterViews.h"
#include "views/PenaltyResult.h"
#include "views/StandingsViews.h"
#include "views/ViewProtocol.h"

#include <algorithm>

namespace tabelix {

namespace {

// Tally of one side, home or away: points, and games won, drawn and lost.
struct SideRecord {
    int points = 0;
    int won = 0;
    int drawn = 0;
    int lost = 0;
};

// Goal sums of one side over its played games, and how many games there were.
struct SideGoals {
    int scoredSum = 0;
    int concededSum = 0;
    int matches = 0;
};

// "%d-%d-%d" over the cell, which keeps its storage.
void writeRecord(CellText& cell, int won, int drawn, int lost)
{
    // For 5, 2 and 1 the cell reads "5-2-1".
    assignNumber(cell, won);
    cell.push_back('-');
    appendNumber(cell, drawn);
    cell.push_back('-');
    appendNumber(cell, lost);
}

// "%2d\n%2d" over the cell.
void writeSums(CellText& cell, int scored, int conceded)
{
    // For 7 and 12 the cell reads " 7" over "12", so two-digit totals line up.
    cell.clear();
    appendNumber(cell, scored, 2);
    cell.push_back('\n');
    appendNumber(cell, conceded, 2);
}

} // namespace

char goalCharacter(int goals)
{
    // One character per game keeps a game's goals in a single column. Counts 0 to 9 show as
    // digits, 10 to 19 as the table's letters (12 gives 'C', 18 the lowercase 'i'), and anything
    // else, negative included, shows as '*'.
    static constexpr char tens[] = "ABCDEFGHiJ";
    if (goals >= 0 && goals <= 9)
        return static_cast<char>('0' + goals);
    if (goals >= 10 && goals <= 19)
        return tens[goals - 10];
    return '*';
}

void setupHomeAwayMarks(ViewContext& ctx)
{
    GridModel& grid = ctx.grid();
    const int u = ctx.u();
    grid.setDefaultColWidth(7 * u);
    grid.setColWidth(0, 10 * u);
    grid.setColWidth(1, 0);
    // Column 1 is hidden at width 0 but still counts among the two fixed columns.
    grid.setFixedCols(2);
    writeHeaders(grid, { "順.Team", "色", "Gm数", "勝点", "Home", "Away", "勝-分-敗", "Home勝敗", "Away勝敗" });
}

void fillHomeAwayMarks(ViewContext& ctx)
{
    const TeamRows rows = fillTeamRows(ctx);
    GridModel& grid = ctx.grid();
    const int teamCount = rows.size();

    static const std::string& win = jp("◯");
    static const std::string& draw = jp("△");
    static const std::string& loss = jp("◆");
    const auto markOf = [&](int pts) -> const std::string* {
        // Points 2, and any value not listed, get no mark here; shoot-outs are caught before this
        // lookup.
        switch (pts) {
        case 3: return &win;
        case 1: return &draw;
        case 0: return &loss;
        default: return nullptr;
        }
    };
    for (int i = 0; i < teamCount; ++i) {
        const int r = i + 1;
        const TeamMatchList& list = later::teamMatchList(ctx, rows.teamOfRow[i]);
        SideRecord home;
        SideRecord away;
        for (const TeamMatchEntry& entry : list) {
            SideRecord& side = entry.venue == 'H' ? home : away;
            // A shoot-out counts with the draws, its points as the records give them.
            switch (entry.points) {
            case 3: ++side.won; break;
            case 2:
            case 1: ++side.drawn; break;
            case 0: ++side.lost; break;
            // An unlisted point value leaves the game out of both the counts and the points,
            // because this continue moves straight to the next game.
            default: continue;
            }
            side.points += entry.points;
        }
        writeRecord(grid.cellForWrite(4, r), home.won, home.drawn, home.lost);
        writeRecord(grid.cellForWrite(5, r), away.won, away.drawn, away.lost);
        writeRecord(grid.cellForWrite(6, r), home.won + away.won, home.drawn + away.drawn, home.lost + away.lost);
        // "(%02d) " and the marks of the side's matches in order, written
        // over the cells, which keep their storage.
        const auto writeMarks = [&](CellText& cell, const SideRecord& side, bool atHome) {
            cell.assign(1, '(');
            // For 7 points the cell starts "(07) ".
            appendZeroPadded(cell, side.points, 2);
            cell.append(") ");
            for (const TeamMatchEntry& entry : list) {
                if ((entry.venue == 'H') != atHome)
                    continue;
                const ShootOut shootOut = shootOutOf(entry.penaltyFor, entry.penaltyAgainst);
                // A shoot-out shows its own mark, whatever points it carries.
                if (shootOut != ShootOut::None)
                    cell += penaltyMark(shootOut);
                else if (const std::string* mark = markOf(entry.points))
                    cell += *mark;
            }
        };
        writeMarks(grid.cellForWrite(7, r), home, true);
        writeMarks(grid.cellForWrite(8, r), away, false);
    }

    grid.setColCount(9);
    grid.setRowCount(teamCount + 1);
    fitColumnWidths(ctx);
    // Column 1 goes back to 0 after the fit, so it stays hidden whatever width the fit gave it.
    grid.setColWidth(1, 0);
    ctx.state.messageLine.text = jp("  50  試合実施順");
}

void drawHomeAwayMarks(CellDrawContext& d)
{
    // Only body rows are centred; the separators below are drawn in every row, the heading
    // included.
    if (d.r >= 1 && (d.c == 2 || d.c == 3))
        drawCentred(d);
    if (d.c == 3 || d.c == 6)
        drawSeparator(d, Colors::BlueColor, 3);
    else if (d.c == 5)
        drawSeparator(d, Colors::BlueColor, 1);
}

void setupHomeAwayGoals(ViewContext& ctx)
{
    GridModel& grid = ctx.grid();
    const int u = ctx.u();
    grid.setDefaultColWidth(3 * u);
    grid.setColWidth(0, 10 * u);
    grid.setColWidth(1, 0);
    grid.setFixedCols(2);
    writeHeaders(grid, { "順.Team", "色", "Gm\n数", "勝\n点", "得\n失", "Home", "得\n失", "Away" });
    grid.setDefaultRowHeight(unitWidth(ctx, ctx.state.tallRowFactor));
}

void fillHomeAwayGoals(ViewContext& ctx)
{
    const TeamRows rows = fillTeamRows(ctx);
    GridModel& grid = ctx.grid();
    const int teamCount = rows.size();
    int mostHome = 0;
    int mostAway = 0;

    for (int i = 0; i < teamCount; ++i) {
        const int r = i + 1;
        const TeamMatchList& list = later::teamMatchList(ctx, rows.teamOfRow[i]);
        SideGoals home;
        SideGoals away;
        // Matches without a result come last; the texts end at the first.
        size_t played = 0;
        // The count stops at the first game with a negative goalsFor, and the sums, counts and
        // goal texts all cover only the games before it.
        for (; played < list.size() && list[played].goalsFor >= 0; ++played) {
            const TeamMatchEntry& entry = list[played];
            SideGoals& side = entry.venue == 'H' ? home : away;
            side.scoredSum += entry.goalsFor;
            side.concededSum += entry.goalsAgainst;
            ++side.matches;
        }
        // The goal characters of the side's matches, scored above conceded,
        // written over the cell, which keeps its storage.
        const auto writeGoals = [&](CellText& cell, bool atHome) {
            cell.clear();
            for (size_t k = 0; k < played; ++k) {
                if ((list[k].venue == 'H') == atHome)
                    cell.push_back(goalCharacter(list[k].goalsFor));
            }
            // The break is written even with no games, so the cell always has two lines. For home
            // results 2-1 and 0-0 the cell reads "20" over "10".
            cell.push_back('\n');
            for (size_t k = 0; k < played; ++k) {
                if ((list[k].venue == 'H') == atHome)
                    cell.push_back(goalCharacter(list[k].goalsAgainst));
            }
        };
        writeSums(grid.cellForWrite(4, r), home.scoredSum, home.concededSum);
        writeGoals(grid.cellForWrite(5, r), true);
        writeSums(grid.cellForWrite(6, r), away.scoredSum, away.concededSum);
        writeGoals(grid.cellForWrite(7, r), false);
        mostHome = std::max(mostHome, home.matches);
        mostAway = std::max(mostAway, away.matches);
    }

    grid.setColCount(8);
    grid.setRowCount(teamCount + 1);
    const int u = ctx.u();
    // These widths come after setColCount, because setColWidth ignores columns beyond the count.
    // Up to 4 games a column is 6u wide; beyond that it takes one u per game plus 3, so 5 games
    // give 8u and 10 give 13u.
    grid.setColWidth(5, mostHome > 4 ? u * (mostHome + 3) : 6 * u);
    grid.setColWidth(7, mostAway > 4 ? u * (mostAway + 3) : 6 * u);
    ctx.state.messageLine.text = jp("  51 得失点表示　（上段：得点　下段：失点）");
}

void drawHomeAwayGoals(CellDrawContext& d)
{
    // Two-line cells and centring in the tall rows as in the goal-mark view.
    drawGoalMarkRules(d);
    // The goal-total columns 4 and 6 get the separator with 1; columns 3, 5 and 7 get the one with
    // 3.
    if (d.c == 4 || d.c == 6)
        drawSeparator(d, Colors::BlueColor, 1);
    else if (d.c >= 3)
        drawSeparator(d, Colors::BlueColor, 3);
}

} // namespace tabelix
