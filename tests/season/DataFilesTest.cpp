/*
 * Tests the season data files through a SeasonSession working in a temporary folder. A paste is
 * converted to code page 932 with CR LF line ends. It is written to the work file, then to the
 * season file named after its year, and then the work file is emptied; the tests also cover
 * loading, reopening and dated copies. The Program fixture passes one FailingFileWriter and one
 * RecordingNotifier to both the DataFolder and the session, so a test can make a chosen write fail
 * and then read back the messages and the folder listing. Later tests use the real
 * AtomicFileWriter for read-only folders, folder names outside code page 932 and the folder lock,
 * and check which encodings a pasted file may use.
 */
#include "season/DataFiles.h"

#include "FailingFileWriter.h"
#include "RecordingNotifier.h"
#include "season/AtomicFile.h"
#include "season/Cp932.h"
#include "season/FolderLock.h"
#include "season/Season.h"
#include "season/SeasonSession.h"
#include "season/Settings.h"
#include "TempFolder.h"
#include "TestData.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace tabelix {
namespace {

using test::FailingFileWriter;
using test::RecordingNotifier;
using test::TempFolder;

// Written in UTF-8 with half-width katakana; table() converts it together with the rows.
const char* const Heading = "年度\t大会\t節\t試合日\tK/O時刻\tﾎｰﾑ\tｽｺｱ\tｱｳｪｲ\tｽﾀｼﾞｱﾑ\t入場者数\r\n";

// A small table in the file format: code page 932, CR LF, TAB columns.
std::string table(const char* year = "2026")
{
    // The year is put at the start of each row. Two J1 rows, one scored and one unplayed with
    // empty attendance, and one J2 row mean that a J1 build gives two teams.
    std::string y = year;
    std::string utf8 = Heading;
    utf8 += y + "\tJ1\t第1節第1日\t26/02/14(土)\t14:00\t北浜\t2-1\t南町\t北浜ｽﾀｼﾞｱﾑ\t12,345\r\n";
    utf8 += y + "\tJ2\t第1節第1日\t26/02/14(土)\t15:00\t東野\t0-0\t西原\t東野ｽﾀｼﾞｱﾑ\t3,210\r\n";
    utf8 += y + "\tJ1\t第2節第1日\t26/02/21(土)\t14:00\t南町\tvs\t北浜\t南町ｽﾀｼﾞｱﾑ\t\r\n";
    return toCp932(utf8);
}

// The program's folder with its services and the session the commands change.
struct Program {
    // These three members are declared before files and session, which receive them during
    // construction; members are initialised in declaration order.
    TempFolder dir;
    FailingFileWriter writer;
    RecordingNotifier notifier;
    DataFolder files { dir.folder(), writer, notifier };
    SeasonSession session { dir.folder(), writer, notifier };
    // References into the session, so tests can read and set its season and settings directly.
    Season& season = session.season;
    Settings& settings = session.settings;

