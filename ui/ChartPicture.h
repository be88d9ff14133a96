#pragma once

#include "charts/CalibrationChart.h"
#include "charts/ChartData.h"
#include "charts/ChartLayout.h"
#include "charts/HeatMapChart.h"

#include <QFont>
#include <QImage>

#include <string>

class QPainter;

namespace tabelix {

class Cp932TextCache;

// The charts' font: the grid's face at its size, not bold, so that the
// names of the teams in focus can stand out in bold.
QFont chartFont();

// Lays out and paints the chart on a painter whose device is width × height
// logical pixels, smoothing the lines. The cache serves the painter's texts
// from paint to paint.
ChartLayout paintChart(QPainter& painter, const ChartData& data, int width, int height, Cp932TextCache& cache);

// Lays out and paints the heat map in the same way.
void paintHeatMap(QPainter& painter, const PositionOdds& odds, int width, int height, Cp932TextCache& cache);

// The size a picture of the chart gets: the natural size where width or
// height is 0, else the one asked for.
ChartSize chartPictureSize(const ChartData& data, int width, int height);

// The chart as a picture of width × height (0 for the natural size). A size
// beyond the picture bound gives a null image and says why in `error`
// (code page 932), so that a league of any size never asks for hundreds of
// megabytes.
QImage renderChartPicture(const ChartData& data, int width, int height, std::string& error,
                          qreal devicePixelRatio = 1.0);

// The chart as an SVG document of width × height (0 for the natural size),
// measured and named in the charts' font; empty with `error` set when the
// size is beyond the bound.
std::string renderChartSvg(const ChartData& data, int width, int height, std::string& error);

// The heat map of final positions as a picture or an SVG document, in the
// same way: 0 for the natural size, refused beyond the bound.
QImage renderHeatMapPicture(const PositionOdds& odds, int width, int height, std::string& error);
std::string renderHeatMapSvg(const PositionOdds& odds, int width, int height, std::string& error);

// The reliability diagram of a back-test: painted, as a picture or as an SVG
// document in the same way.
void paintCalibration(QPainter& painter, const CalibrationDiagram& diagram, int width, int height,
                      Cp932TextCache& cache);
QImage renderCalibrationPicture(const CalibrationDiagram& diagram, int width, int height, std::string& error);
std::string renderCalibrationSvg(const CalibrationDiagram& diagram, int width, int height, std::string& error);

} // namespace tabelix
