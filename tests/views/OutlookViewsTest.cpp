#include "views/OutlookViews.h"

#include "outlook/SimulationStore.h"
#include "outlook/ZoneFile.h"
#include "season/Format.h"

#include "LaterViewFixture.h"
#include "TempFolder.h"
#include "TestData.h"
#include "ViewFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

namespace tabelix::test {
namespace {

// A 6, D 1 (goal difference 0), C 1 (-1), B 0; open: B-D, D-A, B-C.
LaterViewFixture smallLeague()
{
    return LaterViewFixture { {
        seasonLine(1, "26/03/01", "A", "2-0", "B"),
        seasonLine(1, "26/03/01", "C", "1-1", "D"),
        seasonLine(2, "26/03/08", "A", "1-0", "C"),
        seasonLine(2, "26/03/08", "B", "VS", "D"),
        seasonLine(3, "26/03/15", "D", "VS", "A"),
        seasonLine(3, "26/03/15", "B", "VS", "C"),
    } };
}

std::vector<std::string> row(LaterViewFixture& f, int r)
{
    std::vector<std::string> cells;
    for (int c = 0; c < f.grid().colCount(); ++c)
        cells.push_back(f.cell(c, r));
    return cells;
}

TEST(OutlookViews, officialOrderWithCriterionAndRange)
{
    LaterViewFixture f = smallLeague();
    f.show(110);
    // The title names the matchday the outlook stands after.
    EXPECT_EQ(toUtf8(f.state.slot(GridIndex::First).title.text), "公式順位　第2節終了時点");
    using Row = std::vector<std::string>;
    EXPECT_EQ(row(f, 1), (Row { " 1 A", "勝点", "6", "2", "1", "9", "1", "2", "3", "3", "2", "1-2" }));
    EXPECT_EQ(row(f, 2), (Row { " 2 D", "得失点差", "1", "1", "2", "7", "1", "4", "0", "1", "0", "1-4" }));
    EXPECT_EQ(row(f, 3), (Row { " 3 C", "勝点", "1", "2", "1", "4", "2", "4", "-1", "1", "0", "2-4" }));
    EXPECT_EQ(row(f, 4), (Row { " 4 B", "", "0", "1", "2", "6", "1", "4", "-2", "0", "0", "1-4" }));
    EXPECT_EQ(f.grid().fixedCols(), 1);
}

TEST(OutlookViews, officialOrderFromTheMatchdayShown)
{
    LaterViewFixture f = smallLeague();
    ASSERT_EQ(f.season.latestMatchday, 2);
    f.season.selectedMatchday = 1;
    f.show(110);
    // A's win over C on matchday 2 counts as still to be played.
    using Row = std::vector<std::string>;
    const Row a = row(f, 1);
    EXPECT_EQ(Row(a.begin(), a.begin() + 6), (Row { " 1 A", "勝点", "3", "1", "2", "9" }));
    EXPECT_EQ(f.cell(0, 4), " 4 B");
    EXPECT_EQ(f.cell(2, 4), "0");
    EXPECT_NE(toUtf8(f.state.messageLine.text).find("第1節終了時点"), std::string::npos);
    f.season.selectedMatchday = 2;
    f.show(112);
    EXPECT_EQ(toUtf8(f.state.messageLine.text).find("終了時点"), std::string::npos);
}

TEST(OutlookViews, probabilitiesAsAHeatMapWithZoneLines)
{
    LaterViewFixture f = smallLeague();
    f.show(111);
    const int n = 4;
    ASSERT_EQ(f.grid().colCount(), n + 2);
    EXPECT_EQ(f.cell(2, 0), "1位");
    double column1 = 0;
    for (int r = 1; r <= n; ++r) {
        double sum = 0;
        for (int c = 2; c < n + 2; ++c)
            sum += std::atof(f.cell(c, r).c_str());
        EXPECT_NEAR(sum, 100.0, 0.3) << "row " << r;
        column1 += std::atof(f.cell(2, r).c_str());
    }
    EXPECT_NEAR(column1, 100.0, 0.3);
    // A is never worse than second: its third and fourth place stay empty.
    EXPECT_EQ(f.cell(4, 1), "");
    EXPECT_EQ(f.cell(5, 1), "");
    // The likelier cell is the deeper colour; an empty one stays white.
    const auto fill = [&](int c, int r) { return f.draw(c, r).lastPaint()->brush; };
    EXPECT_EQ(fill(4, 1), Colors::WindowColor);
    const double first = std::atof(f.cell(2, 1).c_str());
    const double second = std::atof(f.cell(3, 1).c_str());
    ASSERT_GT(first, second);
    EXPECT_LT(fill(2, 1) & 0xFF00, fill(3, 1) & 0xFF00);
    // The title zone ends after position 1.
    EXPECT_EQ(rightEdgeLines(f.draw(2, 1), 100 + f.grid().colWidth(2)),
              (std::vector<std::pair<Color, int>> { { Colors::NavyColor, 3 } }));
    EXPECT_TRUE(rightEdgeLines(f.draw(3, 1), 100 + f.grid().colWidth(3)).empty());
}

// View 111 shows the counts stored for its state, and only those of the
// seasons and seed it asks for: a smaller run of the same table is not taken
// for its own.
TEST(OutlookViews, storedSimulationOfTheStateIsShownAndNoSmallerRun)
{
    LaterViewFixture f = smallLeague();
    const outlook::SeasonOutlook o = seasonOutlook(f.season, false);
    outlook::SimulationStore& store = outlook::simulationStore();
    store.clear();
    outlook::SimulationResult made;
    made.teamCount = 4;
    made.seasons = 4;
    made.positionCounts.assign(16, 0);
    made.pointTotals.assign(4, 0);
    for (int t = 0; t < 4; ++t)
        made.positionCounts[t * 4 + t] = 4;
    store.store(outlook::simulationKey(o, 4, outlook::ShownSeed), made);
    f.show(111);
    const int64_t runs = store.runs();
    EXPECT_NE(toUtf8(f.state.messageLine.text).find(" 100000 シーズンの試行"), std::string::npos);
    EXPECT_EQ(toUtf8(f.state.slot(GridIndex::First).title.text), "順位確率　100000シーズン　第2節終了時点");

    made.seasons = outlook::ShownSeasons;
    for (int t = 0; t < 4; ++t)
        made.positionCounts[t * 4 + t] = outlook::ShownSeasons;
    store.store(outlook::simulationKey(o, outlook::ShownSeasons, outlook::ShownSeed), made);
    f.show(111);
    EXPECT_EQ(store.runs(), runs);
    // Team t always came (t + 1)th in the stored counts.
    const int top = o.order[0].team;
    EXPECT_EQ(f.cell(top + 2, 1), "100.0");
    store.clear();
}

TEST(OutlookViews, zoneStatusAndMagicNumber)
{
    LaterViewFixture f = smallLeague();
    f.show(112);
    EXPECT_EQ(f.cell(1, 0), "優勝 (1)");
    // A (6) draws at D: 7, and nobody can pass 6 any more (B at most 6 with
    // both its matches won). One point is enough; a win is not needed.
    EXPECT_EQ(f.cell(1, 1), "可能性あり  あと勝点1 で確定");
    EXPECT_EQ(f.cell(1, 3), "可能性なし");
    EXPECT_EQ(f.draw(1, 3).lastPaint()->brush, Colors::ButtonFaceColor);
}

// In the window the exact part runs elsewhere: the view says it is computing
// and asks once per state; the result, stored, fills it, and a range the
// search could not finish carries a mark.
TEST(OutlookViews, exactPartAskedOfTheRunnerAndMarkedWhenNotProven)
{
    LaterViewFixture f = smallLeague();
    // Nothing left from the views filled before.
    storeOutlookExact({});
    std::vector<OutlookJob> asked;
    setOutlookRunner([&](OutlookJob job) { asked.push_back(std::move(job)); });
    f.show(110);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].kind, OutlookJob::Kind::Exact);
    EXPECT_EQ(f.cell(11, 1), "計算中…");
    EXPECT_EQ(f.cell(6, 1), "");
    EXPECT_EQ(f.cell(2, 1), "6");
    EXPECT_NE(toUtf8(f.state.messageLine.text).find("計算中…"), std::string::npos);
    f.show(111);
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[1].kind, OutlookJob::Kind::Simulation);
    EXPECT_EQ(f.cell(1, 1), "計算中…");
    // No number of seasons is shown for counts not yet made.
    EXPECT_EQ(toUtf8(f.state.slot(GridIndex::First).title.text), "順位確率　第2節終了時点");

    OutlookExact exact = computeOutlookExact(asked[0], outlook::SearchDeadline());
    ASSERT_TRUE(exact.proven);
    const int top = asked[0].outlook.order[0].team;
    exact.ranges[top].worst = 3;
    exact.ranges[top].proven = false;
    exact.proven = false;
    storeOutlookExact(exact);
    f.show(110);
    EXPECT_EQ(asked.size(), 2u);
    EXPECT_EQ(f.cell(6, 1), "1*");
    EXPECT_EQ(f.cell(7, 1), "3*");
    EXPECT_EQ(f.cell(11, 1), "1-3*");
    EXPECT_EQ(f.cell(11, 2), "1-4");
    EXPECT_NE(toUtf8(f.state.messageLine.text).find("証明できなかった"), std::string::npos);
    f.show(112);
    EXPECT_EQ(f.cell(1, 1).rfind("可能性あり", 0), 0u);
    EXPECT_EQ(f.cell(1, 1).back(), '*');
    // A table without teams asks for nothing: no run of it could be kept.
    asked.clear();
    EXPECT_TRUE(shownSimulation(outlook::SeasonOutlook {}));
    EXPECT_TRUE(asked.empty());
    setOutlookRunner(nullptr);
    storeOutlookExact({});
}

