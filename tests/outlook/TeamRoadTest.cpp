#include "outlook/TeamRoad.h"

#include "LeagueFixture.h"

#include <gtest/gtest.h>

namespace tabelix::outlook {
namespace {

// A strong A, an average B, a weak C; no scenarios, so the chances are the
// fit's alone.
ForecastModel handMadeModel()
{
    ForecastModel model;
    model.fitted.attack = { 2.0, 1.0, 0.5 };
    model.fitted.defence = { 0.5, 1.0, 1.5 };
    return model;
}

TEST(TeamRoad, OpenMatchesOfTheTeamInMatchdayOrderWithChancesFromItsSide)
{
    LeagueTable table = test::league({ "A", "B", "C" }, { "A 1-0 B", "C - A", "B - C", "B - A", "A - C" });
    // Listed out of order, as the table reads them home side by home side.
    table.open[0].matchday = 4;
    table.open[1].matchday = 2;
    table.open[2].matchday = 3;
    table.open[3].matchday = 2;
    const ForecastModel model = handMadeModel();
    const std::vector<RoadMatch> road = teamRoad(table, model, 0);
    ASSERT_EQ(road.size(), 3u);
    EXPECT_EQ(road[0].matchday, 2);
    EXPECT_EQ(road[0].opponent, 2);
    EXPECT_TRUE(road[0].home);
    EXPECT_EQ(road[1].matchday, 3);
    EXPECT_EQ(road[1].opponent, 1);
    EXPECT_FALSE(road[1].home);
    EXPECT_EQ(road[2].matchday, 4);
    EXPECT_FALSE(road[2].home);

    // Away at B, A's win is the away side's.
    const MatchChances atB = matchChances(model, 1, 0);
    EXPECT_EQ(road[1].win, atB.awayWin);
    EXPECT_EQ(road[1].draw, atB.draw);
    EXPECT_EQ(road[1].loss, atB.homeWin);
    EXPECT_GT(road[1].win, road[1].loss);
    const MatchChances home = matchChances(model, 0, 2);
    EXPECT_EQ(road[0].win, home.homeWin);
    EXPECT_EQ(road[0].loss, home.awayWin);

    // The weak side's road: two matches on matchday 2 in the table's order,
    // then A at home, mostly lost.
    const std::vector<RoadMatch> weak = teamRoad(table, model, 2);
    ASSERT_EQ(weak.size(), 3u);
    EXPECT_EQ(weak[0].opponent, 1);
    EXPECT_EQ(weak[1].opponent, 0);
    EXPECT_EQ(weak[1].loss, home.homeWin);
    EXPECT_EQ(weak[2].matchday, 4);
    EXPECT_TRUE(weak[2].home);
    EXPECT_EQ(weak[2].loss, matchChances(model, 2, 0).awayWin);
    EXPECT_GT(weak[2].loss, weak[2].win);

    for (const RoadMatch& m : road)
        EXPECT_NEAR(m.win + m.draw + m.loss, 1.0, 1e-9);
}

TEST(TeamRoad, TotalsAreTheSumsOfTheRoad)
{
    LeagueTable table = test::league({ "A", "B", "C" }, { "A - B", "C - A", "B - C", "B - A", "A - C" });
    // Drawn strengths: the chances are means over the scenarios.
    const ForecastModel model = fitForecastModel(table, {}, {}, 7);
    ASSERT_FALSE(model.scenarios.empty());
    const std::vector<RoadMatch> road = teamRoad(table, model, 1);
    ASSERT_EQ(road.size(), 3u);
    RoadTotals sums;
    for (const RoadMatch& m : road) {
        EXPECT_NEAR(m.win + m.draw + m.loss, 1.0, 1e-9);
        sums.wins += m.win;
        sums.draws += m.draw;
        sums.losses += m.loss;
        sums.points += 3 * m.win + m.draw;
    }
    const RoadTotals totals = roadTotals(road);
    EXPECT_EQ(totals.matches, 3);
    EXPECT_DOUBLE_EQ(totals.wins, sums.wins);
    EXPECT_DOUBLE_EQ(totals.draws, sums.draws);
    EXPECT_DOUBLE_EQ(totals.losses, sums.losses);
    EXPECT_DOUBLE_EQ(totals.points, sums.points);
    EXPECT_NEAR(totals.wins + totals.draws + totals.losses, 3.0, 1e-9);

    EXPECT_TRUE(teamRoad(test::league({ "A", "B" }, { "A 1-1 B" }), model, 0).empty());
    EXPECT_EQ(roadTotals({}).matches, 0);
}

} // namespace
} // namespace tabelix::outlook