    std::vector<std::string> messageTexts() const
    {
        std::vector<std::string> out;
        for (const auto& m : notifier.messages)
            out.push_back(toUtf8(m.text));
        return out;
    }
};

TEST(DataFiles, FileNames)
{
    // The year text with "VK.VKG" appended; a '.' in the year, as in "2026.27", is kept.
    EXPECT_EQ(seasonFileName("2026"), "2026VK.VKG");
    EXPECT_EQ(seasonFileName("2026.27"), "2026.27VK.VKG");
    // A double-byte character stays whole, also one whose second byte is '\\'.
    EXPECT_EQ(seasonFileName(jp("2026特別")), jp("2026特別VK.VKG"));
    EXPECT_EQ(seasonFileName(jp("2026表")), jp("2026表VK.VKG"));
    EXPECT_EQ(seasonFileName(""), "VK.VKG");
    // A slash in the year becomes '_', so the result names a file in the folder itself.
    EXPECT_EQ(seasonFileName("../2026"), ".._2026VK.VKG");
    // The date is inserted with '_' before ".VKG".
    EXPECT_EQ(datedCopyName("2026", "20260315"), "2026VK_20260315.VKG");
    // The folder keeps its trailing slash. A bare name gives "./".
    EXPECT_EQ(programFolder("/opt/tabelix/bin/tabelix2026"), "/opt/tabelix/bin/");
    EXPECT_EQ(programFolder("tabelix2026"), "./");
    // Eight characters, the same length as the dates passed to datedCopyName.
    EXPECT_EQ(todayText().size(), 8u);
}

TEST(DataFiles, PasteTextNormalisesLineEndsAndWidths)
{
    // The cases: a lone LF becomes CR LF, while an existing CR LF is not doubled. Full-width
    // digits, minus, letters and space become ASCII, and full-width katakana becomes half-width.
    // The text stops at the first zero code unit, and empty input stays empty.
    const struct {
        std::u16string in;
        std::string out; // UTF-8 of the expected code page 932 bytes
    } cases[] = {
        { u"a\tb\nc\td\n", "a\tb\r\nc\td\r\n" },
        { u"a\r\nb\r\n", "a\r\nb\r\n" },
        { u"\nx", "\r\nx" },
        { u"第１２節\t２－１\tＦＣ　東京\tアウェイ", "第12節\t2-1\tFC 東京\tｱｳｪｲ" },
        { std::u16string(u"ab\0cd", 5), "ab" },
        { u"", "" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.out);
        EXPECT_EQ(pasteText(c.in), toCp932(c.out));
    }
    // The UTF-8 byte-order mark is dropped and the LF becomes CR LF.
    EXPECT_EQ(pasteTextFromUtf8("\xEF\xBB\xBF"
                                "2026\tJ1\n"),
              "2026\tJ1\r\n");
}

TEST(DataFiles, PasteStoresTheSeasonFileAndEmptiesTheWorkFile)
{
    Program p;
    // The stale season file must be replaced by the new paste.
    p.dir.write("2026VK.VKG", "an older paste");
    const std::string text = table();
    ASSERT_EQ(p.session.pasteConverted(text).status, 0);
    EXPECT_TRUE(p.notifier.messages.empty());
    EXPECT_EQ(p.season.teams.size(), 2u);
    // The season file holds the converted text exactly, and the work file is left empty. The
    // listing shows that no other file was left.
    EXPECT_EQ(p.dir.read("2026VK.VKG"), text);
    EXPECT_EQ(p.dir.read(WorkFileName), "");
    EXPECT_EQ(p.settings.resultsFile, "2026VK.VKG");
    EXPECT_EQ(p.session.loadedFile, "2026VK.VKG");
    EXPECT_EQ(p.dir.listing(), "2026VK.VKG TabelixWORK.VKG");

    // The settings written at close name the season file.
    ASSERT_EQ(writeSettingsFile(p.files.folder, p.settings, p.writer, p.notifier), 0);
    EXPECT_NE(p.dir.read(SettingsFileName).find("FILE=2026VK.VKG\r\n"), std::string::npos);
}

TEST(DataFiles, PasteFromTheClipboardText)
{
    Program p;
    // The year "2026/27" names the file "2026.27VK.VKG", and the stored text has ASCII digits and
    // CR LF line ends.
    const std::u16string clip = u"2026/27\tJ1\t第１節\t26/08/01(土)\t19:00\t北浜\t１－０\t南町\t\t1,000\n";
    ASSERT_EQ(p.session.paste(clip).status, 0);
    EXPECT_EQ(p.season.seasonYear, "2026.27");
    EXPECT_EQ(p.settings.resultsFile, "2026.27VK.VKG");
    EXPECT_EQ(p.dir.read("2026.27VK.VKG"),
              toCp932("2026/27\tJ1\t第1節\t26/08/01(土)\t19:00\t北浜\t1-0\t南町\t\t1,000\r\n"));
    EXPECT_EQ(p.season.teams[0]->goalsFor[1], 1) << "full-width digits read as digits";
}

TEST(DataFiles, PasteWithoutRowsKeepsTheTextInTheWorkFile)
{
    const struct {
        std::string text;
    } cases[] = { { "" }, { toCp932("2026\tJ3\t第1節\t26/02/14(土)\t\tA\t1-0\tB\t\t1\r\n") } };
    for (const auto& c : cases) {
        Program p;
        // A results file chosen before the paste must survive the failed paste.
        p.settings.resultsFile = "2025VK.VKG";
        EXPECT_EQ(p.session.pasteConverted(c.text).status, -1);
        EXPECT_EQ(p.messageTexts(), std::vector<std::string> { "登録がゼロ件です。" });
        // The text stays in the work file exactly as given. No season file is created.
        EXPECT_EQ(p.dir.read(WorkFileName), c.text);
        EXPECT_EQ(p.settings.resultsFile, "2025VK.VKG");
        EXPECT_EQ(p.dir.listing(), "TabelixWORK.VKG");
    }
}

// A paste that builds nothing stores nothing: the season files and the results
// file stay, the text waits in the work file, and no later build moves it.
TEST(DataFiles, FailedPasteNeverReplacesASeasonFile)
{
    Program p;
    p.dir.write("2019VK.VKG", table("2019"));
    p.dir.write("2019-openVK.VKG", table("2019"));
    p.settings.resultsFile = "2019-openVK.VKG";
    // Text without any table row, so the build fails.
    const std::string junk = "not a match list\r\n";
    EXPECT_EQ(p.session.pasteConverted(junk).status, -1);
    EXPECT_EQ(p.messageTexts(), std::vector<std::string> { "登録がゼロ件です。" });
    EXPECT_EQ(p.dir.read(WorkFileName), junk);
    EXPECT_EQ(p.settings.resultsFile, "2019-openVK.VKG");

    // Another category, a start-up or an open reads the results file and
    // stores nothing.
    ASSERT_EQ(p.session.reloadCategory(0).status, 0);
    std::string line;
    ASSERT_EQ(p.session.openChosenFile("2019VK.VKG", line).status, 0);
    EXPECT_EQ(p.dir.read("2019VK.VKG"), table("2019"));
    EXPECT_EQ(p.dir.read("2019-openVK.VKG"), table("2019"));
    EXPECT_EQ(p.dir.read(WorkFileName), junk);

    // The next paste that builds replaces the work file and is stored.
    EXPECT_EQ(p.session.pasteConverted(table("2026")).status, 0);
    EXPECT_EQ(p.dir.read("2026VK.VKG"), table("2026"));
    EXPECT_EQ(p.dir.read(WorkFileName), "");
    EXPECT_EQ(p.settings.resultsFile, "2026VK.VKG");
}

// A failing write is shown with the full path; nothing already stored is lost
// and the pasted text stays in the work file.
TEST(DataFiles, FailedSeasonFileWriteKeepsOldFileAndWorkText)
{
    Program p;
    p.dir.write("2026VK.VKG", "stored before");
    p.settings.resultsFile = "2026VK.VKG";
    // Set so that the season file write fails; the caption then names that file's full path. The
    // status is still 0 because the build itself succeeded.
    p.writer.failName = "/2026VK.VKG";
    const std::string text = table();
    EXPECT_EQ(p.session.pasteConverted(text).status, 0);
    ASSERT_EQ(p.notifier.messages.size(), 1u);
    EXPECT_EQ(toUtf8(p.notifier.messages[0].text), "ファイルに書き込めません");
    EXPECT_EQ(p.notifier.messages[0].caption, p.dir.folder() + "2026VK.VKG");
    EXPECT_EQ(p.dir.read("2026VK.VKG"), "stored before");
    EXPECT_EQ(p.dir.read(WorkFileName), text);
    EXPECT_FALSE(p.season.empty()) << "the pasted season is still shown";
}

TEST(DataFiles, FailedWorkFileWriteStoresNoSeasonFile)
{
    Program p;
    p.dir.write(WorkFileName, "an earlier paste that never built");
    // The work file is written first. When that write fails, the season file is never written
    // either, so a stored season always has its text in the work file first.
    p.writer.failName = std::string("/") + WorkFileName;
    EXPECT_EQ(p.session.pasteConverted(table()).status, 0);
    EXPECT_EQ(p.messageTexts(), std::vector<std::string> { "ファイルに書き込めません" });
    EXPECT_EQ(p.notifier.messages[0].caption, p.dir.folder() + WorkFileName);
    EXPECT_FALSE(p.dir.exists("2026VK.VKG")) << "the work file does not hold this paste";
    EXPECT_EQ(p.dir.read(WorkFileName), "an earlier paste that never built");
    EXPECT_FALSE(p.season.empty());
}

TEST(DataFiles, FailedEmptyingOfTheWorkFileKeepsTheCompleteSeasonFile)
{
    Program p;
    p.writer.failAt = 3; // work file, season file, then the emptying
    const std::string text = table();
    // Only the third write, the emptying, fails. The season file is complete and the results file
    // points to it, while the work file still holds the same text.
    p.session.pasteConverted(text);
    EXPECT_EQ(p.messageTexts(), std::vector<std::string> { "ファイルに書き込めません" });
    EXPECT_EQ(p.dir.read("2026VK.VKG"), text);
    EXPECT_EQ(p.dir.read(WorkFileName), text);
    EXPECT_EQ(p.settings.resultsFile, "2026VK.VKG");
}

TEST(DataFiles, LoadResultsFile)
{
    Program p;
    // Stale values that a failed load must not leave in place.
    p.season.tableText = "stale";
    p.season.seasonYear = "2025";
    // A missing file returns -1, shows the open message with the name as caption, and clears the
    // table text.
    EXPECT_EQ(p.session.loadResultsFile("none.VKG"), -1);
    EXPECT_EQ(p.messageTexts(), std::vector<std::string> { "INP-OPEN出来ません" });
    EXPECT_EQ(p.notifier.messages[0].caption, "none.VKG");
    EXPECT_EQ(p.season.tableText, "");

    // The 15 bytes include the zero byte and "tail". Loading stops at the zero byte.
    p.dir.write("a.VKG", std::string("2026\tJ1\r\n\0tail", 15));
    EXPECT_EQ(p.session.loadResultsFile("a.VKG"), 0);
    EXPECT_EQ(p.season.tableText, "2026\tJ1\r\n") << "the text ends at a zero byte";
    EXPECT_EQ(p.session.loadedFile, "a.VKG");

    EXPECT_EQ(p.session.loadResultsFile(""), -1) << "the folder itself is no results file";
}

TEST(DataFiles, OpenUsesOnlyTheFileNameInTheProgramFolder)
{
    Program p;
    TempFolder elsewhere;
    elsewhere.write("2019VK.VKG", table("2019"));
    std::string line;
    // Only the final name of the chosen path is used, and it is looked up in the program folder.
    // The file is not there yet, so the open fails, yet the results file setting already names it.
    EXPECT_EQ(p.session.openChosenFile(elsewhere.path("2019VK.VKG"), line).status, -1);
    EXPECT_EQ(p.messageTexts(), std::vector<std::string> { "INP-OPEN出来ません" });
    EXPECT_TRUE(p.season.empty());
    EXPECT_EQ(p.settings.resultsFile, "2019VK.VKG");

    p.dir.write("2019VK.VKG", table("2019"));
    // With the file copied into the program folder, the same chosen path opens it and reports the
    // name on the status line.
    EXPECT_EQ(p.session.openChosenFile(elsewhere.path("2019VK.VKG"), line).status, 0);
    EXPECT_EQ(p.season.teams.size(), 2u);
    EXPECT_EQ(toUtf8(line), "  読込ファイル2019VK.VKG");
    EXPECT_EQ(p.session.loadedFile, "2019VK.VKG");
}

TEST(DataFiles, CategoryReloadReadsTheFileAgain)
{
    Program p;
    p.dir.write("2026VK.VKG", table());
    p.settings.resultsFile = "2026VK.VKG";
    // Category 0 shows the J1 teams and category 1 the two teams of the J2 row. The choice is kept
    // in the settings.
    ASSERT_EQ(p.session.reloadCategory(0).status, 0);
    EXPECT_EQ(p.season.teams.size(), 2u);
    ASSERT_EQ(p.session.reloadCategory(1).status, 0);
    EXPECT_EQ(p.settings.category, 1);
    ASSERT_EQ(p.season.teams.size(), 2u);
    EXPECT_EQ(toUtf8(p.season.teams[0]->name) + toUtf8(p.season.teams[1]->name), "西原東野");
}

TEST(DataFiles, DatedCopy)
{
    Program p;
    p.dir.write("2026VK.VKG", table());
    p.settings.resultsFile = "2026VK.VKG";
    std::string line;
    // The results file is copied unchanged under the dated name, and the status line gives the
    // copy's full path.
    ASSERT_EQ(writeDatedCopy(p.files, p.settings.resultsFile, "2026", "20260315", line), 0);
    EXPECT_EQ(p.dir.read("2026VK_20260315.VKG"), table());
    EXPECT_EQ(toUtf8(line), "  出力ファイル名： " + p.dir.folder() + "2026VK_20260315.VKG");

    // Counting the earlier copy as the first write, the next copy's write fails, and its full path
    // becomes the caption.
    p.writer.failAt = 2;
    EXPECT_EQ(writeDatedCopy(p.files, p.settings.resultsFile, "2026", "20260316", line), -1);
    EXPECT_EQ(p.messageTexts(), std::vector<std::string> { "ファイルに書き込めません" });
    EXPECT_EQ(p.notifier.messages[0].caption, p.dir.folder() + "2026VK_20260316.VKG");

    // With the results file missing, the copy reports the open message. The listing shows that
    // neither failed copy left a file.
    p.settings.resultsFile = "gone.VKG";
    EXPECT_EQ(writeDatedCopy(p.files, p.settings.resultsFile, "2026", "20260317", line), -1);
    EXPECT_EQ(p.messageTexts().back(), "INP-OPEN出来ません");
    EXPECT_EQ(p.dir.listing(), "2026VK.VKG 2026VK_20260315.VKG");
}

TEST(DataFiles, ReadOnlyFolderFailsSafely)
{
    Program p;
    AtomicFileWriter real;
    SeasonSession session(p.dir.folder(), real, p.notifier);
    p.dir.write("2026VK.VKG", "stored before");
    std::filesystem::permissions(p.dir.folder(),
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    // When a write still succeeds after write permission is removed, permissions are restored and
    // the test is skipped, because the failure path cannot be reached.
    if (real.writeFile(p.dir.path("probe"), "x")) {
        std::filesystem::permissions(p.dir.folder(), std::filesystem::perms::owner_all);
        GTEST_SKIP() << "this user can write into read-only folders";
    }
    session.pasteConverted(table());
    // Permissions are restored before any assertion, so the temporary folder can still be removed
    // when an expectation fails.
    std::filesystem::permissions(p.dir.folder(), std::filesystem::perms::owner_all);
    EXPECT_EQ(p.messageTexts(), std::vector<std::string> { "ファイルに書き込めません" });
    EXPECT_EQ(p.dir.read("2026VK.VKG"), "stored before");
    EXPECT_EQ(p.dir.listing(), "2026VK.VKG");
}

TEST(DataFiles, RealPasteStoresTheSeasonFileByteForByte)
{
    const std::string paste = test::readTestData("paste-2019.txt");
    const std::string expected = test::readTestData("2019VK.VKG");
    Program p;
    ASSERT_EQ(p.session.pasteConverted(pasteTextFromUtf8(paste)).status, 0);
    // Compared with == so a mismatch does not print both whole files.
    EXPECT_TRUE(p.dir.read("2019VK.VKG") == expected) << "the stored season file differs from 2019VK.VKG";
    EXPECT_EQ(p.season.teams.size(), 18u);
}

} // namespace
} // namespace tabelix

