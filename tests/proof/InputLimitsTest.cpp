// Input at and beyond the documented limits: what is valid is built, what is
// too large is refused with a message, memory stays bounded, nothing crashes.

#include "season/InputLimits.h"
#include "ProofRig.h"
#include "season/AtomicFile.h"
#include "season/TableFixture.h"
#include "SyntheticLeague.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <iostream>

namespace tabelix {
namespace {

using test::matchLine;
using test::ProofRig;
using test::TempFolder;

// Matchday 1 of a league of n teams, every team once (an odd team out plays
// the first team a second time).
std::string teamsTable(int teams)
{
    std::string table;
    for (int k = 0; k < teams; k += 2) {
        const std::string home = "T" + std::to_string(k);
        const std::string away = "T" + std::to_string(k + 1 < teams ? k + 1 : 0);
        table += matchLine("2026", "J1", "第1節", "26/03/01(日)", home.c_str(), "1-0", away.c_str());
    }
    return table;
}

// n rows of J1 for twenty teams, the matchdays of a season over and over.
std::string rowsTable(int rows)
{
    const std::string league = test::syntheticLeague(20);
    std::string table;
    table.reserve(league.size() * (rows / 380 + 1));
    int count = 0;
    size_t pos = 0;
    while (count < rows) {
        const size_t end = league.find('\n', pos) + 1;
        table.append(league, pos, end - pos);
        ++count;
        pos = end == league.size() ? 0 : end;
    }
    return table;
}

// A table of exactly `bytes` bytes: a small J1 league, then one long note line.
std::string tableOfSize(size_t bytes)
{
    std::string table = test::syntheticLeague(4);
    const size_t rest = bytes - table.size() - 2;
    table.append(rest, 'x');
    table += "\r\n";
    return table;
}

TEST(InputLimits, TeamsBelowAtAndAboveTheLimit)
{
    struct Case {
        int teams;
        int result;
    };
    for (const Case c : { Case { MaxTeams - 1, 0 }, Case { MaxTeams, 0 }, Case { MaxTeams + 1, -1 } }) {
        ProofRig rig;
        EXPECT_EQ(rig.build(teamsTable(c.teams)), c.result) << c.teams;
        if (c.result == 0) {
            EXPECT_EQ(static_cast<int>(rig.season.teams.size()), c.teams);
            EXPECT_TRUE(rig.notifier.messages.empty());
        } else {
            EXPECT_TRUE(rig.season.teams.empty());
            EXPECT_TRUE(rig.season.games.empty());
            EXPECT_EQ(rig.lastMessage(), "チーム数が多すぎます（200チームまで）");
        }
    }
}

TEST(InputLimits, ThousandsOfTeamsAreRefusedWithinBoundedMemory)
{
    ProofRig rig;
    EXPECT_EQ(rig.build(teamsTable(20000)), -1);
    EXPECT_EQ(rig.lastMessage(), "チーム数が多すぎます（200チームまで）");
    EXPECT_LT(test::peakRssMegabytes(), 200);
}

TEST(InputLimits, RowsBelowAtAndAboveTheLimit)
{
    struct Case {
        int rows;
        int result;
    };
    for (const Case c : { Case { MaxTableRows - 1, 0 }, Case { MaxTableRows, 0 }, Case { MaxTableRows + 1, -1 } }) {
        ProofRig rig;
        EXPECT_EQ(rig.build(rowsTable(c.rows)), c.result) << c.rows;
        if (c.result == 0) {
            EXPECT_EQ(static_cast<int>(rig.season.games.size()), c.rows);
            EXPECT_EQ(rig.season.teams.size(), 20u);
        } else {
            EXPECT_TRUE(rig.season.teams.empty());
            EXPECT_EQ(rig.lastMessage(), "行数が多すぎます（100000行まで）");
        }
    }
}

TEST(InputLimits, MatchdayNumbersBeyondTheLastAreSkipped)
{
    struct Case {
        const char* matchday;
        int count;
        int skipped;
    };
    const Case cases[] = {
        { "第998節", 998, 0 }, { "第999節", 999, 0 }, { "第1000節", 1, 1 }, { "第99999節", 1, 1 }, { "第0節", 1, 1 },
    };
    for (const Case& c : cases) {
        ProofRig rig;
        const std::string table = matchLine("2026", "J1", "第1節", "26/03/01(日)", "A", "1-0", "B")
            + matchLine("2026", "J1", c.matchday, "26/12/01(日)", "B", "2-2", "A");
        ASSERT_EQ(rig.build(table), 0) << c.matchday;
        EXPECT_EQ(rig.season.matchdayCount, c.count) << c.matchday;
        EXPECT_EQ(rig.season.skippedRows, c.skipped) << c.matchday;
        EXPECT_TRUE(rig.showEveryView()) << c.matchday;
    }
}

// A results file of exactly the limit is read and built; one byte more is
// refused by name, and the season stays empty.
TEST(InputLimits, ResultsFileBelowAtAndAboveTheSizeLimit)
{
    TempFolder dir;
    test::RecordingNotifier notifier;
    for (const size_t size : { MaxTableBytes - 1, MaxTableBytes, MaxTableBytes + 1 }) {
        dir.write("big.VKG", tableOfSize(size));
        SeasonSession session(dir.folder(), defaultFileWriter(), notifier);
        const int loaded = session.loadResultsFile("big.VKG");
        if (size <= MaxTableBytes) {
            ASSERT_EQ(loaded, 0) << size;
            EXPECT_EQ(session.season.tableText.size(), size);
            EXPECT_EQ(session.build().status, 0);
            EXPECT_EQ(session.season.teams.size(), 4u);
        } else {
            EXPECT_EQ(loaded, -1);
            EXPECT_TRUE(session.season.tableText.empty());
            ASSERT_FALSE(notifier.messages.empty());
            EXPECT_EQ(toUtf8(notifier.messages.back().text), "表が大きすぎます（64MBまで）");
            EXPECT_EQ(notifier.messages.back().caption, "big.VKG");
        }
    }
    std::cout << "peak RSS reading tables of 64 MB: " << test::peakRssMegabytes() << " MB\n";
}

// A pasted text over the limit changes nothing: the season shown, the work
// file and its text stay.
TEST(InputLimits, PastedTextAboveTheSizeLimitChangesNothing)
{
    TempFolder dir;
    ProofRig rig;
    ASSERT_EQ(rig.build(test::syntheticLeague(6)), 0);
    dir.write(WorkFileName, "earlier text");

    EXPECT_EQ(rig.paste(dir.folder(), defaultFileWriter(), tableOfSize(MaxTableBytes + 1)).status, -1);
    EXPECT_EQ(rig.lastMessage(), "表が大きすぎます（64MBまで）");
    EXPECT_EQ(rig.season.teams.size(), 6u);
    EXPECT_EQ(dir.read(WorkFileName), "earlier text");

    EXPECT_EQ(rig.paste(dir.folder(), defaultFileWriter(), tableOfSize(MaxTableBytes)).status, 0);
    EXPECT_EQ(rig.season.teams.size(), 4u);
    EXPECT_EQ(dir.read(rig.settings.resultsFile).size(), MaxTableBytes);
}

// 50 MB from the clipboard (UTF-16, LF ends as on this platform): converted,
// stored and built; the J1 league inside it is found among the J2 lines.
TEST(InputLimits, FiftyMegabytePasteIsBuiltWithinBoundedMemory)
{
    const std::string j2 = toUtf8(test::syntheticLeague(20, -1, "2026", "J2"));
    std::string utf8;
    while (utf8.size() < (50u << 20))
        utf8 += j2;
    utf8 += toUtf8(test::syntheticLeague(18));
    std::u16string clipboard = toUtf16(toCp932(utf8));
    utf8.clear();
    utf8.shrink_to_fit();

    TempFolder dir;
    test::RecordingNotifier notifier;
    SeasonSession session(dir.folder(), defaultFileWriter(), notifier);
    ASSERT_EQ(session.paste(clipboard).status, 0);
    EXPECT_EQ(session.season.teams.size(), 18u);
    EXPECT_EQ(session.settings.resultsFile, "2026VK.VKG");
    EXPECT_EQ(dir.read(WorkFileName), "");
    const long peak = test::peakRssMegabytes();
    std::cout << "peak RSS pasting 50 MB: " << peak << " MB\n";
    EXPECT_LT(peak, 1024);
}

// A UTF-8 file to paste of exactly `bytes` bytes: a small J1 league, then one
// long note line of full-width letters, which convert to a third of their bytes.
std::string utf8FileOfSize(size_t bytes)
{
    std::string file = toUtf8(test::syntheticLeague(4));
    const std::string wide = "\xEF\xBD\x98"; // "ｘ"
    const size_t rest = bytes - file.size() - 2;
    file.reserve(bytes);
    for (size_t i = 0; i < rest / wide.size(); ++i)
        file += wide;
    file.append(rest % wide.size(), 'x');
    file += "\r\n";
    return file;
}

// A file to paste is bounded by its bytes before anything is converted: one
// byte over the limit is refused, although its text would be a third of it,
// and nothing changes. A file at the limit is converted in linear time and
// stored. The text it gives must fit too: LF ends gain a CR.
TEST(InputLimits, FileToPasteBelowAtAndAboveTheSizeLimit)
{
    const struct {
        size_t size;
        bool ascii = false; // LF-ended lines of one-byte characters
    } cases[] = { { MaxTableBytes - 1 }, { MaxTableBytes }, { MaxTableBytes + 1 }, { MaxTableBytes, true } };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.size << (c.ascii ? " ASCII" : ""));
        TempFolder dir;
        TempFolder source;
        if (c.ascii) {
            std::string file = toUtf8(test::syntheticLeague(4));
            const std::string line(99, 'x');
            while (file.size() + line.size() + 1 <= c.size)
                file += line + "\n";
            file.append(c.size - file.size(), 'x');
            source.write("p.txt", file);
        } else {
            source.write("p.txt", utf8FileOfSize(c.size));
        }
        test::RecordingNotifier notifier;
        SeasonSession session(dir.folder(), defaultFileWriter(), notifier);
        const auto start = std::chrono::steady_clock::now();
        const BuildResult result = session.pasteFile(source.path("p.txt"));
        const auto seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        std::cout << "pasting a file of " << c.size << " bytes" << (c.ascii ? " (ASCII)" : "") << ": " << seconds
                  << " s\n";
        if (c.size <= MaxTableBytes && !c.ascii) {
            ASSERT_TRUE(result.stored);
            EXPECT_EQ(session.season.teams.size(), 4u);
            EXPECT_LT(dir.read("2026VK.VKG").size(), MaxTableBytes / 2);
            continue;
        }
        EXPECT_FALSE(result.stored);
        ASSERT_EQ(notifier.messages.size(), 1u);
        EXPECT_EQ(toUtf8(notifier.messages[0].text), "表が大きすぎます（64MBまで）");
        EXPECT_EQ(notifier.messages[0].caption, c.ascii ? jp("貼付け") : source.path("p.txt"));
        EXPECT_EQ(dir.listing(), "") << "nothing is written";
    }
    std::cout << "peak RSS pasting files of 64 MB: " << test::peakRssMegabytes() << " MB\n";
}