// View 113 sums view 111's chances over each zone: the zones of the season
// and a user's zones that overlap, cover the whole table or a single place.
TEST(OutlookViews, zoneChancesAreTheSumsOfThePositionChances)
{
    struct ZoneCase {
        const char* name;
        std::string zoneTable; // UTF-8; empty: the season's own zones
        std::vector<std::string> headings;
    };
    const ZoneCase cases[] = {
        { "the season's zones", "", { "優勝 %", "ACL圏 %", "残留PO %", "降格 %" } },
        { "a user's odd zones",
          "J1\t2019\t優勝\t1\t1\t+\r\nJ1\t2019\t上位\t1\t6\t+\r\nJ1\t2019\t中位\t5\t12\t+\r\n"
          "J1\t2019\t全体\t1\t18\t+\r\nJ1\t2019\t最下位\t18\t18\t-\r\nJ1\t2019\t残留争い\t13\t18\t-\r\n",
          { "優勝 %", "上位 %", "中位 %", "全体 %", "最下位 %", "残留争い %" } },
    };
    for (const ZoneCase& zc : cases) {
        SCOPED_TRACE(zc.name);
        TempFolder temp;
        if (!zc.zoneTable.empty())
            temp.write(outlook::ZoneFileName, toCp932(zc.zoneTable));
        outlook::useZoneFolder(temp.folder());
        ViewFixture f;
        ASSERT_EQ(f.load(readTestData("2019-open20VK.VKG")), 0);
        outlook::SeasonOutlook o = seasonOutlook(f.season, false);
        outlook::simulationStore().clear();
        o.simulation =
            outlook::simulationStore().resultFor(o, { outlook::ShownSeasons, outlook::ShownSeed, 2, o.rules });
        showView(f.ctx, 111);
        const GridModel positions = f.grid();
        showView(f.ctx, 113);
        EXPECT_EQ(f.title(), "ゾーン確率　第20節終了時点");
        EXPECT_NE(f.mess().find("113 ゾーン確率(%)  100000 シーズンの試行"), std::string::npos) << f.mess();

        const size_t zones = zc.headings.size();
        ASSERT_EQ(o.zones.size(), zones);
        ASSERT_EQ(f.grid().colCount(), static_cast<int>(zones) + 4);
        ASSERT_EQ(f.grid().rowCount(), 19);
        EXPECT_EQ(f.cell(0, 0), "順.Team");
        EXPECT_EQ(f.cell(1, 0), "勝点");
        for (size_t z = 0; z < zones; ++z)
            EXPECT_EQ(f.cell(static_cast<int>(z) + 2, 0), zc.headings[z]);
        EXPECT_EQ(f.cell(static_cast<int>(zones) + 2, 0), "期待勝点");
        for (int r = 1; r <= 18; ++r) {
            const int team = o.order[static_cast<size_t>(r) - 1].team;
            EXPECT_EQ(f.grid().cell(0, r), positions.cell(0, r));
            EXPECT_EQ(f.cell(1, r), std::to_string(o.table.totals[team].points));
            EXPECT_EQ(f.grid().cell(static_cast<int>(zones) + 2, r), positions.cell(1, r)) << "expected points";
            for (size_t z = 0; z < zones; ++z) {
                const outlook::Zone& zone = o.zones[z];
                double chance = 0;
                double shownIn111 = 0;
                for (int p = zone.first; p <= zone.last; ++p) {
                    chance += o.simulation.probability(team, p);
                    shownIn111 += std::atof(positions.cell(p + 1, r).c_str());
                }
                const std::string cell = f.cell(static_cast<int>(z) + 2, r);
                EXPECT_EQ(cell, chance == 0 ? "" : format("%.1f", 100 * chance)) << "row " << r << " zone " << z;
                // View 111's cells are rounded one by one.
                EXPECT_NEAR(std::atof(cell.c_str()), shownIn111, 0.05 * (zone.last - zone.first + 2))
                    << "row " << r << " zone " << z;
            }
        }
        if (!zc.zoneTable.empty()) {
            // The whole table is every team's for sure.
            for (int r = 1; r <= 18; ++r)
                EXPECT_EQ(f.cell(5, r), "100.0");
        }
        outlook::simulationStore().clear();
    }
    outlook::useZoneFolder({});
}

