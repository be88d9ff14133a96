/*
 * Tests penalty shoot-out predictions in the J1 special season. SetUp turns round 18's scores into
 * "vs" in the pasted text, builds group EAST, and shows the prediction window with one header row
 * and the five open matches. On a level score the P key picks the shoot-out winner in the winner
 * column. applyPredictions then gives 2 points to the shoot-out winner and 1 to the loser, and it
 * refuses a level score with no shoot-out winner. The prediction file keeps the shoot-out winner
 * and reads back into a fresh season with the same points.
 */
#include "prediction/ApplyPredictions.h"
#include "prediction/PredictionEntry.h"
#include "prediction/PredictionFile.h"
#include "prediction/PredictionState.h"
#include "prediction/SimuForm.h"
#include "prediction/SimuGrid.h"

#include "RecordingNotifier.h"
#include "season/BuildSeason.h"
#include "season/Cp932.h"
#include "season/DataFiles.h"
#include "TestData.h"

#include <gtest/gtest.h>

namespace tabelix {
namespace {

// J1's special season, group EAST, with round 18 still to play: its five
// matches are the prediction window's rows.
class PenaltyPrediction : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The text is changed before buildSeason, so round 18's matches are built as unplayed.
        season.tableText = pasteTextFromUtf8(openLastRound(test::readTestData("paste-2026special-J1.txt")));
        buildSeason(season, "J1", notifier, "EAST");
        showPredictionWindow(form, season, "Non", 8);
        ASSERT_EQ(form.grid.rowCount(), 6);
        // Messages from building and showing are dropped, so each test counts only its own.
        notifier.messages.clear();
    }

    // Every score of round 18 made "vs" in the site's UTF-8 text.
    static std::string openLastRound(const std::string& text)
    {
        const std::string round = "第１８節";
        std::string out;
        size_t at = 0;
        while (at < text.size()) {
            size_t end = text.find('\n', at);
            // Taking the line feed with the line lets the output reassemble the text exactly, and
            // a last line without one runs to the end.
            end = end == std::string::npos ? text.size() : end + 1;
            std::string line = text.substr(at, end - at);
            at = end;
            if (line.find(round) != std::string::npos) {
                size_t tab = 0;
                // After six tabs, tab is the start of the seventh field, the score that is
                // replaced up to the next tab by "vs".
                for (int k = 0; k < 6; ++k)
                    tab = line.find('\t', tab) + 1;
                line.replace(tab, line.find('\t', tab) - tab, "vs");
            }
            out += line;
        }
        return out;
    }

    TeamRecord& team(const CellText& name)
    {
        for (auto& rec : season.teams)
            if (rec->name == name.str())
                return *rec;
        throw std::runtime_error(name.str());
    }

    // Reads the row's matchday, used to index the per-matchday arrays of the team records.
    int md(int y) const { return std::stoi(form.grid.cell(SimuCol::Md, y).str()); }

    // Sends a key as if typed in the away-goals column.
    void type(int y, char32_t key) { predictionKey(form.grid, notifier, SimuCol::AwayGoals, y, key); }

    void setScores(int y, const char* h, const char* a)
    {
        form.grid.setCell(SimuCol::HomeGoals, y, h);
        form.grid.setCell(SimuCol::AwayGoals, y, a);
        // Enter confirms both scores, which fills the winner column as typing would.
        type(y, U'\r');
    }

    Season season;
    SimuForm form;
    test::RecordingNotifier notifier;
};

TEST_F(PenaltyPrediction, theKeyPChoosesTheShootOutsWinnerOfALevelScoreOnly)
{
    const CellText home = form.grid.cell(SimuCol::Home, 1);
    const CellText away = form.grid.cell(SimuCol::Away, 1);
    setScores(1, "1", "1");
    // A level score first gives the draw label; P then picks the home team, and a second press,
    // here lowercase, passes it to the away team without touching the score.
    EXPECT_EQ(toUtf8(form.grid.cell(SimuCol::Winner, 1)), "引分け");
    type(1, U'P');
    EXPECT_EQ(form.grid.cell(SimuCol::Winner, 1), home);
    type(1, U'p');
    EXPECT_EQ(form.grid.cell(SimuCol::Winner, 1), away);
    EXPECT_EQ(form.grid.cell(SimuCol::HomeGoals, 1), "1");
    EXPECT_TRUE(notifier.messages.empty());

    // Not level, or no score yet: refused, nothing changes.
    setScores(2, "2", "1");
    // Row 2 is 2-1 and row 3 has no score: each press is refused with a message, and the winner
    // cell is left as it was.
    for (int y : { 2, 3 }) {
        const CellText before = form.grid.cell(SimuCol::Winner, y);
        type(y, U'P');
        EXPECT_EQ(form.grid.cell(SimuCol::Winner, y), before);
    }
    ASSERT_EQ(notifier.messages.size(), 2u);
    EXPECT_EQ(toUtf8(notifier.messages[0].text), "PK戦の勝者は同点の予想にだけ選べます");
}

