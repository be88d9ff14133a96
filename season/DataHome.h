#pragma once

#include <string>
#include <string_view>

namespace tabelix {

// Where the program keeps its files. Paths here are the system's own bytes
// (not code page 932) and folders end with '/'.

// The folder name under the user's data folder.
inline constexpr const char* DataHomeName = "Tabelix2026";

// True when the program may keep its files beside its executable: the folder
// is writable and is none of the system's program folders (/usr/..., /bin/,
// /sbin/), which hold installed packages and are read-only by convention even
// for root.
bool isPortableFolder(const std::string& executableFolder);

// The user's data folder for the program: $XDG_DATA_HOME/Tabelix2026/, or
// $HOME/.local/share/Tabelix2026/ when XDG_DATA_HOME is unset, empty or not an
// absolute path. Empty when HOME is unusable as well.
std::string userDataFolder(std::string_view xdgDataHome, std::string_view home);

// The program's folder: the executable's folder for a portable copy, else
// the user's data folder, created when missing (a folder that cannot be made
// is still returned; writing into it then fails and is reported with its
// path). Without a usable home it stays the executable's folder.
std::string dataHome(const std::string& executableFolder, bool portable, std::string_view xdgDataHome,
                     std::string_view home);

// dataHome() for this process: isPortableFolder() and the environment.
std::string dataHomeForProcess(const std::string& executableFolder);

} // namespace tabelix
