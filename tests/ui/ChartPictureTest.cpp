/*
 * Renders chart pictures and SVG for real seasons and for a 200-team synthetic league, then checks
 * them. Each PictureCase builds a season through the window's loading path and makes chart data
 * for one kind, with an optional base team. It draws the picture at its natural size, checks the
 * byte bound and that lines were drawn, and validates the SVG with xmllint. A separate test asks
 * for oversized pictures and expects each to be refused with an error message.
 */
#include "ui/ChartPicture.h"

#include "season/Cp932.h"
#include "SyntheticLeague.h"
#include "TestData.h"
#include "views/ViewFixture.h"
#include "XmlCheck.h"

#include <QElapsedTimer>
#include <QPainter>

#include <gtest/gtest.h>

#include <cstdlib>

namespace tabelix {
namespace {

// A season built from a results table as the window builds it.
struct BuiltSeason {
    test::ViewFixture window;
    // Bound to the fixture's own season. window is declared first, so it already exists when this
    // reference is set.
    Season& season = window.season;
    // True only when load reports 0.
    bool build(const std::string& table, const char* category) { return window.load(table, category) == 0; }
};

// With TABELIX_CHART_PICTURES naming a folder the pictures are also written
// there, to be looked at.
void keep(const QImage& picture, const char* name)
{
    // With the variable unset nothing is written, but the picture is still checked.
    if (const char* folder = std::getenv("TABELIX_CHART_PICTURES"))
        picture.save(QString::fromUtf8(folder) + "/" + name + ".png");
}

struct PictureCase {
    const char* name;
    const char* file; // null: a synthetic league of `teams`
    const char* category;
    int teams;
    ChartKind kind;
    int baseIndex; // into teams, -1 for none
};

class ChartPictures : public ::testing::TestWithParam<PictureCase> { };

TEST_P(ChartPictures, AreDrawnAtTheirNaturalSizeWithinTheBound)
{
    const PictureCase& pc = GetParam();
    BuiltSeason built;
    ASSERT_TRUE(
        built.build(pc.file ? test::readTestData(pc.file) : test::syntheticLeague(pc.teams, pc.teams), pc.category));
    ChartOptions options;
    options.category = pc.category;
    // Possible points are asked for only on the points chart.
    options.possiblePoints = pc.kind == ChartKind::Points;
    if (pc.baseIndex >= 0)
        options.baseTeam = built.season.teams[pc.baseIndex]->name;
    const ChartData data = makeChartData(built.season, pc.kind, options);
    std::string error;
    // A width and height of 0 ask for the natural size. On failure the picture is null and error
    // says why.
    const QImage picture = renderChartPicture(data, 0, 0, error);
    ASSERT_FALSE(picture.isNull()) << toUtf8(error);
    EXPECT_LE(picture.sizeInBytes(), 64LL * 1024 * 1024);
    keep(picture, pc.name);

    // Not a blank page: the lines leave many colours.
    int coloured = 0;
    // Samples every third pixel in each direction and counts those that are not grey, meaning red,
    // green and blue are not all equal. A 900 by 600 picture would give 300 × 200 = 60 000
    // samples, so more than 500 coloured ones means lines were drawn.
    for (int y = 0; y < picture.height(); y += 3) {
        for (int x = 0; x < picture.width(); x += 3) {
            const QRgb p = picture.pixel(x, y);
            coloured += qRed(p) != qGreen(p) || qGreen(p) != qBlue(p);
        }
    }
    EXPECT_GT(coloured, 500);

    const std::string svg = renderChartSvg(data, 0, 0, error);
    // xmllint must report no errors for the SVG drawn from the same data.
    ASSERT_EQ(test::xmllintErrors(svg), "");
}

INSTANTIATE_TEST_SUITE_P(
    Seasons, ChartPictures,
    ::testing::Values(PictureCase { "j1-2019-rank", "2019VK.VKG", "J1", 18, ChartKind::Rank, 4 },
                      PictureCase { "j2-2019-points", "2019VK.VKG", "J2", 22, ChartKind::Points, 2 },
                      PictureCase { "j3-2021-goal-difference", "2021VK.VKG", "J3", 15, ChartKind::GoalDifference, -1 },
                      PictureCase { "j1-2019-midseason-points", "2019-open20VK.VKG", "J1", 18, ChartKind::Points, 0 },
                      PictureCase { "league200-rank", nullptr, "J1", 200, ChartKind::Rank, 17 }),
    [](const auto& info) {
        // Test names may hold only letters, digits and underscores, so hyphens become underscores:
        // j1-2019-rank becomes j1_2019_rank.
        std::string name = info.param.name;
        for (char& c : name)
            c = c == '-' ? '_' : c;
        return name;
    });

TEST(ChartPicture, ASizeBeyondTheBoundIsRefusedWithAMessage)
{
    BuiltSeason built;
    ASSERT_TRUE(built.build(test::syntheticLeague(6, 4), "J1"));
    const ChartData data = makeChartData(built.season, ChartKind::Rank, {});
    std::string error;
    // 30000 by 30000 is 900 million pixels, past the byte bound even at one byte a pixel, so the
    // picture is null and error is set.
    EXPECT_TRUE(renderChartPicture(data, 30000, 30000, error).isNull());
    EXPECT_EQ(toUtf8(error), "グラフが大きすぎます（一辺32767ピクセル、256MBまで）");
    // A width of 40000 is over the per-side bound even though the height is small, so the SVG
    // comes back empty with an error.
    EXPECT_TRUE(renderChartSvg(data, 40000, 10, error).empty());
    EXPECT_FALSE(error.empty());
}

} // namespace
} // namespace tabelix
