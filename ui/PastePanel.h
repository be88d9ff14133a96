#pragma once

#include <QFrame>

namespace tabelix {

// The panel that takes grid 1's place while the user copies the league's
// table: "貼付け" pastes the clipboard, "キャンセル" closes it.
class PastePanel : public QFrame {
    Q_OBJECT

public:
    // The panel's text is in `textFont`, the window's own.
    PastePanel(QWidget* parent, const QFont& textFont);

signals:
    void pasteClicked();
    void cancelClicked();
};

} // namespace tabelix
