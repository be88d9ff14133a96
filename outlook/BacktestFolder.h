#pragma once

#include "outlook/Backtest.h"
#include "season/Season.h"

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace tabelix {
class Notifier;
}

namespace tabelix::outlook {

// A complete season of one category, built from a season file of a folder.
struct CompleteSeason {
    std::string category; // "J1"
    Season season;
    // The folder's season file of the year before, for the forecast's prior.
    std::shared_ptr<const LastSeason> lastSeason;
};

// What a folder holds for a back-test.
struct BacktestFolder {
    std::vector<std::string> files; // the season files read (the system's bytes), by name
    std::vector<CompleteSeason> seasons; // file by file, the categories in the order asked
    std::string folderError; // why the folder could not be listed (the system's words); empty when it could
    bool fileUnreadable = false; // a season file could not be read; the notifier was told
};

// Reads every season file of the folder (`*VK.VKG`, not the work file, not
// anything else) and builds each of the categories from it, keeping the
// seasons whose matches all have a result. It stops at the first file that
// cannot be read. The builds' own messages go nowhere: a file without rows
// of a category holds no case, which is no error. It only reads.
BacktestFolder readBacktestFolder(const std::string& folder, const std::vector<std::string>& categories,
                                  Notifier& notifier);

// Lets a caller follow and stop a back-test of many seasons: `progress`
// after each season with the number done, `cancel` looked at between them.
struct BacktestControl {
    const std::atomic<bool>* cancel = nullptr;
    std::function<void(int done, int total)> progress;
};

// backtestSeason over every season in order, each with its last season unless
// the options ask for no prior; false when cancelled, with the
// cases of the seasons done so far.
bool backtestSeasons(const std::vector<CompleteSeason>& seasons, const BacktestOptions& options,
                     std::vector<BacktestCase>& cases, const BacktestControl& control = {});

} // namespace tabelix::outlook
