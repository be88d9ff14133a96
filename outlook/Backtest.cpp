/*
 * Scores forecasts of a finished season against its final order. backtestSeason first builds the
 * outlook of the whole season to get each team's true position and the zones. Then, for each
 * stage, it rebuilds the outlook after round(fraction × matchdays) matchdays and scores four
 * models on that one table: the program, the previous goal model, equal strength and uniform. The
 * same position and zone scores are used for all four, plus a match-level Brier score. summarise
 * groups the cases by stage text and puts a bootstrap interval around each mean; the same seed is
 * used so the intervals compare.
 */
#include "outlook/Backtest.h"

#include "outlook/Random.h"
#include "season/Season.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace tabelix::outlook {

// Compares the cumulative forecast with the cumulative step of the truth. Example: n = 3,
// positions {0.5, 0.3, 0.2}, true position 2. At p = 1 the forecast is 0.5 against 0, giving 0.25;
// at p = 2 it is 0.8 against 1, giving 0.04. The sum 0.29 divided by 2 gives 0.145.
double rankedProbabilityScore(const std::vector<double>& positions, int truePosition)
{
    const int n = static_cast<int>(positions.size());
    // With fewer than two positions there is no spread to score.
    if (n < 2)
        return 0;
    double forecast = 0;
    double sum = 0;
    // The last cumulative chance is 1 for both and adds nothing.
    for (int p = 1; p < n; ++p) {
        forecast += positions[p - 1];
        // The truth has reached position p once p is at or past the true position.
        const double observed = p >= truePosition ? 1.0 : 0.0;
        sum += (forecast - observed) * (forecast - observed);
    }
    return sum / (n - 1);
}

double logLoss(const std::vector<double>& positions, int truePosition, double floor)
{
    // A true position outside 1..size counts as chance 0, so the floor decides the loss.
    const double p =
        truePosition >= 1 && truePosition <= static_cast<int>(positions.size()) ? positions[truePosition - 1] : 0.0;
    return -std::log(std::max(p, floor));
}

double brierScore(double probability, bool happened)
{
    const double d = probability - (happened ? 1.0 : 0.0);
    return d * d;
}

const char* backtestModelName(BacktestModel model)
{
    switch (model) {
    case BacktestModel::Program: return "program";
    case BacktestModel::Previous: return "previous";
    case BacktestModel::EqualStrength: return "equal";
    case BacktestModel::Uniform: return "uniform";
    }
    // Reached only for a value outside the enumerators.
    return "";
}

// Splits on commas. A part without a slash is read as a decimal, and a part with a slash as
// integer over integer. An empty text or an empty part between commas returns false. Example:
// "1/3,0.5" gives {"1/3", 0.333…} and {"0.5", 0.5}. On failure, `stages` keeps the parts read
// before the bad one.
bool parseStages(const std::string& text, std::vector<BacktestStage>& stages)
{
    stages.clear();
    size_t start = 0;
    for (;;) {
        const size_t comma = text.find(',', start);
        const std::string part = text.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        const size_t slash = part.find('/');
        char* end = nullptr;
        double value = 0;
        if (slash == std::string::npos) {
            value = std::strtod(part.c_str(), &end);
            // A nonzero `end` character means trailing text, as in "0.5x".
            if (part.empty() || *end != '\0')
                return false;
        } else {
            const std::string top = part.substr(0, slash);
            const std::string bottom = part.substr(slash + 1);
            const long a = std::strtol(top.c_str(), &end, 10);
            if (top.empty() || *end != '\0')
                return false;
            const long b = std::strtol(bottom.c_str(), &end, 10);
            // A zero denominator is refused before dividing. Signs are only judged by the range
            // check below, so "-1/-2" passes as 0.5.
            if (bottom.empty() || *end != '\0' || b == 0)
                return false;
            value = static_cast<double>(a) / static_cast<double>(b);
        }
        // Written as a negation so that a NaN from strtod fails as well.
        if (!(value > 0 && value < 1))
            return false;
        stages.push_back({ part, value });
        if (comma == std::string::npos)
            return true;
        start = comma + 1;
    }
}

bool seasonComplete(const Season& season)
{
    const LeagueTable table = leagueFromSeason(season);
    // Complete means at least one played match and none still open.
    return !table.played.empty() && table.open.empty();
}

