/*
 * Tests the forecast model and the previous-season data behind it. fitForecastModel blends
 * per-team priors with played results into a fitted GoalModel and draws seeded scenario models
 * around that fit. The tests check that simulateSeasons gives the same counts for a seed however
 * many threads run it, and that matchChances gives match probabilities. A fixture reads a previous
 * season's file into LastSeason. teamPriors turns those club strengths into priors for the current
 * table. lastSeasonInFolder must pick only the file of the year before.
 */
#include "outlook/ForecastModel.h"

#include "LeagueFixture.h"
#include "outlook/LastSeason.h"
#include "outlook/SeasonSimulation.h"
#include "season/Cp932.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tabelix::outlook {
namespace {

// Searches the clubs linearly by name, comparing against the toCp932 form of the UTF-8 literal.
// Returns nullptr when no club matches, so callers assert before dereferencing.
const ClubStrength* club(const LastSeason& last, const std::string& name)
{
    for (const ClubStrength& c : last.clubs)
        if (c.name == toCp932(name))
            return &c;
    return nullptr;
}

TEST(ForecastModel, thePriorHoldsUntilMatchesOutweighIt)
{
    // Team 0 starts as a strong attacker with a tight defence and team 1 as the reverse, so any
    // pull toward level shows up against clear starting values.
    const std::vector<TeamPrior> prior { { 1.4, 0.7 }, { 0.7, 1.4 } };
    ForecastParameters parameters;
    parameters.uncertainty = 0;
    // Nothing played: the prior is the model.
    const ForecastModel none = fitForecastModel(test::league({ "A", "B" }, { "A - B" }), prior, parameters, 1);
    // With no match played the fit equals the prior exactly, hence DOUBLE_EQ rather than NEAR.
    EXPECT_DOUBLE_EQ(none.fitted.attack[0], 1.4);
    EXPECT_DOUBLE_EQ(none.fitted.defence[1], 1.4);
    EXPECT_TRUE(none.scenarios.empty());
    // Twenty meetings where B scores as much as A: they end close, A still ahead.
    std::vector<std::string> level;
    for (int i = 0; i < 10; ++i) {
        level.push_back("A 1-1 B");
        level.push_back("B 1-1 A");
    }
    // Twenty level results pull the attacks together: A's falls below its prior of 1.4 and B's
    // rises above 0.7, yet the prior still keeps A ahead.
    const ForecastModel some = fitForecastModel(test::league({ "A", "B" }, level), prior, parameters, 1);
    EXPECT_GT(some.fitted.attack[0], some.fitted.attack[1]);
    EXPECT_LT(some.fitted.attack[0], 1.4);
    EXPECT_GT(some.fitted.attack[1], 0.7);
    // Adds 400 more level results, 420 in all, enough for the data to outweigh the prior so the
    // two attacks end within 10% of each other.
    for (int i = 0; i < 200; ++i) {
        level.push_back("A 1-1 B");
        level.push_back("B 1-1 A");
    }
    const ForecastModel many = fitForecastModel(test::league({ "A", "B" }, level), prior, parameters, 1);
    EXPECT_NEAR(many.fitted.attack[0] / many.fitted.attack[1], 1.0, 0.1);
}

TEST(ForecastModel, scenariosSpreadAroundTheFitAndFollowTheSeed)
{
    Season season;
    ASSERT_TRUE(test::loadRealSeason("2019VK.VKG", "J1", season));
    const LeagueTable table = leagueFromSeason(season, 11);
    ForecastParameters parameters;
    const ForecastModel model = fitForecastModel(table, {}, parameters, 7);
    // One scenario model is drawn for each of ForecastParameters::scenarios.
    ASSERT_EQ(model.scenarios.size(), static_cast<size_t>(parameters.scenarios));
    double logSum = 0;
    double logSquares = 0;
    // Measures team 0's drawn attack on a log scale relative to the fit; the standard deviation is
    // the square root of the mean of squares minus the square of the mean.
    for (const GoalModel& drawn : model.scenarios) {
        const double d = std::log(drawn.attack[0] / model.fitted.attack[0]);
        logSum += d;
        logSquares += d * d;
    }
    const double k = static_cast<double>(model.scenarios.size());
    const double spread = std::sqrt(logSquares / k - (logSum / k) * (logSum / k));
    // About 15 goals and 20 matches' prior after eleven matchdays: a spread near 1/sqrt(40).
    EXPECT_GT(spread, 0.08);
    EXPECT_LT(spread, 0.25);
    // Refitting with seed 7 reproduces scenario 5 exactly, while seed 8 changes it, so the
    // scenarios follow the seed and are not fixed.
    EXPECT_EQ(fitForecastModel(table, {}, parameters, 7).scenarios[5].attack, model.scenarios[5].attack);
    EXPECT_NE(fitForecastModel(table, {}, parameters, 8).scenarios[5].attack, model.scenarios[5].attack);
}

TEST(ForecastModel, sameSeedSameCountsWhateverTheThreads)
{
    Season season;
    ASSERT_TRUE(test::loadRealSeason("2019VK.VKG", "J1", season));
    const LeagueTable table = leagueFromSeason(season, 20);
    const ForecastModel model = fitForecastModel(table, {}, ForecastParameters {}, 3);
    // Runs 6000 seasons with seed 3 on the given thread count; the result must not depend on how
    // the seasons are split among threads.
    const auto run = [&](int threads) {
        return simulateSeasons(table, model, { 6000, 3, threads, TieRules::Standard });
    };
    const SimulationResult one = run(1);
    EXPECT_EQ(one.positionCounts, run(2).positionCounts);
    EXPECT_EQ(one.pointTotals, run(3).pointTotals);
}

TEST(ForecastModel, matchChancesSumToOneAndFavourTheStronger)
{
    const LeagueTable table = test::league({ "A", "B" }, { "A 3-0 B", "B 0-2 A", "A - B" });
    const ForecastModel model = fitForecastModel(table, {}, ForecastParameters {}, 1);
    // The sum to one is checked for both orderings of the pair.
    for (const auto& [home, away] : { std::pair { 0, 1 }, std::pair { 1, 0 } }) {
        const MatchChances c = matchChances(model, home, away);
        EXPECT_NEAR(c.homeWin + c.draw + c.awayWin, 1.0, 1e-9);
    }
    // A won both played matches, 3-0 and 2-0, so A must be favoured both at home (homeWin) and
    // away (awayWin).
    EXPECT_GT(matchChances(model, 0, 1).homeWin, matchChances(model, 0, 1).awayWin);
    EXPECT_GT(matchChances(model, 1, 0).awayWin, matchChances(model, 1, 0).homeWin);
}

class LastSeasonOf2018 : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string bytes;
        // The file is cut at its first NUL byte before parsing, as loadRealSeason also does.
        ASSERT_TRUE(readWholeFile(std::string(TABELIX_TEST_DATA) + "/backtest/2018VK.VKG", bytes));
        last = lastSeasonFromText(bytes.substr(0, bytes.find('\0')), "2018VK.VKG");
    }
    // Filled in SetUp for each test with the clubs of both categories.
    LastSeason last;
};

