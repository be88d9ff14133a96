#pragma once

#include "charts/ChartZones.h"
#include "season/Season.h"

#include <string>
#include <vector>

namespace tabelix {

enum class ChartKind { Rank, Points, GoalDifference };

// What a chart shows besides the season. Texts are code page 932.
struct ChartOptions {
    std::string category; // "J1", "J2", "J3": chooses the zone bands
    // The zones drawn as bands in the rank race; none: the league's zones of
    // the category in the season's year.
    std::vector<outlook::Zone> zones;
    std::string baseTeam; // drawn thick in its colour; empty for none
    std::string highlightTeam; // drawn thick as well, e.g. after a click
    int lastMatchday = 0; // the chart ends here; 0 = at the last matchday with a result
    bool possiblePoints = false; // points race: the points still possible, as a band
};

// One team's line: values[i] belongs to matchday firstMatchday + i. The line
// ends at the team's last matchday with a result, so it may be shorter than
// the chart.
struct ChartSeries {
    std::string team;
    int colorIndex = 0; // into the palette, by the team's name
    int finalPosition = 0; // position after the chart's last matchday
    std::vector<int> values;
    // Per value: whether it rests on no result of the team that day (a match
    // put off, a matchday off) or lies in the predicted part of the chart. The
    // line runs dashed into such a value.
    std::vector<bool> uncertain;
    std::vector<int> possible; // points race with possiblePoints: the most points still reachable
};

// The numbers of one chart, ready to lay out and draw.
struct ChartData {
    ChartKind kind = ChartKind::Rank;
    std::string title;
    int teams = 0;
    int firstMatchday = 1;
    int lastMatchday = 0; // 0: the season has no result yet
    int predictedFrom = 0; // the first matchday with a predicted result, 0 for none
    int minValue = 0; // the value axis, minValue at the bottom
    int maxValue = 0; // (the rank race puts position 1 at the top)
    std::vector<ZoneBand> zones; // the rank race only
    std::vector<ChartSeries> series; // in order of the final position
    std::string baseTeam;
    std::string highlightTeam;
};

// The chart's numbers from the built season: every team's rank, points or goal
// difference after each matchday from 1 to the last one with a result (or the
// one asked for). The season is not changed.
ChartData makeChartData(const Season& season, ChartKind kind, const ChartOptions& options);

// The chart's name, e.g. "順位推移グラフ" (code page 932).
const std::string& chartName(ChartKind kind);
// The category and season a chart's title names, with the group of a season
// played in groups ("J1 2026特別 EASTグループ"), code page 932.
std::string chartSeasonText(const std::string& category, const Season& season);

// The team's value after a matchday as the chart labels it: "3位", "勝点24",
// "+5" (code page 932).
std::string valueText(ChartKind kind, int value);

} // namespace tabelix
