/*
 * Lays out the paste panel as one row of a label and two buttons, each button's click re-sent as
 * one of the panel's own signals. The panel keeps a fixed height and starts hidden, so whoever
 * owns it decides when it shows.
 */
#include "ui/PastePanel.h"

#include "ui/ObjectNames.h"
#include "ui/WidgetHelpers.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace tabelix {

PastePanel::PastePanel(QWidget* parent, const QFont& textFont)
    : QFrame(parent)
{
    setObjectName(objectNames::pastePanel);
    setBackground(this, Colors::MoneyGreenColor);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(12, 12, 12, 12);
    row->setSpacing(12);
    row->addWidget(makeLabel(this, QStringLiteral("Webサイトを貼り付ける"), textFont));
    auto* pasteButton = new QPushButton(QStringLiteral("貼付け"), this);
    pasteButton->setObjectName(objectNames::pasteButton);
    // The owner connects to pasteClicked and cancelClicked and never needs the buttons themselves.
    connect(pasteButton, &QPushButton::clicked, this, &PastePanel::pasteClicked);
    auto* cancelButton = new QPushButton(QStringLiteral("キャンセル"), this);
    cancelButton->setObjectName(objectNames::pasteCancelButton);
    connect(cancelButton, &QPushButton::clicked, this, &PastePanel::cancelClicked);
    row->addWidget(pasteButton);
    row->addWidget(cancelButton);
    // The stretch takes all spare width, so the label and buttons stay packed at the left however
    // wide the panel grows.
    row->addStretch(1);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    hide();
}

} // namespace tabelix
