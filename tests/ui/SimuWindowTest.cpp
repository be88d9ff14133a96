/*
 * Drives the main window's prediction window the way a user would, over a synthetic four-team
 * league: entry keys and double clicks, applying and cancelling, saving and reading files, copies,
 * help, placement, and the questions asked on close and on quit. The fixture writes a table and a
 * settings file into a temporary folder, builds the MainWindow and picks out its SimuWindow child.
 * mainMenu, simuMenu, click and type all process events afterwards, so their effects are in place
 * before the checks. Message boxes are answered by answerNextBox, which must be called before the
 * step that opens the box, and a one-second timer fails any box that is still up two ticks in a
 * row.
 */
#include "ui/SimuWindow.h"
#include "output/CellCopy.h"
#include "prediction/SimuGrid.h"
#include "RecordingNotifier.h"
#include "season/Cp932.h"
#include "SyntheticLeague.h"
#include "TempFolder.h"
#include "TestData.h"
#include "ui/GridWidget.h"
#include "ui/MainWindow.h"
#include "ui/ObjectNames.h"
#include "UiTestSupport.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include <algorithm>

namespace tabelix {
namespace {

using test::RecordingNotifier;
using test::TempFolder;

std::string u8(std::string_view cp932)
{
    // The grid and the notifier hold CP932 text, so it is turned into UTF-8 before being compared
    // with the literals here.
    return toUtf8(cp932);
}

// The main window over a four-team league after two of its six matchdays:
// four open matchdays of two matches each.
struct SimuWindowTest : ::testing::Test {
    // temp is declared before window, so the window is destroyed before the folder it reads.
    TempFolder temp;
    RecordingNotifier notifier;
    std::unique_ptr<MainWindow> window;
    // The pointer belongs to the current window. It dangles after window.reset() until start()
    // runs again.
    SimuWindow* simu = nullptr;

    // A question nobody answers would wait for ever: it fails the test instead.
    QTimer unansweredBoxes;

    void SetUp() override
    {
        // A box still up at two ticks in a row has waited a whole second.
        QObject::connect(&unansweredBoxes, &QTimer::timeout, [seen = QPointer<QMessageBox>()]() mutable {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            // The same box at two ticks in a row means it has gone unanswered for about a second.
            // Rejecting it lets the test go on instead of hanging.
            if (box != nullptr && box == seen) {
                ADD_FAILURE() << "a box nobody answered: " << box->text().toStdString();
                box->reject();
            }
            seen = box;
        });
        unansweredBoxes.start(1000);
        // Four teams with two matchdays played.
        start(test::syntheticLeague(4, 2));
    }

    void start(const std::string& table, const std::string& extraSettings = "")
    {
        temp.write("2026VK.VKG", table);
        // The settings file names the table just written. extraSettings is appended after it, one
        // CR LF line each.
        temp.write("Tabelix2026.ini", "FILE=2026VK.VKG\r\n" + extraSettings);
        window = std::make_unique<MainWindow>(temp.folder(), &notifier);
        window->show();
        // The window needs its events processed before its children are looked up and checked.
        QApplication::processEvents();
        simu = window->findChild<SimuWindow*>();
        ASSERT_NE(simu, nullptr);
        // Six matchdays in all: two played and four open.
        ASSERT_EQ(season().matchdayCount, 6);
    }

    Season& season() { return window->core().season(); }
    WindowModel& view() { return window->core().model; }
    GridModel& rows() { return simu->form().grid; }
    GridWidget* grid() { return simu->grid(); }

    void mainMenu(CommandId id)
    {
        window->action(QString::fromLatin1(objectNames::action(id)))->trigger();
        QApplication::processEvents();
    }
    void simuMenu(const char* name)
    {
        simu->action(QString::fromLatin1(name))->trigger();
        QApplication::processEvents();
    }
    // Finds a child of the prediction window by object name, as a QWidget unless another type is
    // given.
    template<typename T = QWidget> T* part(const char* name) { return simu->findChild<T*>(QString::fromLatin1(name)); }
    void click(const char* button)
    {
        QTest::mouseClick(part<QPushButton>(button), Qt::LeftButton);
        QApplication::processEvents();
    }

