#include "prediction/PredictionEntry.h"
#include "prediction/PredictionFile.h"
#include "prediction/SimuForm.h"
#include "RecordingNotifier.h"
#include "season/AtomicFile.h"
#include "season/DataFiles.h"
#include "season/SeasonSession.h"
#include "season/Settings.h"
#include "SyntheticLeague.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <fstream>
#include <sys/mount.h>

namespace tabelix {
namespace {

// A small tmpfs of its own, filled to the last byte, so that writes meet a
// real full disk rather than an injected ENOSPC.
class FullDisk : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (::mount("tabelix-full", dir.folder().c_str(), "tmpfs", 0, "size=512k") != 0)
            GTEST_SKIP() << "mounting a tmpfs needs root: " << std::strerror(errno);
        mounted = true;
    }
    void TearDown() override
    {
        if (mounted)
            ::umount(dir.folder().c_str());
    }

    // Takes every free byte of the file system.
    void fill()
    {
        std::ofstream filler(dir.path("filler"), std::ios::binary);
        const std::string block(4096, 'f');
        while (filler.write(block.data(), block.size()))
            ;
        std::ofstream last(dir.path("filler2"), std::ios::binary);
        while (last.put('f'))
            ;
    }

    test::TempFolder dir;
    bool mounted = false;
};

TEST_F(FullDisk, EveryOldFileStaysIntact)
{
    const std::string seasonA = test::syntheticLeague(18, 20);
    const std::string seasonB = test::syntheticLeague(20, 30);
    test::RecordingNotifier notifier;
    SeasonSession session(dir.folder(), defaultFileWriter(), notifier);
    ASSERT_EQ(session.pasteConverted(seasonA).status, 0);
    ASSERT_TRUE(session.pasteConverted(seasonA).stored);
    ASSERT_EQ(session.writeSettings(), 0);
    const std::string settings = dir.read(SettingsFileName);
    SimuForm form;
    showPredictionWindow(form, session.season, "Non", 8);
    ASSERT_GT(makeBaseTeamWin(form, notifier, session.season.teams.front()->name), 0);
    std::tm when {};
    ASSERT_EQ(savePredictions(form, session.season, session.files(), when), 0);
    const std::string predictionsName = form.outputPanel.fileName;
    const std::string predictions = dir.read(predictionsName);
    notifier.messages.clear();

    fill();
    // A paste on a full disk: the season is shown, nothing stored is lost.
    EXPECT_EQ(session.pasteConverted(seasonB).status, 0);
    EXPECT_FALSE(session.pasteConverted(seasonB).stored);
    EXPECT_EQ(dir.read("2026VK.VKG"), seasonA);
    EXPECT_EQ(dir.read(WorkFileName), "");
    EXPECT_EQ(session.season.teams.size(), 20u);
    // The dated copy, the settings and the predictions fail and say so.
    std::string line;
    EXPECT_EQ(session.saveDatedCopy("20261215", line), -1);
    EXPECT_FALSE(dir.exists("2026VK_20261215.VKG"));
    session.settings.initialView = 41;
    EXPECT_EQ(session.writeSettings(), -1);
    EXPECT_EQ(dir.read(SettingsFileName), settings);
    EXPECT_EQ(savePredictions(form, session.season, session.files(), when), -1);
    EXPECT_EQ(dir.read(predictionsName), predictions);
    EXPECT_FALSE(dir.exists(form.outputPanel.fileName));
    EXPECT_GE(notifier.messages.size(), 4u);
    EXPECT_EQ(dir.listing().find(".tmp"), std::string::npos) << dir.listing();
}

} // namespace
} // namespace tabelix
