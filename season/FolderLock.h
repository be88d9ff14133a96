#pragma once

#include <string>

namespace tabelix {

// One writer at a time per program folder: an advisory lock (flock) on a lock
// file in the folder, held while this object lives. Copies of the program on
// other folders do not see each other. The folder is a path in the system's
// own bytes, ending with a separator.
class FolderLock {
public:
    // The lock file's name in the program's folder.
    static constexpr const char* FileName = ".Tabelix2026.lock";

    FolderLock() = default;
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    // Takes the lock, waiting up to `waitMilliseconds` for another holder to
    // let go. True only when this object holds the lock. False when another
    // process holds it still (busy()), and also when the lock file cannot be
    // used at all (problem() says why): a lock that cannot be taken must not
    // let two writers work on one folder.
    bool acquire(const std::string& folder, int waitMilliseconds);
    bool held() const { return m_fd >= 0; }
    // Another copy of the program held the lock for the whole wait.
    bool busy() const { return m_busy; }
    // Why the lock file could not be used, code page 932; empty when the lock
    // is held or busy.
    const std::string& problem() const { return m_problem; }
    // What to tell the user when acquire failed, code page 932: the folder
    // is in use, or the lock file and why it cannot be used.
    std::string message() const;
    // The lock file's path of the last acquire, in the system's bytes.
    const std::string& path() const { return m_path; }

private:
    int m_fd = -1;
    bool m_busy = false;
    std::string m_problem;
    std::string m_path;
};

} // namespace tabelix
