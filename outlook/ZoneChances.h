#pragma once

#include "outlook/SeasonSimulation.h"
#include "outlook/Zones.h"

#include <cstdint>

namespace tabelix::outlook {

// How often the team ended inside the zone over the simulated seasons: its
// counts summed over the zone's positions. Zones may overlap; each is
// counted on its own.
int64_t zoneCount(const SimulationResult& result, int team, const Zone& zone);

// The chance of the zone for the team (0 to 1): the sum of its position
// chances over the zone's positions; 0 when no season was simulated.
double zoneProbability(const SimulationResult& result, int team, const Zone& zone);

} // namespace tabelix::outlook
