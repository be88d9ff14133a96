/*
 * Paints the label's text itself, cut with a trailing ellipsis to the contents width, and shows
 * the full text as a tool tip only when it was cut.
 */
#include "ui/ElidedLabel.h"

#include <QPainter>

namespace tabelix {

ElidedLabel::ElidedLabel(QWidget* parent)
    : QLabel(parent)
{
    // The Ignored horizontal policy lets layouts shrink the label below its text width.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
}

QSize ElidedLabel::minimumSizeHint() const
{
    return QSize(0, QLabel::minimumSizeHint().height());
}

void ElidedLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setFont(font());
    painter.setPen(palette().color(foregroundRole()));
    const QRect room = contentsRect();
    const QString shown = fontMetrics().elidedText(text(), Qt::ElideRight, room.width());
    painter.drawText(room, static_cast<int>(alignment()), shown);
    setToolTip(shown == text() ? QString() : text());
}

} // namespace tabelix
