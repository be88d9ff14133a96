#include "prediction/PredictionState.h"

#include "season/Cp932.h"
#include "season/TeamRecords.h"

namespace tabelix {

void RecordPrediction(Season& season, Notifier& notifier, const std::string& name, int md, int pts, int gf, int ga)
{
    TeamRec* team = nullptr;
    for (auto& rec : season.TeamL) {
        if (rec->Name == name) {
            team = rec.get();
            break;
        }
    }
    if (!team) {
        notifier.messageBox(jp("List内　見つからない"), name);
        return;
    }
    // The arrays were sized for the season the record belongs to.
    if (md < 1 || md >= static_cast<int>(team->Pred.size()))
        return;
    if (team->Pred[md] != -1)
        return;
    team->Pred[md] = 1;
    ++season.ResultsVersion;
    team->Pts[md] = pts;
    team->GF[md] = gf;
    team->GA[md] = ga;
}

void clearPredictedResults(Season& season)
{
    ++season.ResultsVersion;
    for (auto& team : season.TeamL) {
        for (size_t md = 1; md < team->Pred.size(); ++md) {
            if (team->Pred[md] >= 1) {
                team->Pts[md] = -1;
                team->GF[md] = -1;
                team->GA[md] = -1;
                team->Pred[md] = -1;
            }
        }
    }
}

bool openPredictionWindow(SimuForm& form, const Season& season, const std::string& baseTeam, int w)
{
    if (form.Visible)
        return false;
    showPredictionWindow(form, season, baseTeam, w);
    return true;
}

void cancelPredictions(Season& season)
{
    clearPredictedResults(season);
    Accumulate(season);
    RankMatchdays(season);
}

} // namespace tabelix
