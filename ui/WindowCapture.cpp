/*
 * Provides the main window's capture surface. dress and undress switch the top bar and message row
 * into their capture look and back, in reverse order. grabJpeg draws the grabbed client area onto
 * a picture of the window's outer size and encodes it as JPEG bytes held in a string.
 * setClipboardPicture decodes such bytes and puts the image on the clipboard.
 */
#include "ui/WindowCapture.h"

#include "ui/MessageRow.h"
#include "ui/QtCanvas.h"
#include "ui/TopBar.h"
#include "views/Color.h"

#include <QBuffer>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QWidget>

namespace tabelix {

WindowCapture::WindowCapture(QWidget* window, TopBar* topBar, MessageRow* messageRow)
    : m_window(window)
    , m_topBar(topBar)
    , m_messageRow(messageRow)
{ }

void WindowCapture::dress(const std::string& category)
{
    m_topBar->dress(category);
    m_messageRow->dress();
}

void WindowCapture::undress()
{
    // Undoes dress in reverse order.
    m_messageRow->undress();
    m_topBar->undress();
}

std::string WindowCapture::grabJpeg()
{
    const QPixmap client = m_window->grab();
    // A failed grab or a failed encode gives an empty string.
    if (client.isNull())
        return {};
    // The size is never smaller than the client area, so the grab always fits.
    const QSize outer = m_window->frameGeometry().size().expandedTo(m_window->size());
    const qreal ratio = client.devicePixelRatio();
    // The size is in device pixels, so 800 by 600 at a ratio of 2 gives 1600 by 1200; setting the
    // ratio keeps the drawing at logical coordinates.
    QImage picture(outer * ratio, QImage::Format_RGB32);
    picture.setDevicePixelRatio(ratio);
    // The fill goes first, so whatever the client pixmap does not cover stays in the button face
    // colour.
    picture.fill(toQColor(Colors::ButtonFaceColor));
    {
        QPainter painter(&picture);
        // The painter is scoped so that it ends before the image is saved.
        painter.drawPixmap(0, 0, client);
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!picture.save(&buffer, "JPG", 90))
        return {};
    return std::string(bytes.constData(), static_cast<size_t>(bytes.size()));
}

void WindowCapture::setClipboardPicture(const std::string& jpeg)
{
    const QImage picture =
        QImage::fromData(QByteArray::fromRawData(jpeg.data(), static_cast<qsizetype>(jpeg.size())), "JPG");
    QGuiApplication::clipboard()->setImage(picture);
}

} // namespace tabelix
