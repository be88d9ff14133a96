/*
 * Summarises a season file as each club's final position and fitted strengths per category, and
 * turns that summary into priors for the next season's teams. lastSeasonInFolder reads the
 * previous year's file from a folder. It reuses the parsed result while the file's size and
 * modification time are unchanged, under a lock shared by all threads. teamPriors matches this
 * season's teams to last season's clubs by name, following renames. It shifts clubs that changed
 * category by the gap between relegated and promoted clubs and gives unknown clubs the mean of
 * last season's bottom clubs. Finally it shrinks every strength toward the league mean by
 * carryOver.
 */
#include "outlook/LastSeason.h"

#include "outlook/OfficialOrder.h"
#include "season/AtomicFile.h"
#include "season/BuildSeason.h"
#include "season/Cp932.h"
#include "season/DataFiles.h"
#include "season/Season.h"

#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <map>
#include <mutex>
#include <utility>

namespace tabelix::outlook {

namespace {

// Discards build messages, since a file lacking a category is normal here.
class SilentNotifier : public Notifier {
public:
    void messageBox(const std::string&, const std::string&) override { }
};

const char* const Categories[] = { "J1", "J2", "J3" };

// A full season says much of a club: its own goals weigh most.
constexpr double LastSeasonPriorMatches = 6.0;

// How many clubs at each end of a table stand for the movers when the movers
// themselves are not known.
constexpr int MoverCount = 3;

// Clubs whose short name in the league's lists changed from one season to
// the next: the old name, then the one used since.
const std::vector<std::pair<std::string, std::string>>& renamedClubs()
{
    static const std::vector<std::pair<std::string, std::string>> renamed {
        { toCp932("F東京"), toCp932("FC東京") }, // written so until 2014
        { toCp932("草津"), toCp932("群馬") }, // the same club, renamed for 2013
    };
    return renamed;
}

// A club's name as the latest lists write it.
const std::string& currentName(const std::string& name)
{
    // Maps old names to new ones only; any name not listed passes through unchanged.
    for (const auto& [old, now] : renamedClubs())
        if (name == old)
            return now;
    return name;
}

// Index 0 is the top level; any other category gives -1.
int level(const std::string& category)
{
    for (int i = 0; i < 3; ++i)
        if (category == Categories[i])
            return i;
    return -1;
}

// Log strengths of a group of clubs, averaged.
struct LogStrength {
    double attack = 0;
    double defence = 0;
    int clubs = 0;

    void add(const ClubStrength& club)
    {
        attack += std::log(club.attack);
        defence += std::log(club.defence);
        ++clubs;
    }
    LogStrength mean() const
    {
        // An empty group means log 0, which is strength 1.
        return clubs > 0 ? LogStrength { attack / clubs, defence / clubs, clubs } : LogStrength {};
    }
};

} // namespace

LastSeason lastSeasonFromText(const std::string& tableText, const std::string& file)
{
    LastSeason last;
    last.file = file;
    SilentNotifier notifier;
    for (const char* category : Categories) {
        Season season;
        season.tableText = tableText;
        // A category that fails to build, has no teams or has no played matches adds no clubs.
        if (!buildSeason(season, category, notifier).built() || season.teams.empty())
            continue;
        const LeagueTable table = leagueFromSeason(season);
        if (table.played.empty())
            continue;
        const GoalModel model = fitGoalModel(table, {}, LastSeasonPriorMatches);
        // Positions follow that year's official ordering rules, so position 1 is the champion.
        const std::vector<OrderRow> order = officialOrder(table, rulesForYear(std::atoi(season.seasonYear.c_str())));
        for (size_t p = 0; p < order.size(); ++p) {
            const int team = order[p].team;
            last.clubs.push_back(
                { table.names[team], category, static_cast<int>(p) + 1, model.attack[team], model.defence[team] });
        }
    }
    return last;
}

std::shared_ptr<const LastSeason> lastSeasonInFolder(const std::string& folder, int year)
{
    static std::mutex lock;
    struct Kept {
        int64_t size = -1;
        int64_t modified = 0;
        std::shared_ptr<const LastSeason> season;
    };
    static std::map<std::string, Kept> kept;

    // An unparsable year arrives as 0 and yields a season with no clubs.
    if (year <= 1 || folder.empty())
        return std::make_shared<const LastSeason>();
    const std::string name = seasonFileName(std::to_string(year - 1));
    const std::string path = nativePath(folder, name);
    struct stat info { };
    // A missing or non-regular file gives an empty result, which is not cached.
    if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode))
        return std::make_shared<const LastSeason>();
    // Nanosecond modification time together with size tells a rewritten file apart.
    const int64_t modified = static_cast<int64_t>(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec;
    // The lock is held through reading and parsing, so each change of a file is parsed once and
    // other callers wait.
    std::lock_guard<std::mutex> guard(lock);
    Kept& entry = kept[path];
    // operator[] creates new entries with size -1 and no season, so a new entry never matches.
    if (entry.season && entry.size == info.st_size && entry.modified == modified)
        return entry.season;
    std::string bytes;
    // A failed read leaves the entry without a season, so the next call tries again.
    if (!readWholeFile(path, bytes))
        return std::make_shared<const LastSeason>();
    // A results file ends its text at the first NUL.
    bytes.resize(std::min(bytes.size(), bytes.find('\0')));
    entry = { static_cast<int64_t>(info.st_size), modified,
              std::make_shared<const LastSeason>(lastSeasonFromText(bytes, name)) };
    return entry.season;
}