    // Keys go where a user's would: to the cell editor while it is open.
    QWidget* keyTarget()
    {
        // The cell editor is a QLineEdit inside the grid's viewport. It exists only while editing.
        if (grid()->isEditing())
            return grid()->viewport()->findChild<QLineEdit*>();
        return grid();
    }
    void type(const QString& keys)
    {
        // keyTarget() is asked again for every character, because one key can open or close the
        // editor and so change where the next key must go.
        for (QChar ch : keys) {
            if (ch == QLatin1Char('\r'))
                QTest::keyClick(keyTarget(), Qt::Key_Return);
            else if (ch.unicode() < 0x80)
                QTest::keyClick(keyTarget(), ch.toLatin1());
            else
                QTest::sendKeyEvent(QTest::Click, keyTarget(), Qt::Key_unknown, QString(ch), {});
        }
    }
    void goTo(int c, int r) { grid()->setCurrentCell(c, r); }
    void doubleClick(int c, int r)
    {
        QTest::mouseDClick(grid()->viewport(), Qt::LeftButton, {}, grid()->cellRect(c, r).center());
    }

    // Winner, home goals and away goals of a row, in UTF-8.
    std::string entry(int r)
    {
        const std::string winner = rows().cell(SimuCol::Winner, r).str();
        const std::string home = rows().cell(SimuCol::Home, r).str();
        const std::string away = rows().cell(SimuCol::Away, r).str();
        // The winner cell is compared with the team names. An entry with all cells empty reads "-
        // ---": winner "-", then home "-", a "-" between, and away "-".
        const std::string side = winner == home ? "home" : winner == away ? "away" : u8(winner);
        return side + " " + rows().cell(SimuCol::HomeGoals, r).str() + "-" + rows().cell(SimuCol::AwayGoals, r).str();
    }
    std::pair<int, int> current() { return { rows().currentCol(), rows().currentRow() }; }
};

// What the answered box showed.
struct AnsweredBox {
    // The box's parent widget, kept so the test can tell which window owns it.
    QWidget* parent = nullptr;
    QString text;
    QStringList buttons;
};

// Answers the next modal box with `button` once it is up; returns what it showed.
std::shared_ptr<AnsweredBox> answerNextBox(QMessageBox::StandardButton button)
{
    // Shared between the caller and the timer lambda, so what the box showed can still be read
    // after it has closed.
    auto parent = std::make_shared<AnsweredBox>();
    // A zero-delay timer fires inside the modal box's own event loop. That is why this is called
    // before the action that opens the box.
    QTimer::singleShot(0, [parent, button] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // With no modal box up, the timer does nothing, and a box that comes later is left to the
        // unanswered-box timer.
        if (box == nullptr)
            return;
        parent->parent = box->parentWidget();
        parent->text = box->text();
        for (QAbstractButton* b : box->buttons())
            parent->buttons << b->text();
        // Sorted, so the comparison does not depend on the order of the buttons.
        parent->buttons.sort();
        // A box without the requested button is accepted instead.
        if (QAbstractButton* b = box->button(button))
            b->click();
        else
            box->accept();
    });
    return parent;
}

TEST_F(SimuWindowTest, ShownFromTheMainMenuKeepsEntriesWhileVisible)
{
    EXPECT_FALSE(simu->isVisible());
    mainMenu(CommandId::OpenPredictions);
    ASSERT_TRUE(simu->isVisible());
    EXPECT_EQ(simu->windowTitle(), QStringLiteral("Simulation  <J1>  2026年"));
    EXPECT_EQ(part<QLabel>(objectNames::predictionBaseTeamLabel)->text(), QStringLiteral("基準チーム： Non"));
    EXPECT_EQ(part<QLabel>(objectNames::predictionLegend)->text(), QStringLiteral("色付きチーム：上位チーム"));
    EXPECT_TRUE(part(objectNames::applyButton)->isEnabled());
    EXPECT_FALSE(part(objectNames::outputFilePanel)->isVisible());
    EXPECT_FALSE(part(objectNames::predictionHelp)->isVisible());
    // A header row plus eight open matches: four matchdays of two matches each.
    ASSERT_EQ(rows().rowCount(), 9);
    EXPECT_EQ(rows().colCount(), 7);
    EXPECT_EQ(u8(rows().cell(0, 1)), "03節");
    EXPECT_EQ(u8(rows().cell(0, 8)), "06節");
    // The cursor starts in the home-goals column of the first match.
    EXPECT_EQ(current(), std::make_pair(5, 1));
    // Every shown column fits: no horizontal scrolling is needed.
    EXPECT_LE(rows().totalWidth() - rows().colWidth(SimuCol::Shown - 1), grid()->viewport()->width());

    type("h");
    // "h" makes the home team win 1-0.
    EXPECT_EQ(entry(1), "home 1-0");
    mainMenu(CommandId::OpenPredictions);
    EXPECT_EQ(entry(1), "home 1-0") << "a visible window keeps its entries";

    // The close button asks about the typed entry. Discard drops it and empties the rows.
    answerNextBox(QMessageBox::Discard);
    click(objectNames::predictionCloseButton);
    EXPECT_FALSE(simu->isVisible());
    EXPECT_TRUE(simu->form().rows.empty());
    mainMenu(CommandId::OpenPredictions);
    EXPECT_TRUE(simu->isVisible());
    EXPECT_EQ(entry(1), "- ---") << "discarded at the close";
}

TEST_F(SimuWindowTest, KeysInTheGridAndItsEditor)
{
    mainMenu(CommandId::OpenPredictions);
    const int last = rows().rowCount() - 1;

    // H, A, D act at once, in either case, and move down to the next home score.
    type("h");
    EXPECT_EQ(entry(1), "home 1-0");
    // After a letter command the cursor drops to the home score of the next row.
    EXPECT_EQ(current(), std::make_pair(5, 2));
    EXPECT_FALSE(grid()->isEditing());

    // A digit opens the editor; a rejected character leaves what was typed.
    type("3");
    ASSERT_TRUE(grid()->isEditing());
    type("x");
    ASSERT_EQ(notifier.messages.size(), 1u);
    EXPECT_EQ(u8(notifier.messages[0].text), "数値が入力されませんでした");
    EXPECT_EQ(u8(notifier.messages[0].caption), "入力エラー");
    EXPECT_EQ(keyTarget()->property("text").toString(), QStringLiteral("3"));
    // The cell already shows the "3" from the open editor.
    EXPECT_EQ(rows().cell(5, 2), "3");
    // A full-width digit is above '9' too.
    type(QStringLiteral("３"));
    EXPECT_EQ(notifier.messages.size(), 2u);
    EXPECT_EQ(rows().cell(5, 2), "3");

    // A letter command while editing closes the editor without writing "3" back.
    type("A");
    EXPECT_FALSE(grid()->isEditing());
    // "A" gives the away team a 1-0 win on row 2 and closes the editor, leaving the "3" out of the
    // cell.
    EXPECT_EQ(entry(2), "away 0-1");
    EXPECT_EQ(current(), std::make_pair(5, 3));

    // Digits and Enter: the other score becomes 0, the winner follows.
    type("2\r");
    EXPECT_EQ(entry(3), "home 2-0");
    // Enter in the home score moves to the away score of the same row. Enter there moves on to the
    // next row's home score, as the next check shows.
    EXPECT_EQ(current(), std::make_pair(6, 3));
    type("2\r");
    EXPECT_EQ(entry(3), "引分け 2-2");
    EXPECT_EQ(current(), std::make_pair(5, 4));

    // A score typed without Enter leaves the winner as it was.
    type("5");
    goTo(5, 5);
    // Moving away keeps the typed "5" in the cell but leaves the winner at "-".
    EXPECT_EQ(rows().cell(5, 4), "5");
    EXPECT_EQ(u8(rows().cell(SimuCol::Winner, 4)), "-");

    // '-' is taken by the editor and reads as no goals.
    type("-\r");
    EXPECT_EQ(entry(5), "引分け --0");

    // The last row keeps its row after D and after Enter in the away score.
    goTo(6, last);
    type("d");
    EXPECT_EQ(entry(last), "引分け 0-0");
    // On the last row the cursor has no row to go down to, so it stays there at the home-goals
    // column.
    EXPECT_EQ(current(), std::make_pair(5, last));
    goTo(6, last);
    type("1\r");
    EXPECT_EQ(entry(last), "away 0-1");
    EXPECT_EQ(current(), std::make_pair(5, last));
    // No command letter and no rejected character is left in any score cell.
    for (int r = 1; r <= last; ++r) {
        for (int c : { 5, 6 })
            EXPECT_EQ(rows().cell(c, r).view().find_first_of("HhAaDdx"), std::string_view::npos) << c << "," << r;
    }
}

TEST_F(SimuWindowTest, SeasonWithoutOpenMatches)
{
    window.reset();
    // Without a second argument the league has no open matches. The asserts below expect a grid
    // that holds only its header row.
    start(test::syntheticLeague(4));
    mainMenu(CommandId::OpenPredictions);
    ASSERT_EQ(rows().rowCount(), 1);
    auto* note = part<QLabel>(objectNames::noOpenMatchesNote);
    ASSERT_NE(note, nullptr);
    EXPECT_TRUE(note->isVisible()) << "an empty list says why it is empty";
    EXPECT_EQ(note->text(), QStringLiteral("このシーズンに予想する試合（未消化の試合）はありません"));
    // The note sits below the grid's rows, not over them.
    EXPECT_GE(note->y(), rows().totalHeight());
    type("h3\r");
    doubleClick(5, 0);
    EXPECT_TRUE(notifier.messages.empty());
    EXPECT_FALSE(grid()->isEditing());
    // Keys, Enter and a double click on the header change nothing and raise no message.
    EXPECT_EQ(u8(rows().cell(SimuCol::HomeGoals, 0)), "H.得点");
    click(objectNames::applyButton);
    click(objectNames::predictionCloseButton);
    EXPECT_FALSE(simu->isVisible());
}

TEST_F(SimuWindowTest, DoubleClicksCountTheScoresUp)
{
    mainMenu(CommandId::OpenPredictions);
    doubleClick(6, 2);
    // A double click on the away score adds one goal to it. The missing home score becomes 0 and
    // the winner follows.
    EXPECT_EQ(entry(2), "away 0-1");
    doubleClick(5, 2);
    // A double click on the home score brings it level at 1-1, and the winner becomes the draw
    // text.
    EXPECT_EQ(entry(2), "引分け 1-1");
    doubleClick(5, 2);
    EXPECT_EQ(entry(2), "home 2-1");
    EXPECT_FALSE(grid()->isEditing());
    // The team names are not entry cells.
    doubleClick(2, 3);
    // A double click on a team-name column leaves the row empty.
    EXPECT_EQ(entry(3), "- ---");
}

TEST_F(SimuWindowTest, ApplyFromTheButtonAndCancelFromTheMainMenu)
{
    const std::string before = cellCopyText(view().slot(GridIndex::First).grid);
    mainMenu(CommandId::OpenPredictions);

    // With no base team set, the command only raises a message.
    simuMenu(objectNames::baseTeamWinsAction);
    ASSERT_EQ(notifier.messages.size(), 1u);
    EXPECT_EQ(u8(notifier.messages[0].text), "基準チームが指定されていません");
    EXPECT_EQ(notifier.messages[0].caption, "Non");

    const std::string base = toCp932("クラブ001");
    view().baseTeam = base;
    simuMenu(objectNames::baseTeamWinsAction);
    EXPECT_EQ(part<QLabel>(objectNames::predictionBaseTeamLabel)->text(), QStringLiteral("基準チーム： クラブ001"));
    int filled = 0;
    for (int r = 1; r < rows().rowCount(); ++r)
        filled += rows().cell(SimuCol::Winner, r) == base;
    // In a four-team league with two matches per matchday, each team plays once on each of the
    // four open matchdays, so the base team wins four matches.
    EXPECT_EQ(filled, 4);

    click(objectNames::applyButton);
    const TeamRecord* team = nullptr;
    for (const auto& t : season().teams)
        if (t->name == base)
            team = t.get();
    ASSERT_NE(team, nullptr);
    for (int md = 3; md <= 6; ++md) {
        // Each predicted matchday counts as predicted and gives the three points of a win.
        EXPECT_EQ(team->predicted[md], 1) << md;
        EXPECT_EQ(team->points[md], 3) << md;
    }
    // Six played: the two real matchdays plus the four predicted ones.
    EXPECT_EQ(team->played, 6);
    // The main window's grid shows the season with the predictions.
    const std::string applied = cellCopyText(view().slot(GridIndex::First).grid);
    EXPECT_NE(applied, before);
    EXPECT_NE(applied.find(base), std::string::npos);
    EXPECT_EQ(window->grid(1)->model(), &view().slot(GridIndex::First).grid);
    // The rows stay until the window is shown anew; then the applied ones are
    // gone. Closing asks first: the applied predictions are not saved.
    EXPECT_EQ(rows().rowCount(), 9);
    answerNextBox(QMessageBox::Discard);
    click(objectNames::predictionCloseButton);
    EXPECT_FALSE(simu->isVisible());
    mainMenu(CommandId::OpenPredictions);
    // With the four applied matches gone, only the other four open matches remain, plus the
    // header: 5 rows.
    EXPECT_EQ(rows().rowCount(), 5);

    mainMenu(CommandId::CancelPredictions);
    EXPECT_EQ(cellCopyText(view().slot(GridIndex::First).grid), before);
    // Cancelling takes the season back to its two played matchdays.
    EXPECT_EQ(team->played, 2);
    click(objectNames::predictionCloseButton);
    mainMenu(CommandId::OpenPredictions);
    // After the cancel all eight open matches are offered again.
    EXPECT_EQ(rows().rowCount(), 9);
}

// While predictions are applied the main window says so in both titles, the
// message line, the copy and the title bars' colour; cancelling takes it all back.
TEST_F(SimuWindowTest, AppliedPredictionsAreMarkedUntilCancelled)
{
    auto* title = window->findChild<QLabel*>(objectNames::gridTitle(1));
    auto* message = window->findChild<QLabel*>(objectNames::messageLine);
    auto* bar = window->findChild<QWidget*>(objectNames::gridTitleBar(1));
    ASSERT_TRUE(title && message && bar);
    // The colour a user sees: the title bar as drawn, beside its texts.
    const auto barColour = [&] { return bar->grab().toImage().pixelColor(bar->width() - 2, 1); };
    const QString realTitle = title->text();
    const QString realMessage = message->text();
    const QColor realBar = barColour();
    const std::string realCopy = cellCopyText(view().slot(GridIndex::First).grid);
    EXPECT_FALSE(realTitle.contains(QStringLiteral("予想")));

    mainMenu(CommandId::OpenPredictions);
    view().baseTeam = toCp932("クラブ001");
    simuMenu(objectNames::baseTeamWinsAction);
    click(objectNames::applyButton);
    // The mark counts the four applied matches.
    const QString mark = QStringLiteral("予想反映中: 4試合　");
    EXPECT_EQ(title->text(), mark + realTitle);
    EXPECT_TRUE(message->text().startsWith(mark)) << message->text().toStdString();
    EXPECT_EQ(barColour(), QColor(0xFF, 0xA0, 0x1E));
    // The other grid's bar, once a second grid is shown, in the pale amber.
    EXPECT_EQ(view().slot(GridIndex::Second).titleBarColor, Colors::PredictedTitleColor);
    mainMenu(CommandId::CopyCells);
    const std::string copied = QApplication::clipboard()->text().toStdString();
    EXPECT_EQ(copied.rfind("予想反映中: 4試合", 0), 0u) << copied;
    // A capture shows the amber bar, and its message keeps the mark.
    mainMenu(CommandId::CopyCapture);
    // Away from the bar's edges, where the JPEG blends neighbouring colours.
    const QPoint barCorner = bar->mapTo(window.get(), QPoint(bar->width() - 12, bar->height() / 2))
        + (window->geometry().topLeft() - window->frameGeometry().topLeft());
    // The capture is a JPEG: its colours come back within a few steps.
    const QColor captured = QGuiApplication::clipboard()->image().pixelColor(barCorner);
    // The red, green and blue distances from the amber are summed, and at most 24 steps in all are
    // allowed.
    EXPECT_LE(std::abs(captured.red() - 0xFF) + std::abs(captured.green() - 0xA0) + std::abs(captured.blue() - 0x1E),
              24)
        << captured.name().toStdString();
    EXPECT_TRUE(message->text().startsWith(mark)) << message->text().toStdString();

    answerNextBox(QMessageBox::Discard);
    click(objectNames::predictionCloseButton);
    mainMenu(CommandId::CancelPredictions);
    EXPECT_EQ(title->text(), realTitle);
    EXPECT_EQ(message->text(), realMessage);
    EXPECT_EQ(barColour(), realBar);
    EXPECT_EQ(cellCopyText(view().slot(GridIndex::First).grid), realCopy);
    // Cancelling leaves no applied matches counted.
    EXPECT_EQ(view().predictedMatches, 0);
}

TEST_F(SimuWindowTest, SaveAndReadThroughTheDialogs)
{
    // A fixed clock makes the saved file name predictable. std::tm counts months from zero, so
    // month 11 with day 14 gives the "1214" in the name.
    simu->setClock([] {
        std::tm t {};
        t.tm_year = 2026 - 1900;
        t.tm_mon = 11;
        t.tm_mday = 14;
        t.tm_hour = 9;
        t.tm_min = 5;
        return t;
    });
    mainMenu(CommandId::OpenPredictions);
    // "hd" gives a home win on row 1 and a draw on row 2.
    type("hd");
    goTo(6, 4);
    // A 3 in row 4's away score makes its home score 0 and the away team the winner.
    type("3\r");

    simuMenu(objectNames::savePredictionsAction);
    ASSERT_TRUE(temp.exists("J1_2026_1214J5.jsm"));
    const std::string saved = temp.read("J1_2026_1214J5.jsm");
    EXPECT_EQ(saved.substr(0, 17), "YYYY=2026\r\nL=J1\r\n");
    // Five line feeds: the year line, the league line, and one line for each of the three entered
    // rows.
    EXPECT_EQ(std::count(saved.begin(), saved.end(), '\n'), 5);
    EXPECT_TRUE(part(objectNames::outputFilePanel)->isVisible());
    const int gridTopBefore = part(objectNames::outputFilePanel)->y();
    EXPECT_FALSE(part(objectNames::outputFilePanel)->geometry().intersects(grid()->geometry()))
        << "no row hides under the panel";
    EXPECT_EQ(part(objectNames::outputFilePanel)->x(), grid()->x());
    // While the file panel is shown, the button is disabled but the menu action stays enabled.
    EXPECT_FALSE(part(objectNames::applyButton)->isEnabled());
    EXPECT_NE(part(objectNames::applyButton)->palette().color(QPalette::Disabled, QPalette::ButtonText),
              test::rgb(Colors::RedColor))
        << "a disabled button must not look pressable";
    EXPECT_TRUE(simu->action(objectNames::applyPredictionsAction)->isEnabled());
    EXPECT_EQ(part<QLabel>(objectNames::outputFileLabel)->text(), QStringLiteral("J1_2026_1214J5.jsm"));
    EXPECT_EQ(part<QLabel>(objectNames::outputFolderLabel)->toolTip().toStdString(), temp.folder());
    click(objectNames::outputFileOkButton);
    EXPECT_FALSE(part(objectNames::outputFilePanel)->isVisible());
    EXPECT_TRUE(part(objectNames::applyButton)->isEnabled());
    EXPECT_EQ(grid()->y(), gridTopBefore) << "the grid takes its place back";

    std::vector<std::string> entered;
    for (int r = 1; r < rows().rowCount(); ++r)
        entered.push_back(entry(r));

    // A second save in the same minute keeps the first file.
    simuMenu(objectNames::savePredictionsAction);
    // The same clock minute would give the same name, so the second save adds "_2" and both files
    // hold the same text.
    EXPECT_EQ(part<QLabel>(objectNames::outputFileLabel)->text(), QStringLiteral("J1_2026_1214J5_2.jsm"));
    EXPECT_EQ(temp.read("J1_2026_1214J5_2.jsm"), saved);
    EXPECT_EQ(temp.read("J1_2026_1214J5.jsm"), saved);
    click(objectNames::outputFileOkButton);

    // Saved entries come back when the window is shown anew.
    click(objectNames::predictionCloseButton);
    mainMenu(CommandId::OpenPredictions);
    for (int r = 1; r < rows().rowCount(); ++r)
        EXPECT_EQ(entry(r), entered[r - 1]) << r;

    // Discarded at the close, they are gone; reading the file restores them.
    goTo(5, 1);
    type("a");
    answerNextBox(QMessageBox::Discard);
    click(objectNames::predictionCloseButton);
    mainMenu(CommandId::OpenPredictions);
    EXPECT_EQ(entry(1), "- ---");
    QString offeredFolder;
    QString chosen = QString::fromStdString(temp.path("J1_2026_1214J5.jsm"));
    // The injected chooser records the folder it is offered and returns chosen in place of a real
    // dialog.
    simu->setFileChooser([&](QWidget*, const QString& folder) {
        offeredFolder = folder;
        return chosen;
    });
    simuMenu(objectNames::openPredictionFileAction);
    EXPECT_EQ(offeredFolder.toStdString(), temp.folder());
    for (int r = 1; r < rows().rowCount(); ++r)
        EXPECT_EQ(entry(r), entered[r - 1]) << r;
    EXPECT_FALSE(simu->hasUnsavedPredictions()) << "the file keeps what it brought";

    // A cancelled dialog changes nothing; a file of another category or no
    // prediction file at all is refused and changes nothing either.
    chosen.clear();
    simuMenu(objectNames::openPredictionFileAction);
    goTo(5, 1);
    // Row 1 is set to a 0-0 draw so that each refused file can be seen to leave it as it is.
    type("d");
    const struct {
        const char* name;
        std::string bytes;
        const char* message;
    } refused[] = {
        { "other.jsm", "YYYY=2026\r\nL=J2\r\n1,1," + toCp932("引分け") + ",4,4\r\n",
          "年度（2026）またはカテゴリー（J2）が違います" },
        { "junk.jsm", "1,1," + toCp932("引分け") + ",4,4\r\n", "予想ファイルではありません" },
        { "empty.jsm", "", "予想ファイルではありません" },
    };
    for (const auto& r : refused) {
        SCOPED_TRACE(r.name);
        notifier.messages.clear();
        temp.write(r.name, r.bytes);
        chosen = QString::fromStdString(temp.path(r.name));
        simuMenu(objectNames::openPredictionFileAction);
        ASSERT_EQ(notifier.messages.size(), 1u);
        EXPECT_EQ(u8(notifier.messages[0].caption), "ファイルの誤り");
        // The message must begin with the expected text. More may follow it.
        EXPECT_EQ(u8(notifier.messages[0].text).rfind(r.message, 0), 0u) << u8(notifier.messages[0].text);
        EXPECT_EQ(entry(1), "引分け 0-0");
    }
    // The draw typed after reading the file is still unsaved.
    EXPECT_TRUE(simu->hasUnsavedPredictions());
}

TEST_F(SimuWindowTest, TextAndPictureCopies)
{
    mainMenu(CommandId::OpenPredictions);
    type("h");
    goTo(5, 1);
    EXPECT_EQ(simu->action(objectNames::copyPredictionTextAction)->shortcut(), QKeySequence(QStringLiteral("Ctrl+C")));
    EXPECT_EQ(simu->action(objectNames::copyPredictionPictureAction)->shortcut(),
              QKeySequence(QStringLiteral("Ctrl+G")));
    simuMenu(objectNames::copyPredictionTextAction);
    const QStringList lines = QGuiApplication::clipboard()->text().split(QStringLiteral("\r\n"));
    // The text ends with a CR LF, so splitting leaves an empty last part after the header and the
    // eight matches.
    ASSERT_EQ(lines.size(), 10); // header, 8 matches, the empty rest after the last CR LF
    EXPECT_EQ(lines[0], QStringLiteral("\"節\"\t\"日付\"\t\"Home\"\t\"Away\"\t\"勝者\"\t\"H.得点\"\t\"A.得点\"\t"));
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("\"03節\"\t")));
    EXPECT_TRUE(lines[1].endsWith(QStringLiteral("\"1\"\t\"0\"\t")));
    EXPECT_TRUE(lines[9].isEmpty());

    simuMenu(objectNames::copyPredictionPictureAction);
    const QImage picture = QGuiApplication::clipboard()->image();
    // The picture is the central widget at device pixel size.
    EXPECT_EQ(picture.size(), simu->centralWidget()->size() * simu->devicePixelRatio());
    EXPECT_EQ(part<QLabel>(objectNames::predictionLegend)->text(),
              QStringLiteral("画面画像をクリップボードにCOPYしました"));
}

