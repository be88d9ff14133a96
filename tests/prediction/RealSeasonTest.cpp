/*
 * Runs the whole prediction workflow on a real season data file with the view layer in place. The
 * base team wins all its open matches, and the predictions are applied, saved, cancelled, read
 * back and applied again. Each Results view is shown in grid 1 and captured as title plus cells,
 * so whole view states can be compared before, during and after predictions. The second test
 * checks the predicted mark on titles and the message line while predictions are applied, and the
 * title bar colours of active and inactive grids.
 */
#include "prediction/ApplyPredictions.h"
#include "prediction/PredictionEntry.h"
#include "prediction/PredictionFile.h"
#include "prediction/PredictionState.h"
#include "prediction/SimuForm.h"
#include "prediction/SimuGrid.h"
#include "RecordingNotifier.h"
#include "season/AtomicFile.h"
#include "season/BuildSeason.h"
#include "season/Cp932.h"
#include "season/DataFiles.h"
#include "TestData.h"
#include "views/FixedWidthMeasurer.h"
#include "views/PredictedMark.h"
#include "views/ViewProtocol.h"
#include "views/ViewRegistry.h"

#include <gtest/gtest.h>

#include <ctime>
#include <map>

namespace tabelix {
namespace {

// What a view shows in grid 1: its title and every cell.
struct ViewPicture {
    std::string title;
    std::vector<std::vector<std::string>> cells;
    // Defaulted equality compares the title and every cell.
    bool operator==(const ViewPicture&) const = default;
};

// Accepts every write and keeps the bytes by path for the test to read back.
class MemoryWriter : public FileWriter {
public:
    bool writeFile(const std::string& path, std::string_view bytes) override
    {
        files[path] = std::string(bytes);
        return true;
    }
    std::map<std::string, std::string> files;
};

// J1 2019 after matchday 20, in a main window without a window.
class RealSeason : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The data file is cut at its first zero byte; only the text before it becomes the table
        // text.
        const std::string bytes = test::readTestData("2019-open20VK.VKG");
        // View 10 is set as grid 1's view before any view is shown.
        state.slot(GridIndex::First).view = 10;
        season.tableText = bytes.substr(0, bytes.find('\0'));
        ASSERT_EQ(buildSeason(season, "J1", notifier).status, 0);
        state.baseTeam = marinos;
    }

    std::map<int, ViewPicture> everyView()
    {
        // Shows each Results view in turn and reads grid 1 back from state, giving one picture per
        // view number.
        std::map<int, ViewPicture> pictures;
        for (const ViewDefinition& item : viewsIn(ViewMenu::Results)) {
            showView(ctx, item.number);
            const GridModel& g = state.slot(GridIndex::First).grid;
            ViewPicture& p = pictures[item.number];
            p.title = state.slot(GridIndex::First).title.text;
            for (int r = 0; r < g.rowCount(); ++r) {
                p.cells.emplace_back();
                for (int c = 0; c < g.colCount(); ++c)
                    p.cells.back().push_back(g.cell(c, r).str());
            }
        }
        return pictures;
    }

    void expectSameViews(const std::map<int, ViewPicture>& expected, const std::map<int, ViewPicture>& actual)
    {
        // Sizes are compared first, so a view missing from actual fails the test before at() could
        // throw.
        ASSERT_EQ(expected.size(), actual.size());
        for (const auto& [view, picture] : expected)
            EXPECT_TRUE(actual.at(view) == picture) << "view " << view;
    }

    const TeamRecord& team(const std::string& name)
    {
        for (const auto& rec : season.teams)
            if (rec->name == name)
                return *rec;
        throw std::runtime_error("no team");
    }

    const std::string marinos = jp("横浜FM");
    Season season;
    WindowModel state;
    test::RecordingNotifier notifier;
    FixedWidthMeasurer measurer;
    ViewContext ctx { season, state, notifier, measurer };
};