// In the window both parts come from the worker: until then view 113 shows
// what views 111 and 112 show while computing; then the chances, and view
// 112's magic number for the best zone still open.
TEST(OutlookViews, zoneChancesWaitForTheWorkerAndNameTheMagicNumberOf112)
{
    LaterViewFixture f = smallLeague();
    storeOutlookExact({});
    outlook::simulationStore().clear();
    std::vector<OutlookJob> asked;
    setOutlookRunner([&](OutlookJob job) { asked.push_back(std::move(job)); });
    f.show(113);
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[0].kind, OutlookJob::Kind::Simulation);
    EXPECT_EQ(asked[1].kind, OutlookJob::Kind::Exact);
    using Row = std::vector<std::string>;
    EXPECT_EQ(row(f, 0), (Row { "順.Team", "勝点", "優勝 %", "期待勝点", "マジックナンバー" }));
    EXPECT_EQ(row(f, 1), (Row { " 1 A", "6", "", "計算中…", "計算中…" }));
    EXPECT_NE(toUtf8(f.state.messageLine.text).find("113 ゾーン確率(%)  計算中…"), std::string::npos);

    computeOutlookSimulation(asked[0], nullptr);
    storeOutlookExact(computeOutlookExact(asked[1], outlook::SearchDeadline()));
    f.show(111);
    const double titleOfA = std::atof(f.cell(2, 1).c_str());
    f.show(112);
    const std::string magicOfA = f.cell(1, 1);
    ASSERT_EQ(magicOfA, "可能性あり  あと勝点1 で確定");
    f.show(113);
    EXPECT_EQ(asked.size(), 2u);
    EXPECT_EQ(std::atof(f.cell(2, 1).c_str()), titleOfA);
    EXPECT_EQ(f.cell(4, 1), "優勝  " + magicOfA);
    // The title is out of C's reach: no zone is open to it.
    EXPECT_EQ(f.cell(0, 3), " 3 C");
    EXPECT_EQ(f.cell(4, 3), "");
    EXPECT_NE(toUtf8(f.state.messageLine.text).find(" 100000 シーズンの試行"), std::string::npos);
    setOutlookRunner(nullptr);
    storeOutlookExact({});
    outlook::simulationStore().clear();
}

