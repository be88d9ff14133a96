/*
 * Tests applyPredictions. It takes each prediction grid row whose winner is set, writes its result
 * into the season's team records, and returns how many rows it applied. Rows it cannot place are
 * reported through the notifier. SmallLeagueForm supplies the season, the form with its grid, the
 * notifier and setRow. Other tests check that a second apply leaves results already stored
 * untouched. They also check that cancelPredictions brings cancelled matches back into the window
 * when it is shown again.
 */
#include "prediction/ApplyPredictions.h"

#include "prediction/PredictionEntry.h"
#include "prediction/PredictionState.h"
#include "prediction/SimuGrid.h"
#include "RecordingNotifier.h"
#include "season/Cp932.h"
#include "SmallLeagueForm.h"

#include <gtest/gtest.h>

namespace tabelix {
namespace {

class ApplyTest : public test::SmallLeagueForm {
protected:
    // Looks a team up by name and throws if none matches, so a bad name fails the test instead of
    // returning a dangling reference.
    TeamRecord& team(const std::string& name)
    {
        for (auto& rec : season.teams)
            if (rec->name == name)
                return *rec;
        throw std::runtime_error(name);
    }
};

// Row 2 pairs Beta at home with Gamma, and the checks read index 2 of the per-matchday arrays: a
// win gives 3 points, a draw 1 and a loss 0, and each side's goals mirror the other's.
TEST_F(ApplyTest, PointsAndGoalsFollowTheTwoScores)
{
    struct Case {
        const char* winnerUtf8;
        const char* h;
        const char* a;
        int homePts, awayPts, gf, ga;
    };
    const Case cases[] = {
        { "引分け", "2", "2", 1, 1, 2, 2 },
        { "Gamma", "0", "1", 0, 3, 0, 1 },
        { "Beta", "3", "1", 3, 0, 3, 1 },
        // A score changed after the winner was set counts with its new value.
        { "Beta", "1", "4", 0, 3, 1, 4 },
        // "-" reads as 0.
        { "引分け", "-", "0", 1, 1, 0, 0 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.winnerUtf8 + std::string(" ") + c.h + "-" + c.a);
        // Each case starts from a cleared result, so the row is applied to an empty slot each
        // time.
        clearPredictedResults(season);
        setRow(2, toCp932(c.winnerUtf8), c.h, c.a);
        EXPECT_EQ(applyPredictions(form.grid, season, notifier), 1);
        const TeamRecord& home = team("Beta");
        const TeamRecord& away = team("Gamma");
        EXPECT_EQ(home.points[2], c.homePts);
        EXPECT_EQ(away.points[2], c.awayPts);
        EXPECT_EQ(home.goalsFor[2], c.gf);
        EXPECT_EQ(home.goalsAgainst[2], c.ga);
        EXPECT_EQ(away.goalsFor[2], c.ga);
        EXPECT_EQ(away.goalsAgainst[2], c.gf);
        EXPECT_EQ(home.predicted[2], 1);
        EXPECT_EQ(away.predicted[2], 1);
        EXPECT_EQ(home.played, 2);
        EXPECT_EQ(home.cumulativePoints[3], c.homePts);
    }
    EXPECT_TRUE(notifier.messages.empty());
}

TEST_F(ApplyTest, RowsWithoutWinnerAreNotApplied)
{
    // Scores typed but never confirmed with Enter.
    setRow(1, "-", "3", "0");
    EXPECT_EQ(applyPredictions(form.grid, season, notifier), 0);
    // Points of -1 mark a slot with no result, and Eps keeps first place because nothing was
    // applied.
    EXPECT_EQ(team("Eps").points[2], -1);
    EXPECT_EQ(team("Eps").rank[0], 1);
}

TEST_F(ApplyTest, ApplyingTwiceKeepsTheFirstResult)
{
    setRow(1, "Alpha", "0", "2");
    applyPredictions(form.grid, season, notifier);
    EXPECT_EQ(team("Alpha").rank[0], 1);
    EXPECT_EQ(team("Eps").rank[0], 2);

    setRow(1, "Eps", "5", "0");
    applyPredictions(form.grid, season, notifier);
    // The second apply with a different result for row 1 leaves Alpha's 3 points and the 2 goals
    // from the first one in place.
    EXPECT_EQ(team("Alpha").points[2], 3);
    EXPECT_EQ(team("Alpha").goalsFor[2], 2);
    EXPECT_EQ(team("Eps").goalsAgainst[2], 2);
    EXPECT_EQ(season.latestMatchday, 3);
    EXPECT_EQ(season.selectedMatchday, 3);
}

TEST_F(ApplyTest, CancelledMatchIsListedAgainAndAnAppliedOneNot)
{
    setRow(3, "Gamma", "1", "0");
    applyPredictions(form.grid, season, notifier);
    showPredictionWindow(form, season, "Non", 8);
    // Once its match is applied, row 3 is no longer listed, leaving the header and two rows.
    ASSERT_EQ(form.grid.rowCount(), 3);
    EXPECT_EQ(form.grid.cell(SimuCol::Md, 2), "2");

    cancelPredictions(season);
    showPredictionWindow(form, season, "Non", 8);
    // After cancelling, the match comes back as a fourth row with "-" for both the winner and the
    // score.
    ASSERT_EQ(form.grid.rowCount(), 4);
    EXPECT_EQ(form.grid.cell(SimuCol::Home, 3), "Gamma");
    EXPECT_EQ(form.grid.cell(SimuCol::Winner, 3), "-");
    EXPECT_EQ(form.grid.cell(SimuCol::HomeGoals, 3), "-");
}

TEST_F(ApplyTest, AnotherSeasonLoadedMeanwhile)
{
    // The window stayed open while a season of two matchdays was loaded in
    // which Gamma is missing: matchday 3 rows cannot be written anywhere, and
    // the other rows go by name.
    setRow(1, "Eps", "1", "0");
    setRow(2, "Beta", "2", "0");
    setRow(3, "Alpha", "0", "1");
    Season other;
    other.matchdayCount = 2;
    test::addMatch(other, 1, 1, "Eps", "Beta", "26/03/01", -1, -1);
    test::addMatch(other, 2, 1, "Beta", "Delta", "26/03/08", -1, -1);
    test::addMatch(other, 2, 2, "Eps", "Alpha", "26/03/08", -1, -1);

    // Only two rows can be written into the two-matchday season.
    EXPECT_EQ(applyPredictions(form.grid, other, notifier), 2);
    ASSERT_EQ(notifier.messages.size(), 2u);
    // The first message names the missing team, Gamma, in the caption, and the second gives the
    // count of rows that could not be applied, here 1.
    EXPECT_EQ(notifier.messages[0].text, jp("List内　見つからない"));
    EXPECT_EQ(notifier.messages[0].caption, "Gamma");
    EXPECT_EQ(toUtf8(notifier.messages[1].text), "適用できない行があります: 1");
    EXPECT_EQ(toUtf8(notifier.messages[1].caption), "予想");
    // Row 1 (md 2, Eps-Alpha) lands in the new season's empty slots; Beta's
    // side of row 2 is recorded although Gamma is unknown.
    for (auto& rec : other.teams) {
        if (rec->name == "Eps") {
            EXPECT_EQ(rec->points[2], 3);
            EXPECT_EQ(rec->played, 1);
        } else if (rec->name == "Alpha") {
            EXPECT_EQ(rec->points[2], 0);
        } else if (rec->name == "Beta") {
            EXPECT_EQ(rec->points[2], 3);
        }
        // Each team's per-matchday arrays have matchdayCount + 1 entries, here 3, so there is no
        // slot for matchday 3.
        EXPECT_EQ(rec->points.size(), 3u);
    }
}

// A grid with no row set still goes through the apply and produces no message.
TEST_F(ApplyTest, EmptyGridStillRecomputes)
{
    applyPredictions(form.grid, season, notifier);
    EXPECT_TRUE(notifier.messages.empty());
}

} // namespace
} // namespace tabelix
