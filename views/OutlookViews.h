#pragma once

#include "outlook/SeasonOutlook.h"
#include "views/ViewCatalogue.h"
#include "views/ViewEntry.h"

#include <cstdint>
#include <span>

namespace tabelix {

// Views 110 to 112, the season outlook, and the "見通し" menu that holds them.
//   110 "公式順位": the official order with the criterion that decided each
//       row, the points, the matches left, the most points still possible and
//       the best and worst final position.
//   111 "順位確率": the simulated probability of each final position, a heat
//       map with the zone boundaries drawn as lines.
//   112 "確定・可能性": per team and zone 確定 / 可能性あり / 可能性なし and the
//       points that settle it.
std::span<const ViewEntry> outlookViewEntries();
std::span<const CatalogueItem> outlookCatalogue();

// The outlook of the season as the views see it: the table as built, with
// the predictions applied, the season's own tie-break chain and zones.
outlook::SeasonOutlook seasonOutlook(const Season& season);

// The window runs the simulation in a worker and leaves its result here;
// view 111 shows it while the table it was run on stays the same, and runs a
// small simulation of its own otherwise.
uint64_t outlookFingerprint(const outlook::LeagueTable& table);
void storeOutlookSimulation(uint64_t fingerprint, const outlook::SimulationResult& result);

// Seasons view 111 simulates by itself, and the window by default.
inline constexpr int64_t ViewSeasons = 20000;
inline constexpr int64_t WindowSeasons = 1000000;

} // namespace tabelix
