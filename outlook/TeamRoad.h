#pragma once

#include "outlook/ForecastModel.h"
#include "outlook/LeagueTable.h"

#include <vector>

namespace tabelix::outlook {

// One match a team still has to play, with the forecast's chances seen from
// the team's side.
struct RoadMatch {
    int matchday = 0;
    int opponent = 0; // team index
    bool home = true;
    double win = 0;
    double draw = 0;
    double loss = 0;
    // What a draw is worth: 1, or 1.5 when it goes to penalties won half the time.
    double drawPoints = 1;

    double expectedPoints() const { return 3 * win + drawPoints * draw; }
};

// The open matches of `team` in matchday order (those of one matchday in the
// table's order), each with the model's chances for the team: a home match
// takes the home side's win, an away match the away side's.
std::vector<RoadMatch> teamRoad(const LeagueTable& table, const ForecastModel& model, int team);

// What the road adds up to: its matches, the expected wins, draws and losses
// (the sums of the chances) and the expected points.
struct RoadTotals {
    int matches = 0;
    double wins = 0;
    double draws = 0;
    double losses = 0;
    double points = 0;
};
RoadTotals roadTotals(const std::vector<RoadMatch>& road);

} // namespace tabelix::outlook
