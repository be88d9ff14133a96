#pragma once

#include <QLabel>

namespace tabelix {

// What grid 1's empty area says until a season is loaded: how to paste or
// open one.
class StartHint : public QLabel {
    Q_OBJECT

public:
    // `viewport` is grid 1's viewport, which the hint lies over.
    explicit StartHint(QWidget* viewport);

    // Shown or not; shown, it stands below the grid's `rowsHeight` pixels of rows.
    void render(bool shown, int rowsHeight);
};

} // namespace tabelix
