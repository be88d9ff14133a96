// Every write the program makes, failing at every one of its system calls:
// an error at that call, or a disk that fills up there. After each fault a
// message has been shown, every file holds its old content or exactly the new
// one, no temporary file is left, and the same command works once the fault
// is gone.

#include "output/Capture.h"
#include "prediction/PredictionEntry.h"
#include "prediction/PredictionFile.h"
#include "prediction/SimuForm.h"
#include "ProofRig.h"
#include "season/AtomicFile.h"
#include "season/Cp932.h"
#include "season/DataFiles.h"
#include "SyntheticLeague.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <fcntl.h>
#include <functional>
#include <unistd.h>

namespace tabelix {
namespace {

using test::ProofRig;
using test::TempFolder;

// The atomic writer's system calls, with the n-th one failing. As an error,
// the call does nothing and fails; as a full disk, the n-th write stores half
// of its bytes and every later write fails with ENOSPC.
class FaultyCalls : public FileSystemCalls {
public:
    enum class Fault { Error, DiskFull };

    FaultyCalls(int failAt, Fault fault)
        : m_failAt(failAt)
        , m_fault(fault)
    { }

    int open(const char* path, int flags, mode_t mode) override
    {
        if (hit())
            return fail(EACCES);
        const int fd = FileSystemCalls::open(path, flags, mode);
        if (fd >= 0 && (flags & O_DIRECTORY))
            m_folderFd = fd;
        return fd;
    }
    ssize_t write(int fd, const void* data, size_t size) override
    {
        if (m_fault == Fault::DiskFull) {
            if (m_full)
                return fail(ENOSPC);
            if (hit(true) && size > 0) {
                m_full = true;
                return FileSystemCalls::write(fd, data, (size + 1) / 2);
            }
            return FileSystemCalls::write(fd, data, size);
        }
        if (hit())
            return fail(EIO);
        return FileSystemCalls::write(fd, data, size);
    }
    int fsync(int fd) override
    {
        if (hit())
            return fail(EIO);
        return FileSystemCalls::fsync(fd);
    }
    int close(int fd) override
    {
        // A failing close has still closed the descriptor.
        const int result = FileSystemCalls::close(fd);
        const bool folder = fd == m_folderFd;
        if (folder)
            m_folderFd = -1;
        if (hit()) {
            // The folder was synced before: its close failing loses nothing.
            m_harmless = folder;
            return fail(EIO);
        }
        return result;
    }
    int fchmod(int fd, mode_t mode) override
    {
        if (hit())
            return fail(EPERM);
        return FileSystemCalls::fchmod(fd, mode);
    }
    int rename(const char* from, const char* to) override
    {
        if (hit())
            return fail(EXDEV);
        return FileSystemCalls::rename(from, to);
    }
    int link(const char* from, const char* to) override
    {
        if (hit())
            return fail(EIO);
        return FileSystemCalls::link(from, to);
    }

    int calls() const { return m_calls; }
    bool faulted() const { return m_faulted; }
    // A fault that must make the write fail.
    bool mattered() const { return m_faulted && !m_harmless; }

private:
    // Counts a call; true for the one that fails. A full disk fails writes
    // only, so only writes count then.
    bool hit(bool isWrite = false)
    {
        if (m_fault == Fault::DiskFull && !isWrite)
            return false;
        ++m_calls;
        if (m_calls == m_failAt) {
            m_faulted = true;
            return true;
        }
        return false;
    }
    int fail(int error)
    {
        errno = error;
        return -1;
    }

