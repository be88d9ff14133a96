/*
 * Checks reading a folder of season files into complete seasons for the requested categories, and
 * running the backtest one season at a time with progress reports and cancellation. The fixture
 * fills the folder with two small seasons, a work file that holds a complete season and an
 * unrelated notes.txt. Cases produced before a cancel must survive it.
 */
#include "outlook/BacktestFolder.h"

#include "RecordingNotifier.h"
#include "TempFolder.h"
#include "TestData.h"

#include <gtest/gtest.h>

#include <atomic>

namespace tabelix::outlook {
namespace {

// Two short made-up seasons and a work file with a complete season of its own.
class SmallFolder : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (const char* name : { "2017VK.VKG", "2018VK.VKG", "TabelixWORK.VKG" })
            folder.write(name, test::readTestData(std::string("backtest-small/") + name));
        // Not a season file; it must be skipped without a message to the notifier.
        folder.write("notes.txt", "2016");
    }

    test::TempFolder folder;
    test::RecordingNotifier notifier;
};

TEST_F(SmallFolder, readsEveryCompleteSeasonOfTheSeasonFilesOnly)
{
    const BacktestFolder read = readBacktestFolder(folder.folder(), { "J1", "J2", "J3" }, notifier);
    EXPECT_EQ(read.folderError, "");
    EXPECT_FALSE(read.fileUnreadable);
    // The work file is not listed even though it holds a complete season; only the two yearly
    // files count.
    ASSERT_EQ(read.files.size(), 2u);
    EXPECT_EQ(read.files[0], folder.path("2017VK.VKG"));
    // The seasons come in file order and, within a file, in category order: 2017 J1, 2017 J2,
    // 2018.
    ASSERT_EQ(read.seasons.size(), 3u);
    EXPECT_EQ(read.seasons[0].category, "J1");
    EXPECT_EQ(read.seasons[0].season.seasonYear, "2017");
    EXPECT_EQ(read.seasons[1].category, "J2");
    EXPECT_EQ(read.seasons[2].season.seasonYear, "2018");
    EXPECT_TRUE(notifier.messages.empty());

    EXPECT_EQ(readBacktestFolder(folder.folder(), { "J2" }, notifier).seasons.size(), 1u);
    // A missing folder is reported through `folderError` rather than as an empty result.
    EXPECT_NE(readBacktestFolder(folder.path("missing"), { "J1" }, notifier).folderError, "");
}

TEST_F(SmallFolder, runsSeasonBySeasonAndStopsWhenCancelled)
{
    const BacktestFolder read = readBacktestFolder(folder.folder(), { "J1", "J2" }, notifier);
    BacktestOptions options;
    ASSERT_TRUE(parseStages("1/2", options.stages));
    options.simulation.seasons = 50;
    std::vector<int> steps;
    std::vector<BacktestCase> cases;
    BacktestControl control;
    // Packs both values into one int: done × 10 + total, so 13, 23 and 33 mean one, two and three
    // of three seasons.
    control.progress = [&steps](int done, int total) { steps.push_back(done * 10 + total); };
    EXPECT_TRUE(backtestSeasons(read.seasons, options, cases, control));
    EXPECT_EQ(cases.size(), 3u);
    EXPECT_EQ(steps, (std::vector<int> { 13, 23, 33 }));

    // Cancelled after the first season: its cases stay, no more come.
    std::atomic<bool> cancel { false };
    control.cancel = &cancel;
    // The cancel flag is raised at the first progress report, so only the first season's single
    // "1/2" case is kept and the call returns false.
    control.progress = [&cancel](int, int) { cancel = true; };
    cases.clear();
    EXPECT_FALSE(backtestSeasons(read.seasons, options, cases, control));
    EXPECT_EQ(cases.size(), 1u);
}

} // namespace
} // namespace tabelix::outlook
