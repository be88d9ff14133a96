// Inputs the fuzz targets found, kept as ordinary tests.

#include "RecordingNotifier.h"
#include "season/BuildSeason.h"
#include "season/Cp932.h"
#include "season/DataFiles.h"
#include "season/Season.h"
#include "season/Settings.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

namespace tabelix {
namespace {

using test::RecordingNotifier;

int build(Season& season, const std::string& utf8Table)
{
    RecordingNotifier notifier;
    clearSeason(season);
    season.tableText = toCp932(utf8Table);
    return buildSeason(season, "J1", notifier).status;
}

const TeamRecord& team(const Season& season, const std::string& name)
{
    for (const auto& t : season.teams)
        if (t->name == name)
            return *t;
    throw std::runtime_error("no team " + name);
}

// A team listed twice on one matchday: the later row replaces the whole slot,
// so points never stand beside the goals of a match without result.
TEST(FuzzFindings, SecondRowOfATeamOnOneMatchdayReplacesTheWholeSlot)
{
    const std::string played = "2019\tJ1\t第1節\t19/03/01\t14:00\tA\t2-0\tB\tX\t1,000\r\n";
    const std::string open = "2019\tJ1\t第1節\t19/03/01\t14:00\tA\tVS\tC\tX\t\r\n";

    Season season;
    ASSERT_EQ(build(season, played + open), 0);
    const TeamRecord& a = team(season, "A");
    EXPECT_EQ(a.points[1], -1);
    EXPECT_EQ(a.goalsFor[1], -1);
    EXPECT_EQ(a.predicted[1], -1);
    EXPECT_EQ(a.attendance[1], 0);
    EXPECT_EQ(a.cumulativeGoalsFor[1], 0);
    EXPECT_EQ(a.played, 0);

    ASSERT_EQ(build(season, open + played), 0);
    const TeamRecord& a2 = team(season, "A");
    EXPECT_EQ(a2.points[1], 3);
    EXPECT_EQ(a2.cumulativeGoalsFor[1], 2);
    EXPECT_EQ(a2.played, 1);
}

// A lead byte before '/' is no double-byte character: the conversion to a
// native path keeps the '/', so it must count as a separator.
TEST(FuzzFindings, SlashAfterALoneLeadByteIsASeparator)
{
    struct Case {
        std::string path;
        std::string name;
    };
    const Case cases[] = {
        { "a\x97/b", "b" },
        { "..\x97/..\x97/x.VKG", "x.VKG" },
        { "\x97/", "" },
        { "\x95\x5C.VKG", "\x95\x5C.VKG" }, // a real second byte 0x5C stays part of the name
    };
    for (const Case& c : cases)
        EXPECT_EQ(fileNamePart(c.path), c.name) << c.path;
    EXPECT_EQ(seasonFileName("2026\x97/x").find('/'), std::string::npos);
}

TEST(FuzzFindings, SettingsFileNameWithLoneLeadByteStaysInTheFolder)
{
    test::TempFolder dir;
    dir.write(SettingsFileName, "FILE=..\x97/\x97/evil.VKG\r\n");
    RecordingNotifier notifier;
    Settings settings;
    ASSERT_EQ(readSettingsFile(dir.folder(), settings, notifier), 0);
    EXPECT_EQ(settings.resultsFile, "evil.VKG");
}

} // namespace
} // namespace tabelix
