#pragma once

#include "outlook/ForecastModel.h"
#include "outlook/LeagueTable.h"

#include <memory>
#include <string>
#include <vector>

namespace tabelix::outlook {

// A club as last season's file shows it: its category, its position in the
// table after the last result and its fitted strengths, as factors on that
// category's mean. Names and categories are code page 932.
struct ClubStrength {
    std::string name;
    std::string category; // "J1", "J2", "J3"
    int position = 0;
    double attack = 1.0;
    double defence = 1.0;
};

// Last season's clubs in every category its file holds, by the names the
// league's latest lists give them (FC東京 for the F東京 of lists up to 2014).
struct LastSeason {
    std::string file; // the file's name, for the user: "2018VK.VKG"
    std::vector<ClubStrength> clubs;

    bool empty() const { return clubs.empty(); }
};

// Builds every category a season file's text holds and fits each category's
// played matches.
LastSeason lastSeasonFromText(const std::string& tableText, const std::string& file);

// The season file of the year before `year` in `folder` (`folder` ends with
// '/'), read once and kept while the file stays the same; empty when the
// folder holds none.
std::shared_ptr<const LastSeason> lastSeasonInFolder(const std::string& folder, int year);

// What the forecast believes of each team of `table` (a season of
// `category`) before its matches: last season's strengths, carried over in
// part. A club that was in another category is put on this category's scale
// by the difference between the clubs that moved between the two (last
// season's bottom three of the upper and top three of the lower category when
// the movers are unknown); a club the file does not know starts as last
// season's bottom three of this category. Without last season's rows of the
// category every team starts at the league mean.
std::vector<TeamPrior> teamPriors(const LeagueTable& table, const std::string& category, const LastSeason& last,
                                  const ForecastParameters& parameters);

} // namespace tabelix::outlook
