#pragma once

#include <QLabel>

namespace tabelix {

// A one-line label that never asks for more width than its window has: a
// text longer than the room it is given ends in "…" instead of widening the
// window. text() keeps the whole text; the tool tip shows it.
class ElidedLabel : public QLabel {
    Q_OBJECT

public:
    explicit ElidedLabel(QWidget* parent = nullptr);

    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace tabelix
