#pragma once

#include "charts/ChartLayout.h"
#include "outlook/Calibration.h"
#include "views/Canvas.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tabelix {

// One model's forecasts binned by their chance. Texts are code page 932.
struct CalibrationSeries {
    std::string name; // in the legend
    std::string shortName; // in the table of counts
    outlook::Calibration calibration;
};

// The reliability diagram of a back-test: for each model, how often the
// forecasts of each bin of chances came true.
struct CalibrationDiagram {
    std::string title;
    std::string subtitle; // what the back-test was made of
    std::vector<CalibrationSeries> series; // the program's model first, then the equal-strength baseline
};

// The diagram of the back-test's cases, `seasons` simulated seasons each:
// the title names the kind of events, the categories and years; the
// subtitle the number of cases, seasons, stages and simulated seasons.
CalibrationDiagram calibrationDiagram(const std::vector<outlook::BacktestCase>& cases,
                                      outlook::CalibrationEvents events, int64_t seasons);

// Where the parts of the diagram go: a square plot with the chance along and
// the frequency up, the legend to its right, the counts in a table below.
struct CalibrationLayout {
    int width = 0;
    int height = 0;
    int lineHeight = 0;
    Rect plot;
    int tickStep = 10; // percentage points between labelled ticks
    int legendLeft = 0;
    int tableTop = 0;
    int tableNameRight = 0; // the row names end here
    int columnWidth = 0; // a column per bin
    int rowHeight = 0;
    bool table = true; // whether the columns are wide enough for the counts

    int xOf(double chance) const;
    int yOf(double frequency) const;
};

// The size at which the plot is a usable square and every count fits: at
// least 800 × 640.
ChartSize naturalCalibrationSize(const CalibrationDiagram& diagram, const TextMeasurer& measurer);
CalibrationLayout layoutCalibration(const CalibrationDiagram& diagram, int width, int height,
                                    const TextMeasurer& measurer);

// Draws the diagram: the title, the grid with the chances and frequencies in
// per cent, the diagonal where a forecast comes true as often as it says,
// each model's observed frequencies as marks joined by a line (filled
// squares for the program's model, open diamonds for the baseline, in two
// colours that stay apart for colour-blind eyes and keep 3:1 to the white),
// the legend with each model's expected calibration error, and the number of
// forecasts of every bin.
void drawCalibration(const CalibrationDiagram& diagram, const CalibrationLayout& layout, Canvas& canvas);

// The colour of the n-th model's marks and line.
Color calibrationColor(int series);

// The bin's chances as its column heads them: "0", "0-10", … "90-100", "100".
std::string calibrationBinText(const outlook::CalibrationBin& bin);

} // namespace tabelix
