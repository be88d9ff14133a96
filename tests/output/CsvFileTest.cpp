/*
 * Tests the CSV file output. gridCsvFile produces a UTF-8 byte order mark followed by the grid's
 * cells as CSV, converted from code page 932. saveGridCsv writes those bytes through a file writer
 * and reports a failure through a notifier. csvFileName proposes a file name from a year, a title
 * and a view number.
 */
#include "output/CsvFile.h"

#include "ExportReadBack.h"
#include "FailingFileWriter.h"
#include "output/CellCopy.h"
#include "RecordingNotifier.h"
#include "season/Cp932.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

namespace tabelix::test {
namespace {

// A header and two rows with a comma, a quote and a code page 932 name whose
// second byte is a backslash ("ソ" is 0x83 0x5C).
GridModel smallGrid()
{
    GridModel g;
    g.setColCount(3);
    g.setRowCount(3);
    const std::vector<std::vector<std::string>> texts = {
        { toCp932("順位"), toCp932("チーム"), toCp932("勝点") },
        { "01", toCp932("ソニー仙台"), "70" },
        { "02", "a,\"b\"", "-3" },
    };
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c)
            g.setCell(c, r, texts[r][c]);
    }
    return g;
}

TEST(CsvFile, ByteOrderMarkThenTheCopyTextsCellsInUtf8)
{
    const GridModel g = smallGrid();
    const std::string bytes = gridCsvFile(g);
    ASSERT_EQ(bytes.substr(0, 3), "\xEF\xBB\xBF");
    const std::string csv = bytes.substr(3);
    EXPECT_EQ(csv.substr(0, csv.find("\r\n")), "順位,チーム,勝点");
    // Reading the CSV back and re-joining the fields as copy text must give the copy text byte for
    // byte, so the file holds exactly the grid's cells.
    EXPECT_EQ(asCopyText(readCsv(csv)), toUtf8(cellCopyText(g)));
}

TEST(CsvFile, WritesInOnePieceOrSaysWhyNot)
{
    TempFolder temp;
    FailingFileWriter writer;
    RecordingNotifier notifier;
    const GridModel g = smallGrid();

    EXPECT_TRUE(saveGridCsv(g, temp.path("table.csv"), writer, notifier));
    // On success the file holds exactly the bytes of gridCsvFile, and saveGridCsv returns true.
    EXPECT_EQ(temp.read("table.csv"), gridCsvFile(g));
    EXPECT_TRUE(notifier.messages.empty());

    // Writes to this name fail: the call returns false, leaves no file, and sends one message
    // whose caption is the full path.
    writer.failName = "other.csv";
    EXPECT_FALSE(saveGridCsv(g, temp.path("other.csv"), writer, notifier));
    EXPECT_FALSE(temp.exists("other.csv"));
    ASSERT_EQ(notifier.messages.size(), 1u);
    EXPECT_EQ(toUtf8(notifier.messages[0].text), "ファイルに書き込めません");
    EXPECT_EQ(notifier.messages[0].caption, temp.path("other.csv"));
}

TEST(CsvFile, ProposedNamesHoldNoCharacterAFileNameCannot)
{
    const struct {
        const char* year;
        const char* title;
        int view;
        const char* name;
    } cases[] = {
        { "2019", "最新順位表　第34節終了", 10, "2019_最新順位表_第34節終了.csv" },
        { "2019", "ソニー仙台 対戦結果", 41, "2019_ソニー仙台_対戦結果.csv" },
        { "2019/20", "a/b:c*d?\"e\"<f>|g\\h", 12, "2019_20_a_b_c_d_e_f_g_h.csv" },
        { "2019", "  ", 30, "2019_30.csv" },
        { "", "順位", 10, "順位.csv" },
    };
    // The year and the title are joined by an underscore, and spaces, including the ideographic
    // space, and file-name-forbidden characters become underscores, so "2019/20" gives "2019_20".
    // A blank title gives way to the view number, and an empty year leaves the title alone.
    for (const auto& c : cases)
        EXPECT_EQ(toUtf8(csvFileName(toCp932(c.year), toCp932(c.title), c.view)), c.name) << c.title;
}

} // namespace
} // namespace tabelix::test
