#include "views/LaterViews.h"

#include "views/BaseTeamViews.h"
#include "views/HomeAwayViews.h"
#include "views/ScoreViews.h"
#include "views/StreakViews.h"
#include "views/ViewProtocol.h"

#include <algorithm>
#include <array>

namespace tabelix {

namespace later {

const TeamMatchList& teamMatchList(ViewContext& ctx, int teamIndex, const TeamPositions* positions)
{
    // Positions depend on the order of the fill's rows; the lists without
    // them stay the same until the results change.
    if (!positions)
        return ctx.state.TeamMatchCache.of(ctx.season, teamIndex);
    fillTeamMatchList(ctx.season, teamIndex, ctx.state.TeamMatches, positions);
    return ctx.state.TeamMatches;
}

int lastMatchday(const TeamRec& team, int matchdayCount)
{
    return std::min(matchdayCount, static_cast<int>(team.Pts.size()) - 1);
}

} // namespace later

namespace {

const std::array<ViewEntry, 10> entries { {
    { 40, "基準チーム　勝敗", setupBaseTeamView, FillBaseTeamView, drawBaseTeamView },
    { 41, "全チーム対戦表", setupCrossTable, FillCrossTable, drawCrossTable },
    { 50, "Home.Awayマーク", setupHomeAwayMarks, FillHomeAwayMarks, drawHomeAwayMarks },
    { 51, "Home.Away得失点", setupHomeAwayGoals, FillHomeAwayGoals, drawHomeAwayGoals },
    { 60, "連勝連敗色表示", setupStreakColours, FillStreakColours, drawStreakColours },
    { 61, "連勝連敗回数", setupStreakCounts, FillStreakCounts, drawStreakCounts },
    { 70, "得失点別試合数", setupScoreCounts, FillScoreCounts, drawScoreCounts },
    { 90, "月別成績", setupMonthlyRecord, FillMonthlyRecord, drawMonthlyRecord },
    { 100, "入場観客数", setupAttendance, FillAttendance, drawAttendance },
    { 101, "入場観客数", setupAttendance, FillAttendance, drawAttendance },
} };

} // namespace

std::span<const ViewEntry> laterViewEntries()
{
    return entries;
}

} // namespace tabelix
