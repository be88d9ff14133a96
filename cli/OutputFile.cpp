/*
 * Checks and writes a command's output file. Before any work, checkOutputPath refuses an output
 * that is one of the inputs, comparing device and inode numbers. Afterwards writeOutputFile sends
 * the bytes to stdout, through an existing special file, or through the atomic file writer.
 */
#include "cli/OutputFile.h"

#include "cli/CliSeason.h"
#include "season/AtomicFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tabelix::cli {

namespace {

// Opens without creating or truncating, so only an existing file is written, from its start. EINTR
// retries the write, and a write of zero bytes counts as a failure rather than looping.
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

bool isStandardOutput(const std::string& path)
{
    return path.empty() || path == "-";
}

} // namespace

int checkOutputPath(const std::string& path, const std::vector<std::string>& inputs, const char* command)
{
    if (isStandardOutput(path))
        return 0;
    struct stat output { };
    // stat follows links. An output that does not exist, or that stat cannot look at for any
    // reason other than a link loop, passes, since only an existing file can be one of the inputs.
    if (::stat(path.c_str(), &output) != 0) {
        if (errno == ELOOP) {
            std::fprintf(stderr, "tabelix %s: cannot write '%s': its symbolic links form a loop\n", command,
                         path.c_str());
            return 1;
        }
        return 0;
    }
    for (const std::string& input : inputs) {
        struct stat read { };
        // Inputs that cannot be looked at are skipped rather than failing the check.
        if (input.empty() || ::stat(input.c_str(), &read) != 0)
            continue;
        if (read.st_dev == output.st_dev && read.st_ino == output.st_ino) {
            std::fprintf(stderr, "tabelix %s: --out '%s' is the input file '%s'; it is not replaced\n", command,
                         path.c_str(), input.c_str());
            return 2;
        }
    }
    return 0;
}

int writeOutputFile(const std::string& bytes, const std::string& path, const char* command)
{
    if (isStandardOutput(path))
        return writeStdout(bytes, command);
    // The atomic writer follows a symbolic link to the file it names.
    struct stat info { };
    bool written = false;
    if (::stat(path.c_str(), &info) == 0 && !S_ISREG(info.st_mode) && !S_ISDIR(info.st_mode))
        written = writeThrough(path, bytes);
    else
        written = defaultFileWriter().writeFile(path, bytes);
    if (!written) {
        // Saved before fprintf, which may change errno.
        const int error = errno;
        std::fprintf(stderr, "tabelix %s: %s: cannot write: %s\n", command, path.c_str(),
                     error != 0 ? std::strerror(error) : "unknown reason");
        return 1;
    }
    return 0;
}

} // namespace tabelix::cli
