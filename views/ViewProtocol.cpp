#include "views/ViewProtocol.h"

#include "season/Cp932.h"
#include "season/Format.h"
#include "season/PredictedMatches.h"
#include "season/TeamRecords.h"
#include "views/ColumnFit.h"
#include "views/PredictedMark.h"
#include "views/ViewCatalogue.h"

#include <algorithm>
#include <span>

namespace tabelix {

void ShowView(ViewContext& ctx, int v)
{
    ctx.state.CurView = v;
    StoreGridView(ctx);
    SetupView(ctx);
    FillView(ctx);
}

void StoreGridView(ViewContext& ctx)
{
    ctx.state.GridView[ctx.state.ActiveGrid == 2 ? 2 : 1] = ctx.state.CurView;
}

void SetupView(ViewContext& ctx)
{
    ViewState& st = ctx.state;
    st.CurGrid = st.ActiveGrid == 1 ? 1 : 2;
    MarkActiveGrid(st);
    ctx.grid().setDefaultRowHeight(unitWidth(ctx, 2.2));
    st.matchdayEntryVisible = false;
    st.baseTeamLabel.Text = jp("基準チーム： ") + st.BaseTeam;
    st.messageLine.FontColor = Colors::clBlue;
    st.messageLine.FontSize = 10;

    const ViewEntry* entry = findViewEntry(st.CurView);
    if (!entry)
        return;
    if (entry->title)
        st.titleLabel(st.ActiveGrid).Text = jp(entry->title);
    if (entry->setup)
        entry->setup(ctx);
}

void FillView(ViewContext& ctx)
{
    const ViewEntry* entry = findViewEntry(ctx.state.CurView);
    if (entry && entry->fill)
        entry->fill(ctx);
    if (ctx.state.fitColumns) {
        fitColumnsToTexts(ctx);
        fitRowsToTexts(ctx);
    }
    markPredictedState(ctx.state, predictedMatchCount(ctx.season));
}

void redisplayViews(ViewContext& ctx)
{
    ViewState& st = ctx.state;
    const int active = st.ActiveGrid;

    st.ActiveGrid = 1;
    st.CurView = st.GridView[1];
    SetupView(ctx);
    FillView(ctx);

    if (st.LayoutIndex != 0) {
        st.ActiveGrid = 2;
        st.CurView = st.GridView[2];
        SetupView(ctx);
        FillView(ctx);
    }

    st.ActiveGrid = active;
    MarkActiveGrid(st);
}

void MarkActiveGrid(ViewState& state)
{
    const bool predicted = state.predictedMatches > 0;
    const Color active = predicted ? Colors::PredictedActiveTitleColor : Colors::ActiveTitleColor;
    const Color other = predicted ? Colors::PredictedTitleColor : Colors::clBtnFace;
    if (state.ActiveGrid == 1) {
        state.grid1TitleBarColor = active;
        state.grid2TitleBarColor = other;
    } else if (state.ActiveGrid == 2) {
        state.grid1TitleBarColor = other;
        state.grid2TitleBarColor = active;
    }
}

void writeMatchdayHeader(CellText& cell, int matchday)
{
    static const std::string& suffix = jp("節");
    cell.clear();
    appendZeroPadded(cell, matchday, 2);
    cell += suffix;
}

void FillTeamRows(ViewContext& ctx, MatchColumns matchColumns)
{
    Season& s = ctx.season;
    const int n = s.MatchdayCount;
    const int t = static_cast<int>(s.TeamL.size());

    for (int i = 0; i < t; ++i) {
        s.CurrentTeam = i;
        TeamRec& team = *s.TeamL[i];
        // A record made before the count grew is shorter; it holds no later matchday.
        const int last = std::min(n, static_cast<int>(team.Rank.size()) - 1);
        if (last >= 0)
            CopyToCurrent(team, last);
    }
    // Every fill calls this, and TeamL is mostly in order already. Names are
    // unique, so the order is total and a sorted list stays as it is.
    const auto before = [](const auto& a, const auto& b) { return StandingsOrder(*a, *b) < 0; };
    if (!std::is_sorted(s.TeamL.begin(), s.TeamL.end(), before))
        std::sort(s.TeamL.begin(), s.TeamL.end(), before);

    GridModel& g = ctx.grid();
    const int columns = std::max(n + 4, 4);
    for (int r = 1; r <= t; ++r) {
        const TeamRec& team = *s.TeamL[r - 1];
        const std::span<CellText> row = g.rowForWrite(r, columns);
        // "%02d %s": the name up to its first NUL byte, as a C string reads.
        CellText& teamCell = row[0];
        teamCell.clear();
        if (r < 10)
            teamCell.push_back('0');
        appendNumber(teamCell, r);
        teamCell.push_back(' ');
        teamCell.append(team.Name.c_str());
        row[1].clear();
        assignNumber(row[2], team.Played);
        assignNumber(row[3], team.CumPts.empty() ? 0 : team.CumPts[0]);
        if (matchColumns == MatchColumns::Empty) {
            for (int c = 4; c < columns; ++c)
                row[c].clear();
        }
    }
    g.setRowCount(t + 1);
}

const TeamMatchList& BuildTeamMatchList(ViewContext& ctx)
{
    const Season& s = ctx.season;
    const TeamPositions positions(s);
    fillTeamMatchList(s, s.CurrentTeam, ctx.state.TeamMatches, &positions);
    return ctx.state.TeamMatches;
}

int TeamPosition(const Season& season, const std::string& name)
{
    const auto& teams = season.TeamL;
    for (size_t i = 0; i < teams.size(); ++i) {
        if (teams[i]->Name == name) {
            const int pos = static_cast<int>(i) + 1;
            return !teams[i]->Rank.empty() && teams[i]->Rank[0] == pos ? pos : -1;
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
    for (const char* text : utf8Texts)
        grid.setCell(c++, 0, jp(text));
}

} // namespace tabelix
