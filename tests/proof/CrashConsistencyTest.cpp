// A process writing the season file and the settings file in a loop is killed
// with SIGKILL at random moments. After every kill each file holds exactly one
// of the contents written, the loader reads it as a season, and a temporary
// file left behind by the kill is never read and is removed by the next write.

#include "ProofRig.h"
#include "season/AtomicFile.h"
#include "season/DataFiles.h"
#include "season/SeasonSession.h"
#include "season/Settings.h"
#include "SyntheticLeague.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <iostream>
#include <random>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace tabelix {
namespace {

using test::TempFolder;

int countTemporaries(const TempFolder& dir)
{
    int count = 0;
    const std::string listing = " " + dir.listing() + " ";
    for (size_t pos = listing.find(".tmp "); pos != std::string::npos; pos = listing.find(".tmp ", pos + 1))
        ++count;
    return count;
}

TEST(CrashConsistency, KilledWritersLeaveOldOrNewFiles)
{
    constexpr int Kills = 200;
    const std::string seasonName = "2026VK.VKG";
    // Two seasons of different sizes, large enough that a kill often lands
    // inside a write.
    const std::string seasonA = test::syntheticLeague(18, 20);
    const std::string seasonB = test::syntheticLeague(20, 30);
    Settings settingsA;
    settingsA.resultsFile = seasonName;
    settingsA.initialView = 10;
    Settings settingsB = settingsA;
    settingsB.initialView = 41;
    settingsB.webAddress = std::string(3000, 'w');

    TempFolder dir;
    dir.write(seasonName, seasonA);
    dir.write(SettingsFileName, settingsText(settingsA));

    std::mt19937 random(20260315);
    std::uniform_int_distribution<int> delayMicros(0, 40000);
    int sawA = 0, sawB = 0, leftTemporaries = 0;
    for (int kill = 0; kill < Kills; ++kill) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The writer: alternate contents forever, through the real writer.
            AtomicFileWriter writer;
            test::RecordingNotifier quiet;
            for (unsigned i = 0;; ++i) {
                writer.writeFile(dir.path(seasonName), i % 2 ? seasonA : seasonB);
                writeSettingsFile(dir.folder(), i % 2 ? settingsA : settingsB, writer, quiet);
            }
        }
        std::this_thread::sleep_for(std::chrono::microseconds(delayMicros(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status));

        const std::string season = dir.read(seasonName);
        ASSERT_TRUE(season == seasonA || season == seasonB) << "kill " << kill << ": " << season.size() << " bytes";
        (season == seasonA ? sawA : sawB)++;
        const std::string settings = dir.read(SettingsFileName);
        ASSERT_TRUE(settings == settingsText(settingsA) || settings == settingsText(settingsB)) << "kill " << kill;
        leftTemporaries += countTemporaries(dir);

        // What the program would load now: the named file, never a temporary one.
        test::ProofRig rig;
        Settings read;
        ASSERT_EQ(readSettingsFile(dir.folder(), read, rig.notifier), 0);
        ASSERT_EQ(read.resultsFile, seasonName);
        SeasonSession session(dir.folder(), defaultFileWriter(), rig.notifier);
        ASSERT_EQ(session.loadResultsFile(read.resultsFile), 0);
        ASSERT_EQ(session.build().status, 0);
        EXPECT_EQ(session.season.teams.size(), season == seasonA ? 18u : 20u);
    }
    std::cout << Kills << " kills: old/new content " << sawA << "/" << sawB << ", temporary files left by kills "
              << leftTemporaries << "\n";

    // The next write of each file removes what killed writers left.
    AtomicFileWriter writer;
    test::RecordingNotifier notifier;
    ASSERT_TRUE(writer.writeFile(dir.path(seasonName), seasonA));
    ASSERT_EQ(writeSettingsFile(dir.folder(), settingsA, writer, notifier), 0);
    EXPECT_EQ(countTemporaries(dir), 0) << dir.listing();
}

// The whole paste (work file, build, season file, settings) killed at random
// points: the folder always holds the old or the new season, and the text
// pasted last is in the work file or in the season file.
TEST(CrashConsistency, KilledPastesLoseNoSeason)
{
    constexpr int Kills = 200;
    const std::string seasonA = test::syntheticLeague(18, 20);
    const std::string seasonB = test::syntheticLeague(20, 30);
    TempFolder dir;
    dir.write("2026VK.VKG", seasonA);

    std::mt19937 random(20261215);
    std::uniform_int_distribution<int> delayMicros(0, 60000);
    for (int kill = 0; kill < Kills; ++kill) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            test::RecordingNotifier quiet;
            SeasonSession session(dir.folder(), defaultFileWriter(), quiet);
            for (unsigned i = 0;; ++i) {
                session.pasteConverted(i % 2 ? seasonA : seasonB);
                session.settings.initialView = i % 2 ? 10 : 41;
                session.writeSettings();
            }
        }
        std::this_thread::sleep_for(std::chrono::microseconds(delayMicros(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);

        const std::string season = dir.read("2026VK.VKG");
        ASSERT_TRUE(season == seasonA || season == seasonB) << "kill " << kill;
        const std::string work = dir.exists(WorkFileName) ? dir.read(WorkFileName) : std::string();
        ASSERT_TRUE(work.empty() || work == seasonA || work == seasonB) << "kill " << kill;
        if (dir.exists(SettingsFileName)) {
            test::RecordingNotifier notifier;
            Settings read;
            ASSERT_EQ(readSettingsFile(dir.folder(), read, notifier), 0) << "kill " << kill;
            EXPECT_EQ(read.resultsFile, "2026VK.VKG");
        }
        test::RecordingNotifier notifier;
        SeasonSession next(dir.folder(), defaultFileWriter(), notifier);
        ASSERT_EQ(next.loadResultsFile("2026VK.VKG"), 0);
        ASSERT_EQ(next.build().status, 0) << "kill " << kill;
    }
}

// Only a temporary file of a writer that has ended goes; one of a running
// writer and files that merely look alike stay.
TEST(CrashConsistency, NextWriteRemovesOnlyStaleTemporaries)
{
    TempFolder dir;
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0)
        ::_exit(0);
    ASSERT_EQ(::waitpid(child, nullptr, 0), child);
    const std::string dead = std::to_string(child);
    const std::string alive = std::to_string(::getppid());
    const char* keep[] = { "x.VKG", ".2026VK.VKG.tmp", ".2026VK.VKG.12a.0.0.tmp", ".other.VKG.1.0.0.tmp" };
    for (const char* name : keep)
        dir.write(name, "keep");
    dir.write(".2026VK.VKG." + alive + ".0.0.tmp", "keep");
    dir.write(".2026VK.VKG." + dead + ".3.0.tmp", "stale");

    AtomicFileWriter writer;
    ASSERT_TRUE(writer.writeFile(dir.path("2026VK.VKG"), "new"));
    EXPECT_FALSE(dir.exists(".2026VK.VKG." + dead + ".3.0.tmp"));
    EXPECT_TRUE(dir.exists(".2026VK.VKG." + alive + ".0.0.tmp"));
    for (const char* name : keep)
        EXPECT_TRUE(dir.exists(name)) << name;
}

} // namespace
} // namespace tabelix