namespace tabelix {
namespace {

// The folder is the system's own bytes end to end; only names pass through
// code page 932, and a chosen name it cannot hold is refused, not mangled.
TEST(DataFiles, FoldersKeepTheirOwnBytes)
{
    TempFolder base;
    // The folder name holds characters that code page 932 cannot represent.
    const std::string folder = base.folder() + "fold-é😀〜/";
    std::filesystem::create_directory(folder);
    RecordingNotifier notifier;
    AtomicFileWriter writer;
    SeasonSession session(folder, writer, notifier);
    ASSERT_EQ(session.pasteConverted(table()).status, 0);
    EXPECT_TRUE(notifier.messages.empty());
    EXPECT_TRUE(std::filesystem::exists(folder + "2026VK.VKG"));
    EXPECT_EQ(session.writeSettings(), 0);
    EXPECT_TRUE(std::filesystem::exists(folder + SettingsFileName));
    // The base folder holds only that folder, so no file was written under a converted or altered
    // folder name.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(base.folder()), {}), 1);

    std::string name;
    // Only the final name is converted. A directory part with é does not matter.
    EXPECT_TRUE(cp932FileName("/somewhere/fold-é/2019VK.VKG", name));
    EXPECT_EQ(name, "2019VK.VKG");
    EXPECT_TRUE(cp932FileName("/x/横浜.VKG", name));
    EXPECT_EQ(name, toCp932("横浜.VKG"));
    EXPECT_FALSE(cp932FileName("/x/é.VKG", name));
    EXPECT_FALSE(cp932FileName("/x/a〜b.VKG", name)) << "a best-fit stand-in would name another file";

    std::string line = "kept";
    // A name that cannot be converted fails with one message. The status line and the results file
    // stay as they were.
    EXPECT_EQ(session.openChosenFile(folder + "é.VKG", line).status, -1);
    EXPECT_EQ(line, "kept");
    EXPECT_EQ(session.settings.resultsFile, "2026VK.VKG");
    ASSERT_EQ(notifier.messages.size(), 1u);
    EXPECT_EQ(toUtf8(notifier.messages[0].text), "このファイル名は使えません");
}

TEST(DataFiles, OneWriterPerFolder)
{
    TempFolder dir;
    {
        // A second lock on the same folder fails after its wait argument, while a lock on another
        // folder is independent. All three locks end at the closing brace.
        FolderLock first;
        ASSERT_TRUE(first.acquire(dir.folder(), 0));
        FolderLock second;
        EXPECT_FALSE(second.acquire(dir.folder(), 100));
        TempFolder other;
        FolderLock elsewhere;
        EXPECT_TRUE(elsewhere.acquire(other.folder(), 0));
    }
    FolderLock again;
    EXPECT_TRUE(again.acquire(dir.folder(), 0)) << "the lock ends with its holder";

    // A read-only session writes nothing and says why.
    RecordingNotifier notifier;
    AtomicFileWriter writer;
    SeasonSession session(dir.folder(), writer, notifier);
    session.readOnly = true;
    // With readOnly set, the paste is refused and the dated copy fails. writeSettings still
    // returns 0, yet the listing shows that only the lock file exists.
    EXPECT_TRUE(session.pasteConverted(table()).refused);
    std::string line;
    EXPECT_EQ(session.saveDatedCopy("20260315", line), -1);
    EXPECT_EQ(session.writeSettings(), 0);
    // The three calls produce two messages; the first one explains that the folder is in use.
    EXPECT_EQ(notifier.messages.size(), 2u);
    EXPECT_EQ(toUtf8(notifier.messages[0].text), "このフォルダーは別のTabelix2026が使用中です");
    EXPECT_EQ(dir.listing(), ".Tabelix2026.lock");
}

// A file to paste is read as UTF-8 when it is valid UTF-8, else as code page
// 932 when the code page defines every byte of it: the program's own season
// file pastes back to itself. Other bytes are refused before anything changes:
// no replacement character ever reaches a season file.
TEST(DataFiles, PastedFilesAreUtf8OrCodePage932)
{
    const std::string season = test::readTestData("2019VK.VKG");
    const std::string utf8 = test::readTestData("paste-2019.txt");
    const struct {
        const char* what;
        std::string bytes;
    } accepted[] = {
        { "code page 932", season },
        { "UTF-8", utf8 },
        { "UTF-8 with a byte-order mark", "\xEF\xBB\xBF" + utf8 },
    };
    // Each accepted encoding must store a season file identical to the reference code page 932
    // file.
    for (const auto& c : accepted) {
        SCOPED_TRACE(c.what);
        Program p;
        p.dir.write("in.txt", c.bytes);
        const BuildResult result = p.session.pasteFile(p.dir.path("in.txt"));
        ASSERT_TRUE(result.stored) << testing::PrintToString(p.messageTexts());
        EXPECT_TRUE(p.dir.read("2019VK.VKG") == season);
        EXPECT_EQ(p.settings.resultsFile, "2019VK.VKG");
    }

    const struct {
        const char* what;
        std::string bytes;
    } refused[] = {
        { "UTF-8 with a stray byte", utf8.substr(0, 100) + "\x81\x20" + utf8.substr(100) },
        { "code page 932 with an undefined pair", season + "\x85\x40\r\n" },
        { "code page 932 with an undefined byte", "\xFD" + season },
        { "byte-order mark before code page 932", "\xEF\xBB\xBF" + season },
        { "UTF-16",
          std::string("\xFF\xFE"
                      "2\0"
                      "0\0",
                      6) },
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.what);
        Program p;
        // A season is built first so the test can check that a refused file leaves it shown.
        ASSERT_EQ(p.session.buildText(table("2026")).status, 0);
        p.dir.write("2019VK.VKG", "stored before");
        p.dir.write(WorkFileName, "earlier text");
        p.dir.write("in.txt", c.bytes);
        const BuildResult result = p.session.pasteFile(p.dir.path("in.txt"));
        // Refused files store nothing and give a single message whose caption is the file's path.
        // The shown season, the season file and the work file all stay unchanged.
        EXPECT_TRUE(result.refused);
        EXPECT_FALSE(result.stored);
        EXPECT_EQ(p.messageTexts(), std::vector<std::string> { "文字コードがUTF-8でもコードページ932でもありません" });
        EXPECT_EQ(p.notifier.messages[0].caption, p.dir.path("in.txt"));
        EXPECT_EQ(p.season.teams.size(), 2u) << "the season shown stays";
        EXPECT_EQ(p.dir.read("2019VK.VKG"), "stored before");
        EXPECT_EQ(p.dir.read(WorkFileName), "earlier text");
    }

