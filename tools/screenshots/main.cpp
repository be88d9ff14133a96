// tabelix-screenshots FOLDER: pictures of the main window and the prediction
// window for a person to look at, written into FOLDER as PNG files. The
// windows run over temporary program folders with the seasons kept with the
// tests; the user's own folder is never read.

#include "RecordingNotifier.h"
#include "season/Cp932.h"
#include "TempFolder.h"
#include "ui/GridWidget.h"
#include "ui/MainWindow.h"
#include "ui/ObjectNames.h"
#include "ui/SimuWindow.h"
#include "ui/Translations.h"
#include "views/ViewRegistry.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QMessageBox>
#include <QPixmap>
#include <QPointer>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>

namespace {

using namespace tabelix;

// The commands the pictures need that the windows have no public method for,
// by the object names of their actions.
namespace ActionName {
const char* const openWebPage = objectNames::action(CommandId::OpenWebPage);
const char* const openFile = objectNames::action(CommandId::OpenFile);
const char* const makeBaseTeamWin = objectNames::baseTeamWinsAction;
const char* const togglePredictionHelp = objectNames::predictionHelpAction;
const char* const savePredictions = objectNames::savePredictionsAction;
const char* const applyPredictions = objectNames::applyPredictionsAction;
} // namespace ActionName

int failures = 0;

void fail(const QString& what)
{
    std::fprintf(stderr, "tabelix-screenshots: %s\n", what.toLocal8Bit().constData());
    ++failures;
}

std::optional<std::string> readData(const std::string& name)
{
    std::ifstream in(std::string(TABELIX_TEST_DATA) + "/" + name, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// The pictures of one run, each under its name in the folder.
class Pictures {
public:
    explicit Pictures(QString folder)
        : m_folder(std::move(folder))
    { }
    void save(const QImage& image, const QString& name)
    {
        if (image.isNull() || !image.save(m_folder + QLatin1Char('/') + name))
            fail(QStringLiteral("could not write ") + name);
    }
    void save(const QPixmap& pixmap, const QString& name) { save(pixmap.toImage(), name); }
    // The whole screen, after a pause for menus and dialogs to open.
    void saveScreen(const QString& name, int waitMs = 400)
    {
        QTest::qWait(waitMs);
        save(QGuiApplication::primaryScreen()->grabWindow(0), name);
    }

private:
    QString m_folder;
};

void trigger(QWidget* window, const char* name)
{
    QAction* action = window->findChild<QAction*>(QString::fromLatin1(name));
    if (action == nullptr) {
        fail(QStringLiteral("no action named ") + QString::fromLatin1(name));
        return;
    }
    action->trigger();
    QApplication::processEvents();
}

// A main window over a program folder holding `season` as 2019VK.VKG and the
// settings naming it, with `extraSettings` (code page 932) after them.
std::unique_ptr<MainWindow> seasonWindow(const test::TempFolder& folder, Notifier& notifier, const std::string& season,
                                         const std::string& extraSettings)
{
    folder.write("2019VK.VKG", season);
    folder.write("Tabelix2026.ini", "FILE=2019VK.VKG\r\n" + extraSettings);
    auto window = std::make_unique<MainWindow>(folder.folder(), &notifier);
    window->setUrlOpener([](const QUrl&) { return true; });
    window->show();
    QApplication::processEvents();
    return window;
}

// Every view in one grid, two views side by side and one above the other, a
// capture and the paste panel.
void viewPictures(Pictures& pictures, Notifier& notifier, const std::string& season)
{
    test::TempFolder folder;
    {
        MainWindow empty(folder.folder() + "empty/", &notifier);
        empty.show();
        QApplication::processEvents();
        pictures.save(empty.grab(), QStringLiteral("first-start.png"));
    }
    const auto window = seasonWindow(folder, notifier, season, "Team=" + toCp932("川崎F") + "\r\n");
    for (const ViewDefinition& item : viewsIn(ViewMenu::Results)) {
        if (item.caption == nullptr)
            continue;
        window->showView(item.number);
        QApplication::processEvents();
        pictures.save(window->grab(), QStringLiteral("view%1.png").arg(item.number));
    }
    QComboBox* layout = window->layoutSelector();
    for (int index : { 1, 2 }) {
        layout->setCurrentIndex(index);
        emit layout->activated(index);
        window->showView(10);
        QApplication::processEvents();
        pictures.save(window->grab(), QStringLiteral("layout%1.png").arg(index));
    }
    window->captureWindow(CaptureDestination::Clipboard);
    QApplication::processEvents();
    pictures.save(QGuiApplication::clipboard()->image(), QStringLiteral("capture.png"));
    trigger(window.get(), ActionName::openWebPage);
    pictures.save(window->grab(), QStringLiteral("paste-panel.png"));
}

// Keys typed into the prediction window's grid, to the cell editor while it is open.
void typeInto(SimuWindow& simu, const QString& keys)
{
    for (QChar ch : keys) {
        GridWidget* grid = simu.grid();
        QWidget* target = grid;
        if (grid->isEditing())
            target = grid->viewport()->findChild<QLineEdit*>();
        if (ch == QLatin1Char('\r'))
            QTest::keyClick(target, Qt::Key_Return);
        else
            QTest::keyClick(target, ch.toLatin1());
    }
}

// The prediction window with two entries, its help, a save, and the main
// window with the predictions applied.
void predictionPictures(Pictures& pictures, Notifier& notifier, const std::string& season)
{
    test::TempFolder folder;
    const auto window = seasonWindow(folder, notifier, season, "Team=" + toCp932("横浜FM") + "\r\n");
    SimuWindow* simu = window->predictionWindow();
    simu->openPredictionWindow();
    QApplication::processEvents();
    typeInto(*simu, QStringLiteral("h2\r1\r"));
    trigger(simu, ActionName::makeBaseTeamWin);
    pictures.save(simu->grab(), QStringLiteral("simu.png"));
    pictures.saveScreen(QStringLiteral("screen.png"), 300);
    trigger(simu, ActionName::togglePredictionHelp);
    pictures.save(simu->grab(), QStringLiteral("simu-help.png"));
    trigger(simu, ActionName::togglePredictionHelp);
    trigger(simu, ActionName::savePredictions);
    pictures.save(simu->grab(), QStringLiteral("simu-saved.png"));
    trigger(simu, ActionName::applyPredictions);
    pictures.save(window->grab(), QStringLiteral("main-predicted.png"));
    // Saved again, so that closing asks nothing.
    trigger(simu, ActionName::savePredictions);
}

// The desktop parts with Qt's Japanese texts: the first start, a paste with
// its note, the menus opened from the keyboard and the file dialog.
void desktopPictures(Pictures& pictures, Notifier& notifier, const std::string& paste)
{
    installJapaneseTranslations(*QCoreApplication::instance());
    test::TempFolder folder;
    MainWindow window(folder.folder(), &notifier);
    window.show();
    QApplication::processEvents();
    window.move(0, 0);
    pictures.saveScreen(QStringLiteral("desk-first-start.png"));
    QGuiApplication::clipboard()->setText(QString::fromUtf8(paste.data(), static_cast<qsizetype>(paste.size())));
    window.activateWindow();
    QTest::keyClick(window.grid(1), Qt::Key_V, Qt::ControlModifier);
    pictures.saveScreen(QStringLiteral("desk-paste.png"));
    const auto focused = [&]() -> QWidget* {
        return QApplication::focusWidget() ? QApplication::focusWidget() : &window;
    };
    QTest::keyClick(&window, Qt::Key_F10);
    pictures.saveScreen(QStringLiteral("desk-menu-f10.png"));
    QTest::keyClick(focused(), Qt::Key_Escape);
    QTest::keyClick(&window, Qt::Key_V, Qt::AltModifier);
    pictures.saveScreen(QStringLiteral("desk-menu-alt-v.png"));
    QTest::keyClick(focused(), Qt::Key_Escape);
    QTest::keyClick(focused(), Qt::Key_Escape);
    QTimer::singleShot(800, [&] {
        pictures.save(QGuiApplication::primaryScreen()->grabWindow(0), QStringLiteral("desk-file-dialog.png"));
        if (QWidget* dialog = QApplication::activeModalWidget())
            dialog->close();
    });
    trigger(&window, ActionName::openFile);
}

} // namespace

// The special season of 2026 pasted: its first group's standings, results
// and play-off round, and the second group chosen in the group selector.
void specialSeasonPictures(Pictures& pictures, Notifier& notifier, const std::string& paste)
{
    test::TempFolder folder;
    MainWindow window(folder.folder(), &notifier);
    window.setUrlOpener([](const QUrl&) { return true; });
    window.show();
    QApplication::processEvents();
    window.pasteText(QString::fromUtf8(paste.data(), static_cast<qsizetype>(paste.size())).toStdU16String());
    QApplication::processEvents();
    for (int view : { 10, 20, 120 }) {
        window.showView(view);
        QApplication::processEvents();
        pictures.save(window.grab(), QStringLiteral("special-view%1.png").arg(view));
    }
    auto* groups = window.findChild<QComboBox*>(QString::fromLatin1(objectNames::groupSelector));
    if (groups == nullptr || groups->count() < 2) {
        fail(QStringLiteral("no group selector for the special season"));
        return;
    }
    groups->setCurrentIndex(1);
    emit groups->activated(1);
    window.showView(10);
    QApplication::processEvents();
    pictures.save(window.grab(), QStringLiteral("special-second-group.png"));
}

int main(int argc, char** argv)
{
    // The pictures look the same on any machine: the offscreen platform unless
    // another one is asked for.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: tabelix-screenshots FOLDER\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    if (!QDir().mkpath(folder)) {
        std::fprintf(stderr, "tabelix-screenshots: cannot make the folder %s\n", argv[1]);
        return 1;
    }
    const std::optional<std::string> j1 = readData("2019VK.VKG");
    const std::optional<std::string> open20 = readData("2019-open20VK.VKG");
    const std::optional<std::string> paste = readData("paste-2019.txt");
    const std::optional<std::string> special = readData("paste-2026special-J1.txt");
    if (!j1 || !open20 || !paste || !special) {
        std::fprintf(stderr, "tabelix-screenshots: the seasons are not in %s\n", TABELIX_TEST_DATA);
        return 1;
    }

    // A message box nobody answers would stop the run for ever: one still up
    // a second later is closed and counted.
    QTimer unansweredBoxes;
    QObject::connect(&unansweredBoxes, &QTimer::timeout, [seen = QPointer<QMessageBox>()]() mutable {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box != nullptr && box == seen) {
            fail(QStringLiteral("a box nobody answered: ") + box->text());
            box->reject();
        }
        seen = box;
    });
    unansweredBoxes.start(1000);

    test::RecordingNotifier notifier;
    Pictures pictures(folder);
    viewPictures(pictures, notifier, *j1);
    predictionPictures(pictures, notifier, *open20);
    desktopPictures(pictures, notifier, *paste);
    specialSeasonPictures(pictures, notifier, *special);
    if (failures > 0)
        return 1;
    std::printf("The pictures are in %s\n", argv[1]);
    return 0;
}