TEST_F(PenaltyPrediction, aShootOutGivesTwoAndOnePointsAndALevelScoreWithoutItIsRefused)
{
    setScores(1, "1", "1");
    type(1, U'P'); // home wins on penalties
    setScores(2, "0", "0");
    type(2, U'P');
    type(2, U'P'); // away wins on penalties
    setScores(3, "2", "2"); // no winner chosen
    setScores(4, "3", "1");

    // Rows 1, 2 and 4 are applied; row 3, level with no shoot-out winner, is refused and counted
    // in the single message.
    EXPECT_EQ(applyPredictions(form.grid, season, notifier), 3);
    ASSERT_EQ(notifier.messages.size(), 1u);
    EXPECT_EQ(toUtf8(notifier.messages[0].text), "PK戦の勝者がない同点の予想は反映しません: 1");

    struct Expected {
        int y;
        int homePoints, awayPoints;
    };
    // A shoot-out win gives 2 points and a shoot-out loss 1, against 3 and 0 for a normal result.
    for (const Expected& e : { Expected { 1, 2, 1 }, Expected { 2, 1, 2 }, Expected { 4, 3, 0 } }) {
        SCOPED_TRACE(e.y);
        const TeamRecord& home = team(form.grid.cell(SimuCol::Home, e.y));
        const TeamRecord& away = team(form.grid.cell(SimuCol::Away, e.y));
        EXPECT_EQ(home.points[md(e.y)], e.homePoints);
        EXPECT_EQ(away.points[md(e.y)], e.awayPoints);
        // Neither side scoring 3 marks a shoot-out. Only then is penaltyFor 0 or more, and the
        // winner's penaltyFor is the larger.
        const bool shootOut = e.homePoints != 3 && e.awayPoints != 3;
        EXPECT_EQ(home.penaltyFor[md(e.y)] >= 0, shootOut);
        EXPECT_EQ(home.penaltyFor[md(e.y)] > home.penaltyAgainst[md(e.y)], e.homePoints == 2);
    }
    const TeamRecord& shootOutWinner = team(form.grid.cell(SimuCol::Home, 1));
    const int winsBefore = shootOutWinner.penaltyWins;
    // Each match played lands in exactly one of the five result counts.
    EXPECT_EQ(shootOutWinner.drawn + shootOutWinner.won + shootOutWinner.lost + shootOutWinner.penaltyWins
                  + shootOutWinner.penaltyLosses,
              shootOutWinner.played);
    // The refused row's teams did not play it.
    EXPECT_EQ(team(form.grid.cell(SimuCol::Home, 3)).points[md(3)], -1);

    // Cancelled, the shoot-outs go with the predictions.
    cancelPredictions(season);
    // Cancelling resets the slot's points and penaltyFor to -1 and takes the shoot-out win off
    // penaltyWins.
    EXPECT_EQ(shootOutWinner.points[md(1)], -1);
    EXPECT_EQ(shootOutWinner.penaltyFor[md(1)], -1);
    EXPECT_EQ(shootOutWinner.penaltyWins, winsBefore - 1);
}

TEST_F(PenaltyPrediction, theFileKeepsTheShootOutsWinnerAsTheWinnerOfALevelScore)
{
    setScores(1, "1", "1");
    type(1, U'P');
    setScores(2, "1", "1");
    type(2, U'P');
    type(2, U'P');
    const std::string homeName = form.grid.cell(SimuCol::Home, 1).str();
    const std::string awayName = form.grid.cell(SimuCol::Away, 2).str();
    const std::string text = predictionFileText(form.grid, season);
    // A level score is written with the shoot-out winner's name in the winner field, followed by
    // the 1,1 score and CR LF.
    EXPECT_NE(text.find("," + homeName + ",1,1\r\n"), std::string::npos);
    EXPECT_NE(text.find("," + awayName + ",1,1\r\n"), std::string::npos);

    // Applied, then shown anew: the lines come from the records.
    applyPredictions(form.grid, season, notifier);
    closePredictionWindow(form);
    showPredictionWindow(form, season, "Non", 8);
    // Re-shown from the applied records, the window gives the same file text as the typed rows.
    EXPECT_EQ(predictionFileText(form.grid, season), text);

    // Read back into the rows of a fresh season: the same points.
    Season fresh;
    fresh.tableText = season.tableText;
    buildSeason(fresh, "J1", notifier, "EAST");
    SimuForm other;
    showPredictionWindow(other, fresh, "Non", 8);
    ASSERT_GE(readPredictionText(other.grid, text, fresh, notifier), 0);
    applyPredictions(other.grid, fresh, notifier);
    // Both seasons are built from the same text, so their teams are compared index by index.
    for (size_t k = 0; k < season.teams.size(); ++k)
        EXPECT_EQ(fresh.teams[k]->points, season.teams[k]->points);
}

} // namespace
} // namespace tabelix
