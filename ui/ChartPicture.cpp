#include "ui/ChartPicture.h"

#include "charts/ChartDrawing.h"
#include "season/Cp932.h"
#include "ui/GridFont.h"
#include "ui/QtCanvas.h"
#include "ui/SvgPicture.h"

#include <QPainter>

namespace tabelix {

QFont chartFont()
{
    QFont font = gridFont();
    font.setBold(false);
    return font;
}

ChartLayout paintChart(QPainter& painter, const ChartData& data, int width, int height, Cp932TextCache& cache)
{
    painter.setRenderHint(QPainter::Antialiasing, true);
    QtCanvas canvas(painter, chartFont(), cache);
    const ChartLayout layout = layoutChart(data, width, height, canvas);
    drawChart(data, layout, canvas);
    return layout;
}

void paintHeatMap(QPainter& painter, const PositionOdds& odds, int width, int height, Cp932TextCache& cache)
{
    QtCanvas canvas(painter, chartFont(), cache);
    drawHeatMap(odds, layoutHeatMap(odds, width, height, canvas), canvas);
}

ChartSize chartPictureSize(const ChartData& data, int width, int height)
{
    if (width > 0 && height > 0)
        return { width, height };
    const ChartSize natural = naturalChartSize(data, QtTextMeasurer(chartFont()));
    return { width > 0 ? width : natural.width, height > 0 ? height : natural.height };
}

QImage renderChartPicture(const ChartData& data, int width, int height, std::string& error, qreal devicePixelRatio)
{
    const ChartSize size = chartPictureSize(data, width, height);
    const qreal ratio = devicePixelRatio > 0 ? devicePixelRatio : 1.0;
    error = checkPictureSize(qRound(size.width * ratio), qRound(size.height * ratio));
    if (!error.empty())
        return {};
    QImage picture(QSize(qRound(size.width * ratio), qRound(size.height * ratio)), QImage::Format_RGB32);
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    Cp932TextCache cache;
    paintChart(painter, data, size.width, size.height, cache);
    painter.end();
    return picture;
}

std::string renderChartSvg(const ChartData& data, int width, int height, std::string& error)
{
    const ChartSize size = chartPictureSize(data, width, height);
    error = checkPictureSize(size.width, size.height);
    if (!error.empty())
        return {};
    const QFont font = chartFont();
    const QtTextMeasurer measurer(font);
    const SvgFont svgFont = svgFontOf(font);
    SvgCanvas canvas(
        size.width, size.height, measurer, svgFont, [](const std::string& s) { return toUtf8(s); }, false);
    drawChart(data, layoutChart(data, size.width, size.height, canvas), canvas);
    return canvas.document();
}

namespace {

ChartSize heatMapSize(const PositionOdds& odds, int width, int height)
{
    if (width > 0 && height > 0)
        return { width, height };
    const ChartSize natural = naturalHeatMapSize(odds, QtTextMeasurer(chartFont()));
    return { width > 0 ? width : natural.width, height > 0 ? height : natural.height };
}

} // namespace

QImage renderHeatMapPicture(const PositionOdds& odds, int width, int height, std::string& error)
{
    const ChartSize size = heatMapSize(odds, width, height);
    error = checkPictureSize(size.width, size.height);
    if (!error.empty())
        return {};
    QImage picture(QSize(size.width, size.height), QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    Cp932TextCache cache;
    paintHeatMap(painter, odds, size.width, size.height, cache);
    painter.end();
    return picture;
}

std::string renderHeatMapSvg(const PositionOdds& odds, int width, int height, std::string& error)
{
    const ChartSize size = heatMapSize(odds, width, height);
    error = checkPictureSize(size.width, size.height);
    if (!error.empty())
        return {};
    const QFont font = chartFont();
    const QtTextMeasurer measurer(font);
    SvgCanvas canvas(
        size.width, size.height, measurer, svgFontOf(font), [](const std::string& s) { return toUtf8(s); }, true);
    drawHeatMap(odds, layoutHeatMap(odds, size.width, size.height, canvas), canvas);
    return canvas.document();
}

void paintCalibration(QPainter& painter, const CalibrationDiagram& diagram, int width, int height,
                      Cp932TextCache& cache)
{
    painter.setRenderHint(QPainter::Antialiasing, true);
    QtCanvas canvas(painter, chartFont(), cache);
    drawCalibration(diagram, layoutCalibration(diagram, width, height, canvas), canvas);
}

namespace {

ChartSize calibrationSize(const CalibrationDiagram& diagram, int width, int height)
{
    if (width > 0 && height > 0)
        return { width, height };
    const ChartSize natural = naturalCalibrationSize(diagram, QtTextMeasurer(chartFont()));
    return { width > 0 ? width : natural.width, height > 0 ? height : natural.height };
}

} // namespace

QImage renderCalibrationPicture(const CalibrationDiagram& diagram, int width, int height, std::string& error)
{
    const ChartSize size = calibrationSize(diagram, width, height);
    error = checkPictureSize(size.width, size.height);
    if (!error.empty())
        return {};
    QImage picture(QSize(size.width, size.height), QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    Cp932TextCache cache;
    paintCalibration(painter, diagram, size.width, size.height, cache);
    painter.end();
    return picture;
}

std::string renderCalibrationSvg(const CalibrationDiagram& diagram, int width, int height, std::string& error)
{
    const ChartSize size = calibrationSize(diagram, width, height);
    error = checkPictureSize(size.width, size.height);
    if (!error.empty())
        return {};
    const QFont font = chartFont();
    const QtTextMeasurer measurer(font);
    SvgCanvas canvas(
        size.width, size.height, measurer, svgFontOf(font), [](const std::string& s) { return toUtf8(s); }, false);
    drawCalibration(diagram, layoutCalibration(diagram, size.width, size.height, canvas), canvas);
    return canvas.document();
}

} // namespace tabelix
