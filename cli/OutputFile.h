#pragma once

#include <string>

namespace tabelix::cli {

// Writes a command's output to `path`: standard output for "-" or an empty
// path; an existing device, FIFO or socket is written through, never replaced;
// a symbolic link is followed and its target replaced atomically in the
// target's folder; any other path is replaced atomically. 0, or 1 after
// telling on stderr.
int writeOutputFile(const std::string& bytes, const std::string& path, const char* command);

} // namespace tabelix::cli
