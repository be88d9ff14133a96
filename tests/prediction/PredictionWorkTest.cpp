/*
 * Tests how the prediction window tracks unsaved work. hasUnsavedPredictions compares what the
 * grid and the applied season results hold with what was last saved or read from a file. Entries
 * live on across closing and showing the window for the same season. The fixture saves into a
 * temporary folder through an AtomicFileWriter with a zeroed time. settleUnsavedPredictions takes
 * the user's answer and a save callback and tells whether the caller may go on.
 */
#include "prediction/PredictionWork.h"

#include "prediction/PredictionFile.h"
#include "prediction/PredictionState.h"
#include "season/AtomicFile.h"
#include "season/Cp932.h"
#include "season/DataFiles.h"
#include "SmallLeagueForm.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

namespace tabelix {
namespace {

class PredictionWork : public test::SmallLeagueForm {
protected:
    // The same "winner home-away" flattening as in the file tests; rows start at 1 because row 0
    // is the header.
    std::vector<std::string> entries()
    {
        std::vector<std::string> out;
        for (int y = 1; y < form.grid.rowCount(); ++y)
            out.push_back(toUtf8(form.grid.cell(SimuCol::Winner, y)) + " " + form.grid.cell(SimuCol::HomeGoals, y).str()
                          + "-" + form.grid.cell(SimuCol::AwayGoals, y).str());
        return out;
    }
    // Entries kept across the close come back when the same season is shown again.
    void closeAndShow()
    {
        closePredictionWindow(form);
        showPredictionWindow(form, season, "Non", 8);
    }
    bool save() { return savePredictions(form, season, files, std::tm {}) == 0; }

