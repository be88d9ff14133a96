/*
 * Chooses the folder where the program keeps its files. It uses the executable's folder when that
 * is writable and outside the system's program folders. Otherwise it uses the user's XDG data
 * folder, created level by level. dataHomeForProcess reads the environment and passes it to
 * dataHome, which takes the values as arguments.
 */
#include "season/DataHome.h"

#include <cstdlib>

#include <sys/stat.h>
#include <unistd.h>

namespace tabelix {

namespace {

bool startsWith(std::string_view text, std::string_view prefix)
{
    // A prefix longer than the text gives a shorter substring and so no match.
    return text.substr(0, prefix.size()) == prefix;
}

std::string withSlash(std::string_view folder)
{
    std::string out(folder);
    // An empty folder becomes "/".
    if (out.empty() || out.back() != '/')
        out += '/';
    return out;
}

std::string_view environment(const char* name)
{
    const char* value = std::getenv(name);
    // An unset variable reads as empty.
    return value != nullptr ? std::string_view(value) : std::string_view();
}

// Makes every missing level of the folder. The XDG rules ask for 0700 on the
// folders a program creates there, so other users cannot read the seasons.
void makeFolders(const std::string& folder)
{
    // Starting at 1 skips the root. Since the folder ends with '/', each level up to the last is
    // made; mkdir errors, such as an existing level, are ignored.
    for (size_t slash = folder.find('/', 1); slash != std::string::npos; slash = folder.find('/', slash + 1))
        ::mkdir(folder.substr(0, slash).c_str(), 0700);
}

} // namespace

bool isPortableFolder(const std::string& executableFolder)
{
    const std::string folder = withSlash(executableFolder);
    // The slash is added first, so "/usr" matches "/usr/" but "/usrlocal/" does not.
    for (const char* system : { "/usr/", "/bin/", "/sbin/" }) {
        if (startsWith(folder, system))
            return false;
    }
    return ::access(folder.c_str(), W_OK) == 0;
}

std::string userDataFolder(std::string_view xdgDataHome, std::string_view home)
{
    // The XDG rules ignore a relative XDG_DATA_HOME.
    if (startsWith(xdgDataHome, "/"))
        return withSlash(xdgDataHome) + DataHomeName + "/";
    if (startsWith(home, "/"))
        return withSlash(home) + ".local/share/" + DataHomeName + "/";
    return {};
}

std::string dataHome(const std::string& executableFolder, bool portable, std::string_view xdgDataHome,
                     std::string_view home)
{
    if (portable)
        return executableFolder;
    const std::string folder = userDataFolder(xdgDataHome, home);
    if (folder.empty())
        return executableFolder;
    makeFolders(folder);
    return folder;
}

std::string dataHomeForProcess(const std::string& executableFolder)
{
    return dataHome(executableFolder, isPortableFolder(executableFolder), environment("XDG_DATA_HOME"),
                    environment("HOME"));
}

} // namespace tabelix
