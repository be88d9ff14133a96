#include "charts/ShownCharts.h"
#include "outlook/SimulationStore.h"
#include "outlook/ZoneFile.h"
#include "RecordingNotifier.h"
#include "season/AtomicFile.h"
#include "season/Cp932.h"
#include "season/DataFiles.h"
#include "season/Settings.h"
#include "TempFolder.h"
#include "TestData.h"
#include "ui/ChartWidget.h"
#include "ui/ChartWindow.h"
#include "ui/GridFont.h"
#include "ui/GridWidget.h"
#include "ui/MainWindow.h"
#include "ui/ObjectNames.h"
#include "ui/QtCanvas.h"
#include "ui/ZoneSettingsDialog.h"
#include "views/GridModel.h"
#include "views/OutlookViews.h"
#include "views/ViewProtocol.h"
#include "views/WindowModel.h"
#include "window/WindowCore.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QProgressDialog>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>

namespace tabelix {
namespace {

// The 2019 season with matchday 21 on still to play: the simulation has work.
struct OutlookWindowTest : ::testing::Test {
    test::TempFolder temp;
    test::RecordingNotifier notifier;
    std::unique_ptr<MainWindow> window;

    void SetUp() override
    {
        // Counts kept from an earlier test would spare the runs these count.
        outlook::simulationStore().clear();
        temp.write("2019-open20VK.VKG", test::readTestData("2019-open20VK.VKG"));
        temp.write("Tabelix2026.ini", "FILE=2019-open20VK.VKG\r\n");
        window = std::make_unique<MainWindow>(temp.folder(), &notifier);
        window->show();
        QApplication::processEvents();
    }
    void trigger(const QString& name)
    {
        QAction* a = window->action(name);
        ASSERT_NE(a, nullptr) << name.toStdString();
        a->trigger();
        QApplication::processEvents();
    }
    void trigger(CommandId id) { trigger(QString::fromLatin1(objectNames::action(id))); }
    void triggerView(int view) { trigger(objectNames::viewAction(view)); }
    int shownView() { return window->core().model.activeSlot().view; }
    const GridModel& shownGrid() { return *window->grid(gridNumber(window->core().model.activeGrid))->model(); }
    std::string message() { return toUtf8(window->core().model.messageLine.text); }
};

// View 111 and the heat map of one state show the counts of one simulation,
// run in the worker whichever asks first, cell for cell the same.
TEST_F(OutlookWindowTest, view111AndTheHeatMapShareOneSimulation)
{
    const int64_t runs = outlook::simulationStore().runs();
    triggerView(111);
    EXPECT_EQ(shownView(), 111);
    EXPECT_EQ(toUtf8(shownGrid().cell(1, 1)), "計算中…");
    // The window answers while the worker runs.
    triggerView(110);
    EXPECT_EQ(shownView(), 110);
    triggerView(111);
    QTRY_VERIFY_WITH_TIMEOUT(toUtf8(shownGrid().cell(1, 1)) != "計算中…", 60000);
    EXPECT_NE(message().find(" 100000 シーズンの試行"), std::string::npos) << message();
    EXPECT_EQ(toUtf8(window->core().model.slot(GridIndex::First).title.text),
              "順位確率　100000シーズン　第20節終了時点");

    trigger(CommandId::OddsChart);
    ChartWidget* chart = window->chartWindow()->chartWidget();
    ASSERT_FALSE(chart->heatMapComputing());
    EXPECT_EQ(outlook::simulationStore().runs(), runs + 1);
    const PositionOdds& odds = chart->heatMap();
    EXPECT_EQ(window->chartWindow()->windowTitle(),
              QStringLiteral("順位確率グラフ  J1 2019  第20節終了時点  100000 シーズンの試行"));
    ASSERT_EQ(odds.teams.size(), 18u);
    const GridModel& grid = shownGrid();
    for (int r = 1; r <= 18; ++r) {
        // " 1 FC東京": the rank, then the name.
        const std::string cell = grid.cell(0, r).str();
        const std::string name = cell.substr(cell.find(' ', 1) + 1);
        const auto team = std::find(odds.teams.begin(), odds.teams.end(), name);
        ASSERT_NE(team, odds.teams.end()) << toUtf8(name);
        const int t = static_cast<int>(team - odds.teams.begin());
        for (int pos = 1; pos <= 18; ++pos) {
            const double p = odds.at(t, pos);
            char expected[16] = "";
            if (p > 0)
                std::snprintf(expected, sizeof expected, "%.1f", 100.0 * p);
            EXPECT_EQ(grid.cell(pos + 1, r).str(), expected) << toUtf8(name) << " " << pos;
        }
    }
    EXPECT_TRUE(notifier.messages.empty());
}

// OK in "ゾーン設定…" and a zone table changed on disk both reach the shown
// outlook view and the chart at once, without F5.
TEST_F(OutlookWindowTest, zoneChangesRedrawTheViewsAndChartsAtOnce)
{
    triggerView(112);
    trigger(CommandId::RankChart);
    const auto heading = [&] { return toUtf8(shownGrid().cell(1, 0)); };
    const auto chartZone = [&] { return toUtf8(window->chartWindow()->chartWidget()->chart().zones.at(0).name); };
    ASSERT_NE(heading(), "首位 (1)");

    QTimer::singleShot(0, [] {
        auto* dialog = dynamic_cast<ZoneSettingsDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        dialog->findChild<QTableWidget*>(objectNames::zoneTable)->item(0, 0)->setText(QStringLiteral("首位"));
        dialog->accept();
    });
    trigger(CommandId::ZoneSettings);
    EXPECT_EQ(heading(), "首位 (1)");
    EXPECT_EQ(chartZone(), "首位");

    temp.write(outlook::ZoneFileName, toCp932("J1\t2019\t上位\t1\t3\t+\r\n"));
    QTRY_COMPARE_WITH_TIMEOUT(heading(), std::string("上位 (1-3)"), 5000);
    EXPECT_EQ(shownGrid().colCount(), 2);
    EXPECT_EQ(chartZone(), "上位");
    EXPECT_TRUE(notifier.messages.empty());
}

// A switch of category while a run computes shows that it computes, never the
// chances of the state before, and then the run of the state asked for.
TEST_F(OutlookWindowTest, aSwitchOfCategoryShowsItComputesUntilItsOwnRunIsIn)
{
    triggerView(111);
    QTRY_VERIFY_WITH_TIMEOUT(toUtf8(shownGrid().cell(1, 1)) != "計算中…", 60000);
    QComboBox* category = window->categorySelector();
    category->setCurrentIndex(1);
    emit category->activated(1);
    EXPECT_EQ(shownView(), 111);
    EXPECT_EQ(shownGrid().rowCount(), 23);
    EXPECT_EQ(toUtf8(shownGrid().cell(1, 1)), "計算中…");
    EXPECT_EQ(toUtf8(window->core().model.slot(GridIndex::First).title.text), "順位確率　第20節終了時点");
    EXPECT_EQ(message().find("シーズンの試行"), std::string::npos) << message();
    QTRY_VERIFY_WITH_TIMEOUT(toUtf8(shownGrid().cell(1, 1)) != "計算中…", 60000);
    EXPECT_NE(message().find(" 100000 シーズンの試行"), std::string::npos) << message();
    EXPECT_EQ(shownGrid().colCount(), 22 + 2);
    EXPECT_TRUE(notifier.messages.empty());
}

// The base team's matches left stand in the outlook menu after its views.
TEST_F(OutlookWindowTest, roadOfTheBaseTeamFromTheOutlookMenu)
{
    QMenu* menu = window->findChild<QMenu*>(objectNames::menu(MenuId::Outlook));
    ASSERT_NE(menu, nullptr);
    QStringList names;
    for (const QAction* a : menu->actions())
        names << a->objectName();
    const qsizetype road = names.indexOf(objectNames::viewAction(114));
    ASSERT_GE(road, 0);
    EXPECT_GT(road, names.indexOf(objectNames::viewAction(112)));
    EXPECT_LT(road, names.indexOf(QString::fromLatin1(objectNames::action(CommandId::ZoneSettings))));

    window->core().model.baseTeam = toCp932("川崎F");
    triggerView(114);
    EXPECT_EQ(shownView(), 114);
    const GridModel* grid = window->grid(gridNumber(window->core().model.activeGrid))->model();
    ASSERT_EQ(grid->rowCount(), 16);
    EXPECT_EQ(toUtf8(grid->cell(4, 1)), "松本");
    EXPECT_TRUE(notifier.messages.empty());
}

// View 110 on a table of level teams: the fill returns at once saying it is
// computing, the event loop runs while the worker searches, and the answer
// fills the view when it arrives.
TEST(OutlookWindow, exactRangesComeFromTheWorkerWhileTheWindowRuns)
{
    test::TempFolder temp;
    test::RecordingNotifier notifier;
    temp.write("tie20-nine-openVK.VKG", test::readTestData("tie20-nine-openVK.VKG"));
    temp.write("Tabelix2026.ini", "FILE=tie20-nine-openVK.VKG\r\n");
    MainWindow window(temp.folder(), &notifier);
    window.show();
    QApplication::processEvents();
    storeOutlookExact({});
    QAction* official = window.action(objectNames::viewAction(110));
    ASSERT_NE(official, nullptr);
    official->trigger();
    const GridModel* grid = window.grid(gridNumber(window.core().model.activeGrid))->model();
    EXPECT_EQ(toUtf8(grid->cell(11, 1)), "計算中…");
    int ticks = 0;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&ticks] { ++ticks; });
    timer.start(1);
    QTRY_VERIFY_WITH_TIMEOUT(
        toUtf8(window.grid(gridNumber(window.core().model.activeGrid))->model()->cell(11, 1)) != "計算中…", 30000);
    EXPECT_GT(ticks, 0);
    grid = window.grid(gridNumber(window.core().model.activeGrid))->model();
    // Counted out in full: proven, so unmarked.
    EXPECT_EQ(toUtf8(grid->cell(11, 1)).find('*'), std::string::npos);
    EXPECT_TRUE(notifier.messages.empty());
}

