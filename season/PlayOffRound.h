#pragma once

#include "season/Season.h"
#include "season/TableColumns.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tabelix {

// One play-off match as listed: the leg (J1) or the round of the knockout
// (J2・J3), 1 or 2. Its score holds extra time where it was played, and the
// shoot-out where one decided it. Texts are code page 932.
struct PlayOffMatch {
    int leg = 0;
    std::string date; // as the list gives it
    int home = -1; // index into PlayOffRound::teams
    int away = -1;
    Score score;
};

// Two teams drawn against each other, over their legs: `first` is the home
// team of the first leg where one is listed. Goals and penalties are the
// aggregate from each side; `winner` is first or second, -1 while a leg is
// unplayed or the tie is level without a shoot-out.
struct PlayOffTie {
    int first = -1; // index into PlayOffRound::teams
    int second = -1;
    std::vector<PlayOffMatch> legs;
    int legsPlayed = 0;
    int firstGoals = 0;
    int secondGoals = 0;
    int firstPenalties = -1; // -1 without a shoot-out
    int secondPenalties = -1;
    int winner = -1;
    int loser() const { return winner < 0 ? -1 : (winner == first ? second : first); }
};

struct PlayOffTeam {
    std::string name;
    std::string group; // "EAST"
    int groupPosition = 0; // the final position in its group, 1 = top
    int groupPoints = 0;
    int groupPlayed = 0; // the group matches played, the play-off's not among them
    int place = 0; // the final place; 0 while open
};

// The teams of one position n of every group and the ties that decide the
// places between them: J1's two groups play one tie of two legs, the winner
// taking place 2n - 1; J2・J3's four groups play a knockout of one match a
// round, semi-finals then the final (places 4n - 3, 4n - 2) and the match of
// the losers (4n - 1, 4n).
struct PlayOffBlock {
    int groupPosition = 0;
    std::vector<int> teams; // indices into PlayOffRound::teams, in group order
    std::vector<PlayOffTie> ties; // in order of play
};

struct PlayOffRound {
    bool exists = false; // the season is played in groups
    int legsPerTie = 0; // 2 for two groups, 1 for a knockout
    int placeCount = 0; // the teams of all groups
    std::vector<PlayOffTeam> teams;
    std::vector<PlayOffBlock> blocks; // by group position, 1 first
    std::vector<std::string> groups;
    // Group rounds still to play: the blocks stand on the present tables.
    bool groupsUnfinished = false;
    bool decided() const;
};

// The play-off round of a season in groups from its table text: each group
// built as a league of its own for its final positions, the play-off legs
// (Season::playOffRows) matched to the ties they belong to. A season without
// groups gives a round that does not exist. Reads the season only.
PlayOffRound playOffRound(const Season& season);

} // namespace tabelix
