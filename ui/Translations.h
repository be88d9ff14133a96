#pragma once

class QCoreApplication;

namespace tabelix {

// Loads Qt's own Japanese translations, so the standard dialogs and buttons
// (file dialogs, OK and Cancel) speak the program's language whatever the
// system's locale. Returns whether they were found.
bool installJapaneseTranslations(QCoreApplication& app);

} // namespace tabelix
