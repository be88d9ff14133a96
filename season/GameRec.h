#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

namespace tabelix {

// One accepted line of the results table. The column texts point into the
// season's TableText and stay valid until the next ClearSeason.
struct GameRec {
    static constexpr int MaxColumns = 20;

    // Columns 0..19; an absent column is an empty view.
    std::array<std::string_view, MaxColumns> Col {};
    int32_t RowNo = 0;
    int32_t Matchday = 0;
    // The row's place in Season::groups, -1 in a season without groups.
    int32_t group = -1;
    // A play-off leg: its Matchday is the leg, 1 or 2.
    bool playOff = false;
};

using GameList = std::vector<GameRec>;

} // namespace tabelix
