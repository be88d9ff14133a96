/*
 * Checks how readSettingsFile parses KEY=value lines into Settings and how writeSettingsFile
 * writes them back through a file writer. SeasonSession wraps both for a folder, reading at start
 * and writing at close. Each case gets its own TempFolder, and a RecordingNotifier keeps every
 * message shown to the user with its text and caption. An AtomicFileWriter or a FailingFileWriter
 * chooses how the write goes. A missing file reads as -1 and an unreadable one as -2; either way a
 * message names the file's full path.
 */
#include "season/Settings.h"

#include "FailingFileWriter.h"
#include "RecordingNotifier.h"
#include "season/AtomicFile.h"
#include "season/Cp932.h"
#include "season/SeasonSession.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <tuple>

namespace tabelix {
namespace {

using test::FailingFileWriter;
using test::RecordingNotifier;
using test::TempFolder;

// fontDelta is preset to 5 so that reading can be seen to reset it. The helper expects status 0,
// so it only suits files that exist and can be read.
Settings readFrom(const std::string& fileText, RecordingNotifier& notifier)
{
    TempFolder dir;
    dir.write(SettingsFileName, fileText);
    Settings s;
    s.fontDelta = 5;
    EXPECT_EQ(readSettingsFile(dir.folder(), s, notifier), 0);
    return s;
}

TEST(Settings, MissingFileShowsThePathAndKeepsTheDefaults)
{
    TempFolder dir;
    RecordingNotifier notifier;
    Settings s;
    s.resultsFile = "stale";
    // Even on -1 the fields go back to their defaults, so a stale resultsFile left in the object
    // is cleared.
    EXPECT_EQ(readSettingsFile(dir.folder(), s, notifier), -1);
    ASSERT_EQ(notifier.messages.size(), 1u);
    EXPECT_EQ(notifier.messages[0].text, jp("OPEN不可"));
    EXPECT_EQ(notifier.messages[0].caption, dir.folder() + "Tabelix2026.ini");
    EXPECT_EQ(s.resultsFile, "");
    EXPECT_EQ(s.initialView, 10);
    EXPECT_EQ(s.fontSize, 0);
    // A fontSize of 0 means the design size; the later test shows fontPoints() giving 9 for it.
    EXPECT_EQ(s.fontPoints(), Settings::DesignFontPoints);
}

TEST(Settings, ReadsEveryKeyInAnyCaseAndOrder)
{
    RecordingNotifier notifier;
    const std::string team = jp("横浜FM");
    // Keys come in mixed case and any order. The web value keeps its own '=' because only the
    // first one splits key from value. An unknown key such as note gives no message.
    Settings s = readFrom("sw=30\r\nfile=2026VK.VKG\r\nWEB=https://example.org/a?b=1\r\nCbox=2\r\n"
                          "team="
                              + team + "\r\nfont=11\r\ncateg=1\r\nnote=ignored\r\n",
                          notifier);
    EXPECT_TRUE(notifier.messages.empty());
    EXPECT_EQ(s.resultsFile, "2026VK.VKG");
    EXPECT_EQ(s.webAddress, "https://example.org/a?b=1");
    EXPECT_EQ(s.layoutIndex, 2);
    EXPECT_EQ(s.baseTeam, team);
    EXPECT_EQ(s.fontSize, 11);
    EXPECT_EQ(s.category, 1);
    EXPECT_EQ(s.initialView, 30);
    EXPECT_EQ(s.fontDelta, 0) << "a pending font change never survives a start";
}

TEST(Settings, OnlySwGivenStartsWithViewAndDefaults)
{
    RecordingNotifier notifier;
    Settings s = readFrom("SW=50\n", notifier);
    EXPECT_EQ(s.initialView, 50);
    EXPECT_EQ(s.category, 0);
    EXPECT_EQ(s.resultsFile, "");
    EXPECT_EQ(s.fontPoints(), 9);
}

TEST(Settings, NumbersAndRanges)
{
    struct Case {
        const char* line;
        int layout, font, categ, view;
    };
    // The cases show the accepted ranges: CBOX takes 1 but not 3 or -1, Categ takes 2 but not 7,
    // and Font takes 6 to 72. Leading spaces and a plus sign are skipped and trailing text is
    // ignored, so "+12pt" gives 12 and "41x" gives 41. A value that overflows is rejected. A
    // rejected value keeps its default, yet an empty SW reads as 0, not 10.
    const Case cases[] = {
        { "CBOX=1", 1, 0, 0, 10 },   { "CBOX=3", 0, 0, 0, 10 },       { "CBOX=-1", 0, 0, 0, 10 },
        { "Categ=2", 0, 0, 2, 10 },  { "Categ=7", 0, 0, 0, 10 },      { "Font=6", 0, 6, 0, 10 },
        { "Font=72", 0, 72, 0, 10 }, { "Font=5", 0, 0, 0, 10 },       { "Font=73", 0, 0, 0, 10 },
        { "Font=abc", 0, 0, 0, 10 }, { "Font= +12pt", 0, 12, 0, 10 }, { "Font=99999999999999", 0, 0, 0, 10 },
        { "SW=", 0, 0, 0, 0 },       { "SW=41x", 0, 0, 0, 41 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        RecordingNotifier notifier;
        Settings s = readFrom(std::string(c.line) + "\r\n", notifier);
        EXPECT_EQ(s.layoutIndex, c.layout);
        EXPECT_EQ(s.fontSize, c.font);
        EXPECT_EQ(s.category, c.categ);
        EXPECT_EQ(s.initialView, c.view);
    }
}

TEST(Settings, ResultsFileIsReducedToItsName)
{
    const std::string hyo = jp("表"); // 0x95 0x5C: its second byte looks like '\'
    // Only the last path component is kept, after either kind of separator. The double-byte
    // character must stay whole, and "..", or a name ending in a separator, leaves no name at all.
    const std::pair<std::string, std::string> cases[] = {
        { "2019VK.VKG", "2019VK.VKG" },
        { "../../etc/passwd", "passwd" },
        { "/tmp/x/2019VK.VKG", "2019VK.VKG" },
        { "C:\\data\\2019VK.VKG", "2019VK.VKG" },
        { hyo + ".VKG", hyo + ".VKG" },
        { "..", "" },
        { "dir/", "" },
    };
    for (const auto& [value, name] : cases) {
        SCOPED_TRACE(value);
        RecordingNotifier notifier;
        EXPECT_EQ(readFrom("FILE=" + value + "\r\n", notifier).resultsFile, name);
    }
}

// Lines are read whole, however long: a long web address or team name is
// written back as it was read, and the tail of a long line is no key.
TEST(Settings, LaterLineWinsAndLongValuesStayWhole)
{
    TempFolder dir;
    RecordingNotifier notifier;
    // The web value runs past 400 bytes and ends in text that looks like SW=30. If the line were
    // read in pieces, that tail would become a key and set initialView to 30 instead of 20.
    const std::string web = "https://example.org/" + std::string(403, 'w') + "SW=30";
    const std::string team(300, 'T');
    // Team appears twice, so the later line must win. The last line also has no line end.
    dir.write(SettingsFileName, "SW=20\r\nWeb=" + web + "\r\nTeam=A\nTeam=" + team);
    Settings s;
    ASSERT_EQ(readSettingsFile(dir.folder(), s, notifier), 0);
    EXPECT_EQ(s.webAddress, web);
    EXPECT_EQ(s.initialView, 20);
    EXPECT_EQ(s.baseTeam, team) << "a last line without line end is read too";

    // Writing and reading again must give back both long values unchanged.
    AtomicFileWriter writer;
    ASSERT_EQ(writeSettingsFile(dir.folder(), s, writer, notifier), 0);
    Settings back;
    ASSERT_EQ(readSettingsFile(dir.folder(), back, notifier), 0);
    EXPECT_EQ(back.webAddress, web);
    EXPECT_EQ(back.baseTeam, team);
    EXPECT_TRUE(notifier.messages.empty());
}

// A settings file that is there but cannot be read is the user's still: it
// is said once and the close leaves it as it is. Only a missing file is
// written at close.
TEST(Settings, AnUnreadableFileIsKeptAndNotWrittenAtClose)
{
    // A file one byte over MaxReadBytes, a folder standing where the file should be, and no file
    // at all.
    TempFolder tooLarge, folderInstead, missing;
    {
        std::ofstream(tooLarge.path(SettingsFileName)) << "FILE=2026VK.VKG\r\n";
        // resize_file pads the file, so its first bytes are still the written line and can be
        // checked afterwards.
        std::filesystem::resize_file(tooLarge.path(SettingsFileName), MaxReadBytes + 1);
    }
    std::filesystem::create_directory(folderInstead.path(SettingsFileName));
    const struct {
        const TempFolder& dir;
        int read;
        const char* message;
    } cases[] = {
        { tooLarge, -2, "設定ファイルが大きすぎます（64MBまで）。読まずに残し、終了時も書き換えません" },
        { folderInstead, -2, "設定ファイルを読めません。そのまま残し、終了時も書き換えません" },
        { missing, -1, "OPEN不可" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        RecordingNotifier notifier;
        AtomicFileWriter writer;
        // readSettings runs as at start and writeSettings as at close. writeSettings returns 0
        // even when it leaves the file alone, and the one message comes from the read.
        SeasonSession session(c.dir.folder(), writer, notifier);
        EXPECT_EQ(session.readSettings(), c.read);
        session.settings.resultsFile = "other.VKG";
        EXPECT_EQ(session.writeSettings(), 0);
        ASSERT_EQ(notifier.messages.size(), 1u) << "said once";
        EXPECT_EQ(toUtf8(notifier.messages[0].text), c.message);
        EXPECT_EQ(notifier.messages[0].caption, c.dir.folder() + "Tabelix2026.ini");
    }
    // The oversized file keeps its size and start, and the folder is still a folder; only the
    // missing case gets a new file with the changed name.
    EXPECT_EQ(std::filesystem::file_size(tooLarge.path(SettingsFileName)), MaxReadBytes + 1);
    EXPECT_EQ(tooLarge.read(SettingsFileName).substr(0, 17), "FILE=2026VK.VKG\r\n");
    EXPECT_TRUE(std::filesystem::is_directory(folderInstead.path(SettingsFileName)));
    EXPECT_EQ(missing.read(SettingsFileName).substr(0, 16), "FILE=other.VKG\r\n") << "a missing file is made";
}

TEST(Settings, WritesTheSevenLinesWithTheFontChange)
{
    TempFolder dir;
    RecordingNotifier notifier;
    FailingFileWriter writer;
    Settings s;
    s.resultsFile = "2026VK.VKG";
    s.webAddress = "https://example.org/";
    s.layoutIndex = 1;
    s.baseTeam = "Non";
    s.fontSize = 9;
    s.fontDelta = 2;
    s.category = 1;
    s.initialView = 30;
    ASSERT_EQ(writeSettingsFile(dir.folder(), s, writer, notifier), 0);
    // Seven keys in a fixed order, each ending in CRLF. Font is written as fontSize plus
    // fontDelta, 9 + 2 = 11.
    EXPECT_EQ(dir.read(SettingsFileName),
              "FILE=2026VK.VKG\r\nWeb=https://example.org/\r\nCBOX=1\r\nTeam=Non\r\n"
              "Font=11\r\nCateg=1\r\nSW=30\r\n");

    Settings back;
    ASSERT_EQ(readSettingsFile(dir.folder(), back, notifier), 0);
    EXPECT_EQ(back.resultsFile, s.resultsFile);
    EXPECT_EQ(back.webAddress, s.webAddress);
    EXPECT_EQ(back.baseTeam, s.baseTeam);
    EXPECT_EQ(back.fontSize, 11);
    EXPECT_EQ(back.initialView, 30);
    EXPECT_TRUE(notifier.messages.empty());
}

// The window's place and layout have lines of their own; lines of keys this
// version does not know are written back as they were read, so an older or
// newer copy of the program finds its settings again.
TEST(Settings, WindowLinesAndUnknownKeysSurviveARoundTrip)
{
    TempFolder dir;
    RecordingNotifier notifier;
    AtomicFileWriter writer;
    // Mixed-case known keys, a blank line and two unknown keys, one of them with a second '=' in
    // its value.
    dir.write(SettingsFileName,
              "FILE=a.VKG\r\nZoom=3\r\nwindow=-1920,40,1000,700,1\r\nLayout=2,640\r\n"
              "\r\nFutureKey=x=y\r\n");
    Settings s;
    ASSERT_EQ(readSettingsFile(dir.folder(), s, notifier), 0);
    EXPECT_TRUE(s.mainWindowPlace.known);
    EXPECT_EQ(std::make_tuple(s.mainWindowPlace.left, s.mainWindowPlace.top, s.mainWindowPlace.width,
                              s.mainWindowPlace.height, s.mainWindowPlace.maximized),
              std::make_tuple(-1920, 40, 1000, 700, true));
    EXPECT_EQ(s.closedLayout, 2);
    EXPECT_EQ(s.splitPermille, 640);
    ASSERT_EQ(writeSettingsFile(dir.folder(), s, writer, notifier), 0);
    // The seven standard lines come first with their defaults, then Window and Layout with their
    // key case normalised. The unknown lines follow in the order read, and the blank line is
    // dropped.
    EXPECT_EQ(dir.read(SettingsFileName),
              "FILE=a.VKG\r\nWeb=\r\nCBOX=0\r\nTeam=Non\r\nFont=9\r\nCateg=0\r\nSW=10\r\n"
              "Window=-1920,40,1000,700,1\r\nLayout=2,640\r\nZoom=3\r\nFutureKey=x=y\r\n");

    // A damaged line is no place: the window starts in its default one.
    const struct {
        const char* line;
        bool placeKnown;
        int layout;
        int split;
    } cases[] = {
        { "Window=10,20,300\r\n", false, -1, 500 }, { "Window=10,20,0,400,0\r\n", false, -1, 500 },
        { "Window=a,b,c,d,e\r\n", false, -1, 500 }, { "Layout=7,500\r\n", false, -1, 500 },
        { "Layout=1,5\r\n", false, 1, 500 },        { "Layout=1\r\n", false, -1, 500 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        dir.write(SettingsFileName, c.line);
        ASSERT_EQ(readSettingsFile(dir.folder(), s, notifier), 0);
        EXPECT_EQ(s.mainWindowPlace.known, c.placeKnown);
        EXPECT_EQ(s.closedLayout, c.layout);
        EXPECT_EQ(s.splitPermille, c.split);
        // Reusing s shows that every read starts from defaults: place, layout, split and the
        // unknown lines left by the earlier read are all cleared.
        EXPECT_TRUE(s.otherLines.empty());
    }
    EXPECT_TRUE(notifier.messages.empty());
}

TEST(Settings, WrittenFontStaysInTheReadableRange)
{
    const struct {
        int size, delta, written;
    } cases[] = { { 0, 0, 9 }, { 0, 2, 11 }, { 72, 1, 72 }, { 6, -3, 6 } };
    for (const auto& c : cases) {
        Settings s;
        s.fontSize = c.size;
        s.fontDelta = c.delta;
        EXPECT_EQ(s.fontSizeToWrite(), c.written) << c.size << " " << c.delta;
    }
}

TEST(Settings, AFailedWriteIsShownAndKeepsTheOldFile)
{
    TempFolder dir;
    dir.write(SettingsFileName, "FILE=old.VKG\r\n");
    RecordingNotifier notifier;
    FailingFileWriter writer;
    // failAt = 1 makes the first write step fail. The call returns -1, shows the path once and
    // leaves the old file's bytes in place.
    writer.failAt = 1;
    EXPECT_EQ(writeSettingsFile(dir.folder(), Settings {}, writer, notifier), -1);
    ASSERT_EQ(notifier.messages.size(), 1u);
    EXPECT_EQ(notifier.messages[0].text, jp("OPEN不可"));
    EXPECT_EQ(notifier.messages[0].caption, dir.folder() + "Tabelix2026.ini");
    EXPECT_EQ(dir.read(SettingsFileName), "FILE=old.VKG\r\n");
}

} // namespace
} // namespace tabelix
