/*
 * Checks that the tool's writing commands protect the user's files: a failed paste keeps the
 * season file, a FolderLock lets one writer use a folder at a time, demo refuses to replace
 * existing files, --out refuses any path that reaches an input, and size limits stop oversized
 * tables and pictures. Each test builds its own TempFolder, writes inputs (mostly the one-row
 * J1Line, converted to code page 932 where a results file is read), runs the tool through the
 * shared tabelix() helper, and checks the exit code, the stderr message and the folder listing to
 * show nothing else was written. Some tests hold a lock in this process, or create links, a FIFO
 * or a device node with POSIX calls.
 */
#include "season/Cp932.h"
#include "season/FolderLock.h"
#include "TempFolder.h"
#include "TestData.h"
#include "ToolRun.h"

#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <thread>

namespace tabelix {
namespace {

using test::TempFolder;
using test::ToolRun;

// The scratch folder is static, so all tests in this file share one folder for runTool.
ToolRun tabelix(const std::vector<std::string>& args)
{
    static TempFolder scratch;
    return test::runTool(args, scratch);
}

// One J1 row with a CRLF line end; written as is it is UTF-8 paste text, and through toCp932 it
// becomes a season file.
const char* const J1Line = "2026\tJ1\t第1節第1日\t26/02/14(土)\t14:00\tA\t2-1\tB\tS\t1,000\r\n";

// A paste that builds nothing stores nothing and says so; the season file of
// the year stays byte-identical.
TEST(CliFileSafety, FailedPasteKeepsTheSeasonFile)
{
    TempFolder dir;
    dir.write("2026VK.VKG", "a stored season");
    dir.write("junk.txt", "no match list here\n");
    const ToolRun run = tabelix({ "paste", dir.path("junk.txt"), "--dir", dir.folder() });
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find("登録がゼロ件です。"), std::string::npos) << run.err;
    // The existing season file of the year is left untouched by the failed paste.
    EXPECT_EQ(dir.read("2026VK.VKG"), "a stored season");
    // The work file keeps the pasted text, with its line end stored as CRLF.
    EXPECT_EQ(dir.read("TabelixWORK.VKG"), "no match list here\r\n") << "the pasted text is kept";

