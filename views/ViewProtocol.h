#pragma once

#include "views/TeamRows.h"
#include "views/ViewContext.h"

#include <initializer_list>
#include <string>

namespace tabelix {

// The view protocol: how a view number becomes a set-up and filled grid.

// The body of every view command on the slot of `ctx`: its view = v,
// setupView, fillView.
void showView(ViewContext& ctx, int v);
// Sets up the slot of `ctx` for its view: the common prologue, the view's
// title on the slot's title label, then the view's own block. View 52 only
// shows its "Working" box; a number without a block gets the prologue alone.
void setupView(ViewContext& ctx);
// Runs the filler of the slot's view on its grid (nothing for a view without
// one), then widens the columns whose texts would be cut and marks the titles
// and the message line while predictions are applied.
void fillView(ViewContext& ctx);
// Refills grid 1, and grid 2 when the layout shows two grids; the active grid
// stays as it is.
void redisplayViews(ViewContext& ctx);
// Colours the title bars: the active grid's in ActiveTitleColor, the other in
// the button face colour; while predictions are applied in the predicted
// colours.
void markActiveGrid(WindowModel& state);

// "%02d節" over the cell, which keeps its storage: a matchday's header.
void writeMatchdayHeader(CellText& cell, int matchday);

// Whether fillTeamRows empties the match columns (4 to N + 3) of the team
// rows, or leaves them to a filler that writes every one of them itself.
enum class MatchColumns { Empty, LeftToFiller };

// The common team-row filler: puts every team in standings order after
// matchday N, writes columns 0 to N + 3 of every team row and gives the grid
// that team order; rowCount = T + 1. The season is only read.
TeamRows fillTeamRows(ViewContext& ctx, MatchColumns matchColumns = MatchColumns::Empty);

// Refills ctx.state.teamMatches with the matches of the current team
// (ctx.season.currentTeam) in order of play, then those without a result in
// matchday order. No current team gives an empty list.
const TeamMatchList& buildTeamMatchList(ViewContext& ctx);

// The 1-based position of the named team in teams, or -1 when it is not there
// or teams is not in the order of rank[0].
int teamPosition(const Season& season, const std::string& name);

// trunc(factor × u), as every width and height of the views is given.
int unitWidth(const ViewContext& ctx, double factor);

// Writes texts (UTF-8 in the source) to row 0 from column 0 on.
void writeHeaders(GridModel& grid, std::initializer_list<const char*> utf8Texts);

} // namespace tabelix
