/*
 * Checks the user's zone file. saveZones writes one category and season's lines through a
 * DataFolder's writer and notifier, leaving other seasons' lines in place. zonesFor reads them
 * back or falls back to defaultZones, and userZonesExist tells which applies. readZoneLines parses
 * tab-separated CP932 lines and refuses bad ones one by one, with a message.
 */
#include "outlook/ZoneFile.h"

#include "FailingFileWriter.h"
#include "RecordingNotifier.h"
#include "season/AtomicFile.h"
#include "season/Cp932.h"
#include "season/DataFiles.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

namespace tabelix::outlook {
namespace {

TEST(ZoneFile, userTableOverridesTheDefaultsOfItsSeasonOnly)
{
    test::TempFolder temp;
    AtomicFileWriter writer;
    test::RecordingNotifier notifier;
    // The folder, writer and notifier bundled for saving.
    const DataFolder files { temp.folder(), writer, notifier };
    // Nothing stored: the defaults.
    EXPECT_EQ(zonesFor(temp.folder(), "J1", 2021, 20).size(), defaultZones("J1", 2021, 20).size());
    EXPECT_FALSE(userZonesExist(temp.folder(), "J1", 2021));

    const std::vector<Zone> mine { { jp("優勝"), 1, 1, false }, { jp("降格"), 19, 20, true } };
    // 0 means the save succeeded; a failed write returns -1 in the last test.
    ASSERT_EQ(saveZones(files, "J1", 2021, mine), 0);
    // J2 lines in the same file, to check they survive later J1 saves.
    ASSERT_EQ(saveZones(files, "J2", 2021, defaultZones("J2", 2021, 22)), 0);
    const std::vector<Zone> back = zonesFor(temp.folder(), "J1", 2021, 20);
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(back[1].name, jp("降格"));
    EXPECT_EQ(back[1].first, 19);
    EXPECT_EQ(back[1].last, 20);
    EXPECT_TRUE(back[1].toAvoid);
    // Another season of the same category keeps its defaults.
    EXPECT_EQ(zonesFor(temp.folder(), "J1", 2019, 18).size(), defaultZones("J1", 2019, 18).size());

    // Saving one season again replaces its lines and keeps the other's.
    ASSERT_EQ(saveZones(files, "J1", 2021, { { jp("優勝"), 1, 1, false } }), 0);
    EXPECT_EQ(zonesFor(temp.folder(), "J1", 2021, 20).size(), 1u);
    EXPECT_TRUE(userZonesExist(temp.folder(), "J2", 2021));
    // An empty list goes back to the defaults.
    ASSERT_EQ(saveZones(files, "J1", 2021, {}), 0);
    EXPECT_FALSE(userZonesExist(temp.folder(), "J1", 2021));
    EXPECT_TRUE(userZonesExist(temp.folder(), "J2", 2021));
    EXPECT_TRUE(notifier.messages.empty());
}

TEST(ZoneFile, specialSeasonGroupsAndTheLeagueOfTheSameYearKeepTheirOwnLines)
{
    test::TempFolder temp;
    AtomicFileWriter writer;
    test::RecordingNotifier notifier;
    const DataFolder files { temp.folder(), writer, notifier };
    const std::vector<Zone> groups { { jp("決勝PO"), 1, 2, false } };
    const std::vector<Zone> league { { jp("優勝"), 1, 1, false }, { jp("降格"), 17, 20, true } };
    // Same category and year; the team count, 10 or 20, tells the group from the league.
    ASSERT_EQ(saveZones(files, "J1", 2026, 10, groups), 0);
    ASSERT_EQ(saveZones(files, "J1", 2026, 20, league), 0);
    EXPECT_EQ(zonesFor(temp.folder(), "J1", 2026, 10), groups);
    EXPECT_EQ(zonesFor(temp.folder(), "J1", 2026, 20), league);
    EXPECT_TRUE(userZonesExist(temp.folder(), "J1", 2026, 10));
    // The group's lines name the season in full.
    std::string bytes;
    ASSERT_TRUE(readWholeFile(nativePath(temp.folder(), ZoneFileName), bytes));
    // The season field of a group line is the CP932 text of "2026特別", so it does not clash with
    // the league's plain "2026".
    EXPECT_NE(bytes.find(toCp932("J1\t2026特別\t")), std::string::npos);

    // Removing the group's zones leaves the league's.
    ASSERT_EQ(saveZones(files, "J1", 2026, 10, {}), 0);
    EXPECT_EQ(zonesFor(temp.folder(), "J1", 2026, 10), defaultZones("J1", 2026, 10));
    EXPECT_EQ(zonesFor(temp.folder(), "J1", 2026, 20), league);
    EXPECT_FALSE(userZonesExist(temp.folder(), "J1", 2026, 10));
    EXPECT_TRUE(notifier.messages.empty());
}

TEST(ZoneFile, numbersOutsideTheLeagueOrTheIntegerRangeAreRefusedLineByLine)
{
    const std::string good = "J1\t2026\tTop\t1\t3\t+\r\n";
    const struct {
        const char* line;
        const char* problem; // empty: the line is used
    } cases[] = {
        { "J1\t2026\tA\t17\t20\t-", "" },
        { "J1\t2026\tA\t1\t4294967297\t+", "4294967297" }, // once read as 1
        { "J1\t2026\tA\t-4294967295\t2\t+", "-4294967295" },
        { "J1\t2026\tA\t99999999999999999999\t2\t+", "99999999999999999999" },
        { "J1\t2026\tA\t17\t21\t-", "21" }, // past the league's end
        { "J1\t2026\tA\t0\t2\t+", "0" },
        { "J1\t2026\tA\t2x\t3\t+", "2x" },
        { "J1\t2026\tA\t\t3\t+", "1から20" },
        { "J1\t2026\tA\t5\t2\t+", "5～2" },
        { "J1\t2026\t\t1\t2\t+", "名前" },
        { "J1\t2026\tA\t1\t2", "欄の数" },
        { "J1\t2026\tA\t1\t2\t*", "+ か -" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        const ZoneLines read = readZoneLines(good + toCp932(c.line) + "\r\n", "J1", 2026, 20);
        EXPECT_TRUE(read.found);
        if (*c.problem == '\0') {
            EXPECT_EQ(read.zones.size(), 2u);
            EXPECT_TRUE(read.refused.empty());
            continue;
        }
        ASSERT_EQ(read.zones.size(), 1u);
        ASSERT_EQ(read.refused.size(), 1u);
        const std::string message = toUtf8(read.refused[0]);
        EXPECT_EQ(message.rfind("TabelixZONES.txt 2行目: ", 0), 0u) << message;
        EXPECT_NE(message.find(c.problem), std::string::npos) << message;
    }
    // A year that would wrap to this one belongs to no season; lines of other
    // seasons are not checked.
    const ZoneLines other = readZoneLines("J1\t4294969322\tA\t1\t99\t+\r\nJ2\t2026\tA\t0\t0\t+\r\n", "J1", 2026, 20);
    EXPECT_FALSE(other.found);
    EXPECT_TRUE(other.refused.empty());
}

TEST(ZoneFile, failedWriteIsReportedAndKeepsTheOldTable)
{
    test::TempFolder temp;
    AtomicFileWriter good;
    test::RecordingNotifier notifier;
    // A good first save, so there is an old table to keep.
    ASSERT_EQ(saveZones({ temp.folder(), good, notifier }, "J3", 2023, { { "X", 1, 2, false } }), 0);
    const std::string before = temp.read(ZoneFileName);
    test::FailingFileWriter failing;
    failing.failAt = 1;
    // The failing save returns -1, the file keeps its old bytes, and the notifier gets exactly one
    // message.
    EXPECT_EQ(saveZones({ temp.folder(), failing, notifier }, "J3", 2023, {}), -1);
    EXPECT_EQ(temp.read(ZoneFileName), before);
    EXPECT_EQ(notifier.messages.size(), 1u);
}

} // namespace
} // namespace tabelix::outlook
