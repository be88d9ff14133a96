/*
 * Tests entering predictions by key and mouse. enteredGoals reads a score from cell text.
 * countUpScore adds a goal on a double click in column 5 (home) or 6 (away). predictionKey enters
 * a home win, away win or draw by key, confirms scores with Enter, and rejects other characters.
 * makeBaseTeamWin fills the base team's empty rows with wins. Each entry sets the winner column
 * from the two scores, and the EntryResult flags say whether the grid changed, the current cell
 * moved, the key was swallowed or the editor should close.
 */
#include "prediction/PredictionEntry.h"

#include "prediction/SimuGrid.h"
#include "RecordingNotifier.h"
#include "season/Cp932.h"
#include "SmallLeagueForm.h"

#include <gtest/gtest.h>

namespace tabelix {
namespace {

class EntryTest : public test::SmallLeagueForm {
protected:
    // The winner given in UTF-8.
    void setRow(int y, const char* winner, const char* h, const char* a)
    {
        // Converts the UTF-8 winner to code page 932 before the fixture stores it.
        SmallLeagueForm::setRow(y, toCp932(winner), h, a);
    }

    // "winner h-a" in UTF-8.
    std::string entry(int y)
    {
        // Puts a row into one string, such as "Beta 1-0", so a test can check the winner and both
        // scores at once.
        return toUtf8(grid().cell(SimuCol::Winner, y)) + " " + grid().cell(SimuCol::HomeGoals, y).str() + "-"
            + grid().cell(SimuCol::AwayGoals, y).str();
    }

