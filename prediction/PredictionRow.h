#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tabelix {

// One side of one match without result, taken from one team's record at one
// matchday when the prediction window is shown. Texts are code page 932.
struct PredictionRow {
    std::string name; // the team's name
    int32_t matchday = 0; // 1..N
    std::string date; // the first 8 bytes of the record's date text
    int32_t sequence = 0; // order of the match within its matchday, shared by both sides
    char side = 'H'; // 'H' or 'A'
    int32_t rank = 0; // the team's rank in the current slot at show time
};

// The rows of the prediction window, owned by the window.
using PredictionRows = std::vector<PredictionRow>;

} // namespace tabelix
