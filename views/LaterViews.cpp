/*
 * Gathers the setup, fill and draw functions of views 40 to 101 into one static table, read
 * through a span, and gives those views two helpers: a team's match list and the last matchday a
 * view may read.
 */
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
        return ctx.state.teamMatchCache.of(ctx.season, teamIndex);
    // Each call with positions rebuilds the one shared list in ctx.state, so a reference returned
    // earlier shows the newest team's matches.
    fillTeamMatchList(ctx.season, teamIndex, ctx.state.teamMatches, positions);
    return ctx.state.teamMatches;
}

int lastMatchday(const TeamRecord& team, int matchdayCount)
{
    // points has one entry more than matchdays played, so with 35 entries and N = 38 this gives
    // 34; an empty array gives -1.
    return std::min(matchdayCount, static_cast<int>(team.points.size()) - 1);
}

} // namespace later

namespace {

// Views 100 and 101 run the same functions.
const std::array<ViewFunctions, 10> entries { {
    { 40, setupBaseTeamView, fillBaseTeamView, drawBaseTeamView },
    { 41, setupCrossTable, fillCrossTable, drawCrossTable },
    { 50, setupHomeAwayMarks, fillHomeAwayMarks, drawHomeAwayMarks },
    { 51, setupHomeAwayGoals, fillHomeAwayGoals, drawHomeAwayGoals },
    { 60, setupStreakColours, fillStreakColours, drawStreakColours },
    { 61, setupStreakCounts, fillStreakCounts, drawStreakCounts },
    { 70, setupScoreCounts, fillScoreCounts, drawScoreCounts },
    { 90, setupMonthlyRecord, fillMonthlyRecord, drawMonthlyRecord },
    { 100, setupAttendance, fillAttendance, drawAttendance },
    { 101, setupAttendance, fillAttendance, drawAttendance },
} };

} // namespace

std::span<const ViewFunctions> laterViewFunctions()
{
    return entries;
}

} // namespace tabelix
