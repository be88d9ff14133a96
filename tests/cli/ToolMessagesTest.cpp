#include "season/Cp932.h"
#include "season/TableFixture.h"
#include "TempFolder.h"
#include "ToolRun.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace tabelix {
namespace {

using test::TempFolder;
using test::ToolRun;

ToolRun tabelix(const std::vector<std::string>& args, const std::string& wrapper = {})
{
    static TempFolder scratch;
    return test::runTool(args, scratch, wrapper);
}

// Two matchdays of three J1 teams.
std::string j1Table()
{
    using test::matchLine;
    return matchLine("2019", "J1", "第1節第1日", "19/03/01(金)", "Alpha", "2-0", "Bravo")
        + matchLine("2019", "J1", "第2節第1日", "19/03/08(金)", "Bravo", "1-1", "Charlie");
}

// Every refusal names the command, the file as the user wrote it (a folder
// name code page 932 cannot hold included) and the reason; the core's own
// message follows in brackets, its internal captions never show.
TEST(ToolMessages, NameTheCommandTheFileAndTheReason)
{
    TempFolder dir;
    const std::string folder = dir.path("☃ snow～");
    std::filesystem::create_directory(folder);
    const std::string missing = folder + "/missing.VKG";
    const std::string results = folder + "/2019VK.VKG";
    dir.write("☃ snow～/2019VK.VKG", j1Table());
    dir.write("junk.VKG", std::string("\x01\x02 junk \xFF\xFE", 10));
    std::string utf16 = "\xFF\xFE";
    for (const char c : std::string("2019\tJ1\t1\r\n")) {
        utf16 += c;
        utf16 += '\0';
    }
    dir.write("utf16.VKG", utf16);
    struct Case {
        std::vector<std::string> args;
        std::string message; // the whole of stderr
    };
    std::vector<Case> cases = {
        { { "standings", missing },
          "tabelix standings: " + missing + ": cannot read: No such file or directory (INP-OPEN出来ません)\n" },
        { { "view", "10", missing },
          "tabelix view: " + missing + ": cannot read: No such file or directory (INP-OPEN出来ません)\n" },
        { { "standings", folder },
          "tabelix standings: " + folder + ": cannot read: is a folder (INP-OPEN出来ません)\n" },
        { { "open-matches", dir.path("junk.VKG") },
          "tabelix open-matches: " + dir.path("junk.VKG") + ": no row of J1 (登録がゼロ件です。)\n" },
        { { "standings", dir.path("utf16.VKG") },
          "tabelix standings: " + dir.path("utf16.VKG") + ": no row of J1 (登録がゼロ件です。)\n" },
        { { "outlook", results, "--category", "J2" },
          "tabelix outlook: " + results + ": no row of J2 (登録がゼロ件です。)\n" },
        { { "view", "10", results, "--predictions", missing },
          "tabelix view: " + missing + ": cannot read: No such file or directory (DATA-FL  OPEN不可)\n" },
        { { "paste", missing, "--dir", folder },
          "tabelix paste: " + missing + ": cannot read: No such file or directory (INP-OPEN出来ません)\n" },
        { { "paste", folder, "--dir", folder },
          "tabelix paste: " + folder + ": cannot read: is a folder (INP-OPEN出来ません)\n" },
        { { "chart", "rank", results, "--base-team-wins", "NoSuch" },
          "tabelix chart: no team 'NoSuch' in the J1 season\n" },
    };
#ifdef TABELIX_WITH_PICTURES
    // Only a build with the picture helper gets as far as writing a chart.
    cases.push_back(
        { { "chart", "rank", results, "--format", "svg", "--out", dir.path("no/such/rank.svg") },
          "tabelix chart: " + dir.path("no/such/rank.svg") + ": cannot write: No such file or directory\n" });
#endif
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args[0] + " " + c.args[1]);
        const ToolRun run = tabelix(c.args);
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_EQ(run.err, c.message);
        EXPECT_EQ(run.out, "");
    }
}

// The reason a write failed comes from the system: here the season file's
// name is taken by a folder.
TEST(ToolMessages, AFailedWriteSaysWhy)
{
    TempFolder dir;
    dir.write("clip.txt", "2026\tJ1\t第１節\t26/02/14(土)\t\t北浜\t２－１\t南町\t\t1,000\n");
    std::filesystem::create_directory(dir.path("2026VK.VKG"));
    const ToolRun run = tabelix({ "paste", dir.path("clip.txt"), "--dir", dir.folder() });
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find("tabelix paste: " + dir.path("2026VK.VKG")
                           + ": cannot write: Is a directory (ファイルに書き込めません)\n"),
              std::string::npos)
        << run.err;
}

