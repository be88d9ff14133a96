/*
 * These tests check FolderLock. acquire either takes the lock file named FileName inside a folder,
 * or fails in one of two ways. It is busy when another FolderLock already holds the lock, or it
 * has a problem when the name cannot serve as a lock file. After a failure, path() gives the lock
 * file's path and message() gives text naming the file that includes problem().
 */
#include "season/FolderLock.h"

#include "season/Cp932.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <sys/stat.h>

namespace tabelix {
namespace {

using test::TempFolder;

// A lock file that cannot serve as one never lets a writer in: the lock fails
// with the reason, and whatever stands at its name is left as it was.
TEST(FolderLock, ALockFileThatCannotBeUsedFailsClosed)
{
    TempFolder target;
    target.write("elsewhere", "not ours");
    const std::string lockName = FolderLock::FileName;
    // Each case puts something other than a regular file at the lock name before acquire runs.
    const struct {
        const char* what;
        std::function<void(const TempFolder&)> make;
        const char* reason;
    } cases[] = {
        { "a folder", [](const TempFolder& d) { std::filesystem::create_directory(d.path(FolderLock::FileName)); },
          "フォルダーです" },
        { "a link to a file",
          [&](const TempFolder& d) {
              std::filesystem::create_symlink(target.path("elsewhere"), d.path(FolderLock::FileName));
          },
          "シンボリックリンクです" },
        { "a dangling link",
          [&](const TempFolder& d) {
              // The link points at a name that does not exist yet, and the lock must not create
              // it. The listing check after the loop proves this.
              std::filesystem::create_symlink(target.path("made-by-the-lock"), d.path(FolderLock::FileName));
          },
          "シンボリックリンクです" },
        { "a FIFO", [](const TempFolder& d) { ::mkfifo(d.path(FolderLock::FileName).c_str(), 0600); },
          "通常のファイルではありません" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder dir;
        c.make(dir);
        FolderLock lock;
        // No other holder exists here, so the failure must be a problem and not busy.
        EXPECT_FALSE(lock.acquire(dir.folder(), 0));
        EXPECT_FALSE(lock.held());
        EXPECT_FALSE(lock.busy());
        // problem() is converted with toUtf8 before comparing.
        EXPECT_EQ(toUtf8(lock.problem()), c.reason);
        EXPECT_EQ(lock.path(), dir.folder() + lockName);
        EXPECT_NE(toUtf8(lock.message()).find(lockName), std::string::npos) << toUtf8(lock.message());
        EXPECT_NE(lock.message().find(lock.problem()), std::string::npos);
    }
    EXPECT_EQ(target.listing(), "elsewhere") << "the dangling link's target is not made";
    EXPECT_EQ(target.read("elsewhere"), "not ours");

    TempFolder parent;
    FolderLock missingFolder;
    // A missing folder gets its own reason instead of a lock-file reason.
    EXPECT_FALSE(missingFolder.acquire(parent.folder() + "missing/", 0));
    EXPECT_EQ(toUtf8(missingFolder.problem()), "フォルダーがありません");
}

TEST(FolderLock, AHeldLockIsBusyNotAProblem)
{
    TempFolder dir;
    FolderLock first;
    // first holds the lock until the test ends, so second meets it taken.
    ASSERT_TRUE(first.acquire(dir.folder(), 0));
    FolderLock second;
    EXPECT_FALSE(second.acquire(dir.folder(), 0));
    EXPECT_TRUE(second.busy());
    // A busy lock leaves problem() empty, and message() gives a fixed text instead.
    EXPECT_TRUE(second.problem().empty());
    EXPECT_EQ(toUtf8(second.message()), "このフォルダーは別のTabelix2026が使用中です");
}

} // namespace
} // namespace tabelix
