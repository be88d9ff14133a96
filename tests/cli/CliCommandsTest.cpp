/*
 * Runs the command-line tool as a child process through test::runTool and checks its exit code,
 * standard output and standard error for the standings, view, open-matches, chart, paste and demo
 * commands. Most tests build tables of argument lists and loop over them, comparing tab-separated
 * output rows cell by cell with column(). Exit code 0 means success, 1 a failure on the input or
 * the files, and 2 a usage error; nearly every failing case also requires stdout to stay empty.
 * Season files come from the shared test data or are written in code page 932 into a TempFolder
 * first. The last test, built only with TABELIX_WITH_PICTURES, runs the binary through the shell
 * so the dynamic loader can report which libraries each command loads.
 */
#include "season/Cp932.h"
#include "TempFolder.h"
#include "TestData.h"
#include "ToolRun.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <utility>

namespace tabelix {
namespace {

using test::lines;
using test::TempFolder;
using CliRun = test::ToolRun;

// The scratch folder is static, so every call in this file shares one folder, created on first use
// and passed to runTool with the arguments.
CliRun tabelix(const std::vector<std::string>& args)
{
    static TempFolder scratch;
    return test::runTool(args, scratch);
}

// Reads cells one at a time up to index n, counting from 0, and returns the last one read; for
// example column("1\t横浜FM\t34", 1) reads "1" and then returns "横浜FM".
std::string column(const std::string& line, int n)
{
    std::istringstream in(line);
    std::string cell;
    for (int i = 0; i <= n; ++i)
        std::getline(in, cell, '\t');
    return cell;
}

TEST(CliStandings, RealJ1Season2019)
{
    // The stored 2019 season has eighteen clubs, one output row each.
    CliRun run = tabelix({ "standings", test::testDataPath("2019VK.VKG") });
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto table = lines(run.out);
    ASSERT_EQ(table.size(), 18u);
    // The row holds position, name, played, points, goals for, goals against, difference, wins,
    // draws and losses: 22 wins and 4 draws give 22*3+4 = 70 points, 22+4+8 = 34 played, and 68-38
    // = 30.
    EXPECT_EQ(table[0], "1\t横浜FM\t34\t70\t68\t38\t30\t22\t4\t8");
    const char* const published[] = { "横浜FM 70", "FC東京 64", "鹿島 63", "川崎F 60", "C大阪 59", "広島 55",
                                      "G大阪 47",  "神戸 47",   "大分 47", "札幌 46",  "仙台 41",  "清水 39",
                                      "名古屋 37", "浦和 37",   "鳥栖 36", "湘南 36",  "松本 31",  "磐田 31" };
    // Row i must hold rank i+1, and its name plus its points (cell 3) must read as the list entry,
    // for example "横浜FM 70".
    for (size_t i = 0; i < table.size(); ++i) {
        EXPECT_EQ(column(table[i], 0), std::to_string(i + 1));
        EXPECT_EQ(column(table[i], 1) + " " + column(table[i], 3), published[i]);
    }
}

// A season in groups prints a group alone with penalty wins and losses in
// place of draws, or every group under its name.
TEST(CliStandings, SeasonInGroups)
{
    // This season is played in two groups of ten clubs.
    const std::string file = test::testDataPath("paste-2026special-J1.txt");
    // The lower-case "east" selects the group whose heading prints as EAST, so group names match
    // without regard to case.
    CliRun east = tabelix({ "standings", file, "--group", "east" });
    ASSERT_EQ(east.exitCode, 0) << east.err;
    const auto table = lines(east.out);
    ASSERT_EQ(table.size(), 10u);
    // position, name, played, points, goals for and against, difference,
    // wins, penalty wins, penalty losses, losses
    EXPECT_EQ(table[0], "1\t鹿島\t18\t45\t29\t9\t20\t13\t2\t2\t1");
    EXPECT_EQ(column(table[9], 1), "千葉");

    CliRun all = tabelix({ "standings", file });
    ASSERT_EQ(all.exitCode, 0) << all.err;
    const auto both = lines(all.out);
    // Twenty-two lines: two group headings plus ten rows for each group.
    ASSERT_EQ(both.size(), 22u);
    EXPECT_EQ(both[0], "EASTグループ");
    EXPECT_EQ(std::vector<std::string>(both.begin() + 1, both.begin() + 11), table);
    EXPECT_EQ(both[11], "WESTグループ");
    EXPECT_EQ(column(both[12], 1), "神戸");

    const struct {
        std::string file;
        const char* group;
        const char* message;
    } refused[] = {
        { file, "north", "no group north in J1 (groups: EAST, WEST)" },
        { test::testDataPath("2019VK.VKG"), "EAST", "J1 of 2019 is not played in groups" },
    };
    // An unknown group name and a group asked of an ungrouped season both fail with exit code 1
    // and an empty stdout, and stderr must carry the listed message.
    for (const auto& r : refused) {
        CliRun run = tabelix({ "standings", r.file, "--group", r.group });
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_TRUE(run.out.empty());
        EXPECT_NE(run.err.find(r.message), std::string::npos) << run.err;
    }
}

// Every command that loads a season takes one group of it as a league: the
// views and their exports show its ten clubs, an unknown group is refused
// with the season's groups.
TEST(CliGroups, EveryCommandThatLoadsASeasonTakesAGroup)
{
    const std::string file = test::testDataPath("paste-2026special-J1.txt");
    // View 10 prints a heading line and then one row per club.
    CliRun standings = tabelix({ "view", "10", file, "--group", "East" });
    ASSERT_EQ(standings.exitCode, 0) << standings.err;
    const auto table = lines(standings.out);
    ASSERT_EQ(table.size(), 11u);
    EXPECT_EQ(table[0], "順.Team\t色\tGm数\t勝点\t得点\t失点\t差\t勝\tPK勝\tPK敗\t敗\t\r");
    // In this view the position is zero-padded and joined to the name, and each row ends in a tab
    // and a carriage return.
    EXPECT_EQ(table[1], "01 鹿島\t\t18\t45\t29\t9\t20\t13\t2\t2\t1\t\r");

    const struct {
        std::vector<std::string> args;
        const char* shown; // in stdout
        const char* otherGroup; // a club of the other group, not in stdout
    } cases[] = {
        { { "view", "20", file, "--group", "east", "--format", "csv" }, "H PK〇 1-1(PK5-4) 鹿島", "神戸" },
        { { "view", "41", file, "--group", "WEST", "--format", "json" }, "神戸", "鹿島" },
        { { "view", "11", file, "--group", "ＥＡＳＴ", "--format", "svg" }, "千葉", "神戸" },
        { { "open-matches", file, "--group", "west" }, "", "鹿島" },
#ifdef TABELIX_WITH_PICTURES
        { { "chart", "points", file, "--group", "west", "--format", "svg" }, "長崎", "鹿島" },
        // A chart's title names the group it shows.
        { { "chart", "rank", file, "--group", "west", "--format", "svg" }, "J1 2026特別 WESTグループ", "鹿島" },
        { { "chart", "outlook", file, "--group", "east", "--after-matchday", "12", "--format", "svg" },
          "J1 2026特別 EASTグループ",
          "神戸" },
#endif
    };
    // For each case the shown text must appear and the other group's club must not, which proves
    // the group filter reaches the CSV, JSON and SVG exports too; for open-matches the shown text
    // is empty, so find always succeeds and only the absence of 鹿島 is actually checked.
    for (const auto& c : cases) {
        CliRun run = tabelix(c.args);
        EXPECT_EQ(run.exitCode, 0) << c.args[0] << " " << c.args[1] << ": " << run.err;
        EXPECT_NE(run.out.find(c.shown), std::string::npos) << c.args[1];
        EXPECT_EQ(run.out.find(c.otherGroup), std::string::npos) << c.args[1];
    }

    // The empty group name is refused as well, not taken to mean the whole season.
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>> {
             { "view", "10", file, "--group", "north" },
             { "view", "10", file, "--group", "" },
             { "chart", "rank", file, "--group", "north", "--format", "svg" },
             { "open-matches", file, "--group", "north" },
             { "view", "10", test::testDataPath("2019VK.VKG"), "--group", "EAST" } }) {
        CliRun run = tabelix(args);
        EXPECT_EQ(run.exitCode, 1) << args[0];
        EXPECT_TRUE(run.out.empty()) << args[0];
        // Cases naming the grouped file expect the list of its groups; the only other case, the
        // 2019 file, expects the message that it has no groups.
        const bool grouped = std::find(args.begin(), args.end(), file) != args.end();
        EXPECT_NE(run.err.find(grouped ? "(groups: EAST, WEST)" : "J1 of 2019 is not played in groups"),
                  std::string::npos)
            << run.err;
    }
}

TEST(CliStandings, ErrorsGoToStderrWithExitCode)
{
    TempFolder dir;
    // One J1 row in code page 932 gives a season that loads, so the J3 case fails only because
    // that category has no rows.
    dir.write("j1.VKG", toCp932("2026\tJ1\t第1節\t26/02/14(土)\t\tA\t1-0\tB\t\t1\r\n"));
    const struct {
        std::vector<std::string> args;
        int exitCode;
        const char* message;
    } cases[] = {
        { { "standings", dir.path("none.VKG") }, 1, "INP-OPEN出来ません" },
        { { "standings", dir.folder() }, 1, "INP-OPEN出来ません" },
        { { "standings", dir.path("j1.VKG"), "--category", "J3" }, 1, "登録がゼロ件です。" },
        { { "standings", dir.path("j1.VKG"), "--category", "J4" }, 2, "usage" },
        { { "standings" }, 2, "usage" },
        { { "standings", dir.path("j1.VKG"), "--category" }, 2, "needs a value" },
        { { "paste", dir.path("j1.VKG") }, 2, "usage" },
        { { "demo" }, 2, "usage" },
    };
    for (const auto& c : cases) {
        // The last argument tells the cases apart in failure reports.
        SCOPED_TRACE(c.args.back());
        CliRun run = tabelix(c.args);
        EXPECT_EQ(run.exitCode, c.exitCode);
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
        EXPECT_EQ(run.out, "");
    }
}

// Malformed files may be refused, but the tool must always finish with 0 or 1, never with any
// other code.
TEST(CliStandings, OddInputNeverCrashes)
{
    TempFolder dir;
    // A row template whose matchday, score and attendance are filled in per case.
    const std::string row = "2026\tJ1\t第%s節\t26/02/14(土)\t\tA\t%s\tB\t\t%s\r\n";
    auto line = [&](const char* md, const char* score, const char* att) {
        char buf[256];
        std::snprintf(buf, sizeof buf, row.c_str(), md, score, att);
        return toCp932(buf);
    };
    // Each pair holds a case name for the trace and the raw file bytes.
    const std::pair<const char*, std::string> cases[] = {
        { "empty", "" },
        { "tabs only", "\t\t\t\t\t\t\t\t\t\t\r\n\t\n" },
        { "no line end", "2026\tJ1\t第1節\t26/02/14(土)\t\tA\t1-0\tB" },
        { "huge matchday", line("99999999999", "1-0", "1") + line("1", "2-2", "1") },
        { "bad scores", line("1", "-1-2", "") + line("1", "1-", "x") + line("2", "99999999999-1", "1") },
        { "invalid bytes", std::string("2026\tJ1\t\x81\t\xFF\xFF\t\t\x82\t1-0\t\x9F\t\t\r\n") },
        { "short row", "2026\tJ1\t1\r\n" },
        { "zero byte", std::string("2026\tJ1\t1\t\t\tA\t1-0\tB\0\tmore\r\n", 25) },
    };
    for (const auto& [name, bytes] : cases) {
        SCOPED_TRACE(name);
        dir.write("odd.VKG", bytes);
        CliRun run = tabelix({ "standings", dir.path("odd.VKG") });
        EXPECT_TRUE(run.exitCode == 0 || run.exitCode == 1) << run.err;
    }
}

// Only matchdays inside the allowed range are counted; matchday 1000 and matchday 0 lie outside
// it.
TEST(CliStandings, ReportsRowsOutsideTheMatchdayRange)
{
    TempFolder dir;
    dir.write("r.VKG",
              toCp932("2026\tJ1\t第1節\t26/02/14(土)\t\tA\t1-0\tB\t\t1\r\n"
                      "2026\tJ1\t第1000節\t26/02/14(土)\t\tA\t1-0\tB\t\t1\r\n"
                      "2026\tJ1\t第0節\t26/02/14(土)\t\tB\t1-0\tA\t\t1\r\n"));
    CliRun run = tabelix({ "standings", dir.path("r.VKG") });
    EXPECT_EQ(run.exitCode, 0);
    // Only the first row is counted: A beat B 1-0, so A has 1 played, 3 points and a difference of
    // 1, and B has one loss.
    EXPECT_EQ(run.out, "1\tA\t1\t3\t1\t0\t1\t1\t0\t0\n2\tB\t1\t0\t0\t1\t-1\t0\t0\t1\n");
    // Skipped rows are reported on stderr while the command still succeeds.
    EXPECT_NE(run.err.find("2 rows skipped"), std::string::npos) << run.err;
}

TEST(CliPaste, StoresTheRealPasteByteForByte)
{
    const std::string expected = test::readTestData("2019VK.VKG");
    TempFolder dir;
    // Pasting the real copied text must rebuild the stored 2019 season byte for byte, and stdout
    // names only the file written.
    CliRun run = tabelix({ "paste", test::testDataPath("paste-2019.txt"), "--dir", dir.folder(), "--category", "J2" });
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, "2019VK.VKG\n");
    EXPECT_TRUE(dir.read("2019VK.VKG") == expected);
    // After a successful paste the work file is left empty; compare the failed paste below, which
    // leaves the text there.
    EXPECT_EQ(dir.read("TabelixWORK.VKG"), "");
}

