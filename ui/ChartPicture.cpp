/*
 * Turns charts into pixels or SVG text in one font. Each content kind (line chart, heat map,
 * calibration diagram) has a size function that fills in a missing side from the natural size. It
 * is then drawn either by a painter on a white RGB32 image or onto an SvgCanvas measured with the
 * same font. Each renderer checks the size against the picture bound before allocating and reports
 * a refusal through error.
 */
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

namespace {

// The size asked for, a side not given taken from the chart's natural size in
// the chart font.
template<typename NaturalSize> ChartSize askedOrNatural(int width, int height, NaturalSize natural)
{
    // When both sides are given nothing is measured. Otherwise the natural size is measured once:
    // asking for 800 × 0 with a natural 640 × 480 gives 800 × 480, and a side of 0 or less counts
    // as missing.
    if (width > 0 && height > 0)
        return { width, height };
    const ChartSize whole = natural(QtTextMeasurer(chartFont()));
    return { width > 0 ? width : whole.width, height > 0 ? height : whole.height };
}

// A white picture of `size` painted by `paint(painter, cache)`; none when
// the size is refused.
template<typename Paint> QImage paintedPicture(ChartSize size, std::string& error, Paint paint)
{
    // Checked before the image is allocated, so an oversized request never reserves its memory.
    error = checkPictureSize(size.width, size.height);
    if (!error.empty())
        return {};
    QImage picture(QSize(size.width, size.height), QImage::Format_RGB32);
    // A new RGB32 image holds undefined pixels; the fill gives the white background.
    picture.fill(Qt::white);
    QPainter painter(&picture);
    Cp932TextCache cache;
    paint(painter, cache);
    // Ended before returning so every paint command has reached the image.
    painter.end();
    return picture;
}

// An SVG document of `size` drawn by `draw(canvas)`; empty when the size is
// refused.
template<typename Draw> std::string svgDocument(ChartSize size, bool crispEdges, std::string& error, Draw draw)
{
    error = checkPictureSize(size.width, size.height);
    if (!error.empty())
        return {};
    const QFont font = chartFont();
    const QtTextMeasurer measurer(font);
    SvgCanvas canvas(
        size.width, size.height, measurer, svgFontOf(font), [](const std::string& s) { return toUtf8(s); }, crispEdges);
    draw(canvas);
    return canvas.document();
}

} // namespace

ChartLayout paintChart(QPainter& painter, const ChartData& data, int width, int height, Cp932TextCache& cache)
{
    // Lines are smoothed here, while paintHeatMap leaves the hint as the painter has it.
    painter.setRenderHint(QPainter::Antialiasing, true);
    QtCanvas canvas(painter, chartFont(), cache);
    // The layout is returned so a caller can hit-test exactly what was painted.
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
    return askedOrNatural(width, height,
                          [&data](const QtTextMeasurer& measurer) { return naturalChartSize(data, measurer); });
}

QImage renderChartPicture(const ChartData& data, int width, int height, std::string& error, qreal devicePixelRatio)
{
    const ChartSize size = chartPictureSize(data, width, height);
    // A ratio of 0 or below counts as 1. The bound is checked on device pixels: 600 × 400 at 1.5
    // is 900 × 600.
    const qreal ratio = devicePixelRatio > 0 ? devicePixelRatio : 1.0;
    error = checkPictureSize(qRound(size.width * ratio), qRound(size.height * ratio));
    if (!error.empty())
        return {};
    QImage picture(QSize(qRound(size.width * ratio), qRound(size.height * ratio)), QImage::Format_RGB32);
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    Cp932TextCache cache;
    // Painted at the logical size; the image's ratio scales the painter onto its extra pixels.
    paintChart(painter, data, size.width, size.height, cache);
    painter.end();
    return picture;
}

std::string renderChartSvg(const ChartData& data, int width, int height, std::string& error)
{
    const ChartSize size = chartPictureSize(data, width, height);
    return svgDocument(size, false, error, [&](SvgCanvas& canvas) {
        // Laid out with the SVG canvas as measurer, so positions fit the document's own text.
        drawChart(data, layoutChart(data, size.width, size.height, canvas), canvas);
    });
}

namespace {

ChartSize heatMapSize(const PositionOdds& odds, int width, int height)
{
    return askedOrNatural(width, height,
                          [&odds](const QtTextMeasurer& measurer) { return naturalHeatMapSize(odds, measurer); });
}

ChartSize calibrationSize(const CalibrationDiagram& diagram, int width, int height)
{
    return askedOrNatural(width, height, [&diagram](const QtTextMeasurer& measurer) {
        return naturalCalibrationSize(diagram, measurer);
    });
}

} // namespace

QImage renderHeatMapPicture(const PositionOdds& odds, int width, int height, std::string& error)
{
    const ChartSize size = heatMapSize(odds, width, height);
    return paintedPicture(size, error, [&](QPainter& painter, Cp932TextCache& cache) {
        paintHeatMap(painter, odds, size.width, size.height, cache);
    });
}

std::string renderHeatMapSvg(const PositionOdds& odds, int width, int height, std::string& error)
{
    const ChartSize size = heatMapSize(odds, width, height);
    // Only the heat map is drawn with crisp edges.
    return svgDocument(size, true, error, [&](SvgCanvas& canvas) {
        drawHeatMap(odds, layoutHeatMap(odds, size.width, size.height, canvas), canvas);
    });
}

void paintCalibration(QPainter& painter, const CalibrationDiagram& diagram, int width, int height,
                      Cp932TextCache& cache)
{
    painter.setRenderHint(QPainter::Antialiasing, true);
    QtCanvas canvas(painter, chartFont(), cache);
    drawCalibration(diagram, layoutCalibration(diagram, width, height, canvas), canvas);
}

QImage renderCalibrationPicture(const CalibrationDiagram& diagram, int width, int height, std::string& error)
{
    const ChartSize size = calibrationSize(diagram, width, height);
    return paintedPicture(size, error, [&](QPainter& painter, Cp932TextCache& cache) {
        paintCalibration(painter, diagram, size.width, size.height, cache);
    });
}

std::string renderCalibrationSvg(const CalibrationDiagram& diagram, int width, int height, std::string& error)
{
    const ChartSize size = calibrationSize(diagram, width, height);
    return svgDocument(size, false, error, [&](SvgCanvas& canvas) {
        drawCalibration(diagram, layoutCalibration(diagram, size.width, size.height, canvas), canvas);
    });
}

} // namespace tabelix
