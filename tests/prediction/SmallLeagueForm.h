#pragma once

#include "prediction/SimuForm.h"
#include "prediction/SimuGrid.h"
#include "RecordingNotifier.h"
#include "season/Season.h"
#include "SmallLeague.h"

#include <gtest/gtest.h>

#include <string>

namespace tabelix::test {

// The prediction window's grid shown on the small league. Its rows:
// 1 Eps-Alpha (md 2), 2 Beta-Gamma (md 2), 3 Gamma-Alpha (md 3, the last).
class SmallLeagueForm : public ::testing::Test {
protected:
    void SetUp() override
    {
        buildSmallLeague(season);
        showPredictionWindow(form, season, "Non", 8);
    }

    // A row's winner (code page 932) and its two scores.
    void setRow(int y, const std::string& winner, const char* h, const char* a)
    {
        form.grid.setCell(SimuCol::Winner, y, winner);
        form.grid.setCell(SimuCol::HomeGoals, y, h);
        form.grid.setCell(SimuCol::AwayGoals, y, a);
    }

    Season season;
    SimuForm form;
    RecordingNotifier notifier;
};

} // namespace tabelix::test