int inkedPixels(const QImage& image)
{
    int inked = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            inked += image.pixel(x, y) != QColor(Qt::white).rgb();
    }
    return inked;
}

// The heat map simulates its seasons in the worker: the chart says it is
// computing, the event loop runs meanwhile, and the picture follows.
TEST_F(OutlookWindowTest, theHeatMapComputesWhileTheWindowRuns)
{
    // View 30 sets the matchday the charts start from.
    triggerView(30);
    trigger(CommandId::OddsChart);
    ChartWindow* charts = window->chartWindow();
    ChartWidget* chart = charts->chartWidget();
    EXPECT_TRUE(chart->heatMapComputing());
    EXPECT_EQ(charts->windowTitle(), QStringLiteral("順位確率グラフ  J1 2019  第20節終了時点  100000 シーズンの試行"));
    const int notePixels = inkedPixels(chart->picture());
    EXPECT_GT(notePixels, 0);
    // The note is no chart: it is neither saved nor copied.
    const std::string saved = temp.folder() + "odds.png";
    EXPECT_FALSE(charts->savePicture(saved));
    EXPECT_FALSE(std::filesystem::exists(saved));
    QApplication::clipboard()->clear();
    charts->copyPicture();
    EXPECT_TRUE(QApplication::clipboard()->image().isNull());
    ASSERT_EQ(notifier.messages.size(), 2u);
    EXPECT_EQ(notifier.messages[0].text, jp("順位確率を計算中です。計算が終わってから、もう一度どうぞ"));
    notifier.messages.clear();
    int ticks = 0;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&ticks] { ++ticks; });
    timer.start(1);
    QTRY_VERIFY_WITH_TIMEOUT(!chart->heatMapComputing(), 60000);
    EXPECT_GT(ticks, 0);
    EXPECT_EQ(chart->heatMap().teams.size(), 18u);
    const Season& season = window->core().season();
    EXPECT_EQ(chart->heatMap().probability, shownPositionOdds(season, "J1", window->core().model, {}).probability);
    EXPECT_GT(inkedPixels(chart->picture()), 10 * notePixels);
    const std::vector<double> first = chart->heatMap().probability;

    // In a grid's place the same chances show at once; another matchday computes anew.
    trigger(CommandId::ChartInPlace);
    ChartWidget* inPlace = window->chartInPlace(1);
    EXPECT_FALSE(inPlace->heatMapComputing());
    EXPECT_EQ(inPlace->heatMap().probability, first);
    QLineEdit* matchday = window->matchdayEntry();
    matchday->setFocus();
    matchday->selectAll();
    QTest::keyClicks(matchday, "15");
    QTest::keyClick(matchday, Qt::Key_Return);
    EXPECT_TRUE(inPlace->heatMapComputing());
    QTRY_VERIFY_WITH_TIMEOUT(!inPlace->heatMapComputing(), 60000);
    EXPECT_EQ(inPlace->heatMap().probability, shownPositionOdds(season, "J1", window->core().model, {}).probability);
    EXPECT_NE(inPlace->heatMap().probability, first);
    EXPECT_TRUE(notifier.messages.empty());
}

