/*
 * Reads a command's arguments into plain values and a map of named options, each named option
 * taking the next argument as its value. Callers then read options through get or has, check
 * --category with categoryOption and convert numbers with readWholeNumber.
 */
#include "cli/CliOptions.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>

namespace tabelix::cli {

std::string CliOptions::get(const std::string& name, const std::string& fallback) const
{
    auto it = options.find(name);
    return it == options.end() ? fallback : it->second;
}

CliOptions parseOptions(const Args& args, const std::vector<std::string>& known)
{
    CliOptions out;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg.size() > 2 && arg.starts_with("--")) {
            const std::string name = arg.substr(2);
            // The first unknown or valueless option stops parsing and fills error; options seen so
            // far stay in out.
            if (std::find(known.begin(), known.end(), name) == known.end()) {
                out.error = "unknown option '" + arg + "'";
                return out;
            }
            if (i + 1 >= args.size()) {
                out.error = "option '" + arg + "' needs a value";
                return out;
            }
            // The next argument is taken whatever it is, so "--out --width" sets out to "--width";
            // a repeated option keeps its last value.
            out.options[name] = args[++i];
        } else {
            out.positional.push_back(arg);
        }
    }
    return out;
}

std::string categoryOption(const CliOptions& options)
{
    const std::string category = options.get("category", "J1");
    // Matching is exact, so "j1" gives empty.
    return category == "J1" || category == "J2" || category == "J3" ? category : std::string();
}

bool readWholeNumber(const std::string& text, long long low, long long high, long long& value)
{
    if (text.empty())
        return false;
    // Cleared so that ERANGE from an out-of-range text, e.g. twenty nines, is not confused with an
    // earlier error.
    errno = 0;
    char* end = nullptr;
    const long long v = std::strtoll(text.c_str(), &end, 10);
    if (errno != 0 || *end != '\0' || v < low || v > high)
        return false;
    value = v;
    return true;
}

} // namespace tabelix::cli
