/*
 * Runs the tabelix tool's `outlook` command as a separate process and checks its table and JSON
 * output, its argument errors, its handling of season groups and zone tables, its exact rank
 * ranges, its progress line and its response to an interrupt. Most tests build an argument list,
 * run it through tabelix() and compare the exit code, stdout and stderr. Two tests fork the tool
 * directly: one because stderr must be a terminal, the other because the child must be signalled.
 * JSON is matched as raw substrings or by regex, and tab-separated rows are split with fields() so
 * cells can be compared by index.
 */
#include "season/Cp932.h"

#include "TempFolder.h"
#include "TestData.h"
#include "ToolRun.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <regex>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace tabelix {
namespace {

using test::lines;

test::ToolRun tabelix(const std::vector<std::string>& args)
{
    // The static folder is created on first use and lives until the test program ends, so every
    // run made through this helper shares one scratch folder.
    static test::TempFolder scratch;
    return test::runTool(args, scratch);
}

std::string realSeason(const char* file)
{
    // TABELIX_TEST_DATA is a compiled-in directory and nothing here checks that the file exists,
    // so a missing file shows up as a failing tool run.
    return std::string(TABELIX_TEST_DATA) + "/" + file;
}

// The season file of the year before, beside the results file, gives the
// forecast its prior; the JSON names it.
TEST(OutlookCommand, lastSeasonsFileBesideTheResultsGivesThePrior)
{
    // A fresh folder holds only the 2019 file at first, so the first run can find no earlier
    // season beside it.
    const test::TempFolder folder;
    folder.write("2019VK.VKG", test::readTestData("backtest/2019VK.VKG"));
    const std::vector<std::string> args {
        "outlook", folder.path("2019VK.VKG"), "--after-matchday", "5", "--seasons", "2000", "--format", "json"
    };
    const test::ToolRun alone = tabelix(args);
    // The arguments are identical for both runs, so any difference in the output comes from the
    // 2018 file appearing between them.
    folder.write("2018VK.VKG", test::readTestData("backtest/2018VK.VKG"));
    const test::ToolRun withPrior = tabelix(args);
    ASSERT_EQ(alone.exitCode, 0) << alone.err;
    ASSERT_EQ(withPrior.exitCode, 0) << withPrior.err;
    EXPECT_NE(alone.out.find("\"priorFrom\":null,"), std::string::npos) << alone.out.substr(0, 200);
    EXPECT_NE(withPrior.out.find("\"priorFrom\":\"2018VK.VKG\","), std::string::npos) << withPrior.out.substr(0, 200);
    // Everything from "teams" onward is compared, so the prior must change the team figures and
    // not only the header.
    EXPECT_NE(alone.out.substr(alone.out.find("\"teams\"")), withPrior.out.substr(withPrior.out.find("\"teams\"")));
}

TEST(OutlookCommand, jsonOfAFinishedSeason)
{
    // A finished season with 0 seasons means nothing is left to simulate: the probability arrays
    // stay empty and expectedPoints equals the points already won.
    const test::ToolRun run = tabelix({ "outlook", realSeason("2019VK.VKG"), "--seasons", "0", "--format", "json" });
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // rfind with a start position of 0 only matches at the very beginning, so this checks that the
    // output starts with the whole first team.
    EXPECT_EQ(run.out.rfind(
                  "{\"year\":2019,\"category\":\"J1\",\"afterMatchday\":34,\"seasons\":0,\"seed\":1,"
                  "\"rules\":\"standard\",\"priorFrom\":null,\"teams\":[{\"name\":\"横浜FM\",\"rank\":1,\"points\":70,"
                  "\"played\":34,\"goalDifference\":30,\"goalsFor\":68,\"wins\":22,\"decidedBy\":\"勝点\","
                  "\"remaining\":0,\"maxPoints\":70,\"bestRank\":1,\"worstRank\":1,"
                  "\"positionProbabilities\":[],\"zoneProbabilities\":[],\"expectedPoints\":70,"
                  "\"rankRangeProven\":true}",
                  0),
              0u)
        << run.out.substr(0, 400);
    // G大阪, 神戸 and 大分 on 47 points are parted by goal difference.
    EXPECT_NE(run.out.find("\"name\":\"G大阪\",\"rank\":7,\"points\":47,\"played\":34,\"goalDifference\":6,"
                           "\"goalsFor\":54,\"wins\":12,\"decidedBy\":\"得失点差\""),
              std::string::npos);
}

TEST(OutlookCommand, sameSeedSameBytesWhateverTheThreads)
{
    // The seed is fixed and only the thread count differs, so identical bytes show that the result
    // does not depend on how the seasons are shared out among workers.
    const std::vector<std::string> base {
        "outlook", realSeason("2019VK.VKG"), "--after-matchday", "30", "--seasons", "3000", "--seed", "11"
    };
    std::vector<std::string> one = base;
    one.insert(one.end(), { "--threads", "1" });
    std::vector<std::string> two = base;
    two.insert(two.end(), { "--threads", "2" });
    const test::ToolRun a = tabelix(one);
    const test::ToolRun b = tabelix(two);
    ASSERT_EQ(a.exitCode, 0) << a.err;
    EXPECT_EQ(a.out, b.out);
    // Progress goes only to a terminal.
    EXPECT_EQ(a.err, "");
    const std::vector<std::string> rows = lines(a.out);
    // 19 rows are the header plus one row for each of the 18 teams.
    ASSERT_EQ(rows.size(), 19u);
    EXPECT_EQ(rows[0].rfind("順位\tチーム\t決定\t勝点", 0), 0u);
    EXPECT_NE(rows[0].find("\t期待勝点(3000シーズン)\t1位%"), std::string::npos) << rows[0];
    // 18 position columns after the expected points, then the season's four zones.
    EXPECT_EQ(std::count(rows[1].begin(), rows[1].end(), '\t'), 12 + 18 + 4);
    EXPECT_NE(rows[0].find("\t18位%\t優勝 %\tACL圏 %\t残留PO %\t降格 %"), std::string::npos) << rows[0];
}

// Splits on every tab and keeps empty cells, so n tabs always give n+1 fields: "a\t\tb" gives
// {"a", "", "b"}, and an empty row gives one empty field.
std::vector<std::string> fields(const std::string& row)
{
    std::vector<std::string> out;
    size_t start = 0;
    for (size_t tab = row.find('\t'); tab != std::string::npos; tab = row.find('\t', start)) {
        out.push_back(row.substr(start, tab - start));
        start = tab + 1;
    }
    out.push_back(row.substr(start));
    return out;
}

// By default the tool counts the seasons the window's view 111 and heat map
// count: `outlook` and `view 111` give the same chance for every team and
// position, and both say over how many seasons.
TEST(OutlookCommand, theSameChancesAsView111)
{
    // Neither run passes --seasons, so both use the default count, which the heading and the
    // expected-points column both show as 100000.
    const test::ToolRun outlook = tabelix({ "outlook", realSeason("2019-open20VK.VKG") });
    const test::ToolRun view = tabelix({ "view", "111", realSeason("2019-open20VK.VKG") });
    ASSERT_EQ(outlook.exitCode, 0) << outlook.err;
    ASSERT_EQ(view.exitCode, 0) << view.err;
    const std::string heading = "順位確率　100000シーズン　第20節終了時点\n  111 順位確率(%)  100000 シーズンの試行";
    EXPECT_NE(view.err.find(heading), std::string::npos) << view.err;
    const std::vector<std::string> outlookRows = lines(outlook.out);
    const std::vector<std::string> viewRows = lines(view.out);
    // Both outputs have one header row and 18 team rows, so rows with the same index hold the same
    // rank.
    ASSERT_EQ(outlookRows.size(), 19u);
    ASSERT_EQ(viewRows.size(), 19u);
    EXPECT_NE(outlookRows[0].find("\t期待勝点(100000シーズン)\t"), std::string::npos) << outlookRows[0];
    for (size_t r = 1; r < outlookRows.size(); ++r) {
        const std::vector<std::string> o = fields(outlookRows[r]);
        const std::vector<std::string> v = fields(viewRows[r]);
        // Then the chance of each of the season's four zones.
        ASSERT_EQ(o.size(), 12u + 1 + 18 + 4) << outlookRows[r];
        ASSERT_GE(v.size(), 2u + 18) << viewRows[r];
        // The view's first cell holds the rank, a space and the name. Searching from index 1 skips
        // a leading space, so "01 横浜FM" yields "横浜FM" to compare with outlook's name cell o[1].
        EXPECT_EQ(v[0].substr(v[0].find(' ', 1) + 1), o[1]);
        for (int p = 0; p < 18; ++p) {
            // The view leaves a position that never happened empty.
            const std::string& shown = v[2 + p];
            EXPECT_EQ(shown.empty() ? "0.0" : shown, o[13 + p]) << o[1] << " " << p + 1;
        }
    }
}

TEST(OutlookCommand, rulesAndCategoryFromTheArguments)
{
    // Category, rules and matchday all come from the arguments, and the header must echo them
    // rather than whatever the 2021 file would give.
    const test::ToolRun run = tabelix({ "outlook", realSeason("2021VK.VKG"), "--category", "J3", "--seasons", "0",
                                        "--rules", "2020", "--format", "json", "--after-matchday", "10" });
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out.rfind("{\"year\":2021,\"category\":\"J3\",\"afterMatchday\":10,\"seasons\":0,\"seed\":1,"
                            "\"rules\":\"2020\"",
                            0),
              0u);
}

