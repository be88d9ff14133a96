/*
 * Computes fingerprints of a league table, its zones, the forecast model and a whole simulation
 * key, and keeps a small mutex-guarded list of recent simulation results looked up by key.
 * resultFor builds the key, returns a stored result when one matches, and otherwise simulates a
 * copy of the outlook and offers the result to store. store keeps each key once, newest first, and
 * drops the oldest beyond Capacity.
 */
#include "outlook/SimulationStore.h"

#include <bit>

namespace tabelix::outlook {

namespace {

// FNV-1a, eight bytes a value.
class Fingerprint {
public:
    void add(int64_t value)
    {
        for (int k = 0; k < 8; ++k) {
            // Byte k of the value, lowest first: add(1) hashes a 1 and then seven zero bytes, and
            // a negative value hashes the bytes of its two's complement.
            m_hash ^= static_cast<uint64_t>(value >> (8 * k)) & 0xFF;
            m_hash *= 1099511628211ull;
        }
    }
    void add(const std::string& text)
    {
        // The length goes first so that names split differently hash differently, as "ab","c"
        // against "a","bc".
        add(static_cast<int64_t>(text.size()));
        for (const char c : text) {
            m_hash ^= static_cast<unsigned char>(c);
            m_hash *= 1099511628211ull;
        }
    }
    uint64_t value() const { return m_hash; }

private:
    uint64_t m_hash = 1469598103934665603ull;
};

} // namespace

uint64_t tableFingerprint(const LeagueTable& table)
{
    Fingerprint f;
    f.add(table.teamCount());
    for (const std::string& name : table.names)
        f.add(name);
    for (const TeamTotals& t : table.totals) {
        for (const int v : { t.points, t.played, t.wins, t.draws, t.losses, t.goalsFor, t.goalsAgainst })
            f.add(v);
    }
    // Each list is preceded by its count, so a match cannot pass for a played one in one table and
    // an open one in another.
    f.add(static_cast<int64_t>(table.played.size()));
    for (const PlayedMatch& m : table.played) {
        for (const int v : { m.home, m.away, m.homeGoals, m.awayGoals })
            f.add(v);
    }
    // Regular tables keep the fingerprint they always had.
    if (table.pointsRule == PointsRule::PenaltyShootout) {
        // A marker ahead of the penalty goals, hashed only for shootout tables.
        f.add(1);
        for (const PlayedMatch& m : table.played) {
            f.add(m.penaltyHome);
            f.add(m.penaltyAway);
        }
    }
    f.add(static_cast<int64_t>(table.open.size()));
    for (const OpenMatch& m : table.open) {
        for (const int v : { m.home, m.away, m.matchday })
            f.add(v);
    }
    return f.value();
}

uint64_t zonesFingerprint(const std::vector<Zone>& zones)
{
    Fingerprint f;
    f.add(static_cast<int64_t>(zones.size()));
    for (const Zone& z : zones) {
        f.add(z.name);
        for (const int v : { z.first, z.last, z.toAvoid ? 1 : 0 })
            f.add(v);
    }
    return f.value();
}

uint64_t modelFingerprint(const SeasonOutlook& outlook)
{
    // The parameters and the prior, bit for bit: a changed file of last
    // season changes the prior and so the chances.
    Fingerprint f;
    // Hashes the exact bits of each double, so any change to a parameter, even in its last bit or
    // from 0.0 to -0.0, gives another fingerprint.
    const auto add = [&f](double value) { f.add(std::bit_cast<int64_t>(value)); };
    add(outlook.parameters.priorMatches);
    add(outlook.parameters.carryOver);
    add(outlook.parameters.uncertainty);
    f.add(outlook.parameters.scenarios);
    f.add(static_cast<int64_t>(outlook.prior.size()));
    for (const TeamPrior& prior : outlook.prior) {
        add(prior.attack);
        add(prior.defence);
    }
    return f.value();
}

uint64_t keyFingerprint(const SimulationKey& key)
{
    Fingerprint f;
    f.add(static_cast<int64_t>(key.table));
    f.add(key.year);
    f.add(key.category);
    f.add(key.afterMatchday);
    f.add(static_cast<int64_t>(key.zones));
    f.add(key.seasons);
    f.add(static_cast<int64_t>(key.seed));
    f.add(static_cast<int64_t>(key.rules));
    f.add(static_cast<int64_t>(key.modelFingerprint));
    return f.value();
}

SimulationKey simulationKey(const SeasonOutlook& outlook, int64_t seasons, uint64_t seed)
{
    return { tableFingerprint(outlook.table),
             outlook.year,
             outlook.category,
             outlook.afterMatchday,
             zonesFingerprint(outlook.zones),
             seasons,
             seed,
             outlook.rules,
             modelFingerprint(outlook) };
}

std::optional<SimulationResult> SimulationStore::find(const SimulationKey& key) const
{
    std::lock_guard<std::mutex> lock(m_lock);
    // A linear scan over at most Capacity entries; the match is copied out while the lock is held.
    for (const auto& [stored, result] : m_results) {
        if (stored == key)
            return result;
    }
    return std::nullopt;
}

void SimulationStore::store(const SimulationKey& key, const SimulationResult& result)
{
    // A cancelled or short run is turned away before the lock is taken.
    if (result.cancelled || result.seasons != key.seasons)
        return;
    std::lock_guard<std::mutex> lock(m_lock);
    // An equal key is removed first, so each key is held once and moves to the front.
    std::erase_if(m_results, [&key](const auto& entry) { return entry.first == key; });
    m_results.emplace_front(key, result);
    // Drops the oldest entry, keeping the list at Capacity.
    if (m_results.size() > Capacity)
        m_results.pop_back();
}

SimulationResult SimulationStore::resultFor(const SeasonOutlook& outlook, const SimulationOptions& options,
                                            const SimulationControl& control)
{
    const SimulationKey key = simulationKey(outlook, options.seasons, options.seed);
    // find and store lock separately, so two threads asking for the same new key can both
    // simulate; the later store replaces the earlier one.
    if (std::optional<SimulationResult> stored = find(key))
        return std::move(*stored);
    {
        std::lock_guard<std::mutex> lock(m_lock);
        // Counts every run started here, cancelled ones included.
        ++m_runs;
    }
    // The outlook is copied so the caller's stays untouched; the counts are then read from the
    // copy's simulation.
    SeasonOutlook run = outlook;
    simulate(run, options, control);
    store(key, run.simulation);
    return std::move(run.simulation);
}

int64_t SimulationStore::runs() const
{
    std::lock_guard<std::mutex> lock(m_lock);
    return m_runs;
}

void SimulationStore::clear()
{
    std::lock_guard<std::mutex> lock(m_lock);
    m_results.clear();
}

SimulationStore& simulationStore()
{
    // A function-local static, built once on first call even when several threads call at the same
    // time.
    static SimulationStore store;
    return store;
}

} // namespace tabelix::outlook