TEST_F(LastSeasonOf2018, holdsBothCategoriesWithTheirFinalPositions)
{
    ASSERT_NE(club(last, "川崎F"), nullptr);
    EXPECT_EQ(club(last, "川崎F")->category, "J1");
    EXPECT_EQ(club(last, "川崎F")->position, 1);
    ASSERT_NE(club(last, "松本"), nullptr);
    EXPECT_EQ(club(last, "松本")->category, "J2");
    EXPECT_EQ(club(last, "松本")->position, 1);
    // One row per club: 18 from the first category plus 22 from the second.
    EXPECT_EQ(last.clubs.size(), 18u + 22u);
}

TEST_F(LastSeasonOf2018, stayingClubsCarryTheirStrengthAndPromotedOnesArePutOnTheScale)
{
    Season season;
    ASSERT_TRUE(test::loadRealSeason("backtest/2019VK.VKG", "J1", season));
    const LeagueTable table = leagueFromSeason(season, 0);
    ForecastParameters parameters;
    // carryOver acts as an exponent on last season's strength: at 0.5 a staying club gets its
    // square root, as the checks below expect.
    parameters.carryOver = 0.5;
    const std::vector<TeamPrior> prior = teamPriors(table, "J1", last, parameters);
    ASSERT_EQ(prior.size(), 18u);
    // An unknown name records a failure and falls back to index 0 so the test can go on.
    const auto index = [&table](const std::string& name) {
        for (int t = 0; t < table.teamCount(); ++t)
            if (table.names[t] == toCp932(name))
                return t;
        ADD_FAILURE() << name;
        return 0;
    };
    const ClubStrength& kawasaki = *club(last, "川崎F");
    EXPECT_NEAR(prior[index("川崎F")].attack, std::sqrt(kawasaki.attack), 1e-12);
    EXPECT_NEAR(prior[index("川崎F")].defence, std::sqrt(kawasaki.defence), 1e-12);
    // The J2 champions score less and concede more in J1 than they did in J2.
    const ClubStrength& matsumoto = *club(last, "松本");
    EXPECT_LT(prior[index("松本")].attack, std::sqrt(matsumoto.attack));
    EXPECT_GT(prior[index("松本")].defence, std::sqrt(matsumoto.defence));
    // Without J1 rows in the file the prior knows nothing of J1.
    LastSeason onlyJ2 = last;
    std::erase_if(onlyJ2.clubs, [](const ClubStrength& c) { return c.category == "J1"; });
    EXPECT_TRUE(teamPriors(table, "J1", onlyJ2, parameters).empty());
}