TEST(OutlookCommand, wrongArgumentsGiveTheUsage)
{
    // Every case here must be rejected as a usage error. These include a rules value the command
    // does not accept, an unknown format, season counts on both sides of 0 to 100000000 (the last
    // beyond a 32-bit int), zero threads and a missing file argument.
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>> {
             { "outlook", realSeason("2019VK.VKG"), "--rules", "2019" },
             { "outlook", realSeason("2019VK.VKG"), "--format", "xml" },
             { "outlook", realSeason("2019VK.VKG"), "--seasons", "-1" },
             { "outlook", realSeason("2019VK.VKG"), "--seasons", "100000001" },
             { "outlook", realSeason("2019VK.VKG"), "--seasons", "1000000000000" },
             { "outlook", realSeason("2019VK.VKG"), "--threads", "0" },
             { "outlook" },
         }) {
        const test::ToolRun run = tabelix(args);
        EXPECT_EQ(run.exitCode, 2) << args.back();
        EXPECT_NE(run.err.find("usage: tabelix outlook FILE"), std::string::npos) << run.err;
        // Only the --seasons cases put that option at args[2]. The bare {"outlook"} case has size
        // 1 and skips this check.
        if (args.size() > 3 && args[2] == "--seasons") {
            EXPECT_NE(run.err.find("--seasons must be 0 to 100000000"), std::string::npos) << run.err;
        }
    }
    // A file that cannot be read exits with 1, not 2, which keeps data failures apart from usage
    // errors.
    EXPECT_EQ(tabelix({ "outlook", "/nonexistent/file.VKG" }).exitCode, 1);
}

