/*
 * Drives the main window end to end under GoogleTest. Each test builds a MainWindow over a
 * temporary program folder through the MainWindowTest fixture. It then acts through named actions,
 * widgets found by object name, synthetic mouse, key and drag events and the clipboard. It checks
 * labels, grid cells, grabbed pixels, files in the folder and the messages caught by the
 * RecordingNotifier. The fixture's start must run before any helper that touches window, and
 * closing or quitting writes Tabelix2026.ini, which several tests read back or rewrite before
 * starting again.
 */
#include "ui/MainWindow.h"
#include "charts/ChartLayout.h"
#include "RecordingNotifier.h"
#include "season/Cp932.h"
#include "season/FolderLock.h"
#include "TempFolder.h"
#include "TestData.h"
#include "ui/ChartPicture.h"
#include "ui/ChartWidget.h"
#include "ui/ChartWindow.h"
#include "ui/GridWidget.h"
#include "ui/ObjectNames.h"
#include "UiTestSupport.h"
#include "views/ViewRegistry.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QProgressDialog>
#include <QPushButton>
#include <QTest>
#include <QUrl>

#include <tuple>

#include <gtest/gtest.h>

namespace tabelix {
namespace {

using test::RecordingNotifier;
using test::TempFolder;

// Model and season strings are held as code page 932 bytes, as the toCp932 calls elsewhere show,
// so they pass through toUtf16 before being compared with QStringLiterals.
QString u(std::string_view cp932)
{
    return QString::fromStdU16String(toUtf16(cp932));
}

// A window over a temporary program folder, with recorded messages.
struct MainWindowTest : ::testing::Test {
    // The window's program folder: season files, the settings file, captures and saved pictures
    // land here, and GoogleTest builds a fresh fixture, so a fresh folder, for each test.
    TempFolder temp;
    // Catches the message boxes the window would show, so tests can count them and read their text
    // and caption.
    RecordingNotifier notifier;
    // Null until start runs; tests that simulate a restart close and reset it, then call start
    // again over the same folder.
    std::unique_ptr<MainWindow> window;

    // Files must be written before the window is built, because it reads them during construction;
    // an empty settings string writes no settings file, giving a first start.
    void start(const std::string& settings = "", const char* seasonFile = nullptr)
    {
        if (seasonFile != nullptr) {
            // The season file is copied from the test data under its own name, so a settings line
            // FILE=<name> can point at it.
            temp.write(seasonFile, test::readTestData(seasonFile));
        }
        if (!settings.empty())
            temp.write("Tabelix2026.ini", settings);
        window = std::make_unique<MainWindow>(temp.folder(), &notifier);
        window->show();
        // Lets the show and layout events run, so sizes, positions and visibility are settled
        // before the first check.
        QApplication::processEvents();
    }
    // The FILE line comes first and extra lines follow its CR LF; for example extra
    // "SW=11\r\nCBOX=2\r\n" gives "FILE=2019VK.VKG\r\nSW=11\r\nCBOX=2\r\n".
    void startJ1_2019(const std::string& extra = "") { start("FILE=2019VK.VKG\r\n" + extra, "2019VK.VKG"); }

    // Returns a reference, so a test can change the model directly and then refresh a grid, as the
    // framed-row test does with baseTeam.
    WindowModel& view() { return window->core().model; }
    QString text(const QString& label) { return window->findChild<QLabel*>(label)->text(); }
    // The ASSERT_NE ends only this helper when the action is missing; the test goes on, with the
    // failure already recorded.
    void trigger(const QString& action)
    {
        QAction* a = window->action(action);
        ASSERT_NE(a, nullptr) << action.toStdString();
        a->trigger();
        // Work queued by the action's handler runs here, so the caller sees its result at once.
        QApplication::processEvents();
    }
    void trigger(CommandId id) { trigger(QString::fromLatin1(objectNames::action(id))); }
    void triggerView(int view) { trigger(objectNames::viewAction(view)); }
    // Grabs only the viewport, whose origin matches cellRect's coordinates; the image is in device
    // pixels, hence colorAt.
    QImage grabGrid(int g) { return window->grid(g)->viewport()->grab().toImage(); }
    // The colour at a point given in the window's own (logical) pixels.
    static QColor colorAt(const QImage& image, const QPoint& logical)
    {
        // Scales a logical point by the image's device pixel ratio; for example (10, 5) at ratio 2
        // reads device pixel (20, 10).
        return image.pixelColor((QPointF(logical) * image.devicePixelRatio()).toPoint());
    }
    // The expected size of a screen capture: the outer frame, not just the client area, in device
    // pixels.
    QSize outerPixels() { return window->frameGeometry().size() * window->devicePixelRatio(); }
    // Arguments are column then row, and the point is in viewport coordinates, as the mouse
    // helpers in QTest expect when given the viewport.
    QPoint cellCentre(int g, int c, int r) { return window->grid(g)->cellRect(c, r).center(); }
};

TEST_F(MainWindowTest, FirstStartWithoutFiles)
{
    // No settings and no season file: the two boxes expected below are the ones this empty folder
    // gives.
    start();
    ASSERT_EQ(notifier.messages.size(), 2u);
    EXPECT_EQ(toUtf8(notifier.messages[0].text), "OPEN不可");
    EXPECT_EQ(toUtf8(notifier.messages[1].text), "INP-OPEN出来ません");
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Tabelix2026 Jリーグ試合結果"));
    // 907 by 729 is the central widget's designed size; the restart test falls back to it too.
    EXPECT_EQ(window->centralWidget()->width(), 907);
    EXPECT_EQ(window->centralWidget()->height(), 729);
    EXPECT_EQ(window->grid(1)->model()->cell(0, 1), "");
    EXPECT_FALSE(window->findChild<QWidget*>(objectNames::gridPanel(2))->isVisible());
    EXPECT_EQ(window->findChild<QWidget*>(objectNames::topBar)->palette().color(QPalette::Window),
              test::rgb(Colors::ButtonHighlightColor));
    window->close();
    // Closing writes the settings file even though none existed at start.
    EXPECT_TRUE(temp.exists("Tabelix2026.ini"));
}

TEST_F(MainWindowTest, StartWithSeasonShowsTheSavedView)
{
    // SW=11 sets the view shown in the first grid at start.
    startJ1_2019("SW=11\r\nCBOX=2\r\n");
    EXPECT_TRUE(notifier.messages.empty());
    EXPECT_EQ(view().slot(GridIndex::First).view, 11);
    EXPECT_EQ(text(objectNames::gridTitle(1)), QStringLiteral("順位推移"));
    EXPECT_EQ(window->matchdayEntry()->text(), QStringLiteral("34"));
    EXPECT_EQ(window->layoutSelector()->currentIndex(), 0);
    EXPECT_FALSE(window->findChild<QWidget*>(objectNames::gridPanel(2))->isVisible());
    // With a season loaded the top bar takes a different colour from the first start's.
    EXPECT_EQ(window->findChild<QWidget*>(objectNames::topBar)->palette().color(QPalette::Window),
              test::rgb(Colors::MarkedRowColor));
    EXPECT_EQ(text(objectNames::seasonLabel), QStringLiteral("2019年"));
    EXPECT_EQ(text(objectNames::resultsFileLabel), QStringLiteral("2019VK.VKG"));
    // Row 0 is the header, so row 1, column 0 holds the first team with its number.
    EXPECT_EQ(u(window->grid(1)->model()->cell(0, 1)), QStringLiteral("01 横浜FM"));
}

TEST_F(MainWindowTest, PasteThroughTheClipboard)
{
    // Read before start so the test data is at hand once the window is up.
    const std::string paste = test::readTestData("paste-2019.txt");
    start();
    // With no season, this command shows the paste panel in place of grid 1.
    trigger(CommandId::OpenWebPage);
    EXPECT_TRUE(window->findChild<QWidget*>(objectNames::pastePanel)->isVisible());
    EXPECT_FALSE(window->grid(1)->isVisible());
    // Drops the two first-start boxes so the paste's own messages can be checked alone.
    notifier.messages.clear();

    // Clipboard text on this platform has LF line ends.
    QString text = QString::fromUtf8(paste.data(), static_cast<qsizetype>(paste.size()));
    // Mimics the platform clipboard; the paste must still yield byte-for-byte the reference season
    // file.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QGuiApplication::clipboard()->setText(text);
    QTest::mouseClick(window->findChild<QPushButton*>(objectNames::pasteButton), Qt::LeftButton);

    EXPECT_TRUE(notifier.messages.empty());
    EXPECT_FALSE(window->findChild<QWidget*>(objectNames::pastePanel)->isVisible());
    EXPECT_TRUE(window->grid(1)->isVisible());
    // After a successful paste the work file is read back as empty.
    EXPECT_EQ(temp.read("TabelixWORK.VKG"), "");
    EXPECT_TRUE(temp.read("2019VK.VKG") == test::readTestData("2019VK.VKG")) << "season file holds the converted text";
    EXPECT_EQ(this->text(objectNames::resultsFileLabel), QStringLiteral("2019VK.VKG"));
    EXPECT_EQ(u(window->grid(1)->model()->cell(0, 1)), QStringLiteral("01 横浜FM"));
    window->close();
    // rfind with start position 0 only matches at offset 0, so this checks the FILE line is the
    // settings file's first line.
    EXPECT_EQ(temp.read("Tabelix2026.ini").rfind("FILE=2019VK.VKG\r\n", 0), 0u);
}

TEST_F(MainWindowTest, CategorySwitchFromTheSelector)
{
    // The settings file holds code page 932 text, so the team name is converted before being
    // written.
    startJ1_2019("Team=" + toCp932("鹿島") + "\r\n");
    EXPECT_EQ(toUtf8(view().baseTeam), "鹿島");
    QComboBox* category = window->categorySelector();
    category->setCurrentIndex(1);
    // setCurrentIndex alone does not emit activated in Qt, so the signal is emitted by hand as a
    // user's choice would.
    emit category->activated(1);
    // Choosing category 1 sets the base team to "Non" and rebuilds grid 1 with 23 rows.
    EXPECT_EQ(view().baseTeam, "Non");
    EXPECT_EQ(text(objectNames::baseTeamLabel), QStringLiteral("基準チーム： Non"));
    EXPECT_EQ(window->grid(1)->model()->rowCount(), 23);
}

// The group selector stands beside the category selector for a season in
// groups only; picking a group shows its ten clubs.
TEST_F(MainWindowTest, GroupSelectorForASeasonInGroups)
{
    // Puts the raw test text on the clipboard, opens the paste panel and clicks its button, as a
    // user would for each paste.
    const auto paste = [&](const char* name) {
        const std::string bytes = test::readTestData(name);
        QGuiApplication::clipboard()->setText(QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size())));
        trigger(CommandId::OpenWebPage);
        QTest::mouseClick(window->findChild<QPushButton*>(objectNames::pasteButton), Qt::LeftButton);
    };
    // Collects column 0 of each row below the header of grid 1.
    const auto names = [&] {
        QStringList rows;
        for (int r = 1; r < window->grid(1)->model()->rowCount(); ++r)
            rows << u(window->grid(1)->model()->cell(0, r).str());
        return rows;
    };
    startJ1_2019();
    QComboBox* groups = window->groupSelector();
    EXPECT_FALSE(groups->isVisible());

