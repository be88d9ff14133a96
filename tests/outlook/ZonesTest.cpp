#include "outlook/Zones.h"

#include "outlook/ZoneFile.h"

#include "LeagueFixture.h"
#include "outlook/SeasonOutlook.h"
#include "RecordingNotifier.h"
#include "season/BuildSeason.h"
#include "season/Cp932.h"
#include "season/DataFiles.h"
#include "TestData.h"

#include <gtest/gtest.h>

#include <random>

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

TEST(Zones, seasonsOf2026)
{
    // Year 2026 holds two seasons: the special season's groups of ten and
    // the 20 clubs of 2026/27 (stored as "2026.27").
    struct Case {
        const char* category;
        int teams;
        const char* zones;
    };
    const Case cases[] = {
        { "J1", 10, "優勝PO 1-1+\n上位PO 1-5+\n" },
        { "J2", 10, "優勝PO 1-1+\n上位PO 1-5+\n" },
        { "J3", 10, "優勝PO 1-1+\n上位PO 1-5+\n" },
        { "J1", 20, "優勝 1-1+\nACL圏 1-3+\n降格 18-20-\n" },
        { "J2", 20, "優勝 1-1+\n自動昇格 1-2+\n昇格PO 3-6+\n降格 18-20-\n" },
        { "J3", 20, "優勝 1-1+\n自動昇格 1-2+\n昇格PO 3-6+\n入替戦 20-20-\n" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.category) + " " + std::to_string(c.teams));
        EXPECT_EQ(picture(defaultZones(c.category, 2026, c.teams)), c.zones);
        EXPECT_EQ(isGroupTable(c.category, 2026, c.teams), c.teams == 10);
    }
    // Groups are no model for a league of ten in another year, nor the
    // other way round.
    EXPECT_EQ(picture(defaultZones("J1", 2019, 10)), "優勝 1-1+\n降格 9-10-\n");
    EXPECT_FALSE(isGroupTable("J1", 2027, 10));
    EXPECT_EQ(toUtf8(zoneSeasonText("J1", 2026, 10)), "2026特別");
    EXPECT_EQ(zoneSeasonText("J1", 2026, 20), "2026");
}

TEST(Zones, aGroupOfTheSpecialSeasonTakesThePlayOffZones)
{
    Season season;
    season.tableText = pasteTextFromUtf8(test::readTestData("paste-2026special-J1.txt"));
    test::RecordingNotifier notifier;
    buildSeason(season, "J1", notifier, "EAST");
    ASSERT_EQ(season.teams.size(), 10u);
    OutlookRequest request;
    request.withRanges = false;
    EXPECT_EQ(outlookOf(season, "J1", request).zones, defaultZones("J1", 2026, 10));
    EXPECT_EQ(zonesFor({}, "J1", seasonYear(season), 10)[0].name, jp("優勝PO"));
}

TEST(Zones, editableTextRoundTripsAndSkipsBadLines)
{
    const std::vector<Zone> zones = defaultZones("J2", 2022, 22);
    const std::string text = zoneTableText("J2", 2022, zones) + "J2\t2022\tbad\t5\t2\t+\r\nJ1\t2022\tX\t1\t1\t+\r\n";
    const ZoneLines read = readZoneLines(text, "J2", 2022, 22);
    EXPECT_EQ(picture(read.zones), picture(zones));
    EXPECT_TRUE(read.found);
    EXPECT_EQ(read.refused.size(), 1u);
    EXPECT_FALSE(readZoneLines(text, "J3", 2022, 22).found);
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

// The fewest points p such that every outcome giving the team p or more
// keeps it at `enough` or above (teams level on points placed above it),
// counted over every win/draw/loss outcome of the open matches.
int bruteMagic(const LeagueTable& table, int team, int enough)
{
    const int n = table.teamCount();
    const size_t k = table.open.size();
    const int most = 3 * table.remaining(team);
    std::vector<int> worstFrom(most + 1, 0); // worst position by exact gain
    std::vector<int> outcome(k, 0);
    for (;;) {
        std::vector<int> points(n);
        for (int i = 0; i < n; ++i)
            points[i] = table.totals[i].points;
        for (size_t g = 0; g < k; ++g) {
            const OpenMatch& m = table.open[g];
            points[m.home] += outcome[g] == 0 ? 3 : (outcome[g] == 1 ? 1 : 0);
            points[m.away] += outcome[g] == 2 ? 3 : (outcome[g] == 1 ? 1 : 0);
        }
        int position = 1;
        for (int o = 0; o < n; ++o)
            position += o != team && points[o] >= points[team];
        const int gain = points[team] - table.totals[team].points;
        worstFrom[gain] = std::max(worstFrom[gain], position);
        size_t g = 0;
        while (g < k && ++outcome[g] == 3)
            outcome[g++] = 0;
        if (g == k)
            break;
    }
    int magic = -1;
    int worst = 0;
    for (int p = most; p >= 0; --p) {
        worst = std::max(worst, worstFrom[p]);
        if (worst > enough)
            break;
        magic = p;
    }
    return magic;
}

TEST(Zones, magicNumberMatchesEveryOutcomeInSmallLeagues)
{
    // Seeded leagues of 4 to 6 teams, up to 10 open matches, points close
    // together; zones at the top and at the bottom.
    std::mt19937 random(20261215);
    int settledSomewhere = 0;
    for (int round = 0; round < 150; ++round) {
        const int n = 4 + round % 3;
        LeagueTable table;
        for (int i = 0; i < n; ++i) {
            table.names.push_back(std::string(1, static_cast<char>('A' + i)));
            table.totals.push_back({});
            table.totals.back().points = static_cast<int>(random() % 12);
        }
        const int k = static_cast<int>(random() % 11);
        for (int g = 0; g < k; ++g) {
            const int h = static_cast<int>(random() % n);
            int a = static_cast<int>(random() % (n - 1));
            a += a >= h;
            table.open.push_back({ h, a, 0 });
        }
        const Zone zones[] = { { "T", 1, 1, false }, { "U", 1, 2, false }, { "D", n - 1, n, true } };
        for (int t = 0; t < n; ++t) {
            if (table.remaining(t) > ExactMagicMatches)
                continue;
            for (const Zone& z : zones) {
                const int expected = bruteMagic(table, t, z.toAvoid ? z.first - 1 : z.last);
                EXPECT_EQ(magicNumber(table, t, z), expected) << "league " << round << " team " << t << " " << z.name;
                settledSomewhere += expected > 0;
            }
        }
        if (HasFailure())
            return;
    }
    // The leagues hold enough cases where points are still needed.
    EXPECT_GT(settledSomewhere, 50);
}

} // namespace
} // namespace tabelix::outlook