// J1's special season after round 12, pasted with rounds 13 to 18 open: one
// group's outlook under 3/2/1/0, the same as the whole season seen from
// round 12, with ranges that hold the order the group finished in.
TEST(OutlookCommand, oneGroupOfTheSpecialSeason)
{
    // The pasted table stands after round 12 with rounds 13 to 18 still open, and 2000 seasons are
    // simulated from there.
    const test::ToolRun open = tabelix(
        { "outlook", realSeason("paste-2026special-J1-east-after12.txt"), "--group", "east", "--seasons", "2000" });
    ASSERT_EQ(open.exitCode, 0) << open.err;
    const std::vector<std::string> rows = lines(open.out);
    // 11 rows are the header plus the group's 10 teams.
    ASSERT_EQ(rows.size(), 11u);
    // The whole season cut at matchday 12 with no simulation; "EAST" here and "east" above must
    // both be accepted as group names.
    const test::ToolRun seen = tabelix({ "outlook", realSeason("paste-2026special-J1.txt"), "--group", "EAST",
                                         "--after-matchday", "12", "--seasons", "0" });
    ASSERT_EQ(seen.exitCode, 0) << seen.err;
    const std::vector<std::string> seenRows = lines(seen.out);
    ASSERT_EQ(seenRows.size(), 11u);
    const std::vector<std::string> published = { "鹿島", "FC東京", "町田", "川崎F", "東京V",
                                                 "浦和", "横浜FM", "柏",   "水戸",  "千葉" };
    double expected = 0;
    int points = 0;
    for (size_t r = 1; r < rows.size(); ++r) {
        const std::vector<std::string> o = fields(rows[r]);
        const std::vector<std::string> s = fields(seenRows[r]);
        ASSERT_GE(o.size(), 12u + 1 + 10) << rows[r];
        // Everything up to the ranges: name, points, matches left, best, worst.
        EXPECT_EQ(std::vector<std::string>(o.begin(), o.begin() + 12), s) << rows[r];
        // Each team has 6 matches left, one for each of rounds 13 to 18.
        EXPECT_EQ(o[8], "6");
        const auto at = std::find(published.begin(), published.end(), o[1]);
        ASSERT_NE(at, published.end()) << o[1];
        // A team's final place is its 1-based index in the published order, and it must lie
        // between best rank o[10] and worst rank o[11].
        const int final = static_cast<int>(at - published.begin()) + 1;
        EXPECT_LE(std::stoi(o[10]), final) << rows[r];
        EXPECT_GE(std::stoi(o[11]), final) << rows[r];
        points += std::stoi(o[3]);
        expected += std::stod(o[12]);
    }
    // Every match hands out three points, penalties or not.
    EXPECT_EQ(points, 12 * 5 * 3);
    // Expected points cover all 18 rounds, 18 × 5 × 3 = 270. The tolerance absorbs the rounding of
    // each printed value.
    EXPECT_NEAR(expected, 18 * 5 * 3, 0.05);
    EXPECT_EQ(open.err.find('*'), std::string::npos) << open.err;

    // A grouped season without --group is a usage error (exit 2). An unknown group, or a group
    // asked of a season without groups, is a failure (exit 1). In every case stdout stays empty.
    const struct {
        std::vector<std::string> args;
        int exitCode;
        const char* message;
    } refused[] = {
        { { "outlook", realSeason("paste-2026special-J1.txt") },
          2,
          "J1 is played in groups: choose one with --group (EAST, WEST)" },
        { { "outlook", realSeason("paste-2026special-J1.txt"), "--group", "north" },
          1,
          "no group north in J1 (groups: EAST, WEST)" },
        { { "outlook", realSeason("2019VK.VKG"), "--group", "EAST" }, 1, "J1 of 2019 is not played in groups" },
    };
    for (const auto& r : refused) {
        const test::ToolRun run = tabelix(r.args);
        EXPECT_EQ(run.exitCode, r.exitCode) << r.message;
        EXPECT_TRUE(run.out.empty());
        EXPECT_NE(run.err.find(r.message), std::string::npos) << run.err;
    }
}

