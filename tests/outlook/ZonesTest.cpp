#include "outlook/Zones.h"

#include "season/Cp932.h"
#include "LeagueFixture.h"

#include <gtest/gtest.h>

namespace tabelix::outlook {
namespace {

std::string picture(const std::vector<Zone>& zones)
{
    std::string text;
    for (const Zone& z : zones)
        text += toUtf8(z.name) + " " + std::to_string(z.first) + "-" + std::to_string(z.last) + (z.toAvoid ? "-" : "+")
            + "\n";
    return text;
}

TEST(Zones, defaultsFollowTheSeason)
{
    EXPECT_EQ(picture(defaultZones("J1", 2019, 18)), "優勝 1-1+\nACL圏 1-3+\n残留PO 16-16-\n降格 17-18-\n");
    EXPECT_EQ(picture(defaultZones("J1", 2020, 18)), "優勝 1-1+\nACL圏 1-3+\n");
    EXPECT_EQ(picture(defaultZones("J1", 2021, 20)), "優勝 1-1+\nACL圏 1-3+\n降格 17-20-\n");
    EXPECT_EQ(picture(defaultZones("J2", 2019, 22)), "優勝 1-1+\n自動昇格 1-2+\n昇格PO 3-6+\n降格 21-22-\n");
    EXPECT_EQ(picture(defaultZones("J3", 2021, 15)), "優勝 1-1+\n自動昇格 1-2+\n");
    // An unknown year takes the nearest year of the same size.
    EXPECT_EQ(picture(defaultZones("J1", 2030, 20)), picture(defaultZones("J1", 2025, 20)));
}

TEST(Zones, editableTextRoundTripsAndSkipsBadLines)
{
    const std::vector<Zone> zones = defaultZones("J2", 2022, 22);
    const std::string text = zoneTableText("J2", 2022, zones) + "J2\t2022\tbad\t5\t2\t+\r\nJ1\t2022\tX\t1\t1\t+\r\n";
    bool found = false;
    EXPECT_EQ(picture(zonesFromText(text, "J2", 2022, found)), picture(zones));
    EXPECT_TRUE(found);
    zonesFromText(text, "J3", 2022, found);
    EXPECT_FALSE(found);
}

TEST(Zones, statusFromTheRange)
{
    const Zone top { "T", 1, 3, false };
    EXPECT_EQ(zoneStatus(top, { 1, 3 }), ZoneStatus::Clinched);
    EXPECT_EQ(zoneStatus(top, { 2, 4 }), ZoneStatus::Possible);
    EXPECT_EQ(zoneStatus(top, { 4, 9 }), ZoneStatus::Eliminated);
    const Zone bottom { "B", 17, 18, true };
    EXPECT_EQ(zoneStatus(bottom, { 17, 18 }), ZoneStatus::Clinched);
    EXPECT_EQ(zoneStatus(bottom, { 12, 16 }), ZoneStatus::Eliminated);
}

TEST(Zones, magicNumberIsTheFewestPointsThatSettle)
{
    // A 30, B 27 with two matches each left, not against each other: A is
    // sure of first place with 4 more points (34) whatever B does (33 at most).
    const LeagueTable table = test::league({ "A", "B", "C", "D" }, { "A - C", "D - A", "B - C", "B - D" });
    LeagueTable level = table;
    level.totals[0].points = 30;
    level.totals[1].points = 27;
    const Zone title { "T", 1, 1, false };
    EXPECT_EQ(magicNumber(level, 0, title), 4);
    // B cannot be sure whatever it does: A might win both.
    EXPECT_EQ(magicNumber(level, 1, title), -1);
    level.totals[1].points = 20;
    EXPECT_EQ(magicNumber(level, 0, title), 0);
}

} // namespace
} // namespace tabelix::outlook
