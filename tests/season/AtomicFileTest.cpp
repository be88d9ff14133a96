#include "season/AtomicFile.h"

#include "TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

namespace tabelix {
namespace {

using test::TempFolder;

// The real system calls, except that the n-th call (1-based, counting every
// kind) fails with EIO, and writes can be cut short to a few bytes each.
class FaultyCalls : public FileSystemCalls {
public:
    int open(const char* path, int flags, mode_t mode) override
    {
        return fails("open") ? -1 : FileSystemCalls::open(path, flags, mode);
    }
    ssize_t write(int fd, const void* data, size_t size) override
    {
        if (fails("write"))
            return -1;
        return FileSystemCalls::write(fd, data, shortWrites ? std::min<size_t>(size, 3) : size);
    }
    int fsync(int fd) override { return fails("fsync") ? -1 : FileSystemCalls::fsync(fd); }
    int close(int fd) override
    {
        // A failing close still releases the descriptor, as the system's does.
        int r = FileSystemCalls::close(fd);
        return fails("close") ? -1 : r;
    }
    int fchmod(int fd, mode_t mode) override { return fails("fchmod") ? -1 : FileSystemCalls::fchmod(fd, mode); }
    int rename(const char* from, const char* to) override
    {
        return fails("rename") ? -1 : FileSystemCalls::rename(from, to);
    }
    int unlink(const char* path) override { return FileSystemCalls::unlink(path); }

