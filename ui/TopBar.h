#pragma once

#include "views/Color.h"
#include "views/WindowModel.h"
#include "window/GroupChoice.h"

#include <QFrame>

#include <functional>
#include <string>

class QComboBox;
class QLabel;
class QLineEdit;

namespace tabelix {

// The main window's top bar: the season label, the category selector, the
// group selector of a season in groups, the matchday panel, the base team label, the layout selector and the results
// file label.
class TopBar : public QFrame {
    Q_OBJECT

public:
    static constexpr int Height = 32;

    explicit TopBar(QWidget* parent);

    QLineEdit* matchdayEntry() const { return m_matchdayEntry; }
    QComboBox* categorySelector() const { return m_categorySelector; }
    QComboBox* groupSelector() const { return m_groupSelector; }
    QComboBox* layoutSelector() const { return m_layoutSelector; }
    // Enter in the matchday entry; true when the key was used.
    void setMatchdayEnter(std::function<bool()> enter) { m_matchdayEnter = std::move(enter); }

    // Shows the view state; a focus the state asks for is given and the
    // request cleared.
    void render(WindowModel& view, int category, const GroupSelector& groups, Color color);
    // A capture shows the category as a label in place of the selectors; the
    // season label names the group.
    void dress(const std::string& category);
    void undress();

signals:
    void categoryPicked(int index);
    void groupPicked(int index);
    void layoutPicked(int index);
    void matchdayEdited(const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildMatchdayPanel();
    // Each part right of the one before, wherever its text ends.
    void placeParts();

    QLabel* m_seasonLabel = nullptr;
    QComboBox* m_categorySelector = nullptr;
    QComboBox* m_groupSelector = nullptr;
    // Whether the season shown offers its groups; a capture hides the
    // selector either way.
    bool m_groupSelectorShown = false;
    QFrame* m_matchdayPanel = nullptr;
    QLineEdit* m_matchdayEntry = nullptr;
    QLabel* m_baseTeamLabel = nullptr;
    QComboBox* m_layoutSelector = nullptr;
    QLabel* m_resultsFileLabel = nullptr;
    QLabel* m_captureCategory = nullptr;
    std::function<bool()> m_matchdayEnter;
};

} // namespace tabelix
