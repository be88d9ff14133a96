/*
 * Turns text with tabbed lines into an HTML table with one row per line, so keys and descriptions
 * line up in two columns.
 */
#include "ui/TabbedText.h"

#include <QStringList>

namespace tabelix {

bool hasTabbedLines(const QString& text)
{
    return text.contains(QLatin1Char('\t'));
}

QString tabbedTextAsTable(const QString& text)
{
    if (!hasTabbedLines(text))
        return text;
    QString html = QStringLiteral("<table cellspacing=\"0\" cellpadding=\"0\">");
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        // Only the first tab splits the line: "a\tb\tc" gives the key "a" and the description
        // "b\tc".
        const qsizetype tab = line.indexOf(QLatin1Char('\t'));
        if (tab < 0) {
            // An empty line gets a non-breaking space so the blank line still takes up a row.
            const QString shown = line.isEmpty() ? QStringLiteral("&nbsp;") : line.toHtmlEscaped();
            html += QStringLiteral("<tr><td colspan=\"2\">") + shown + QStringLiteral("</td></tr>");
        } else {
            html += QStringLiteral("<tr><td style=\"padding-right: 16px\">") + line.left(tab).toHtmlEscaped()
                + QStringLiteral("</td><td>") + line.mid(tab + 1).toHtmlEscaped() + QStringLiteral("</td></tr>");
        }
    }
    return html + QStringLiteral("</table>");
}

} // namespace tabelix
