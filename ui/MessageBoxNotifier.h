#pragma once

#include "season/Notifier.h"

class QWidget;

namespace tabelix {

// Messages as modal boxes with one OK button, over the given window.
class MessageBoxNotifier : public Notifier {
public:
    explicit MessageBoxNotifier(QWidget* parent = nullptr)
        : m_parent(parent)
    { }

    void setParent(QWidget* parent) { m_parent = parent; }
    void messageBox(const std::string& text, const std::string& caption) override;

private:
    QWidget* m_parent;
};

} // namespace tabelix