    paste("paste-2026special-J1.txt");
    EXPECT_TRUE(notifier.messages.empty());
    ASSERT_TRUE(groups->isVisible());
    ASSERT_EQ(groups->count(), 2);
    EXPECT_EQ(groups->itemText(0), QStringLiteral("EAST"));
    EXPECT_EQ(groups->itemText(1), QStringLiteral("WEST"));
    EXPECT_EQ(groups->currentIndex(), 0);
    EXPECT_EQ(text(objectNames::seasonLabel), QStringLiteral("2026特別 EASTグループ"));
    // x greater than the category selector's right edge minus one means the group selector starts
    // at or right of that edge.
    EXPECT_GT(groups->x(), window->categorySelector()->x() + window->categorySelector()->width() - 1);
    // Its right end must also stay left of the matchday panel, so it fits between the two.
    EXPECT_LT(groups->x() + groups->width(), window->findChild<QWidget*>(objectNames::matchdayPanel)->x());

    groups->setCurrentIndex(1);
    emit groups->activated(1);
    // Picking a group switches grid 1 to view 10 and rebuilds it with that group's ten clubs.
    EXPECT_EQ(view().slot(GridIndex::First).view, 10);
    EXPECT_EQ(names(),
              QStringList({ QStringLiteral("01 神戸"), QStringLiteral("02 C大阪"), QStringLiteral("03 名古屋"),
                            QStringLiteral("04 広島"), QStringLiteral("05 G大阪"), QStringLiteral("06 岡山"),
                            QStringLiteral("07 清水"), QStringLiteral("08 京都"), QStringLiteral("09 長崎"),
                            QStringLiteral("10 福岡") }));
    EXPECT_EQ(groups->currentIndex(), 1);
    EXPECT_EQ(text(objectNames::seasonLabel), QStringLiteral("2026特別 WESTグループ"));

    // A capture shows the group in the season label, not the selector.
    trigger(CommandId::CopyCapture);
    EXPECT_TRUE(groups->isVisible()) << "undressed again";

    // A season without groups hides the group selector and drops the group from the season label.
    paste("paste-2019.txt");
    EXPECT_FALSE(groups->isVisible());
    EXPECT_EQ(text(objectNames::seasonLabel), QStringLiteral("2019年"));
}

TEST_F(MainWindowTest, EveryViewCommandFromTheMenu)
{
    startJ1_2019();
    QMenu* menu = window->menuBar()->findChild<QMenu*>(objectNames::menu(MenuId::Views));
    ASSERT_NE(menu, nullptr);
    int shown = 0;
    // Entries without a caption have no menu item of their own and are skipped.
    for (const ViewDefinition& item : viewsIn(ViewMenu::Results)) {
        if (item.caption == nullptr)
            continue;
        SCOPED_TRACE(item.number);
        QAction* action = window->action(objectNames::viewAction(item.number));
        ASSERT_NE(action, nullptr);
        EXPECT_EQ(action->text(), QString::fromUtf8(item.caption));
        action->trigger();
        // Forces the grid to paint and size from the new view before its rows are counted.
        window->grid(1)->refresh();
        EXPECT_EQ(view().slot(GridIndex::First).view, item.number);
        EXPECT_TRUE(
            text(objectNames::gridTitle(1)).startsWith(QString::fromUtf8(item.title))); // view 30 adds its matchday
        // The matchday panel shows for view 30 and for none of the other views.
        EXPECT_EQ(window->findChild<QWidget*>(objectNames::matchdayPanel)->isVisible(), item.number == 30);
        EXPECT_GT(window->grid(1)->model()->rowCount(), 1);
        ++shown;
    }
    // Counts the captioned views of the results menu, so adding or removing one fails here.
    EXPECT_EQ(shown, 20);
    // Submenus as the catalogue groups them.
    for (int first : { 10, 40, 50, 60, 100 })
        EXPECT_NE(menu->findChild<QMenu*>(objectNames::viewSubmenu(first)), nullptr) << first;
}