    Program missing;
    // A missing file is refused with the open message.
    EXPECT_TRUE(missing.session.pasteFile(missing.dir.path("none.txt")).refused);
    EXPECT_EQ(missing.messageTexts(), std::vector<std::string> { "INP-OPEN出来ません" });
}

// What lies around the table never names the season file; a category with two
// years stores nothing and keeps the text in the work file.
TEST(DataFiles, PasteIsStoredUnderTheYearOfItsRows)
{
    Program p;
    p.dir.write("2024VK.VKG", table("2024"));
    // A note line follows the table. The file is still named by the year of the rows, 2025, and
    // the stored file includes the note.
    const std::string noted = table("2025") + toCp932("\r\n※ 日程は変更になる場合があります\r\n");
    ASSERT_TRUE(p.session.pasteConverted(noted).stored);
    EXPECT_EQ(p.settings.resultsFile, "2025VK.VKG");
    EXPECT_EQ(p.dir.read("2025VK.VKG"), noted);
    EXPECT_EQ(p.dir.listing(), "2024VK.VKG 2025VK.VKG TabelixWORK.VKG");

    // A J1 row of 2024 is added to the 2025 table.
    const std::string mixed =
        table("2025") + toCp932("2024\tJ1\t第38節\t24/12/08(日)\t14:00\t北浜\t1-1\t南町\t\t1\r\n");
    const BuildResult result = p.session.pasteConverted(mixed);
    // The build fails, so nothing is stored and the work file keeps the mixed text. Both season
    // files and the results file setting remain as they were.
    EXPECT_EQ(result.status, -1);
    EXPECT_FALSE(result.stored);
    EXPECT_EQ(p.messageTexts(), std::vector<std::string> { "年度が複数あります: 2025 / 2024" });
    EXPECT_EQ(p.dir.read("2024VK.VKG"), table("2024"));
    EXPECT_EQ(p.dir.read("2025VK.VKG"), noted);
    EXPECT_EQ(p.dir.read(WorkFileName), mixed);
    EXPECT_EQ(p.settings.resultsFile, "2025VK.VKG");
}

TEST(DataFiles, Utf8ResultsFilesReadAsPastedText)
{
    // A byte-order mark alone is enough. Without one, valid UTF-8 needs at least one non-ASCII
    // character, and code page 932 bytes do not count as UTF-8.
    EXPECT_TRUE(looksLikeUtf8("\xEF\xBB\xBF"
                              "2026"));
    EXPECT_TRUE(looksLikeUtf8("２０２６\tJ1"));
    EXPECT_FALSE(looksLikeUtf8("2026\tJ1")) << "ASCII alone says nothing";
    EXPECT_FALSE(looksLikeUtf8(toCp932("2026\t横浜FM\tｱｳｪｲ")));

    Program p;
    // A results file written in UTF-8 with full-width characters is converted like a paste on
    // loading, so its text ends up in code page 932 with ASCII digits.
    p.dir.write("u.VKG", "２０２６\tJ1\t第１節第１日\t26/02/14(土)\t14:00\tＡ\t２－１\tＢ\r\n");
    ASSERT_EQ(p.session.loadResultsFile("u.VKG"), 0);
    EXPECT_EQ(p.season.tableText, toCp932("2026\tJ1\t第1節第1日\t26/02/14(土)\t14:00\tA\t2-1\tB\r\n"));
    EXPECT_EQ(p.session.build().teams, 2);
}

} // namespace
} // namespace tabelix
