#include "window/Commands.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace tabelix {
namespace {

// Every command is found by its id and named once; the menus' actions are
// looked up by these names.
TEST(Commands, EachIdAndNameOnce)
{
    std::set<std::string> names;
    for (const Command& command : mainWindowCommands()) {
        SCOPED_TRACE(command.objectName);
        EXPECT_EQ(&findCommand(command.id), &command);
        EXPECT_TRUE(names.insert(command.objectName).second);
    }
    for (const Menu& menu : mainWindowMenus())
        EXPECT_TRUE(names.insert(menu.objectName).second) << menu.objectName;
}

} // namespace
} // namespace tabelix
