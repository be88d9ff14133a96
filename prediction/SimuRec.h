#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tabelix {

// One side of one match without result, taken from one team's record at one
// matchday when the prediction window is shown. Texts are code page 932.
struct SimuRec {
    std::string Name; // the team's name
    int32_t Matchday = 0; // 1..N
    std::string Date; // the first 8 bytes of the record's date text
    int32_t Seq = 0; // order of the match within its matchday, shared by both sides
    char Side = 'H'; // 'H' or 'A'
    int32_t Rank = 0; // the team's rank in the current slot at show time
};

// The rows of the prediction window, owned by the window.
using SimuList = std::vector<SimuRec>;

} // namespace tabelix
