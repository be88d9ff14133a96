/*
 * Flattens back-test cases into one model's forecast events and sorts those events into twelve
 * chance bins. Each bin's mean forecast is then compared with how often its events happened.
 * calibrationBin picks the bin, and calibrate sums per bin and derives the expected calibration
 * error.
 */
#include "outlook/Calibration.h"

#include <algorithm>
#include <cmath>

namespace tabelix::outlook {

std::vector<ForecastEvent> forecastEvents(const std::vector<BacktestCase>& cases, BacktestModel model,
                                          CalibrationEvents kind)
{
    std::vector<ForecastEvent> events;
    for (const BacktestCase& c : cases) {
        // The model enum indexes each case's models array directly.
        const ModelScores& scores = c.models[static_cast<int>(model)];
        const std::vector<ForecastEvent>& more =
            kind == CalibrationEvents::Positions ? scores.positionEvents : scores.zoneEvents;
        events.insert(events.end(), more.begin(), more.end());
    }
    return events;
}

int calibrationBin(double chance)
{
    constexpr double Rounding = 1e-9;
    if (chance <= Rounding)
        return 0;
    if (chance >= 1 - Rounding)
        return CalibrationBinCount - 1;
    // Example: 0.37 gives floor(3.7) = 3, which is bin 4 (30–40 %), and 0.9999 lands in bin 10.
    // The clamp keeps the result within bins 1 to 10.
    return 1 + std::clamp(static_cast<int>(std::floor(chance * 10)), 0, 9);
}

Calibration calibrate(const std::vector<ForecastEvent>& events)
{
    Calibration c;
    for (int b = 0; b < CalibrationBinCount; ++b) {
        CalibrationBin& bin = c.bins[b];
        if (b == 0 || b == CalibrationBinCount - 1) {
            bin.low = bin.high = b == 0 ? 0.0 : 1.0;
        } else {
            bin.low = (b - 1) / 10.0;
            bin.high = b / 10.0;
        }
    }
    std::array<double, CalibrationBinCount> chances {};
    std::array<int64_t, CalibrationBinCount> happened {};
    for (const ForecastEvent& e : events) {
        const int b = calibrationBin(e.chance);
        ++c.bins[b].count;
        chances[b] += e.chance;
        happened[b] += e.happened ? 1 : 0;
    }
    c.events = static_cast<int64_t>(events.size());
    for (int b = 0; b < CalibrationBinCount; ++b) {
        CalibrationBin& bin = c.bins[b];
        if (bin.count == 0)
            continue;
        const double n = static_cast<double>(bin.count);
        bin.meanChance = chances[b] / n;
        bin.observed = static_cast<double>(happened[b]) / n;
        // Weighted by count, so dividing by all events below gives an event-weighted mean. For
        // example, 50 events with mean 0.3 and observed 0.4 add 5.
        c.expectedError += n * std::abs(bin.observed - bin.meanChance);
    }
    if (c.events > 0)
        c.expectedError /= static_cast<double>(c.events);
    return c;
}

} // namespace tabelix::outlook