// Odd texts that are no reason to refuse: what is valid is built.
TEST(InputLimits, OddTextsBuildWhatIsValid)
{
    const std::string good = matchLine("2026", "J1", "第1節", "26/03/01(日)", "A", "1-0", "B");
    const std::string megabyteName(1 << 20, 'N');
    std::string otherCategory;
    for (int i = 0; i < 200000; ++i)
        otherCategory += "2026\tJ2\t\x91\xe6"
                         "1\t\t\tX\t1-0\tY\r\n";
    const char zeroInside[] = "2026\tJ1\t\x91\xe6"
                              "2\t\t\tC\t\0"
                              "2-0\tD\r\n";
    struct Case {
        const char* name;
        std::string table;
        int result;
        size_t teams;
    };
    const Case cases[] = {
        { "a line of 1 MB", good + matchLine("2026", "J1", "第2節", "26/03/08(日)", megabyteName.c_str(), "0-0", "A"),
          0, 3 },
        { "a line of 1,000 tabs", good + "2026\tJ1\t" + std::string(1000, '\t') + "\r\n", 0, 2 },
        { "200,000 lines of another category", otherCategory + good, 0, 2 },
        { "bytes that are no code page 932",
          good
              + "2026\tJ1\t\xFF\xFF"
                "3\tx\t\xFF\xFE\tC\x80\t1-1\t\x9F\t\t\xFC\r\n",
          0, 4 },
        { "a zero byte inside a line", good + std::string(zeroInside, sizeof zeroInside - 1), 0, 4 },
        { "CR alone ends no line",
          "2026\tJ1\t\x91\xe6"
          "1\t\t\tA\t1-0\tB\r2026\tJ1\t\x91\xe6"
          "2\t\t\tB\t0-0\tA\r",
          0, 2 },
        { "only line ends", std::string(1000, '\n'), -1, 0 },
    };
    for (const Case& c : cases) {
        ProofRig rig;
        EXPECT_EQ(rig.build(c.table), c.result) << c.name;
        EXPECT_EQ(rig.season.teams.size(), c.teams) << c.name;
        if (c.result == 0) {
            EXPECT_TRUE(rig.showEveryView()) << c.name;
        }
    }
}

} // namespace
} // namespace tabelix

namespace tabelix {
namespace {

// Long texts are mapped piece by piece (one call on 50 MB took minutes): the
// result must be the same as for short texts, with nothing lost or doubled
// where a piece ends, a surrogate pair kept whole.
TEST(InputLimits, LongTextsMapToHalfWidthLikeShortOnes)
{
    const std::u16string kana(40000, u'ア');
    const std::u16string expectedKana(40000, u'ｱ');
    EXPECT_EQ(toHalfWidth(kana + u"\nＡ１"), expectedKana + u"\nA1");

    std::u16string pair = std::u16string(32767, u'Ａ') + u"\U00020BB7" + std::u16string(10, u'１');
    const std::u16string mapped = toHalfWidth(pair);
    EXPECT_EQ(mapped, std::u16string(32767, u'A') + u"\U00020BB7" + std::u16string(10, u'1'));
}

} // namespace
} // namespace tabelix