TEST_F(MainWindowTest, MenusCarryTheirShortcuts)
{
    start();
    // Expected caption and portable-text shortcut for each command; QKeySequence parses the
    // shortcut text so both sides compare alike.
    const struct {
        CommandId id;
        const char* caption;
        const char* shortcut;
    } items[] = {
        { CommandId::Quit, "終了", "Ctrl+Q" },
        { CommandId::SaveCapture, "画面キャプチャ.出力", "Ctrl+Alt+F" },
        { CommandId::CopyCapture, "画面キャプチャ.COPY", "Ctrl+Alt+C" },
        { CommandId::FitWindow, "画面最適化", "Ctrl+W" },
        { CommandId::CopyCells, "全セルをコピー(&C)", "Ctrl+C" },
        { CommandId::Redisplay, "再表示", "F5" },
    };
    for (const auto& i : items) {
        const char* name = objectNames::action(i.id);
        QAction* a = window->action(name);
        ASSERT_NE(a, nullptr) << name;
        EXPECT_EQ(a->text(), QString::fromUtf8(i.caption));
        EXPECT_EQ(a->shortcut(), QKeySequence(QString::fromLatin1(i.shortcut))) << name;
    }
    // Both prediction commands are enabled even at a first start with no season.
    EXPECT_TRUE(window->action(objectNames::action(CommandId::OpenPredictions))->isEnabled());
    EXPECT_TRUE(window->action(objectNames::action(CommandId::CancelPredictions))->isEnabled());
}

TEST_F(MainWindowTest, LayoutsAndTheActiveGrid)
{
    startJ1_2019();
    QComboBox* layout = window->layoutSelector();
    // Layout 1 puts the two grid panels side by side and makes grid 2 the active one.
    layout->setCurrentIndex(1);
    emit layout->activated(1);
    QWidget* panel1 = window->findChild<QWidget*>(objectNames::gridPanel(1));
    QWidget* panel2 = window->findChild<QWidget*>(objectNames::gridPanel(2));
    EXPECT_TRUE(panel2->isVisible());
    EXPECT_EQ(panel1->y(), panel2->y());
    // Each panel takes about half the 907-pixel width, within two pixels for rounding and the
    // splitter.
    EXPECT_NEAR(panel1->width(), 907 / 2, 2);
    EXPECT_EQ(view().activeGrid, GridIndex::Second);
    EXPECT_EQ(window->findChild<QWidget*>(objectNames::gridTitleBar(2))->palette().color(QPalette::Window),
              test::rgb(Colors::ActiveTitleColor));
    EXPECT_EQ(text(objectNames::messageLine), QStringLiteral(" アクティブSG=2  レイアウト番号：1"));

    // A view command goes to the active grid, here grid 2.
    triggerView(41); // a view for grid 2
    EXPECT_EQ(view().slot(GridIndex::Second).view, 41);
    EXPECT_EQ(text(objectNames::gridTitle(2)), QStringLiteral("全チーム対戦表"));

    layout->setCurrentIndex(2);
    // Layout 2 stacks the panels; grid 2 stays active across the change.
    emit layout->activated(2);
    EXPECT_EQ(panel1->x(), panel2->x());
    EXPECT_LT(panel1->y(), panel2->y());
    EXPECT_EQ(view().activeGrid, GridIndex::Second);

    // A click in a cell of grid 1 makes grid 1 active and moves the active title colour to its
    // title bar.
    QTest::mouseClick(window->grid(1)->viewport(), Qt::LeftButton, {}, cellCentre(1, 2, 3));
    EXPECT_EQ(view().activeGrid, GridIndex::First);
    EXPECT_EQ(window->findChild<QWidget*>(objectNames::gridTitleBar(1))->palette().color(QPalette::Window),
              test::rgb(Colors::ActiveTitleColor));

    layout->setCurrentIndex(0);
    // Back to layout 0 hides grid 2 and hands activity back to grid 1.
    emit layout->activated(0);
    EXPECT_FALSE(panel2->isVisible());
    EXPECT_EQ(view().activeGrid, GridIndex::First);
}

TEST_F(MainWindowTest, DoubleClickInGridTwoPicksItsTeam)
{
    startJ1_2019();
    QComboBox* layout = window->layoutSelector();
    layout->setCurrentIndex(1);
    emit layout->activated(1);
    // View 12 goes to grid 2, the active grid after the layout change.
    triggerView(12); // grid 2: points in order of play, grid 1 standings
    QWidget* viewport = window->grid(2)->viewport();
    // A single click precedes the double click, as a real user's click sequence does.
    QTest::mouseClick(viewport, Qt::LeftButton, {}, cellCentre(2, 2, 5));
    QTest::mouseDClick(viewport, Qt::LeftButton, {}, cellCentre(2, 2, 5));
    const std::string row5 = window->grid(2)->model()->cell(0, 5).str();
    // The row's first cell is "05 " followed by the team name, so the picked base team must be the
    // team on row 5.
    EXPECT_EQ(toUtf8(row5), "05 " + toUtf8(view().baseTeam));
    EXPECT_EQ(text(objectNames::baseTeamLabel), QStringLiteral("基準チーム： ") + u(view().baseTeam));
    EXPECT_EQ(text(objectNames::messageLine), QStringLiteral(" 12 5行目　基準チーム　選択完了"));
}

TEST_F(MainWindowTest, EnterInTheMatchdayEntry)
{
    startJ1_2019();
    triggerView(30);
    QLineEdit* edit = window->matchdayEntry();
    EXPECT_TRUE(edit->isVisible());
    // selectAll lets the typed 7 replace the 34 shown for the season's last matchday.
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, "7");
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(text(objectNames::gridTitle(1)), QStringLiteral("対戦結果　第7節"));
    EXPECT_EQ(window->core().season().selectedMatchday, 7);
}

TEST_F(MainWindowTest, RowMarksShowOnTheGrid)
{
    startJ1_2019();
    const QColor marked = test::rgb(Colors::MarkedRowColor);
    // Pins the marked colour's value so a change to the palette shows up here.
    EXPECT_EQ(marked, QColor(220, 230, 255));
    // Clicking row 4 makes the mark command name that row in its caption.
    QTest::mouseClick(window->grid(1)->viewport(), Qt::LeftButton, {}, cellCentre(1, 0, 4));
    EXPECT_EQ(window->action(objectNames::action(CommandId::MarkRow))->text(), QStringLiteral("4行に色を付ける"));
    trigger(CommandId::MarkRow);
    QImage image = grabGrid(1);
    // Insetting by one pixel and sampling one pixel further in keeps grid lines out of the sample.
    const QRect row4 = window->grid(1)->cellRect(2, 4).adjusted(1, 1, -1, -1);
    EXPECT_EQ(colorAt(image, row4.topLeft() + QPoint(1, 1)), marked);
    const QRect row5 = window->grid(1)->cellRect(2, 5).adjusted(1, 1, -1, -1);
    EXPECT_NE(colorAt(image, row5.topLeft() + QPoint(1, 1)), marked);

    trigger(CommandId::ClearRowMarks);
    image = grabGrid(1);
    EXPECT_NE(colorAt(image, row4.topLeft() + QPoint(1, 1)), marked);

    // View 30 paints its match columns in two bands and knows no marks.
    triggerView(30);
    image = grabGrid(1);
    int even = 0;
    int odd = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            even += image.pixelColor(x, y) == test::rgb(Colors::MatchEvenColor);
            odd += image.pixelColor(x, y) == test::rgb(Colors::MatchOddColor);
        }
    EXPECT_GT(even, 100);
    EXPECT_GT(odd, 100);
}

TEST_F(MainWindowTest, CopyAllCellsOfTheActiveGrid)
{
    startJ1_2019();
    trigger(CommandId::CopyCells);
    const QString copied = QGuiApplication::clipboard()->text();
    const QStringList lines = copied.split(QStringLiteral("\r\n"));
    // Header, 18 teams and the empty string after the last CR LF give 20 pieces.
    ASSERT_EQ(lines.size(), 20); // header, 18 teams, the empty rest after the last CR LF
    // Cells are tab separated; the empty field after the team is the grid's empty second column.
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("01 横浜FM\t\t34\t70\t")));
    EXPECT_TRUE(lines[19].isEmpty());
}