    dir.write("old.txt", "1999\tJ1\t第1節\t99/03/06(土)\t\tA\t1-0\tB\t\t1\n");
    const ToolRun old = tabelix({ "paste", dir.path("old.txt"), "--dir", dir.folder() });
    EXPECT_EQ(old.exitCode, 1) << "rows without team data are no season";
    // No file is created for the year of the refused rows.
    EXPECT_FALSE(dir.exists("1999VK.VKG"));
}

// A second writer on the folder waits, then gives up with the message.
TEST(CliFileSafety, OneWriterPerFolder)
{
    TempFolder dir;
    dir.write("clip.txt", J1Line);
    FolderLock held;
    // This process holds the lock for the whole run, so the tool's paste must find the folder in
    // use.
    ASSERT_TRUE(held.acquire(dir.folder(), 0));
    const ToolRun blocked = tabelix({ "paste", dir.path("clip.txt"), "--dir", dir.folder() });
    EXPECT_EQ(blocked.exitCode, 1);
    EXPECT_NE(blocked.err.find("このフォルダーは別のTabelix2026が使用中です"), std::string::npos) << blocked.err;
    // The blocked paste writes no season file.
    EXPECT_FALSE(dir.exists("2026VK.VKG"));
}

// A lock file that cannot be used stops every command that writes, and the
// message names the lock file and the reason.
TEST(CliFileSafety, AnUnusableLockFileStopsTheWriters)
{
    TempFolder dir;
    dir.write("clip.txt", J1Line);
    dir.write("j1.VKG", toCp932(J1Line));
    const std::string lockFile = dir.folder() + FolderLock::FileName;
    // A directory at the lock file's path means the lock cannot be taken.
    std::filesystem::create_directory(lockFile);
    const std::vector<std::vector<std::string>> commands = {
        { "paste", dir.path("clip.txt"), "--dir", dir.folder() },
        { "predict", dir.path("j1.VKG"), "--dir", dir.folder(), "--base-team-wins", "A" },
        { "demo", dir.folder() },
    };
    for (const auto& args : commands) {
        SCOPED_TRACE(args[0]);
        const ToolRun run = tabelix(args);
        EXPECT_EQ(run.exitCode, 1);
        // The message names the lock file's full path followed by ": " and the reason.
        EXPECT_NE(run.err.find(lockFile + ": "), std::string::npos) << run.err;
        EXPECT_NE(run.err.find("フォルダーです"), std::string::npos) << run.err;
    }
    // The listing shows only the directory made above and the two inputs.
    EXPECT_EQ(dir.listing(), ".Tabelix2026.lock clip.txt j1.VKG") << "nothing written";
}

// The demo never replaces a file: a season of this year or a settings file
// (even a link to none) stops it before it writes anything.
TEST(CliFileSafety, DemoReplacesNoFile)
{
    const std::time_t now = std::time(nullptr);
    std::tm local {};
    localtime_r(&now, &local);
    // The demo's season is named after the current local year, so the test computes the same name.
    const std::string season = std::to_string(local.tm_year + 1900) + "VK.VKG";
    const struct {
        const char* existing;
        const char* absent;
    } cases[] = { { "season", "Tabelix2026.ini" }, { "Tabelix2026.ini", nullptr }, { "link", nullptr } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.existing);
        TempFolder dir;
        // The "season" case uses the year's season name; the settings and link cases both use the
        // settings file name.
        std::string name = std::string(c.existing) == "season" ? season : "Tabelix2026.ini";
        if (std::string(c.existing) == "link")
            std::filesystem::create_symlink(dir.path("nowhere"), dir.path(name));
        else
            dir.write(name, "the user's own");
        const ToolRun run = tabelix({ "demo", dir.folder() });
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_NE(run.err.find("'" + dir.path(name) + "' exists"), std::string::npos) << run.err;
        if (std::string(c.existing) == "link")
            EXPECT_TRUE(std::filesystem::is_symlink(dir.path(name)));
        else
            EXPECT_EQ(dir.read(name), "the user's own");
        // The other file the demo would write must not have been created either.
        EXPECT_FALSE(dir.exists(name == season ? "Tabelix2026.ini" : season)) << "nothing else written";
        // The demo must not create the dangling link's target by writing through it.
        EXPECT_FALSE(dir.exists("nowhere"));
    }
}

// --out never replaces what the command reads: the results file or the
// predictions, named again, through a symbolic link or a hard link.
TEST(CliFileSafety, OutputIsNeverAnInput)
{
    TempFolder dir;
    const std::string table = toCp932(J1Line);
    dir.write("j1.VKG", table);
    dir.write("p.jsm", "predictions");
    // A relative link target is resolved from the link's own folder, so link.VKG points at j1.VKG
    // there.
    std::filesystem::create_symlink("j1.VKG", dir.path("link.VKG"));
    // A hard link is the same file under a second name, so only comparing the files themselves can
    // tell it is the input.
    std::filesystem::create_hard_link(dir.path("j1.VKG"), dir.path("hard.VKG"));
    std::vector<std::vector<std::string>> cases = {
        { "view", "10", dir.path("j1.VKG"), "--out", dir.path("j1.VKG") },
        { "view", "10", dir.path("j1.VKG"), "--out", dir.path("link.VKG") },
        { "view", "10", dir.path("link.VKG"), "--out", dir.path("j1.VKG") },
        { "view", "10", dir.path("j1.VKG"), "--out", dir.path("hard.VKG") },
        { "view", "10", dir.path("j1.VKG"), "--predictions", dir.path("p.jsm"), "--out", dir.path("p.jsm") },
    };
#ifdef TABELIX_WITH_PICTURES
    cases.push_back({ "chart", "rank", dir.path("j1.VKG"), "--out", dir.path("hard.VKG") });
    cases.push_back({ "view", "10", dir.path("j1.VKG"), "--format", "svg", "--out", dir.path("j1.VKG") });
#endif
    for (const auto& args : cases) {
        SCOPED_TRACE(args.back());
        const ToolRun run = tabelix(args);
        // Each refusal is a usage error, exit code 2, before anything is written.
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_NE(run.err.find("is the input file"), std::string::npos) << run.err;
    }
    EXPECT_EQ(dir.read("j1.VKG"), table);
    EXPECT_EQ(dir.read("p.jsm"), "predictions");
    EXPECT_TRUE(std::filesystem::is_symlink(dir.path("link.VKG")));
    // No case left a new file behind.
    EXPECT_EQ(dir.listing(), "hard.VKG j1.VKG link.VKG p.jsm");

    // A loop of links names no file: refused, the links stay.
    std::filesystem::create_symlink("loop-b", dir.path("loop-a"));
    std::filesystem::create_symlink("loop-a", dir.path("loop-b"));
    const ToolRun loop = tabelix({ "view", "10", dir.path("j1.VKG"), "--out", dir.path("loop-a") });
    // A loop of links is a failure with exit code 1, not a usage error, and the message mentions
    // the loop.
    EXPECT_EQ(loop.exitCode, 1);
    EXPECT_NE(loop.err.find("loop"), std::string::npos) << loop.err;
    EXPECT_TRUE(std::filesystem::is_symlink(dir.path("loop-a")));

    // The longest name the system allows is written.
    const std::string longest = std::string(251, 'v') + ".txt";
    const ToolRun longName = tabelix({ "view", "10", dir.path("j1.VKG"), "--out", dir.path(longest) });
    EXPECT_EQ(longName.exitCode, 0) << longName.err;
    EXPECT_TRUE(dir.exists(longest));
}

