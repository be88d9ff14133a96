#include "season/AtomicFile.h"

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <fstream>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tabelix {

int FileSystemCalls::open(const char* path, int flags, mode_t mode)
{
    return ::open(path, flags, mode);
}
ssize_t FileSystemCalls::write(int fd, const void* data, size_t size)
{
    return ::write(fd, data, size);
}
int FileSystemCalls::fsync(int fd)
{
    return ::fsync(fd);
}
int FileSystemCalls::close(int fd)
{
    return ::close(fd);
}
int FileSystemCalls::fchmod(int fd, mode_t mode)
{
    return ::fchmod(fd, mode);
}
int FileSystemCalls::rename(const char* from, const char* to)
{
    return ::rename(from, to);
}
int FileSystemCalls::unlink(const char* path)
{
    return ::unlink(path);
}
int FileSystemCalls::link(const char* from, const char* to)
{
    return ::link(from, to);
}

FileWriter::CreateResult FileWriter::createFile(const std::string& path, std::string_view bytes)
{
    struct stat info { };
    if (::lstat(path.c_str(), &info) == 0)
        return CreateResult::Exists;
    return writeFile(path, bytes) ? CreateResult::Created : CreateResult::Failed;
}

namespace {

FileSystemCalls& systemCalls()
{
    static FileSystemCalls calls;
    return calls;
}

std::string folderOf(const std::string& path)
{
    auto slash = path.find_last_of('/');
    if (slash == std::string::npos)
        return ".";
    if (slash == 0)
        return "/";
    return path.substr(0, slash);
}

// The longest part of a file's name its temporary file's name keeps. The rest
// of that name, ".PID.N.A.tmp", takes at most 29 bytes and the leading dot
// one: the temporary name fits in 255 bytes whenever the final name does.
constexpr size_t MaxStemBytes = 224;

// The final name's part in its temporary files' names: the whole name, or its
// first bytes up to a UTF-8 character's start.
std::string temporaryStem(const std::string& name)
{
    if (name.size() <= MaxStemBytes)
        return name;
    size_t cut = MaxStemBytes;
    while (cut > 0 && (static_cast<unsigned char>(name[cut]) & 0xC0) == 0x80)
        --cut;
    return name.substr(0, cut);
}

std::string temporaryName(const std::string& path, int attempt)
{
    static std::atomic<unsigned> counter { 0 };
    auto slash = path.find_last_of('/');
    std::string folder = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    char suffix[64];
    std::snprintf(suffix, sizeof suffix, ".%ld.%u.%d.tmp", static_cast<long>(::getpid()), counter++, attempt);
    return folder + "." + temporaryStem(name) + suffix;
}

// The file a path finally names: symbolic links followed, also a last link
// whose target does not exist yet, so that a write replaces the target and
// keeps the link. False for a loop of links or a link that cannot be read.
bool followLinks(std::string& path)
{
    for (int hops = 0; hops < 40; ++hops) {
        struct stat info { };
        if (::lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode))
            return true;
        std::string link(PATH_MAX, '\0');
        const ssize_t size = ::readlink(path.c_str(), link.data(), link.size());
        if (size <= 0 || static_cast<size_t>(size) >= link.size())
            return false;
        link.resize(static_cast<size_t>(size));
        const auto slash = path.find_last_of('/');
        path = link.front() == '/' || slash == std::string::npos ? link : path.substr(0, slash + 1) + link;
    }
    errno = ELOOP;
    return false;
}

// A temporary file of `name` left by a writer that was killed: ".STEM.PID.N.A.tmp"
// whose process no longer runs.
bool isStaleTemporary(const std::string& entry, const std::string& name)
{
    const std::string prefix = "." + temporaryStem(name) + ".";
    if (entry.size() <= prefix.size() + 4 || entry.compare(0, prefix.size(), prefix) != 0
        || entry.compare(entry.size() - 4, 4, ".tmp") != 0)
        return false;
    const std::string middle = entry.substr(prefix.size(), entry.size() - prefix.size() - 4);
    int fields = 0;
    size_t pos = 0;
    long pid = 0;
    while (pos <= middle.size()) {
        size_t dot = middle.find('.', pos);
        if (dot == std::string::npos)
            dot = middle.size();
        if (dot == pos || dot - pos > 18)
            return false;
        for (size_t i = pos; i < dot; ++i) {
            if (middle[i] < '0' || middle[i] > '9')
                return false;
        }
        if (fields == 0)
            pid = std::stol(middle.substr(pos, dot - pos));
        ++fields;
        pos = dot + 1;
    }
    if (fields != 3 || pid <= 0 || pid == static_cast<long>(::getpid()))
        return false;
    // EPERM: the process runs under another user; leave its file alone.
    return ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH;
}

} // namespace

void AtomicFileWriter::removeStaleTemporaries(const std::string& path)
{
    const auto slash = path.find_last_of('/');
    const std::string folder = slash == std::string::npos ? std::string(".") : path.substr(0, slash + 1);
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    DIR* dir = ::opendir(folder.c_str());
    if (!dir)
        return;
    const std::string inFolder = slash == std::string::npos ? std::string() : folder;
    while (const dirent* entry = ::readdir(dir)) {
        if (isStaleTemporary(entry->d_name, name))
            m_calls.unlink((inFolder + entry->d_name).c_str());
    }
    ::closedir(dir);
}