TEST_F(MainWindowTest, CaptureToFileAndClipboard)
{
    startJ1_2019();
    // A fixed clock makes the capture's file name predictable; tm_year counts from 1900 and tm_mon
    // from 0, so 1 is February.
    window->setClock([] {
        std::tm t {};
        t.tm_year = 2026 - 1900;
        t.tm_mon = 1;
        t.tm_mday = 14;
        t.tm_hour = 14;
        t.tm_min = 5;
        t.tm_sec = 9;
        return t;
    });
    trigger(CommandId::SaveCapture);
    EXPECT_TRUE(notifier.messages.empty());
    ASSERT_TRUE(temp.exists("Form20260214_50709.jpg"));
    QImage picture;
    ASSERT_TRUE(picture.load(QString::fromStdString(temp.path("Form20260214_50709.jpg")), "JPG"));
    // The saved picture covers the whole outer frame in device pixels.
    EXPECT_EQ(picture.size(), outerPixels());
    EXPECT_EQ(text(objectNames::messageLine), QStringLiteral("出力File名   Form20260214_50709.jpg"));
    // Undressed again.
    EXPECT_TRUE(window->categorySelector()->isVisible());
    EXPECT_TRUE(window->layoutSelector()->isVisible());
    EXPECT_FALSE(window->findChild<QLabel*>(objectNames::captureCategoryLabel)->isVisible());
    EXPECT_FALSE(window->findChild<QLabel*>(objectNames::captureSignature)->isVisible());

    trigger(CommandId::CopyCapture);
    // The clipboard capture has the same size as the saved one.
    EXPECT_EQ(QGuiApplication::clipboard()->image().size(), outerPixels());
    EXPECT_EQ(text(objectNames::messageLine), QStringLiteral(" 画面キャプチャをクリップボードにコピーしました"));
}

TEST_F(MainWindowTest, FitWindowWiderThanTheScreen)
{
    startJ1_2019();
    triggerView(11);
    GridModel& grid = view().slot(GridIndex::First).grid;
    for (int c = 0; c < grid.colCount(); ++c)
        grid.setColWidth(c, 200);
    trigger(CommandId::FitWindow);
    const QRect screen = window->screen()->availableGeometry();
    // Fitting clamps the frame to the screen's available width and moves it to that area's
    // top-left corner.
    EXPECT_EQ(window->frameGeometry().width(), screen.width());
    EXPECT_EQ(window->frameGeometry().topLeft(), screen.topLeft());
}

TEST_F(MainWindowTest, InitialViewIsWrittenAtClose)
{
    startJ1_2019();
    triggerView(13);
    // Records the view now shown in grid 1; the message confirms it and the value reaches the
    // settings file only at quit.
    trigger(CommandId::SetInitialView);
    ASSERT_EQ(notifier.messages.size(), 1u);
    EXPECT_EQ(toUtf8(notifier.messages[0].text), "画面<1>を初期画面としてセットしました");
    trigger(CommandId::Quit);
    // Searching with the leading CR LF matches a whole SW line, not a longer key ending in SW.
    EXPECT_NE(temp.read("Tabelix2026.ini").find("\r\nSW=13\r\n"), std::string::npos);
}

TEST_F(MainWindowTest, EveryViewStartsAtItsFirstScrollingColumn)
{
    startJ1_2019();
    // At 500 by 500 the views are wider than the viewport, so the grid scrolls sideways.
    window->resize(500, 500); // narrow enough that views scroll sideways
    QApplication::processEvents();
    for (int before : { 10, 41, 100 }) {
        SCOPED_TRACE(before);
        triggerView(before);
        GridWidget* grid = window->grid(1);
        // Scrolls three columns past the fixed ones; the next view must bring the scroll back to
        // the first scrolling column.
        grid->scrollTo(grid->model()->fixedCols() + 3, 1);
        triggerView(20);
        EXPECT_EQ(grid->leftCol(), grid->model()->fixedCols());
        // That column is on screen, so its rectangle in the viewport is not empty.
        EXPECT_FALSE(grid->cellRect(grid->model()->fixedCols(), 1).isEmpty());
    }
}

TEST_F(MainWindowTest, TheWindowNeverResizesItself)
{
    startJ1_2019(); // no base team: view 40 says so in red
    const QSize size = window->size();
    // View 40 comes twice, with and without other views between, since its red message could widen
    // the window.
    for (int shown : { 40, 10, 40, 30, 41 }) {
        triggerView(shown);
        EXPECT_EQ(window->size(), size) << shown;
    }
    triggerView(40);
    // The message line has content, yet the central widget keeps its 907-pixel designed width.
    EXPECT_GT(window->findChild<QLabel*>(objectNames::messageLine)->sizeHint().width(), 0);
    EXPECT_EQ(window->centralWidget()->width(), 907);
}

TEST_F(MainWindowTest, FirstStartSaysHowToBegin)
{
    start();
    QLabel* hint = window->findChild<QLabel*>(objectNames::startHint);
    ASSERT_NE(hint, nullptr);
    EXPECT_TRUE(hint->isVisible());
    EXPECT_TRUE(hint->text().contains(QStringLiteral("Ctrl+V")));
    EXPECT_TRUE(hint->text().contains(QStringLiteral("Webサイトを開く")));
    EXPECT_TRUE(hint->text().contains(QStringLiteral("別File開く")));
    // Below the empty grid's cells, inside its area.
    EXPECT_GE(hint->y(), window->grid(1)->model()->totalHeight());
    EXPECT_LE(hint->geometry().bottom(), window->grid(1)->viewport()->height());
    trigger(CommandId::OpenWebPage);
    EXPECT_FALSE(hint->isVisible()) << "the paste panel stands in its place";
}

// A paste that builds nothing leaves the season on screen: no start guide,
// the header and the grid as they were.
TEST_F(MainWindowTest, AJunkPasteKeepsTheSeasonOnScreen)
{
    startJ1_2019();
    const QString firstRow = u(window->grid(1)->model()->cell(0, 1));
    notifier.messages.clear();
    // Pasted text goes straight to the window's paste routine; a text with no match list builds
    // nothing.
    window->pasteText(u"no match list here");
    ASSERT_EQ(notifier.messages.size(), 1u);
    EXPECT_EQ(toUtf8(notifier.messages[0].text), "登録がゼロ件です。");
    EXPECT_FALSE(window->findChild<QLabel*>(objectNames::startHint)->isVisible());
    EXPECT_EQ(u(view().seasonLabel), QStringLiteral("2019年"));
    // Header plus 18 teams: the 2019 grid as before the paste.
    EXPECT_EQ(window->grid(1)->model()->rowCount(), 19);
    // A redisplay rebuilds from the season on disk, which must still give the same first row.
    trigger(CommandId::Redisplay);
    EXPECT_EQ(u(window->grid(1)->model()->cell(0, 1)), firstRow);
    EXPECT_EQ(temp.read("2019VK.VKG"), test::readTestData("2019VK.VKG"));
}

TEST_F(MainWindowTest, ASecondCopyShowsItOnlyReads)
{
    // Another lock holds the program folder, so the window built next starts as a second copy that
    // only reads.
    FolderLock first;
    ASSERT_TRUE(first.acquire(temp.folder(), 0));
    start();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Tabelix2026 Jリーグ試合結果（読み取り専用）"));
    QLabel* note = window->findChild<QLabel*>(objectNames::readOnlyNote);
    ASSERT_NE(note, nullptr);
    EXPECT_TRUE(note->isVisible());
    EXPECT_EQ(note->text(), QStringLiteral("読み取り専用：別のTabelix2026がこのフォルダーに書き込みます"));
    EXPECT_FALSE(window->findChild<QLabel*>(objectNames::startHint)->isVisible())
        << "no paste guide for a copy that cannot paste";
    // Maps the note's origin into window coordinates so its rectangle can be checked against the
    // window's.
    const QRect inWindow(note->mapTo(window.get(), QPoint(0, 0)), note->size());
    EXPECT_TRUE(window->rect().contains(inWindow));
    // The note's text must end at least 8 pixels before the window's right edge.
    EXPECT_LE(inWindow.left() + note->contentsRect().right(), window->width() - 8) << "a margin to the edge";
}

