#pragma once

#include <QFrame>

namespace tabelix {

// The panel that takes grid 1's place while the user copies the league's
// table: "貼付け" pastes the clipboard, "キャンセル" closes it.
class PastePanel : public QFrame {
    Q_OBJECT

public:
    explicit PastePanel(QWidget* parent);

signals:
    void pasteClicked();
    void cancelClicked();
};

} // namespace tabelix
