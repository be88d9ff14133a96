#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <sys/types.h>

namespace tabelix {

// The one way the program writes a file: the whole content at once, so that a
// reader sees either the old file or the new one, never a part of either.
// Paths are native (UTF-8 on this platform); see nativePath() in DataFiles.h.
class FileWriter {
public:
    virtual ~FileWriter() = default;

    // Replaces the file at `path` with `bytes`. Returns false on any failure;
    // the old file is then untouched and nothing else is left behind. (The one
    // exception: when the folder cannot be synced after the rename, the new
    // content is in place but not known to be durable, and false is returned.)
    virtual bool writeFile(const std::string& path, std::string_view bytes) = 0;

    enum class CreateResult { Created, Exists, Failed };
    // Writes `bytes` as a new file at `path`, as writeFile does, but never
    // replaces anything: when the name is taken (a file, a folder, a link,
    // even a dangling one) nothing is written and Exists is returned. This
    // default looks first and then writes; a writer of real files makes the
    // check and the creation one step.
    virtual CreateResult createFile(const std::string& path, std::string_view bytes);
};

// The system calls the atomic writer makes. Tests substitute a version that
// fails at a chosen call to prove that no failure leaves damage.
class FileSystemCalls {
public:
    virtual ~FileSystemCalls() = default;

    virtual int open(const char* path, int flags, mode_t mode);
    virtual ssize_t write(int fd, const void* data, size_t size);
    virtual int fsync(int fd);
    virtual int close(int fd);
    virtual int fchmod(int fd, mode_t mode);
    virtual int rename(const char* from, const char* to);
    virtual int unlink(const char* path);
    virtual int link(const char* from, const char* to);
};

// Writes a temporary file in the target's folder, flushes and fsyncs it,
// renames it over the target and fsyncs the folder, so the new name survives
// a power cut. The temporary file is removed on every failure path. A target
// that is a symbolic link is written through: the file it finally names is
// replaced (a loop of links fails). A replaced file keeps its mode and, as far
// as the writer may keep it, its owner and group.
class AtomicFileWriter : public FileWriter {
public:
    AtomicFileWriter();
    explicit AtomicFileWriter(FileSystemCalls& calls);

    bool writeFile(const std::string& path, std::string_view bytes) override;
    // The finished temporary file is hard-linked to the name, which fails when
    // the name is taken, so not even a concurrent writer is overwritten. On a
    // file system without hard links the name is first created exclusively,
    // empty, and the temporary file then renamed over that empty file.
    CreateResult createFile(const std::string& path, std::string_view bytes) override;

private:
    // Writes, flushes and closes a new temporary file beside `path`, with the
    // mode and owner of `replaced` when one is given; false (and nothing left
    // behind) on any failure.
    bool writeTemporary(const std::string& path, std::string_view bytes, const struct stat* replaced,
                        std::string& temp);
    // Syncs the folder of `path`, so that a new name survives a power cut.
    bool syncFolder(const std::string& path);

    // Removes the temporary files of `path` that writers killed mid-write
    // left behind. The loader never reads them: their names start with '.'
    // and end with ".tmp", and no file name the program uses does.
    void removeStaleTemporaries(const std::string& path);

    FileSystemCalls& m_calls;
};

// The process-wide writer for code that has no writer handed to it.
FileWriter& defaultFileWriter();

// Reads a whole regular file. False when it cannot be opened or read (a
// folder is not a file) or is larger than maxBytes: a season's table is a few
// hundred kilobytes, and a huge file must not exhaust the memory.
inline constexpr size_t MaxReadBytes = 64u << 20;
bool readWholeFile(const std::string& path, std::string& bytes, size_t maxBytes = MaxReadBytes);

} // namespace tabelix
