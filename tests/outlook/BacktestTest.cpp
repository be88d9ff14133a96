#include "outlook/Backtest.h"

#include "LeagueFixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tabelix::outlook {
namespace {

TEST(BacktestScores, handComputedCases)
{
    struct Case {
        const char* what;
        std::vector<double> positions;
        int truth;
        double rps;
    };
    const Case cases[] = {
        { "certain and right", { 0, 1, 0, 0 }, 2, 0.0 },
        { "certain of the far end", { 1, 0, 0, 0 }, 4, 1.0 },
        { "uniform over two", { 0.5, 0.5 }, 1, 0.25 },
        // Cumulative 1/3, 2/3 against 1, 1 and against 0, 1.
        { "uniform over three, first", { 1.0 / 3, 1.0 / 3, 1.0 / 3 }, 1, 5.0 / 18 },
        { "uniform over three, second", { 1.0 / 3, 1.0 / 3, 1.0 / 3 }, 2, 1.0 / 9 },
        { "one off", { 0, 1, 0 }, 3, 0.5 },
    };
    for (const Case& c : cases)
        EXPECT_NEAR(rankedProbabilityScore(c.positions, c.truth), c.rps, 1e-12) << c.what;

    EXPECT_NEAR(logLoss({ 0.25, 0.75 }, 1, 1e-4), std::log(4.0), 1e-12);
    // A position the forecast never gave costs the floor, not infinity.
    EXPECT_NEAR(logLoss({ 1.0, 0.0 }, 2, 0.01), std::log(100.0), 1e-12);
    EXPECT_NEAR(brierScore(0.7, true), 0.09, 1e-12);
    EXPECT_NEAR(brierScore(0.7, false), 0.49, 1e-12);
}

TEST(BacktestStages, readsFractionsAndRefusesTheRest)
{
    std::vector<BacktestStage> stages;
    ASSERT_TRUE(parseStages("1/3,1/2,2/3", stages));
    ASSERT_EQ(stages.size(), 3u);
    EXPECT_EQ(stages[0].text, "1/3");
    EXPECT_NEAR(stages[2].fraction, 2.0 / 3, 1e-12);
    ASSERT_TRUE(parseStages("0.25", stages));
    EXPECT_EQ(stages[0].fraction, 0.25);
    for (const char* wrong : { "", "1", "0", "1/0", "3/2", "a/3", "1/3,", "1/3,,1/2", "1//3", "-1/3" })
        EXPECT_FALSE(parseStages(wrong, stages)) << wrong;
}

TEST(BacktestBootstrap, meanInsideItsIntervalAndTheSameForTheSameSeed)
{
    const std::vector<double> values { 0.1, 0.4, 0.2, 0.3, 0.9, 0.05 };
    const MeanInterval a = bootstrapMean(values, 5);
    const MeanInterval b = bootstrapMean(values, 5);
    EXPECT_NEAR(a.mean, 1.95 / 6, 1e-12);
    EXPECT_LT(a.low, a.mean);
    EXPECT_GT(a.high, a.mean);
    EXPECT_GE(a.low, 0.05);
    EXPECT_LE(a.high, 0.9);
    EXPECT_EQ(a.low, b.low);
    EXPECT_EQ(a.high, b.high);
    const MeanInterval flat = bootstrapMean({ 0.2, 0.2, 0.2 }, 5);
    EXPECT_EQ(flat.low, flat.mean);
    EXPECT_EQ(flat.high, flat.mean);
}

// The simulation with every team alike draws each score at its weight.
TEST(AlikeSimulation, scoresComeAtTheirWeights)
{
    // One open match between level teams: a home win puts A first, a draw
    // leaves them level on everything and lots decide.
    const LeagueTable table = test::league({ "A", "B" }, { "A - B" });
    const std::vector<ScoreWeight> scores { { 1, 0, 1.0 }, { 0, 0, 1.0 }, { 0, 1, 2.0 }, { 2, 2, 0.0 } };
    const SimulationResult one = simulateSeasons(table, scores, { 8000, 3, 1, TieRules::Standard });
    const SimulationResult two = simulateSeasons(table, scores, { 8000, 3, 2, TieRules::Standard });
    EXPECT_EQ(one.positionCounts, two.positionCounts);
    EXPECT_NEAR(one.probability(0, 1), 0.25 + 0.25 / 2, 0.02);
    // Points: 3 a quarter of the time, 1 a quarter: never 2-2 (weight 0).
    EXPECT_NEAR(one.expectedPoints(0), 0.75 + 0.25, 0.05);

    // A single score decides everything: the home side wins every match.
    const LeagueTable three = test::league({ "A", "B", "C" }, { "A 0-3 B", "A - C", "C - B" });
    const SimulationResult sure = simulateSeasons(three, { { 2, 0, 1.0 } }, { 500, 1, 1, TieRules::Standard });
    // Each on 3 points: B +1, C 0, A -1.
    EXPECT_EQ(sure.count(1, 1), 500);
    EXPECT_EQ(sure.count(2, 2), 500);
    EXPECT_EQ(sure.count(0, 3), 500);
}

TEST(AlikeSimulation, playedScoresCountEachScoreOnce)
{
    const LeagueTable table = test::league({ "A", "B", "C" }, { "A 1-0 B", "B 1-0 C", "C 2-2 A", "A - C" });
    const std::vector<ScoreWeight> scores = playedScores(table);
    ASSERT_EQ(scores.size(), 2u);
    EXPECT_EQ(scores[0].homeGoals, 1);
    EXPECT_EQ(scores[0].weight, 2.0);
    EXPECT_EQ(scores[1].homeGoals, 2);
    EXPECT_EQ(scores[1].weight, 1.0);
}

TEST(BacktestSeason, scoresEachStageOfACompleteSeason)
{
    Season season;
    ASSERT_TRUE(test::loadRealSeason("2019VK.VKG", "J1", season));
    ASSERT_TRUE(seasonComplete(season));
    BacktestOptions options;
    ASSERT_TRUE(parseStages("1/3,2/3", options.stages));
    options.simulation.seasons = 300;
    options.simulation.seed = 9;
    const std::vector<BacktestCase> cases = backtestSeason(season, "J1", options);
    ASSERT_EQ(cases.size(), 2u);
    EXPECT_EQ(cases[0].afterMatchday, 11); // round(34 / 3)
    EXPECT_EQ(cases[1].afterMatchday, 23);
    const int n = 18;
    // Uniform: the mean over every true position of a permutation, ln n, and
    // for a zone of k places k (n - k) / n².
    double uniformRps = 0;
    for (int truth = 1; truth <= n; ++truth)
        uniformRps += rankedProbabilityScore(std::vector<double>(n, 1.0 / n), truth) / n;
    const BacktestCase& early = cases[0];
    ASSERT_FALSE(early.zoneNames.empty());
    const ModelScores& uniform = early.models[static_cast<int>(BacktestModel::Uniform)];
    EXPECT_NEAR(uniform.rankedProbability, uniformRps, 1e-12);
    EXPECT_NEAR(uniform.logLoss, std::log(18.0), 1e-12);
    const std::vector<Zone> zones = defaultZones("J1", 2019, n);
    ASSERT_EQ(uniform.zoneBrier.size(), zones.size());
    for (size_t z = 0; z < zones.size(); ++z) {
        const double k = zones[z].last - zones[z].first + 1;
        EXPECT_NEAR(uniform.zoneBrier[z], k * (n - k) / (n * n), 1e-12);
    }
    // A third for each result scores (2/3)² + 2 (1/3)² on every match. The
    // program and the season's rates call the open matches better than that;
    // the former model, sure of eleven matchdays, called them worse.
    EXPECT_NEAR(uniform.matchBrier, 2.0 / 3.0, 1e-12);
    const auto matchBrier = [&early](BacktestModel model) { return early.models[static_cast<int>(model)].matchBrier; };
    EXPECT_LT(matchBrier(BacktestModel::Program), 2.0 / 3.0);
    EXPECT_LT(matchBrier(BacktestModel::EqualStrength), 2.0 / 3.0);
    EXPECT_GT(matchBrier(BacktestModel::Previous), 2.0 / 3.0);
    // Both simulations know more than nothing, and more the later it is.
    for (const BacktestModel model : { BacktestModel::Program, BacktestModel::EqualStrength }) {
        const int m = static_cast<int>(model);
        EXPECT_LT(cases[1].models[m].rankedProbability, uniform.rankedProbability) << backtestModelName(model);
        EXPECT_LT(cases[1].models[m].rankedProbability, early.models[m].rankedProbability);
    }
    // The same seed gives the same scores.
    const std::vector<BacktestCase> again = backtestSeason(season, "J1", options);
    EXPECT_EQ(again[0].models[0].rankedProbability, early.models[0].rankedProbability);
    EXPECT_EQ(again[1].models[1].logLoss, cases[1].models[1].logLoss);
}

TEST(BacktestSeason, anUnfinishedSeasonIsNoCase)
{
    Season season;
    ASSERT_TRUE(test::loadRealSeason("2019-open20VK.VKG", "J1", season));
    EXPECT_FALSE(seasonComplete(season));
    BacktestOptions options;
    ASSERT_TRUE(parseStages("1/2", options.stages));
    options.simulation.seasons = 10;
    EXPECT_TRUE(backtestSeason(season, "J1", options).empty());
}

} // namespace
} // namespace tabelix::outlook
