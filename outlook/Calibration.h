#pragma once

#include "outlook/Backtest.h"

#include <array>
#include <cstdint>
#include <vector>

namespace tabelix::outlook {

// Which forecasts of a back-test are checked: every team's chance of every
// final position, or of ending in each zone of its category.
enum class CalibrationEvents {
    Positions,
    Zones,
};

// The events a model forecast over the cases, case by case.
std::vector<ForecastEvent> forecastEvents(const std::vector<BacktestCase>& cases, BacktestModel model,
                                          CalibrationEvents kind);

// Chances are put in twelve bins: exactly 0, ten bins of ten points (0 to 10 %
// without 0, 10 to 20 %, … 90 to 100 % without 100) and exactly 1. The two
// certain forecasts get bins of their own: "never" and "sure" are what a fan
// reads most plainly, and an event given 0 % that happened would otherwise
// hide among the many small chances of the first bin. A chance within 1e-9
// of 0 or 1 counts as that, since a zone's chance is a sum of position
// chances that may round.
inline constexpr int CalibrationBinCount = 12;
int calibrationBin(double chance);

struct CalibrationBin {
    double low = 0; // the chances of the bin, low to high (high excluded but
    double high = 0; // for the certain bins, where low == high)
    int64_t count = 0; // forecasts in the bin
    double meanChance = 0; // their mean chance, 0 when none
    double observed = 0; // the share of them that happened, 0 when none
};

struct Calibration {
    std::array<CalibrationBin, CalibrationBinCount> bins;
    int64_t events = 0;
    // The expected calibration error: the mean over the events of the gap
    // between their bin's mean chance and its observed frequency, 0 for a
    // forecast that comes true exactly as often as it says.
    double expectedError = 0;
};

Calibration calibrate(const std::vector<ForecastEvent>& events);

} // namespace tabelix::outlook
