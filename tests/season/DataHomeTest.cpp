/*
 * These tests check how the program picks its data folder. userDataFolder builds the folder from
 * an XDG_DATA_HOME value and a HOME value, and isPortableFolder decides whether the executable's
 * own folder may keep the data. dataHome combines the two and creates the chosen folder for an
 * installed copy. TempFolder gives real directories, so the tests can check creation and
 * permissions on disk.
 */
#include "season/DataHome.h"

#include "TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace tabelix {
namespace {

using test::TempFolder;

TEST(DataHome, UserDataFolderFollowsTheXdgRules)
{
    // A trailing slash on either input gives the same result. A relative XDG value is ignored, so
    // "relative/data" with "/home/fan" gives "/home/fan/.local/share/Tabelix2026/". With no usable
    // XDG value and an empty or relative HOME, the result is empty.
    const struct {
        const char* xdg;
        const char* home;
        const char* folder;
    } cases[] = {
        { "/data/x", "/home/fan", "/data/x/Tabelix2026/" },
        { "/data/x/", "/home/fan", "/data/x/Tabelix2026/" },
        { "", "/home/fan", "/home/fan/.local/share/Tabelix2026/" },
        { "", "/home/fan/", "/home/fan/.local/share/Tabelix2026/" },
        { "relative/data", "/home/fan", "/home/fan/.local/share/Tabelix2026/" },
        { "", "", "" },
        { "", "relative", "" },
        { "/データ", "", "/データ/Tabelix2026/" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(userDataFolder(c.xdg, c.home), c.folder) << "XDG_DATA_HOME=" << c.xdg << " HOME=" << c.home;
}

TEST(DataHome, PortableOnlyInAWritableFolderOutsideTheSystemFolders)
{
    TempFolder temp;
    EXPECT_TRUE(isPortableFolder(temp.folder()));
    // Both spellings of the temporary folder must count as portable.
    EXPECT_TRUE(isPortableFolder(temp.path("")));
    // Root may write there, but an installed program keeps no files in them.
    EXPECT_FALSE(isPortableFolder("/usr/bin/"));
    EXPECT_FALSE(isPortableFolder("/usr/local/bin/"));
    EXPECT_FALSE(isPortableFolder("/bin/"));
    // A folder that does not exist is not portable, even outside the system folders.
    EXPECT_FALSE(isPortableFolder(temp.folder() + "missing/"));
}

TEST(DataHome, PortableCopyKeepsItsFolder)
{
    TempFolder exe;
    TempFolder home;
    // With the portable flag set, the executable's folder comes back and nothing is created under
    // home.
    EXPECT_EQ(dataHome(exe.folder(), true, "", home.folder()), exe.folder());
    EXPECT_FALSE(home.exists(".local"));
}

TEST(DataHome, InstalledProgramMakesItsDataFolderPrivate)
{
    TempFolder home;
    const std::string folder = dataHome("/usr/bin/", false, "", home.folder());
    EXPECT_EQ(folder, home.folder() + ".local/share/Tabelix2026/");
    ASSERT_TRUE(std::filesystem::is_directory(folder));
    // The check is on ".local", the first folder made, and only owner read, write and execute may
    // remain.
    const auto perms = std::filesystem::status(home.path(".local")).permissions();
    EXPECT_EQ(perms & std::filesystem::perms::all, std::filesystem::perms::owner_all);
    // A second start finds it as it is.
    home.write(".local/share/Tabelix2026/Tabelix2026.ini", "Font=12\r\n");
    EXPECT_EQ(dataHome("/usr/bin/", false, "", home.folder()), folder);
    EXPECT_EQ(home.read(".local/share/Tabelix2026/Tabelix2026.ini"), "Font=12\r\n");
}

TEST(DataHome, XdgDataHomeComesBeforeHome)
{
    TempFolder home;
    TempFolder xdg;
    // An absolute XDG value wins over HOME, and HOME is left untouched.
    EXPECT_EQ(dataHome("/usr/bin/", false, xdg.path("data"), home.folder()), xdg.folder() + "data/Tabelix2026/");
    EXPECT_TRUE(xdg.exists("data/Tabelix2026"));
    EXPECT_FALSE(home.exists(".local"));
}

TEST(DataHome, FolderThatCannotBeMadeIsStillTheFolder)
{
    // Writing into it fails later and is reported with its path.
    TempFolder home;
    home.write(".local", "a file, not a folder");
    // A file standing where the folder must go leaves the returned path unchanged.
    EXPECT_EQ(dataHome("/usr/bin/", false, "", home.folder()), home.folder() + ".local/share/Tabelix2026/");
    EXPECT_FALSE(std::filesystem::is_directory(home.path(".local")));
}

TEST(DataHome, WithoutAHomeTheExecutableFolderStays)
{
    // With both inputs empty, userDataFolder yields nothing, so dataHome falls back to the
    // executable's folder.
    EXPECT_EQ(dataHome("/usr/bin/", false, "", ""), "/usr/bin/");
}

} // namespace
} // namespace tabelix