// A run for a state no longer shown fills nothing, and the state shown last
// is computed once, whether the heat map or view 111 asks for it.
TEST_F(OutlookWindowTest, aHeatMapOfAnOlderStateIsNotShown)
{
    const int64_t runs = outlook::simulationStore().runs();
    trigger(CommandId::OddsChart);
    ChartWidget* chart = window->chartWindow()->chartWidget();
    EXPECT_TRUE(chart->heatMapComputing());
    triggerView(30);
    QLineEdit* matchday = window->matchdayEntry();
    matchday->setFocus();
    matchday->selectAll();
    QTest::keyClicks(matchday, "15");
    QTest::keyClick(matchday, Qt::Key_Return);
    EXPECT_TRUE(chart->heatMapComputing());
    triggerView(111);
    EXPECT_EQ(toUtf8(shownGrid().cell(1, 1)), "計算中…");
    QTRY_VERIFY_WITH_TIMEOUT(!chart->heatMapComputing(), 60000);
    const Season& season = window->core().season();
    ASSERT_EQ(season.selectedMatchday, 15);
    EXPECT_EQ(chart->heatMap().probability, shownPositionOdds(season, "J1", window->core().model, {}).probability);
    QTRY_VERIFY_WITH_TIMEOUT(toUtf8(shownGrid().cell(1, 1)) != "計算中…", 60000);
    // The first state's run, cancelled or not, and the second's.
    EXPECT_EQ(outlook::simulationStore().runs(), runs + 2);
    EXPECT_TRUE(notifier.messages.empty());
}