TEST(ToolHelp, EveryCommandTakesHelp)
{
    const ToolRun all = tabelix({ "--help" });
    EXPECT_EQ(all.exitCode, 0);
    EXPECT_EQ(all.err, "");
    for (const char* command :
         { "standings", "paste", "demo", "view", "chart", "open-matches", "predict", "outlook" }) {
        SCOPED_TRACE(command);
        EXPECT_NE(all.out.find(std::string("  tabelix ") + command + " "), std::string::npos) << all.out;
        for (const std::vector<std::string>& args :
             { std::vector<std::string> { command, "--help" },
               std::vector<std::string> { command, "x", "--category", "J1", "-h" } }) {
            const ToolRun help = tabelix(args);
            EXPECT_EQ(help.exitCode, 0);
            EXPECT_EQ(help.out.rfind(std::string("usage: tabelix ") + command + " ", 0), 0u) << help.out;
            EXPECT_EQ(help.err, "");
        }
    }
    // The value of an option is never a request for help.
    TempFolder dir;
    dir.write("2019VK.VKG", j1Table());
    const ToolRun team = tabelix({ "view", "10", dir.path("2019VK.VKG"), "--base-team", "--help" });
    EXPECT_EQ(team.exitCode, 1);
    EXPECT_NE(team.err.find("no team '--help'"), std::string::npos) << team.err;
}

// Control characters of a name act on a terminal: there they are shown
// escaped, while a file or a pipe gets the bytes.
TEST(ToolOutput, ControlCharactersAreEscapedOnATerminalOnly)
{
    TempFolder dir;
    using test::matchLine;
    dir.write("2019VK.VKG", matchLine("2019", "J1", "第1節第1日", "19/03/01(金)", "A\x1b[2JB", "2-0", "C\x7fZ"));
    const ToolRun piped = tabelix({ "standings", dir.path("2019VK.VKG") });
    ASSERT_EQ(piped.exitCode, 0) << piped.err;
    EXPECT_NE(piped.out.find("\tA\x1b[2JB\t"), std::string::npos) << piped.out;
    EXPECT_NE(piped.out.find("\tC\x7fZ\t"), std::string::npos) << piped.out;

    // `script` gives the tool a terminal and copies what it shows.
    const std::string command =
        test::shellQuoted(TABELIX_CLI) + " standings " + test::shellQuoted(dir.path("2019VK.VKG"));
    const std::string run =
        "script -qec " + test::shellQuoted(command) + " /dev/null </dev/null >" + test::shellQuoted(dir.path("shown"));
    ASSERT_EQ(std::system(run.c_str()), 0);
    const std::string shown = dir.read("shown");
    EXPECT_NE(shown.find("\tA\\x1b[2JB\t"), std::string::npos) << shown;
    EXPECT_NE(shown.find("\tC\\x7fZ\t"), std::string::npos) << shown;
    EXPECT_EQ(shown.find('\x1b'), std::string::npos);
    EXPECT_EQ(shown.find('\x7f'), std::string::npos);
}

// Each line of the zone table that cannot be used is named with its reason
// by the commands that use the zones.
TEST(ToolMessages, RefusedZoneLinesAreToldLineByLine)
{
    TempFolder dir;
    dir.write("2019VK.VKG", j1Table());
    dir.write("TabelixZONES.txt",
              "J1\t2019\tTop\t1\t1\t+\r\nJ1\t2019\tWrap\t1\t4294967297\t+\r\n"
              "J1\t2019\tLow\t3\t4\t-\r\n");
    for (const char* view : { "112", "113" }) {
        const ToolRun run = tabelix({ "view", view, dir.path("2019VK.VKG") });
        ASSERT_EQ(run.exitCode, 0) << run.err;
        EXPECT_NE(
            run.err.find("tabelix view: TabelixZONES.txt 2行目: 順位「4294967297」は1から3までの整数ではありません\n"
                         "tabelix view: TabelixZONES.txt 3行目: 順位「4」は1から3までの整数ではありません\n"),
            std::string::npos)
            << view << ": " << run.err;
    }
}

#ifdef TABELIX_WITH_PICTURES
// Without a session's runtime folder Qt warns on every start; the tool's
// user never sees that warning.
TEST(ToolMessages, NoRuntimeFolderWarning)
{
    TempFolder dir;
    dir.write("2019VK.VKG", j1Table());
    const ToolRun run =
        tabelix({ "chart", "rank", dir.path("2019VK.VKG"), "--out", dir.path("rank.png") }, "env -u XDG_RUNTIME_DIR");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err.find("XDG_RUNTIME_DIR"), std::string::npos) << run.err;
}
#endif

} // namespace
} // namespace tabelix
