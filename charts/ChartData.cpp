/*
 * Turns a built season into the numbers of a race chart. makeChartData finds the last matchday
 * with any result, capped by the options, and the first predicted matchday up to it. For each team
 * it then reads rank, points or goal difference per matchday, flags uncertain values and,
 * optionally, adds the points still possible. Finally it orders the lines by final position and
 * sets the value axis. The helpers read the team records' per-matchday vectors from index 1, where
 * a negative points value means no result.
 */
#include "charts/ChartData.h"

#include "season/Cp932.h"
#include "season/Format.h"
#include "season/PredictedMatches.h"

#include <algorithm>

namespace tabelix {

namespace {

// Scans each team backwards, but only down to the best matchday found so far. The result is the
// highest matchday where any team has points of 0 or more, or 0 if there is none.
int lastResultMatchday(const Season& season)
{
    int last = 0;
    for (const auto& team : season.teams) {
        for (int m = static_cast<int>(team->points.size()) - 1; m > last; --m) {
            if (team->points[m] >= 0) {
                last = m;
                break;
            }
        }
    }
    return last;
}

// The earliest matchday, up to last, on which any team's predicted flag is 1. Each team
// contributes only its first such matchday, and 0 means there is no prediction in range.
int firstPredictedMatchday(const Season& season, int last)
{
    int first = 0;
    for (const auto& team : season.teams) {
        const int end = std::min(last, static_cast<int>(team->predicted.size()) - 1);
        for (int m = 1; m <= end; ++m) {
            if (team->predicted[m] == 1) {
                if (first == 0 || m < first)
                    first = m;
                break;
            }
        }
    }
    return first;
}

int valueAt(const TeamRecord& team, ChartKind kind, int m)
{
    // Matchdays past a vector's end read as 0.
    const auto at = [m](const std::vector<int32_t>& v) { return m < static_cast<int>(v.size()) ? v[m] : 0; };
    switch (kind) {
    case ChartKind::Rank: return at(team.rank);
    case ChartKind::Points: return at(team.cumulativePoints);
    case ChartKind::GoalDifference: return at(team.cumulativeGoalDifference);
    }
    return 0;
}

// Points now plus three for every match of the team not yet played by
// matchday m (later matchdays and postponed ones alike).
std::vector<int> possiblePoints(const TeamRecord& team, int last)
{
    // matches counts the matchdays whose venue is not '0', and played counts results up to m. With
    // 34 matches, 20 played and 40 points, this gives 40 + 3 * 14 = 82.
    const int size = static_cast<int>(team.points.size());
    int matches = 0;
    for (int m = 1; m < size; ++m) {
        if (team.venue[m] != '0')
            ++matches;
    }
    std::vector<int> out;
    int played = 0;
    for (int m = 1; m <= last; ++m) {
        if (m < size && team.points[m] >= 0)
            ++played;
        // Unlike the team vectors, the output starts at index 0 for matchday 1. It runs to the
        // chart's last matchday even past the team's last result.
        out.push_back(valueAt(team, ChartKind::Points, m) + 3 * std::max(matches - played, 0));
    }
    return out;
}

} // namespace

ChartData makeChartData(const Season& season, ChartKind kind, const ChartOptions& options)
{
    ChartData data;
    data.kind = kind;
    data.teams = static_cast<int>(season.teams.size());
    data.baseTeam = options.baseTeam;
    data.highlightTeam = options.highlightTeam;
    data.lastMatchday = lastResultMatchday(season);
    // A requested end can only shorten the chart, never extend it past the last result.
    if (options.lastMatchday > 0)
        data.lastMatchday = std::min(data.lastMatchday, options.lastMatchday);
    data.predictedFrom = firstPredictedMatchday(season, data.lastMatchday);
    // The title names the matchday the lines end at: the matchday entry moves it.
    data.title = chartName(kind) + "  " + chartSeasonText(options.category, season)
        + format(jp("  第%d節終了時点").c_str(), data.lastMatchday);
    if (const int predicted = predictedMatchCount(season); predicted > 0)
        data.title += "  " + predictedMark(predicted);
    if (kind == ChartKind::Rank)
        data.zones = chartZones(options.zones.empty() ? seasonZones(options.category, season.seasonYear, data.teams)
                                                      : options.zones,
                                options.category, data.teams);

    // Colours follow the name, so a team keeps its colour from chart to chart
    // and from matchday to matchday.
    std::vector<std::string> names;
    for (const auto& team : season.teams)
        names.push_back(team->name);
    std::sort(names.begin(), names.end());

    const int last = data.lastMatchday;
    for (const auto& team : season.teams) {
        ChartSeries s;
        s.team = team->name;
        // The index is the name's position in the sorted list, independent of the season's team
        // order; equal names would share one index.
        s.colorIndex = static_cast<int>(std::lower_bound(names.begin(), names.end(), team->name) - names.begin());
        // With no result yet, every position is 0, and the stable sort below keeps the season's
        // order.
        s.finalPosition = last > 0 ? valueAt(*team, ChartKind::Rank, last) : 0;
        // Past the team's last result the line would go on as if it had
        // results it does not have.
        int end = std::min(last, static_cast<int>(team->points.size()) - 1);
        while (end > 0 && team->points[end] < 0)
            --end;
        for (int m = 1; m <= end; ++m) {
            s.values.push_back(valueAt(*team, kind, m));
            // A value is uncertain when the team has no result that matchday but the line
            // continues through it, or when it lies at or after the first predicted matchday.
            s.uncertain.push_back(team->points[m] < 0 || (data.predictedFrom > 0 && m >= data.predictedFrom));
        }
        if (kind == ChartKind::Points && options.possiblePoints)
            s.possible = possiblePoints(*team, last);
        data.series.push_back(std::move(s));
    }
    std::stable_sort(data.series.begin(), data.series.end(),
                     [](const ChartSeries& a, const ChartSeries& b) { return a.finalPosition < b.finalPosition; });

    // The rank axis spans 1 to the number of teams, at least 1. Other axes run from the lowest
    // value (never above 0) to the highest value, possible points included (never below 0), and
    // are at least one unit tall, so all-zero values give 0..1.
    if (kind == ChartKind::Rank) {
        data.minValue = 1;
        data.maxValue = std::max(data.teams, 1);
    } else {
        int lo = 0;
        int hi = 0;
        for (const ChartSeries& s : data.series) {
            for (int v : s.values) {
                lo = std::min(lo, v);
                hi = std::max(hi, v);
            }
            for (int v : s.possible)
                hi = std::max(hi, v);
        }
        data.minValue = lo;
        data.maxValue = std::max(hi, lo + 1);
    }
    return data;
}

std::string chartSeasonText(const std::string& category, const Season& season)
{
    std::string text = category + " " + season.seasonYear;
    if (!season.group.empty())
        text += " " + season.group + jp("グループ");
    return text;
}

const std::string& chartName(ChartKind kind)
{
    switch (kind) {
    case ChartKind::Rank: return jp("順位推移グラフ");
    case ChartKind::Points: return jp("勝点推移グラフ");
    case ChartKind::GoalDifference: return jp("得失点差推移グラフ");
    }
    // Reached only for a value outside the enum's three kinds.
    return jp("");
}

std::string valueText(ChartKind kind, int value)
{
    switch (kind) {
    case ChartKind::Rank: return std::to_string(value) + jp("位");
    case ChartKind::Points: return jp("勝点") + std::to_string(value);
    // Positive differences get a plus sign; zero and negative values print as to_string gives
    // them.
    case ChartKind::GoalDifference: return (value > 0 ? "+" : "") + std::to_string(value);
    }
    return {};
}

} // namespace tabelix