TEST(TeamPriors, aClubIsFoundUnderItsOldName)
{
    LastSeason last;
    // The first club is listed under a different name from the one in the current table. Worked
    // numbers: with carryOver 0.5, an attack of 1.44 becomes 1.2 and a defence of 0.81 becomes
    // 0.9.
    last.clubs = { { toCp932("FC東京"), "J1", 1, 1.44, 0.81 },
                   { "B", "J1", 2, 1.0, 1.0 },
                   { "C", "J1", 3, 0.64, 1.21 } };
    const LeagueTable table = test::league({ toCp932("F東京"), "B" }, { "B - " + toCp932("F東京") });
    ForecastParameters half;
    half.carryOver = 0.5;
    const std::vector<TeamPrior> prior = teamPriors(table, "J1", last, half);
    ASSERT_EQ(prior.size(), 2u);
    EXPECT_NEAR(prior[0].attack, 1.2, 1e-12);
    EXPECT_NEAR(prior[0].defence, 0.9, 1e-12);
}

TEST(LastSeasonInFolder, readsTheYearBeforeAndNothingElse)
{
    test::TempFolder folder;
    std::string bytes;
    ASSERT_TRUE(readWholeFile(std::string(TABELIX_TEST_DATA) + "/backtest/2018VK.VKG", bytes));
    folder.write("2018VK.VKG", bytes);
    // The folder holds only this one file: asked for 2019 it returns that file, and for 2018 or
    // 2020 the result is empty.
    EXPECT_EQ(lastSeasonInFolder(folder.folder(), 2019)->file, "2018VK.VKG");
    EXPECT_FALSE(lastSeasonInFolder(folder.folder(), 2019)->empty());
    EXPECT_TRUE(lastSeasonInFolder(folder.folder(), 2018)->empty());
    EXPECT_TRUE(lastSeasonInFolder(folder.folder(), 2020)->empty());
}

} // namespace
} // namespace tabelix::outlook
