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
    std::vector<std::vector<int32_t>> points, goalsFor, goalsAgainst, cumulativePoints, rank;
    std::vector<std::string> names;
};

Snapshot snapshot(const Season& season)
{
    Snapshot s;
    for (const auto& t : season.teams) {
        s.names.push_back(t->name);
        s.points.push_back(t->points);
        s.goalsFor.push_back(t->goalsFor);
        s.goalsAgainst.push_back(t->goalsAgainst);
        s.cumulativePoints.push_back(t->cumulativePoints);
        s.rank.push_back(t->rank);
    }
    return s;
}

bool sameSeason(const Snapshot& a, const Snapshot& b)
{
    return a.names == b.names && a.points == b.points && a.goalsFor == b.goalsFor && a.goalsAgainst == b.goalsAgainst
        && a.cumulativePoints == b.cumulativePoints && a.rank == b.rank;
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
    readPredictionText(form.grid, std::string_view(reinterpret_cast<const char*>(data + 1), size - 1), rig.season,
                       rig.notifier);
    applyPredictions(form.grid, rig.season, rig.notifier);
    checkSeason(rig.season);
    for (const auto& t : rig.season.teams) {
        size_t i = 0;
        while (built.names[i] != t->name)
            ++i;
        for (int m = 1; m <= rig.season.matchdayCount; ++m) {
            if (built.points[i][m] >= 0)
                FUZZ_CHECK(t->predicted[m] == 0 && t->points[m] == built.points[i][m]
                           && t->goalsFor[m] == built.goalsFor[i][m]);
        }
    }
    showEveryView(rig.ctx);

    clearPredictedResults(rig.season);
    accumulate(rig.season);
    rankMatchdays(rig.season);
    FUZZ_CHECK(sameSeason(snapshot(rig.season), built));
    return 0;
}
