#pragma once

#include "season/Cp932.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tabelix::test {

// A results table of a double round robin league, code page 932, CR LF ends,
// in the columns of the league's match list. teams must be even; the season
// has 2 × (teams - 1) matchdays and the first `played` of them have results
// (-1: all). Scores and attendances are deterministic.
inline std::string syntheticLeague(int teams, int played = -1, const char* year = "2026", const char* category = "J1")
{
    std::vector<std::string> names;
    for (int t = 0; t < teams; ++t) {
        char name[32];
        std::snprintf(name, sizeof name, "%03d", t + 1);
        names.push_back(toCp932(std::string("クラブ") + name));
    }
    const int rounds = teams - 1;
    const int matchdays = 2 * rounds;
    if (played < 0)
        played = matchdays;
    const std::string section = jp("第");
    const std::string daySuffix = jp("節第1日");
    const std::string weekday = jp("(土)");
    const std::string venue = jp("スタジアム");

    std::string table;
    table.reserve(static_cast<size_t>(matchdays) * static_cast<size_t>(teams / 2) * 90);
    // The circle method: team 0 stays, the others turn one place per round.
    std::vector<int> ring(teams);
    for (int t = 0; t < teams; ++t)
        ring[t] = t;
    for (int m = 1; m <= matchdays; ++m) {
        const int round = (m - 1) % rounds;
        std::vector<int> order(teams);
        order[0] = ring[0];
        for (int k = 1; k < teams; ++k)
            order[k] = ring[1 + (k - 1 + round) % rounds];
        char date[32];
        std::snprintf(date, sizeof date, "%02d/%02d/%02d", std::atoi(year) % 100, 1 + (m - 1) / 4 % 12,
                      1 + (m - 1) % 4 * 7);
        for (int k = 0; k < teams / 2; ++k) {
            int home = order[k];
            int away = order[teams - 1 - k];
            // The second half swaps home and away; alternate within a round too.
            if ((m > rounds) != (k % 2 == 1))
                std::swap(home, away);
            std::string score = "VS";
            std::string attendance;
            if (m <= played) {
                const int h = (home * 7 + away * 3 + m) % 4;
                const int a = (home * 5 + away * 11 + m * 3) % 3;
                score = std::to_string(h) + "-" + std::to_string(a);
                const int att = 5000 + (home * 997 + m * 131) % 30000;
                attendance = std::to_string(att / 1000) + "," + std::to_string(1000 + att % 1000).substr(1);
            }
            table += year;
            table += '\t';
            table += category;
            table += '\t';
            table += section + std::to_string(m) + daySuffix + '\t';
            table += std::string(date) + weekday + '\t';
            table += "14:00\t";
            table += names[home] + '\t' + score + '\t' + names[away] + '\t';
            table += venue + '\t' + attendance + "\r\n";
        }
    }
    return table;
}

} // namespace tabelix::test