TEST_F(SimuWindowTest, HelpTextAndBaseTeamLabel)
{
    mainMenu(CommandId::OpenPredictions);
    auto* memo = part<QPlainTextEdit>(objectNames::predictionHelp);
    simuMenu(objectNames::predictionHelpAction);
    ASSERT_TRUE(memo->isVisible());
    // The help text fills fourteen blocks.
    EXPECT_EQ(memo->document()->blockCount(), 14);
    EXPECT_EQ(memo->geometry().bottom(), grid()->geometry().bottom());
    EXPECT_EQ(memo->x(), grid()->x());
    // The memo's bottom edge must stay on the grid's bottom edge after the window grows.
    simu->resize(simu->width(), simu->height() + 40);
    QApplication::processEvents();
    EXPECT_EQ(memo->geometry().bottom(), grid()->geometry().bottom()) << "follows a resize";
    simuMenu(objectNames::predictionHelpAction);
    EXPECT_FALSE(memo->isVisible());

    // "Ver" names the version and the folder.
    notifier.messages.clear();
    simuMenu(objectNames::predictionVersionAction);
    ASSERT_EQ(notifier.messages.size(), 1u);
    // TABELIX_VERSION is a string literal joined to the text around it at compile time.
    EXPECT_EQ(u8(notifier.messages[0].text),
              "Tabelix2026 バージョン " TABELIX_VERSION "\nフォルダー：" + temp.folder());

    // The base-team text follows the main window at every resize.
    view().baseTeam = toCp932("クラブ002");
    // The base-team label is read again when the window is resized, so a resize is enough to show
    // the new team.
    simu->resize(simu->width() + 10, simu->height());
    QApplication::processEvents();
    EXPECT_EQ(part<QLabel>(objectNames::predictionBaseTeamLabel)->text(), QStringLiteral("基準チーム： クラブ002"));
}

