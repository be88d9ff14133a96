/*
 * Runs a view's protocol on one grid slot. setupView applies the common prologue, the registry's
 * title and the view's setup; fillView clears the team rows, runs the filler, optionally fits
 * columns and rows and marks the predicted state. showView sets the slot's view and runs both in
 * order, and redisplayViews does so for one or both grids by layout. Shared helpers fill the team
 * columns of a standings-ordered grid, build the current team's match list, look up positions,
 * scale widths by the font unit and write header rows.
 */
#include "views/ViewProtocol.h"

#include "season/Cp932.h"
#include "season/Format.h"
#include "season/PredictedMatches.h"
#include "views/ColumnFit.h"
#include "views/PredictedMark.h"
#include "views/ViewRegistry.h"

#include <algorithm>
#include <span>

namespace tabelix {

void showView(ViewContext& ctx, int v)
{
    // Set first: setupView and fillView look up the definition by the slot's view number.
    ctx.slot().view = v;
    setupView(ctx);
    fillView(ctx);
}

void setupView(ViewContext& ctx)
{
    WindowModel& st = ctx.state;
    markActiveGrid(st);
    // The default row height is 2.2 font units, e.g. 22 with a unit of 10.
    ctx.grid().setDefaultRowHeight(unitWidth(ctx, 2.2));
    st.matchdayEntryVisible = false;
    st.baseTeamLabel.text = jp("基準チーム： ") + st.baseTeam;
    st.messageLine.fontColor = Colors::BlueColor;
    st.messageLine.fontSize = 10;

    const ViewDefinition* view = findView(ctx.view());
    // An unknown number gets the prologue only: no title change and no setup.
    if (!view)
        return;
    if (view->title)
        ctx.slot().title.text = jp(view->title);
    if (view->setup)
        view->setup(ctx);
}

void fillView(ViewContext& ctx)
{
    const ViewDefinition* view = findView(ctx.view());
    if (view && view->fill) {
        // Only the rows this fill writes stand for teams; a view without a
        // filler keeps the cells, and so the teams, of the one before.
        ctx.grid().clearTeamRows();
        view->fill(ctx);
    }
    if (ctx.state.fitColumns) {
        fitColumnsToTexts(ctx);
        fitRowsToTexts(ctx);
    }
    markPredictedState(ctx.state, predictedMatchCount(ctx.season));
}

void redisplayViews(ViewContext& ctx)
{
    WindowModel& st = ctx.state;
    // Layout 0 shows only the first grid; any other layout shows both.
    const int shown = st.layoutIndex != 0 ? 2 : 1;
    for (int i = 0; i < shown; ++i) {
        ViewContext slotContext = ctx.forGrid(BothGrids[i]);
        setupView(slotContext);
        fillView(slotContext);
    }
    // Runs after every fill, so the title colours follow the predicted state the fills left.
    markActiveGrid(st);
}

void markActiveGrid(WindowModel& state)
{
    const bool predicted = state.predictedMatches > 0;
    const Color active = predicted ? Colors::PredictedActiveTitleColor : Colors::ActiveTitleColor;
    const Color other = predicted ? Colors::PredictedTitleColor : Colors::ButtonFaceColor;
    for (GridIndex g : BothGrids)
        state.slot(g).titleBarColor = g == state.activeGrid ? active : other;
}

void writeMatchdayHeader(CellText& cell, int matchday)
{
    // Converted once, on the first call, and reused for every header.
    static const std::string& suffix = jp("節");
    cell.clear();
    // Matchday 7 gives "07" followed by the suffix.
    appendZeroPadded(cell, matchday, 2);
    cell += suffix;
}

TeamRows fillTeamRows(ViewContext& ctx, MatchColumns matchColumns)
{
    const Season& s = ctx.season;
    const int n = s.matchdayCount;
    TeamRows rows = standingsRows(s, n);
    const int t = rows.size();

    GridModel& g = ctx.grid();
    // Name, an empty column, played, points, then one per matchday: 34 matchdays give 38 columns,
    // and never fewer than 4.
    const int columns = std::max(n + 4, 4);
    for (int r = 1; r <= t; ++r) {
        const TeamRecord& team = *rows.teams[r - 1];
        const std::span<CellText> row = g.rowForWrite(r, columns);
        // "%02d %s": the name up to its first NUL byte, as a C string reads.
        CellText& teamCell = row[0];
        teamCell.clear();
        // Rows below 10 get a leading zero, e.g. row 3 starts "03 ".
        if (r < 10)
            teamCell.push_back('0');
        appendNumber(teamCell, r);
        teamCell.push_back(' ');
        teamCell.append(team.name.c_str());
        row[1].clear();
        assignNumber(row[2], team.played);
        // A team without cumulative points shows 0 instead of its standing.
        assignNumber(row[3], team.cumulativePoints.empty() ? 0 : rows.standings[r - 1].points);
        // With other MatchColumns the matchday cells keep their old texts for the caller to
        // overwrite.
        if (matchColumns == MatchColumns::Empty) {
            for (int c = 4; c < columns; ++c)
                row[c].clear();
        }
    }
    // Row 0 is the header, so t teams need t + 1 rows.
    g.setRowCount(t + 1);
    // Records which season team each row shows, with the matchday and the results version they
    // stand after.
    g.setTeamRows(rows.teamOfRow, n, s.resultsVersion);
    return rows;
}

const TeamMatchList& buildTeamMatchList(ViewContext& ctx)
{
    const Season& s = ctx.season;
    // Positions are indexed once per build, so each match looks its opponent up instead of
    // scanning the teams.
    const TeamPositions positions(s);
    fillTeamMatchList(s, s.currentTeam, ctx.state.teamMatches, &positions);
    return ctx.state.teamMatches;
}

int teamPosition(const Season& season, const std::string& name)
{
    const auto& teams = season.teams;
    for (size_t i = 0; i < teams.size(); ++i) {
        // The first record with the name decides; its position counts only when rank[0] equals its
        // 1-based place.
        if (teams[i]->name == name) {
            const int pos = static_cast<int>(i) + 1;
            return !teams[i]->rank.empty() && teams[i]->rank[0] == pos ? pos : -1;
        }
    }
    return -1;
}

int unitWidth(const ViewContext& ctx, double factor)
{
    // The small bias keeps products such as 2.2 × 10 from landing just below
    // the whole number they stand for.
    return static_cast<int>(factor * ctx.u() + 1e-9);
}

void writeHeaders(GridModel& grid, std::initializer_list<const char*> utf8Texts)
{
    int c = 0;
    // Headers go into row 0 from column 0, converted with jp, in the order given.
    for (const char* text : utf8Texts)
        grid.setCell(c++, 0, jp(text));
}

} // namespace tabelix
