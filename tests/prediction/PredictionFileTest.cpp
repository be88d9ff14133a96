/*
 * Tests the prediction file from naming to reading back: a name built from league, season and
 * time, saving the grid's predicted rows through a FileWriter, reading text into a freshly shown
 * grid, and copying the grid as text. Saves go through a DataFolder. Its writer is either an
 * in-memory map or, for the disk test, an AtomicFileWriter in a temporary folder. The FileTest
 * fixture supplies the small league form, a notifier that records messages, and the "/prog/"
 * folder. Reads are checked by flattening each match row into "winner home-away", where an
 * untouched row reads "- ---", and by the notifier's messages; the refused reads here return -1
 * and leave the grid as it was.
 */
#include "prediction/PredictionFile.h"

#include "prediction/PredictionEntry.h"
#include "prediction/SimuGrid.h"
#include "RecordingNotifier.h"
#include "season/AtomicFile.h"
#include "season/BuildSeason.h"
#include "season/Cp932.h"
#include "season/DataFiles.h"
#include "SmallLeagueForm.h"
#include "SyntheticLeague.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace tabelix {
namespace {

// Builds a local time in 2026 with a one-based month; tm_year counts from 1900, so 126 is 2026.
// Seconds and the other fields stay zero, and only month, day, hour and minute feed the names
// below.
std::tm at(int month, int day, int hour, int minute)
{
    std::tm t {};
    t.tm_year = 126;
    t.tm_mon = month - 1;
    t.tm_mday = day;
    t.tm_hour = hour;
    t.tm_min = minute;
    return t;
}

// Keeps what would have been written; fails when told to.
class MemoryWriter : public FileWriter {
public:
    // Stores the bytes under the path so a test can read back the exact file text. With fail set
    // it returns false and stores nothing, which savePredictions reports as an error.
    bool writeFile(const std::string& path, std::string_view bytes) override
    {
        if (fail)
            return false;
        files[path] = std::string(bytes);
        return true;
    }
    // Refuses an existing path with Exists, the answer that makes the saver step on to the next
    // numbered name. Otherwise it writes as writeFile does, so a failing writer gives Failed.
    CreateResult createFile(const std::string& path, std::string_view bytes) override
    {
        if (files.count(path) != 0)
            return CreateResult::Exists;
        return writeFile(path, bytes) ? CreateResult::Created : CreateResult::Failed;
    }
    bool fail = false;
    std::map<std::string, std::string> files;
};

// Worked cases: month and day take two digits (1214), and the hour becomes one letter. 0 is A, 9
// is J, 13 is N, 14 is P and 23 is Y, so O is skipped between 13 and 14. The minute follows
// without padding (5, 59).
TEST(PredictionFileName, SeasonDateHourLetterAndMinute)
{
    const struct {
        std::tm when;
        const char* name;
    } cases[] = {
        { at(12, 14, 9, 5), "J1_2026_1214J5.jsm" },    { at(1, 1, 0, 0), "J1_2026_0101A0.jsm" },
        { at(12, 31, 23, 59), "J1_2026_1231Y59.jsm" }, { at(6, 3, 13, 30), "J1_2026_0603N30.jsm" },
        { at(6, 3, 14, 7), "J1_2026_0603P7.jsm" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(predictionFileName("J1", "2026", c.when), c.name);
    // The name never leaves the folder.
    EXPECT_EQ(predictionFileName("J1", "../x", at(1, 1, 0, 0)), "J1_.._x_0101A0.jsm");
    // Cp932 season text passes into the name unchanged, so the result is compared after converting
    // back to UTF-8.
    EXPECT_EQ(toUtf8(predictionFileName("J2", toCp932("2026特別"), at(1, 1, 0, 0))), "J2_2026特別_0101A0.jsm");
    // "表" ends in the byte of '\'; a lead byte before '/' makes no character of it.
    EXPECT_EQ(toUtf8(predictionFileName("J1", toCp932("表"), at(1, 1, 0, 0))), "J1_表_0101A0.jsm");
    // A lone lead byte 0x81 before '/' stays as it is, while the slash still becomes '_'.
    EXPECT_EQ(predictionFileName("J1", "\x81/x", at(1, 1, 0, 0)), "J1_\x81_x_0101A0.jsm");
}

class FileTest : public test::SmallLeagueForm {
protected:
    // Flattens rows 1 onward, row 0 being the header, into "winner home-away". An empty row shows
    // "-" in all three cells, so it reads "- ---", and an away score of -1 gives "2--1".
    std::vector<std::string> entries(const GridModel& grid)
    {
        std::vector<std::string> out;
        for (int y = 1; y < grid.rowCount(); ++y)
            out.push_back(toUtf8(grid.cell(SimuCol::Winner, y)) + " " + grid.cell(SimuCol::HomeGoals, y).str() + "-"
                          + grid.cell(SimuCol::AwayGoals, y).str());
        return out;
    }

    // A freshly shown grid with the text read into it.
    std::vector<std::string> readFresh(const std::string& utf8Text)
    {
        // Each call builds a new form, so cases never see each other's rows; the read's return
        // code is kept in result for the caller.
        SimuForm fresh;
        showPredictionWindow(fresh, season, "Non", 8);
        result = readPredictionText(fresh.grid, toCp932(utf8Text), season, notifier);
        return entries(fresh.grid);
    }

    using Entries = std::vector<std::string>;

    MemoryWriter writer;
    // The folder ends in a slash because a saved path is the folder followed directly by the file
    // name, as in "/prog/J1_2026_1214J5.jsm".
    DataFolder files { "/prog/", writer, notifier };
    int result = 0;
};

TEST_F(FileTest, SavingWritesHeaderAndOneLinePerPredictedRow)
{
    // No row has a prediction yet, so the file is just the two header lines, year then category,
    // each ended by CRLF.
    EXPECT_EQ(savePredictions(form, season, files, at(12, 14, 9, 5)), 0);
    EXPECT_EQ(writer.files.at("/prog/J1_2026_1214J5.jsm"), "YYYY=2026\r\nL=J1\r\n");

    // A second save in the same minute never replaces the first: it takes the
    // next free numbered name.
    setRow(1, jp("引分け"), "2", "2");
    setRow(3, "Alpha", "-", "4");
    EXPECT_EQ(savePredictions(form, season, files, at(12, 14, 9, 5)), 0);
    EXPECT_EQ(writer.files.at("/prog/J1_2026_1214J5.jsm"), "YYYY=2026\r\nL=J1\r\n");
    // Each data line is matchday, Seq, winner, home goals, away goals; row 3's "-" home score is
    // written as 0.
    EXPECT_EQ(toUtf8(writer.files.at("/prog/J1_2026_1214J5_2.jsm")),
              "YYYY=2026\r\nL=J1\r\n2,1,引分け,2,2\r\n3,2,Alpha,0,4\r\n");
    // A file already sitting at _3 is left untouched: createFile reports Exists and the third save
    // moves on to _4, making four files in all.
    writer.files["/prog/J1_2026_1214J5_3.jsm"] = "someone else's";
    EXPECT_EQ(savePredictions(form, season, files, at(12, 14, 9, 5)), 0);
    EXPECT_EQ(writer.files.at("/prog/J1_2026_1214J5_3.jsm"), "someone else's");
    EXPECT_EQ(writer.files.size(), 4u);
    // After a save the output panel shows the folder and the name actually used, and Apply stays
    // disabled until the panel is closed.
    EXPECT_TRUE(form.outputPanel.visible);
    EXPECT_FALSE(form.applyEnabled);
    EXPECT_EQ(form.outputPanel.folder, "/prog/");
    EXPECT_EQ(form.outputPanel.fileName, "J1_2026_1214J5_4.jsm");
    EXPECT_TRUE(notifier.messages.empty());

    closeOutputFilePanel(form);
    EXPECT_FALSE(form.outputPanel.visible);
    EXPECT_TRUE(form.applyEnabled);
}

TEST_F(FileTest, FailedSaveTellsAndKeepsThePanel)
{
    writer.fail = true;
    // The writer refuses every name, so the save returns -1 after one message whose caption is the
    // first name it tried.
    EXPECT_EQ(savePredictions(form, season, files, at(1, 1, 0, 0)), -1);
    ASSERT_EQ(notifier.messages.size(), 1u);
    EXPECT_EQ(notifier.messages[0].text, jp("予想ファイル　OPEN不可"));
    EXPECT_EQ(notifier.messages[0].caption, "/prog/J1_2026_0101A0.jsm");
    // On failure the panel still shows and Apply stays off, the same state a successful save
    // leaves.
    EXPECT_TRUE(form.outputPanel.visible);
    EXPECT_FALSE(form.applyEnabled);
}

TEST_F(FileTest, SaveAndReadBackIntoAFreshGrid)
{
    setRow(1, "Alpha", "0", "3");
    setRow(2, jp("引分け"), "1", "1");
    savePredictions(form, season, files, at(5, 5, 5, 5));
    // Only one file exists, so the first map entry is the text just saved.
    const std::string text = writer.files.begin()->second;

    SimuForm fresh;
    showPredictionWindow(fresh, season, "Non", 8);
    EXPECT_EQ(readPredictionText(fresh.grid, text, season, notifier), 0);
    EXPECT_EQ(entries(fresh.grid), entries(form.grid));
    // The same file again changes nothing, even over a row edited meanwhile.
    fresh.grid.setCell(SimuCol::HomeGoals, 1, "7");
    EXPECT_EQ(readPredictionText(fresh.grid, text, season, notifier), 0);
    EXPECT_EQ(entries(fresh.grid), (Entries { "Alpha 7-3", "引分け 1-1", "- ---" }));
    EXPECT_TRUE(notifier.messages.empty());
}

TEST_F(FileTest, ReadingLines)
{
    const std::string header = "YYYY=2026\r\nL=J1\r\n";
    struct Case {
        const char* what;
        std::string text;
        Entries expected;
    };
    // The small league's open rows are keyed matchday,Seq: row 1 is 2,1, row 2 is 2,2 and row 3 is
    // 3,2. Empty fields are dropped, so ",,2,,,2,Gamma,0,,2,x,y,z" reads as 2,2,Gamma,0,2 and
    // fills row 2. Keys 1,1, 4,1 and 2,3 match no open row.
    const Case cases[] = {
        { "header keys in any case, LF ends", "yyyy=2026\nl=J1\n2,1,Eps,1,0\n", { "Eps 1-0", "- ---", "- ---" } },
        { "runs of commas and leading commas",
          "YyYy=2026\r\nL=J1\r\n,,2,,,2,Gamma,0,,2,x,y,z\r\n",
          { "- ---", "Gamma 0-2", "- ---" } },
        { "fields beyond the fifth ignored", header + "2,1,Alpha,0,1,9,9,9,9\r\n", { "Alpha 0-1", "- ---", "- ---" } },
        { "fewer than five fields and empty lines skipped",
          header + "\r\n2,1,Eps,1\r\n,,,\r\n2,2\r\n",
          { "- ---", "- ---", "- ---" } },
        { "a draw matches by matchday and Seq alone",
          header + "3,2,引分け,1,1\r\n2,1,引分け,0,0",
          { "引分け 0-0", "- ---", "引分け 1-1" } },
        { "a winner of neither team is skipped",
          header + "2,2,Alpha,3,0\r\n3,2,Beta,0,1\r\n",
          { "- ---", "- ---", "- ---" } },
        { "a key without open row changes nothing",
          header + "1,1,Alpha,3,0\r\n4,1,Alpha,3,0\r\n2,3,Eps,1,0\r\n",
          { "- ---", "- ---", "- ---" } },
        { "blanks and signs before the numbers", header + " 2, +1,Eps, 2 ,-1\r\n", { "Eps 2--1", "- ---", "- ---" } },
        { "the two header lines alone", header, { "- ---", "- ---", "- ---" } },
    };
    // Every case must return 0 with no message, even those whose lines are all skipped.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(readFresh(c.text), c.expected);
        EXPECT_EQ(result, 0);
        EXPECT_TRUE(notifier.messages.empty());
    }
}

TEST_F(FileTest, EntriesInTheFirstRowBoundNothing)
{
    // The first row's home score does not limit the matchdays read.
    setRow(1, "Eps", "9", "0");
    // The lines come in descending matchday order and both still apply; row 1, already filled,
    // keeps Eps 9-0.
    readPredictionText(form.grid, "YYYY=2026\r\nL=J1\r\n3,2,Gamma,2,0\r\n2,2,Beta,1,0\r\n", season, notifier);
    EXPECT_EQ(entries(form.grid), (Entries { "Eps 9-0", "Beta 1-0", "Gamma 2-0" }));
}

// A refused file changes no row, not even by the lines before the reason.
TEST_F(FileTest, RefusedFilesChangeNothing)
{
    // The expected refusal message ends with the file name passed to readPredictionText.
    const std::string notAFile = "予想ファイルではありません（1行目に YYYY=、2行目に L= が必要です）：x.jsm";
    // A UTF-16 little-endian text with a byte order mark. The explicit length keeps the embedded
    // zero bytes, which the string constructor would otherwise stop at.
    const std::string utf16 = std::string("\xFF\xFEY\0Y\0Y\0Y\0=\0"
                                          "2\0"
                                          "0\0"
                                          "2\0"
                                          "6\0\r\0\n\0",
                                          24);
    const struct {
        const char* what;
        std::string text;
        std::string message;
    } cases[] = {
        { "empty", "", notAFile },
        { "junk", "\x89PNG\r\n\x1a\n\0\0\0\rIHDR", notAFile },
        { "UTF-16",
          utf16
              + std::string("L\0=\0J\0"
                            "1\0",
                            8),
          notAFile },
        { "data lines only", "2,1,Eps,1,0\r\n", notAFile },
        { "a year line alone", "YYYY=2026\r\n2,1,Eps,1,0\r\n", notAFile },
        { "the category line first", "L=J1\r\nYYYY=2026\r\n2,1,Eps,1,0\r\n", notAFile },
        { "a data line before the header", "2,2,Gamma,0,1\r\nYYYY=2026\r\nL=J1\r\n", notAFile },
        { "another category", "YYYY=2026\r\nL=J2\r\n2,1,Eps,1,0\r\n", "年度（2026）またはカテゴリー（J2）が違います" },
        { "another year", "YYYY=2025\r\nL=J1\r\n2,1,Eps,1,0\r\n", "年度（2025）またはカテゴリー（J1）が違います" },
        { "another category further down", "YYYY=2026\r\nL=J1\r\n2,1,Eps,1,0\r\nL=J3\r\n2,2,Gamma,0,1\r\n",
          "年度（2026）またはカテゴリー（J3）が違います" },
    };
    // Row 3 is filled first so each case can show that an existing entry, and every other row,
    // survives a refused file.
    setRow(3, "Alpha", "0", "1");
    const Entries before = entries(form.grid);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        notifier.messages.clear();
        // In the last case the data line before "L=J3" is valid, yet the grid still equals before:
        // no row takes a value until the whole text has been accepted.
        EXPECT_EQ(readPredictionText(form.grid, c.text, season, notifier, "x.jsm"), -1);
        EXPECT_EQ(entries(form.grid), before);
        ASSERT_EQ(notifier.messages.size(), 1u);
        EXPECT_EQ(toUtf8(notifier.messages[0].text), c.message);
        EXPECT_EQ(toUtf8(notifier.messages[0].caption), "ファイルの誤り");
    }
}

TEST_F(FileTest, LongLinesAreReadInPieces)
{
    // A line of 200 bytes is read as a piece of 198 bytes, which still reads as
    // a data line, and a piece of 2, which is skipped; the next line reads as usual.
    const std::string header = "YYYY=2026\r\nL=J1\r\n";
    // 12 bytes of a real data line plus 188 filler bytes make 200. The 198-byte piece still holds
    // the five fields, and the 2-byte remainder has fewer than five.
    const std::string longLine = "2,1,Eps,1,0," + std::string(188, 'x');
    EXPECT_EQ(readFresh(header + longLine + "\r\n2,2,Beta,1,0\r\n"), (Entries { "Eps 1-0", "Beta 1-0", "- ---" }));
    // The 198 commas fill one piece, so "L=J9" starts a piece of its own. It is read as a category
    // line naming another category, which refuses the whole file.
    EXPECT_EQ(readFresh(header + std::string(198, ',') + "L=J9\r\n"), (Entries { "- ---", "- ---", "- ---" }));
    EXPECT_EQ(result, -1);
}

TEST_F(FileTest, ReadingAFileFromDisk)
{
    test::TempFolder dir;
    const std::string folder = dir.folder();
    // Here the files go to a real temporary folder, and listing() shows what is on disk.
    AtomicFileWriter atomic;
    DataFolder disk { folder, atomic, notifier };

    setRow(2, "Gamma", "0", "2");
    ASSERT_EQ(savePredictions(form, season, disk, at(3, 4, 10, 0)), 0);
    // Saving again within the same minute keeps the first file.
    setRow(1, "Eps", "1", "0");
    ASSERT_EQ(savePredictions(form, season, disk, at(3, 4, 10, 0)), 0);
    // The listing is space-separated and shows that the second save took the _2 name.
    EXPECT_EQ(dir.listing(), "J1_2026_0304K0.jsm J1_2026_0304K0_2.jsm");

    SimuForm fresh;
    showPredictionWindow(fresh, season, "Non", 8);
    EXPECT_EQ(openPredictionFile(fresh.grid, folder + "J1_2026_0304K0.jsm", season, notifier), 0);
    EXPECT_EQ(entries(fresh.grid), (Entries { "- ---", "Gamma 0-2", "- ---" }));
    // Reading the second file into the same grid adds row 1 and leaves row 2, already filled with
    // the same entry, as it was.
    EXPECT_EQ(openPredictionFile(fresh.grid, folder + "J1_2026_0304K0_2.jsm", season, notifier), 0);
    EXPECT_EQ(entries(fresh.grid), (Entries { "Eps 1-0", "Gamma 0-2", "- ---" }));

    // A path that does not exist returns -1 with one message whose caption is the full path.
    EXPECT_EQ(openPredictionFile(fresh.grid, folder + "missing.jsm", season, notifier), -1);
    ASSERT_EQ(notifier.messages.size(), 1u);
    EXPECT_EQ(notifier.messages[0].text, jp("DATA-FL  OPEN不可"));
    EXPECT_EQ(notifier.messages[0].caption, folder + "missing.jsm");
}

TEST_F(FileTest, TextCopy)
{
    setRow(1, "Eps", "1", "0");
    // A single selected cell copies the header row and every match row, seven columns.
    form.grid.setCurrentCell(6, 2);
    const std::string all = toUtf8(simuCopyText(form.grid));
    EXPECT_EQ(all.substr(0, all.find("\r\n") + 2),
              "\"節\"\t\"日付\"\t\"Home\"\t\"Away\"\t\"勝者\"\t\"H.得点\"\t\"A.得点\"\t\r\n");
    EXPECT_NE(all.find("\"02節\"\t\"26/02/21\"\t\"Eps\"\t\"Alpha\"\t\"Eps\"\t\"1\"\t\"0\"\t\r\n"), std::string::npos);
    // The four lines are the header plus three match rows. Each line ends every one of its seven
    // cells with a tab, so 4 × 7 = 28 tabs.
    EXPECT_EQ(std::count(all.begin(), all.end(), '\n'), 4);
    EXPECT_EQ(std::count(all.begin(), all.end(), '\t'), 28);

    // A range copies just the range, nothing escaped.
    form.grid.setCell(SimuCol::AwayGoals, 1, "a\"b");
    // The selection covers columns 5 and 6 (home and away goals) of rows 1 and 2, as the expected
    // text shows; the quote inside a"b is copied bare.
    form.grid.setSelection({ 5, 1, 6, 2 });
    EXPECT_EQ(simuCopyText(form.grid), "\"1\"\t\"a\"b\"\t\r\n\"-\"\t\"-\"\t\r\n");
}

} // namespace
} // namespace tabelix