// The program's own season file (code page 932) pastes back to itself, and
// a blank line below the table does not name the season file.
TEST(CliPaste, SeasonFilesAndLinesBelowTheTable)
{
    const std::string season = test::readTestData("2019VK.VKG");
    TempFolder dir;
    dir.write("copy.VKG", season);
    // A season file pasted back is recognised by its own encoding and stored unchanged under the
    // name of its year.
    CliRun run = tabelix({ "paste", dir.path("copy.VKG"), "--dir", dir.folder() });
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, "2019VK.VKG\n");
    EXPECT_TRUE(dir.read("2019VK.VKG") == season);

    TempFolder other;
    other.write("p.txt", test::readTestData("paste-2019.txt") + "\n");
    run = tabelix({ "paste", other.path("p.txt"), "--dir", other.folder() });
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, "2019VK.VKG\n");
    // The blank line is stored as one more CRLF line end, yet the file is still named after 2019.
    EXPECT_TRUE(other.read("2019VK.VKG") == season + "\r\n");
    // A name taken from the blank line would have no year, giving "VK.VKG".
    EXPECT_FALSE(other.exists("VK.VKG"));
}

TEST(CliPaste, LfTextAndFailures)
{
    TempFolder dir;
    // LF line ends with full-width digits and dash, as text copied from a page might have.
    dir.write("clip.txt", "2026\tJ1\t第１節\t26/02/14(土)\t\t北浜\t２－１\t南町\t\t1,000\n");
    CliRun run = tabelix({ "paste", dir.path("clip.txt"), "--dir", dir.folder() });
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, "2026VK.VKG\n");
    // The stored row has half-width digits and dash, a CRLF line end, and code page 932 bytes.
    EXPECT_EQ(dir.read("2026VK.VKG"), toCp932("2026\tJ1\t第1節\t26/02/14(土)\t\t北浜\t2-1\t南町\t\t1,000\r\n"));

    run = tabelix({ "paste", dir.path("clip.txt"), "--dir", dir.folder(), "--category", "J3" });
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find("登録がゼロ件です。"), std::string::npos);
    EXPECT_NE(dir.read("TabelixWORK.VKG"), "") << "the text waits in the work file";

    // A --dir that does not exist fails with exit code 1 and a message about the missing folder.
    run = tabelix({ "paste", dir.path("clip.txt"), "--dir", dir.path("missing") });
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find("フォルダーがありません"), std::string::npos) << run.err;

    run = tabelix({ "paste", dir.path("none.txt"), "--dir", dir.folder() });
    EXPECT_EQ(run.exitCode, 1);
}

