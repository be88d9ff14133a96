/*
 * Builds the play-off round of a season played in groups. Each group is first built again as a
 * league of its own, from a copy of the table text and with every message swallowed, to get each
 * team's final position, points and played matches. The play-off rows are then matched to those
 * teams by name, and their scores are read with the shoot-out of a level tie. One block is formed
 * for each group position. Two groups settle each block with pairTwoGroups over two legs; any
 * other count settles it with knockOut over one-match rounds. A tie collects its legs and sorts
 * them by leg, then sums the goals and decides a winner; places are set only where a winner is
 * known.
 */
#include "season/PlayOffRound.h"

#include "season/BuildSeason.h"
#include "season/Notifier.h"

#include <algorithm>
#include <map>
#include <string_view>

namespace tabelix {

namespace {

// The groups are rebuilt from a table that built already: nothing to say.
class QuietNotifier : public Notifier {
public:
    void messageBox(const std::string&, const std::string&) override { }
};

// The entry at index `matchday`, clamped into the vector: a negative matchday reads entry 0, and 5
// entries with matchday 9 read entry 4; an empty vector gives 0.
int32_t atLastMatchday(const std::vector<int32_t>& values, int matchday)
{
    if (values.empty())
        return 0;
    return values[std::min<size_t>(static_cast<size_t>(std::max(0, matchday)), values.size() - 1)];
}

// A leg's score. The second leg of a level tie goes to a shoot-out whatever
// its own score, "2-0(PK3-4)", which the group rounds' reading leaves out.
Score legScore(std::string_view text)
{
    Score score = readScore(text);
    // A text without a result, or with penalties the group reading already found, is returned as
    // it is.
    if (!score.hasResult() || score.hasPenalties())
        return score;
    const size_t at = text.find("(PK");
    if (at == std::string_view::npos)
        return score;
    size_t pos = at + 3;
    // Reads up to four digits from `pos` and moves `pos` past them; the cap keeps the value small,
    // and it fails when no digit follows.
    const auto digits = [&](int32_t& value) {
        const size_t first = pos;
        value = 0;
        while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9' && pos - first < 4)
            value = value * 10 + (text[pos++] - '0');
        return pos > first;
    };
    int32_t home = 0;
    int32_t away = 0;
    // Only "(PK" digits "-" digits ")" with unequal counts sets penalties: "2-0(PK3-4)" gives 3
    // and 4, while "(PK3-3)" decides nothing and is left out.
    if (!digits(home) || pos >= text.size() || text[pos++] != '-' || !digits(away) || pos >= text.size()
        || text[pos] != ')' || home == away)
        return score;
    score.penaltyHome = home;
    score.penaltyAway = away;
    return score;
}

// Adds one leg to the tie's aggregate, seen from its first team.
void addLeg(PlayOffTie& tie, const PlayOffMatch& match)
{
    // An unplayed leg adds neither to legsPlayed nor to the goals, so decide keeps the tie open.
    if (!match.score.hasResult())
        return;
    const bool firstAtHome = match.home == tie.first;
    ++tie.legsPlayed;
    tie.firstGoals += firstAtHome ? match.score.home : match.score.away;
    tie.secondGoals += firstAtHome ? match.score.away : match.score.home;
    // Penalties are assigned, not added: only a leg with a shoot-out sets them.
    if (match.score.hasPenalties()) {
        tie.firstPenalties = firstAtHome ? match.score.penaltyHome : match.score.penaltyAway;
        tie.secondPenalties = firstAtHome ? match.score.penaltyAway : match.score.penaltyHome;
    }
}

// The winner once every leg is played: more goals over the legs, or on a
// level aggregate the shoot-out.
void decide(PlayOffTie& tie, int legsPerTie)
{
    // Reset first, so a tie that is still open never keeps an earlier winner.
    tie.winner = -1;
    if (tie.legsPlayed < legsPerTie)
        return;
    // A level aggregate of 3-3 with penalties 4-2 goes to first; without a shoot-out (-1) the tie
    // stays open.
    if (tie.firstGoals != tie.secondGoals)
        tie.winner = tie.firstGoals > tie.secondGoals ? tie.first : tie.second;
    else if (tie.firstPenalties >= 0 && tie.firstPenalties != tie.secondPenalties)
        tie.winner = tie.firstPenalties > tie.secondPenalties ? tie.first : tie.second;
}

// The ties of a leg's matches between the block's teams, a pairing each, in
// the order of their first listed match.
std::vector<PlayOffTie> tiesOf(const std::vector<PlayOffMatch>& matches, const std::vector<int>& blockTeams, int leg,
                               int legsPerTie)
{
    const auto inBlock = [&](int team) {
        return std::find(blockTeams.begin(), blockTeams.end(), team) != blockTeams.end();
    };
    std::vector<PlayOffTie> ties;
    for (const PlayOffMatch& match : matches) {
        // Leg 0 takes the matches of every leg. A match with a team outside the block never makes
        // a tie.
        if (!inBlock(match.home) || !inBlock(match.away) || (leg != 0 && match.leg != leg))
            continue;
        // A pairing is the same tie whichever team plays at home.
        auto tie = std::find_if(ties.begin(), ties.end(), [&](const PlayOffTie& t) {
            return (t.first == match.home && t.second == match.away)
                || (t.first == match.away && t.second == match.home);
        });
        if (tie == ties.end()) {
            ties.push_back({});
            tie = ties.end() - 1;
            tie->first = match.home;
            tie->second = match.away;
        }
        tie->legs.push_back(match);
    }
    for (PlayOffTie& tie : ties) {
        // The sort is stable, so legs with the same number keep their listed order for addLeg.
        std::stable_sort(tie.legs.begin(), tie.legs.end(),
                         [](const PlayOffMatch& a, const PlayOffMatch& b) { return a.leg < b.leg; });
        for (const PlayOffMatch& match : tie.legs)
            addLeg(tie, match);
        decide(tie, legsPerTie);
    }
    return ties;
}

// A negative team, such as the loser of an open tie, sets no place.
void place(PlayOffRound& round, int team, int place)
{
    if (team >= 0)
        round.teams[team].place = place;
}

// Two groups: the n-th of each meet over two legs.
void pairTwoGroups(PlayOffRound& round, PlayOffBlock& block, const std::vector<PlayOffMatch>& matches)
{
    // Group position 3 gives base 4, so its places are 5 and 6.
    const int base = (block.groupPosition - 1) * 2;
    // A position held in one group only gives that team the upper place without a tie.
    if (block.teams.size() == 1)
        place(round, block.teams[0], base + 1);
    if (block.teams.size() != 2)
        return;
    block.ties = tiesOf(matches, block.teams, 0, round.legsPerTie);
    // With no listed match the pair still shows as an open tie, the first group's team as first.
    if (block.ties.empty()) {
        PlayOffTie open;
        open.first = block.teams[0];
        open.second = block.teams[1];
        block.ties.push_back(open);
    }
    const PlayOffTie& tie = block.ties.front();
    if (tie.winner >= 0) {
        place(round, tie.winner, base + 1);
        place(round, tie.loser(), base + 2);
    }
}

// Four groups: semi-finals in round 1, then the winners' final and the
// losers' match in round 2, one match each.
void knockOut(PlayOffRound& round, PlayOffBlock& block, const std::vector<PlayOffMatch>& matches)
{
    const int size = static_cast<int>(block.teams.size());
    // With four groups, position 2 gives base 4 and places 5 to 8.
    const int base = (block.groupPosition - 1) * static_cast<int>(round.groups.size());
    std::vector<PlayOffTie> semiFinals = tiesOf(matches, block.teams, 1, 1);
    std::vector<PlayOffTie> finals = tiesOf(matches, block.teams, 2, 1);
    block.ties = semiFinals;
    block.ties.insert(block.ties.end(), finals.begin(), finals.end());
    if (size == 1)
        place(round, block.teams[0], base + 1);
    // Until both semi-finals have a winner, the block shows its ties but no places.
    if (semiFinals.size() != 2 || semiFinals[0].winner < 0 || semiFinals[1].winner < 0)
        return;
    const auto between = [](const PlayOffTie& tie, int a, int b) {
        return (tie.first == a && tie.second == b) || (tie.first == b && tie.second == a);
    };
    // A round-2 tie gives places only when it pairs the two semi-final winners or the two
    // semi-final losers.
    for (const PlayOffTie& tie : finals) {
        if (tie.winner < 0)
            continue;
        if (between(tie, semiFinals[0].winner, semiFinals[1].winner)) {
            place(round, tie.winner, base + 1);
            place(round, tie.loser(), base + 2);
        } else if (between(tie, semiFinals[0].loser(), semiFinals[1].loser())) {
            place(round, tie.winner, base + 3);
            place(round, tie.loser(), base + 4);
        }
    }
}

} // namespace

bool PlayOffRound::decided() const
{
    // A round without teams is not decided, even though none is left open.
    return exists && !teams.empty()
        && std::all_of(teams.begin(), teams.end(), [](const PlayOffTeam& t) { return t.place > 0; });
}

PlayOffRound playOffRound(const Season& season)
{
    PlayOffRound round;
    if (season.groups.empty())
        return round;
    round.exists = true;
    round.groups = season.groups;
    // Two groups play two legs a tie; any other count plays one match a round.
    round.legsPerTie = season.groups.size() == 2 ? 2 : 1;

    std::map<std::string, int> teamIndex;
    int positions = 0;
    for (const std::string& group : season.groups) {
        // A fresh Season takes a copy of the text, so the season that was passed in is only read.
        Season alone;
        alone.tableText = season.tableText;
        QuietNotifier quiet;
        // A group that fails to build gives no teams and raises no position count.
        if (!buildSeason(alone, season.competition, quiet, group).built())
            continue;
        // Any group row without a result marks the group rounds unfinished.
        for (const GameRow& row : alone.games)
            round.groupsUnfinished = round.groupsUnfinished || !readScore(row.columns[GameColumn::Score]).hasResult();
        for (const auto& rec : alone.teams) {
            PlayOffTeam team;
            team.name = rec->name;
            team.group = group;
            team.groupPosition = atLastMatchday(rec->rank, alone.matchdayCount);
            team.groupPoints = atLastMatchday(rec->cumulativePoints, alone.matchdayCount);
            team.groupPlayed = rec->played;
            // The highest final position in any group sets the number of blocks.
            positions = std::max(positions, team.groupPosition);
            teamIndex[team.name] = static_cast<int>(round.teams.size());
            round.teams.push_back(std::move(team));
        }
    }
    round.placeCount = static_cast<int>(round.teams.size());

    std::vector<PlayOffMatch> matches;
    for (const GameRow& row : season.playOffRows) {
        // Rows naming a team found in no group's records are dropped.
        const auto home = teamIndex.find(std::string(row.columns[GameColumn::Home]));
        const auto away = teamIndex.find(std::string(row.columns[GameColumn::Away]));
        if (home == teamIndex.end() || away == teamIndex.end())
            continue;
        PlayOffMatch match;
        match.leg = row.matchday;
        match.date = readDateText(row.columns[GameColumn::Date]);
        match.home = home->second;
        match.away = away->second;
        match.score = legScore(row.columns[GameColumn::Score]);
        matches.push_back(match);
    }

    // Block teams follow the order of round.groups, so the first group's team comes first.
    for (int n = 1; n <= positions; ++n) {
        PlayOffBlock block;
        block.groupPosition = n;
        for (const std::string& group : round.groups)
            for (size_t t = 0; t < round.teams.size(); ++t)
                if (round.teams[t].group == group && round.teams[t].groupPosition == n)
                    block.teams.push_back(static_cast<int>(t));
        if (round.legsPerTie == 2)
            pairTwoGroups(round, block, matches);
        else
            knockOut(round, block, matches);
        round.blocks.push_back(std::move(block));
    }
    return round;
}

} // namespace tabelix
