#include "ui/MessageRow.h"

#include "ui/ElidedLabel.h"
#include "ui/GridFont.h"
#include "ui/ObjectNames.h"
#include "ui/WidgetHelpers.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QTimer>

namespace tabelix {

namespace {

// Designed pixel size of the message line, whose size the views may change.
constexpr int MessagePixels = 13;
// Room between the row's texts and the window's edges.
constexpr int Margin = 6;
// How long the note of a paste or open stays.
constexpr int BuildNoteMilliseconds = 10000;

} // namespace

MessageRow::MessageRow(QWidget* parent, QWidget* overlay)
    : QWidget(parent)
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(Margin, 0, Margin, 0);
    row->setSpacing(12);
    m_messageLine = new ElidedLabel(this);
    m_messageLine->setFont(designFont(QStringLiteral("ＭＳ 明朝"), MessagePixels, true));
    m_messageLine->setObjectName(objectNames::messageLine);
    row->addWidget(m_messageLine, 1);
    // The note of the last paste or open stands right of the message line for a while.
    m_buildNote = new ElidedLabel(this);
    m_buildNote->setObjectName(objectNames::buildNote);
    m_buildNote->setFont(designFont(QStringLiteral("メイリオ"), MessagePixels));
    setTextColor(m_buildNote, Colors::NavyColor);
    m_buildNote->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_buildNote->hide();
    row->addWidget(m_buildNote, 1);
    // A copy that only reads says so for as long as it runs.
    m_readOnlyNote = new QLabel(this);
    m_readOnlyNote->setObjectName(objectNames::readOnlyNote);
    m_readOnlyNote->setFont(designFont(QStringLiteral("メイリオ"), MessagePixels, true));
    setTextColor(m_readOnlyNote, Colors::RedColor);
    // Clear of the window's edge.
    m_readOnlyNote->setContentsMargins(0, 0, 8, 0);
    m_readOnlyNote->hide();
    row->addWidget(m_readOnlyNote);
    m_buildNoteTimer = new QTimer(this);
    m_buildNoteTimer->setSingleShot(true);
    m_buildNoteTimer->setInterval(BuildNoteMilliseconds);
    connect(m_buildNoteTimer, &QTimer::timeout, m_buildNote, &QWidget::hide);

    m_captureSignature =
        makeLabel(overlay, QStringLiteral("Tabelix2026　"), designFont(QStringLiteral("ＭＳ 明朝"), 15));
    m_captureSignature->setObjectName(objectNames::captureSignature);
    setTextColor(m_captureSignature, Colors::RedColor);
    m_captureSignature->hide();
}

void MessageRow::render(const LabelState& message, const std::string& readOnly, std::string& buildNote)
{
    renderLabel(m_messageLine, message, MessagePixels);
    m_readOnlyNote->setText(qs(readOnly));
    m_readOnlyNote->setVisible(!readOnly.empty());
    if (!buildNote.empty()) {
        m_buildNote->setText(qs(buildNote));
        m_buildNote->show();
        m_buildNoteTimer->start();
        buildNote.clear();
    }
}

void MessageRow::dress()
{
    const QPoint line = m_messageLine->mapTo(m_captureSignature->parentWidget(), QPoint(0, 0));
    m_captureSignature->adjustSize();
    m_captureSignature->move(line.x() + m_messageLine->width() - m_captureSignature->width() - 10, line.y());
    m_captureSignature->show();
    m_captureSignature->raise();
}

void MessageRow::undress()
{
    m_captureSignature->hide();
}

} // namespace tabelix
