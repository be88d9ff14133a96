#pragma once

#include "season/Notifier.h"

#include <string>
#include <vector>

namespace tabelix::test {

// Keeps every message box the code under test shows.
class RecordingNotifier : public Notifier {
public:
    struct Message {
        std::string text;
        std::string caption;
    };

    void messageBox(const std::string& text, const std::string& caption) override
    {
        messages.push_back({ text, caption });
    }

    std::vector<Message> messages;
};

} // namespace tabelix::test