    GridModel& grid() { return form.grid; }
};

TEST(EnteredGoals, NumberAtTheStartOfTheText)
{
    const struct {
        const char* text;
        int score;
    } cases[] = {
        { "-", 0 },  { "", 0 }, { "3", 3 }, { " 12x", 12 }, { "+4", 4 }, { "-2", 0 }, { "99999999999999", MaxScore },
        { "x5", 0 },
    };
    // Leading spaces and a plus sign are skipped and digits are read until the first other
    // character. "-", an empty text, "-2" and a leading letter give 0, and an overlong number is
    // capped at MaxScore.
    for (const auto& c : cases)
        EXPECT_EQ(enteredGoals(c.text), c.score) << c.text;
}

TEST_F(EntryTest, DoubleClickCountsUp)
{
    const struct {
        const char* h;
        const char* a;
        std::vector<int> clicks;
        const char* expected;
    } cases[] = {
        { "-", "-", { 5 }, "Beta 1-0" }, { "-", "-", { 5, 5, 5 }, "Beta 3-0" }, { "-", "-", { 6 }, "Gamma 0-1" },
        { "2", "0", { 6 }, "Beta 2-1" }, { "1", "0", { 6 }, "引分け 1-1" },     { "-", "", { 5 }, "Beta 1-" },
    };
    for (const auto& c : cases) {
        // A "-" score counts as 0 when clicked, and the winner follows the new score: a 1-0 is
        // Beta's and a 1-1 is a draw. An empty away cell stays empty after a home click.
        setRow(2, "-", c.h, c.a);
        for (int x : c.clicks) {
            const EntryResult result = countUpScore(grid(), x, 2);
            EXPECT_TRUE(result.changed);
            EXPECT_FALSE(result.moved);
        }
        EXPECT_EQ(entry(2), c.expected) << c.h << "-" << c.a;
    }
    // The header row and the hidden columns are no entry cells.
    setRow(2, "-", "-", "-");
    // Row 0 is the header and column 4 is hidden, so neither click changes anything.
    EXPECT_FALSE(countUpScore(grid(), 5, 0).changed);
    EXPECT_FALSE(countUpScore(grid(), 4, 2).changed);
    EXPECT_EQ(grid().cell(SimuCol::HomeGoals, 0), jp("H.得点"));
}

TEST_F(EntryTest, KeysEnterResultsAndMove)
{
    struct Case {
        char32_t key;
        int x, y;
        const char* h; // cells before
        const char* a;
        const char* expected;
        int col, row; // current cell after
    };
    // H, A and D enter 1-0, 0-1 and 0-0 from either score column, overwriting any score, and jump
    // to the next row's home column. Enter goes from home to away in the same row, or from away to
    // the next row's home column.
    const Case cases[] = {
        { U'H', 5, 1, "-", "-", "Eps 1-0", 5, 2 },
        { U'h', 6, 1, "-", "-", "Eps 1-0", 5, 2 },
        { U'A', 5, 2, "3", "3", "Gamma 0-1", 5, 3 },
        { U'a', 5, 2, "-", "-", "Gamma 0-1", 5, 3 },
        { U'D', 6, 1, "-", "-", "引分け 0-0", 5, 2 },
        { U'd', 5, 1, "-", "-", "引分け 0-0", 5, 2 },
        // The last row stays where it is.
        { U'H', 6, 3, "-", "-", "Gamma 1-0", 5, 3 },
        { U'A', 5, 3, "-", "-", "Alpha 0-1", 5, 3 },
        { U'D', 6, 3, "-", "-", "引分け 0-0", 5, 3 },
        // Enter: the other score 0 when "-", the winner, then the next cell.
        { U'\r', 5, 1, "2", "-", "Eps 2-0", 6, 1 },
        { U'\r', 5, 1, "0", "-", "引分け 0-0", 6, 1 },
        { U'\r', 6, 1, "-", "3", "Alpha 0-3", 5, 2 },
        { U'\r', 6, 3, "1", "1", "引分け 1-1", 5, 3 },
        { U'\r', 5, 3, "-", "-", "引分け --0", 6, 3 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<char>(c.key == U'\r' ? 'E' : c.key) << " at " << c.x << ","
                                        << c.y);
        setRow(c.y, "-", c.h, c.a);
        grid().setCurrentCell(c.x, c.y);
        const EntryResult result = predictionKey(grid(), notifier, c.x, c.y, c.key);
        EXPECT_TRUE(result.swallow);
        EXPECT_TRUE(result.closeEditor);
        EXPECT_TRUE(result.moved);
        EXPECT_EQ(entry(c.y), c.expected);
        EXPECT_EQ(grid().currentCol(), c.col);
        EXPECT_EQ(grid().currentRow(), c.row);
    }
    EXPECT_TRUE(notifier.messages.empty());
}

TEST_F(EntryTest, OtherCharactersAboveNineAreRejectedAndTheCellKept)
{
    // Every key here comes after '9' in the character set, ':' being the first, while '.' and '/'
    // come before '0' and go to the editor.
    for (char32_t key : { U'x', U'Z', U':', U'~', U'３', U'勝' }) {
        setRow(1, "-", "12345", "-");
        grid().setCurrentCell(5, 1);
        notifier.messages.clear();
        const EntryResult result = predictionKey(grid(), notifier, 5, 1, key);
        EXPECT_TRUE(result.swallow);
        EXPECT_FALSE(result.moved);
        ASSERT_EQ(notifier.messages.size(), 1u);
        EXPECT_EQ(notifier.messages[0].text, jp("数値が入力されませんでした"));
        EXPECT_EQ(notifier.messages[0].caption, jp("入力エラー"));
        // The cell keeps its text, here "12345", and no winner is set.
        EXPECT_EQ(entry(1), "- 12345--");
        EXPECT_EQ(grid().currentRow(), 1);
    }
}

TEST_F(EntryTest, DigitsSignsAndControlKeysGoToTheEditor)
{
    for (char32_t key : { U'0', U'7', U'9', U'-', U'+', U' ', U'.', U'/', U'\b' }) {
        setRow(1, "-", "-", "-");
        // None of these keys is swallowed and the row stays empty; the editor handles them.
        const EntryResult result = predictionKey(grid(), notifier, 6, 1, key);
        EXPECT_FALSE(result.swallow);
        EXPECT_FALSE(result.changed);
        EXPECT_EQ(entry(1), "- ---");
    }
    EXPECT_TRUE(notifier.messages.empty());
    // A typed "-" confirmed with Enter reads as 0.
    setRow(1, "-", "-", "-");
    predictionKey(grid(), notifier, 5, 1, U'\r');
    EXPECT_EQ(entry(1), "引分け --0");
}

TEST_F(EntryTest, NoMatchRowMeansNoEntry)
{
    GridModel empty;
    // A grid filled with no matches holds only its header, so row 0 is the only one there.
    setupPredictionGrid(empty, 8);
    fillPredictionGrid(empty, {});
    const std::string header = empty.cell(SimuCol::HomeGoals, 0).str();
    // A key on the header is swallowed but leaves both header cells as they were.
    EXPECT_TRUE(predictionKey(empty, notifier, 5, 0, U'H').swallow);
    EXPECT_FALSE(countUpScore(empty, 5, 0).changed);
    EXPECT_EQ(empty.cell(SimuCol::HomeGoals, 0), header);
    EXPECT_EQ(empty.cell(SimuCol::Winner, 0), jp("勝者"));
    EXPECT_TRUE(notifier.messages.empty());
}

TEST_F(EntryTest, BaseTeamWinsItsEmptyRows)
{
    // Alpha plays away in rows 1 and 3; row 1 is already predicted.
    setRow(1, "引分け", "2", "2");
    // Only rows with no winner where Alpha plays are filled, so the predicted row 1 stays; Alpha
    // plays away, so the result is 0-1.
    EXPECT_EQ(makeBaseTeamWin(form, notifier, "Alpha"), 1);
    EXPECT_EQ(entry(1), "引分け 2-2");
    EXPECT_EQ(entry(2), "- ---");
    EXPECT_EQ(entry(3), "Alpha 0-1");
    EXPECT_EQ(toUtf8(form.baseTeamLabel), "基準チーム： Alpha");

    // Again with another base team: Gamma gets row 2, row 3 keeps Alpha's win.
    EXPECT_EQ(makeBaseTeamWin(form, notifier, "Gamma"), 1);
    EXPECT_EQ(entry(2), "Gamma 0-1");
    EXPECT_EQ(entry(3), "Alpha 0-1");

    // A base team without open match, and one whose name is only a prefix.
    EXPECT_EQ(makeBaseTeamWin(form, notifier, "Delta"), 0);
    // Names are compared whole, so "Bet" matches no row of Beta's.
    EXPECT_EQ(makeBaseTeamWin(form, notifier, "Bet"), 0);
    EXPECT_TRUE(notifier.messages.empty());
}

TEST_F(EntryTest, BaseTeamWinsWithoutBaseTeamTellsAndChangesNothing)
{
    // With "Non", it returns -1 and sends one message with "Non" as the caption, and every row
    // stays empty.
    EXPECT_EQ(makeBaseTeamWin(form, notifier, "Non"), -1);
    ASSERT_EQ(notifier.messages.size(), 1u);
    EXPECT_EQ(notifier.messages[0].text, jp("基準チームが指定されていません"));
    EXPECT_EQ(notifier.messages[0].caption, "Non");
    for (int y = 1; y <= 3; ++y)
        EXPECT_EQ(entry(y), "- ---");
}

} // namespace
} // namespace tabelix
