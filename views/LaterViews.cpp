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

const std::array<ViewFunctions, 10> entries { {
    { 40, setupBaseTeamView, FillBaseTeamView, drawBaseTeamView },
    { 41, setupCrossTable, FillCrossTable, drawCrossTable },
    { 50, setupHomeAwayMarks, FillHomeAwayMarks, drawHomeAwayMarks },
    { 51, setupHomeAwayGoals, FillHomeAwayGoals, drawHomeAwayGoals },
    { 60, setupStreakColours, FillStreakColours, drawStreakColours },
    { 61, setupStreakCounts, FillStreakCounts, drawStreakCounts },
    { 70, setupScoreCounts, FillScoreCounts, drawScoreCounts },
    { 90, setupMonthlyRecord, FillMonthlyRecord, drawMonthlyRecord },
    { 100, setupAttendance, FillAttendance, drawAttendance },
    { 101, setupAttendance, FillAttendance, drawAttendance },
} };

} // namespace

std::span<const ViewFunctions> laterViewFunctions()
{
    return entries;
}

} // namespace tabelix
