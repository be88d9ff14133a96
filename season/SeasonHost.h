#pragma once

#include <string>

namespace tabelix {

// What building a season asks of the main window. The window implements it;
// tests and the command-line tool use their own.
class SeasonHost {
public:
    virtual ~SeasonHost() = default;

    // The category selector's text ("J1", "J2", "J3"), code page 932.
    virtual std::string categoryText() const = 0;
    // Hourglass cursor on while a build runs, restored on every path.
    virtual void setBusyCursor(bool busy) = 0;
    // The matchday entry's text.
    virtual void setMatchdayEntry(const std::string& text) = 0;
    // Fires the redisplay command, which refills the grids.
    virtual void reDisp() = 0;
    // The season label's caption ("%s年"); the window places the category
    // selector right of it.
    virtual void setSeasonLabel(const std::string& caption) = 0;
    // The label that shows the loaded results file's name.
    virtual void setResultsFileLabel(const std::string& name) = 0;
};

} // namespace tabelix
