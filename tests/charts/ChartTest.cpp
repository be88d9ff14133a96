/*
 * Tests the league charts from a loaded season to the drawn picture. makeChartData takes each
 * team's rank, running points or running goal difference after every matchday. layoutChart places
 * the plot, the lines and the end labels for a given size and text measurer, and drawChart records
 * its calls on a RecordingCanvas or writes them into an SvgCanvas. The data is checked against the
 * team records, and the recorded calls are searched for pens, widths, fills and texts. Zones,
 * palette colours, label spreading, name fitting, hit testing and picture size limits are also
 * tested on their own.
 */
#include "charts/ChartData.h"
#include "charts/ChartDrawing.h"
#include "charts/ChartLayout.h"
#include "charts/ChartPalette.h"
#include "charts/ChartZones.h"
#include "output/SvgCanvas.h"
#include "season/Cp932.h"
#include "SyntheticLeague.h"
#include "TestData.h"
#include "views/FixedWidthMeasurer.h"
#include "views/RecordingCanvas.h"
#include "views/ViewFixture.h"
#include "XmlCheck.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <set>
#include <tuple>

namespace tabelix::test {
namespace {

// A league of `teams` clubs with results for the first `played` matchdays.
struct League {
    // Loads a synthetic league through the view fixture. A failed load is only recorded as a test
    // failure, and the object is still built.
    ViewFixture f;
    explicit League(int teams, int played, const char* category = "J1")
    {
        EXPECT_EQ(f.load(syntheticLeague(teams, played, "2026", category), category), 0);
    }
    const Season& season() const { return f.season; }
    // Finds a team by its exact name. An unknown name fails the test and returns the first team so
    // the caller can carry on.
    const TeamRecord& team(const std::string& name) const
    {
        for (const auto& t : f.season.teams) {
            if (t->name == name)
                return *t;
        }
        ADD_FAILURE() << "no team " << toUtf8(name);
        return *f.season.teams.front();
    }
};

// Name of synthetic club n, zero-padded to three digits and converted to CP932; for example, 7
// gives club 007. The tests expect it to match a club of the synthetic league, such as a base team
// they later find among the series.
std::string club(int n)
{
    char text[16];
    std::snprintf(text, sizeof text, "%03d", n);
    return toCp932(std::string("クラブ") + text);
}

// Options that set the category and the base team. An empty base means no team is singled out,
// which the test without a base team relies on.
ChartOptions withBase(const std::string& base, const char* category = "J1")
{
    ChartOptions options;
    options.category = category;
    options.baseTeam = base;
    return options;
}

// For each of the three kinds there must be six series ordered by final position. Each series
// holds one value per matchday 1 to 4, equal to the record's rank, running points or running goal
// difference at that matchday.
TEST(ChartData, TakesEveryTeamsValueAfterEachMatchdayWithAResult)
{
    League league(6, 4);
    for (ChartKind kind : { ChartKind::Rank, ChartKind::Points, ChartKind::GoalDifference }) {
        const ChartData data = makeChartData(league.season(), kind, withBase(""));
        EXPECT_EQ(data.firstMatchday, 1);
        EXPECT_EQ(data.lastMatchday, 4);
        ASSERT_EQ(data.series.size(), 6u);
        for (size_t i = 0; i < data.series.size(); ++i) {
            const ChartSeries& s = data.series[i];
            const TeamRecord& t = league.team(s.team);
            EXPECT_EQ(s.finalPosition, static_cast<int>(i) + 1);
            ASSERT_EQ(s.values.size(), 4u);
            for (int m = 1; m <= 4; ++m) {
                const int expected = kind == ChartKind::Rank ? t.rank[m]
                    : kind == ChartKind::Points              ? t.cumulativePoints[m]
                                                             : t.cumulativeGoalDifference[m];
                EXPECT_EQ(s.values[m - 1], expected) << "matchday " << m;
            }
        }
    }
}

TEST(ChartData, EndsAtTheMatchdayAskedForAndCountsThePointsStillPossible)
{
    League league(6, 4);
    ChartOptions options = withBase("");
    // Four matchdays have results, but the chart is asked to stop after matchday 2, so only two
    // values and two possible totals remain per team.
    options.lastMatchday = 2;
    options.possiblePoints = true;
    const ChartData data = makeChartData(league.season(), ChartKind::Points, options);
    EXPECT_EQ(data.lastMatchday, 2);
    // The title names the matchday the chart stands after.
    EXPECT_NE(toUtf8(data.title).find("  第2節終了時点"), std::string::npos) << toUtf8(data.title);
    // Worked case: 4 points after matchday 1 gives a possible total of 4 + 3 × 9 = 31.
    for (const ChartSeries& s : data.series) {
        ASSERT_EQ(s.possible.size(), 2u);
        // Ten matches a team: after matchday m, 10 - m remain.
        for (int m = 1; m <= 2; ++m)
            EXPECT_EQ(s.possible[m - 1], s.values[m - 1] + 3 * (10 - m));
    }
    // The value axis must reach the highest possible total, not only the points already earned.
    EXPECT_GE(data.maxValue, data.series.front().possible.front());
}

TEST(ChartData, ASeasonWithoutResultsGivesAnEmptyChartThatStillDraws)
{
    // With no results the chart's last matchday is 0. Layout and drawing must still run and write
    // a message on the canvas.
    League league(4, 0);
    const ChartData data = makeChartData(league.season(), ChartKind::Rank, withBase(""));
    EXPECT_EQ(data.lastMatchday, 0);
    RecordingCanvas canvas;
    drawChart(data, layoutChart(data, 800, 560, canvas), canvas);
    bool said = false;
    for (const auto& call : canvas.calls)
        said = said || call.text == jp("結果のある節がありません");
    EXPECT_TRUE(said);
}

TEST(ChartData, MarksWhereThePredictedResultsBegin)
{
    League league(6, 6);
    // Marks matchdays 5 and 6 of every team as predicted. The chart must report 5 as the first
    // predicted matchday and count each predicted match once, although it sits on two records.
    for (const auto& t : league.f.season.teams)
        t->predicted[5] = t->predicted[6] = 1;
    const ChartData data = makeChartData(league.season(), ChartKind::Rank, withBase(""));
    EXPECT_EQ(data.predictedFrom, 5);
    // Six teams with two predicted matchdays each: six matches, each on two records.
    const std::string mark = "  " + jp("予想反映中: 6試合");
    // The title must end with the mark, two spaces and then the count. The size check keeps substr
    // from starting before the title.
    ASSERT_GT(data.title.size(), mark.size());
    EXPECT_EQ(data.title.substr(data.title.size() - mark.size()), mark) << toUtf8(data.title);
    RecordingCanvas canvas;
    drawChart(data, layoutChart(data, 800, 560, canvas), canvas);
    bool said = false;
    for (const auto& call : canvas.calls)
        said = said || (call.op == RecordingCanvas::Op::Text && call.text == jp("予想"));
    EXPECT_TRUE(said);
}

// Nothing drawn suggests a result that does not exist: a line ends at its
// team's last result, and runs dashed into a matchday the team has no result
// on and over the predicted matchdays.
TEST(ChartDrawing, LinesEndAtTheLastResultAndRunDashedWhereThereIsNone)
{
    League league(6, 10);
    TeamRecord& early = *league.f.season.teams[0]; // its last two matches put off
    early.points[9] = early.points[10] = -1;
    TeamRecord& gap = *league.f.season.teams[1]; // its fourth match put off
    gap.points[4] = -1;
    TeamRecord& predicted = *league.f.season.teams[2];
    predicted.predicted[8] = predicted.predicted[9] = predicted.predicted[10] = 1;
    for (const ChartKind kind : { ChartKind::Rank, ChartKind::Points }) {
        SCOPED_TRACE(static_cast<int>(kind));
        // The early team's series stops at matchday 8, its last result, while every other series
        // runs to 10. From matchday 8 on every value is uncertain, because prediction starts there
        // for the whole chart; the gap team's matchday 4 is uncertain as well.
        const ChartData data = makeChartData(league.season(), kind, withBase(""));
        ASSERT_EQ(data.lastMatchday, 10);
        ASSERT_EQ(data.predictedFrom, 8);
        for (const ChartSeries& s : data.series) {
            const size_t length = s.team == early.name ? 8 : 10;
            ASSERT_EQ(s.values.size(), length) << toUtf8(s.team);
            ASSERT_EQ(s.uncertain.size(), length);
            for (size_t k = 0; k < length; ++k) {
                const int m = static_cast<int>(k) + 1;
                EXPECT_EQ(s.uncertain[k], m >= 8 || (s.team == gap.name && m == 4)) << toUtf8(s.team) << " " << m;
            }
        }
        RecordingCanvas canvas;
        const ChartLayout layout = layoutChart(data, 800, 560, canvas);
        drawChart(data, layout, canvas);
        // Every solid stretch lies on a line's points, joining values with results.
        std::vector<int> solid(data.series.size());
        std::vector<int> dashes(data.series.size());
        for (const auto& call : canvas.calls) {
            if (call.op != RecordingCanvas::Op::Polyline && call.op != RecordingCanvas::Op::Line)
                continue;
            for (size_t i = 0; i < data.series.size(); ++i) {
                if (call.pen != paletteColor(data.series[i].colorIndex) || call.penWidth != PlainLineWidth)
                    continue;
                if (call.op == RecordingCanvas::Op::Line) {
                    ++dashes[i];
                    continue;
                }
                const std::vector<Point>& line = layout.points[i];
                // A solid polyline must start on one of the series' layout points and follow them.
                // The segment ending at point start + k must not end on an uncertain value.
                const auto first = std::find_if(line.begin(), line.end(), [&call](const Point& p) {
                    return p.x == call.points.front().x && p.y == call.points.front().y;
                });
                ASSERT_NE(first, line.end());
                const size_t start = static_cast<size_t>(first - line.begin());
                ASSERT_LE(start + call.points.size(), line.size());
                for (size_t k = 1; k < call.points.size(); ++k)
                    EXPECT_FALSE(data.series[i].uncertain[start + k]) << toUtf8(data.series[i].team);
                solid[i] += static_cast<int>(call.points.size()) - 1;
            }
        }
        // Solid steps are the values minus one, minus the uncertain values after the first. For
        // the gap team, 10 values with matchdays 4, 8, 9 and 10 uncertain give 9 - 4 = 5 solid
        // steps and at least 4 dashes.
        for (size_t i = 0; i < data.series.size(); ++i) {
            const int uncertain = static_cast<int>(
                std::count(data.series[i].uncertain.begin() + 1, data.series[i].uncertain.end(), true));
            EXPECT_EQ(solid[i], static_cast<int>(data.series[i].values.size()) - 1 - uncertain);
            EXPECT_GE(dashes[i], uncertain);
        }
    }
}

// Keeps polylines of three or more points, so only lines through several matchdays count;
// two-point polylines are left out.
std::vector<RecordingCanvas::Call> polylines(const RecordingCanvas& canvas)
{
    std::vector<RecordingCanvas::Call> out;
    for (const auto& call : canvas.calls) {
        if (call.op == RecordingCanvas::Op::Polyline && call.points.size() > 2)
            out.push_back(call);
    }
    return out;
}

TEST(ChartDrawing, OneLinePerTeamWithTheBaseTeamThickOnTopAndTheOthersMuted)
{
    League league(18, 34);
    const std::string base = club(7);
    const ChartData data = makeChartData(league.season(), ChartKind::Rank, withBase(base));
    RecordingCanvas canvas;
    const ChartLayout layout = layoutChart(data, 1000, 700, canvas);
    drawChart(data, layout, canvas);

    // 18 teams over 34 matchdays give 18 lines. The last one drawn, on top of the others, is the
    // base team's: focused width, its own palette colour, all 34 points. Every other line is
    // muted, with a narrower width and a higher grey level than palette colour 0.
    const auto lines = polylines(canvas);
    ASSERT_EQ(lines.size(), 18u);
    const auto& top = lines.back();
    int baseIndex = -1;
    for (size_t i = 0; i < data.series.size(); ++i) {
        if (data.series[i].team == base)
            baseIndex = static_cast<int>(i);
    }
    ASSERT_GE(baseIndex, 0);
    EXPECT_EQ(top.penWidth, FocusedLineWidth);
    EXPECT_EQ(top.pen, paletteColor(data.series[baseIndex].colorIndex));
    EXPECT_EQ(top.points.size(), 34u);
    for (size_t i = 0; i + 1 < lines.size(); ++i) {
        EXPECT_EQ(lines[i].penWidth, MutedLineWidth);
        EXPECT_GT(greyLevel(lines[i].pen), greyLevel(paletteColor(0)));
    }

    // Position 1 at the top: each point's height follows the team's position.
    const TeamRecord& t = league.team(base);
    for (int m = 1; m <= 34; ++m)
        EXPECT_EQ(top.points[m - 1].y, layout.yOf(t.rank[m]));
    EXPECT_LT(layout.yOf(1), layout.yOf(18));

    // Every name at both ends, the base team's in bold.
    for (const ChartSeries& s : data.series) {
        // Each name is drawn as a text box exactly twice, once at each end of its line. Only the
        // base team's name is bold.
        const auto count = std::count_if(canvas.calls.begin(), canvas.calls.end(), [&s](const auto& c) {
            return c.op == RecordingCanvas::Op::TextRect && c.text == s.team;
        });
        EXPECT_EQ(count, 2) << toUtf8(s.team);
    }
    for (const auto& c : canvas.calls) {
        if (c.op == RecordingCanvas::Op::TextRect) {
            EXPECT_EQ(c.bold, c.text == base) << toUtf8(c.text);
        }
    }
}

TEST(ChartDrawing, WithoutABaseTeamEveryLineIsDrawnInItsFullColour)
{
    // Without a base team, each of the six lines keeps the plain width and its own colour, giving
    // six distinct pens.
    League league(6, 10);
    const ChartData data = makeChartData(league.season(), ChartKind::Points, withBase(""));
    RecordingCanvas canvas;
    drawChart(data, layoutChart(data, 800, 560, canvas), canvas);
    std::set<Color> colours;
    for (const auto& line : polylines(canvas)) {
        EXPECT_EQ(line.penWidth, PlainLineWidth);
        colours.insert(line.pen);
    }
    EXPECT_EQ(colours.size(), 6u);
}

TEST(ChartDrawing, TheRankRaceShowsTheZonesOfTheCategory)
{
    // J2 of 22 clubs: the title, automatic promotion, the play-off places and relegation.
    League league(22, 42, "J2");
    // The J2 rank chart must fill a band in each zone's colour and write the names of the
    // automatic promotion, play-off and relegation zones.
    const ChartData data = makeChartData(league.season(), ChartKind::Rank, withBase("", "J2"));
    RecordingCanvas canvas;
    const ChartLayout layout = layoutChart(data, 1000, 700, canvas);
    drawChart(data, layout, canvas);
    std::set<Color> fills;
    for (const auto& c : canvas.calls) {
        if (c.op == RecordingCanvas::Op::FillRect)
            fills.insert(c.brush);
    }
    for (ZoneKind kind : { ZoneKind::Title, ZoneKind::Promotion, ZoneKind::PlayOff, ZoneKind::Relegation })
        EXPECT_TRUE(fills.count(zoneColor(kind))) << static_cast<int>(kind);
    std::set<std::string> texts;
    for (const auto& c : canvas.calls)
        texts.insert(toUtf8(c.text));
    for (const char* name : { "自動昇格", "昇格PO", "降格" })
        EXPECT_TRUE(texts.count(name)) << name;
}

TEST(ChartZones, TheLeaguesZonesOfTheYearAsBandsApart)
{
    struct Case {
        const char* category;
        const char* year;
        int teams;
        std::vector<std::tuple<int, int, std::string, ZoneKind>> bands;
    };
    using K = ZoneKind;
    // Each case gives a category, a year, a team count and the expected bands as first position,
    // last position, name and kind. For 7 and 200 unknown teams relegation takes the last two
    // positions, and a one-team league gets no band at all.
    const Case cases[] = {
        { "J1",
          "2019",
          18,
          { { 1, 1, "優勝", K::Title },
            { 2, 3, "ACL圏", K::Continental },
            { 16, 16, "残留PO", K::PlayOff },
            { 17, 18, "降格", K::Relegation } } },
        { "J1",
          "2024",
          20,
          { { 1, 1, "優勝", K::Title }, { 2, 3, "ACL圏", K::Continental }, { 18, 20, "降格", K::Relegation } } },
        { "J2",
          "2022",
          22,
          { { 1, 1, "優勝", K::Title },
            { 2, 2, "自動昇格", K::Promotion },
            { 3, 6, "昇格PO", K::PlayOff },
            { 21, 22, "降格", K::Relegation } } },
        { "J3",
          "2024",
          20,
          { { 1, 1, "優勝", K::Title },
            { 2, 2, "自動昇格", K::Promotion },
            { 3, 6, "昇格PO", K::PlayOff },
            { 20, 20, "入替戦", K::Relegation } } },
        { "J3", "2019", 18, { { 1, 1, "優勝", K::Title }, { 2, 2, "自動昇格", K::Promotion } } },
        // Leagues the table does not know: the title and two down.
        { "J1", "2026", 7, { { 1, 1, "優勝", K::Title }, { 6, 7, "降格", K::Relegation } } },
        { "J1", "2026", 200, { { 1, 1, "優勝", K::Title }, { 199, 200, "降格", K::Relegation } } },
        { "J1", "2026", 1, {} },
    };
    // seasonZones gives the zones of that category and year for the team count, and chartZones
    // turns them into bands. The comparison covers every band, in order.
    for (const Case& c : cases) {
        std::vector<std::tuple<int, int, std::string, ZoneKind>> got;
        for (const ZoneBand& z : chartZones(seasonZones(c.category, c.year, c.teams), c.category, c.teams))
            got.emplace_back(z.first, z.last, toUtf8(z.name), z.kind);
        EXPECT_EQ(got, c.bands) << c.category << " " << c.year << " " << c.teams;
    }
}

TEST(ChartZones, TheChartDrawsTheZonesItIsGiven)
{
    League league(8, 6);
    ChartOptions options = withBase("", "J2");
    // Overlapping and out-of-range zones as a user might enter them.
    options.zones = { { toCp932("首位"), 1, 1, false },
                      { toCp932("上位"), 1, 4, false },
                      { toCp932("中位"), 3, 5, false },
                      { toCp932("下位"), 7, 12, true } };
    // The zones overlap and run past the eight teams, yet each position ends up in at most one
    // band. Here the three unflagged zones come out as Title, Promotion and PlayOff in the order
    // given, and the flagged one as Relegation.
    const ChartData data = makeChartData(league.season(), ChartKind::Rank, options);
    std::vector<std::tuple<int, int, std::string, ZoneKind>> got;
    for (const ZoneBand& z : data.zones)
        got.emplace_back(z.first, z.last, toUtf8(z.name), z.kind);
    // 首位 keeps position 1, so 上位 1-4 becomes 2-4, 中位 3-5 keeps only 5, and 下位 7-12 is cut to the
    // league's last position, 7-8.
    const std::vector<std::tuple<int, int, std::string, ZoneKind>> expected = {
        { 1, 1, "首位", ZoneKind::Title },
        { 2, 4, "上位", ZoneKind::Promotion },
        { 5, 5, "中位", ZoneKind::PlayOff },
        { 7, 8, "下位", ZoneKind::Relegation },
    };
    EXPECT_EQ(got, expected);
}

TEST(ChartPalette, TwentyDistinctColoursAllVisibleOnWhiteAndInGrey)
{
    std::set<Color> colours;
    // Every palette colour has a grey level of at most 200, and indices wrap round: i +
    // PaletteSize gives colour i again.
    for (int i = 0; i < PaletteSize; ++i) {
        const Color c = paletteColor(i);
        colours.insert(c);
        EXPECT_LE(greyLevel(c), 200) << i;
        EXPECT_EQ(paletteColor(i + PaletteSize), c);
    }
    EXPECT_EQ(colours.size(), static_cast<size_t>(PaletteSize));
    // Neighbours differ in grey so two adjacent teams stay apart in print.
    for (int i = 0; i + 1 < 8; ++i)
        EXPECT_GE(std::abs(greyLevel(paletteColor(i)) - greyLevel(paletteColor(i + 1))), 20) << i;
    // fadeColor with 100 turns even black into the window colour, and with 0 leaves a colour as it
    // is.
    EXPECT_EQ(fadeColor(0x000000, 100), Colors::WindowColor);
    EXPECT_EQ(fadeColor(0x123456, 0), 0x123456u);
}

// A line and its name read on the white ground: 3:1 at least, the bar the
// accessibility rules set for lines and large text.
TEST(ChartPalette, EveryColourReadsOnTheChartGround)
{
    // Black on the window colour gives a ratio of 21, the largest. Swapping the two colours gives
    // the same ratio, as the two 0x777777 checks show.
    EXPECT_NEAR(contrastRatio(0x000000, Colors::WindowColor), 21.0, 1e-9);
    EXPECT_NEAR(contrastRatio(0x777777, Colors::WindowColor), 4.48, 0.01);
    EXPECT_NEAR(contrastRatio(Colors::WindowColor, 0x777777), 4.48, 0.01);
    for (int i = 0; i < PaletteSize; ++i)
        EXPECT_GE(contrastRatio(paletteColor(i), Colors::WindowColor), 3.0) << i << " " << std::hex << paletteColor(i);
}

// CIE L*a*b* of a colour as someone with the given colour vision sees it:
// the simulations of Machado, Oliveira and Fernandes (2009) at full severity,
// applied to linear RGB.
std::array<double, 3> seenLab(Color colour, const double (*vision)[3])
{
    // Linearises each channel, passes it through the vision matrix if one is given (clamping each
    // result to 0..1), then converts to XYZ and L*a*b*. A null matrix stands for normal vision.
    const auto linear = [](int channel) {
        const double v = channel / 255.0;
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    double rgb[3] = { linear(colorRed(colour)), linear(colorGreen(colour)), linear(colorBlue(colour)) };
    if (vision) {
        double seen[3];
        for (int i = 0; i < 3; ++i)
            seen[i] = std::clamp(vision[i][0] * rgb[0] + vision[i][1] * rgb[1] + vision[i][2] * rgb[2], 0.0, 1.0);
        std::copy(seen, seen + 3, rgb);
    }
    // X and Z are divided by the white point's X and Z, so white comes out close to 1 in all three
    // and a*, b* close to 0.
    const double x = (0.4124 * rgb[0] + 0.3576 * rgb[1] + 0.1805 * rgb[2]) / 0.95047;
    const double y = 0.2126 * rgb[0] + 0.7152 * rgb[1] + 0.0722 * rgb[2];
    const double z = (0.0193 * rgb[0] + 0.1192 * rgb[1] + 0.9505 * rgb[2]) / 1.08883;
    // f is the cube root above 0.008856 and a straight line below it; the two parts meet at the
    // threshold, which keeps dark colours finite and continuous.
    const auto f = [](double t) { return t > 0.008856 ? std::cbrt(t) : 7.787 * t + 16.0 / 116; };
    return { 116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z)) };
}

TEST(ChartPalette, TheFirstEightStayApartForTheCommonColourVisionDeficiencies)
{
    const double protanopia[3][3] = { { 0.152286, 1.052583, -0.204868 },
                                      { 0.114503, 0.786281, 0.099216 },
                                      { -0.003882, -0.048116, 1.051998 } };
    const double deuteranopia[3][3] = { { 0.367322, 0.860646, -0.227968 },
                                        { 0.280085, 0.672501, 0.047413 },
                                        { -0.011820, 0.042940, 0.968881 } };
    const double tritanopia[3][3] = { { 1.255528, -0.076749, -0.178779 },
                                      { -0.078411, 0.930809, 0.147602 },
                                      { 0.004733, 0.691367, 0.303900 } };
    // The teams handed the first colours: far apart (a colour difference of
    // 15), whatever the vision; all twenty at least distinguishable (5).
    for (const auto* vision : { static_cast<const double(*)[3]>(nullptr), protanopia, deuteranopia, tritanopia }) {
        for (int i = 0; i < PaletteSize; ++i) {
            for (int k = i + 1; k < PaletteSize; ++k) {
                const auto a = seenLab(paletteColor(i), vision);
                const auto b = seenLab(paletteColor(k), vision);
                // std::hypot with three arguments gives the straight-line distance in L*a*b*; for
                // example, differences of 3, 4 and 12 give 13.
                const double difference = std::hypot(a[0] - b[0], a[1] - b[1], a[2] - b[2]);
                EXPECT_GE(difference, i < 8 && k < 8 ? 15.0 : 5.0) << i << " " << k;
            }
        }
    }
}

// Labels of equal height overlap when each starts above the other's bottom. Labels that only
// touch, one's bottom at the other's top, do not overlap.
bool overlap(const ChartLabel& a, const ChartLabel& b, int height)
{
    return a.y < b.y + height && b.y < a.y + height;
}

TEST(ChartLayout, TwoHundredTeamsInASmallPictureKeepTheirNamesApartAndTheBaseTeamsName)
{
    // 200 names cannot all fit in 600 pixels, so fewer than 200 labels are kept at each end. The
    // base team's label must be among them, each kept label must fit in the picture and none may
    // overlap.
    League league(200, 60);
    const std::string base = club(123);
    const ChartData data = makeChartData(league.season(), ChartKind::Points, withBase(base));
    RecordingCanvas canvas;
    const ChartLayout layout = layoutChart(data, 800, 600, canvas);
    for (const auto* labels : { &layout.startLabels, &layout.endLabels }) {
        EXPECT_LT(labels->size(), 200u);
        bool hasBase = false;
        for (size_t i = 0; i < labels->size(); ++i) {
            hasBase = hasBase || data.series[(*labels)[i].series].team == base;
            EXPECT_GE((*labels)[i].y, 0);
            EXPECT_LE((*labels)[i].y + layout.lineHeight, 600);
            for (size_t k = i + 1; k < labels->size(); ++k)
                EXPECT_FALSE(overlap((*labels)[i], (*labels)[k], layout.lineHeight)) << i << " " << k;
        }
        EXPECT_TRUE(hasBase);
    }
}

// Total distance the labels moved from where they were wanted. spreadLabels must make this the
// least that any valid placement allows.
int movement(const std::vector<int>& wanted, const std::vector<int>& tops)
{
    int total = 0;
    for (size_t i = 0; i < wanted.size(); ++i)
        total += std::abs(tops[i] - wanted[i]);
    return total;
}

TEST(ChartLayout, LabelsMoveTheLeastTotalDistanceThatKeepsThemApartAndWithinBounds)
{
    // Three names on one point spread evenly round it, not all downwards.
    EXPECT_EQ(spreadLabels({ 100, 100, 100 }, 10, 0, 500), (std::vector<int> { 90, 100, 110 }));
    // A pair that touches moves apart; the one further away stays.
    EXPECT_EQ(movement({ 100, 104, 300 }, spreadLabels({ 100, 104, 300 }, 10, 0, 500)), 6);
    // Any two tops 10 apart for 100 and 104 cost at least 6 in total, for example 97 and 107; 300
    // is far enough away to stay where it is.
    EXPECT_EQ(spreadLabels({ 100, 104, 300 }, 10, 0, 500)[2], 300);
    // At the bounds the crowd moves inside as a whole.
    EXPECT_EQ(spreadLabels({ 2, 2, 3 }, 10, 0, 500), (std::vector<int> { 0, 10, 20 }));
    // {2, 2, 3} cannot centre on 2 without going below 0, so the labels stack downwards from the
    // bound. 495 and 498 lie past the largest allowed top, 490, so the pair is pushed up to 480
    // and 490.
    EXPECT_EQ(spreadLabels({ 495, 498 }, 10, 0, 490), (std::vector<int> { 480, 490 }));

    // Against every placement of three labels in a small column.
    std::srand(24);
    // The fixed seed gives the same 60 trials on every run. Wanted tops range from -5 to 34, so
    // some lie outside the column 0..24 that three labels of height 6 must share.
    for (int trial = 0; trial < 60; ++trial) {
        std::vector<int> wanted;
        for (int i = 0; i < 3; ++i)
            wanted.push_back(std::rand() % 40 - 5);
        std::sort(wanted.begin(), wanted.end());
        const std::vector<int> tops = spreadLabels(wanted, 6, 0, 24);
        ASSERT_EQ(tops.size(), 3u);
        for (size_t i = 0; i < 3; ++i) {
            EXPECT_GE(tops[i], 0);
            EXPECT_LE(tops[i], 24);
            if (i > 0) {
                EXPECT_GE(tops[i] - tops[i - 1], 6);
            }
        }
        // Brute force over every triple of tops a < b < c, each at least 6 apart within 0..24,
        // finds the least total movement. spreadLabels must match it exactly.
        int least = INT_MAX;
        for (int a = 0; a <= 24; ++a) {
            for (int b = a + 6; b <= 24; ++b) {
                for (int c = b + 6; c <= 24; ++c)
                    least = std::min(least, movement(wanted, { a, b, c }));
            }
        }
        EXPECT_EQ(movement(wanted, tops), least) << wanted[0] << " " << wanted[1] << " " << wanted[2];
    }
}

// The names at both ends of real and crowded charts: apart, at their team's
// value unless moved, between the plot's top and the x axis, clear of the
// value numbers, and the zone key clear of the plot and the names.
TEST(ChartLayout, NamesStayApartAboveTheXAxisAndClearOfNumbersAndZoneKey)
{
    // The cases mix the real 2019 J1 season in three kinds and sizes with the 200-team league,
    // once small and once tall enough to name many teams; each uses the fourth team as the base.
    ViewFixture j1;
    ASSERT_EQ(j1.load(readTestData("2019VK.VKG"), "J1"), 0);
    League crowd(200, 60);
    struct Case {
        const Season* season;
        ChartKind kind;
        int width;
        int height;
    };
    const Case cases[] = {
        { &j1.season, ChartKind::Rank, 800, 560 },           { &j1.season, ChartKind::Points, 800, 560 },
        { &j1.season, ChartKind::GoalDifference, 640, 400 }, { &crowd.season(), ChartKind::Rank, 800, 600 },
        { &crowd.season(), ChartKind::Points, 1200, 3000 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        SCOPED_TRACE(c.width);
        const ChartData data = makeChartData(*c.season, c.kind, withBase(c.season->teams[3]->name));
        RecordingCanvas canvas;
        const ChartLayout layout = layoutChart(data, c.width, c.height, canvas);
        const int lh = layout.lineHeight;
        std::vector<Rect> boxes;
        for (const auto* labels : { &layout.startLabels, &layout.endLabels }) {
            EXPECT_FALSE(labels->empty());
            int moved = 0;
            // A label may rise up to half a line above the plot's top but must end above its
            // bottom. It must lie right of the value numbers and wholly outside the plot, on its
            // left or its right.
            for (size_t i = 0; i < labels->size(); ++i) {
                const ChartLabel& label = (*labels)[i];
                boxes.push_back({ label.x, label.y, label.x + label.width, label.y + lh });
                EXPECT_GE(label.y, layout.plot.top - lh / 2);
                EXPECT_LE(label.y + lh, layout.plot.bottom);
                EXPECT_GT(label.x, layout.valueLabelRight);
                EXPECT_TRUE(label.x + label.width <= layout.plot.left || label.x >= layout.plot.right);
                // A label counts as moved when its centre, y plus half a line, differs from
                // anchorY, the height of its team's value.
                moved += label.y + lh / 2 != label.anchorY;
                for (size_t k = i + 1; k < labels->size(); ++k)
                    EXPECT_FALSE(overlap(label, (*labels)[k], lh)) << i << " " << k;
            }
            if (c.season == &j1.season && c.kind == ChartKind::Rank) {
                EXPECT_LE(moved, 1); // a position apiece: only the last lifted above the axis
            }
        }
        // Zone keys of zero width are skipped. The others must lie below the plot and inside the
        // picture, and pass every name box only below it or beside it.
        for (const Rect& key : layout.zoneKeys) {
            if (key.width() == 0)
                continue;
            EXPECT_GE(key.top, layout.plot.bottom);
            EXPECT_LE(key.right, c.width);
            EXPECT_LE(key.bottom, c.height);
            for (const Rect& box : boxes)
                EXPECT_TRUE(key.top >= box.bottom || key.right <= box.left || key.left >= box.right);
        }
        if (c.kind == ChartKind::Rank && c.season == &j1.season) {
            // The 2019 J1 rank chart has four zones, so four keys, and the last key is given a
            // width.
            EXPECT_EQ(layout.zoneKeys.size(), 4u);
            EXPECT_GT(layout.zoneKeys.back().width(), 0);
        }
    }
}

TEST(ChartLayout, TheNaturalSizeHoldsEveryNameAndStaysWithinThePictureBound)
{
    // The natural size of a 200-team rank chart must pass checkPictureSize, where an empty text
    // means no complaint, and leave room for all 200 names at both ends.
    League league(200, -1);
    const ChartData data = makeChartData(league.season(), ChartKind::Rank, withBase(""));
    RecordingCanvas canvas;
    const ChartSize size = naturalChartSize(data, canvas);
    EXPECT_EQ(checkPictureSize(size.width, size.height), "");
    const ChartLayout layout = layoutChart(data, size.width, size.height, canvas);
    EXPECT_EQ(layout.startLabels.size(), 200u);
    EXPECT_EQ(layout.endLabels.size(), 200u);
    // Four bytes a pixel: well below the bound of 256 MB.
    EXPECT_LT(4LL * size.width * size.height, 100LL * 1024 * 1024);

    // A non-empty text is a refusal, and each of these three sizes must get one.
    EXPECT_NE(checkPictureSize(40000, 100), "");
    EXPECT_NE(checkPictureSize(20000, 20000), "");
    EXPECT_NE(checkPictureSize(0, 100), "");
}

TEST(ChartLayout, ALongNameIsCutWithAnEllipsisAndTheSizeStays)
{
    League league(6, 10);
    const ChartData usual = makeChartData(league.season(), ChartKind::Points, withBase(""));
    ChartData data = usual;
    // 200 bytes: full-width letters and a last half of one cut in two.
    std::string longName;
    while (longName.size() < 199)
        longName += jp("Ｗ");
    longName += 'x';
    data.series[2].team = longName;
    const std::string ellipsis = jp("…");
    // With the fixed-width measurer and with the canvas's own, the long name must not change the
    // natural size, 800 by 560. Its end label must be a prefix of the name followed by the
    // ellipsis, within the name width limit, with a width equal to the measured label text.
    for (const bool fixedWidth : { true, false }) {
        SCOPED_TRACE(fixedWidth);
        FixedWidthMeasurer fixed(7, 14);
        RecordingCanvas canvas;
        const TextMeasurer& measurer =
            fixedWidth ? static_cast<const TextMeasurer&>(fixed) : static_cast<const TextMeasurer&>(canvas);
        const ChartSize size = naturalChartSize(data, measurer);
        const ChartSize expected = naturalChartSize(usual, measurer);
        EXPECT_EQ(size.width, 800);
        EXPECT_EQ(size.height, 560);
        EXPECT_EQ(size.width, expected.width);
        EXPECT_EQ(size.height, expected.height);
        const ChartLayout layout = layoutChart(data, size.width, size.height, measurer);
        for (const ChartLabel& label : layout.endLabels) {
            if (label.series != 2)
                continue;
            EXPECT_TRUE(label.text.ends_with(ellipsis));
            EXPECT_TRUE(longName.starts_with(label.text.substr(0, label.text.size() - ellipsis.size())));
            EXPECT_LE(label.width, nameWidthLimit(measurer));
            EXPECT_EQ(label.width, measurer.textWidth(label.text));
        }
    }
    RecordingCanvas canvas;
    drawChart(data, layoutChart(data, 800, 560, canvas), canvas);
    // When drawn, exactly the two text boxes of the long name end in the ellipsis and start with a
    // full-width letter, and the whole name is never drawn.
    int cut = 0;
    for (const auto& c : canvas.calls) {
        if (c.op == RecordingCanvas::Op::TextRect && c.text.ends_with(ellipsis)) {
            ++cut;
            EXPECT_EQ(toUtf8(c.text).find("Ｗ"), 0u);
        }
        EXPECT_NE(c.text, longName);
    }
    EXPECT_EQ(cut, 2); // beside both ends of the line
}

TEST(ChartLayout, FittedNameKeepsWholeCharacters)
{
    FixedWidthMeasurer measurer(7, 14); // 7 pixels a byte
    const std::string name = jp("浦和レッズ");
    // At 7 pixels a byte the name takes 70 pixels, 10 bytes, so it fits whole. At 69 the two-byte
    // ellipsis leaves 55 pixels, room for three whole characters. At 27 the ellipsis leaves 13
    // pixels, less than a character, and at 13 not even the ellipsis fits. A million 'A's in 70
    // keep 8 of them, 56 pixels, plus the ellipsis.
    EXPECT_EQ(fittedName(name, 70, measurer), name);
    EXPECT_EQ(fittedName(name, 69, measurer), jp("浦和レ…"));
    EXPECT_EQ(fittedName(name, 14 + 13, measurer), jp("…"));
    EXPECT_EQ(fittedName(name, 13, measurer), "");
    EXPECT_EQ(fittedName(std::string(1000000, 'A'), 70, measurer), std::string(8, 'A') + jp("…"));
}

TEST(ChartLayout, AClickOnALineOrANameFindsTheTeamAndTheMatchday)
{
    League league(6, 10);
    const std::string base = club(2);
    const ChartData data = makeChartData(league.season(), ChartKind::Points, withBase(base));
    RecordingCanvas canvas;
    const ChartLayout layout = layoutChart(data, 800, 560, canvas);
    int index = 0;
    while (data.series[index].team != base)
        ++index;
    // The base team's point at matchday 4, the fourth point of its line; the hit must report that
    // matchday and the value at index 3.
    const Point p = layout.points[index][3];
    // Lines of other teams may cross there; the base team's, drawn on top, wins.
    const ChartHit hit = hitTest(data, layout, p.x, p.y);
    EXPECT_EQ(hit.series, index);
    EXPECT_EQ(hit.matchday, 4);
    EXPECT_EQ(hit.value, data.series[index].values[3]);
    EXPECT_EQ(toUtf8(hitText(data, hit)),
              "第4節  " + toUtf8(base) + "  勝点" + std::to_string(data.series[index].values[3]));

    // A click just inside the first end label finds that label's series at the chart's last
    // matchday, 10.
    const ChartLabel& label = layout.endLabels.front();
    const ChartHit onName = hitTest(data, layout, label.x + 1, label.y + 1);
    EXPECT_EQ(onName.series, label.series);
    EXPECT_EQ(onName.matchday, 10);

    // A click near the bottom-left corner hits no line and no name, so the series is -1.
    EXPECT_EQ(hitTest(data, layout, 1, layout.height - 1).series, -1);
}

// Each chart of a real season as SVG: valid XML, every team's name as text.
TEST(ChartSvg, EveryChartOfARealSeasonIsValidXmlNamingEveryTeam)
{
    // Each kind of chart for the 2019 J1 season is drawn to SVG at its natural size with a
    // fixed-width measurer, and texts are converted to UTF-8. The document must pass xmllint
    // without errors, and its texts must contain every team's name and the chart's name.
    ViewFixture f;
    ASSERT_EQ(f.load(readTestData("2019VK.VKG"), "J1"), 0);
    const std::string base = f.season.teams[5]->name;
    for (ChartKind kind : { ChartKind::Rank, ChartKind::Points, ChartKind::GoalDifference }) {
        const ChartData data = makeChartData(f.season, kind, withBase(base));
        FixedWidthMeasurer measurer(7, 14);
        const ChartSize size = naturalChartSize(data, measurer);
        SvgCanvas canvas(
            size.width, size.height, measurer, SvgFont { "sans-serif", 12, 11, false },
            [](const std::string& s) { return toUtf8(s); }, false);
        drawChart(data, layoutChart(data, size.width, size.height, canvas), canvas);
        const std::string svg = canvas.document();
        ASSERT_EQ(xmllintErrors(svg), "");
        const std::string texts = svgTexts(svg);
        for (const auto& t : f.season.teams)
            EXPECT_NE(texts.find(toUtf8(t->name)), std::string::npos) << toUtf8(t->name);
        EXPECT_NE(texts.find(toUtf8(chartName(kind))), std::string::npos);
    }
}

} // namespace
} // namespace tabelix::test