// The magic number named is the one of the best zone still open: a zone to
// reach before one to avoid, the higher first; of two zones to avoid the
// higher, whose escape is escaping both.
// Mid-season every zone is open to most teams: the one named is the zone
// most in question, whose chance is nearest an even call.
TEST(OutlookViews, zoneChancesNameTheZoneMostInQuestion)
{
    ViewFixture f;
    ASSERT_EQ(f.load(readTestData("2019-open20VK.VKG")), 0);
    showView(f.ctx, 113);
    const int magic = f.grid().colCount() - 1;
    const int zones = f.grid().colCount() - 4;
    for (int r = 1; r < f.grid().rowCount(); ++r) {
        const std::string text = f.cell(magic, r);
        ASSERT_NE(text, "") << r;
        const std::string named = text.substr(0, text.find("  "));
        double nearest = 1;
        std::string nearestZone;
        for (int z = 0; z < zones; ++z) {
            const std::string cell = f.cell(z + 2, r);
            const double p = cell.empty() ? 0.0 : std::atof(cell.c_str()) / 100;
            // Only zones still open have a chance strictly between 0 and 1.
            if (p > 0 && p < 1 && std::abs(p - 0.5) < nearest) {
                nearest = std::abs(p - 0.5);
                const std::string heading = f.cell(z + 2, 0);
                nearestZone = heading.substr(0, heading.size() - 2);
            }
        }
        EXPECT_EQ(named, nearestZone) << "row " << r << ": " << text;
    }
    EXPECT_EQ(f.cell(magic, 1), "優勝  可能性あり");
    EXPECT_EQ(f.cell(0, 16), "16 松本");
    EXPECT_EQ(f.cell(magic, 16), "降格  可能性あり");
}