namespace {

// Each model's chance of every position, by team.
using PositionChances = std::vector<std::vector<double>>;

PositionChances chancesOf(const SimulationResult& result)
{
    // One row per team, with position p in column p - 1.
    PositionChances chances(result.teamCount, std::vector<double>(result.teamCount, 0.0));
    for (int t = 0; t < result.teamCount; ++t)
        for (int p = 1; p <= result.teamCount; ++p)
            chances[t][p - 1] = result.probability(t, p);
    return chances;
}

// The RPS and log loss are means over the teams. The Brier score is a mean over zones of a mean
// over teams. positionEvents gains n × n entries and zoneEvents gains n per zone.
ModelScores score(const PositionChances& chances, const std::vector<int>& truePosition, const std::vector<Zone>& zones,
                  double floor)
{
    ModelScores s;
    const int n = static_cast<int>(chances.size());
    if (n == 0)
        return s;
    for (int t = 0; t < n; ++t) {
        s.rankedProbability += rankedProbabilityScore(chances[t], truePosition[t]);
        s.logLoss += logLoss(chances[t], truePosition[t], floor);
        for (int p = 1; p <= n; ++p)
            s.positionEvents.push_back({ chances[t][p - 1], truePosition[t] == p });
    }
    s.rankedProbability /= n;
    s.logLoss /= n;
    for (const Zone& zone : zones) {
        double sum = 0;
        for (int t = 0; t < n; ++t) {
            double inside = 0;
            // Zone bounds are clipped to 1..n for the summed chance. `happened` uses the zone as
            // given, which does not change the result because true positions lie in 1..n.
            for (int p = std::max(1, zone.first); p <= std::min(n, zone.last); ++p)
                inside += chances[t][p - 1];
            const bool happened = truePosition[t] >= zone.first && truePosition[t] <= zone.last;
            sum += brierScore(inside, happened);
            s.zoneEvents.push_back({ inside, happened });
        }
        s.zoneBrier.push_back(sum / n);
        s.brier += sum / n;
    }
    // With no zones, brier stays 0.
    if (!zones.empty())
        s.brier /= static_cast<double>(zones.size());
    return s;
}

// The mean three-way Brier score over the open matches of `table`, their
// results read from the season's records.
template<typename Chances>
double matchBrierScore(const Season& season, const LeagueTable& table, const Chances& chancesOf)
{
    double sum = 0;
    int matches = 0;
    for (const OpenMatch& m : table.open) {
        const TeamRecord& home = *season.teams[m.home];
        // Skips matches whose matchday lies past the home record or whose points are negative (no
        // result). Skipped matches are left out of the mean.
        if (m.matchday >= static_cast<int>(home.points.size()) || home.points[m.matchday] < 0)
            continue;
        const int homeGoals = home.goalsFor[m.matchday];
        // The home team's goals against are the away team's goals.
        const int awayGoals = home.goalsAgainst[m.matchday];
        const std::array<double, 3> p = chancesOf(m);
        const std::array<bool, 3> happened { homeGoals > awayGoals, homeGoals == awayGoals, homeGoals < awayGoals };
        for (int k = 0; k < 3; ++k)
            sum += brierScore(p[k], happened[k]);
        ++matches;
    }
    // With no scored match the result is 0.
    return matches > 0 ? sum / matches : 0.0;
}

std::array<double, 3> asArray(const MatchChances& c)
{
    return { c.homeWin, c.draw, c.awayWin };
}

} // namespace

std::vector<BacktestCase> backtestSeason(const Season& season, const std::string& category,
                                         const BacktestOptions& options)
{
    std::vector<BacktestCase> cases;
    // The outlook of the full season, built on a default LastSeason, gives the final order and the
    // zones.
    OutlookRequest final;
    final.lastSeason = std::make_shared<const LastSeason>();
    const SeasonOutlook last = outlookOf(season, category, final);
    const int n = last.table.teamCount();
    // Fewer than two teams, or matches still open, means there is nothing to score against, so no
    // cases are returned.
    if (n < 2 || !last.table.open.empty())
        return cases;
    std::vector<int> truePosition(n, 0);
    for (size_t i = 0; i < last.order.size(); ++i)
        truePosition[last.order[i].team] = static_cast<int>(i) + 1;
    const int matchdays = season.matchdayCount;
    const int64_t seasons = std::max<int64_t>(1, options.simulation.seasons);
    // Example: 10,000 seasons gives a floor of 1 / 200,000, which stands in for the chance of a
    // position no run produced.
    const double floor = 1.0 / (20.0 * static_cast<double>(seasons));

    for (const BacktestStage& stage : options.stages) {
        OutlookRequest request;
        // Example: fraction 1/3 of 34 matchdays gives lround(11.33) = 11.
        request.afterMatchday = static_cast<int>(std::lround(stage.fraction * matchdays));
        request.parameters = options.parameters;
        // Without a last season in the options, a default one is used.
        request.lastSeason = options.lastSeason ? options.lastSeason : std::make_shared<const LastSeason>();
        SeasonOutlook o = outlookOf(season, category, request);
        BacktestCase c;
        c.year = o.year;
        c.category = category;
        c.stage = stage.text;
        c.afterMatchday = request.afterMatchday;
        c.matchdays = matchdays;
        c.teams = n;
        for (const Zone& zone : last.zones)
            c.zoneNames.push_back(zone.name);

        SimulationOptions run = options.simulation;
        run.seasons = seasons;
        // Each run uses the rules of this stage's outlook.
        run.rules = o.rules;
        simulate(o, run);
        ModelScores& program = c.models[static_cast<int>(BacktestModel::Program)];
        program = score(chancesOf(o.simulation), truePosition, last.zones, floor);
        const ForecastModel forecast = forecastModel(o, run.seed);
        program.matchBrier = matchBrierScore(
            season, o.table, [&](const OpenMatch& m) { return asArray(matchChances(forecast, m.home, m.away)); });

        ForecastModel previousModel;
        // Fitted on this stage's table alone, with no prior from last season.
        previousModel.fitted = fitGoalModel(o.table);
        ModelScores& previous = c.models[static_cast<int>(BacktestModel::Previous)];
        previous =
            score(chancesOf(simulateSeasons(o.table, previousModel.fitted, run)), truePosition, last.zones, floor);
        previous.matchBrier = matchBrierScore(
            season, o.table, [&](const OpenMatch& m) { return asArray(matchChances(previousModel, m.home, m.away)); });

        std::vector<ScoreWeight> scores = playedScores(o.table);
        if (scores.empty()) {
            // Nothing played yet: home win, draw and away win alike.
            scores = { { 1, 0, 1.0 }, { 1, 1, 1.0 }, { 0, 1, 1.0 } };
        }
        ModelScores& equal = c.models[static_cast<int>(BacktestModel::EqualStrength)];
        equal = score(chancesOf(simulateSeasons(o.table, scores, run)), truePosition, last.zones, floor);
        std::array<double, 3> rates {};
        double weights = 0;
        for (const ScoreWeight& w : scores) {
            // Each score's weight is added to home win, draw or away win, and the three are then
            // divided by the total weight. With the fallback scores, each rate is 1/3.
            rates[w.homeGoals > w.awayGoals ? 0 : (w.homeGoals == w.awayGoals ? 1 : 2)] += w.weight;
            weights += w.weight;
        }
        for (double& rate : rates)
            rate /= weights;
        equal.matchBrier = matchBrierScore(season, o.table, [&](const OpenMatch&) { return rates; });

        // Every position has chance 1/n for every team.
        const PositionChances uniform(n, std::vector<double>(n, 1.0 / n));
        ModelScores& even = c.models[static_cast<int>(BacktestModel::Uniform)];
        even = score(uniform, truePosition, last.zones, floor);
        even.matchBrier = matchBrierScore(season, o.table, [](const OpenMatch&) {
            return std::array { 1.0 / 3, 1.0 / 3, 1.0 / 3 };
        });
        cases.push_back(std::move(c));
    }
    return cases;
}