// Each team's zone chances are its position chances summed over the zone, for
// the season's zones and for a user's table beside the file whose zones
// overlap, cover the table or a single place.
TEST(OutlookCommand, zoneProbabilitiesAreSumsOfThePositionProbabilities)
{
    // first and last are 1-based positions, both inclusive.
    struct ZoneBand {
        std::string name;
        int first;
        int last;
    };
    struct ZoneCase {
        const char* name;
        std::string zoneTable; // empty: the season's own zones
        std::vector<ZoneBand> zones;
    };
    // The user's table has overlapping zones (1–6 and 5–12), one covering the whole table and one
    // single place. Its fifth row asks for place 99, so it is reported on stderr and dropped,
    // leaving four zones.
    const ZoneCase cases[] = {
        { "the season's zones", "", { { "優勝", 1, 1 }, { "ACL圏", 1, 3 }, { "残留PO", 16, 16 }, { "降格", 17, 18 } } },
        { "a user's odd zones",
          "J1\t2019\t上位\t1\t6\t+\r\nJ1\t2019\t中位\t5\t12\t+\r\nJ1\t2019\t全体\t1\t18\t+\r\n"
          "J1\t2019\t最下位\t18\t18\t-\r\nJ1\t2019\tWrap\t1\t99\t+\r\n",
          { { "上位", 1, 6 }, { "中位", 5, 12 }, { "全体", 1, 18 }, { "最下位", 18, 18 } } },
    };
    for (const ZoneCase& zc : cases) {
        SCOPED_TRACE(zc.name);
        test::TempFolder dir;
        dir.write("2019VK.VKG", test::readTestData("2019-open20VK.VKG"));
        if (!zc.zoneTable.empty())
            dir.write("TabelixZONES.txt", toCp932(zc.zoneTable));
        const test::ToolRun run =
            tabelix({ "outlook", dir.path("2019VK.VKG"), "--seasons", "3000", "--seed", "4", "--format", "json" });
        ASSERT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(run.err,
                  zc.zoneTable.empty()
                      ? ""
                      : "tabelix outlook: TabelixZONES.txt 5行目: 順位「99」は1から18までの整数ではありません\n");

        // Captures each team's position list and zone list. It relies on zoneProbabilities coming
        // straight after positionProbabilities in the JSON.
        const std::regex teamPattern("\"positionProbabilities\":\\[([^\\]]*)\\],\"zoneProbabilities\":\\[([^\\]]*)\\]");
        const std::regex zonePattern("\\{\"zone\":\"([^\"]*)\",\"probability\":([0-9.]+)\\}");
        int teams = 0;
        for (auto team = std::sregex_iterator(run.out.begin(), run.out.end(), teamPattern);
             team != std::sregex_iterator(); ++team, ++teams) {
            std::vector<double> positions;
            std::istringstream list((*team)[1].str());
            for (std::string value; std::getline(list, value, ',');)
                positions.push_back(std::stod(value));
            ASSERT_EQ(positions.size(), 18u);
            const std::string zones = (*team)[2].str();
            size_t z = 0;
            for (auto zone = std::sregex_iterator(zones.begin(), zones.end(), zonePattern);
                 zone != std::sregex_iterator(); ++zone, ++z) {
                ASSERT_LT(z, zc.zones.size());
                const ZoneBand& band = zc.zones[z];
                EXPECT_EQ((*zone)[1].str(), band.name);
                double sum = 0;
                for (int p = band.first; p <= band.last; ++p)
                    sum += positions[static_cast<size_t>(p) - 1];
                // Each chance is printed to six places.
                EXPECT_NEAR(std::stod((*zone)[2].str()), sum, 1e-6 * (band.last - band.first + 2))
                    << "team " << teams << " " << band.name;
            }
            // The count must match too, so no expected zone can be missing and no extra zone can
            // appear.
            EXPECT_EQ(z, zc.zones.size()) << zones;
        }
        EXPECT_EQ(teams, 18);
    }
}

