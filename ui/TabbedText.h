#pragma once

#include <QString>

namespace tabelix {

// A plain text whose lines hold "key<TAB>description" as rich text with the
// keys and descriptions in two aligned columns: a tab stop leaves a long key's
// description one stop further right than the others. Other lines span both
// columns. Text without a tab comes back as it was.
bool hasTabbedLines(const QString& text);
QString tabbedTextAsTable(const QString& text);

} // namespace tabelix