TEST(OutlookViews, zoneChancesNameTheBestOpenZone)
{
    ViewFixture f;
    ASSERT_EQ(f.load(readTestData("2019VK.VKG")), 0);
    f.season.selectedMatchday = 30;
    showView(f.ctx, 112);
    const GridModel status = f.grid();
    showView(f.ctx, 113);
    const int magic = f.grid().colCount() - 1;
    EXPECT_EQ(f.cell(magic, 0), "マジックナンバー");
    // Title and continental places open, only the latter settled by own points: the title.
    EXPECT_EQ(f.cell(0, 1), " 1 鹿島");
    EXPECT_EQ(f.cell(magic, 1), "優勝  可能性あり");
    // Every zone settled.
    EXPECT_EQ(f.cell(0, 7), " 7 札幌");
    EXPECT_EQ(f.cell(magic, 7), "");
    // Five points keep G大阪 out of the play-off place and so out of the drop (three).
    EXPECT_EQ(f.cell(0, 9), " 9 G大阪");
    EXPECT_EQ(f.cell(magic, 9), "残留PO  可能性あり  あと勝点5 で回避");
    // Each text is view 112's for the zone named.
    for (int r = 1; r < f.grid().rowCount(); ++r) {
        const std::string text = f.cell(magic, r);
        if (text.empty())
            continue;
        const std::string zone = text.substr(0, text.find("  "));
        int column = 1;
        while (column < status.colCount() && toUtf8(status.cell(column, 0)).rfind(zone + " (", 0) != 0)
            ++column;
        ASSERT_LT(column, status.colCount()) << text;
        EXPECT_EQ(text, zone + "  " + toUtf8(status.cell(column, r))) << "row " << r;
    }
}

} // namespace
} // namespace tabelix::test
