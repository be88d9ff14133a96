#pragma once

#include "season/AtomicFile.h"
#include "season/FolderLock.h"
#include "season/Notifier.h"
#include "season/SeasonSession.h"
#include "views/Canvas.h"
#include "views/ViewContext.h"
#include "views/WindowModel.h"

#include <array>
#include <string>

namespace tabelix {

// What the window logic asks of the window that shows it. The Qt window
// implements it; tests use a recording fake.
class WindowParts {
public:
    virtual ~WindowParts() = default;

    // Arranges panels and title bars once at start (InitMainLayout).
    virtual void initMainLayout() = 0;
    // Gives both grids the grid font of `pointSize` points and returns the
    // font unit u, the width of "0" in it (never 0).
    virtual int applyGridFont(int pointSize) = 0;
    // Paints the grid now; its draw handler runs for every visible cell.
    virtual void repaintGrid(GridIndex grid) = 0;
    // The hourglass cursor while a season is built.
    virtual void setBusyCursor(bool busy) = 0;
    // Opens an http or https address with the desktop's handler. UTF-8.
    virtual void openUrl(const std::string& url) = 0;
};

// Window parts that do nothing: the window logic without a window, as the
// command-line tool, the tests, the benchmarks and the fuzz targets drive it.
class NoWindowParts : public WindowParts {
public:
    void initMainLayout() override { }
    int applyGridFont(int) override { return 8; }
    void repaintGrid(GridIndex) override { }
    void setBusyCursor(bool) override { }
    void openUrl(const std::string&) override { }
};

// The main window's logic: the season session, the view state and the
// window's parts. Every command works on this; after a command the window
// renders `model`. Without a window (NoWindowParts) it is the one headless
// main window the tool, tests, benchmarks and fuzz targets use.
class WindowCore {
public:
    // `folder` is the program's folder with its trailing separator, code page 932.
    WindowCore(WindowParts& parts, Notifier& notifier, const TextMeasurer& measurer, FileWriter& writer,
               std::string folder);
    // Without a window.
    WindowCore(Notifier& notifier, const TextMeasurer& measurer, FileWriter& writer, std::string folder = {});

    SeasonSession session;
    WindowModel model;
    // While the program runs, the base team and the layout index live in the
    // view state; they are copied into the settings when those are written.
    Season& season() { return session.season; }
    Settings& settings() { return session.settings; }
    WindowModel& view() { return model; }

    WindowParts& parts() { return *m_parts; }
    Notifier& notifier() { return session.notifier(); }
    FileWriter& writer() { return session.writer(); }
    const std::string& folder() const { return session.folder(); }
    // A context bound to the active grid's slot.
    ViewContext context() { return context(model.activeGrid); }
    ViewContext context(GridIndex grid)
    {
        return ViewContext { session.season, model, session.notifier(), m_measurer }.forGrid(grid);
    }

    // The redisplay command: refills the grids of the view state.
    void redisplay();
    // Shows what a build gave: on success the matchday entry, the grids and
    // the season label; always the loaded file's name. Returns the status.
    int showBuild(const BuildResult& result);
    // Runs a session command with the busy cursor and shows its build.
    template<typename Command> int runBuild(Command&& command)
    {
        m_parts->setBusyCursor(true);
        const BuildResult result = command();
        m_parts->setBusyCursor(false);
        return showBuild(result);
    }
    // Takes the program folder's writer lock for the window's life; when
    // another copy holds it or the lock file cannot be used, says so and
    // makes the session read-only.
    void lockFolder();
    // Builds a code page 932 table text of `category` storing nothing, as
    // loading it would, and shows it.
    int showTable(std::string tableText, const std::string& category = "J1");

private:
    FolderLock m_lock;
    NoWindowParts m_noParts;
    WindowParts* m_parts;
    const TextMeasurer& m_measurer;
};

} // namespace tabelix
