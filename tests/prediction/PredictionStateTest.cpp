/*
 * Tests the season side of predictions on the small league. recordPrediction writes points, goals
 * for, goals against and a predicted flag into one team's matchday slot, and clearPredictedResults
 * empties only the flagged slots. cancelPredictions clears them and then rebuilds totals and
 * ranks. Slots are read straight from TeamRecord arrays, where -1 marks a match without a result,
 * and one test checks that kept team match lists follow each change.
 */
#include "prediction/PredictionState.h"

#include "RecordingNotifier.h"
#include "season/Cp932.h"
#include "SmallLeague.h"
#include "views/TeamMatchList.h"

#include <gtest/gtest.h>

namespace tabelix {
namespace {

// Finds a team by exact name and throws when none matches, so a typo fails the test instead of
// reading another record.
TeamRecord& team(Season& season, const std::string& name)
{
    for (auto& rec : season.teams)
        if (rec->name == name)
            return *rec;
    throw std::runtime_error("no team " + name);
}

struct Slot {
    int pts, gf, ga, pred;
};

// Copies matchday md's four values. md indexes the arrays unchecked, so callers pass only
// 1..matchdayCount.
Slot slot(Season& season, const std::string& name, int md)
{
    TeamRecord& t = team(season, name);
    return { t.points[md], t.goalsFor[md], t.goalsAgainst[md], t.predicted[md] };
}

void expectSlot(const Slot& s, int pts, int gf, int ga, int pred)
{
    EXPECT_EQ(s.pts, pts);
    EXPECT_EQ(s.gf, gf);
    EXPECT_EQ(s.ga, ga);
    EXPECT_EQ(s.pred, pred);
}

TEST(RecordPrediction, WritesOnlyASlotWithoutResult)
{
    struct Case {
        const char* what;
        std::string name;
        int md;
        Slot expected;
    };
    // The arguments after the matchday are points, goals for and goals against. 3,4,0 lands in
    // Eps's open slot with predicted flag 1, while Alpha's played matchday 1 keeps 3,2,1 and flag
    // 0.
    const Case cases[] = {
        { "open slot takes the prediction", "Eps", 2, { 3, 4, 0, 1 } },
        { "real result stays", "Alpha", 1, { 3, 2, 1, 0 } },
        { "matchday beyond the arrays writes nothing", "Eps", 4, { -1, -1, -1, -1 } },
        { "matchday 0, the current slot, is never written", "Eps", 0, { -1, -1, -1, -1 } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Season season;
        test::buildSmallLeague(season);
        test::RecordingNotifier notifier;
        const TeamRecord before = team(season, c.name);
        recordPrediction(season, notifier, c.name, c.md, 3, 4, 0);
        EXPECT_TRUE(notifier.messages.empty());
        // Out-of-range matchdays are checked by comparing whole arrays before and after, since
        // slot() cannot index them.
        if (c.md >= 1 && c.md <= season.matchdayCount) {
            expectSlot(slot(season, c.name, c.md), c.expected.pts, c.expected.gf, c.expected.ga, c.expected.pred);
        } else {
            const TeamRecord& after = team(season, c.name);
            EXPECT_EQ(after.points, before.points);
            EXPECT_EQ(after.predicted, before.predicted);
        }
    }
}

TEST(RecordPrediction, SecondRecordingKeepsTheFirstUntilCancelled)
{
    Season season;
    test::buildSmallLeague(season);
    test::RecordingNotifier notifier;
    recordPrediction(season, notifier, "Beta", 2, 3, 2, 0);
    // The slot already holds a prediction, so this second call is ignored and 3,2,0 stays.
    recordPrediction(season, notifier, "Beta", 2, 0, 0, 5);
    expectSlot(slot(season, "Beta", 2), 3, 2, 0, 1);

    // Clearing resets the predicted slot to -1 in all four values, after which a new recording is
    // taken.
    clearPredictedResults(season);
    expectSlot(slot(season, "Beta", 2), -1, -1, -1, -1);
    recordPrediction(season, notifier, "Beta", 2, 0, 0, 5);
    expectSlot(slot(season, "Beta", 2), 0, 0, 5, 1);
    EXPECT_TRUE(notifier.messages.empty());
}

TEST(RecordPrediction, UnknownNameIsReportedAndNothingChanges)
{
    Season season;
    test::buildSmallLeague(season);
    test::RecordingNotifier notifier;
    // Whole names compare: a prefix of a real name is another name.
    recordPrediction(season, notifier, "Alph", 2, 3, 1, 0);
    ASSERT_EQ(notifier.messages.size(), 1u);
    EXPECT_EQ(notifier.messages[0].text, jp("List内　見つからない"));
    EXPECT_EQ(notifier.messages[0].caption, "Alph");
    expectSlot(slot(season, "Alpha", 2), -1, -1, -1, -1);
    EXPECT_EQ(season.teams.size(), 5u);
}

TEST(clearPredictedResults, LeavesRealResultsAndEmptySlots)
{
    Season season;
    test::buildSmallLeague(season);
    test::RecordingNotifier notifier;
    recordPrediction(season, notifier, "Gamma", 3, 1, 1, 1);
    clearPredictedResults(season);
    expectSlot(slot(season, "Gamma", 3), -1, -1, -1, -1);
    // Gamma's played matchday 1 (1,0,0, flag 0) is untouched, and Delta's empty slot stays empty.
    expectSlot(slot(season, "Gamma", 1), 1, 0, 0, 0);
    expectSlot(slot(season, "Delta", 2), -1, -1, -1, -1);
}

TEST(cancelPredictions, CancelsAndRecomputes)
{
    Season season;
    test::buildSmallLeague(season);
    test::RecordingNotifier notifier;
    // Beta wins both open matches on paper and climbs.
    recordPrediction(season, notifier, "Beta", 2, 3, 5, 0);
    recordPrediction(season, notifier, "Gamma", 2, 0, 0, 5);
    // accumulate and rankMatchdays run by hand here, so the predicted ranks exist before
    // cancelling.
    accumulate(season);
    rankMatchdays(season);
    ASSERT_EQ(team(season, "Beta").rank[0], 1);

    cancelPredictions(season);
    // After the cancel, totals and ranks come from real results only. Beta falls back to 5th with
    // one match played, and latestMatchday stays 3.
    EXPECT_EQ(team(season, "Beta").rank[0], 5);
    EXPECT_EQ(team(season, "Beta").played, 1);
    EXPECT_EQ(team(season, "Beta").cumulativePoints[3], 0);
    EXPECT_EQ(team(season, "Eps").rank[0], 1);
    EXPECT_EQ(season.latestMatchday, 3);

    // Nothing to cancel: the recomputation still runs.
    cancelPredictions(season);
    EXPECT_EQ(team(season, "Eps").rank[0], 1);
}

// The views keep every team's match list until the results change; a
// prediction recorded or withdrawn must reach the next list, never a stale one.
TEST(RecordPrediction, KeptTeamMatchListsFollowPredictionsAndTheirWithdrawal)
{
    Season season;
    test::buildSmallLeague(season);
    test::RecordingNotifier notifier;
    TeamMatchLists lists;
    // Index of Eps in season.teams, or -1 when absent; lists.of takes a team index.
    const auto epsIndex = [&season] {
        for (size_t i = 0; i < season.teams.size(); ++i)
            if (season.teams[i]->name == "Eps")
                return static_cast<int>(i);
        return -1;
    };
    // Reads Eps's matchday 2 entry from the kept list; -9 in every field means the list had no
    // such matchday.
    const auto matchday2 = [&]() -> Slot {
        for (const TeamMatchEntry& e : lists.of(season, epsIndex()))
            if (e.matchday == 2)
                return { e.points, e.goalsFor, e.goalsAgainst, 0 };
        return { -9, -9, -9, -9 };
    };

    expectSlot(matchday2(), -1, -1, -1, 0);
    recordPrediction(season, notifier, "Eps", 2, 3, 2, 0);
    expectSlot(matchday2(), 3, 2, 0, 0);
    // Played matches come first, so the predicted one moved ahead of open ones.
    EXPECT_EQ(lists.of(season, epsIndex()).front().matchday, 2);
    cancelPredictions(season);
    expectSlot(matchday2(), -1, -1, -1, 0);
    EXPECT_EQ(lists.of(season, epsIndex()).back().matchday, 2);
}

} // namespace
} // namespace tabelix