namespace tabelix {
namespace {

// A full save of a large season with every match open reads back into every
// row. How long the read takes, and that it grows with the rows alone, is
// measured by tabelix_bench (BM_ReadFullPredictionFile).
TEST(PredictionFileScale, FullSaveOfALargeSeasonReadsBack)
{
    Season season;
    test::RecordingNotifier notifier;
    // 200 teams with every match open give one grid row per ordered pair of teams, 200 × 199 =
    // 39800 rows.
    season.tableText = test::syntheticLeague(200, 0);
    ASSERT_EQ(buildSeason(season, "J1", notifier).status, 0);
    SimuForm form;
    showPredictionWindow(form, season, "Non", 8);
    const int rows = form.grid.rowCount() - 1;
    ASSERT_EQ(rows, 200 * 199);
    for (int y = 1; y <= rows; ++y) {
        // Every row names its home team as winner with 1-0, so every row produces a data line.
        form.grid.setCell(SimuCol::Winner, y, form.grid.cell(SimuCol::Home, y));
        form.grid.setCell(SimuCol::HomeGoals, y, "1");
        form.grid.setCell(SimuCol::AwayGoals, y, "0");
    }
    const std::string saved = predictionFileText(form.grid, season);

    SimuForm fresh;
    showPredictionWindow(fresh, season, "Non", 8);
    ASSERT_EQ(readPredictionText(fresh.grid, saved, season, notifier), 0);
    // Checks every 997th row from row 1 upward rather than all 39800.
    for (int y = 1; y <= rows; y += 997)
        EXPECT_EQ(fresh.grid.cell(SimuCol::Winner, y), fresh.grid.cell(SimuCol::Home, y)) << y;
}

} // namespace
} // namespace tabelix
