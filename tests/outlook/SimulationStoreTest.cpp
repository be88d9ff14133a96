/*
 * Checks that SimulationStore keeps simulation counts by a SimulationKey built from the outlook,
 * the season count and the seed. resultFor returns stored counts for a known key and otherwise
 * runs a simulation, which runs() counts. find and store reach the kept entries directly. The
 * tests cover reuse, the refusal of cancelled or mismatched counts, eviction past Capacity, and a
 * key that changes with each part of the state.
 */
#include "outlook/SimulationStore.h"

#include "LeagueFixture.h"

#include <gtest/gtest.h>

#include <functional>

namespace tabelix::test {
namespace {

using namespace outlook;

// Four clubs, two matchdays played, B-D, D-A and B-C still open.
SeasonOutlook smallOutlook()
{
    SeasonOutlook o;
    o.year = 2026;
    o.category = "J1";
    o.afterMatchday = 2;
    o.table = league({ "A", "B", "C", "D" }, { "A 2-0 B", "C 1-1 D", "A 1-0 C", "B - D", "D - A", "B - C" });
    o.zones = defaultZones("J1", 2026, 4);
    o.simulation.teamCount = 4;
    return o;
}

TEST(SimulationStore, theSameStateIsSimulatedOnceAndKeptWhole)
{
    SimulationStore store;
    const SeasonOutlook o = smallOutlook();
    // 3000 seasons, seed 5.
    const SimulationOptions options { 3000, 5, 2, o.rules };
    const SimulationResult first = store.resultFor(o, options);
    EXPECT_EQ(first.seasons, 3000);
    // The third option differs but the stored counts come back and no second run happens, so that
    // option is not part of the key.
    EXPECT_EQ(store.resultFor(o, { 3000, 5, 1, o.rules }).positionCounts, first.positionCounts);
    EXPECT_EQ(store.runs(), 1);
    // Another seed is another state.
    EXPECT_NE(store.resultFor(o, { 3000, 6, 1, o.rules }).positionCounts, first.positionCounts);
    EXPECT_EQ(store.runs(), 2);

    // A cancelled run, or counts over fewer seasons than the key names, are
    // never kept to pass for the full run.
    const std::atomic<bool> cancel { true };
    SimulationControl stop;
    stop.cancel = &cancel;
    EXPECT_TRUE(store.resultFor(o, { 4000, 5, 1, o.rules }, stop).cancelled);
    EXPECT_FALSE(store.find(simulationKey(o, 4000, 5)));
    // Counts over 3000 seasons offered under a key naming 4000 are refused.
    store.store(simulationKey(o, 4000, 5), first);
    EXPECT_FALSE(store.find(simulationKey(o, 4000, 5)));

    // Only the last few states stay.
    for (uint64_t seed = 100; seed < 100 + SimulationStore::Capacity; ++seed)
        store.resultFor(o, { 10, seed, 1, o.rules });
    EXPECT_FALSE(store.find(simulationKey(o, 3000, 5)));
    EXPECT_TRUE(store.find(simulationKey(o, 10, 100)));
}

// Every field the counts depend on tells two states apart.
TEST(SimulationStore, aStateDiffersWhenAnyPartOfItsKeyDoes)
{
    SimulationStore store;
    const SeasonOutlook base = smallOutlook();
    // The key from a fresh identical outlook must equal this one, so key building does not depend
    // on anything outside the outlook, seasons and seed.
    const SimulationKey baseKey = simulationKey(base, 1000, 1);
    SimulationResult counts = store.resultFor(base, { 1000, 1, 1, base.rules });
    ASSERT_TRUE(store.find(baseKey));
    EXPECT_EQ(simulationKey(smallOutlook(), 1000, 1), baseKey);

    const std::vector<std::pair<const char*, std::function<void(SeasonOutlook&, SimulationKey&)>>> changes {
        { "a result", [](SeasonOutlook& o, SimulationKey&) { o.table.played[0].homeGoals = 3; } },
        { "a prediction applied",
          [](SeasonOutlook& o, SimulationKey&) {
              o.table.open.erase(o.table.open.begin());
              // Moves the open B-D match, teams 1 and 3, into the played list, as if a prediction
              // had been applied.
              addPlayed(o.table, { 1, 3, 1, 0 });
          } },
        { "a team's name", [](SeasonOutlook& o, SimulationKey&) { o.table.names[3] = "E"; } },
        { "the year", [](SeasonOutlook& o, SimulationKey&) { o.year = 2025; } },
        { "the category", [](SeasonOutlook& o, SimulationKey&) { o.category = "J2"; } },
        { "the matchday", [](SeasonOutlook& o, SimulationKey&) { o.afterMatchday = 1; } },
        { "a zone", [](SeasonOutlook& o, SimulationKey&) { o.zones.back().first -= 1; } },
        { "the tie rules", [](SeasonOutlook& o, SimulationKey&) { o.rules = TieRules::Season2020; } },
        { "the seasons", [](SeasonOutlook&, SimulationKey& k) { k.seasons = 999; } },
        { "the seed", [](SeasonOutlook&, SimulationKey& k) { k.seed = 2; } },
        { "the model's parameters", [](SeasonOutlook& o, SimulationKey&) { o.parameters.carryOver = 0.25; } },
        { "last season's prior",
          [](SeasonOutlook& o, SimulationKey&) {
              o.prior.assign(o.table.teamCount(), {});
              o.prior[0].attack = 1.2;
          } },
    };
    for (const auto& [what, change] : changes) {
        SeasonOutlook o = smallOutlook();
        // Starts from the base key and copies in the state parts rebuilt from the changed outlook.
        // Seasons and seed come from the changed key, so each case differs from the base in just
        // one part.
        SimulationKey key = baseKey;
        change(o, key);
        const SimulationKey made = simulationKey(o, key.seasons, key.seed);
        key.table = made.table;
        key.year = made.year;
        key.category = made.category;
        key.afterMatchday = made.afterMatchday;
        key.zones = made.zones;
        key.rules = made.rules;
        key.modelFingerprint = made.modelFingerprint;
        EXPECT_FALSE(key == baseKey) << what;
        // The fingerprint must differ as well, not only the full comparison.
        EXPECT_NE(keyFingerprint(key), keyFingerprint(baseKey)) << what;
        EXPECT_FALSE(store.find(key)) << what;
    }
    // After all the lookups the base entry is still kept, with its counts unchanged.
    EXPECT_EQ(store.find(baseKey)->positionCounts, counts.positionCounts);
}

} // namespace
} // namespace tabelix::test
