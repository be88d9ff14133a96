/*
 * Builds the main window's fixed-height top bar and keeps it in step with the window model. The
 * constructor creates every part as a child widget. render copies the model into the parts and
 * then lays them out from left to right. dress and undress swap the selectors for a plain category
 * label while a capture is taken. Picks and matchday edits leave the bar as signals, and Enter in
 * the matchday entry reaches the setMatchdayEnter callback through the event filter.
 * m_groupSelectorShown keeps the group selector's wanted visibility through a capture.
 */
#include "ui/TopBar.h"

#include "ui/GridFont.h"
#include "ui/ObjectNames.h"
#include "ui/WidgetHelpers.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

namespace tabelix {

TopBar::TopBar(QWidget* parent)
    : QFrame(parent)
{
    setObjectName(objectNames::topBar);
    // placeParts centres each part vertically within this height.
    setFixedHeight(Height);

    m_seasonLabel = makeLabel(this, QString(), designFont(QStringLiteral("ＭＳ ゴシック"), 21, true));
    m_seasonLabel->setObjectName(objectNames::seasonLabel);
    m_categorySelector = new QComboBox(this);
    m_categorySelector->setObjectName(objectNames::categorySelector);
    // The item order gives the index that categoryPicked sends and that render sets back.
    m_categorySelector->addItems({ "J1", "J2", "J3" });
    m_categorySelector->setFixedWidth(56);
    // activated fires only on a user's pick, so the setCurrentIndex calls in render send no
    // signal.
    connect(m_categorySelector, &QComboBox::activated, this, &TopBar::categoryPicked);
    m_groupSelector = new QComboBox(this);
    m_groupSelector->setObjectName(objectNames::groupSelector);
    m_groupSelector->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // Stays hidden until render is told the season offers groups.
    m_groupSelector->hide();
    connect(m_groupSelector, &QComboBox::activated, this, &TopBar::groupPicked);

    buildMatchdayPanel();

    m_baseTeamLabel = makeLabel(this, QString(), designFont(QStringLiteral("ＭＳ Ｐゴシック"), 16));
    m_baseTeamLabel->setObjectName(objectNames::baseTeamLabel);
    m_layoutSelector = new QComboBox(this);
    m_layoutSelector->setObjectName(objectNames::layoutSelector);
    m_layoutSelector->addItems({ QStringLiteral("1画面"), QStringLiteral("横2画面"), QStringLiteral("縦2画面") });
    m_layoutSelector->setFixedWidth(96);
    connect(m_layoutSelector, &QComboBox::activated, this, &TopBar::layoutPicked);
    m_resultsFileLabel = makeLabel(this, QString(), font());
    m_resultsFileLabel->setObjectName(objectNames::resultsFileLabel);
    // Stays hidden until dress sets its text and shows it in the category selector's place.
    m_captureCategory = makeLabel(this, QStringLiteral("L123"), designFont(QStringLiteral("ＭＳ ゴシック"), 24, true));
    m_captureCategory->setObjectName(objectNames::captureCategoryLabel);
    m_captureCategory->hide();
}

void TopBar::buildMatchdayPanel()
{
    m_matchdayPanel = new QFrame(this);
    m_matchdayPanel->setObjectName(objectNames::matchdayPanel);
    setBackground(m_matchdayPanel, Colors::SilverColor);
    auto* matchdayRow = new QHBoxLayout(m_matchdayPanel);
    matchdayRow->setContentsMargins(3, 2, 3, 2);
    matchdayRow->setSpacing(3);
    m_matchdayEntry = new QLineEdit(m_matchdayPanel);
    m_matchdayEntry->setObjectName(objectNames::matchdayEntry);
    m_matchdayEntry->setFont(designFont(QStringLiteral("ＭＳ ゴシック"), 15));
    m_matchdayEntry->setFixedWidth(48);
    // The filter lets Enter in this entry reach m_matchdayEnter.
    m_matchdayEntry->installEventFilter(this);
    // textEdited fires only on typing, so the setText in render does not come back as
    // matchdayEdited.
    connect(m_matchdayEntry, &QLineEdit::textEdited, this, &TopBar::matchdayEdited);
    matchdayRow->addWidget(m_matchdayEntry);
    matchdayRow->addWidget(
        makeLabel(m_matchdayPanel, QStringLiteral("節"), designFont(QStringLiteral("ＭＳ ゴシック"), 15)));
    // This sets the panel's size of 90 by 30; placeParts later moves it without resizing it.
    m_matchdayPanel->setGeometry(160, 1, 90, Height - 2);
}

bool TopBar::eventFilter(QObject* watched, QEvent* event)
{
    // With no callback set, Enter passes to the entry as usual.
    if (watched == m_matchdayEntry && event->type() == QEvent::KeyPress && m_matchdayEnter) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter)
            return m_matchdayEnter();
    }
    return QFrame::eventFilter(watched, event);
}

