/*
 * Small helpers shared by the widgets: converting code page 932 to and from Qt strings through
 * UTF-16, colouring palettes, setting labels from view state, and making named menu items.
 */
#include "ui/WidgetHelpers.h"

#include "season/Cp932.h"
#include "ui/GridFont.h"
#include "ui/QtCanvas.h"

#include <QAction>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QWidget>

namespace tabelix {

QString qs(std::string_view cp932)
{
    return QString::fromStdU16String(toUtf16(cp932));
}

std::string cp932(const QString& text)
{
    return toCp932(text.toStdU16String());
}

void setBackground(QWidget* widget, Color color, QPalette::ColorRole role)
{
    QPalette palette = widget->palette();
    palette.setColor(role, toQColor(color));
    widget->setPalette(palette);
    // Without auto-fill, a child widget does not paint its palette's background role, so the
    // colour would not show.
    widget->setAutoFillBackground(true);
}

void setTextColor(QLabel* label, Color color)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, toQColor(color));
    label->setPalette(palette);
}

void renderLabel(QLabel* label, const LabelState& state, int designPixels)
{
    label->setText(qs(state.text));
    setTextColor(label, state.fontColor);
    QFont font = label->font();
    // The pixel size is set every time, so a label whose state goes back to 0 returns to
    // designPixels instead of keeping an earlier point size.
    font.setPixelSize(state.fontSize > 0 ? pointsToPixels(state.fontSize) : designPixels);
    label->setFont(font);
}

QLabel* makeLabel(QWidget* parent, const QString& text, const QFont& font)
{
    auto* label = new QLabel(text, parent);
    label->setFont(font);
    // The label takes its text's size at once, because the widgets are placed by absolute moves
    // that read that size.
    label->adjustSize();
    return label;
}

QAction* addMenuItem(QMenu* menu, const char* name, const char* caption, const QKeySequence& shortcut)
{
    QAction* action = menu->addAction(QString::fromUtf8(caption));
    action->setObjectName(QString::fromLatin1(name));
    if (!shortcut.isEmpty())
        action->setShortcut(shortcut);
    return action;
}

} // namespace tabelix