TEST(CliFileSafety, PathsKeepTheirOwnBytes)
{
    TempFolder dir;
    // Folder names with bytes outside ASCII must be used exactly as given.
    for (const std::string name : { "fold-é😀/", "fold-〜/" }) {
        SCOPED_TRACE(name);
        std::filesystem::create_directory(dir.path(name));
        const std::string folder = dir.folder() + name;
        ToolRun demo = tabelix({ "demo", folder });
        ASSERT_EQ(demo.exitCode, 0) << demo.err;
        EXPECT_TRUE(std::filesystem::exists(folder + "Tabelix2026.ini"));
        std::ofstream(folder + "clip.txt") << J1Line;
        const ToolRun paste = tabelix({ "paste", folder + "clip.txt", "--dir", folder });
        ASSERT_EQ(paste.exitCode, 0) << paste.err;
        EXPECT_TRUE(std::filesystem::exists(folder + "2026VK.VKG"));
    }
    // Only the two folders made by the test exist, so the tool created no folder under a changed
    // name.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.folder()), {}), 2) << "no other folder made";
}

TEST(CliFileSafety, EmptyFolderIsAUsageError)
{
    TempFolder dir;
    dir.write("clip.txt", J1Line);
    // An empty folder argument is a usage error for both paste and demo.
    EXPECT_EQ(tabelix({ "paste", dir.path("clip.txt"), "--dir", "" }).exitCode, 2);
    EXPECT_EQ(tabelix({ "demo", "" }).exitCode, 2);
}

// --out: "-" is standard output, special files are written through, a link's
// target is replaced.
TEST(CliFileSafety, OutputTargets)
{
    TempFolder dir;
    dir.write("j1.VKG", toCp932(J1Line));
    // "-" sends the view to stdout instead of a file named "-".
    const ToolRun out = tabelix({ "view", "10", dir.path("j1.VKG"), "--out", "-" });
    ASSERT_EQ(out.exitCode, 0) << out.err;
    EXPECT_NE(out.out.find("01 A"), std::string::npos) << out.out;

    ASSERT_EQ(::mkfifo(dir.path("fifo").c_str(), 0600), 0);
    std::string fromFifo;
    // The reader thread opens the FIFO and reads to end of file; without a reader, the tool's open
    // for writing would block.
    std::thread reader([&] {
        std::ifstream in(dir.path("fifo"), std::ios::binary);
        fromFifo.assign(std::istreambuf_iterator<char>(in), {});
    });
    EXPECT_EQ(tabelix({ "view", "10", dir.path("j1.VKG"), "--out", dir.path("fifo") }).exitCode, 0);
    reader.join();
    // The FIFO carries the same bytes the view printed on stdout.
    EXPECT_EQ(fromFifo, out.out);
    // The FIFO itself is still there, not replaced by a regular file.
    EXPECT_TRUE(std::filesystem::is_fifo(dir.path("fifo")));

    dir.write("target.txt", "old");
    std::filesystem::create_symlink(dir.path("target.txt"), dir.path("link.txt"));
    EXPECT_EQ(tabelix({ "view", "10", dir.path("j1.VKG"), "--out", dir.path("link.txt") }).exitCode, 0);
    EXPECT_TRUE(std::filesystem::is_symlink(dir.path("link.txt")));
    // The link stays a link, and the file it points to now holds the view.
    EXPECT_EQ(dir.read("target.txt"), out.out);

    // A device node of the test's own (the null device), never the system's.
    if (::mknod(dir.path("null").c_str(), S_IFCHR | 0666, ::makedev(1, 3)) == 0) {
        EXPECT_EQ(tabelix({ "view", "10", dir.path("j1.VKG"), "--out", dir.path("null") }).exitCode, 0);
        EXPECT_TRUE(std::filesystem::is_character_file(dir.path("null")));
    }
}

