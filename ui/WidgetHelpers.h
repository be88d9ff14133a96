#pragma once

#include "views/Color.h"
#include "views/WindowModel.h"

#include <QFont>
#include <QPalette>
#include <QString>

#include <string>

class QAction;
class QKeySequence;
class QLabel;
class QMenu;
class QWidget;

namespace tabelix {

// Texts of the core (code page 932) as the widgets show them, and back.
QString qs(std::string_view cp932);
std::string cp932(const QString& text);

// Fills a widget's role (its background by default) with a colour.
void setBackground(QWidget* widget, Color color, QPalette::ColorRole role = QPalette::Window);

// A label's text colour.
void setTextColor(QLabel* label, Color color);
// A label as the views left it: text, colour, and a size in points (0 keeps
// the designed pixel size).
void renderLabel(QLabel* label, const LabelState& state, int designPixels);

// A label of the text in the font, sized to it.
QLabel* makeLabel(QWidget* parent, const QString& text, const QFont& font);

// A menu item of the caption (UTF-8), named by its role, with its
// shortcut when one is given.
QAction* addMenuItem(QMenu* menu, const char* name, const char* caption, const QKeySequence& shortcut);

} // namespace tabelix