    using Entries = std::vector<std::string>;
    test::TempFolder dir;
    AtomicFileWriter writer;
    DataFolder files { dir.folder(), writer, notifier };
};

TEST_F(PredictionWork, EntriesAreUnsavedUntilSaved)
{
    // A default SimuForm has never been shown, so it counts as having nothing unsaved.
    EXPECT_FALSE(hasUnsavedPredictions(SimuForm {})) << "a window never shown";
    EXPECT_FALSE(hasUnsavedPredictions(form));
    setRow(2, "Beta", "1", "0");
    EXPECT_TRUE(hasUnsavedPredictions(form));
    ASSERT_TRUE(save());
    EXPECT_FALSE(hasUnsavedPredictions(form));
    // A score typed without Enter leaves "-" as the winner and still counts.
    form.grid.setCell(SimuCol::HomeGoals, 1, "3");
    EXPECT_TRUE(hasUnsavedPredictions(form));
    // Putting the cell back to "-" restores the saved content. The comparison is by content, not
    // by whether an edit happened.
    form.grid.setCell(SimuCol::HomeGoals, 1, "-");
    EXPECT_FALSE(hasUnsavedPredictions(form)) << "back to what was saved";
}

TEST_F(PredictionWork, EntriesSurviveCloseAndShowOnTheSameSeasonOnly)
{
    setRow(1, "Eps", "1", "0");
    form.grid.setCell(SimuCol::AwayGoals, 2, "2");
    setRow(3, "Alpha", "0", "1");
    closeAndShow();
    EXPECT_EQ(entries(), (Entries { "Eps 1-0", "- --2", "Alpha 0-1" }));
    EXPECT_TRUE(hasUnsavedPredictions(form)) << "still not saved";
    ASSERT_TRUE(save());

    // The match of row 3 got its result meanwhile: its entry goes with its row.
    test::addMatch(season, 3, 2, "Gamma", "Alpha", "99/99/99", 2, 2);
    closeAndShow();
    EXPECT_EQ(entries(), (Entries { "Eps 1-0", "- --2" }));
    EXPECT_FALSE(hasUnsavedPredictions(form));

    // Another season starts empty.
    season.seasonYear = "2027";
    closeAndShow();
    EXPECT_EQ(entries(), (Entries { "- ---", "- ---" }));
    EXPECT_FALSE(hasUnsavedPredictions(form));
}

TEST_F(PredictionWork, Answers)
{
    struct Case {
        const char* what;
        UnsavedAnswer answer;
        bool saves;
        bool goOn;
        Entries after;
        bool unsaved;
    };
    const Case cases[] = {
        { "save", UnsavedAnswer::Save, true, true, { "Eps 1-0", "- ---", "- ---" }, false },
        { "save that fails", UnsavedAnswer::Save, false, false, { "Eps 1-0", "- ---", "- ---" }, true },
        { "discard", UnsavedAnswer::Discard, true, true, { "- ---", "- ---", "- ---" }, false },
        { "cancel", UnsavedAnswer::Cancel, true, false, { "Eps 1-0", "- ---", "- ---" }, true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SimuForm fresh;
        // Each case starts from a default form and ends by cancelling the applied predictions, so
        // cases share nothing.
        form = fresh;
        showPredictionWindow(form, season, "Non", 8);
        setRow(1, "Eps", "1", "0");
        applyFormPredictions(form, season, notifier);
        int saves = 0;
        // The saver counts its calls and succeeds only when the case says so. Save calls it once;
        // Discard and Cancel never do.
        const bool goOn = settleUnsavedPredictions(form, c.answer, [&] {
            ++saves;
            return c.saves && save();
        });
        EXPECT_EQ(goOn, c.goOn);
        EXPECT_EQ(saves, c.answer == UnsavedAnswer::Save ? 1 : 0);
        EXPECT_EQ(entries(), c.after);
        EXPECT_EQ(hasUnsavedPredictions(form), c.unsaved);
        cancelPredictions(season);
    }
}

TEST_F(PredictionWork, AppliedPredictionsStayUnsavedUntilAFileKeepsThem)
{
    setRow(1, "Eps", "1", "0");
    setRow(3, jp("引分け"), "2", "2");
    ASSERT_TRUE(save());
    // Two rows carry a winner and both are applied to the season, which counts as new work after
    // the save.
    EXPECT_EQ(applyFormPredictions(form, season, notifier), 2);
    EXPECT_TRUE(hasUnsavedPredictions(form)) << "applied after the save";

    // Shown anew, the applied rows are gone; a save still keeps their results,
    // from the records, in matchday order.
    closeAndShow();
    // Rows 1 and 3 now hold results on the season, so only row 2 remains open.
    EXPECT_EQ(entries(), (Entries { "- ---" }));
    EXPECT_TRUE(hasUnsavedPredictions(form));
    setRow(1, "Gamma", "0", "3");
    // The file text joins applied results from the team records with the grid's own row, ordered
    // by matchday then Seq.
    EXPECT_EQ(toUtf8(predictionFileText(form.grid, season)),
              "YYYY=2026\r\nL=J1\r\n2,1,Eps,1,0\r\n2,2,Gamma,0,3\r\n3,2,引分け,2,2\r\n");
    ASSERT_TRUE(save());
    EXPECT_FALSE(hasUnsavedPredictions(form));
}

TEST_F(PredictionWork, AFileReadKeepsTheWorkSavedOrUnsaved)
{
    dir.write("p.jsm", "YYYY=2026\r\nL=J1\r\n2,2,Beta,1,0\r\n");
    EXPECT_EQ(openFormPredictionFile(form, dir.path("p.jsm"), season, notifier), 0);
    EXPECT_EQ(entries(), (Entries { "- ---", "Beta 1-0", "- ---" }));
    // The grid matches the file just read, so nothing counts as unsaved.
    EXPECT_FALSE(hasUnsavedPredictions(form)) << "the file keeps what it brought";

    SimuForm fresh;
    form = fresh;
    showPredictionWindow(form, season, "Non", 8);
    setRow(1, "Eps", "1", "0");
    // Row 1 holds an entry the file does not contain, so the work stays unsaved after the read.
    EXPECT_EQ(openFormPredictionFile(form, dir.path("p.jsm"), season, notifier), 0);
    EXPECT_TRUE(hasUnsavedPredictions(form));
}

TEST(UnsavedPredictionsQuestion, NamesWhatFollows)
{
    EXPECT_EQ(toUtf8(unsavedPredictionsQuestion(UnsavedMoment::Quit)),
              "保管していない勝敗予想があります。\n終了する前に予想を保管しますか？");
    EXPECT_EQ(toUtf8(unsavedPredictionsQuestion(UnsavedMoment::CloseWindow)),
              "保管していない勝敗予想があります。\n閉じる前に予想を保管しますか？");
}

} // namespace
} // namespace tabelix
