#include "window/GroupChoice.h"

#include "RecordingNotifier.h"
#include "season/Cp932.h"
#include "TempFolder.h"
#include "TestData.h"
#include "views/FixedWidthMeasurer.h"
#include "views/ViewProtocol.h"
#include "window/FileCommands.h"
#include "window/Startup.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace tabelix {
namespace {

using test::RecordingNotifier;
using test::TempFolder;

// The window without a display over a program folder, pasting J1's special
// season of 2026 (groups EAST and WEST, then the play-off legs) as a file
// dropped on it.
struct GroupWindow : ::testing::Test {
    TempFolder temp;
    RecordingNotifier notifier;
    FixedWidthMeasurer measurer;
    AtomicFileWriter writer;
    std::unique_ptr<WindowCore> w = std::make_unique<WindowCore>(notifier, measurer, writer, temp.folder());

    const std::string specialFile = toCp932("2026特別VK.VKG");

    void start(const std::string& settings)
    {
        temp.write("Tabelix2026.ini", settings);
        w = std::make_unique<WindowCore>(notifier, measurer, writer, temp.folder());
        showStartup(*w);
    }
    int pasteSpecialSeason() { return pasteDroppedFile(*w, test::testDataPath("paste-2026special-J1.txt")); }

    // The standings' first column below the heading: "01 鹿島", ...
    std::vector<std::string> standings()
    {
        ViewContext ctx = w->context();
        showView(ctx, 10);
        const GridModel& grid = w->model.slot(GridIndex::First).grid;
        std::vector<std::string> rows;
        for (int r = 1; r < grid.rowCount(); ++r)
            rows.push_back(toUtf8(grid.cell(0, r).str()));
        return rows;
    }
    std::string seasonLabel() { return toUtf8(w->model.seasonLabel); }
    bool hasTeam(const char* utf8Name)
    {
        for (const auto& team : w->season().teams)
            if (team->name == toCp932(std::string_view(utf8Name)))
                return true;
        return false;
    }
};

// Three clubs, one match: a season without groups.
std::string regularTable()
{
    return toCp932("2026\tJ1\t第1節第1日\t26/02/14(土)\t14:00\t赤城\t2-1\t榛名\t赤城競技場\t10,000\r\n"
                   "2026\tJ1\t第1節第1日\t26/02/14(土)\t15:00\t妙義\tvs\t浅間\t妙義競技場\t\r\n");
}

TEST_F(GroupWindow, APastedSeasonInGroupsShowsItsFirstGroupAndAPickBuildsAnother)
{
    start("FILE=\r\n");
    notifier.messages.clear();
    ASSERT_EQ(pasteSpecialSeason(), 0);
    GroupSelector selector = groupSelector(w->season());
    EXPECT_TRUE(selector.shown);
    EXPECT_EQ(selector.items, (std::vector<std::string> { "EAST", "WEST" }));
    EXPECT_EQ(selector.current, 0);
    EXPECT_EQ(w->session.group, "") << "none chosen: the first group is shown";
    EXPECT_EQ(seasonLabel(), "2026特別 EASTグループ");
    EXPECT_EQ(toUtf8(w->model.buildNote), "2026特別 J1 EASTグループ：10チーム、90試合消化、最新 第18節");
    std::vector<std::string> rows = standings();
    ASSERT_EQ(rows.size(), 10u) << "one group is a league of ten, never the twenty together";
    EXPECT_EQ(rows.front(), "01 鹿島");
    EXPECT_EQ(rows.back(), "10 千葉");

    // A base team of EAST is none of WEST's.
    w->model.baseTeam = toCp932("鹿島");
    const uint64_t eastVersion = w->season().resultsVersion;
    ASSERT_EQ(pickGroup(*w, 1), 0);
    selector = groupSelector(w->season());
    EXPECT_TRUE(selector.shown);
    EXPECT_EQ(selector.current, 1);
    EXPECT_NE(w->season().resultsVersion, eastVersion);
    EXPECT_EQ(w->session.group, "WEST");
    EXPECT_EQ(w->settings().group, "WEST");
    EXPECT_EQ(w->model.baseTeam, "Non");
    EXPECT_EQ(toUtf8(w->model.baseTeamLabel.text), "基準チーム： Non");
    EXPECT_EQ(seasonLabel(), "2026特別 WESTグループ");
    EXPECT_EQ(w->model.resultsFileLabel, specialFile);
    EXPECT_TRUE(hasTeam("神戸"));
    EXPECT_FALSE(hasTeam("鹿島"));
    rows = standings();
    ASSERT_EQ(rows.size(), 10u);
    EXPECT_EQ(rows.front(), "01 神戸");
    EXPECT_EQ(rows.back(), "10 福岡");

    // The group shown picked again, and an item of no group, change nothing.
    w->model.baseTeam = toCp932("神戸");
    const uint64_t westVersion = w->season().resultsVersion;
    EXPECT_EQ(pickGroup(*w, 1), 0);
    EXPECT_EQ(pickGroup(*w, 2), -1);
    EXPECT_EQ(pickGroup(*w, -1), -1);
    EXPECT_EQ(w->season().resultsVersion, westVersion);
    EXPECT_EQ(toUtf8(w->model.baseTeam), "神戸");
    EXPECT_EQ(w->session.group, "WEST");
    EXPECT_TRUE(notifier.messages.empty());
}

// The group chosen stays while the season does, into the settings file and
// the next start; another category, an open or a paste starts from the first
// group again. A failed paste keeps the season shown and its group.
TEST_F(GroupWindow, TheChosenGroupStaysWithTheSeason)
{
    start("FILE=\r\n");
    ASSERT_EQ(pasteSpecialSeason(), 0);
    ASSERT_EQ(pickGroup(*w, 1), 0);

    const std::u16string junk = u"no table here";
    EXPECT_EQ(pasteFromClipboard(*w, &junk), -1);
    EXPECT_EQ(w->session.group, "WEST");
    EXPECT_EQ(seasonLabel(), "2026特別 WESTグループ");
    notifier.messages.clear();

    EXPECT_EQ(closeMainWindow(*w), 0);
    const std::string written = temp.read("Tabelix2026.ini");
    EXPECT_NE(written.find("\r\nGroup=WEST\r\n"), std::string::npos) << written;

    // Written in any case by hand, read as the group's name.
    start("FILE=" + specialFile + "\r\nGroup=west\r\n");
    EXPECT_EQ(seasonLabel(), "2026特別 WESTグループ");
    EXPECT_TRUE(hasTeam("神戸"));

    ASSERT_EQ(pickCategory(*w, 0), 0);
    EXPECT_EQ(seasonLabel(), "2026特別 EASTグループ") << "a category switch starts from the first group";
    EXPECT_EQ(w->settings().group, "");

    ASSERT_EQ(pickGroup(*w, 1), 0);
    ASSERT_EQ(openChosenFile(*w, temp.path("2026特別VK.VKG")), 0);
    EXPECT_EQ(seasonLabel(), "2026特別 EASTグループ") << "an open starts from the first group";

    ASSERT_EQ(pickGroup(*w, 1), 0);
    ASSERT_EQ(pasteSpecialSeason(), 0);
    EXPECT_EQ(seasonLabel(), "2026特別 EASTグループ") << "a paste starts from the first group";
    EXPECT_EQ(closeMainWindow(*w), 0);
    EXPECT_EQ(temp.read("Tabelix2026.ini").find("Group="), std::string::npos);
    EXPECT_TRUE(notifier.messages.empty());
}

// A season without groups offers none and keeps its label; a group left in
// the settings by a season in groups is forgotten by the first build of one
// without, and the settings file stays as it always was.
TEST_F(GroupWindow, ASeasonWithoutGroupsOffersNone)
{
    temp.write("2026VK.VKG", regularTable());
    start("FILE=2026VK.VKG\r\nGroup=EAST\r\n");
    const GroupSelector selector = groupSelector(w->season());
    EXPECT_FALSE(selector.shown);
    EXPECT_TRUE(selector.items.empty());
    EXPECT_EQ(selector.current, -1);
    EXPECT_EQ(seasonLabel(), "2026年");
    EXPECT_EQ(toUtf8(w->model.buildNote), "2026年 J1：4チーム、1試合消化、最新 第1節");
    EXPECT_EQ(w->season().teams.size(), 4u);
    EXPECT_EQ(pickGroup(*w, 0), -1);
    EXPECT_TRUE(notifier.messages.empty());
    EXPECT_EQ(closeMainWindow(*w), 0);
    EXPECT_EQ(temp.read("Tabelix2026.ini"),
              "FILE=2026VK.VKG\r\nWeb=\r\nCBOX=0\r\nTeam=Non\r\nFont=9\r\nCateg=0\r\nSW=10\r\n");
}

} // namespace
} // namespace tabelix
