#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tabelix {

struct Season;

namespace outlook {

// How an open match can share its points.
enum class PointsRule {
    WinDrawLoss, // 3, 1 or 0
    PenaltyShootout, // 3 for a win, a draw goes to penalties: 2 for the winner, 1 for the loser
};

// A match with a result (from the table or an applied prediction).
struct PlayedMatch {
    int home = 0;
    int away = 0;
    int homeGoals = 0;
    int awayGoals = 0;
    // Goals of a draw's shoot-out, -1 without one.
    int penaltyHome = -1;
    int penaltyAway = -1;
};

// The points the match gave its home side (or its away side): 3/1/0 from
// the goals, 2 and 1 for a draw decided on penalties.
int matchPoints(const PlayedMatch& match, bool home);

// A match still to be played.
struct OpenMatch {
    int home = 0;
    int away = 0;
    int matchday = 0;
};

// What a team has so far.
struct TeamTotals {
    int points = 0;
    int played = 0;
    int wins = 0;
    int draws = 0;
    int losses = 0;
    int penaltyWins = 0; // draws won on penalties, not in draws
    int penaltyLosses = 0;
    int goalsFor = 0;
    int goalsAgainst = 0;

    int goalDifference() const { return goalsFor - goalsAgainst; }
};

// The league as the outlook sees it: teams by index, their totals, every
// played match and every match still to be played. Names are code page 932.
struct LeagueTable {
    std::vector<std::string> names;
    std::vector<TeamTotals> totals;
    std::vector<PlayedMatch> played;
    std::vector<OpenMatch> open;
    PointsRule pointsRule = PointsRule::WinDrawLoss;

    int teamCount() const { return static_cast<int>(names.size()); }
    // Open matches of the team.
    int remaining(int team) const;
    int maxPoints(int team) const { return totals[team].points + 3 * remaining(team); }
};

// Adds a played match to the table and both teams' totals.
void addPlayed(LeagueTable& table, const PlayedMatch& match);

// The league of a built season, teams in the season's table order. Results
// from the table of matchdays after `afterMatchday` count as not yet played
// (a negative number keeps every result); applied predictions always count as
// played. A season played in groups, or one whose matches went to
// penalties, takes the shoot-out rule for its open matches.
LeagueTable leagueFromSeason(const Season& season, int afterMatchday = -1);

} // namespace outlook
} // namespace tabelix
