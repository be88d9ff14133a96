#include "outlook/ZoneFile.h"

#include "season/AtomicFile.h"
#include "season/Cp932.h"
#include "season/DataFiles.h"
#include "FailingFileWriter.h"
#include "RecordingNotifier.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

namespace tabelix::outlook {
namespace {

TEST(ZoneFile, userTableOverridesTheDefaultsOfItsSeasonOnly)
{
    test::TempFolder temp;
    AtomicFileWriter writer;
    test::RecordingNotifier notifier;
    const DataFolder files { temp.folder(), writer, notifier };
    // Nothing stored: the defaults.
    EXPECT_EQ(zonesFor(temp.folder(), "J1", 2021, 20).size(), defaultZones("J1", 2021, 20).size());
    EXPECT_FALSE(userZonesExist(temp.folder(), "J1", 2021));

    const std::vector<Zone> mine { { jp("優勝"), 1, 1, false }, { jp("降格"), 19, 25, true } };
    ASSERT_EQ(saveZones(files, "J1", 2021, mine), 0);
    ASSERT_EQ(saveZones(files, "J2", 2021, defaultZones("J2", 2021, 22)), 0);
    const std::vector<Zone> back = zonesFor(temp.folder(), "J1", 2021, 20);
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(back[1].name, jp("降格"));
    EXPECT_EQ(back[1].first, 19);
    EXPECT_EQ(back[1].last, 20); // clamped to the league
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

TEST(ZoneFile, failedWriteIsReportedAndKeepsTheOldTable)
{
    test::TempFolder temp;
    AtomicFileWriter good;
    test::RecordingNotifier notifier;
    ASSERT_EQ(saveZones({ temp.folder(), good, notifier }, "J3", 2023, { { "X", 1, 2, false } }), 0);
    const std::string before = temp.read(ZoneFileName);
    test::FailingFileWriter failing;
    failing.failAt = 1;
    EXPECT_EQ(saveZones({ temp.folder(), failing, notifier }, "J3", 2023, {}), -1);
    EXPECT_EQ(temp.read(ZoneFileName), before);
    EXPECT_EQ(notifier.messages.size(), 1u);
}

} // namespace
} // namespace tabelix::outlook