TEST(CliFileSafety, PicturesAreBounded)
{
#ifndef TABELIX_WITH_PICTURES
    GTEST_SKIP() << "this build of the tool draws no pictures";
#endif
    TempFolder dir;
    // A team name of one mebibyte makes the picture too large to draw.
    const std::string longName(1 << 20, 'N');
    dir.write("wide.VKG", "2026\tJ1\t第1節第1日\t26/02/14(土)\t14:00\t" + longName + "\t2-1\tB\tS\t1,000\r\n");
    const ToolRun run = tabelix({ "view", "41", dir.path("wide.VKG"), "--format", "png", "--out", dir.path("x.png") });
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find("大きすぎます"), std::string::npos) << run.err;
    // A refused picture leaves no output file behind.
    EXPECT_FALSE(dir.exists("x.png"));
}

TEST(CliFileSafety, MessagesSayWhatHappened)
{
    TempFolder dir;
    // A 1999 row has no team data, so the file loads zero rows.
    dir.write("old.VKG", "1999\tJ1\t第1節\t99/03/06(土)\t\tA\t1-0\tB\t\t1\r\n");
    const ToolRun noTeam = tabelix({ "standings", dir.path("old.VKG") });
    EXPECT_EQ(noTeam.exitCode, 1);
    EXPECT_NE(noTeam.err.find("登録がゼロ件です。"), std::string::npos) << noTeam.err;

    // A results file saved as UTF-8 with full-width forms reads as a pasted text.
    dir.write("utf8.VKG", "２０２６\tJ1\t第１節第１日\t２６/０２/１４(土)\t14:00\tＡ\t２－１\tＢ\tS\t1,000\n");
    const ToolRun utf8 = tabelix({ "standings", dir.path("utf8.VKG") });
    ASSERT_EQ(utf8.exitCode, 0) << utf8.err;
    // The full-width Ａ has been read as the half-width A.
    EXPECT_EQ(utf8.out.substr(0, 3), "1\tA");
    // "２" takes three bytes in UTF-8, so the file still starts with the full-width form.
    EXPECT_EQ(dir.read("utf8.VKG").substr(0, 3), "２") << "the file itself is not rewritten";

    const ToolRun noView = tabelix({ "view", "999", dir.path("utf8.VKG") });
    EXPECT_EQ(noView.exitCode, 2);
    // An unknown view number is a usage error whose message lists the valid views.
    EXPECT_NE(noView.err.find("10, 11, 12"), std::string::npos) << noView.err;

    // Over the table limit, every command says so.
    dir.write("big.VKG", std::string((64u << 20) + 1, 'x'));
    for (const char* command : { "standings", "open-matches", "view" }) {
        SCOPED_TRACE(command);
        // The view command needs a view number before the file.
        const ToolRun big = std::string(command) == "view" ? tabelix({ command, "10", dir.path("big.VKG") })
                                                           : tabelix({ command, dir.path("big.VKG") });
        EXPECT_EQ(big.exitCode, 1);
        EXPECT_NE(big.err.find("表が大きすぎます（64MBまで）"), std::string::npos) << big.err;
    }
}

} // namespace
} // namespace tabelix
