/*
 * Checks how forecast chances are sorted into calibration bins and how `calibrate` compares each
 * bin's mean chance with how often its events happened. Bin 0 holds chances taken as zero, bin 11
 * holds chances taken as one, and the bins in between are tenths. The last test confirms that a
 * real backtest keeps one position event per team and position, keeps the zone events, and that
 * its Brier score is their mean.
 */
#include "outlook/Calibration.h"

#include "LeagueFixture.h"
#include "outlook/Random.h"
#include "outlook/Zones.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tabelix::outlook {
namespace {

// 1e-12 still counts as zero while 1e-6 does not, and 0.999999 stays in bin 10, so the bins at
// either end take only chances within a small tolerance of 0 or 1.
TEST(CalibrationBins, certainChancesHaveBinsOfTheirOwn)
{
    const struct {
        double chance;
        int bin;
    } cases[] = {
        { 0.0, 0 },
        { 1e-12, 0 },
        { 1e-6, 1 },
        { 0.05, 1 },
        { 0.0999, 1 },
        { 0.1, 2 },
        { 0.5, 6 },
        { 0.95, 10 },
        { 0.999999, 10 },
        // A zone's chance summed from position chances may fall short of 1.
        { 1.0 / 3 + 1.0 / 3 + 1.0 / 3 - 1e-15, 11 },
        { 1.0, 11 },
    };
    for (const auto& c : cases)
        EXPECT_EQ(calibrationBin(c.chance), c.bin) << c.chance;
}

TEST(Calibration, handMadeEventsGiveTheirBins)
{
    // The first three events land in bin 0 with one in three happening, which shows a "never"
    // forecast can still be wrong.
    const std::vector<ForecastEvent> events {
        { 0.0, false },  { 0.0, false }, { 0.0, true }, // "never", and it happened once
        { 0.02, false }, { 0.08, true }, // 0-10 %: mean 5 %, half happened
        { 0.3, true },   { 0.3, false }, { 0.3, false }, { 0.3, false }, // 30-40 %: 1 in 4
        { 1.0, true }, // sure, and so it was
    };
    const Calibration c = calibrate(events);
    EXPECT_EQ(c.events, 10);
    const struct {
        int bin;
        int64_t count;
        double mean;
        double observed;
    } expected[] = { { 0, 3, 0.0, 1.0 / 3 }, { 1, 2, 0.05, 0.5 }, { 4, 4, 0.3, 0.25 }, { 11, 1, 1.0, 1.0 } };
    int64_t counted = 0;
    for (const auto& e : expected) {
        const CalibrationBin& bin = c.bins[e.bin];
        EXPECT_EQ(bin.count, e.count) << e.bin;
        EXPECT_NEAR(bin.meanChance, e.mean, 1e-12) << e.bin;
        EXPECT_NEAR(bin.observed, e.observed, 1e-12) << e.bin;
        counted += bin.count;
    }
    EXPECT_EQ(counted, c.events); // the other bins are empty
    EXPECT_EQ(c.bins[4].low, 0.3);
    EXPECT_EQ(c.bins[4].high, 0.4);
    EXPECT_EQ(c.bins[0].low, c.bins[0].high);
    EXPECT_EQ(c.bins[11].low, 1.0);
    // Weighted gaps: 3 × 1/3, 2 × 0.45, 4 × 0.05, 1 × 0, over 10 events.
    EXPECT_NEAR(c.expectedError, (1.0 + 0.9 + 0.2) / 10, 1e-12);

    // With no events, the counts and the error stay zero instead of coming from a division by
    // zero.
    const Calibration none = calibrate({});
    EXPECT_EQ(none.events, 0);
    EXPECT_EQ(none.expectedError, 0.0);
}

TEST(Calibration, eventsThatComeTrueAsOftenAsTheySayHaveNearlyNoError)
{
    std::vector<ForecastEvent> events;
    // A fixed seed keeps the 200000 draws, and therefore the bounds below, the same on every run.
    Xoshiro256 rng(7, 0);
    // Takes the top 53 bits of a 64-bit draw and divides by 2^53, which gives a double in [0, 1).
    const auto uniform = [&rng] { return static_cast<double>(rng.next() >> 11) / 9007199254740992.0; };
    for (int i = 0; i < 200000; ++i) {
        const double chance = uniform();
        // Each event happens with exactly its stated chance, so the forecasts are calibrated by
        // construction.
        events.push_back({ chance, uniform() < chance });
    }
    const Calibration fair = calibrate(events);
    EXPECT_LT(fair.expectedError, 0.005);
    // Only the tenth-wide bins are compared, since the end bins receive almost no continuous
    // draws.
    for (int b = 1; b <= 10; ++b)
        EXPECT_NEAR(fair.bins[b].observed, fair.bins[b].meanChance, 0.01) << b;

    // The same chances, every one of them taken as twice as likely: far off.
    for (ForecastEvent& e : events)
        e.chance = std::min(1.0, 2 * e.chance);
    EXPECT_GT(calibrate(events).expectedError, 0.15);
}

TEST(Calibration, theBacktestKeepsEveryForecastItScored)
{
    Season season;
    ASSERT_TRUE(test::loadRealSeason("2019VK.VKG", "J1", season));
    BacktestOptions options;
    ASSERT_TRUE(parseStages("1/3,2/3", options.stages));
    options.simulation.seasons = 200;
    const std::vector<BacktestCase> cases = backtestSeason(season, "J1", options);
    ASSERT_EQ(cases.size(), 2u);
    const int n = 18;
    const size_t zones = defaultZones("J1", 2019, n).size();
    ASSERT_GT(zones, 0u);
    for (const BacktestModel model : { BacktestModel::Program, BacktestModel::EqualStrength, BacktestModel::Uniform }) {
        const ModelScores& scores = cases[0].models[static_cast<int>(model)];
        // One event per team and position, stored at index t × n + p.
        ASSERT_EQ(scores.positionEvents.size(), static_cast<size_t>(n * n)) << backtestModelName(model);
        EXPECT_EQ(scores.zoneEvents.size(), n * zones);
        // Each team's chances add up to one, and it ended in one position.
        for (int t = 0; t < n; ++t) {
            double sum = 0;
            int happened = 0;
            for (int p = 0; p < n; ++p) {
                sum += scores.positionEvents[t * n + p].chance;
                happened += scores.positionEvents[t * n + p].happened ? 1 : 0;
            }
            EXPECT_NEAR(sum, 1.0, 1e-9);
            EXPECT_EQ(happened, 1);
        }
        // The events of the cases, one after the other.
        const std::vector<ForecastEvent> all = forecastEvents(cases, model, CalibrationEvents::Zones);
        // Both cases' zone events, the first case's followed by the second's.
        EXPECT_EQ(all.size(), 2 * n * zones);
        EXPECT_EQ(all.back().chance, cases[1].models[static_cast<int>(model)].zoneEvents.back().chance);
    }
    // The uniform model gives every position exactly 1/n.
    EXPECT_EQ(cases[0].models[static_cast<int>(BacktestModel::Uniform)].positionEvents[5].chance, 1.0 / n);
    // The Brier score is the mean square gap of the zone events.
    const ModelScores& program = cases[1].models[static_cast<int>(BacktestModel::Program)];
    double brier = 0;
    for (const ForecastEvent& e : program.zoneEvents)
        brier += brierScore(e.chance, e.happened);
    // The model's Brier score equals the plain mean of the per-event scores over its zone events.
    EXPECT_NEAR(brier / static_cast<double>(program.zoneEvents.size()), program.brier, 1e-9);
}

} // namespace
} // namespace tabelix::outlook
