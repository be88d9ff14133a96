/*
 * Builds the main window's menus from the menu table. A table entry with a caption becomes a
 * menu-bar menu, and one without becomes a pop-up menu owned by the owner widget. The views and
 * outlook menus get their view items before the table's commands, and each command's action is
 * kept by its id for action(). F10 moves focus to the bar, and keyHelp walks the built menus to
 * list their shortcuts.
 */
#include "ui/MenuBuilder.h"

#include "ui/ObjectNames.h"
#include "views/OutlookViews.h"
#include "views/ViewRegistry.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QShortcut>

#include <string>

namespace tabelix {

namespace {

// A submenu's caption with the digit of its place as its mnemonic.
QString withMnemonic(const QString& caption, size_t place)
{
    // E.g. caption "X" at place 3 gives "X(&3)"; places 10 and above get no mnemonic, since only a
    // single digit can serve as one.
    return place < 10 ? QStringLiteral("%1(&%2)").arg(caption).arg(place) : caption;
}

QAction* addViewItem(QMenu* menu, const ViewDefinition& item, const std::function<void(int)>& showView)
{
    QAction* action = menu->addAction(QString::fromUtf8(item.caption));
    action->setObjectName(objectNames::viewAction(item.number));
    // A digit of 0 means no shortcut; digit 5 gives Ctrl+5.
    if (item.shortcutDigit != 0)
        action->setShortcut(QKeySequence(Qt::CTRL | static_cast<Qt::Key>(Qt::Key_0 + item.shortcutDigit)));
    // The view number is captured by value, so each action shows its own view.
    QObject::connect(action, &QAction::triggered, menu, [showView, view = item.number] { showView(view); });
    return action;
}

void appendShortcuts(QMenu* menu, QStringList& lines)
{
    if (menu == nullptr)
        return;
    for (QAction* action : menu->actions()) {
        // Submenus are walked depth first, so the lines follow menu order.
        if (action->menu() != nullptr)
            appendShortcuts(action->menu(), lines);
        else if (!action->shortcut().isEmpty())
            lines << action->shortcut().toString(QKeySequence::NativeText) + QLatin1Char('\t')
                    + QString(action->text()).remove(QRegularExpression(QStringLiteral("\\(&.\\)|&|\\.\\.\\.$")));
    }
}

} // namespace

MenuBuilder::MenuBuilder(QMenuBar* bar, QWidget* owner, Handlers handlers)
    : m_bar(bar)
    , m_handlers(std::move(handlers))
{
    for (const Menu& each : mainWindowMenus()) {
        // A menu without a caption is not on the bar; parenting it to owner keeps it alive.
        QMenu* menu = each.caption != nullptr ? bar->addMenu(QString::fromUtf8(each.caption)) : new QMenu(owner);
        menu->setObjectName(each.objectName);
        if (each.id == MenuId::GridPopup)
            m_popup = menu;
        if (each.id == MenuId::Views)
            addViews(menu);
        if (each.id == MenuId::Outlook)
            addOutlookViews(menu);
        addCommands(menu, each.id);
    }
    auto* menuKey = new QShortcut(QKeySequence(Qt::Key_F10), owner);
    QObject::connect(menuKey, &QShortcut::activated, bar, [this] { openMenuBar(); });
}

void MenuBuilder::openMenuBar()
{
    const QList<QAction*> menus = m_bar->actions();
    if (menus.isEmpty())
        return;
    m_bar->setFocus(Qt::ShortcutFocusReason);
    m_bar->setActiveAction(menus.first());
}

void MenuBuilder::addViews(QMenu* menu)
{
    std::map<const ViewSubmenu*, QMenu*> submenus;
    for (const ViewDefinition& item : viewsIn(ViewMenu::Results)) {
        // Views without a caption get no menu item.
        if (item.caption == nullptr)
            continue;
        QMenu* parent = menu;
        if (item.submenu != nullptr) {
            // Views sharing a submenu pointer go into one submenu, created at its first view and
            // named by that view's number.
            QMenu*& sub = submenus[item.submenu];
            if (sub == nullptr) {
                // The map already holds the new entry, so the first submenu gets mnemonic 1, the
                // second 2.
                sub = menu->addMenu(withMnemonic(QString::fromUtf8(item.submenu->caption), submenus.size()));
                sub->setObjectName(objectNames::viewSubmenu(item.number));
            }
            parent = sub;
        }
        addViewItem(parent, item, m_handlers.showView);
    }
}

void MenuBuilder::addOutlookViews(QMenu* menu)
{
    for (const ViewDefinition& item : viewsIn(ViewMenu::Outlook))
        addViewItem(menu, item, m_handlers.showView);
}

void MenuBuilder::addCommands(QMenu* menu, MenuId id)
{
    for (const Command& command : mainWindowCommands()) {
        if (command.menu != id)
            continue;
        if (command.separatorBefore)
            menu->addSeparator();
        QAction* action = menu->addAction(QString::fromUtf8(command.caption));
        action->setObjectName(command.objectName);
        action->setShortcut(QKeySequence(QString::fromLatin1(command.shortcut)));
        action->setCheckable(command.checkable);
        // The command is captured by reference, so the entry from mainWindowCommands() must
        // outlive the action.
        const auto run = [runCommand = m_handlers.runCommand, &command](bool checked) { runCommand(command, checked); };
        // Checkable commands run on toggled, which passes the new state; others run on triggered.
        if (command.checkable)
            QObject::connect(action, &QAction::toggled, menu, run);
        else
            QObject::connect(action, &QAction::triggered, menu, run);
        // A second command with the same id replaces the first action here.
        m_actions[command.id] = action;
    }
}

QString MenuBuilder::keyHelp() const
{
    // A heading and a blank line come before the shortcut lines.
    QStringList lines { QStringLiteral("キー操作"), QString() };
    for (QAction* menu : m_bar->actions())
        appendShortcuts(menu->menu(), lines);
    lines << QString() << QStringLiteral("F10\tメニューバーを開く")
          << QStringLiteral("Alt+下線の文字\tそのメニューを開く");
    return lines.join(QLatin1Char('\n'));
}

} // namespace tabelix