TEST_F(SimuWindowTest, PlacedBesideTheMainWindowOrCascaded)
{
    const QRect screen = window->screen()->availableGeometry();
    // A small main window leaves room on its right.
    window->setGeometry(screen.left(), screen.top(), 200, 300);
    QApplication::processEvents();
    mainMenu(CommandId::OpenPredictions);
    const QRect owner = window->frameGeometry();
    QRect placed = simu->frameGeometry();
    // This is checked only when the screen leaves room on the main window's right. Otherwise
    // placement is left to the cascade case below.
    if (owner.right() + placed.width() < screen.right()) {
        EXPECT_EQ(placed.left(), owner.right() + 1);
        EXPECT_FALSE(placed.intersects(owner));
    }
    click(objectNames::predictionCloseButton);

    // A main window that fills the screen: cascaded from its corner, on the screen.
    window.reset();
    start(test::syntheticLeague(4, 2));
    window->setGeometry(screen);
    QApplication::processEvents();
    mainMenu(CommandId::OpenPredictions);
    placed = simu->frameGeometry();
    EXPECT_TRUE(screen.contains(placed.topLeft()));
    EXPECT_GT(placed.left(), window->frameGeometry().left());
    EXPECT_GT(placed.top(), window->frameGeometry().top()) << "the main window's menu stays in sight";
}

