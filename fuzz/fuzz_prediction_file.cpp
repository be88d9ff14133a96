// A prediction file of any bytes read into the prediction grid of a
// mid-season league, then applied: real results stay as they were, the
// records keep their invariants, every view still shows and paints, and
// cancelling the predictions gives back the season as built.
//
// Input: byte 0 picks the loaded season's year and category (so the file's
// "YYYY="/"L=" lines are compared with different seasons); the rest is the file.

#include "FuzzSupport.h"
#include "SyntheticLeague.h"

#include "prediction/ApplyPredictions.h"
#include "prediction/PredictionFile.h"
#include "prediction/PredictionState.h"
#include "prediction/SimuForm.h"

using namespace tabelix;
using namespace tabelix::fuzz;

namespace {

struct Snapshot {
    std::vector<std::vector<int32_t>> Pts, GF, GA, CumPts, Rank;
    std::vector<std::string> Names;
};

Snapshot snapshot(const Season& season)
{
    Snapshot s;
    for (const auto& t : season.TeamL) {
        s.Names.push_back(t->Name);
        s.Pts.push_back(t->Pts);
        s.GF.push_back(t->GF);
        s.GA.push_back(t->GA);
        s.CumPts.push_back(t->CumPts);
        s.Rank.push_back(t->Rank);
    }
    return s;
}

bool sameSeason(const Snapshot& a, const Snapshot& b)
{
    return a.Names == b.Names && a.Pts == b.Pts && a.GF == b.GF && a.GA == b.GA && a.CumPts == b.CumPts
        && a.Rank == b.Rank;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    static const char* const years[] = { "2026", "2019", "2026.27" };
    const unsigned selector = data[0];
    ViewRig rig;
    const std::string table = test::syntheticLeague(6, 5, years[selector % 3], categoryName(selector / 3));
    FUZZ_CHECK(rig.build(table, categoryName(selector / 3)) == 0);
    const Snapshot built = snapshot(rig.season);

    SimuForm form;
    showPredictionWindow(form, rig.season, "Non", 8);
    readPredictionText(form.Grid, std::string_view(reinterpret_cast<const char*>(data + 1), size - 1), rig.season,
                       rig.notifier);
    applyPredictions(form.Grid, rig.season, rig.notifier);
    checkSeason(rig.season);
    for (const auto& t : rig.season.TeamL) {
        size_t i = 0;
        while (built.Names[i] != t->Name)
            ++i;
        for (int m = 1; m <= rig.season.MatchdayCount; ++m) {
            if (built.Pts[i][m] >= 0)
                FUZZ_CHECK(t->Pred[m] == 0 && t->Pts[m] == built.Pts[i][m] && t->GF[m] == built.GF[i][m]);
        }
    }
    showEveryView(rig.ctx);

    clearPredictedResults(rig.season);
    Accumulate(rig.season);
    RankMatchdays(rig.season);
    FUZZ_CHECK(sameSeason(snapshot(rig.season), built));
    return 0;
}
