#pragma once

#include "outlook/SeasonOutlook.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace tabelix {
struct Season;
}

namespace tabelix::outlook {

// Scores of a forecast against what happened; lower is better for each.

// The ranked probability score of a distribution over final positions
// (`positions[p - 1]` the chance of position p) against the true position,
// divided by n - 1 so that leagues of any size compare: 0 for a certain right
// forecast, 1 for a certain forecast of the far end.
double rankedProbabilityScore(const std::vector<double>& positions, int truePosition);

// -ln of the chance given to the true position, the chance taken as at least
// `floor`: a simulation that never saw the true position would otherwise
// score infinity.
double logLoss(const std::vector<double>& positions, int truePosition, double floor);

// (p - o)², o 1 when the event happened.
double brierScore(double probability, bool happened);

// The models a back-test compares.
enum class BacktestModel {
    Program, // the outlook's own simulation
    Previous, // the goal model before last season's prior: six matches of the mean, no drawn strengths
    EqualStrength, // every team alike: open matches at the season's scores so far
    Uniform, // every final position equally likely
};
inline constexpr int BacktestModelCount = 4;
const char* backtestModelName(BacktestModel model); // "program", "previous", "equal", "uniform"

// A chance a model gave and whether the event came true, kept so that the
// chances can be checked against how often they come true.
struct ForecastEvent {
    double chance = 0;
    bool happened = false;
};

// One model's scores on one case, each a mean: over the teams for the RPS
// and the log loss, over the teams and zones for the Brier score.
struct ModelScores {
    double rankedProbability = 0;
    double logLoss = 0;
    double brier = 0; // 0 when the category has no zones
    std::vector<double> zoneBrier; // by zone, over the teams
    // The Brier score of the chances of a home win, a draw and an away win
    // of each match still open at the stage (the three squared errors
    // summed), a mean over those matches: how well the model calls a match.
    double matchBrier = 0;
    std::vector<ForecastEvent> positionEvents; // every team's chance of every final position
    std::vector<ForecastEvent> zoneEvents; // every team's chance of ending in each zone
};

// A season, category and stage, scored for every model.
struct BacktestCase {
    int year = 0;
    std::string category; // "J1"
    std::string stage; // as asked, "1/3"
    int afterMatchday = 0;
    int matchdays = 0;
    int teams = 0;
    std::vector<std::string> zoneNames; // code page 932
    std::array<ModelScores, BacktestModelCount> models;
};

// A stage as a fraction of the matchdays: "1/3", "0.5".
struct BacktestStage {
    std::string text;
    double fraction = 0;
};

// Reads "1/3,1/2,2/3"; false when a part is not a fraction in (0, 1).
bool parseStages(const std::string& text, std::vector<BacktestStage>& stages);

struct BacktestOptions {
    std::vector<BacktestStage> stages;
    SimulationOptions simulation; // seasons, seed and threads of each run
    ForecastParameters parameters; // the program's model
    // Whether the program's prior comes from last season's file (in a
    // folder's back-test) or is the league mean.
    bool priorFromLastSeason = true;
    // Last season's clubs for the program's prior; none: the league mean.
    std::shared_ptr<const LastSeason> lastSeason;
};

// Whether the category's season is complete: every match of the built
// season has its result.
bool seasonComplete(const Season& season);

// Scores every stage of a built, complete season of `category`: the table
// after matchday round(fraction × matchdays), the position chances of each
// model, against the official order after the last matchday. The log loss
// takes a chance as at least 1 / (20 × seasons).
std::vector<BacktestCase> backtestSeason(const Season& season, const std::string& category,
                                         const BacktestOptions& options);

// The mean of a score over cases with a 95 % interval: the 2.5th and 97.5th
// percentile of the means of `resamples` samples of the cases drawn with
// replacement (the same seed, the same interval).
struct MeanInterval {
    double mean = 0;
    double low = 0;
    double high = 0;
};
MeanInterval bootstrapMean(const std::vector<double>& values, uint64_t seed, int resamples = 2000);

// The means per stage and model (and over every stage, stage text "all").
struct BacktestSummary {
    std::string stage;
    int cases = 0;
    std::array<MeanInterval, BacktestModelCount> rankedProbability;
    std::array<MeanInterval, BacktestModelCount> logLoss;
    std::array<MeanInterval, BacktestModelCount> brier;
    std::array<MeanInterval, BacktestModelCount> matchBrier;
};
std::vector<BacktestSummary> summarise(const std::vector<BacktestCase>& cases, const std::vector<BacktestStage>& stages,
                                       uint64_t seed);

} // namespace tabelix::outlook
