#pragma once

#include "cli/CliOptions.h"
#include "outlook/Backtest.h"

#include <string>
#include <vector>

namespace tabelix::cli {

// The options `backtest` and `chart calibration` share, with their usage text.
// The model's parameters are among them, so that a back-test can compare them.
inline const std::vector<std::string> BacktestOptionNames = { "category",    "stages",   "seasons",       "seed",
                                                              "threads",     "prior",    "prior-matches", "carry-over",
                                                              "uncertainty", "scenarios" };
inline constexpr const char* BacktestOptionsUsage =
    "[--category J1|J2|J3] [--stages 1/3,1/2,2/3] [--seasons N] [--seed S] [--threads T]\n"
    "        [--prior last|none] [--prior-matches M] [--carry-over C] [--uncertainty U] [--scenarios K]";

// Reads the shared options: the categories (all three when none is given)
// and the stages and simulations of each case. Empty when they are usable,
// else what is wrong.
std::string readBacktestOptions(const CliOptions& options, std::vector<std::string>& categories,
                                outlook::BacktestOptions& run);

// Back-tests every complete season of the categories in the folder's season
// files. An output path (not standard output) that is one of those files is
// refused before the work (2). 1 after telling on stderr when the folder or a
// file cannot be read or no season is complete; otherwise 0 with the cases.
int backtestFolder(const std::string& folder, const std::vector<std::string>& categories,
                   const outlook::BacktestOptions& run, const std::string& outPath, const char* command,
                   std::vector<outlook::BacktestCase>& cases);

} // namespace tabelix::cli