AtomicFileWriter::AtomicFileWriter()
    : m_calls(systemCalls())
{ }

AtomicFileWriter::AtomicFileWriter(FileSystemCalls& calls)
    : m_calls(calls)
{ }

bool AtomicFileWriter::writeTemporary(const std::string& path, std::string_view bytes, const struct stat* replaced,
                                      std::string& temp)
{
    // Until the mode of the file it replaces is set, only the owner may read
    // the new file: the old file may be private.
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temp = temporaryName(path, attempt);
        fd = m_calls.open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, replaced != nullptr ? 0600 : 0666);
        if (fd < 0 && errno != EEXIST)
            return false;
    }
    if (fd < 0)
        return false;

    bool ok = true;
    const char* data = bytes.data();
    size_t left = bytes.size();
    while (ok && left > 0) {
        ssize_t n = m_calls.write(fd, data, left);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            ok = false;
            break;
        }
        data += n;
        left -= static_cast<size_t>(n);
    }
    if (ok && replaced != nullptr) {
        // Only root may give a file to another user; anyone else keeps at
        // least the group where allowed. The mode is set after the owner,
        // whose change clears the set-user-ID bits.
        if (::fchown(fd, replaced->st_uid, replaced->st_gid) != 0) {
            const int groupOnly = ::fchown(fd, static_cast<uid_t>(-1), replaced->st_gid);
            static_cast<void>(groupOnly);
        }
        ok = m_calls.fchmod(fd, replaced->st_mode & 07777) == 0;
    }
    if (ok && m_calls.fsync(fd) != 0)
        ok = false;
    // close() can report a deferred write error, so its result counts too.
    if (m_calls.close(fd) != 0)
        ok = false;
    if (!ok)
        m_calls.unlink(temp.c_str());
    return ok;
}

bool AtomicFileWriter::syncFolder(const std::string& path)
{
    int dirFd = m_calls.open(folderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
    if (dirFd < 0)
        return false;
    bool synced = m_calls.fsync(dirFd) == 0;
    m_calls.close(dirFd);
    return synced;
}

bool AtomicFileWriter::writeFile(const std::string& givenPath, std::string_view bytes)
{
    // A link stays a link: its target is what gets replaced.
    std::string path = givenPath;
    if (!followLinks(path))
        return false;
    if (path.empty() || path.back() == '/')
        return false;
    // A writer killed between creating its temporary file and the rename
    // leaves that file behind; the next write of the same file removes it.
    removeStaleTemporaries(path);

    // The new file keeps the mode and owner of the file it replaces.
    struct stat old { };
    const bool replacing = ::stat(path.c_str(), &old) == 0 && S_ISREG(old.st_mode);
    std::string temp;
    if (!writeTemporary(path, bytes, replacing ? &old : nullptr, temp))
        return false;
    if (m_calls.rename(temp.c_str(), path.c_str()) != 0) {
        m_calls.unlink(temp.c_str());
        return false;
    }
    // The rename is durable only once the folder itself is synced.
    return syncFolder(path);
}

FileWriter::CreateResult AtomicFileWriter::createFile(const std::string& path, std::string_view bytes)
{
    if (path.empty() || path.back() == '/')
        return CreateResult::Failed;
    // A name taken is found without writing anything; the link below still
    // decides when another writer takes the name meanwhile.
    struct stat info { };
    if (::lstat(path.c_str(), &info) == 0)
        return CreateResult::Exists;
    removeStaleTemporaries(path);

    std::string temp;
    if (!writeTemporary(path, bytes, nullptr, temp))
        return CreateResult::Failed;
    bool created = m_calls.link(temp.c_str(), path.c_str()) == 0;
    int error = created ? 0 : errno;
    if (!created && (error == EPERM || error == ENOTSUP || error == EOPNOTSUPP || error == ENOSYS)) {
        const int fd = m_calls.open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        error = fd < 0 ? errno : 0;
        if (fd >= 0) {
            m_calls.close(fd);
            created = m_calls.rename(temp.c_str(), path.c_str()) == 0;
            // The empty file is this writer's own; it must not stay behind.
            if (!created)
                m_calls.unlink(path.c_str());
        }
    }
    // After a link the temporary name is a second name of the new file; after
    // a rename it is gone already.
    m_calls.unlink(temp.c_str());
    if (!created)
        return error == EEXIST ? CreateResult::Exists : CreateResult::Failed;
    return syncFolder(path) ? CreateResult::Created : CreateResult::Failed;
}

FileWriter& defaultFileWriter()
{
    static AtomicFileWriter writer;
    return writer;
}

bool readWholeFile(const std::string& path, std::string& bytes, size_t maxBytes)
{
    struct stat info { };
    if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode))
        return false;
    if (static_cast<unsigned long long>(info.st_size) > maxBytes)
        return false;
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    std::string content;
    char buffer[65536];
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
        content.append(buffer, static_cast<size_t>(in.gcount()));
        if (content.size() > maxBytes)
            return false;
    }
    if (in.bad())
        return false;
    bytes = std::move(content);
    return true;
}

} // namespace tabelix
