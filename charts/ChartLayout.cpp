#include "charts/ChartLayout.h"

#include "season/Cp932.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <iterator>

namespace tabelix {

namespace {

constexpr int Gap = 8; // between the parts of the picture
constexpr int LabelGap = 6; // between a line's end and its name
constexpr int MinPlotWidth = 480;
constexpr int MinWidth = 800; // of a picture at its natural size
constexpr int MinHeight = 560;
constexpr int MinPlotHeight = 360;
constexpr int MatchdayPixels = 8; // the least room a matchday gets at natural size

int maxNameWidth(const ChartData& data, const TextMeasurer& measurer)
{
    const int limit = nameWidthLimit(measurer);
    int widest = 0;
    for (const ChartSeries& s : data.series)
        widest = std::max(widest, std::min(measurer.textWidth(s.team), limit));
    return widest;
}

int tickLabelWidth(const ChartData& data, const TextMeasurer& measurer)
{
    return std::max(measurer.textWidth(std::to_string(data.maxValue)),
                    measurer.textWidth(std::to_string(data.minValue)));
}

// The smallest step of 1, 2 or 5 times a power of ten that puts ticks at
// least `minPixels` apart.
int niceStep(int range, int pixels, int minPixels)
{
    if (range <= 0 || pixels <= 0)
        return 1;
    for (long long power = 1; power < INT_MAX / 10; power *= 10) {
        for (int f : { 1, 2, 5 }) {
            const long long step = f * power;
            if (step * pixels >= static_cast<long long>(minPixels) * range)
                return static_cast<int>(step);
        }
    }
    return range;
}

// Places the labels of one end: those that fit, the emphasised ones first,
// then by final position; then spreads them so none overlaps another. A label
// stays between the top of the plot and the x axis: above the axis it cannot
// cover the matchday numbers.
std::vector<ChartLabel> placeLabels(const ChartData& data, const ChartLayout& layout,
                                    const std::vector<ChartLabel>& wanted)
{
    const int lh = layout.lineHeight;
    const int top = layout.plot.top - lh / 2;
    const int bottom = std::max(top, layout.plot.bottom - lh);
    const int capacity = (bottom - top) / lh + 1;
    std::vector<ChartLabel> chosen;
    for (int pass = 0; pass < 2; ++pass) {
        for (const ChartLabel& label : wanted) {
            if (isFocused(data, label.series) == (pass == 0) && static_cast<int>(chosen.size()) < capacity)
                chosen.push_back(label);
        }
    }
    std::stable_sort(chosen.begin(), chosen.end(),
                     [](const ChartLabel& a, const ChartLabel& b) { return a.anchorY < b.anchorY; });
    std::vector<int> tops;
    for (const ChartLabel& label : chosen)
        tops.push_back(label.anchorY - lh / 2);
    tops = spreadLabels(tops, lh, top, bottom);
    for (size_t i = 0; i < chosen.size(); ++i)
        chosen[i].y = tops[i];
    return chosen;
}

double distanceToSegment(int px, int py, const Point& a, const Point& b)
{
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    const double length = dx * dx + dy * dy;
    double t = length > 0 ? ((px - a.x) * dx + (py - a.y) * dy) / length : 0;
    t = std::clamp(t, 0.0, 1.0);
    const double cx = a.x + t * dx - px;
    const double cy = a.y + t * dy - py;
    return std::sqrt(cx * cx + cy * cy);
}

} // namespace

int ChartLayout::xOf(int matchday) const
{
    if (lastMatchday <= firstMatchday)
        return plot.left + plot.width() / 2;
    return plot.left
        + static_cast<int>(static_cast<long long>(matchday - firstMatchday) * (plot.width() - 1)
                           / (lastMatchday - firstMatchday));
}

int ChartLayout::yOf(int value) const
{
    const int range = std::max(maxValue - minValue, 1);
    const long long offset = static_cast<long long>(value - minValue) * (plot.height() - 1) / range;
    return topDown ? plot.top + static_cast<int>(offset) : plot.bottom - 1 - static_cast<int>(offset);
}

std::vector<int> spreadLabels(const std::vector<int>& wanted, int height, int top, int bottom)
{
    // With z[i] = y[i] - i * height the labels stay apart exactly when z does
    // not fall, so this is the isotonic fit of the wanted z under the least
    // total distance: pool adjacent blocks that fall, each block at the median
    // of its wanted z. Bounds the same for every z are then met by clamping.
    struct Block {
        std::vector<int> wanted; // sorted
        int z = 0;
    };
    std::vector<Block> blocks;
    for (size_t i = 0; i < wanted.size(); ++i) {
        Block block;
        block.wanted.push_back(wanted[i] - static_cast<int>(i) * height);
        block.z = block.wanted.front();
        while (!blocks.empty() && blocks.back().z > block.z) {
            std::vector<int> merged;
            std::merge(blocks.back().wanted.begin(), blocks.back().wanted.end(), block.wanted.begin(),
                       block.wanted.end(), std::back_inserter(merged));
            block.wanted = std::move(merged);
            block.z = block.wanted[(block.wanted.size() - 1) / 2];
            blocks.pop_back();
        }
        blocks.push_back(std::move(block));
    }
    const int count = static_cast<int>(wanted.size());
    const int highest = top;
    const int lowest = std::max(highest, bottom - (count - 1) * height);
    std::vector<int> tops;
    for (const Block& block : blocks) {
        for (size_t k = 0; k < block.wanted.size(); ++k) {
            const int z = std::clamp(block.z, highest, lowest);
            tops.push_back(z + static_cast<int>(tops.size()) * height);
        }
    }
    return tops;
}

int nameWidthLimit(const TextMeasurer& measurer)
{
    // The room beside the smallest plot in the smallest picture, with value
    // ticks of four characters.
    const int room = (MinWidth - 4 * Gap - MinPlotWidth - measurer.textWidth("-000")) / 2 - LabelGap;
    return std::max(room, measurer.textWidth("0"));
}

std::string fittedName(const std::string& name, int width, const TextMeasurer& measurer)
{
    if (measurer.textWidth(name) <= width)
        return name;
    const std::string& ellipsis = jp("…");
    const int room = width - measurer.textWidth(ellipsis);
    if (room < 0)
        return {};
    // Where each character starts. A character takes a pixel at least, so
    // no start past the first `room` characters can fit.
    std::vector<size_t> ends { 0 };
    for (size_t at = 0; at < name.size() && static_cast<int>(ends.size()) <= room + 1;) {
        at += isDoubleByteAt(name, at) ? 2 : 1;
        ends.push_back(at);
    }
    // The longest start that fits, found by halving: a name is long.
    size_t low = 0;
    size_t high = ends.size() - 1;
    while (low < high) {
        const size_t middle = (low + high + 1) / 2;
        if (measurer.textWidth(std::string_view(name).substr(0, ends[middle])) <= room)
            low = middle;
        else
            high = middle - 1;
    }
    return name.substr(0, ends[low]) + ellipsis;
}

ChartSize naturalChartSize(const ChartData& data, const TextMeasurer& measurer)
{
    const int lh = measurer.textHeight("0");
    const int names = maxNameWidth(data, measurer) + LabelGap;
    const int matchdays = std::max(data.lastMatchday - data.firstMatchday + 1, 1);
    const int plotWidth = std::max(MinPlotWidth, matchdays * MatchdayPixels);
    const int plotHeight = std::max(MinPlotHeight, data.teams * (lh + 2));
    const long long width = static_cast<long long>(Gap) * 4 + tickLabelWidth(data, measurer) + 2LL * names + plotWidth;
    const long long height = static_cast<long long>(Gap) * 4 + 3LL * lh + plotHeight;
    ChartSize size;
    size.width = static_cast<int>(std::min<long long>(std::max<long long>(width, MinWidth), INT_MAX));
    size.height = static_cast<int>(std::min<long long>(std::max<long long>(height, MinHeight), INT_MAX));
    return size;
}

std::string checkPictureSize(int width, int height)
{
    if (width <= 0 || height <= 0)
        return jp("グラフの大きさが正しくありません");
    if (width > MaxPictureSide || height > MaxPictureSide || static_cast<long long>(width) * height > MaxPicturePixels)
        return jp("グラフが大きすぎます（一辺32767ピクセル、256MBまで）");
    return {};
}

ChartLayout layoutChart(const ChartData& data, int width, int height, const TextMeasurer& measurer)
{
    ChartLayout layout;
    layout.width = width;
    layout.height = height;
    layout.lineHeight = std::max(measurer.textHeight("0"), 1);
    layout.topDown = data.kind == ChartKind::Rank;
    layout.minValue = data.minValue;
    layout.maxValue = data.maxValue;
    layout.firstMatchday = data.firstMatchday;
    layout.lastMatchday = std::max(data.lastMatchday, data.firstMatchday);

    const int lh = layout.lineHeight;
    // Names take at most a quarter of the width on each side.
    const int names = std::min(maxNameWidth(data, measurer) + LabelGap, width / 4);
    const int ticks = tickLabelWidth(data, measurer);
    layout.titleY = Gap;
    layout.valueLabelRight = Gap + ticks;
    layout.plot.left = Gap + ticks + Gap + names;
    layout.plot.right = std::max(layout.plot.left + 1, width - Gap - names);
    layout.plot.top = Gap + lh + Gap + lh / 2;
    // Below the plot: the matchday numbers, then the axis caption.
    layout.plot.bottom = std::max(layout.plot.top + 1, height - Gap - 2 * lh - 4);

    const int valueRange = std::max(data.maxValue - data.minValue, 1);
    layout.valueStep = niceStep(valueRange, layout.plot.height(), lh + 4);
    const int matchdayRange = std::max(layout.lastMatchday - layout.firstMatchday, 1);
    layout.matchdayStep = niceStep(matchdayRange, layout.plot.width(), measurer.textWidth("000") + Gap);

    // The caption sits right of the last matchday's number, where the names,
    // which stay above the x axis, leave room; the row below is the zone key's.
    layout.captionX = std::max(layout.plot.right + LabelGap,
                               layout.xOf(layout.lastMatchday)
                                   + (measurer.textWidth(std::to_string(layout.lastMatchday)) + 1) / 2 + LabelGap);
    layout.captionY = layout.plot.bottom + 4;
    int keyX = layout.plot.left;
    const int keyY = layout.plot.bottom + 4 + lh;
    for (const ZoneBand& zone : data.zones) {
        const int right = keyX + lh + 4 + measurer.textWidth(zone.name);
        if (right > width - Gap || keyX < 0) {
            keyX = -1;
            layout.zoneKeys.push_back({});
            continue;
        }
        layout.zoneKeys.push_back({ keyX, keyY, right, keyY + lh });
        keyX = right + 2 * Gap;
    }

    std::vector<ChartLabel> starts;
    std::vector<ChartLabel> ends;
    for (size_t i = 0; i < data.series.size(); ++i) {
        const ChartSeries& s = data.series[i];
        std::vector<Point> line;
        for (size_t k = 0; k < s.values.size(); ++k)
            line.push_back({ layout.xOf(data.firstMatchday + static_cast<int>(k)), layout.yOf(s.values[k]) });
        if (!line.empty()) {
            std::string text = fittedName(s.team, names - LabelGap, measurer);
            const int w = measurer.textWidth(text);
            starts.push_back(
                { static_cast<int>(i), text, layout.plot.left - LabelGap - w, 0, w, line.front().x, line.front().y });
            // A line that ends early is named at the plot's edge at its last
            // value: a leader across the later matchdays would read as results.
            ends.push_back({ static_cast<int>(i), std::move(text), layout.plot.right + LabelGap, 0, w,
                             layout.xOf(layout.lastMatchday), line.back().y });
        }
        layout.points.push_back(std::move(line));
    }
    // The start labels are wanted in the order of the first matchday's values.
    std::stable_sort(starts.begin(), starts.end(),
                     [](const ChartLabel& a, const ChartLabel& b) { return a.anchorY < b.anchorY; });
    layout.startLabels = placeLabels(data, layout, starts);
    layout.endLabels = placeLabels(data, layout, ends);
    return layout;
}

ChartHit hitTest(const ChartData& data, const ChartLayout& layout, int x, int y, int tolerance)
{
    ChartHit hit;
    const auto within = [x, y, &layout](const ChartLabel& l) {
        return x >= l.x && x < l.x + l.width && y >= l.y && y < l.y + layout.lineHeight;
    };
    for (const ChartLabel& label : layout.startLabels) {
        if (within(label)) {
            hit.series = label.series;
            hit.matchday = data.firstMatchday;
        }
    }
    for (const ChartLabel& label : layout.endLabels) {
        if (within(label)) {
            hit.series = label.series;
            hit.matchday = data.firstMatchday + static_cast<int>(data.series[label.series].values.size()) - 1;
        }
    }
    if (hit.series < 0) {
        double best = tolerance + 0.5;
        // Emphasised lines lie on top, so they win a tie.
        for (int pass = 0; pass < 2; ++pass) {
            for (size_t i = 0; i < layout.points.size(); ++i) {
                if (isFocused(data, static_cast<int>(i)) != (pass == 0))
                    continue;
                const std::vector<Point>& line = layout.points[i];
                for (size_t k = 0; k < line.size(); ++k) {
                    const Point& a = line[k];
                    const Point& b = k + 1 < line.size() ? line[k + 1] : line[k];
                    const double d = distanceToSegment(x, y, a, b);
                    if (d < best) {
                        best = d;
                        hit.series = static_cast<int>(i);
                        const bool nearerA = std::abs(x - a.x) <= std::abs(x - b.x);
                        hit.matchday = data.firstMatchday + static_cast<int>(nearerA ? k : k + 1);
                    }
                }
            }
        }
    }
    if (hit.series >= 0) {
        const std::vector<int>& values = data.series[hit.series].values;
        const size_t k = static_cast<size_t>(hit.matchday - data.firstMatchday);
        if (k < values.size())
            hit.value = values[k];
    }
    return hit;
}

std::string hitText(const ChartData& data, const ChartHit& hit)
{
    if (hit.series < 0 || hit.series >= static_cast<int>(data.series.size()))
        return {};
    return jp("第") + std::to_string(hit.matchday) + jp("節") + "  " + data.series[hit.series].team + "  "
        + valueText(data.kind, hit.value);
}

bool isFocused(const ChartData& data, int series)
{
    if (series < 0 || series >= static_cast<int>(data.series.size()))
        return false;
    const std::string& team = data.series[series].team;
    return (!data.baseTeam.empty() && team == data.baseTeam)
        || (!data.highlightTeam.empty() && team == data.highlightTeam);
}

} // namespace tabelix
