#pragma once

#include <string>
#include <vector>

namespace tabelix::cli {

// Checks a command's output path before the command does its work. An output
// that is one of the command's own input files (the same file, also through
// symbolic or hard links) would replace what was read: 2 after telling on
// stderr. A loop of symbolic links names no file to write: 1 after telling.
// Otherwise, and for standard output ("-" or empty), 0. Empty inputs are
// not given and are skipped.
int checkOutputPath(const std::string& path, const std::vector<std::string>& inputs, const char* command);

// Writes a command's output to `path`: standard output for "-" or an empty
// path; an existing device, FIFO or socket is written through, never replaced;
// a symbolic link is followed and its target replaced atomically in the
// target's folder; any other path is replaced atomically. 0, or 1 after
// telling on stderr.
int writeOutputFile(const std::string& bytes, const std::string& path, const char* command);

} // namespace tabelix::cli
