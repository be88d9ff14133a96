/*
 * Checks how playOffRound pairs the teams of a built season across its groups by group position,
 * scores each tie over its legs and gives the final places. Every test goes through Built, which
 * runs buildSeason and then reads playOffRound from the built season. The round is therefore
 * always derived from a season whose group tables are already settled. The round keeps names in
 * code page 932, so lookups by a test's UTF-8 name convert it before comparing.
 */
#include "season/PlayOffRound.h"
#include "RecordingNotifier.h"
#include "season/BuildSeason.h"
#include "season/Cp932.h"
#include "season/DataFiles.h"
#include "TableFixture.h"
#include "TestData.h"

#include <gtest/gtest.h>

#include <sstream>

namespace tabelix {
namespace {

struct Built {
    Season season;
    test::RecordingNotifier notifier;
    PlayOffRound round;

    // The build must report built() before the round is taken, so a failed parse shows up as a
    // failure here and not as a puzzling empty round further on.
    explicit Built(std::string text, const char* category = "J1", const char* group = "")
    {
        season.tableText = std::move(text);
        EXPECT_TRUE(buildSeason(season, category, notifier, group).built());
        round = playOffRound(season);
    }

    // A linear scan that converts the UTF-8 name and compares it with each stored name. It returns
    // nullptr when no team matches.
    const PlayOffTeam* team(const char* utf8Name) const
    {
        for (const PlayOffTeam& t : round.teams)
            if (t.name == toCp932(std::string_view(utf8Name)))
                return &t;
        return nullptr;
    }
    // A negative index, such as the -1 of an undecided winner, prints as "-" instead of indexing
    // round.teams out of range, so a mismatch still reads in the failure message.
    std::string name(int team) const { return team < 0 ? "-" : toUtf8(round.teams[team].name); }
};

std::string specialSeasonText()
{
    // The list is stored as UTF-8 test data and goes through pasteTextFromUtf8, the same
    // conversion the filtered variant below uses.
    return pasteTextFromUtf8(test::readTestData("paste-2026special-J1.txt"));
}

// The list without the lines of the play-off round, or with only its first
// legs, as pasted.
std::string withoutPlayOffLegs(bool keepFirstLegs)
{
    // Filtering happens on the raw UTF-8 lines and the conversion runs once at the end, so the
    // round and leg markers are matched as UTF-8 text. With keepFirstLegs false every play-off
    // line is dropped; with true only the lines naming the second leg are dropped.
    std::istringstream in(test::readTestData("paste-2026special-J1.txt"));
    std::string out;
    for (std::string line; std::getline(in, line);) {
        const bool isPlayOff = line.find("プレーオフラウンド") != std::string::npos;
        if (isPlayOff && (!keepFirstLegs || line.find("第２戦") != std::string::npos))
            continue;
        out += line + '\n';
    }
    return pasteTextFromUtf8(out);
}

// East n-th meets West n-th over two legs; the aggregate decides, the winner
// takes the odd place. Every tie of the list was decided in its goals.
TEST(PlayOffRound, J1PairsEastAndWestByPositionAndPlacesByAggregate)
{
    // One row per group position n. The pair meets for places 2n-1 and 2n, and the aggregate
    // winner takes the odd one. For n = 3, the goals are 3 against 4, so the second team takes
    // place 5 and the first takes 6.
    const struct {
        const char* first; // at home in the first leg: West's n-th
        const char* second;
        int firstGoals, secondGoals;
        int firstPlace, secondPlace;
    } ties[] = {
        { "神戸", "鹿島", 5, 2, 1, 2 },     { "C大阪", "FC東京", 5, 3, 3, 4 }, { "名古屋", "町田", 3, 4, 6, 5 },
        { "広島", "川崎F", 3, 1, 7, 8 },    { "G大阪", "東京V", 5, 3, 9, 10 }, { "岡山", "浦和", 3, 1, 11, 12 },
        { "清水", "横浜FM", 1, 4, 14, 13 }, { "京都", "柏", 3, 6, 16, 15 },    { "長崎", "水戸", 2, 0, 17, 18 },
        { "福岡", "千葉", 4, 3, 19, 20 },
    };
    // The round is the same whichever group the season was built for.
    for (const char* group : { "", "EAST", "WEST" }) {
        SCOPED_TRACE(group);
        // The same ten ties and places are expected for the whole season and for each single group
        // built.
        Built b(specialSeasonText(), "J1", group);
        const PlayOffRound& round = b.round;
        ASSERT_TRUE(round.exists);
        EXPECT_EQ(round.legsPerTie, 2);
        EXPECT_EQ(round.placeCount, 20);
        EXPECT_FALSE(round.groupsUnfinished);
        EXPECT_TRUE(round.decided());
        // J1 has two groups, so each of the ten blocks, one per group position, holds exactly one
        // tie.
        ASSERT_EQ(round.blocks.size(), 10u);
        for (size_t n = 0; n < 10; ++n) {
            SCOPED_TRACE(n + 1);
            const PlayOffBlock& block = round.blocks[n];
            ASSERT_EQ(block.ties.size(), 1u);
            const PlayOffTie& tie = block.ties[0];
            EXPECT_EQ(b.name(tie.first), ties[n].first);
            EXPECT_EQ(b.name(tie.second), ties[n].second);
            // The first team is always the West side, at home in the first leg, and the second the
            // East side of the same position.
            EXPECT_EQ(round.teams[tie.first].group, "WEST");
            EXPECT_EQ(round.teams[tie.second].group, "EAST");
            EXPECT_EQ(round.teams[tie.first].groupPosition, static_cast<int>(n) + 1);
            EXPECT_EQ(round.teams[tie.second].groupPosition, static_cast<int>(n) + 1);
            EXPECT_EQ(tie.legs.size(), 2u);
            EXPECT_EQ(tie.legsPlayed, 2);
            EXPECT_EQ(tie.firstGoals, ties[n].firstGoals);
            EXPECT_EQ(tie.secondGoals, ties[n].secondGoals);
            // -1 stands for no shoot-out; every tie in this list was settled by aggregate goals.
            EXPECT_EQ(tie.firstPenalties, -1);
            EXPECT_EQ(round.teams[tie.first].place, ties[n].firstPlace);
            EXPECT_EQ(round.teams[tie.second].place, ties[n].secondPlace);
        }
    }
}

// The play-off legs never reach the group tables: without them the groups
// stand alike, and the places stay open until every leg is played.
TEST(PlayOffRound, LegsNeverCountInTheGroupsAndOpenTiesLeavePlacesOpen)
{
    // The same list is built three ways: with every leg, with no play-off leg, and with first legs
    // only. Equal group fields across the builds show that play-off rows never feed the group
    // tables.
    Built full(specialSeasonText());
    Built none(withoutPlayOffLegs(false));
    Built firstLegs(withoutPlayOffLegs(true));
    EXPECT_TRUE(none.season.playOffRows.empty());
    // Ten first-leg lines, one per tie, are kept apart as playOffRows rather than counted in the
    // groups.
    EXPECT_EQ(firstLegs.season.playOffRows.size(), 10u);
    ASSERT_EQ(none.round.teams.size(), 20u);
    for (const PlayOffTeam& t : full.round.teams) {
        SCOPED_TRACE(toUtf8(t.name));
        // Each team has 18 group matches whatever happens to its play-off legs.
        EXPECT_EQ(t.groupPlayed, 18);
        const PlayOffTeam* without = none.team(toUtf8(t.name).c_str());
        ASSERT_TRUE(without);
        EXPECT_EQ(without->group, t.group);
        EXPECT_EQ(without->groupPosition, t.groupPosition);
        EXPECT_EQ(without->groupPoints, t.groupPoints);
        // A place of 0 marks a place that is still open.
        EXPECT_EQ(without->place, 0);
        EXPECT_EQ(firstLegs.team(toUtf8(t.name).c_str())->place, 0);
    }
    EXPECT_FALSE(none.round.decided());
    const PlayOffTie& open = none.round.blocks[0].ties.at(0);
    EXPECT_EQ(open.legsPlayed, 0);
    EXPECT_EQ(open.winner, -1);
    const PlayOffTie& half = firstLegs.round.blocks[0].ties.at(0);
    EXPECT_EQ(half.legsPlayed, 1);
    // The first leg alone already gives the aggregate so far; the winner stays -1 until legsPlayed
    // reaches legsPerTie.
    EXPECT_EQ(half.firstGoals, 5);
    EXPECT_EQ(half.winner, -1) << "five goals up after the first leg decide nothing yet";
}

// Four groups of three; the n-th places meet in a knockout of one match a
// round: semi-finals, then the final and the losers' match.
TEST(PlayOffRound, J2J3KnockOutGivesPlacesAcrossTheFourGroups)
{
    // Every group gets the same three results: team 1 beats both others, and team 2 edges team 3
    // only on penalties after 1-1. So positions 1, 2 and 3 follow the team numbers in all four
    // groups.
    std::string text;
    const char* const groups[] = { "EAST-A", "EAST-B", "WEST-A", "WEST-B" };
    const char* const prefix[] = { "A", "B", "C", "D" };
    for (int g = 0; g < 4; ++g) {
        const std::string competition = std::string("明治安田Ｊ２・Ｊ３百年構想 ") + groups[g] + "グループ";
        const std::string t1 = std::string(prefix[g]) + "1", t2 = std::string(prefix[g]) + "2",
                          t3 = std::string(prefix[g]) + "3";
        // 1 beats 2 and 3, 2 beats 3 on penalties.
        text += test::matchLine("2026特別", competition.c_str(), "第1節第1日", "26/02/14(土)", t1.c_str(), "1-0",
                                t2.c_str());
        text += test::matchLine("2026特別", competition.c_str(), "第2節第1日", "26/02/21(土)", t3.c_str(), "0-2",
                                t1.c_str());
        text += test::matchLine("2026特別", competition.c_str(), "第3節第1日", "26/02/28(土)", t2.c_str(), "1-1(PK5-4)",
                                t3.c_str());
    }
    const char* const playOff = "明治安田Ｊ２・Ｊ３百年構想 プレーオフラウンド";
    // Every leg goes into the one play-off competition. Its round text, first or second leg,
    // separates the semi-finals from the final and the losers' match.
    const auto leg = [&](const char* round, const char* home, const char* score, const char* away) {
        text += test::matchLine("2026特別", playOff, round, "26/06/06(土)", home, score, away);
    };
    // Group winners: A1 beats D1 2-1 and B1 beats C1 on penalties. The final goes to B1 on
    // penalties, giving B1 1st and A1 2nd. In the losers' match D1 beats C1 3-2, giving D1 3rd and
    // C1 4th.
    leg("第1戦第1日", "A1", "2-1", "D1");
    leg("第1戦第1日", "B1", "1-1(PK4-3)", "C1");
    leg("第2戦第1日", "A1", "0-0(PK3-5)", "B1");
    leg("第2戦第1日", "D1", "3-2", "C1"); // after extra time
    // Runners-up: B2 and C2 win their semi-finals. Their final is still "VS", unplayed, so places
    // 5 and 6 stay 0, while A2 beats D2 1-0 for 7th and 8th.
    leg("第1戦第1日", "A2", "0-1", "B2");
    leg("第1戦第1日", "C2", "2-0", "D2");
    leg("第2戦第1日", "B2", "VS", "C2");
    leg("第2戦第1日", "A2", "1-0", "D2");

    for (const char* category : { "J2", "J3" }) {
        SCOPED_TRACE(category);
        Built b(text, category);
        ASSERT_TRUE(b.round.exists);
        EXPECT_EQ(b.round.legsPerTie, 1);
        // Twelve places: four groups of three teams.
        EXPECT_EQ(b.round.placeCount, 12);
        // One block per group position. Block 0 holds two semi-finals, the final and the losers'
        // match. Third-placed teams meet no one in this text, so block 2 has no ties.
        ASSERT_EQ(b.round.blocks.size(), 3u);
        EXPECT_EQ(b.round.blocks[0].ties.size(), 4u);
        EXPECT_TRUE(b.round.blocks[2].ties.empty());
        const struct {
            const char* team;
            int groupPosition;
            int place; // 0 open
        } expected[] = {
            { "B1", 1, 1 }, { "A1", 1, 2 }, { "D1", 1, 3 }, { "C1", 1, 4 }, { "B2", 2, 0 }, { "C2", 2, 0 },
            { "A2", 2, 7 }, { "D2", 2, 8 }, { "A3", 3, 0 }, { "B3", 3, 0 }, { "C3", 3, 0 }, { "D3", 3, 0 },
        };
        for (const auto& e : expected) {
            SCOPED_TRACE(e.team);
            const PlayOffTeam* t = b.team(e.team);
            ASSERT_TRUE(t);
            EXPECT_EQ(t->groupPosition, e.groupPosition);
            EXPECT_EQ(t->place, e.place);
            // Two group matches each: a group of three plays every pair once.
            EXPECT_EQ(t->groupPlayed, 2);
        }
        // The semi-final decided on penalties keeps its goals level.
        const PlayOffTie& onPenalties = b.round.blocks[0].ties[1];
        EXPECT_EQ(b.name(onPenalties.winner), "B1");
        EXPECT_EQ(onPenalties.firstGoals, onPenalties.secondGoals);
        EXPECT_EQ(onPenalties.firstPenalties, 4);
        EXPECT_EQ(onPenalties.secondPenalties, 3);
    }
}

TEST(PlayOffRound, ASeasonWithoutGroupsHasNone)
{
    // A single league line with no group competition gives no play-off round. decided() is false
    // for a round that does not exist.
    Built b(test::matchLine("2019", "J1", "第1節第1日", "19/02/23(土)", "A", "1-0", "B"));
    EXPECT_FALSE(b.round.exists);
    EXPECT_TRUE(b.round.teams.empty());
    EXPECT_FALSE(b.round.decided());
}

} // namespace
} // namespace tabelix