// Tables of many level teams and few open matches: every range exact, none
// marked, well within the time the exact search is given.
TEST(OutlookCommand, tieHeavyTablesAnswerExactlyAndAtOnce)
{
    // Both files are tables where many teams are level and few matches remain open.
    for (const char* file : { "tie10-one-playedVK.VKG", "tie20-nine-openVK.VKG" }) {
        const auto start = std::chrono::steady_clock::now();
        const test::ToolRun run = tabelix({ "outlook", realSeason(file), "--seasons", "0", "--format", "json" });
        // Ten seconds is the budget; this test expects the exact search to finish well inside it.
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10)) << file;
        ASSERT_EQ(run.exitCode, 0) << run.err;
        // The overall flag must be true and no single team may be false, so every range was
        // proven.
        EXPECT_NE(run.out.find("\"rankRangesProven\":true}"), std::string::npos) << file;
        EXPECT_EQ(run.out.find("\"rankRangeProven\":false"), std::string::npos) << file;
        EXPECT_TRUE(run.err.empty()) << run.err;
    }
}

// On a terminal stderr shows how far the simulation is.
TEST(OutlookCommand, progressOnATerminal)
{
    // A pseudo-terminal master; the child's stderr will be its slave side, so the tool sees a
    // terminal and shows progress.
    const int terminal = posix_openpt(O_RDWR | O_NOCTTY);
    ASSERT_GE(terminal, 0);
    ASSERT_EQ(grantpt(terminal), 0);
    ASSERT_EQ(unlockpt(terminal), 0);
    // Opened before the tool starts, so the terminal reads until the tool has ended.
    const int err = open(ptsname(terminal), O_RDWR | O_NOCTTY);
    ASSERT_GE(err, 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const int out = open("/dev/null", O_WRONLY);
        // stderr goes to the terminal and stdout to /dev/null, so only stderr is captured.
        dup2(err, STDERR_FILENO);
        dup2(out, STDOUT_FILENO);
        const std::string file = realSeason("2019-open20VK.VKG");
        execl(TABELIX_CLI, TABELIX_CLI, "outlook", file.c_str(), "--seasons", "20000", "--threads", "1",
              static_cast<char*>(nullptr));
        // Reached only if execl fails. _exit leaves the parent's copied buffers and exit handlers
        // alone.
        _exit(127);
    }
    // The parent drops its copy of the slave, so once the child's copies close, reads on the
    // master stop returning data and the loop ends.
    close(err);
    std::string shown;
    char buffer[4096];
    for (ssize_t got; (got = read(terminal, buffer, sizeof buffer)) > 0;)
        shown.append(buffer, static_cast<size_t>(got));
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    close(terminal);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    // Progress must reach 100% of the requested 20000 seasons.
    EXPECT_NE(shown.find("tabelix outlook: 100% of 20000 seasons"), std::string::npos) << shown;
}

