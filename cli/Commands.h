#pragma once

#include <string>
#include <vector>

namespace tabelix::cli {

// One function per command; arguments after the command name. Each returns the
// process exit code and writes its errors to stderr.
using Args = std::vector<std::string>;

int runStandings(const Args& args);
int runPaste(const Args& args);
int runDemo(const Args& args);
int runView(const Args& args);
int runChart(const Args& args);
int runOpenMatches(const Args& args);
int runPredict(const Args& args);
int runOutlook(const Args& args);
int runBacktest(const Args& args);

} // namespace tabelix::cli
