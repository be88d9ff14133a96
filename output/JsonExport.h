#pragma once

#include "output/CellMarks.h"
#include "output/TextEncoder.h"
#include "views/GridModel.h"

#include <string>
#include <vector>

namespace tabelix {

// A view's grid as one JSON object:
//   {"view": N, "title": "...", "fixedRows": 1, "fixedCols": F,
//    "cells": [["...", ...], ...],
//    "marks": [{"row": r, "col": c, "names": ["baseTeam", ...]}, ...]}
// cells hold every row and column as the copy text has them; texts pass
// through `encode`, which must give UTF-8. Bytes that are not UTF-8 or are
// control characters are written as \u escapes of U+FFFD or of the character.
// While predictions are applied (`predictedMatches` above 0) the object also
// holds "predicted": true and "predictedMatches": N after the title.
std::string gridJson(int view, const std::string& title, const GridModel& grid, const std::vector<CellMark>& marks,
                     const TextEncoder& encode, int predictedMatches = 0);

// A UTF-8 text as a JSON string, quotes included.
std::string jsonString(const std::string& utf8);

} // namespace tabelix