    int failAt = 0;
    bool shortWrites = false;
    std::vector<std::string> log;

private:
    bool fails(const char* what)
    {
        log.push_back(what);
        if (static_cast<int>(log.size()) != failAt)
            return false;
        errno = EIO;
        return true;
    }
};

TEST(AtomicFile, ReplacesTheWholeFileAndLeavesNothingElse)
{
    TempFolder dir;
    dir.write("a.VKG", "old content that is longer");
    FaultyCalls calls;
    calls.shortWrites = true;
    AtomicFileWriter writer(calls);
    ASSERT_TRUE(writer.writeFile(dir.path("a.VKG"), "new content"));
    EXPECT_EQ(dir.read("a.VKG"), "new content");
    EXPECT_EQ(dir.listing(), "a.VKG");
    // Short writes are continued; the data is synced, then the name, then the
    // folder that holds the name.
    EXPECT_EQ(std::count(calls.log.begin(), calls.log.end(), "write"), 4);
    const std::vector<std::string> tail(calls.log.end() - 6, calls.log.end());
    EXPECT_EQ(tail, (std::vector<std::string> { "fsync", "close", "rename", "open", "fsync", "close" }));
}

TEST(AtomicFile, CreatesAMissingFileAndWritesEmptyContent)
{
    TempFolder dir;
    ASSERT_TRUE(defaultFileWriter().writeFile(dir.path("new.VKG"), ""));
    EXPECT_TRUE(dir.exists("new.VKG"));
    EXPECT_EQ(dir.read("new.VKG"), "");
}

// Every call of a successful write, made to fail in turn: up to the rename the
// old file must stay as it was; no failure may leave a temporary file behind.
TEST(AtomicFile, AFailureAtAnyStepLeavesTheOldFileAndNoTemporaryFile)
{
    TempFolder probeDir;
    probeDir.write("a.VKG", "old");
    FaultyCalls probe;
    AtomicFileWriter(probe).writeFile(probeDir.path("a.VKG"), "new content");
    const std::vector<std::string> steps = probe.log;
    ASSERT_GE(steps.size(), 7u);

    bool renamed = false;
    for (size_t n = 1; n <= steps.size(); ++n) {
        SCOPED_TRACE("failing call " + std::to_string(n) + ": " + steps[n - 1]);
        TempFolder dir;
        dir.write("a.VKG", "old");
        FaultyCalls calls;
        calls.failAt = static_cast<int>(n);
        const bool ok = AtomicFileWriter(calls).writeFile(dir.path("a.VKG"), "new content");
        const bool lastClose = n == steps.size() && steps[n - 1] == "close";
        EXPECT_EQ(ok, lastClose) << "only closing the synced folder may fail unnoticed";
        EXPECT_EQ(dir.listing(), "a.VKG");
        if (!renamed) {
            EXPECT_EQ(dir.read("a.VKG"), "old");
        }
        renamed = renamed || steps[n - 1] == "rename";
    }
}

// Hard links as the system makes them, or a file system without them; either
// way another writer can take the name just before the link.
class LinkCalls : public FileSystemCalls {
public:
    int link(const char* from, const char* to) override
    {
        if (!racer.empty())
            std::ofstream(to, std::ios::binary) << racer;
        if (noHardLinks) {
            errno = EPERM;
            return -1;
        }
        return FileSystemCalls::link(from, to);
    }
    bool noHardLinks = false;
    std::string racer;
};

TEST(AtomicFile, CreatingNeverReplacesAnything)
{
    TempFolder dir;
    dir.write("file.jsm", "old");
    std::filesystem::create_directory(dir.path("folder.jsm"));
    std::filesystem::create_symlink(dir.path("file.jsm"), dir.path("link.jsm"));
    std::filesystem::create_symlink(dir.path("nowhere"), dir.path("dangling.jsm"));
    AtomicFileWriter writer;
    for (const char* taken : { "file.jsm", "folder.jsm", "link.jsm", "dangling.jsm" })
        EXPECT_EQ(writer.createFile(dir.path(taken), "new"), FileWriter::CreateResult::Exists) << taken;
    EXPECT_EQ(dir.read("file.jsm"), "old");
    EXPECT_FALSE(std::filesystem::exists(dir.path("nowhere")));

    for (const bool noHardLinks : { false, true }) {
        SCOPED_TRACE(noHardLinks ? "without hard links" : "with hard links");
        TempFolder fresh;
        LinkCalls calls;
        calls.noHardLinks = noHardLinks;
        AtomicFileWriter linking(calls);
        EXPECT_EQ(linking.createFile(fresh.path("a.jsm"), "new"), FileWriter::CreateResult::Created);
        EXPECT_EQ(fresh.read("a.jsm"), "new");
        calls.racer = "theirs";
        EXPECT_EQ(linking.createFile(fresh.path("b.jsm"), "mine"), FileWriter::CreateResult::Exists);
        EXPECT_EQ(fresh.read("b.jsm"), "theirs");
        EXPECT_EQ(fresh.listing(), "a.jsm b.jsm");
    }
    EXPECT_EQ(writer.createFile(dir.path("missing/a.jsm"), "x"), FileWriter::CreateResult::Failed);
}

TEST(AtomicFile, AMissingFolderFailsWithoutCreatingIt)
{
    TempFolder dir;
    EXPECT_FALSE(defaultFileWriter().writeFile(dir.path("missing/a.VKG"), "x"));
    EXPECT_FALSE(defaultFileWriter().writeFile(dir.folder(), "x"));
    EXPECT_EQ(dir.listing(), "");
}

TEST(AtomicFile, ReadsWholeRegularFilesOnly)
{
    TempFolder dir;
    std::string bytes(200000, 'x');
    bytes[5] = '\0';
    dir.write("a.VKG", bytes);
    std::string read = "stale";
    ASSERT_TRUE(readWholeFile(dir.path("a.VKG"), read));
    EXPECT_EQ(read, bytes);
    EXPECT_FALSE(readWholeFile(dir.path("a.VKG"), read, 1000)) << "larger than allowed";
    EXPECT_FALSE(readWholeFile(dir.path("none.VKG"), read));
    EXPECT_FALSE(readWholeFile(dir.folder(), read)) << "a folder is no file";
}

// A replaced file keeps its mode and owner; a new file gets the usual mode.
TEST(AtomicFile, KeepsTheModeAndOwnerOfTheReplacedFile)
{
    TempFolder dir;
    for (const mode_t mode : { 0600, 0640, 0755 }) {
        SCOPED_TRACE(mode);
        dir.write("a.VKG", "old");
        ASSERT_EQ(::chmod(dir.path("a.VKG").c_str(), mode), 0);
        ASSERT_TRUE(defaultFileWriter().writeFile(dir.path("a.VKG"), "new"));
        struct stat info { };
        ASSERT_EQ(::stat(dir.path("a.VKG").c_str(), &info), 0);
        EXPECT_EQ(info.st_mode & 07777, mode);
        EXPECT_EQ(dir.read("a.VKG"), "new");
    }
    const mode_t mask = ::umask(022);
    ::umask(mask);
    ASSERT_TRUE(defaultFileWriter().writeFile(dir.path("b.VKG"), "new"));
    struct stat created { };
    ASSERT_EQ(::stat(dir.path("b.VKG").c_str(), &created), 0);
    EXPECT_EQ(created.st_mode & 07777, 0666 & ~mask);

    // Only root may keep another user's ownership; CI runs as root.
    if (::geteuid() == 0) {
        ASSERT_EQ(::chown(dir.path("a.VKG").c_str(), 12345, 23456), 0);
        ASSERT_TRUE(defaultFileWriter().writeFile(dir.path("a.VKG"), "again"));
        struct stat owned { };
        ASSERT_EQ(::stat(dir.path("a.VKG").c_str(), &owned), 0);
        EXPECT_EQ(owned.st_uid, 12345u);
        EXPECT_EQ(owned.st_gid, 23456u);
    }
}

// A link stays a link and its target gets the content, as far as a chain of
// links leads, also to a target not there yet; a loop is refused and kept.
TEST(AtomicFile, WritesThroughSymbolicLinks)
{
    TempFolder dir, other;
    other.write("season.VKG", "old");
    std::filesystem::create_symlink(other.path("season.VKG"), dir.path("absolute.VKG"));
    std::filesystem::create_symlink("absolute.VKG", dir.path("relative.VKG"));
    std::filesystem::create_symlink(other.path("new.VKG"), dir.path("dangling.VKG"));
    std::filesystem::create_symlink("loop-b", dir.path("loop-a"));
    std::filesystem::create_symlink("loop-a", dir.path("loop-b"));

    ASSERT_TRUE(defaultFileWriter().writeFile(dir.path("absolute.VKG"), "one"));
    EXPECT_EQ(other.read("season.VKG"), "one");
    ASSERT_TRUE(defaultFileWriter().writeFile(dir.path("relative.VKG"), "two"));
    EXPECT_EQ(other.read("season.VKG"), "two");
    ASSERT_TRUE(defaultFileWriter().writeFile(dir.path("dangling.VKG"), "three"));
    EXPECT_EQ(other.read("new.VKG"), "three");
    EXPECT_FALSE(defaultFileWriter().writeFile(dir.path("loop-a"), "four"));

    for (const char* link : { "absolute.VKG", "relative.VKG", "dangling.VKG", "loop-a", "loop-b" })
        EXPECT_TRUE(std::filesystem::is_symlink(dir.path(link))) << link;
    EXPECT_EQ(dir.listing(), "absolute.VKG dangling.VKG loop-a loop-b relative.VKG");
    EXPECT_EQ(other.listing(), "new.VKG season.VKG");
}

// Names up to the system's 255 bytes can be written: the temporary name is
// shortened to fit, stays hidden, and a stale one is still cleaned up.
TEST(AtomicFile, LongNamesFitTheirTemporaryName)
{
    TempFolder dir;
    for (const size_t length : { 200, 224, 225, 241, 255 }) {
        SCOPED_TRACE(length);
        const std::string name = std::string(length - 4, 'n') + ".txt";
        EXPECT_TRUE(defaultFileWriter().writeFile(dir.path(name), "x"));
        EXPECT_EQ(dir.read(name), "x");
        std::filesystem::remove(dir.path(name));
    }
    // Two-byte characters are not split in the shortened name.
    std::string wide = "a";
    while (wide.size() + 2 <= 255)
        wide += "\xC3\xA9";
    EXPECT_TRUE(defaultFileWriter().writeFile(dir.path(wide), "x"));

    // A writer that no longer runs (a process id beyond any the system gives)
    // left its temporary file of the long name; the next write removes it.
    const std::string longName = std::string(251, 'n') + ".txt";
    const std::string stale = "." + longName.substr(0, 224) + ".999999999.0.0.tmp";
    ASSERT_LE(stale.size(), 255u);
    dir.write(stale, "half");
    ASSERT_TRUE(dir.exists(stale));
    EXPECT_TRUE(defaultFileWriter().writeFile(dir.path(longName), "x"));
    EXPECT_FALSE(dir.exists(stale));
    EXPECT_EQ(dir.listing(), wide + " " + longName);
}

} // namespace
} // namespace tabelix