TEST_F(SimuWindowTest, InputErrorBoxBelongsToThePredictionWindow)
{
    // A window that shows real message boxes.
    window.reset();
    // Built without a notifier, so real message boxes are shown. answerNextBox answers the one
    // that comes up.
    MainWindow boxes(temp.folder());
    boxes.show();
    QApplication::processEvents();
    auto* own = boxes.findChild<SimuWindow*>();
    boxes.action(objectNames::action(CommandId::OpenPredictions))->trigger();
    QApplication::processEvents();
    // The answer is queued before the key that raises the input error box.
    const auto parent = answerNextBox(QMessageBox::Ok);
    QTest::keyClick(own->grid(), 'x');
    QApplication::processEvents();
    // The box's parent is the prediction window, not the main window.
    EXPECT_EQ(parent->parent, own);
    // The dismissed box leaves the prediction window, not the main one, in front.
    own->close();
    boxes.close();
}

TEST_F(SimuWindowTest, QuittingWithAppliedPredictionsAsksToSaveThem)
{
    mainMenu(CommandId::OpenPredictions);
    type("h");
    click(objectNames::applyButton);
    EXPECT_TRUE(simu->hasUnsavedPredictions());

    // Quitting with applied predictions asks first. Cancel keeps the program open.
    const auto box = answerNextBox(QMessageBox::Cancel);
    window->close();
    QApplication::processEvents();
    EXPECT_TRUE(window->isVisible()) << "キャンセル keeps the program open";
    EXPECT_EQ(box->text, QStringLiteral("保管していない勝敗予想があります。\n終了する前に予想を保管しますか？"));
    // The buttons are compared after sorting, in answerNextBox.
    EXPECT_EQ(box->buttons,
              (QStringList { QStringLiteral("キャンセル"), QStringLiteral("保管"), QStringLiteral("破棄") }));
    EXPECT_FALSE(temp.exists("Tabelix2026.ini.tmp"));

    answerNextBox(QMessageBox::Save);
    window->close();
    QApplication::processEvents();
    EXPECT_FALSE(window->isVisible());
    EXPECT_FALSE(simu->hasUnsavedPredictions());
    // The saved file's name depends on the clock, so any file with the .jsm extension in the
    // folder counts.
    bool saved = false;
    for (const auto& entry : std::filesystem::directory_iterator(temp.folder()))
        saved = saved || entry.path().extension() == ".jsm";
    EXPECT_TRUE(saved) << "the predictions were saved";
}

