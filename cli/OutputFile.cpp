#include "cli/OutputFile.h"

#include "season/AtomicFile.h"
#include "cli/CliSeason.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace tabelix::cli {

namespace {

bool writeThrough(const std::string& path, const std::string& bytes)
{
    const int fd = ::open(path.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return false;
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            ::close(fd);
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return ::close(fd) == 0;
}

// The file a path finally names: symbolic links followed, also a last link
// whose target does not exist yet.
std::string finalTarget(const std::string& path)
{
    std::error_code error;
    std::filesystem::path target = path;
    for (int hops = 0; hops < 40 && std::filesystem::is_symlink(target, error); ++hops) {
        const std::filesystem::path link = std::filesystem::read_symlink(target, error);
        if (error)
            break;
        target = link.is_absolute() ? link : target.parent_path() / link;
    }
    return target.string();
}

} // namespace

int writeOutputFile(const std::string& bytes, const std::string& path, const char* command)
{
    if (path.empty() || path == "-")
        return writeStdout(bytes, command);
    const std::string target = finalTarget(path);
    struct stat info { };
    bool written = false;
    if (::stat(target.c_str(), &info) == 0 && !S_ISREG(info.st_mode) && !S_ISDIR(info.st_mode))
        written = writeThrough(target, bytes);
    else
        written = defaultFileWriter().writeFile(target, bytes);
    if (!written) {
        const int error = errno;
        std::fprintf(stderr, "tabelix %s: %s: cannot write: %s\n", command, path.c_str(),
                     error != 0 ? std::strerror(error) : "unknown reason");
        return 1;
    }
    return 0;
}

} // namespace tabelix::cli
