#pragma once

#include "window/Commands.h"

#include <QStringList>

#include <functional>
#include <map>

class QAction;
class QMenu;
class QMenuBar;
class QWidget;

namespace tabelix {

// Builds the main window's menus from the command table and the view
// catalogues: one QAction per command, named, captioned and with the
// shortcut the table gives.
class MenuBuilder {
public:
    struct Handlers {
        // A command chosen; `checked` is the state of a checkable one.
        std::function<void(const Command&, bool checked)> runCommand;
        std::function<void(int view)> showView;
    };

    // The menus go into `bar`; the grid's pop-up menu and F10, which opens
    // the menu bar on its first menu, belong to `owner`.
    MenuBuilder(QMenuBar* bar, QWidget* owner, Handlers handlers);

    QAction* action(CommandId id) const { return m_actions.at(id); }
    QMenu* popup() const { return m_popup; }
    // "キー操作": every command with a shortcut, "key<TAB>caption", in menu
    // order, and the keys of the menu bar.
    QString keyHelp() const;

private:
    void openMenuBar();
    void addViews(QMenu* menu);
    void addOutlookViews(QMenu* menu);
    void addCommands(QMenu* menu, MenuId id);

    QMenuBar* m_bar;
    Handlers m_handlers;
    QMenu* m_popup = nullptr;
    std::map<CommandId, QAction*> m_actions;
};

} // namespace tabelix
