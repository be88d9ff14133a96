#pragma once

#include "views/WindowModel.h"

#include <QWidget>

#include <string>

class QLabel;
class QTimer;

namespace tabelix {

class ElidedLabel;

// The row below the grids: the message line, the note of the last paste or
// open, and the note of a copy that only reads.
class MessageRow : public QWidget {
    Q_OBJECT

public:
    // `overlay` holds the program's name a capture shows over the row's right end.
    MessageRow(QWidget* parent, QWidget* overlay);

    ElidedLabel* messageLine() const { return m_messageLine; }

    // Shows the message and the read-only note; a build note given is shown
    // for a while and taken.
    void render(const LabelState& message, const std::string& readOnly, std::string& buildNote);
    // A capture signs the message line with the program's name.
    void dress();
    void undress();

private:
    ElidedLabel* m_messageLine = nullptr;
    ElidedLabel* m_buildNote = nullptr;
    QTimer* m_buildNoteTimer = nullptr;
    QLabel* m_readOnlyNote = nullptr;
    QLabel* m_captureSignature = nullptr;
};

} // namespace tabelix
