#pragma once

#include "AtomicFile.h"
#include "Canvas.h"
#include "DataFiles.h"
#include "Notifier.h"
#include "Season.h"
#include "SeasonHost.h"
#include "Settings.h"
#include "ViewContext.h"
#include "ViewState.h"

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
    // Paints the grid (1 or 2) now; its draw handler runs for every visible cell.
    virtual void repaintGrid(int gridNo) = 0;
    // The hourglass cursor while a season is built.
    virtual void setBusyCursor(bool busy) = 0;
    // Opens an http or https address with the desktop's handler. UTF-8.
    virtual void openUrl(const std::string& url) = 0;
};

// The main window's state without pixels: the season, the view state, the
// settings and the few window flags the commands change. The window renders it
// after each command. Texts are code page 932.
struct WindowModel {
    Season season;
    ViewState view;
    // While the program runs, BaseTeam and the layout index live in `view`;
    // they are copied back here when the settings are written.
    Settings settings;
    Color FixPColor = Colors::clBtnHighlight;     // top bar
    bool WebPVisible = false;                     // the paste panel
    bool Grid1Visible = true;                     // hidden while the paste panel stands in its place
    std::string LineColorCaption;                 // the pop-up item that marks a row
};

// The window's commands work on this: the model, the window's parts and the
// services. It is also what a season build asks of the window.
class WindowCore : public SeasonHost {
public:
    // `folder` is the program's folder with its trailing separator, code page 932.
    WindowCore(WindowParts& parts, Notifier& notifier, const TextMeasurer& measurer, FileWriter& writer,
               std::string folder);

    WindowModel model;

    WindowParts& parts() { return m_parts; }
    Notifier& notifier() { return m_notifier; }
    FileWriter& writer() { return m_writer; }
    const std::string& folder() const { return m_folder; }
    DataFolder files() { return DataFolder { m_folder, m_writer, m_notifier }; }
    ViewContext context() { return ViewContext { model.season, model.view, m_notifier, m_measurer }; }

    // The category selector's text for an item index 0..2.
    static std::string categoryText(int index);

    std::string categoryText() const override;
    void setBusyCursor(bool busy) override;
    void setMatchdayEntry(const std::string& text) override;
    void reDisp() override;
    void setSeasonLabel(const std::string& caption) override;
    void setResultsFileLabel(const std::string& name) override;

private:
    WindowParts& m_parts;
    Notifier& m_notifier;
    const TextMeasurer& m_measurer;
    FileWriter& m_writer;
    std::string m_folder;
};

} // namespace tabelix
