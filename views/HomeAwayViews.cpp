#include "views/HomeAwayViews.h"

#include "season/Cp932.h"
#include "season/Format.h"
#include "views/BaseTeamViews.h"
#include "views/CellRenderer.h"
#include "views/LaterViews.h"
#include "views/StandingsViews.h"
#include "views/ViewProtocol.h"

#include <algorithm>

namespace tabelix {

namespace {

struct SideRecord {
    std::string marks;
    int points = 0;
    int won = 0;
    int drawn = 0;
    int lost = 0;
};

std::string recordText(int won, int drawn, int lost)
{
    return format("%d-%d-%d", won, drawn, lost);
}

struct SideGoals {
    std::string scored;
    std::string conceded;
    int scoredSum = 0;
    int concededSum = 0;
    int matches = 0;
};

} // namespace

char goalCharacter(int goals)
{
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
    grid.setFixedCols(2);
    writeHeaders(grid, { "順.Team", "色", "Gm数", "勝点", "Home", "Away", "勝-分-敗", "Home勝敗", "Away勝敗" });
}

void FillHomeAwayMarks(ViewContext& ctx)
{
    FillTeamRows(ctx);
    GridModel& grid = ctx.grid();
    const int teamCount = static_cast<int>(ctx.season.TeamL.size());

    static const std::string& win = jp("◯");
    static const std::string& draw = jp("△");
    static const std::string& loss = jp("◆");
    for (int i = 0; i < teamCount; ++i) {
        const int r = i + 1;
        SideRecord home;
        SideRecord away;
        for (const TeamMatchEntry& entry : later::teamMatchList(ctx, i)) {
            SideRecord& side = entry.HA == 'H' ? home : away;
            switch (entry.Pts) {
            case 3:
                side.marks += win;
                ++side.won;
                break;
            case 1:
                side.marks += draw;
                ++side.drawn;
                break;
            case 0:
                side.marks += loss;
                ++side.lost;
                break;
            default: continue;
            }
            side.points += entry.Pts;
        }
        grid.setCell(4, r, recordText(home.won, home.drawn, home.lost));
        grid.setCell(5, r, recordText(away.won, away.drawn, away.lost));
        grid.setCell(6, r, recordText(home.won + away.won, home.drawn + away.drawn, home.lost + away.lost));
        grid.setCell(7, r, format("(%02d) ", home.points) + home.marks);
        grid.setCell(8, r, format("(%02d) ", away.points) + away.marks);
    }

    grid.setColCount(9);
    grid.setRowCount(teamCount + 1);
    FitColumnWidths(ctx);
    grid.setColWidth(1, 0);
    ctx.state.messageLine.Text = jp("  50  試合実施順");
}

void drawHomeAwayMarks(CellDrawContext& d)
{
    if (d.r >= 1 && (d.c == 2 || d.c == 3))
        drawCentred(d);
    if (d.c == 3 || d.c == 6)
        drawSeparator(d, Colors::clBlue, 3);
    else if (d.c == 5)
        drawSeparator(d, Colors::clBlue, 1);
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
    grid.setDefaultRowHeight(unitWidth(ctx, ctx.state.TallRowFactor));
}

void FillHomeAwayGoals(ViewContext& ctx)
{
    FillTeamRows(ctx);
    GridModel& grid = ctx.grid();
    const int teamCount = static_cast<int>(ctx.season.TeamL.size());
    int mostHome = 0;
    int mostAway = 0;

    for (int i = 0; i < teamCount; ++i) {
        const int r = i + 1;
        SideGoals home;
        SideGoals away;
        for (const TeamMatchEntry& entry : later::teamMatchList(ctx, i)) {
            // Matches without a result come last; the texts end at the first.
            if (entry.GF < 0)
                break;
            SideGoals& side = entry.HA == 'H' ? home : away;
            side.scored += goalCharacter(entry.GF);
            side.scoredSum += entry.GF;
            side.conceded += goalCharacter(entry.GA);
            side.concededSum += entry.GA;
            ++side.matches;
        }
        formatInto(grid.cellForWrite(4, r), "%2d\n%2d", home.scoredSum, home.concededSum);
        grid.setCell(5, r, home.scored + '\n' + home.conceded);
        formatInto(grid.cellForWrite(6, r), "%2d\n%2d", away.scoredSum, away.concededSum);
        grid.setCell(7, r, away.scored + '\n' + away.conceded);
        mostHome = std::max(mostHome, home.matches);
        mostAway = std::max(mostAway, away.matches);
    }

    grid.setColCount(8);
    grid.setRowCount(teamCount + 1);
    const int u = ctx.u();
    grid.setColWidth(5, mostHome > 4 ? u * (mostHome + 3) : 6 * u);
    grid.setColWidth(7, mostAway > 4 ? u * (mostAway + 3) : 6 * u);
    ctx.state.messageLine.Text = jp("  51 得失点表示　（上段：得点　下段：失点）");
}

void drawHomeAwayGoals(CellDrawContext& d)
{
    // Two-line cells and centring in the tall rows as in the goal-mark view.
    drawGoalMarkRules(d);
    if (d.c == 4 || d.c == 6)
        drawSeparator(d, Colors::clBlue, 1);
    else if (d.c >= 3)
        drawSeparator(d, Colors::clBlue, 3);
}

} // namespace tabelix