// Closing while the seasons are simulated does not wait for the run.
TEST_F(OutlookWindowTest, closingDuringTheHeatMapDoesNotWaitForIt)
{
    trigger(CommandId::OddsChart);
    ASSERT_TRUE(window->chartWindow()->chartWidget()->heatMapComputing());
    const auto started = std::chrono::steady_clock::now();
    window.reset();
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(3));
}

// "ゾーン確率" follows "順位確率" in the menu, runs the window's simulation as
// view 111 does, and both views show that one run.
TEST_F(OutlookWindowTest, zoneChancesFollowTheProbabilitiesAndShareTheirRun)
{
    QMenu* menu = window->menuBar()->findChild<QMenu*>(objectNames::menu(MenuId::Outlook));
    ASSERT_NE(menu, nullptr);
    const QList<QAction*> items = menu->actions();
    const qsizetype probabilities = items.indexOf(window->action(objectNames::viewAction(111)));
    ASSERT_GE(probabilities, 0);
    ASSERT_LT(probabilities + 2, items.size());
    EXPECT_EQ(items[probabilities + 1]->objectName(), objectNames::viewAction(113));
    EXPECT_EQ(items[probabilities + 1]->text(), QStringLiteral("ゾーン確率"));
    EXPECT_EQ(items[probabilities + 2]->objectName(), objectNames::viewAction(112));

    const int64_t runs = outlook::simulationStore().runs();
    triggerView(113);
    EXPECT_EQ(shownView(), 113);
    QTRY_VERIFY_WITH_TIMEOUT(message().find(" 100000 シーズンの試行") != std::string::npos, 60000);
    const GridModel zones = shownGrid();
    EXPECT_EQ(toUtf8(zones.cell(2, 0)), "優勝 %");
    ASSERT_FALSE(zones.cell(2, 1).empty());
    // The same seasons without another run: the title is the first place.
    triggerView(111);
    EXPECT_EQ(shownView(), 111);
    EXPECT_NE(message().find(" 100000 シーズンの試行"), std::string::npos) << message();
    const GridModel& positions = shownGrid();
    for (int r = 1; r < positions.rowCount(); ++r)
        EXPECT_EQ(zones.cell(2, r), positions.cell(2, r)) << r;
    EXPECT_EQ(outlook::simulationStore().runs(), runs + 1);
    EXPECT_TRUE(notifier.messages.empty());
}

// Every text of view 113 fits its column at the smallest and the largest grid
// font, measured as the painter measures it: the headings, a user's long zone
// name, the expected points and the magic numbers.
TEST(OutlookWindow, zoneChancesColumnsFitTheirTextsAtEveryFontSize)
{
    test::TempFolder temp;
    temp.write(outlook::ZoneFileName,
               toCp932("J1\t2019\t優勝\t1\t1\t+\r\nJ1\t2019\tアジアチャンピオンズリーグ出場圏\t1\t3\t+\r\n"
                       "J1\t2019\t残留PO\t16\t16\t-\r\nJ1\t2019\t降格\t17\t18\t-\r\n"));
    outlook::useZoneFolder(temp.folder());
    for (const int points : { Settings::MinFontSize, Settings::MaxFontSize }) {
        SCOPED_TRACE(points);
        const QFont font = gridFont(pointsToPixels(points));
        QtTextMeasurer measurer(font);
        test::RecordingNotifier notifier;
        WindowCore core(notifier, measurer, defaultFileWriter());
        core.view().fontUnit = fontUnit(font);
        ASSERT_EQ(core.showTable(test::readTestData("2019VK.VKG")), 0);
        // Four matches left: magic numbers to show.
        core.season().selectedMatchday = 30;
        ViewContext ctx = core.context();
        showView(ctx, 113);
        const GridModel& grid = core.view().slot(GridIndex::First).grid;
        const int magic = grid.colCount() - 1;
        ASSERT_NE(toUtf8(grid.cell(magic, 9)).find("あと勝点"), std::string::npos);

        QImage image(1, 1, QImage::Format_RGB32);
        QPainter painter(&image);
        Cp932TextCache cache;
        QtCanvas canvas(painter, font, cache);
        for (int c = 0; c < grid.colCount(); ++c) {
            // Where the text starts: the fixed column 2 pixels in, the magic
            // numbers 4, the rest centred.
            const int start = c == 0 ? 2 : (c == magic ? 4 : 0);
            for (int r = 0; r < grid.rowCount(); ++r)
                EXPECT_LE(start + canvas.textWidth(grid.cell(c, r)), grid.colWidth(c))
                    << "column " << c << " row " << r << ": " << toUtf8(grid.cell(c, r));
        }
    }
    outlook::useZoneFolder({});
}