// The base team's row is framed; inside the frame every pixel keeps the
// colour its view gave it.
TEST_F(MainWindowTest, TheBaseTeamsRowIsFramedWithoutChangingItsColours)
{
    startJ1_2019("Team=" + toCp932("横浜FM") + "\r\n");
    for (int shown : { 10, 41, 110 }) {
        SCOPED_TRACE(shown);
        // showView is called directly, so each view replaces the last in grid 1.
        window->showView(shown);
        QApplication::processEvents();
        GridWidget* grid = window->grid(1);
        int row = -1;
        // Stops at the first row whose name ends with the base team, leaving row at -1 if none
        // does.
        for (int r = 1; r < grid->model()->rowCount() && row < 0; ++r)
            if (u(grid->model()->cell(0, r).str()).endsWith(QStringLiteral(" 横浜FM")))
                row = r;
        ASSERT_GT(row, 0);
        // Grabs with the base team set, then without, then sets it back so the next view starts
        // with it again.
        const QImage marked = grabGrid(1);
        view().baseTeam.clear();
        grid->refresh();
        const QImage plain = grabGrid(1);
        view().baseTeam = toCp932("横浜FM");
        grid->refresh();

        const QRect first = grid->cellRect(0, row);
        // The row area runs from the first cell's left edge to the viewport's right edge, across
        // every column shown.
        const QRect rowArea(first.left(), first.top(), grid->viewport()->width() - first.left(), first.height());
        int changed = 0;
        // Below the header row, in device pixels.
        const int below = static_cast<int>(grid->cellRect(0, 1).top() * plain.devicePixelRatio());
        const QRect scanned(0, below, plain.width(), plain.height() - below);
        for (int y = scanned.top(); y <= scanned.bottom(); ++y) {
            for (int x = scanned.left(); x <= scanned.right(); ++x) {
                // Only pixels that differ between the two grabs count; each must lie on the frame.
                if (marked.pixel(x, y) == plain.pixel(x, y))
                    continue;
                ++changed;
                const QPoint at(static_cast<int>(x / plain.devicePixelRatio()),
                                static_cast<int>(y / plain.devicePixelRatio()));
                // A device pixel on the row's edge may round to the logical pixel beside it.
                ASSERT_TRUE(rowArea.adjusted(0, -1, 0, 1).contains(at)) << "outside the row: " << x << "," << y;
                // On the frame means within 2 logical pixels of the row's top or bottom or within
                // 4 of its left; with a row top of 40, y 41 is on it and a middle pixel is not.
                const bool onFrame =
                    at.y() <= first.top() + 2 || at.y() >= first.bottom() - 2 || at.x() <= first.left() + 4;
                // The last column's right end also counts, as the frame's right side within 2
                // pixels of that edge.
                const bool onRightEnd = at.x() >= grid->cellRect(grid->model()->colCount() - 1, row).right() - 2;
                ASSERT_TRUE(onFrame || onRightEnd) << "inside the frame: " << at.x() << "," << at.y();
            }
        }
        // More changed pixels than the first cell's width means at least one full line of the
        // frame is drawn.
        EXPECT_GT(changed, first.width()) << "the frame is drawn";
        // The midpoint of the first cell's top edge carries the navy frame colour.
        EXPECT_EQ(colorAt(marked, first.topLeft() + QPoint(first.width() / 2, 0)), test::rgb(Colors::NavyColor));
    }
}

// Size, place and layout are kept across starts; a place off every screen
// gives the default one.
TEST_F(MainWindowTest, SizePlaceAndLayoutKeptAcrossStarts)
{
    startJ1_2019();
    const QRect screen = window->screen()->availableGeometry();
    // Smaller than the screen, whatever its scale.
    const QSize size(std::min(800, screen.width() - 100), std::min(600, screen.height() - 100));
    window->resize(size);
    window->move(screen.left() + 40, screen.top() + 30);
    QApplication::processEvents();
    window->layoutSelector()->setCurrentIndex(2);
    emit window->layoutSelector()->activated(2);
    const QPoint corner = window->frameGeometry().topLeft();
    window->close();
    // The window is destroyed after closing, so the next start builds a new one from the settings
    // file alone.
    window.reset();
    EXPECT_NE(temp.read("Tabelix2026.ini").find("\r\nLayout=2,"), std::string::npos) << temp.read("Tabelix2026.ini");

    // With no settings argument start writes nothing, so the settings file from the last close is
    // what the new window reads.
    start();
    EXPECT_EQ(window->size(), size);
    EXPECT_EQ(window->frameGeometry().topLeft(), corner);
    EXPECT_EQ(window->layoutSelector()->currentIndex(), 2);
    EXPECT_TRUE(window->findChild<QWidget*>(objectNames::gridPanel(2))->isVisible());
    window->close();
    window.reset();

    // The screen it stood on is gone.
    std::string settings = temp.read("Tabelix2026.ini");
    const size_t line = settings.find("Window=");
    // Replaces the Window line's value up to its CR LF with a place far off any screen.
    settings.replace(line, settings.find("\r\n", line) - line, "Window=-30000,-30000,800,600,0");
    temp.write("Tabelix2026.ini", settings);
    start();
    // An unreachable place makes the window fall back to its designed size and put itself on the
    // screen.
    EXPECT_EQ(window->centralWidget()->size(), QSize(907, 729)) << "the designed size";
    EXPECT_TRUE(screen.intersects(window->frameGeometry()));
}

TEST_F(MainWindowTest, CtrlVPastesAndANoteSaysWhatWasRead)
{
    const std::string paste = test::readTestData("paste-2019.txt");
    start();
    notifier.messages.clear();
    trigger(CommandId::OpenWebPage);
    // With no address configured, opening the web page shows the paste panel and no box.
    EXPECT_TRUE(notifier.messages.empty()) << "no address configured: the paste panel and nothing else";
    QGuiApplication::clipboard()->setText(QString::fromUtf8(paste.data(), static_cast<qsizetype>(paste.size())));
    // The paste action takes the platform's standard paste key.
    EXPECT_EQ(window->action(objectNames::action(CommandId::Paste))->shortcut(), QKeySequence(QKeySequence::Paste));
    // The window is activated and the grid focused so the key press reaches the window's
    // shortcuts.
    window->activateWindow();
    window->grid(1)->setFocus();
    QTest::keyClick(window->grid(1), Qt::Key_V, Qt::ControlModifier);
    QApplication::processEvents();
    EXPECT_TRUE(notifier.messages.empty());
    EXPECT_EQ(u(window->grid(1)->model()->cell(0, 1)), QStringLiteral("01 横浜FM"));
    EXPECT_FALSE(window->findChild<QWidget*>(objectNames::pastePanel)->isVisible());
    EXPECT_FALSE(window->findChild<QLabel*>(objectNames::startHint)->isVisible());
    QLabel* note = window->findChild<QLabel*>(objectNames::buildNote);
    ASSERT_NE(note, nullptr);
    EXPECT_TRUE(note->isVisible());
    // The build note sums up the season read: year, league, teams, matches played and latest
    // matchday.
    EXPECT_EQ(note->text(), QStringLiteral("2019年 J1：18チーム、306試合消化、最新 第34節"));
    // Neither text touches the window's edges.
    QLabel* messageLine = window->findChild<QLabel*>(objectNames::messageLine);
    // Both texts keep a margin: 4 pixels on the message line's left, 5 on the note's right.
    EXPECT_GE(messageLine->geometry().left(), 4);
    EXPECT_LE(note->geometry().right(), note->parentWidget()->width() - 5);
    // Beside the message line, which keeps its own text.
    EXPECT_EQ(text(objectNames::messageLine), u(view().messageLine.text));
    EXPECT_EQ(temp.read("2019VK.VKG"), test::readTestData("2019VK.VKG"));

    // The same from the Edit menu, over a season already there.
    triggerView(10);
    trigger(CommandId::Paste);
    EXPECT_EQ(u(window->grid(1)->model()->cell(0, 1)), QStringLiteral("01 横浜FM"));
}

