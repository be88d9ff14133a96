#pragma once

#include <string>

namespace tabelix {

// Every message the program shows to the user passes through here, so the core
// never opens a dialog and tests can see each message. Texts are code page 932.
class Notifier {
public:
    virtual ~Notifier() = default;

    // A modal message box with one OK button.
    virtual void messageBox(const std::string& text, const std::string& caption) = 0;
};

} // namespace tabelix