TEST(CliDemo, WritesADeterministicLeagueAndItsSettings)
{
    TempFolder a, b;
    CliRun run = tabelix({ "demo", a.folder() });
    ASSERT_EQ(run.exitCode, 0) << run.err;
    ASSERT_EQ(tabelix({ "demo", b.folder() }).exitCode, 0);

    // The settings file starts with "FILE=" followed by the demo's season file name.
    const std::string settings = a.read("Tabelix2026.ini");
    ASSERT_TRUE(settings.starts_with("FILE=")) << settings;
    // The name runs from index 5 to the first carriage return; for "FILE=xVK.VKG\r\n" that is 12-5
    // = 7 characters, "xVK.VKG".
    const std::string name = settings.substr(5, settings.find('\r') - 5);
    // folder() ends in a separator, so joining it with the name gives the full path printed on
    // stdout.
    EXPECT_EQ(run.out, a.folder() + name + "\n");
    // The demo folder holds exactly the lock file, the season file and the settings file.
    EXPECT_EQ(a.listing(), ".Tabelix2026.lock " + name + " Tabelix2026.ini");
    const std::string table = a.read(name);
    EXPECT_TRUE(table == b.read(name)) << "the demo is the same every time";
    // The first LF comes right after the first CR, so the first line ends in CRLF.
    EXPECT_EQ(table.find('\n'), table.find("\r\n") + 1);

    const std::string text = toUtf8(table);
    EXPECT_TRUE(text.starts_with("年度\t大会\t節\t試合日\t")) << "a heading line";
    EXPECT_NE(text.find("\t中止\t"), std::string::npos);
    EXPECT_NE(text.find("\t未定\t"), std::string::npos);
    // In UTF-8 the full-width forms from U+FF00 to U+FF3F, which include the full-width digits and
    // capital letters, start with the bytes EF BC.
    EXPECT_EQ(text.find("\xEF\xBC"), std::string::npos) << "no full-width forms";

    // The categories are interleaved by date: J2 and J3 rows appear between J1 rows.
    const size_t firstJ3 = text.find("\tJ3\t");
    EXPECT_LT(firstJ3, text.rfind("\tJ1\t"));

    const struct {
        const char* category;
        size_t teams;
        int matchdays;
    } leagues[] = { { "J1", 20, 38 }, { "J2", 20, 38 }, { "J3", 18, 34 } };
    for (const auto& l : leagues) {
        SCOPED_TRACE(l.category);
        CliRun standings = tabelix({ "standings", a.folder() + name, "--category", l.category });
        ASSERT_EQ(standings.exitCode, 0) << standings.err;
        const auto table = lines(standings.out);
        ASSERT_EQ(table.size(), l.teams);
        // About two thirds played: every team between 60% and 72% of its matches.
        for (const auto& row : table) {
            const int played = std::stoi(column(row, 2));
            EXPECT_GE(played * 100, l.matchdays * 60) << row;
            EXPECT_LE(played * 100, l.matchdays * 72) << row;
        }
    }
}