void TopBar::render(WindowModel& view, int category, const GroupSelector& groups, Color color)
{
    m_seasonLabel->setText(qs(view.seasonLabel));
    m_categorySelector->setCurrentIndex(category);
    QStringList groupItems;
    for (const std::string& item : groups.items)
        groupItems << qs(item);
    QStringList shownItems;
    for (int i = 0; i < m_groupSelector->count(); ++i)
        shownItems << m_groupSelector->itemText(i);
    // Filled again only for another season's groups: a refill would close
    // the selector's list under the user.
    if (groupItems != shownItems) {
        m_groupSelector->clear();
        m_groupSelector->addItems(groupItems);
        m_groupSelector->adjustSize();
    }
    // The index is set after any refill, because clear resets the current index.
    m_groupSelector->setCurrentIndex(groups.current);
    m_groupSelectorShown = groups.shown;
    // While the capture label shows, the selector stays hidden, and undress restores it from
    // m_groupSelectorShown.
    if (m_captureCategory->isHidden())
        m_groupSelector->setVisible(groups.shown);
    m_matchdayPanel->setVisible(view.matchdayEntryVisible);
    // The entry is rewritten only when it differs from the model, so the text, cursor and
    // selection the user is typing are left alone when they already agree.
    if (cp932(m_matchdayEntry->text()) != view.matchdayEntry)
        m_matchdayEntry->setText(qs(view.matchdayEntry));
    if (view.matchdayEntryFocusRequested) {
        // The request is cleared so the next render does not take the focus again.
        view.matchdayEntryFocusRequested = false;
        m_matchdayEntry->setFocus();
        m_matchdayEntry->selectAll();
    }
    renderLabel(m_baseTeamLabel, view.baseTeamLabel, 16);
    m_layoutSelector->setCurrentIndex(view.layoutIndex);
    m_resultsFileLabel->setText(qs(view.resultsFileLabel));
    // Layout comes after the texts are set, because each position depends on the sizes of the
    // parts before it.
    placeParts();
    setBackground(this, color);
}

void TopBar::placeParts()
{
    m_seasonLabel->adjustSize();
    m_seasonLabel->move(8, (Height - m_seasonLabel->height()) / 2);
    // With an empty season label, the category selector starts at 8 rather than after a label of
    // zero width.
    const int left = m_seasonLabel->text().isEmpty() ? 8 : m_seasonLabel->x() + m_seasonLabel->width() + 3;
    m_categorySelector->move(left, (Height - m_categorySelector->sizeHint().height()) / 2);
    int selectorsEnd = m_categorySelector->x() + m_categorySelector->width();
    if (m_groupSelectorShown) {
        m_groupSelector->move(selectorsEnd + 4, (Height - m_groupSelector->sizeHint().height()) / 2);
        selectorsEnd = m_groupSelector->x() + m_groupSelector->width();
    }
    // The panel never starts left of 160. With the category selector at 8 and 56 wide it ends at
    // 64, giving max(160, 72) = 160; a group selector at 68 that is 120 wide ends at 188, which
    // puts the panel at 196.
    m_matchdayPanel->move(std::max(160, selectorsEnd + 8), 1);
    m_baseTeamLabel->adjustSize();
    m_baseTeamLabel->move(m_matchdayPanel->x() + m_matchdayPanel->width() + 10,
                          (Height - m_baseTeamLabel->height()) / 2);
    // The layout selector never starts left of 600, however short the base team label is.
    const int selectorLeft = std::max(600, m_baseTeamLabel->x() + m_baseTeamLabel->width() + 10);
    m_layoutSelector->move(selectorLeft, (Height - m_layoutSelector->sizeHint().height()) / 2);
    m_resultsFileLabel->adjustSize();
    m_resultsFileLabel->move(m_layoutSelector->x() + m_layoutSelector->width() + 10,
                             (Height - m_resultsFileLabel->height()) / 2);
}

void TopBar::dress(const std::string& category)
{
    m_captureCategory->setText(qs(category));
    m_captureCategory->adjustSize();
    m_captureCategory->move(m_categorySelector->pos());
    m_captureCategory->show();
    m_categorySelector->hide();
    // The group selector is hidden either way, and m_groupSelectorShown is left as it was for
    // undress.
    m_groupSelector->hide();
    m_layoutSelector->hide();
}

void TopBar::undress()
{
    m_captureCategory->hide();
    m_layoutSelector->show();
    m_categorySelector->show();
    // Only the group selector's visibility depends on the season; the other parts are always shown
    // outside a capture.
    m_groupSelector->setVisible(m_groupSelectorShown);
}

} // namespace tabelix
