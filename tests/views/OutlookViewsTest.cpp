#include "views/OutlookViews.h"

#include "outlook/SimulationStore.h"

#include "LaterViewFixture.h"

#include <gtest/gtest.h>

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
    EXPECT_EQ(toUtf8(f.state.grid1Title.Text), "公式順位");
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
    ASSERT_EQ(f.season.LatestMatchday, 2);
    f.season.SelMatchday = 1;
    f.show(110);
    // A's win over C on matchday 2 counts as still to be played.
    using Row = std::vector<std::string>;
    const Row a = row(f, 1);
    EXPECT_EQ(Row(a.begin(), a.begin() + 6), (Row { " 1 A", "勝点", "3", "1", "2", "9" }));
    EXPECT_EQ(f.cell(0, 4), " 4 B");
    EXPECT_EQ(f.cell(2, 4), "0");
    EXPECT_NE(toUtf8(f.state.messageLine.Text).find("第1節終了時点"), std::string::npos);
    f.season.SelMatchday = 2;
    f.show(112);
    EXPECT_EQ(toUtf8(f.state.messageLine.Text).find("終了時点"), std::string::npos);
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
    EXPECT_EQ(fill(4, 1), Colors::clWindow);
    const double first = std::atof(f.cell(2, 1).c_str());
    const double second = std::atof(f.cell(3, 1).c_str());
    ASSERT_GT(first, second);
    EXPECT_LT(fill(2, 1) & 0xFF00, fill(3, 1) & 0xFF00);
    // The title zone ends after position 1.
    EXPECT_EQ(rightEdgeLines(f.draw(2, 1), 100 + f.grid().colWidth(2)),
              (std::vector<std::pair<Color, int>> { { Colors::clNavy, 3 } }));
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
    EXPECT_NE(toUtf8(f.state.messageLine.Text).find(" 100000 シーズンの試行"), std::string::npos);
    EXPECT_EQ(toUtf8(f.state.grid1Title.Text), "順位確率　100000シーズン");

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
    EXPECT_EQ(f.draw(1, 3).lastPaint()->brush, Colors::clBtnFace);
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
    EXPECT_NE(toUtf8(f.state.messageLine.Text).find("計算中…"), std::string::npos);
    f.show(111);
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[1].kind, OutlookJob::Kind::Simulation);
    EXPECT_EQ(f.cell(1, 1), "計算中…");
    // No number of seasons is shown for counts not yet made.
    EXPECT_EQ(toUtf8(f.state.grid1Title.Text), "順位確率");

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
    EXPECT_NE(toUtf8(f.state.messageLine.Text).find("証明できなかった"), std::string::npos);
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

} // namespace
} // namespace tabelix::test
