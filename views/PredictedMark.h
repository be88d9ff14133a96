#pragma once

#include "views/WindowModel.h"

#include <string>

namespace tabelix {

// Marks the window as showing predictions: while `matches` predicted matches
// are applied, both grid titles and the message line begin with
// "予想反映中: N試合" and the title bars take the predicted colours; with 0 the
// marks go and the usual colours come back. Safe to call again: an old mark
// is replaced, never repeated.
void markPredictedState(WindowModel& state, int matches);

// The text without the mark markPredictedState put before it.
std::string withoutPredictedMark(const std::string& text);

} // namespace tabelix