// Ctrl+C during a long simulation: the workers stop, nothing is printed as
// if the run were complete, and the exit code says why.
TEST(OutlookCommand, interruptStopsTheRunAndPrintsNothing)
{
    test::TempFolder scratch;
    const std::string out = scratch.path("stdout");
    const std::string err = scratch.path("stderr");
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Set before exec so the tool starts with the default SIGINT action even if this process
        // ignores SIGINT, because ignored signals stay ignored across exec.
        std::signal(SIGINT, SIG_DFL);
        const int outFile = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const int errFile = open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        dup2(outFile, STDOUT_FILENO);
        dup2(errFile, STDERR_FILENO);
        const std::string file = realSeason("2019-open20VK.VKG");
        execl(TABELIX_CLI, TABELIX_CLI, "outlook", file.c_str(), "--seasons", "100000000", "--threads", "2",
              static_cast<char*>(nullptr));
        _exit(127);
    }
    // A hundred million seasons take minutes: the run is still on.
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    // The run has had 1.5 seconds to start its workers, far short of the time 100000000 seasons
    // need.
    kill(child, SIGINT);
    int status = 0;
    const auto start = std::chrono::steady_clock::now();
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
    // The tool must handle SIGINT and exit normally, not be killed by the signal.
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
    // 130 is 128 plus SIGINT's number 2, the usual exit code for an interrupted command.
    EXPECT_EQ(WEXITSTATUS(status), 130);
    // An empty stdout shows that no partial results were printed as if complete.
    EXPECT_EQ(scratch.read("stdout"), "");
    EXPECT_NE(scratch.read("stderr").find("tabelix outlook: interrupted"), std::string::npos);
}

} // namespace
} // namespace tabelix
