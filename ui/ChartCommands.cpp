/*
 * Copy and save commands for a ChartWidget, whichever content it shows: calibration diagram, heat
 * map or line chart, checked in that order. Every entry point first asks refuseWhileComputing.
 * addChartCommands wires the copy and the two saves to actions on the widget.
 */
#include "ui/ChartCommands.h"
#include "ui/ObjectNames.h"

#include "season/AtomicFile.h"
#include "season/Cp932.h"
#include "season/Notifier.h"
#include "ui/ChartPicture.h"
#include "ui/ChartWidget.h"
#include "ui/GridPicture.h"
#include "ui/WidgetHelpers.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QFileDialog>
#include <QKeySequence>

namespace tabelix {

bool refuseWhileComputing(const ChartWidget& chart, Notifier& notifier)
{
    if (!chart.heatMapComputing())
        return false;
    notifier.messageBox(jp("順位確率を計算中です。計算が終わってから、もう一度どうぞ"), jp("グラフ"));
    return true;
}

void copyChartPicture(const ChartWidget& chart, Notifier& notifier)
{
    if (!refuseWhileComputing(chart, notifier))
        QApplication::clipboard()->setImage(chart.picture());
}

bool saveChartPicture(const ChartWidget& chart, const std::string& path, FileWriter& writer, Notifier& notifier)
{
    if (refuseWhileComputing(chart, notifier))
        return false;
    std::string error;
    bool saved = false;
    // The suffix is compared byte for byte, so only a name ending exactly in ".svg" is written as
    // SVG; any other name, ".SVG" included, gets PNG bytes.
    if (path.size() >= 4 && path.compare(path.size() - 4, 4, ".svg") == 0) {
        // Sized from the widget's current width and height, so the document matches what is on
        // screen.
        const std::string svg = chart.showsCalibration()
            ? renderCalibrationSvg(chart.calibration(), chart.width(), chart.height(), error)
            : chart.showsHeatMap() ? renderHeatMapSvg(chart.heatMap(), chart.width(), chart.height(), error)
                                   : renderChartSvg(chart.chart(), chart.width(), chart.height(), error);
        // An empty document means the size was refused and error is set; nothing is written then.
        saved = !svg.empty() && writer.writeFile(path, svg);
    } else {
        saved = saveGridPicture(chart.picture(), PictureFormat::Png, path, writer, error);
    }
    if (!saved)
        notifier.messageBox(jp("ファイルに書き込めません") + "\r\n" + toCp932(std::string_view(path)), jp("グラフ"));
    return saved;
}

void saveChartWithDialog(QWidget* parent, const ChartWidget& chart, const std::string& folder, const char* filter,
                         const char* extension, FileWriter& writer, Notifier& notifier)
{
    if (refuseWhileComputing(chart, notifier))
        return;
    const std::string& title = chart.showsCalibration() ? chart.calibration().title
        : chart.showsHeatMap()                          ? chart.heatMap().title
                                                        : chart.chart().title;
    // folder is joined without a separator, so it must end with one. The title has whitespace runs
    // collapsed and each space turned into an underscore: folder "/d/" and title " J1  順位 " give
    // "/d/J1_順位.png".
    const QString start =
        QFile::decodeName(QByteArray::fromStdString(folder)) + qs(title).simplified().replace(' ', '_') + extension;
    const QString path = QFileDialog::getSaveFileName(parent, QString(), start, QString::fromUtf8(filter));
    // A cancelled dialog returns an empty name and saves nothing; the chosen name goes back to the
    // system's bytes.
    if (!path.isEmpty())
        saveChartPicture(chart, QFile::encodeName(path).toStdString(), writer, notifier);
}

void addChartCommands(ChartWidget* chart, const std::string& folder, FileWriter& writer, Notifier& notifier)
{
    // The widget's actions become its context menu, so each addAction below also adds a menu
    // entry.
    chart->setContextMenuPolicy(Qt::ActionsContextMenu);
    // Clicking the chart gives it the focus, so Ctrl+G copies the chart the user looks at.
    chart->setFocusPolicy(Qt::ClickFocus);
    auto* copy = new QAction(QStringLiteral("画像コピー(&G)"), chart);
    copy->setObjectName(objectNames::chartCopyAction);
    copy->setShortcut(QKeySequence(QStringLiteral("Ctrl+G")));
    // The shortcut works only while the chart itself has the focus, so with several charts each
    // copies its own picture.
    copy->setShortcutContext(Qt::WidgetShortcut);
    QObject::connect(copy, &QAction::triggered, chart, [chart, &notifier] { copyChartPicture(*chart, notifier); });
    chart->addAction(copy);
    const struct {
        const char* name;
        const char* caption;
        const char* filter;
        const char* extension;
    } saves[] = {
        { objectNames::chartPngAction, "PNGで保存…", "PNG (*.png)", ".png" },
        { objectNames::chartSvgAction, "SVGで保存…", "SVG (*.svg)", ".svg" },
    };
    for (const auto& s : saves) {
        auto* save = new QAction(QString::fromUtf8(s.caption), chart);
        save->setObjectName(QString::fromLatin1(s.name));
        // folder is copied into the slot because the parameter is a reference; writer and notifier
        // are held by reference and must outlive the chart.
        QObject::connect(save, &QAction::triggered, chart, [chart, folder, &writer, &notifier, s] {
            saveChartWithDialog(chart, *chart, folder, s.filter, s.extension, writer, notifier);
        });
        chart->addAction(save);
    }
}

} // namespace tabelix
