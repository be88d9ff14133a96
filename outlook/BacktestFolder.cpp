/*
 * Lists a folder's season files, builds each requested category from every file, and keeps the
 * seasons whose build succeeds, has teams and is complete, each with the previous year's season
 * from the same folder attached. The result of readBacktestFolder feeds backtestSeasons, which
 * runs the back-test season by season and appends the cases of each. It reports progress after
 * each season and checks a cancel flag before each one. The caller's notifier hears only about
 * unreadable files; the builds report to a notifier that discards everything.
 */
#include "outlook/BacktestFolder.h"

#include "season/BuildSeason.h"
#include "season/Cp932.h"
#include "season/DataFiles.h"
#include "season/Notifier.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string_view>
#include <system_error>

namespace tabelix::outlook {

namespace {

// Swallows build messages, so a file without rows of a category raises no message box.
class QuietNotifier : public Notifier {
public:
    void messageBox(const std::string&, const std::string&) override { }
};

// Keeps regular files whose name is longer than the suffix and ends in it, except the work file.
// For example "2019VK.VKG" qualifies and a bare "VK.VKG" does not. A listing error ends the loop
// with its message in `error`, and files found before it are still returned, sorted by path.
std::vector<std::filesystem::path> seasonFiles(const std::string& folder, std::string& error)
{
    std::vector<std::filesystem::path> files;
    std::error_code code;
    for (std::filesystem::directory_iterator it(folder, code), end; !code && it != end; it.increment(code)) {
        const std::string name = it->path().filename().string();
        constexpr std::string_view Suffix = "VK.VKG";
        if (name.size() > Suffix.size() && name.compare(name.size() - Suffix.size(), Suffix.size(), Suffix) == 0
            && name != WorkFileName && it->is_regular_file(code))
            files.push_back(it->path());
    }
    if (code)
        error = code.message();
    std::sort(files.begin(), files.end());
    return files;
}

} // namespace

BacktestFolder readBacktestFolder(const std::string& folder, const std::vector<std::string>& categories,
                                  Notifier& notifier)
{
    BacktestFolder out;
    for (const std::filesystem::path& file : seasonFiles(folder, out.folderError)) {
        out.files.push_back(file.string());
        std::string tableText;
        // A failed read ends all reading and keeps what was gathered so far. The failing file is
        // already listed in `files`.
        if (readTableFile(file.string(), file.filename().string(), notifier, tableText) != 0) {
            out.fileUnreadable = true;
            return out;
        }
        for (const std::string& category : categories) {
            CompleteSeason complete;
            complete.category = category;
            complete.season.tableText = tableText;
            QuietNotifier quiet;
            if (buildSeason(complete.season, toCp932(category), quiet).built() && !complete.season.teams.empty()
                && seasonComplete(complete.season)) {
                // Example: "data" becomes "data/", while "data/" and "" are passed on unchanged.
                const std::string slashed = folder.empty() || folder.back() == '/' ? folder : folder + "/";
                // atoi gives 0 for a year that is not a number, and lastSeasonInFolder then
                // returns an empty last season.
                complete.lastSeason = lastSeasonInFolder(slashed, std::atoi(complete.season.seasonYear.c_str()));
                out.seasons.push_back(std::move(complete));
            }
        }
    }
    return out;
}

bool backtestSeasons(const std::vector<CompleteSeason>& seasons, const BacktestOptions& options,
                     std::vector<BacktestCase>& cases, const BacktestControl& control)
{
    const int total = static_cast<int>(seasons.size());
    BacktestOptions each = options;
    for (int i = 0; i < total; ++i) {
        // Cancel is only looked at before a season starts, so a running season finishes and the
        // cases of finished seasons stay in `cases`.
        if (control.cancel != nullptr && control.cancel->load())
            return false;
        // Only lastSeason differs between seasons; nullptr tells backtestSeason to use no prior.
        each.lastSeason = options.priorFromLastSeason ? seasons[i].lastSeason : nullptr;
        std::vector<BacktestCase> more = backtestSeason(seasons[i].season, seasons[i].category, each);
        cases.insert(cases.end(), std::make_move_iterator(more.begin()), std::make_move_iterator(more.end()));
        // Counts seasons done, e.g. (3, 10) after the third of ten.
        if (control.progress)
            control.progress(i + 1, total);
    }
    return true;
}

} // namespace tabelix::outlook
