#pragma once

#include "prediction/SimuForm.h"
#include "season/Notifier.h"
#include "season/Season.h"

#include <string>

namespace tabelix {

// Writes one side of one predicted match into the team's record: only a slot
// without result takes it (Pred -1 becomes 1), so a real result or an earlier
// prediction is never overwritten. A name not in teams shows
// "List内　見つからない" with the name as caption and records nothing; a
// matchday outside the record's arrays records nothing either.
// A draw decided on penalties carries the shoot-out's score for this side
// (penaltyFor, penaltyAgainst; -1 none), kept where the record has room.
void recordPrediction(Season& season, Notifier& notifier, const std::string& name, int md, int pts, int gf, int ga,
                      int penaltyFor = -1, int penaltyAgainst = -1);

// Turns every predicted slot of every team back into a slot without result.
// Real results stay.
void clearPredictedResults(Season& season);

// "予想画面表示": a hidden prediction window becomes visible and rebuilds its
// rows from the records; a visible one only comes to the front and keeps its
// rows and entries. w is the width of "0" in the grid font. Returns whether
// the rows were rebuilt.
bool openPredictionWindow(SimuForm& form, const Season& season, const std::string& baseTeam, int w);

// "予想を取り消す": cancels and recomputes sums and ranks; the main window
// redisplays afterwards. No confirmation, no message.
void cancelPredictions(Season& season);

} // namespace tabelix