TEST_F(RealSeason, BaseTeamWinsTheRestSaveReloadAndCancel)
{
    // 39 is the base team's total at matchday 34 from real results alone.
    ASSERT_EQ(season.matchdayCount, 34);
    ASSERT_EQ(team(marinos).cumulativePoints[34], 39);
    const auto before = everyView();

    SimuForm form;
    showPredictionWindow(form, season, state.baseTeam, 8);
    // One header row plus 14 open matchdays of 9 matches each.
    ASSERT_EQ(form.grid.rowCount(), 1 + 14 * 9);
    EXPECT_EQ(makeBaseTeamWin(form, notifier, state.baseTeam), 14);
    applyPredictions(form.grid, season, notifier);
    // Each of the 14 wins adds 3 points, 39 + 42 = 81, and the team has then played all 34.
    // latestMatchday stays at 20 because predictions are not real results.
    EXPECT_EQ(team(marinos).cumulativePoints[34], 39 + 14 * 3);
    EXPECT_EQ(team(marinos).played, 34);
    EXPECT_EQ(team(marinos).rank[34], 1);
    EXPECT_EQ(season.latestMatchday, 20);
    const auto predicted = everyView();
    EXPECT_FALSE(predicted.at(10) == before.at(10));

    MemoryWriter writer;
    DataFolder files { "/prog/", writer, notifier };
    std::tm when {};
    // tm_mon is zero-based, so 11 with day 1 names 1201; hour 0 and minute 0 give A0, and the year
    // comes from the season.
    when.tm_mon = 11;
    when.tm_mday = 1;
    ASSERT_EQ(savePredictions(form, season, files, when), 0);
    const std::string saved = writer.files.at("/prog/J1_2019_1201A0.jsm");

    cancelPredictions(season);
    // Cancelling must restore every view exactly as it was before.
    expectSameViews(before, everyView());

    SimuForm fresh;
    showPredictionWindow(fresh, season, "Non", 8);
    ASSERT_EQ(fresh.grid.rowCount(), 1 + 14 * 9);
    // A fresh grid read from the saved text must reproduce the predicted views once applied.
    ASSERT_EQ(readPredictionText(fresh.grid, saved, season, notifier), 0);
    applyPredictions(fresh.grid, season, notifier);
    expectSameViews(predicted, everyView());

    cancelPredictions(season);
    expectSameViews(before, everyView());
    // Only view 52's box was shown; no prediction missed its team or matchday.
    for (const auto& m : notifier.messages)
        EXPECT_EQ(m.caption, "Working") << toUtf8(m.text);
}

// Every view says while predictions are applied: both titles and the message
// line begin with the mark, once however often the views are shown, and the
// title bars take the predicted colours. Cancelling takes every mark away.
TEST_F(RealSeason, EveryViewIsMarkedWhilePredictionsAreApplied)
{
    const std::string mark = jp("予想反映中: 14試合　");
    // rfind from position 0 finds the mark only at the start, so this is a prefix test.
    const auto startsWithMark = [&](const std::string& text) { return text.rfind(mark, 0) == 0; };
    SimuForm form;
    showPredictionWindow(form, season, state.baseTeam, 8);
    ASSERT_EQ(makeBaseTeamWin(form, notifier, state.baseTeam), 14);
    applyPredictions(form.grid, season, notifier);

    // Layout 1 shows a second grid, given view 20, so both titles can be checked.
    state.layoutIndex = 1;
    state.slot(GridIndex::Second).view = 20;
    for (const ViewDefinition& item : viewsIn(ViewMenu::Results)) {
        showView(ctx, item.number);
        redisplayViews(ctx);
        EXPECT_TRUE(startsWithMark(state.slot(GridIndex::First).title.text))
            << item.number << " " << toUtf8(state.slot(GridIndex::First).title.text);
        EXPECT_TRUE(startsWithMark(state.messageLine.text)) << item.number << " " << toUtf8(state.messageLine.text);
        // Stripping the mark once leaves no mark, so showing the views again does not stack it.
        EXPECT_FALSE(startsWithMark(withoutPredictedMark(state.slot(GridIndex::First).title.text))) << item.number;
    }
    EXPECT_TRUE(startsWithMark(state.slot(GridIndex::Second).title.text));
    EXPECT_EQ(state.predictedMatches, 14);
    // Grid 1 is active, so it takes the active predicted colour and grid 2 the plain predicted
    // one.
    EXPECT_EQ(state.slot(GridIndex::First).titleBarColor, Colors::PredictedActiveTitleColor);
    EXPECT_EQ(state.slot(GridIndex::Second).titleBarColor, Colors::PredictedTitleColor);
    state.activeGrid = GridIndex::Second;
    markActiveGrid(state);
    EXPECT_EQ(state.slot(GridIndex::First).titleBarColor, Colors::PredictedTitleColor);
    EXPECT_EQ(state.slot(GridIndex::Second).titleBarColor, Colors::PredictedActiveTitleColor);

    cancelPredictions(season);
    redisplayViews(ctx);
    for (const std::string* text : { &state.slot(GridIndex::First).title.text,
                                     &state.slot(GridIndex::Second).title.text, &state.messageLine.text })
        EXPECT_EQ(toUtf8(*text).find("予想反映中"), std::string::npos) << toUtf8(*text);
    EXPECT_EQ(state.predictedMatches, 0);
    // With predictions cancelled, grid 2, still active, gets ActiveTitleColor and grid 1
    // ButtonFaceColor.
    EXPECT_EQ(state.slot(GridIndex::First).titleBarColor, Colors::ButtonFaceColor);
    EXPECT_EQ(state.slot(GridIndex::Second).titleBarColor, Colors::ActiveTitleColor);
}

} // namespace
} // namespace tabelix
