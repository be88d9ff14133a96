#pragma once

#include "charts/CalibrationChart.h"

#include <cstdint>
#include <functional>
#include <string>

class QWidget;

namespace tabelix {

class Notifier;

// The simulated seasons of each case when the window back-tests its folder:
// the tool's default, which takes a few seconds on ten years of two leagues.
inline constexpr int64_t WindowBacktestSeasons = 2000;

// Back-tests every complete season of the folder (the window's own season
// files) in a worker thread, with a progress dialog and a cancel button; the
// window stays usable. The diagram of the final positions' chances is handed
// to `done` on the window's thread, unless the run was cancelled. A folder
// without a complete season, or a season file that cannot be read, is told
// through the notifier instead. One run at a time: a second call while one
// runs only raises its dialog.
void startCalibrationRun(QWidget* parent, const std::string& folder, Notifier& notifier,
                         std::function<void(CalibrationDiagram)> done);

} // namespace tabelix