TEST(ZoneSettingsDialog, editsResetsAndStoresTheZonesOfTheSeason)
{
    test::TempFolder temp;
    AtomicFileWriter writer;
    test::RecordingNotifier notifier;
    const DataFolder files { temp.folder(), writer, notifier };
    const std::vector<outlook::Zone> defaults = outlook::defaultZones("J2", 2022, 22);
    {
        ZoneSettingsDialog dialog(nullptr, files, "J2", 2022, 22);
        auto* table = dialog.findChild<QTableWidget*>(objectNames::zoneTable);
        ASSERT_EQ(table->rowCount(), static_cast<int>(defaults.size()));
        // The last zone (relegation) moved up one place and made a zone to reach.
        const int last = table->rowCount() - 1;
        static_cast<QSpinBox*>(table->cellWidget(last, 1))->setValue(20);
        static_cast<QComboBox*>(table->cellWidget(last, 3))->setCurrentIndex(0);
        dialog.accept();
    }
    std::vector<outlook::Zone> stored = outlook::zonesFor(temp.folder(), "J2", 2022, 22);
    ASSERT_EQ(stored.size(), defaults.size());
    EXPECT_EQ(stored.back().first, 20);
    EXPECT_FALSE(stored.back().toAvoid);
    {
        // Opening again shows the stored zones; reset and OK go back to the defaults.
        ZoneSettingsDialog dialog(nullptr, files, "J2", 2022, 22);
        auto* table = dialog.findChild<QTableWidget*>(objectNames::zoneTable);
        EXPECT_EQ(static_cast<QSpinBox*>(table->cellWidget(table->rowCount() - 1, 1))->value(), 20);
        dialog.findChild<QPushButton*>(objectNames::resetZonesButton)->click();
        EXPECT_EQ(static_cast<QSpinBox*>(table->cellWidget(table->rowCount() - 1, 1))->value(), defaults.back().first);
        dialog.accept();
    }
    EXPECT_FALSE(outlook::userZonesExist(temp.folder(), "J2", 2022));
    EXPECT_TRUE(notifier.messages.empty());
}

// A line of the season that cannot be read is shown in the dialog, not
// dropped unseen when OK stores the table.
TEST(ZoneSettingsDialog, showsTheLinesItCannotRead)
{
    test::TempFolder temp;
    AtomicFileWriter writer;
    test::RecordingNotifier notifier;
    const DataFolder files { temp.folder(), writer, notifier };
    temp.write(outlook::ZoneFileName, "J2\t2022\tA\t1\t2\t+\r\nJ2\t2022\tB\t1\t4294967297\t+\r\n");
    ZoneSettingsDialog dialog(nullptr, files, "J2", 2022, 22);
    const auto* note = dialog.findChild<QLabel*>(objectNames::refusedZoneLinesNote);
    ASSERT_NE(note, nullptr);
    EXPECT_TRUE(note->text().contains(QStringLiteral("2行目")));
    EXPECT_TRUE(note->text().contains(QStringLiteral("4294967297")));
    EXPECT_EQ(dialog.findChild<QTableWidget*>(objectNames::zoneTable)->rowCount(), 1);

    temp.write(outlook::ZoneFileName, "J2\t2022\tA\t1\t2\t+\r\n");
    ZoneSettingsDialog clean(nullptr, files, "J2", 2022, 22);
    EXPECT_EQ(clean.findChild<QLabel*>(objectNames::refusedZoneLinesNote), nullptr);
}

} // namespace
} // namespace tabelix