// Resample r draws from its own stream, Xoshiro256(seed, r). With the same seed and the same
// number of values, every series therefore picks the same indices. The percentiles are read at
// rounded indices: with 2000 resamples, lround(0.025 × 1999) = 50 and lround(0.975 × 1999) = 1949.
MeanInterval bootstrapMean(const std::vector<double>& values, uint64_t seed, int resamples)
{
    MeanInterval m;
    if (values.empty())
        return m;
    double sum = 0;
    for (double v : values)
        sum += v;
    m.mean = sum / static_cast<double>(values.size());
    m.low = m.high = m.mean;
    // With one value or no resamples, the interval shrinks to the mean.
    if (values.size() < 2 || resamples < 1)
        return m;
    std::vector<double> means;
    means.reserve(resamples);
    const uint32_t count = static_cast<uint32_t>(values.size());
    for (int r = 0; r < resamples; ++r) {
        Xoshiro256 rng(seed, static_cast<uint64_t>(r));
        double s = 0;
        for (uint32_t k = 0; k < count; ++k)
            s += values[rng.below(count)];
        means.push_back(s / count);
    }
    std::sort(means.begin(), means.end());
    const auto at = [&means](double q) {
        const size_t i = static_cast<size_t>(std::lround(q * static_cast<double>(means.size() - 1)));
        return means[i];
    };
    m.low = at(0.025);
    m.high = at(0.975);
    return m;
}

std::vector<BacktestSummary> summarise(const std::vector<BacktestCase>& cases, const std::vector<BacktestStage>& stages,
                                       uint64_t seed)
{
    // The stage texts come first, then "all". A case whose stage text is not listed is counted
    // only under "all".
    std::vector<std::string> names;
    for (const BacktestStage& stage : stages)
        names.push_back(stage.text);
    names.push_back("all");
    std::vector<BacktestSummary> out;
    for (const std::string& name : names) {
        BacktestSummary s;
        s.stage = name;
        for (int m = 0; m < BacktestModelCount; ++m) {
            std::vector<double> rps;
            std::vector<double> loss;
            std::vector<double> brier;
            std::vector<double> matchBrier;
            for (const BacktestCase& c : cases) {
                if (name != "all" && c.stage != name)
                    continue;
                rps.push_back(c.models[m].rankedProbability);
                loss.push_back(c.models[m].logLoss);
                brier.push_back(c.models[m].brier);
                matchBrier.push_back(c.models[m].matchBrier);
            }
            // The count is the same for every model and is set again on each pass.
            s.cases = static_cast<int>(rps.size());
            // The same resamples for every model and score, so that the
            // intervals compare.
            s.rankedProbability[m] = bootstrapMean(rps, seed);
            s.logLoss[m] = bootstrapMean(loss, seed);
            s.brier[m] = bootstrapMean(brier, seed);
            s.matchBrier[m] = bootstrapMean(matchBrier, seed);
        }
        out.push_back(std::move(s));
    }
    return out;
}

} // namespace tabelix::outlook
