// A results table of any bytes: build the season of a category, check what the
// records hold, then show and paint every view with and without a base team,
// on one grid and on the second grid of a two-grid layout.
//
// Input: byte 0 picks the category (bits 0-1), the layout (bit 2) and whether
// the base team is taken from the table (bit 3); byte 1 picks that team; the
// rest is the table text, code page 932.

#include "FuzzSupport.h"

using namespace tabelix;
using namespace tabelix::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2)
        return 0;
    const unsigned selector = data[0];
    const unsigned teamPick = data[1];
    std::string table(reinterpret_cast<const char*>(data + 2), size - 2);

    ViewRig rig;
    rig.state.layoutIndex = (selector & 4) ? 1 : 0;
    rig.state.slot(GridIndex::Second).view = 41;
    if (rig.build(std::move(table), categoryName(selector)) != 0) {
        FUZZ_CHECK(rig.season.teams.empty());
        FUZZ_CHECK(rig.notifier.count == 1);
        return 0;
    }
    checkSeason(rig.season);

    rig.state.baseTeam = "Non";
    showEveryView(rig.ctx);

    if (!rig.season.teams.empty()) {
        if (selector & 8)
            rig.state.baseTeam = rig.season.teams[teamPick % rig.season.teams.size()]->name;
        else
            rig.state.baseTeam = "NoSuchTeam";
        rig.state.activeGrid = rig.state.layoutIndex != 0 ? GridIndex::Second : GridIndex::First;
        rig.ctx.index = rig.state.activeGrid;
        showEveryView(rig.ctx);
        redisplayViews(rig.ctx);
        drawGrid(rig.state, GridIndex::First);
    }
    // The views sort teams and copy matchdays into the current slot; the
    // records themselves must be as the build left them.
    checkSeason(rig.season);
    return 0;
}
