#include "season/FolderLock.h"

#include "season/Cp932.h"

#include <cerrno>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace tabelix {

namespace {

// Why the lock file could not be opened or locked, for the user.
std::string reasonOf(int error)
{
    switch (error) {
    case ELOOP: return jp("シンボリックリンクです");
    case EISDIR: return jp("フォルダーです");
    case EACCES:
    case EPERM: return jp("書き込みが許可されていません");
    case EROFS: return jp("読み取り専用です");
    case ENOENT:
    case ENOTDIR: return jp("フォルダーがありません");
    case ENAMETOOLONG: return jp("パスが長すぎます");
    case ENOSPC:
    case EDQUOT: return jp("ディスクがいっぱいです");
    default: return toCp932(std::strerror(error));
    }
}

} // namespace

FolderLock::~FolderLock()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

std::string FolderLock::message() const
{
    if (m_busy)
        return jp("このフォルダーは別のTabelix2026が使用中です");
    return jp("ロックファイル") + FileName + jp("を使えません（") + m_problem
        + jp("）。このフォルダーには書き込みません");
}

bool FolderLock::acquire(const std::string& folder, int waitMilliseconds)
{
    if (m_fd >= 0)
        return true;
    m_busy = false;
    m_problem.clear();
    m_path = folder + FileName;
    // A link would let the lock live elsewhere than the folder it guards, and
    // a device or FIFO holds no lock: only a plain file of our own serves.
    const int fd = ::open(m_path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NOCTTY | O_NONBLOCK, 0600);
    if (fd < 0) {
        m_problem = reasonOf(errno);
        return false;
    }
    struct stat info { };
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        m_problem = jp("通常のファイルではありません");
        return false;
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(waitMilliseconds);
    for (;;) {
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            m_fd = fd;
            return true;
        }
        const int error = errno;
        if (error == EINTR)
            continue;
        if (error != EWOULDBLOCK) {
            m_problem = reasonOf(error);
            ::close(fd);
            return false;
        }
        if (std::chrono::steady_clock::now() >= deadline) {
            ::close(fd);
            m_busy = true;
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
}

} // namespace tabelix