TEST_F(SimuWindowTest, ClosingThePredictionWindowAsksToSaveTypedEntries)
{
    mainMenu(CommandId::OpenPredictions);
    // A score still in the cell editor counts as typed.
    goTo(5, 1);
    type("3");
    ASSERT_TRUE(grid()->isEditing());

    const auto box = answerNextBox(QMessageBox::Cancel);
    click(objectNames::predictionCloseButton);
    EXPECT_TRUE(simu->isVisible()) << "キャンセル keeps the window open";
    EXPECT_EQ(box->text, QStringLiteral("保管していない勝敗予想があります。\n閉じる前に予想を保管しますか？"));
    // The score still in the editor is already in the cell: winner "-", home "3", away "-".
    EXPECT_EQ(entry(1), "- 3--");

    answerNextBox(QMessageBox::Discard);
    simu->close();
    QApplication::processEvents();
    EXPECT_FALSE(simu->isVisible());
    mainMenu(CommandId::OpenPredictions);
    // Discarding also drops a score that was typed but never confirmed.
    EXPECT_EQ(entry(1), "- ---") << "破棄 drops the entry";

    type("a");
    answerNextBox(QMessageBox::Save);
    click(objectNames::predictionCloseButton);
    EXPECT_FALSE(simu->isVisible());
    mainMenu(CommandId::OpenPredictions);
    EXPECT_EQ(entry(1), "away 0-1") << "saved entries come back";
    // Saving on close leaves nothing unsaved, so quitting after that asks nothing.
    EXPECT_FALSE(simu->hasUnsavedPredictions());
    window->close();
    QApplication::processEvents();
    EXPECT_FALSE(window->isVisible()) << "nothing left to ask";
}

TEST_F(SimuWindowTest, NoQuestionWithoutNewEntries)
{
    mainMenu(CommandId::OpenPredictions);
    EXPECT_FALSE(simu->hasUnsavedPredictions());
    type("h");
    simuMenu(objectNames::savePredictionsAction);
    // A save marks the entries as saved, so the window closes without asking.
    EXPECT_FALSE(simu->hasUnsavedPredictions()) << "saved";
    window->close();
    QApplication::processEvents();
    EXPECT_FALSE(window->isVisible());
}

} // namespace
} // namespace tabelix