TEST_F(MainWindowTest, DroppedFilesAndTextsAreRead)
{
    start();
    // Sends an enter event and checks the window accepts it before the drop itself; the test owns
    // the mime data and deletes it afterwards.
    const auto drop = [&](QMimeData* data) {
        QDragEnterEvent enter(QPoint(100, 100), Qt::CopyAction, data, Qt::LeftButton, {});
        QApplication::sendEvent(window.get(), &enter);
        EXPECT_TRUE(enter.isAccepted());
        QDropEvent dropped(QPointF(100, 100), Qt::CopyAction, data, Qt::LeftButton, {});
        QApplication::sendEvent(window.get(), &dropped);
        QApplication::processEvents();
        delete data;
    };
    // A results file from elsewhere gets its own season file here.
    auto* file = new QMimeData;
    // A file outside the program folder is copied in under its own name, and that copy becomes the
    // season shown.
    file->setUrls({ QUrl::fromLocalFile(QString::fromStdString(test::testDataPath("2019VK.VKG"))) });
    drop(file);
    EXPECT_EQ(u(window->grid(1)->model()->cell(0, 1)), QStringLiteral("01 横浜FM"));
    EXPECT_EQ(temp.read("2019VK.VKG"), test::readTestData("2019VK.VKG"));
    EXPECT_EQ(text(objectNames::resultsFileLabel), QStringLiteral("2019VK.VKG"));

    // A file of the program's folder opens as it is.
    temp.write("2021VK.VKG", test::readTestData("2021VK.VKG"));
    auto* own = new QMimeData;
    own->setUrls({ QUrl::fromLocalFile(QString::fromStdString(temp.path("2021VK.VKG"))) });
    drop(own);
    EXPECT_EQ(text(objectNames::resultsFileLabel), QStringLiteral("2021VK.VKG"));
    EXPECT_EQ(text(objectNames::seasonLabel), QStringLiteral("2021年"));

    // A text is pasted.
    const std::string paste = test::readTestData("paste-2019.txt");
    auto* textData = new QMimeData;
    textData->setText(QString::fromUtf8(paste.data(), static_cast<qsizetype>(paste.size())));
    drop(textData);
    EXPECT_EQ(text(objectNames::seasonLabel), QStringLiteral("2019年"));
    // The three drops add no box to the two the empty first start gave.
    EXPECT_TRUE(notifier.messages.size() == 2u) << "only the first start's two boxes";
}

// A dropped file that is neither UTF-8 nor code page 932 is refused with the
// reason: no replacement character is stored, and the season shown stays.
TEST_F(MainWindowTest, DroppedFileOfNoKnownCodingIsRefused)
{
    startJ1_2019();
    TempFolder elsewhere;
    // Valid paste text with bytes appended; the refusal must come from those appended bytes alone.
    elsewhere.write("broken.txt", test::readTestData("paste-2019.txt") + "\x81\x20\r\n");
    auto* data = new QMimeData;
    data->setUrls({ QUrl::fromLocalFile(QString::fromStdString(elsewhere.path("broken.txt"))) });
    QDragEnterEvent enter(QPoint(100, 100), Qt::CopyAction, data, Qt::LeftButton, {});
    QApplication::sendEvent(window.get(), &enter);
    QDropEvent dropped(QPointF(100, 100), Qt::CopyAction, data, Qt::LeftButton, {});
    QApplication::sendEvent(window.get(), &dropped);
    QApplication::processEvents();
    delete data;

    ASSERT_EQ(notifier.messages.size(), 1u);
    EXPECT_EQ(toUtf8(notifier.messages[0].text), "文字コードがUTF-8でもコードページ932でもありません");
    EXPECT_EQ(temp.read("2019VK.VKG"), test::readTestData("2019VK.VKG"));
    // No work file appears, so the refused text was not stored anywhere.
    EXPECT_FALSE(temp.exists("TabelixWORK.VKG"));
    EXPECT_EQ(text(objectNames::seasonLabel), QStringLiteral("2019年"));
}

TEST_F(MainWindowTest, KeyboardReachesEveryMenu)
{
    start();
    // Each top-level menu and each submenu title must carry an ampersand mnemonic so the keyboard
    // can reach it.
    for (QAction* menu : window->menuBar()->actions()) {
        if (menu->menu() == nullptr)
            continue;
        EXPECT_TRUE(menu->text().contains(QLatin1Char('&'))) << menu->text().toStdString();
        for (QAction* item : menu->menu()->actions()) {
            if (item->menu() != nullptr) {
                EXPECT_TRUE(item->text().contains(QLatin1Char('&'))) << item->text().toStdString();
            }
        }
    }
    // Expected shortcuts by action object name; view shortcuts run Ctrl+1 to Ctrl+6 over the six
    // main views.
    const struct {
        QString name;
        const char* shortcut;
    } keys[] = { { objectNames::viewAction(10), "Ctrl+1" },
                 { objectNames::viewAction(11), "Ctrl+2" },
                 { objectNames::viewAction(20), "Ctrl+3" },
                 { objectNames::viewAction(30), "Ctrl+4" },
                 { objectNames::viewAction(40), "Ctrl+5" },
                 { objectNames::viewAction(41), "Ctrl+6" },
                 { objectNames::action(CommandId::OpenFile), "Ctrl+O" },
                 { objectNames::action(CommandId::Paste), "Ctrl+V" },
                 { objectNames::action(CommandId::Redisplay), "F5" },
                 { objectNames::action(CommandId::OpenPredictions), "Ctrl+P" },
                 { objectNames::action(CommandId::ShowKeys), "F1" } };
    for (const auto& k : keys)
        EXPECT_EQ(window->action(k.name)->shortcut(), QKeySequence(QString::fromLatin1(k.shortcut)))
            << k.name.toStdString();

    // The help lists them.
    notifier.messages.clear();
    trigger(CommandId::ShowKeys);
    ASSERT_EQ(notifier.messages.size(), 1u);
    const std::string help = toUtf8(notifier.messages[0].text);
    // Each help line pairs a key and its command with a tab.
    for (const char* line : { "Ctrl+V\t貼り付け", "Ctrl+1\t最新順位", "Ctrl+O\t別File開く", "F10\tメニューバーを開く" })
        EXPECT_NE(help.find(line), std::string::npos) << line;

    // F10 opens the menu bar on its first menu.
    window->activateWindow();
    // F10 must activate the menu bar on the File menu.
    QTest::keyClick(window.get(), Qt::Key_F10);
    QApplication::processEvents();
    ASSERT_NE(window->menuBar()->activeAction(), nullptr);
    EXPECT_EQ(window->menuBar()->activeAction()->menu()->objectName(),
              QString::fromLatin1(objectNames::menu(MenuId::File)));
}

TEST_F(MainWindowTest, ProgramFolderWithoutFileManagerSaysWhereItIs)
{
    start();
    notifier.messages.clear();
    QUrl opened;
    // Replaces the desktop's URL opening; returning false acts as a missing file manager, so the
    // window must name the folder in a message.
    window->setUrlOpener([&](const QUrl& url) {
        opened = url;
        return false;
    });
    trigger(CommandId::OpenProgramFolder);
    EXPECT_EQ(opened, QUrl::fromLocalFile(QString::fromStdString(temp.folder())));
    ASSERT_EQ(notifier.messages.size(), 1u);
    // The message holds the folder in the platform's native separators.
    EXPECT_NE(toUtf8(notifier.messages[0].text)
                  .find(QDir::toNativeSeparators(QString::fromStdString(temp.folder())).toStdString()),
              std::string::npos);

    notifier.messages.clear();
    // When opening succeeds no message is shown.
    window->setUrlOpener([](const QUrl&) { return true; });
    trigger(CommandId::OpenProgramFolder);
    EXPECT_TRUE(notifier.messages.empty());
}

