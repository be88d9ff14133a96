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
    // let go. False when another process holds it still; true also when the
    // lock file cannot be made at all (a read-only folder has nothing to guard,
    // and its writes fail and are reported on their own).
    bool acquire(const std::string& folder, int waitMilliseconds);
    bool held() const { return m_fd >= 0; }

private:
    int m_fd = -1;
};

} // namespace tabelix
