#pragma once

#include "outlook/SeasonOutlook.h"

#include <cstdint>
#include <list>
#include <mutex>
#include <optional>
#include <string>
#include <utility>

namespace tabelix::outlook {

// The seasons and seed behind every chance the window and the tool show:
// view 111, the heat map and, by default, `tabelix outlook`. A whole J1 season
// from its first matchday simulates in about half a second on one core, and
// view 111's one decimal then stays within about 0.3 points of the truth.
inline constexpr int64_t ShownSeasons = 100000;
inline constexpr uint64_t ShownSeed = 1;

// Everything the counts of a simulation depend on; two states with equal keys
// give the same counts.
struct SimulationKey {
    uint64_t table = 0; // tableFingerprint: teams, results (predictions applied), open matches
    int year = 0;
    std::string category;
    int afterMatchday = 0;
    uint64_t zones = 0; // zonesFingerprint
    int64_t seasons = 0;
    uint64_t seed = 0;
    TieRules rules = TieRules::Standard;
    uint64_t modelFingerprint = 0;

    bool operator==(const SimulationKey&) const = default;
};

uint64_t tableFingerprint(const LeagueTable& table);
uint64_t zonesFingerprint(const std::vector<Zone>& zones);
// Tells apart the forecasts the outlook could fit to the same table: its
// parameters and its prior from last season.
uint64_t modelFingerprint(const SeasonOutlook& outlook);
// One number for a key, to tell jobs apart.
uint64_t keyFingerprint(const SimulationKey& key);

SimulationKey simulationKey(const SeasonOutlook& outlook, int64_t seasons, uint64_t seed);

// The results of the last few states simulated, by key, shared by every view
// and chart of the process; any thread.
class SimulationStore {
public:
    static constexpr size_t Capacity = 8;

    std::optional<SimulationResult> find(const SimulationKey& key) const;
    // Only a whole run is kept: a cancelled one, or one with fewer seasons
    // than its key, would pass for the full run.
    void store(const SimulationKey& key, const SimulationResult& result);

    // The counts of the outlook's state with the seasons and seed of
    // `options`: the stored ones, else simulated now and stored. A cancelled
    // run comes back with `cancelled` set and is not stored.
    SimulationResult resultFor(const SeasonOutlook& outlook, const SimulationOptions& options,
                               const SimulationControl& control = {});

    // Simulations resultFor has run (not found stored) so far.
    int64_t runs() const;
    void clear();

private:
    mutable std::mutex m_lock;
    std::list<std::pair<SimulationKey, SimulationResult>> m_results; // latest first
    int64_t m_runs = 0;
};

// The store of the process.
SimulationStore& simulationStore();

} // namespace tabelix::outlook