// Where a series' line passes at a matchday in a shown chart widget, and a
// series whose point there no other line shares.
QPoint chartPoint(const ChartWidget& widget, int series, int matchday)
{
    // Lays the chart out exactly as the widget does, at its current size and with the chart font,
    // so the point matches what is drawn.
    const ChartLayout layout =
        layoutChart(widget.chart(), widget.width(), widget.height(), QtTextMeasurer(chartFont()));
    // Points are indexed from the chart's first matchday; with first matchday 1, matchday 20 is
    // index 19.
    const Point p = layout.points[series][matchday - widget.chart().firstMatchday];
    return QPoint(p.x, p.y);
}

int loneSeries(const ChartData& chart, int matchday)
{
    // The index of the matchday within each series' values, counted as in chartPoint.
    const size_t k = static_cast<size_t>(matchday - chart.firstMatchday);
    for (size_t i = 0; i < chart.series.size(); ++i) {
        bool alone = true;
        for (size_t j = 0; j < chart.series.size(); ++j)
            alone = alone && (j == i || chart.series[j].values[k] != chart.series[i].values[k]);
        if (alone)
            return static_cast<int>(i);
    }
    // If every value at that matchday is shared, series 0 is returned.
    return 0;
}

TEST_F(MainWindowTest, ChartMenuOpensTheChartOfTheShownSeason)
{
    startJ1_2019();
    const QList<QAction*> menus = window->menuBar()->actions();
    // The chart menu must stand directly after the outlook menu in the menu bar.
    const auto outlookAt = std::find_if(menus.begin(), menus.end(), [](QAction* a) {
        return a->menu()->objectName() == QString::fromLatin1(objectNames::menu(MenuId::Outlook));
    });
    ASSERT_NE(outlookAt + 1, menus.end());
    EXPECT_EQ((*(outlookAt + 1))->text(), QStringLiteral("グラフ(&G)"));

    ChartWindow* charts = window->chartWindow();
    EXPECT_FALSE(charts->isVisible());
    // The points chart opens the chart window on the shown season: 18 teams up to matchday 34.
    trigger(CommandId::PointsChart);
    ASSERT_TRUE(charts->isVisible());
    EXPECT_EQ(charts->kind(), ChartKind::Points);
    const ChartData& points = charts->chartWidget()->chart();
    EXPECT_EQ(points.series.size(), 18u);
    EXPECT_EQ(points.lastMatchday, 34);
    EXPECT_EQ(toUtf8(points.series[0].team), "横浜FM");
    EXPECT_EQ(charts->windowTitle(), QStringLiteral("勝点推移グラフ  J1 2019  第34節終了時点"));

    // The rank race with the league's zones of 2019, after the matchday the window shows.
    trigger(CommandId::RankChart);
    triggerView(30);
    QLineEdit* edit = window->matchdayEntry();
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, "7");
    QTest::keyClick(edit, Qt::Key_Return);
    const ChartData& rank = charts->chartWidget()->chart();
    EXPECT_EQ(charts->kind(), ChartKind::Rank);
    EXPECT_EQ(rank.lastMatchday, 7);
    EXPECT_EQ(charts->windowTitle(), QStringLiteral("順位推移グラフ  J1 2019  第7節終了時点"));
    std::vector<std::pair<int, int>> bands;
    for (const ZoneBand& z : rank.zones)
        bands.emplace_back(z.first, z.last);
    // Bands of positions, first and last inclusive, drawn for the league's 2019 zones.
    EXPECT_EQ(bands, (std::vector<std::pair<int, int>> { { 1, 1 }, { 2, 3 }, { 16, 16 }, { 17, 18 } }));

    trigger(CommandId::OddsChart);
    EXPECT_TRUE(charts->showsHeatMap());
    // The heat map is computed in the background; QTRY polls until it finishes or 60 seconds pass.
    QTRY_VERIFY_WITH_TIMEOUT(!charts->chartWidget()->heatMapComputing(), 60000);
    EXPECT_EQ(charts->chartWidget()->heatMap().teams.size(), 18u);
    EXPECT_EQ(charts->windowTitle(), QStringLiteral("順位確率グラフ  J1 2019  第7節終了時点  100000 シーズンの試行"));

    // Saved under a Japanese name as the system spells it, the heat map as SVG.
    ASSERT_TRUE(charts->savePicture(temp.path("順位確率.svg")));
    const std::string svg = temp.read("順位確率.svg");
    EXPECT_NE(svg.find("<svg"), std::string::npos);
    EXPECT_NE(svg.find("横浜FM"), std::string::npos);
}

TEST_F(MainWindowTest, CalibrationBacktestsTheProgramsFolderInTheChartWindow)
{
    startJ1_2019();
    ChartWindow* charts = window->chartWindow();
    trigger(CommandId::Calibration);
    // Calibration runs in the background, so the test waits up to 60 seconds for the diagram to
    // show.
    QTRY_VERIFY_WITH_TIMEOUT(charts->showsCalibration(), 60000);
    EXPECT_TRUE(charts->isVisible());
    const CalibrationDiagram& diagram = charts->chartWidget()->calibration();
    EXPECT_EQ(charts->windowTitle(), u(diagram.title));
    EXPECT_NE(toUtf8(diagram.title).find("2019"), std::string::npos) << toUtf8(diagram.title);
    EXPECT_NE(toUtf8(diagram.subtitle).find("各2,000シーズンを試行"), std::string::npos);
    ASSERT_EQ(diagram.series.size(), 2u);
    // At least 3 times 18 times 18, that is 972 events, in the first series.
    EXPECT_GE(diagram.series[0].calibration.events, 3 * 18 * 18);

    // A redraw of the main window keeps it; it saves like any chart.
    window->render();
    EXPECT_TRUE(charts->showsCalibration());
    ASSERT_TRUE(charts->savePicture(temp.path("calibration.svg")));
    EXPECT_NE(temp.read("calibration.svg").find("予測確率"), std::string::npos);
    // Only the SVG file is written, with no PNG beside it.
    EXPECT_FALSE(temp.exists("calibration.png"));
    // A chart command replaces the diagram with the rank chart of 18 series.
    trigger(CommandId::RankChart);
    EXPECT_FALSE(charts->showsCalibration());
    EXPECT_EQ(charts->chartWidget()->chart().series.size(), 18u);

    // Cancelled before its result is taken: nothing is shown.
    charts->close();
    trigger(CommandId::Calibration);
    auto* progress = window->findChild<QProgressDialog*>();
    ASSERT_NE(progress, nullptr);
    ASSERT_NE(progress->findChild<QPushButton*>(), nullptr);
    progress->findChild<QPushButton*>()->click();
    // The progress dialog goes away once cancelled; nothing is shown and no box appears.
    QTRY_VERIFY_WITH_TIMEOUT(window->findChild<QProgressDialog*>() == nullptr, 60000);
    EXPECT_FALSE(charts->showsCalibration());
    EXPECT_FALSE(charts->isVisible());
    EXPECT_TRUE(notifier.messages.empty());
}

TEST_F(MainWindowTest, CalibrationOfAFolderWithoutACompleteSeasonSaysSo)
{
    // A season without every result, stored under the regular name, leaves the folder with no
    // complete season.
    temp.write("2019VK.VKG", test::readTestData("2019-open20VK.VKG"));
    start("FILE=2019VK.VKG\r\n");
    notifier.messages.clear();
    trigger(CommandId::Calibration);
    ASSERT_EQ(notifier.messages.size(), 1u);
    EXPECT_EQ(toUtf8(notifier.messages[0].text), "このフォルダーには、全試合の結果がそろったシーズンがありません");
    EXPECT_EQ(toUtf8(notifier.messages[0].caption), "較正図");
    EXPECT_FALSE(window->chartWindow()->isVisible());
    EXPECT_EQ(window->findChild<QProgressDialog*>(), nullptr);
}