#ifdef TABELIX_WITH_PICTURES
// Runs a shell command line with its stderr caught; the exit code and stderr.
std::pair<int, std::string> shellRun(const std::string& command, const TempFolder& scratch)
{
    // std::system runs the line in a shell with stdout discarded and stderr sent to a file in the
    // scratch folder, quoted for the shell.
    const int status = std::system((command + " >/dev/null 2>" + test::shellQuoted(scratch.path("stderr"))).c_str());
    // WEXITSTATUS is read only when the shell exited normally; a shell ended by a signal gives -1.
    return { WIFEXITED(status) ? WEXITSTATUS(status) : -1, scratch.read("stderr") };
}

// The dynamic loader names every library it loads (LD_DEBUG=libs): the text
// commands load none of Qt's painting, the commands that draw run in the
// helper that has it, and a tool copied without its helper says what it lacks.
TEST(CliPrograms, TextCommandsStartWithoutThePainterAndPicturesRunInTheHelper)
{
    TempFolder scratch;
    const std::string season = test::shellQuoted(test::testDataPath("2019VK.VKG"));
    // The LD_DEBUG prefix sets the variable for that one command only.
    const std::string traced = "LD_DEBUG=libs " + test::shellQuoted(TABELIX_CLI);

    const auto [standingsCode, standingsTrace] = shellRun(traced + " standings " + season, scratch);
    EXPECT_EQ(standingsCode, 0);
    // Finding libc proves the trace was written, so the missing Qt library below is a real result
    // and not an empty trace.
    EXPECT_NE(standingsTrace.find("libc.so"), std::string::npos) << "the loader traced nothing";
    EXPECT_EQ(standingsTrace.find("libQt6Gui"), std::string::npos);
    const auto [viewCode, viewTrace] = shellRun(traced + " view 10 " + season + " --format csv", scratch);
    EXPECT_EQ(viewCode, 0);
    EXPECT_EQ(viewTrace.find("libQt6Gui"), std::string::npos);

    // Drawing an SVG view loads the Qt GUI library, and its loader trace reaches the same stderr
    // file.
    const auto [svgCode, svgTrace] = shellRun(traced + " view 10 " + season + " --format svg", scratch);
    EXPECT_EQ(svgCode, 0);
    EXPECT_NE(svgTrace.find("libQt6Gui"), std::string::npos);

    // A copy of the tool alone in the scratch folder has no helper beside it; the owner execute
    // bit is added so the shell can run the copy.
    std::filesystem::copy_file(TABELIX_CLI, scratch.path("tabelix"));
    std::filesystem::permissions(scratch.path("tabelix"), std::filesystem::perms::owner_exec,
                                 std::filesystem::perm_options::add);
    const std::string alone = test::shellQuoted(scratch.path("tabelix"));
    // Text commands still run from the lone copy, while a chart fails with exit code 1 and names
    // the missing helper.
    EXPECT_EQ(shellRun(alone + " standings " + season, scratch).first, 0);
    const auto [chartCode, chartError] = shellRun(alone + " chart rank " + season, scratch);
    EXPECT_EQ(chartCode, 1);
    EXPECT_NE(chartError.find("tabelix-pictures is not installed"), std::string::npos) << chartError;
}
#endif

} // namespace
} // namespace tabelix