std::vector<TeamPrior> teamPriors(const LeagueTable& table, const std::string& category, const LastSeason& last,
                                  const ForecastParameters& parameters)
{
    const int n = table.teamCount();
    const int here = level(category);
    // An unknown category, or no clubs of it last season, gives empty priors, which the fit treats
    // as the league average.
    if (here < 0)
        return {};
    std::map<std::string, const ClubStrength*> byName;
    std::array<int, 3> clubsIn {};
    for (const ClubStrength& club : last.clubs) {
        // Clubs sharing a current name overwrite one another; the last one wins.
        byName[currentName(club.name)] = &club;
        const int l = level(club.category);
        if (l >= 0)
            ++clubsIn[l];
    }
    if (clubsIn[here] == 0)
        return {};
    std::vector<TeamPrior> priors(n);
    std::map<std::string, int> thisSeason;
    for (int t = 0; t < n; ++t)
        thisSeason[currentName(table.names[t])] = t;

    // The step from category `upper` + 1 to `upper` on the log scale: the
    // clubs that went down are taken to be as strong as those that came up.
    const auto step = [&](int upper) {
        LogStrength down;
        LogStrength up;
        const int lower = upper + 1;
        for (const ClubStrength& club : last.clubs) {
            const int l = level(club.category);
            const bool inTable = thisSeason.count(club.name) > 0;
            // When this table is the upper level, lower clubs now present were promoted and absent
            // clubs from upper's bottom half were relegated. When it is the lower level, the roles
            // mirror. With 20 clubs, "bottom half" means position above 10.
            if (here == upper) {
                if (l == lower && inTable)
                    up.add(club);
                if (l == upper && !inTable && club.position > clubsIn[upper] / 2)
                    down.add(club);
            } else if (here == lower) {
                if (l == upper && inTable)
                    down.add(club);
                if (l == lower && !inTable && club.position <= clubsIn[lower] / 2)
                    up.add(club);
            }
        }
        // Falls back to the bottom three of the upper level and the top three of the lower level.
        if (down.clubs == 0 || up.clubs == 0) {
            down = {};
            up = {};
            for (const ClubStrength& club : last.clubs) {
                const int l = level(club.category);
                if (l == upper && club.position > clubsIn[upper] - MoverCount)
                    down.add(club);
                if (l == lower && club.position <= MoverCount)
                    up.add(club);
            }
        }
        const LogStrength d = down.mean();
        const LogStrength u = up.mean();
        // The offset is the relegated clubs' mean log strength minus the promoted clubs'. It is
        // unknown when either group is empty.
        return std::pair<LogStrength, bool> { { d.attack - u.attack, d.defence - u.defence, 1 },
                                              down.clubs > 0 && up.clubs > 0 };
    };

    LogStrength newcomer;
    for (const ClubStrength& club : last.clubs)
        if (level(club.category) == here && club.position > clubsIn[here] - MoverCount)
            newcomer.add(club);
    newcomer = newcomer.mean();

    // carryOver is held within 0 to 1; 0 gives every team strength 1.0.
    const double keep = std::clamp(parameters.carryOver, 0.0, 1.0);
    for (int t = 0; t < n; ++t) {
        LogStrength s = newcomer;
        const auto found = byName.find(currentName(table.names[t]));
        if (found != byName.end()) {
            const ClubStrength& club = *found->second;
            const int from = level(club.category);
            LogStrength own;
            own.add(club);
            bool placed = from == here;
            if (from >= 0 && from != here) {
                // Walk one category at a time toward this one.
                placed = true;
                // Steps one level at a time; an unknown gap stops the walk, and the club then
                // falls back to the newcomer strength.
                for (int l = from; l != here && placed; l += (here > l ? 1 : -1)) {
                    // upper is the smaller index of the two adjacent levels.
                    const int upper = std::min(l, l + (here > l ? 1 : -1));
                    const auto [offset, known] = step(upper);
                    placed = known;
                    // Example: with a relegated mean of -0.2 and a promoted mean of 0.25 the
                    // offset is -0.45, so a J2 club at 0.1 moving to J1 becomes -0.35.
                    const double sign = here > l ? -1.0 : 1.0; // moving down the scale is weaker
                    own.attack += sign * offset.attack;
                    own.defence += sign * offset.defence;
                }
            }
            if (placed)
                s = own;
        }
        // Example: with keep 0.6 and log attack -0.35, the prior attack is exp(-0.21) ≈ 0.81.
        priors[t] = { std::exp(keep * s.attack), std::exp(keep * s.defence) };
    }
    return priors;
}

} // namespace tabelix::outlook
