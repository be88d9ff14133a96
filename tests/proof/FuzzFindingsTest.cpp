// Inputs the fuzz targets found, kept as ordinary tests.

#include "season/BuildSeason.h"
#include "season/Cp932.h"
#include "season/DataFiles.h"
#include "RecordingNotifier.h"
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
    ClearSeason(season);
    season.TableText = toCp932(utf8Table);
    return BuildSeason(season, "J1", notifier).status;
}

const TeamRec& team(const Season& season, const std::string& name)
{
    for (const auto& t : season.TeamL)
        if (t->Name == name)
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
    const TeamRec& a = team(season, "A");
    EXPECT_EQ(a.Pts[1], -1);
    EXPECT_EQ(a.GF[1], -1);
    EXPECT_EQ(a.Pred[1], -1);
    EXPECT_EQ(a.Att[1], 0);
    EXPECT_EQ(a.CumGF[1], 0);
    EXPECT_EQ(a.Played, 0);

    ASSERT_EQ(build(season, open + played), 0);
    const TeamRec& a2 = team(season, "A");
    EXPECT_EQ(a2.Pts[1], 3);
    EXPECT_EQ(a2.CumGF[1], 2);
    EXPECT_EQ(a2.Played, 1);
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
    ASSERT_EQ(ReadSettings(dir.folder(), settings, notifier), 0);
    EXPECT_EQ(settings.ResultsFile, "evil.VKG");
}

} // namespace
} // namespace tabelix