TEST_F(MainWindowTest, ChartsDrawTheUsersZones)
{
    // Each zone line is tab separated: league, year, name, first and last position, and a sign;
    // the file is code page 932.
    temp.write("TabelixZONES.txt",
               toCp932("J1\t2019\t首位\t1\t1\t+\r\nJ1\t2019\t上位\t1\t5\t+\r\n"
                       "J1\t2019\t下位\t15\t18\t-\r\n"));
    startJ1_2019();
    trigger(CommandId::RankChart);
    std::vector<std::tuple<int, int, std::string>> bands;
    for (const ZoneBand& z : window->chartWindow()->chartWidget()->chart().zones)
        bands.emplace_back(z.first, z.last, toUtf8(z.name));
    EXPECT_EQ(
        bands,
        (std::vector<std::tuple<int, int, std::string>> { { 1, 1, "首位" }, { 2, 5, "上位" }, { 15, 18, "下位" } }));

    // Zones changed in the settings show at the next redraw.
    temp.write("TabelixZONES.txt", toCp932("J1\t2019\t首位\t1\t1\t+\r\n"));
    // A redraw of the main window reads the zones file again and updates the open chart.
    window->render();
    EXPECT_EQ(window->chartWindow()->chartWidget()->chart().zones.size(), 1u);
}

TEST_F(MainWindowTest, ChartsOfNoSeasonYetStayEmpty)
{
    start();
    trigger(CommandId::PointsChart);
    EXPECT_TRUE(window->chartWindow()->chartWidget()->chart().series.empty());
    trigger(CommandId::OddsChart);
    EXPECT_TRUE(window->chartWindow()->chartWidget()->heatMap().teams.empty());
    // Even with no season the in-place chart is shown and paints a non-null picture.
    trigger(CommandId::ChartInPlace);
    EXPECT_TRUE(window->chartInPlace(1)->isVisible());
    EXPECT_FALSE(window->chartInPlace(1)->grab().isNull());
}

TEST_F(MainWindowTest, DoubleClickOnAChartLineSetsTheBaseTeam)
{
    startJ1_2019();
    trigger(CommandId::RankChart);
    ChartWidget* chart = window->chartWindow()->chartWidget();
    // Waiting for the chart window to be exposed gives the widget its final size before the point
    // is computed.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window->chartWindow()));
    // Matchday 20 with a series whose point no other shares, so the double click can pick only
    // that team.
    const int series = loneSeries(chart->chart(), 20);
    const std::string team = chart->chart().series[series].team;
    QTest::mouseDClick(chart, Qt::LeftButton, {}, chartPoint(*chart, series, 20));
    EXPECT_EQ(view().baseTeam, team);
    EXPECT_EQ(text(objectNames::baseTeamLabel), QStringLiteral("基準チーム： ") + u(team));
    EXPECT_EQ(text(objectNames::messageLine), QStringLiteral(" ") + u(team) + QStringLiteral("　基準チーム　選択完了"));
    // The chart is drawn again with its base team.
    EXPECT_EQ(chart->chart().baseTeam, team);
}

TEST_F(MainWindowTest, ACsvFileOfTheActiveGridWithAByteOrderMark)
{
    startJ1_2019();
    trigger(CommandId::CopyCells);
    const QString copied = QGuiApplication::clipboard()->text();
    const QString path = QString::fromStdString(temp.path("standings.csv"));
    // Saves the active grid, the same one the copy just read, so the two can be compared line by
    // line.
    ASSERT_TRUE(window->saveCsv(path));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // The file starts with the three-byte UTF-8 byte order mark, stripped before decoding.
    ASSERT_TRUE(bytes.startsWith("\xEF\xBB\xBF"));
    const QString csv = QString::fromUtf8(bytes.mid(3));
    // No cell of the standings needs quoting, so the records split plainly.
    ASSERT_FALSE(csv.contains(QLatin1Char('"')));
    const QStringList records = csv.split(QStringLiteral("\r\n"));
    const QStringList lines = copied.split(QStringLiteral("\r\n"));
    ASSERT_EQ(records.size(), lines.size());
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QStringList cells = lines[i].split(QLatin1Char('\t'));
        // The trailing tab leaves an empty last piece after the split, removed here.
        cells.removeLast(); // every cell of the copy text ends with a tab
        // The empty piece after the last CR LF compares as an empty list, like the empty last
        // record.
        if (lines[i].isEmpty())
            cells.clear();
        EXPECT_EQ(records[i].isEmpty() ? QStringList() : records[i].split(QLatin1Char(',')), cells) << i;
    }
    EXPECT_TRUE(notifier.messages.empty());
}

TEST_F(MainWindowTest, AChartInPlaceOfTheGrid)
{
    startJ1_2019();
    // The in-place chart takes grid 1's place and starts as the rank chart, its title in grid 1's
    // title.
    trigger(CommandId::ChartInPlace);
    ChartWidget* chart = window->chartInPlace(1);
    EXPECT_TRUE(chart->isVisible());
    EXPECT_FALSE(window->grid(1)->isVisible());
    EXPECT_EQ(chart->chart().kind, ChartKind::Rank);
    EXPECT_EQ(text(objectNames::gridTitle(1)), QStringLiteral("順位推移グラフ  J1 2019  第34節終了時点"));
    // Another chart command changes the in-place chart and leaves the chart window closed.
    trigger(CommandId::GoalDifferenceChart);
    EXPECT_EQ(chart->chart().kind, ChartKind::GoalDifference);
    EXPECT_FALSE(window->chartWindow()->isVisible());
    EXPECT_EQ(view().slot(GridIndex::First).chartInPlace, InPlaceChart::GoalDifference);

    // Its context menu copies it as the chart window would, Ctrl+G included.
    QGuiApplication::clipboard()->clear();
    QAction* copy = chart->findChild<QAction*>(objectNames::chartCopyAction);
    ASSERT_NE(copy, nullptr);
    // The copy action is added to the widget's actions, which lets its Ctrl+G shortcut work there.
    EXPECT_TRUE(chart->actions().contains(copy));
    EXPECT_EQ(copy->shortcut(), QKeySequence(QStringLiteral("Ctrl+G")));
    copy->trigger();
    // The copied image has the size of the chart's picture.
    EXPECT_EQ(QGuiApplication::clipboard()->image().size(), chart->picture().size());
    EXPECT_NE(chart->findChild<QAction*>(objectNames::chartSvgAction), nullptr);

    // It takes the grid's place and follows the window's size.
    const QSize before = chart->size();
    // Grows the window by 120 by 80; the chart must grow by the same amount, as the grid would.
    window->resize(window->width() + 120, window->height() + 80);
    QApplication::processEvents();
    EXPECT_EQ(chart->size(), before + QSize(120, 80));

    // A view brings the grid back.
    triggerView(10);
    EXPECT_FALSE(chart->isVisible());
    EXPECT_TRUE(window->grid(1)->isVisible());
    EXPECT_FALSE(window->action(objectNames::action(CommandId::ChartInPlace))->isChecked());

    // Beside grid 1 when two grids show, until it is turned off.
    QComboBox* layout = window->layoutSelector();
    layout->setCurrentIndex(1);
    emit layout->activated(1);
    // With two grids shown the chart takes grid 2's place and grid 1 stays; triggering the command
    // again turns it off.
    trigger(CommandId::ChartInPlace);
    EXPECT_TRUE(window->chartInPlace(2)->isVisible());
    EXPECT_TRUE(window->grid(1)->isVisible());
    EXPECT_FALSE(window->grid(2)->isVisible());
    trigger(CommandId::ChartInPlace);
    EXPECT_FALSE(window->chartInPlace(2)->isVisible());
    EXPECT_TRUE(window->grid(2)->isVisible());
}

} // namespace
} // namespace tabelix