    int m_failAt;
    Fault m_fault;
    int m_calls = 0;
    bool m_faulted = false;
    bool m_full = false;
    bool m_harmless = false;
    int m_folderFd = -1;
};

// Runs `scenario` once without a fault to count its calls, then once for
// every call failing as `fault`. The scenario checks its own outcome.
void forEveryFault(const std::function<void(FaultyCalls& calls, const std::string& label)>& scenario)
{
    FaultyCalls counting(0, FaultyCalls::Fault::Error);
    scenario(counting, "no fault");
    ASSERT_FALSE(counting.faulted());
    const int total = counting.calls();
    ASSERT_GT(total, 0);
    for (const auto fault : { FaultyCalls::Fault::Error, FaultyCalls::Fault::DiskFull }) {
        for (int n = 1; n <= total; ++n) {
            FaultyCalls calls(n, fault);
            const std::string label =
                (fault == FaultyCalls::Fault::Error ? "error at call " : "disk full at call ") + std::to_string(n);
            scenario(calls, label);
        }
    }
}

bool hasTemporaryFile(const TempFolder& dir)
{
    return dir.listing().find(".tmp") != std::string::npos;
}

bool oneOf(const std::string& content, const std::string& a, const std::string& b)
{
    return content == a || content == b;
}

// Paste → work file → season file, with an older season file and an older
// text in the work file beside it.
TEST(FaultInjection, PasteWorkFileAndSeasonFile)
{
    const std::string oldSeason = test::syntheticLeague(4, 2);
    const std::string pasted = test::syntheticLeague(6, 3);
    const std::string oldWork = "older work text";
    const std::string seasonFile = "2026VK.VKG";

    forEveryFault([&](FaultyCalls& calls, const std::string& label) {
        SCOPED_TRACE(label);
        TempFolder dir;
        dir.write(seasonFile, oldSeason);
        dir.write(WorkFileName, oldWork);
        AtomicFileWriter writer(calls);
        ProofRig rig;
        const int built = rig.paste(dir.folder(), writer, pasted).status;
        // The season is built and shown whatever happened to the files.
        EXPECT_EQ(built, 0);
        EXPECT_EQ(rig.season.teams.size(), 6u);

        const std::string work = dir.read(WorkFileName);
        const std::string season = dir.read(seasonFile);
        EXPECT_TRUE(oneOf(work, oldWork, pasted) || work.empty());
        EXPECT_TRUE(oneOf(season, oldSeason, pasted));
        EXPECT_FALSE(hasTemporaryFile(dir)) << dir.listing();
        if (calls.mattered()) {
            ASSERT_FALSE(rig.notifier.messages.empty());
            EXPECT_EQ(rig.lastMessage(), "ファイルに書き込めません");
            // The pasted text is kept: in the work file, or already in the
            // season file. Only when the work file itself could not be
            // written is it nowhere, and then the work file is as it was.
            if (work == oldWork) {
                EXPECT_EQ(season, oldSeason);
            } else {
                EXPECT_TRUE(work == pasted || season == pasted);
            }
            if (season != pasted) {
                EXPECT_EQ(rig.settings.resultsFile, "");
            }
        } else {
            EXPECT_TRUE(rig.notifier.messages.empty());
            EXPECT_EQ(work, "");
            EXPECT_EQ(season, pasted);
        }

        // The program keeps working: the next paste stores the text.
        AtomicFileWriter healthy;
        EXPECT_EQ(rig.paste(dir.folder(), healthy, pasted).status, 0);
        EXPECT_EQ(dir.read(seasonFile), pasted);
        EXPECT_EQ(dir.read(WorkFileName), "");
        EXPECT_EQ(rig.settings.resultsFile, seasonFile);
    });
}

// A text that builds nothing stays in the work file; a later build stores it.
TEST(FaultInjection, UnbuiltPasteStaysInTheWorkFile)
{
    const std::string pasted = test::syntheticLeague(4, 2, "2026", "J2");
    forEveryFault([&](FaultyCalls& calls, const std::string& label) {
        SCOPED_TRACE(label);
        TempFolder dir;
        dir.write(WorkFileName, "older work text");
        AtomicFileWriter writer(calls);
        ProofRig rig;
        EXPECT_EQ(rig.paste(dir.folder(), writer, pasted).status, -1);
        EXPECT_TRUE(oneOf(dir.read(WorkFileName), "older work text", pasted));
        EXPECT_FALSE(hasTemporaryFile(dir)) << dir.listing();
        if (!calls.mattered()) {
            EXPECT_EQ(dir.read(WorkFileName), pasted);
        }

        AtomicFileWriter healthy;
        EXPECT_EQ(rig.paste(dir.folder(), healthy, pasted, "J2").status, 0);
        EXPECT_EQ(dir.read("2026VK.VKG"), pasted);
    });
}

// The settings file written at close.
TEST(FaultInjection, SettingsAtClose)
{
    const std::string oldText = "FILE=2025VK.VKG\r\nSW=20\r\n";
    Settings settings;
    settings.resultsFile = "2026VK.VKG";
    settings.initialView = 41;
    const std::string newText = settingsText(settings);

    forEveryFault([&](FaultyCalls& calls, const std::string& label) {
        SCOPED_TRACE(label);
        TempFolder dir;
        dir.write(SettingsFileName, oldText);
        AtomicFileWriter writer(calls);
        test::RecordingNotifier notifier;
        const int result = writeSettingsFile(dir.folder(), settings, writer, notifier);
        const std::string content = dir.read(SettingsFileName);
        EXPECT_TRUE(oneOf(content, oldText, newText));
        EXPECT_FALSE(hasTemporaryFile(dir)) << dir.listing();
        if (calls.mattered()) {
            EXPECT_EQ(result, -1);
            ASSERT_EQ(notifier.messages.size(), 1u);
            EXPECT_EQ(toUtf8(notifier.messages[0].text), "OPEN不可");
            EXPECT_EQ(notifier.messages[0].caption, dir.folder() + SettingsFileName);
        } else {
            EXPECT_EQ(result, 0);
            EXPECT_EQ(content, newText);
        }
        AtomicFileWriter healthy;
        EXPECT_EQ(writeSettingsFile(dir.folder(), settings, healthy, notifier), 0);
        EXPECT_EQ(dir.read(SettingsFileName), newText);
    });
}

// "別名で保存" over an older copy of the same day.
TEST(FaultInjection, DatedCopy)
{
    const std::string results = test::syntheticLeague(4, 3);
    const std::string olderCopy = test::syntheticLeague(4, 1);
    const std::string target = "2026VK_20260315.VKG";

    forEveryFault([&](FaultyCalls& calls, const std::string& label) {
        SCOPED_TRACE(label);
        TempFolder dir;
        dir.write("2026VK.VKG", results);
        dir.write(target, olderCopy);
        AtomicFileWriter writer(calls);
        test::RecordingNotifier notifier;
        const DataFolder files { dir.folder(), writer, notifier };
        Settings settings;
        settings.resultsFile = "2026VK.VKG";
        std::string messageLine;
        const int result = writeDatedCopy(files, settings.resultsFile, "2026", "20260315", messageLine);
        EXPECT_EQ(dir.read("2026VK.VKG"), results);
        EXPECT_TRUE(oneOf(dir.read(target), olderCopy, results));
        EXPECT_FALSE(hasTemporaryFile(dir)) << dir.listing();
        if (calls.mattered()) {
            EXPECT_EQ(result, -1);
            ASSERT_EQ(notifier.messages.size(), 1u);
            EXPECT_EQ(toUtf8(notifier.messages[0].text), "ファイルに書き込めません");
            EXPECT_EQ(notifier.messages[0].caption, dir.folder() + target);
        } else {
            EXPECT_EQ(result, 0);
            EXPECT_EQ(dir.read(target), results);
        }
        AtomicFileWriter healthy;
        const DataFolder again { dir.folder(), healthy, notifier };
        EXPECT_EQ(writeDatedCopy(again, settings.resultsFile, "2026", "20260315", messageLine), 0);
        EXPECT_EQ(dir.read(target), results);
    });
}

// "予想を保管" beside a file of the same minute, which it never replaces.
TEST(FaultInjection, PredictionFile)
{
    ProofRig rig;
    ASSERT_EQ(rig.build(test::syntheticLeague(6, 5)), 0);
    std::tm when {};
    when.tm_year = 126;
    when.tm_mon = 11;
    when.tm_mday = 14;
    when.tm_hour = 9;
    when.tm_min = 5;
    const std::string name = predictionFileName(rig.season.competition, rig.season.seasonYear, when);
    const std::string second = numberedPredictionFileName(name, 2);
    const std::string older = "YYYY=2026\r\nL=J1\r\n";

    forEveryFault([&](FaultyCalls& calls, const std::string& label) {
        SCOPED_TRACE(label);
        TempFolder dir;
        dir.write(name, older);
        SimuForm form;
        showPredictionWindow(form, rig.season, "Non", 8);
        ASSERT_GT(makeBaseTeamWin(form, rig.notifier, rig.season.teams.front()->name), 0);
        const std::string text = predictionFileText(form.grid, rig.season);
        AtomicFileWriter writer(calls);
        test::RecordingNotifier notifier;
        const DataFolder files { dir.folder(), writer, notifier };
        const int result = savePredictions(form, rig.season, files, when);
        EXPECT_EQ(dir.read(name), older);
        if (dir.exists(second)) {
            EXPECT_EQ(dir.read(second), text);
        }
        EXPECT_FALSE(hasTemporaryFile(dir)) << dir.listing();
        if (calls.mattered()) {
            EXPECT_EQ(result, -1);
            ASSERT_EQ(notifier.messages.size(), 1u);
            EXPECT_EQ(toUtf8(notifier.messages[0].text), "予想ファイル　OPEN不可");
        } else {
            EXPECT_EQ(result, 0);
            EXPECT_EQ(dir.read(second), text);
        }
        AtomicFileWriter healthy;
        const DataFolder again { dir.folder(), healthy, notifier };
        EXPECT_EQ(savePredictions(form, rig.season, again, when), 0);
        EXPECT_EQ(dir.read(form.outputPanel.fileName), text);
        EXPECT_EQ(dir.read(name), older);
    });
}

class FakeSurface : public CaptureSurface {
public:
    void dress(const std::string&) override { dressed = true; }
    void undress() override { dressed = false; }
    std::string grabJpeg() override { return "\xFF\xD8 picture \xFF\xD9"; }
    void setClipboardPicture(const std::string&) override { }
    bool dressed = false;
};

// The capture JPEG beside the program, over a capture of the same second.
TEST(FaultInjection, CaptureJpeg)
{
    std::tm when {};
    when.tm_year = 126;
    when.tm_mon = 2;
    when.tm_mday = 15;
    when.tm_hour = 10;
    const std::string name = "Form20260315_36000.jpg";
    const std::string picture = FakeSurface().grabJpeg();

    forEveryFault([&](FaultyCalls& calls, const std::string& label) {
        SCOPED_TRACE(label);
        TempFolder dir;
        dir.write(name, "older picture");
        AtomicFileWriter writer(calls);
        test::RecordingNotifier notifier;
        FakeSurface surface;
        WindowModel state;
        captureWindowPicture(CaptureDestination::File, surface, "J1", state, dir.folder(), writer, notifier, when);
        EXPECT_FALSE(surface.dressed);
        EXPECT_TRUE(oneOf(dir.read(name), "older picture", picture));
        EXPECT_FALSE(hasTemporaryFile(dir)) << dir.listing();
        if (calls.mattered()) {
            ASSERT_EQ(notifier.messages.size(), 1u);
            EXPECT_EQ(toUtf8(notifier.messages[0].text), "ファイルに書き込めません");
        } else {
            EXPECT_TRUE(notifier.messages.empty());
            EXPECT_EQ(dir.read(name), picture);
        }
        AtomicFileWriter healthy;
        captureWindowPicture(CaptureDestination::File, surface, "J1", state, dir.folder(), healthy, notifier, when);
        EXPECT_EQ(dir.read(name), picture);
    });
}

// Where the system enforces permissions (not for root), a folder made
// read-only fails every write the same way.
TEST(FaultInjection, ReadOnlyFolder)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "root writes into read-only folders";
    TempFolder dir;
    const std::string pasted = test::syntheticLeague(4, 2);
    dir.write("2026VK.VKG", "older season");
    ::chmod(dir.folder().c_str(), 0555);
    ProofRig rig;
    EXPECT_EQ(rig.paste(dir.folder(), defaultFileWriter(), pasted).status, 0);
    EXPECT_EQ(rig.lastMessage(), "ファイルに書き込めません");
    EXPECT_EQ(dir.read("2026VK.VKG"), "older season");
    EXPECT_EQ(writeSettingsFile(dir.folder(), rig.settings, defaultFileWriter(), rig.notifier), -1);
    ::chmod(dir.folder().c_str(), 0755);
}

} // namespace
} // namespace tabelix
