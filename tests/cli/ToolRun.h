#pragma once

#include "TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace tabelix::test {

// What one run of the built tool gave.
struct ToolRun {
    int exitCode = -1;
    std::string out;
    std::string err;
};

inline std::string shellQuoted(const std::string& arg)
{
    std::string q = "'";
    for (char c : arg)
        q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

// Runs the built tool with its output caught in files of `scratch`; a crash
// fails the test instead of passing for an exit code. `wrapper` is put before
// the tool (a shell word list, e.g. "env -u NAME").
inline ToolRun runTool(const std::vector<std::string>& args, const TempFolder& scratch, const std::string& wrapper = {})
{
    std::string command = (wrapper.empty() ? "" : wrapper + " ") + shellQuoted(TABELIX_CLI);
    for (const auto& a : args)
        command += " " + shellQuoted(a);
    command += " >" + shellQuoted(scratch.path("stdout")) + " 2>" + shellQuoted(scratch.path("stderr"));
    const int status = std::system(command.c_str());
    ToolRun run;
    EXPECT_TRUE(WIFEXITED(status)) << "tabelix did not exit normally: " << command;
    if (WIFEXITED(status))
        run.exitCode = WEXITSTATUS(status);
    run.out = scratch.read("stdout");
    run.err = scratch.read("stderr");
    return run;
}

inline std::vector<std::string> lines(const std::string& text)
{
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        out.push_back(line);
    return out;
}

} // namespace tabelix::test
