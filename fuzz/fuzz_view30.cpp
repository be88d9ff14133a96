// The matchday entry of view 30 holds whatever the user typed: any bytes as
// matchdayEntry, then view 30 shown and painted on a built mid-season league.

#include "FuzzSupport.h"
#include "SyntheticLeague.h"

using namespace tabelix;
using namespace tabelix::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const std::string table = test::syntheticLeague(6, 5);
    ViewRig rig;
    FUZZ_CHECK(rig.build(table, "J1") == 0);
    rig.state.matchdayEntry.assign(reinterpret_cast<const char*>(data), size);
    showView(rig.ctx, 30);
    drawGrid(rig.state, GridIndex::First);
    // Another view afterwards draws over what view 30 left.
    showView(rig.ctx, 10);
    drawGrid(rig.state, GridIndex::First);
    checkSeason(rig.season);
    return 0;
}
