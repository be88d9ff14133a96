#pragma once

#include <string>

class QWidget;

namespace tabelix {

class ChartWidget;
class FileWriter;
class Notifier;

// Copying and saving the chart a widget shows, the same for the chart window
// and for a chart standing in a grid's place.

// A heat map still being computed shows only a note; copying or saving it
// would keep that note as if it were the chart. True (after saying so) then.
bool refuseWhileComputing(const ChartWidget& chart, Notifier& notifier);

// The picture on the clipboard, unless the heat map is still computing.
void copyChartPicture(const ChartWidget& chart, Notifier& notifier);

// Writes the chart to `path` (the system's bytes): SVG when the name ends in
// ".svg", else PNG, atomically. A failure, and a heat map still computing,
// are told through the notifier.
bool saveChartPicture(const ChartWidget& chart, const std::string& path, FileWriter& writer, Notifier& notifier);

// Asks for the file name, starting in `folder` with the chart's title.
void saveChartWithDialog(QWidget* parent, const ChartWidget& chart, const std::string& folder, const char* filter,
                         const char* extension, FileWriter& writer, Notifier& notifier);

// Gives a chart in a grid's place the chart window's commands as its context
// menu: "画像コピー(&G)" with Ctrl+G while it has the focus, and saving as PNG
// or SVG.
void addChartCommands(ChartWidget* chart, const std::string& folder, FileWriter& writer, Notifier& notifier);

} // namespace tabelix
