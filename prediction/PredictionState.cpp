/*
 * Writes predicted results into the season's team records and takes them back out. A slot holds a
 * prediction when its predicted flag is 1 or more and is free for one when the flag is -1. Each
 * write or clear bumps resultsVersion. Cancelling clears first, then accumulates the sums and
 * ranks the matchdays, because the ranks are computed from the sums.
 */
#include "prediction/PredictionState.h"

#include "season/Cp932.h"
#include "season/TeamRecords.h"

namespace tabelix {

void recordPrediction(Season& season, Notifier& notifier, const std::string& name, int md, int pts, int gf, int ga,
                      int penaltyFor, int penaltyAgainst)
{
    TeamRecord* team = nullptr;
    // The first record with the name is used.
    for (auto& rec : season.teams) {
        if (rec->name == name) {
            team = rec.get();
            break;
        }
    }
    if (!team) {
        notifier.messageBox(jp("List内　見つからない"), name);
        return;
    }
    // The arrays were sized for the season the record belongs to.
    if (md < 1 || md >= static_cast<int>(team->predicted.size()))
        return;
    // Any flag other than -1 means the slot already holds a result or a prediction, and it stays.
    if (team->predicted[md] != -1)
        return;
    team->predicted[md] = 1;
    // The version is bumped before the fields are written, once per recorded side.
    ++season.resultsVersion;
    team->points[md] = pts;
    team->goalsFor[md] = gf;
    team->goalsAgainst[md] = ga;
    // The penalty arrays are checked on their own, since they can be shorter than the predicted
    // array.
    if (static_cast<size_t>(md) < team->penaltyFor.size() && static_cast<size_t>(md) < team->penaltyAgainst.size()) {
        team->penaltyFor[md] = penaltyFor;
        team->penaltyAgainst[md] = penaltyAgainst;
    }
}

void clearPredictedResults(Season& season)
{
    // The version is bumped even when no slot holds a prediction.
    ++season.resultsVersion;
    for (auto& team : season.teams) {
        for (size_t md = 1; md < team->predicted.size(); ++md) {
            // Slots with a real result are left as they are.
            if (team->predicted[md] >= 1) {
                team->points[md] = -1;
                team->goalsFor[md] = -1;
                team->goalsAgainst[md] = -1;
                team->predicted[md] = -1;
                if (md < team->penaltyFor.size() && md < team->penaltyAgainst.size())
                    team->penaltyFor[md] = team->penaltyAgainst[md] = -1;
            }
        }
    }
}

bool openPredictionWindow(SimuForm& form, const Season& season, const std::string& baseTeam, int w)
{
    // A visible window keeps its rows, so nothing is rebuilt.
    if (form.visible)
        return false;
    showPredictionWindow(form, season, baseTeam, w);
    return true;
}

void cancelPredictions(Season& season)
{
    // The clear must come first: accumulate and rankMatchdays then work from records with no
    // predictions in them.
    clearPredictedResults(season);
    accumulate(season);
    rankMatchdays(season);
}

} // namespace tabelix
