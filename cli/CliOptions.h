#pragma once

#include "cli/Commands.h"

#include <map>
#include <string>
#include <vector>

namespace tabelix::cli {

// A command's arguments: plain values in order and "--name value" options.
struct CliOptions {
    std::vector<std::string> positional;
    std::map<std::string, std::string> options;
    std::string error; // set when the arguments cannot be read

    bool has(const std::string& name) const { return options.count(name) != 0; }
    std::string get(const std::string& name, const std::string& fallback = {}) const;
};

// Reads the arguments; every option takes a value and must be one of `known`.
CliOptions parseOptions(const Args& args, const std::vector<std::string>& known);

// A whole decimal number from `low` to `high` and nothing else; false leaves
// `value` as it was.
bool readWholeNumber(const std::string& text, long long low, long long high, long long& value);

// The category option's value, checked: "J1" when absent; empty when invalid.
std::string categoryOption(const CliOptions& options);

} // namespace tabelix::cli
