/*
 * Draws a whole grid model as one image and stores it. The size check runs on its own and again
 * inside renderGridPicture. That function lays out every column and row from 0 and paints them
 * through the shared grid painter. The image is then encoded in memory and handed to a FileWriter
 * in one call.
 */
#include "ui/GridPicture.h"

#include "charts/ChartLayout.h"
#include "season/AtomicFile.h"
#include "season/Cp932.h"
#include "ui/QtCanvas.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QImageWriter>
#include <QPainter>

#include <algorithm>

namespace tabelix {

std::string gridPictureRefusal(const GridModel& model, qreal devicePixelRatio)
{
    const qreal ratio = devicePixelRatio > 0 ? devicePixelRatio : 1.0;
    long long width = 0;
    long long height = 0;
    // Every column and row adds a line pixel, hidden ones too, so this can exceed fullGridWidth:
    // widths 10 and 0 count 12 here and 11 there.
    for (int c = 0; c < model.colCount(); ++c)
        width += std::max(model.colWidth(c), 0) + 1;
    for (int r = 0; r < model.rowCount(); ++r)
        height += std::max(model.rowHeight(r), 0) + 1;
    width = static_cast<long long>(width * ratio);
    height = static_cast<long long>(height * ratio);
    if (width > MaxPictureSide || height > MaxPictureSide || width * height > MaxPicturePixels)
        return jp("表の画像が大きすぎます（一辺32767ピクセル、256MBまで）");
    return {};
}

QImage renderGridPicture(const GridModel& model, const QFont& font, const CellPainter& cellPainter,
                         qreal devicePixelRatio)
{
    if (!gridPictureRefusal(model, devicePixelRatio).empty())
        return {};
    // At least 1 a side, so an empty model still gives a non-null image.
    const int width = std::max(fullGridWidth(model), 1);
    const int height = std::max(fullGridHeight(model), 1);
    const qreal ratio = devicePixelRatio > 0 ? devicePixelRatio : 1.0;
    QImage picture(QSize(qRound(width * ratio), qRound(height * ratio)), QImage::Format_RGB32);
    // With the ratio set, the painter works in logical pixels while the image holds ratio times as
    // many.
    picture.setDevicePixelRatio(ratio);
    picture.fill(toQColor(Colors::WindowColor));

    QPainter painter(&picture);
    Cp932TextCache cache;
    const auto cols = layoutColumns(model, 0, model.colCount(), 0, width);
    const auto rows = layoutRows(model, 0, model.rowCount(), 0, height);
    // Not focused, and visibleRight stays at its no-limit default.
    paintGridCells(painter, font, cache, model, cols, rows, cellPainter, false);
    painter.end();
    return picture;
}

bool encodeGridPicture(const QImage& picture, PictureFormat format, std::string& bytes, std::string& error)
{
    QByteArray encoded;
    QBuffer buffer(&encoded);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter encoder(&buffer, format == PictureFormat::Jpeg ? "jpg" : "png");
    if (format == PictureFormat::Jpeg)
        encoder.setQuality(90);
    if (!encoder.write(picture)) {
        error = "cannot encode the picture: " + encoder.errorString().toStdString();
        return false;
    }
    // Copied by size, so zero bytes inside the encoded data are kept.
    bytes.assign(encoded.constData(), static_cast<size_t>(encoded.size()));
    return true;
}

bool saveGridPicture(const QImage& picture, PictureFormat format, const std::string& path, FileWriter& writer,
                     std::string& error)
{
    std::string bytes;
    if (!encodeGridPicture(picture, format, bytes, error))
        return false;
    if (!writer.writeFile(path, bytes)) {
        error = "cannot write " + path;
        return false;
    }
    return true;
}

void ensureGuiApplication()
{
    // Returns at once when any Qt application object exists, so it may be called before every
    // picture.
    if (QCoreApplication::instance())
        return;
    // A picture needs no screen; a display that is set but unreachable (a
    // stale DISPLAY over ssh) would otherwise abort the program.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // These are static because the application keeps argc and argv for its whole life.
    static int argc = 1;
    static char name[] = "tabelix";
    static char* argv[] = { name, nullptr };
    // Kept until the process ends: tearing Qt down among the other static
    // objects at exit gains nothing.
    static QGuiApplication* app = new QGuiApplication(argc, argv);
    Q_UNUSED(app);
}

} // namespace tabelix
