#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

namespace tabelix {

// The columns of a match-list row as the league publishes them; further
// columns (up to MaxColumns) are kept by number.
namespace GameColumn {
enum Index : size_t {
    Year = 0,
    Competition = 1,
    Matchday = 2,
    Date = 3,
    KickOff = 4,
    Home = 5,
    Score = 6,
    Away = 7,
    Stadium = 8,
    Attendance = 9,
};
} // namespace GameColumn

// One accepted line of the results table. The column texts point into the
// season's tableText and stay valid until the next clearSeason.
struct GameRow {
    static constexpr int MaxColumns = 20;

    // Columns 0..19; an absent column is an empty view.
    std::array<std::string_view, MaxColumns> columns {};
    int32_t rowNumber = 0;
    int32_t matchday = 0;
    // The row's place in Season::groups, -1 in a season without groups.
    int32_t group = -1;
    // A play-off leg: its Matchday is the leg, 1 or 2.
    bool playOff = false;
};

using GameList = std::vector<GameRow>;

} // namespace tabelix
