/*
 * Shows a message as a modal box with no icon and one OK button over the parent window, after
 * turning text and caption into UTF-16.
 */
#include "ui/MessageBoxNotifier.h"

#include "season/Cp932.h"
#include "ui/TabbedText.h"

#include <QMessageBox>
#include <QString>

namespace tabelix {

void MessageBoxNotifier::messageBox(const std::string& text, const std::string& caption)
{
    const std::u16string body = toUtf16(text);
    const std::u16string title = toUtf16(caption);
    QString shown = QString::fromStdU16String(body);
    // Lists of keys and what they do keep their columns.
    const bool table = hasTabbedLines(shown);
    // Only tabbed text becomes a table, and only then is the box set to rich text; plain messages
    // stay plain.
    if (table)
        shown = tabbedTextAsTable(shown);
    QMessageBox box(QMessageBox::NoIcon, QString::fromStdU16String(title), shown, QMessageBox::Ok, m_parent);
    if (table)
        box.setTextFormat(Qt::RichText);
    box.exec();
}

} // namespace tabelix
