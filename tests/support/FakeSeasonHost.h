/*
 * Stands in for the window. The category comes from the constructor, and each setter appends a
 * tagged entry to calls in call order and keeps its last value in a field. Tests can thus check
 * both the order of window updates and the final state.
 */
#pragma once

#include "SeasonHost.h"

#include <string>
#include <vector>

namespace tabelix::test {

// A window stand-in that answers the category and records every call, in order.
class FakeSeasonHost : public SeasonHost {
public:
    explicit FakeSeasonHost(std::string category = "J1")
        : category(std::move(category))
    {
    }

    std::string categoryText() const override { return category; }
    void setBusyCursor(bool busy) override
    {
        calls.push_back(busy ? "busy" : "idle");
        this->busy = busy;
    }
    void setMatchdayEntry(const std::string& text) override
    {
        calls.push_back("matchday:" + text);
        matchdayEntry = text;
    }
    void reDisp() override
    {
        calls.push_back("reDisp");
        ++reDispCount;
    }
    void setSeasonLabel(const std::string& caption) override
    {
        calls.push_back("label:" + caption);
        seasonLabel = caption;
    }
    void setResultsFileLabel(const std::string& name) override
    {
        calls.push_back("file:" + name);
        resultsFileLabel = name;
    }

    // categoryText returns this as is; the default "J1" matches the category the season tests
    // build with.
    std::string category;                 // code page 932
    bool busy = false;
    std::string matchdayEntry;
    std::string seasonLabel;
    std::string resultsFileLabel;
    int reDispCount = 0;
    std::vector<std::string> calls;
};

} // namespace tabelix::test
