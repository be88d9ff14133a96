#include "ui/QtCanvas.h"

#include "season/Cp932.h"
#include "ui/GridFont.h"
#include "UiTestSupport.h"

#include <QPainter>

#include <gtest/gtest.h>

namespace tabelix {
namespace {

using test::allOf;
using test::inkIn;
using test::rgb;

QImage whiteImage()
{
    QImage image(120, 80, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

TEST(QtCanvas, TextRectFillsWithTheBrushAndClipsTheTextToTheRectangle)
{
    QImage image = whiteImage();
    {
        QPainter painter(&image);
        Cp932TextCache cache;
        QtCanvas canvas(painter, gridFont(), cache);
        canvas.setBrushColor(Colors::MarkedRowColor);
        canvas.textRect({ 10, 10, 40, 40 }, 12, 14, "WWWWWWWWWWWW");
    }
    // 0x00BBGGRR: the marked-row colour is RGB 220, 230, 255.
    EXPECT_EQ(image.pixelColor(10, 10), QColor(220, 230, 255));
    EXPECT_EQ(image.pixelColor(39, 39), QColor(220, 230, 255));
    // y is the top of the text line, not its baseline: nothing above it.
    EXPECT_TRUE(allOf(image, QRect(10, 10, 30, 4), rgb(Colors::MarkedRowColor)));
    EXPECT_GT(inkIn(image, QRect(12, 14, 28, 20)), 0);
    // The long text stops at the rectangle's right edge.
    EXPECT_TRUE(allOf(image, QRect(40, 0, 80, 80), Qt::white));
}

TEST(QtCanvas, ACellRepaintedWithTheSameRectangleShowsOnlyTheLastTextAndEachCellKeepsItsColours)
{
    auto draw = [](const auto& steps) {
        QImage image = whiteImage();
        {
            QPainter painter(&image);
            Cp932TextCache cache;
            QtCanvas canvas(painter, gridFont(), cache);
            steps(canvas);
        }
        return image;
    };
    const Rect cell { 10, 10, 70, 40 };
    const QImage onlyLast = draw([&](QtCanvas& c) {
        c.setBrushColor(Colors::LimeColor);
        c.textRect(cell, 40, 14, "B");
    });
    const QImage repainted = draw([&](QtCanvas& c) {
        c.setBrushColor(Colors::MarkedRowColor);
        c.textRect(cell, 12, 14, "WWW");
        c.setBrushColor(Colors::LimeColor);
        c.textRect(cell, 40, 14, "B");
    });
    EXPECT_EQ(repainted, onlyLast);

    // Colours changed after a cell was asked for do not reach it; a line drawn
    // afterwards lies on top of it; a second rectangle keeps the first.
    const QImage layered = draw([&](QtCanvas& c) {
        c.setBrushColor(Colors::MarkedRowColor);
        c.setFontColor(Colors::WindowTextColor);
        c.textRect(cell, 12, 14, "WWW");
        c.setBrushColor(Colors::LimeColor);
        c.setFontColor(Colors::LimeColor);
        c.setPenColor(Colors::BlueColor);
        c.line(60, 10, 60, 40);
        c.textRect({ 70, 10, 110, 40 }, 72, 14, "");
    });
    EXPECT_EQ(layered.pixelColor(10, 10), rgb(Colors::MarkedRowColor));
    EXPECT_GT(inkIn(layered, QRect(12, 14, 40, 20)), 0);
    EXPECT_TRUE(allOf(layered, QRect(60, 10, 1, 30), QColor(0, 0, 255)));
    EXPECT_TRUE(allOf(layered, QRect(70, 10, 40, 30), rgb(Colors::LimeColor)));

    // A fill over the whole cell hides its text; one over a part leaves the
    // rest of the text showing.
    const auto textThenFill = [&](const Rect& fill) {
        return draw([&](QtCanvas& c) {
            c.textRect(cell, 12, 14, "WWW");
            c.setBrushColor(Colors::LimeColor);
            c.fillRect(fill);
        });
    };
    const QImage covered = textThenFill({ 5, 5, 80, 45 });
    EXPECT_TRUE(allOf(covered, QRect(5, 5, 75, 40), rgb(Colors::LimeColor)));
    const QImage half = textThenFill({ 30, 10, 70, 40 });
    EXPECT_GT(inkIn(half, QRect(12, 14, 18, 20)), 0);
    EXPECT_TRUE(allOf(half, QRect(30, 10, 40, 30), rgb(Colors::LimeColor)));
}

TEST(QtCanvas, LinesLeaveOutTheEndPointAndSpreadWidePensToBothSides)
{
    QImage image = whiteImage();
    {
        QPainter painter(&image);
        Cp932TextCache cache;
        QtCanvas canvas(painter, gridFont(), cache);
        canvas.setPenColor(Colors::BlueColor);
        canvas.line(50, 5, 50, 20);
        canvas.setPenWidth(3);
        canvas.line(80, 5, 80, 20);
        canvas.setPenWidth(1);
        canvas.line(30, 40, 20, 40);
    }
    const QColor blue(0, 0, 255);
    EXPECT_TRUE(allOf(image, QRect(50, 5, 1, 15), blue));
    EXPECT_EQ(image.pixelColor(50, 20), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(49, 10), QColor(Qt::white));
    EXPECT_TRUE(allOf(image, QRect(79, 5, 3, 15), blue));
    EXPECT_EQ(image.pixelColor(78, 10), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(82, 10), QColor(Qt::white));
    // Drawn right to left: from 30 down to 21, 20 excluded.
    EXPECT_TRUE(allOf(image, QRect(21, 40, 10, 1), blue));
    EXPECT_EQ(image.pixelColor(20, 40), QColor(Qt::white));
}

TEST(QtCanvas, MultiLineBreaksAtLineFeedsAndDoesNotFill)
{
    auto draw = [](const std::string& text) {
        QImage image = whiteImage();
        QPainter painter(&image);
        Cp932TextCache cache;
        QtCanvas canvas(painter, gridFont(), cache);
        canvas.setBrushColor(Colors::LimeColor);
        canvas.drawMultiLine({ 0, 0, 120, 80 }, text);
        return image;
    };
    const int lineHeight = QFontMetrics(gridFont()).height();
    const QRect secondLine(0, lineHeight, 120, lineHeight);

    const QImage twoLines = draw(jp("勝\n点"));
    EXPECT_GT(inkIn(twoLines, QRect(0, 0, 120, lineHeight)), 0);
    EXPECT_GT(inkIn(twoLines, secondLine), 0);
    EXPECT_EQ(twoLines.pixelColor(119, 79), QColor(Qt::white));
    EXPECT_EQ(draw(jp("勝\r\n点")), twoLines);
    EXPECT_EQ(inkIn(draw(jp("勝点")), secondLine), 0);
}

// A text is drawn plainly the first time and as a prepared static text
// after that; a grid repainted must not change by a pixel.
TEST(QtCanvas, ATextDrawnAgainGivesTheSamePixelsAsTheFirstTime)
{
    Cp932TextCache cache;
    const auto draw = [&cache](const std::string& text, bool bold, const Rect& cell) {
        QImage image = whiteImage();
        {
            QPainter painter(&image);
            QtCanvas canvas(painter, gridFont(), cache);
            canvas.setFontBold(bold);
            canvas.textRect(cell, cell.left + 2, cell.top + 2, text);
            canvas.drawText(4, 50, text);
        }
        return image;
    };
    for (const std::string& text :
         { std::string("12,345"), jp("横浜FM 2-1"), jp("(39) ◯△◆◯"), std::string("AVAWTo") }) {
        for (const bool bold : { false, true }) {
            // A wide cell and one that clips the text.
            for (const Rect& cell : { Rect { 2, 2, 118, 30 }, Rect { 2, 2, 30, 30 } }) {
                const QImage first = draw(text, bold, cell);
                EXPECT_GT(inkIn(first, QRect(0, 0, 120, 80)), 0);
                EXPECT_EQ(draw(text, bold, cell), first) << text << (bold ? " bold" : "");
            }
        }
    }
}

TEST(QtCanvas, ATextIsCutAtTheCellEdgeExactlyWhenItIsWiderThanTheRoomLeft)
{
    // The canvas may judge a text it has not measured by its characters'
    // widths; the cut must still fall where the laid-out width puts it.
    const QFont font = gridFont();
    const QString text = QString::fromUtf8("H 〇 12-10 Team05");
    QImage reference = whiteImage();
    const int width = QFontMetrics(font, &reference).horizontalAdvance(text);
    const int x = 4;
    const int y = 10;
    for (const int room : { 3, width - 3, width - 1, width, width + 30 }) {
        const Rect cell { 2, 8, x + room, 40 };
        QImage image = whiteImage();
        {
            QPainter painter(&image);
            Cp932TextCache cache;
            QtCanvas canvas(painter, font, cache);
            canvas.setBrushColor(Colors::WindowColor);
            canvas.textRect(cell, x, y, toCp932(text.toStdU16String()));
        }
        QImage expected = whiteImage();
        {
            QPainter painter(&expected);
            painter.setFont(font);
            painter.setPen(Qt::black);
            if (room < width)
                painter.setClipRect(QRect(cell.left, cell.top, cell.width(), cell.height()));
            painter.drawText(QPoint(x, y + QFontMetrics(font, &expected).ascent()), text);
        }
        EXPECT_EQ(image, expected) << "room " << room << " for a text " << width << " wide";
    }
}

TEST(QtCanvas, ALongTextCutPastThePaintedAreaShowsTheSame)
{
    // A season of marks in a cell far wider than the picture, once a line and
    // once as two lines; the canvas told where the picture ends cuts them.
    std::string marks;
    for (int i = 0; i < 150; ++i)
        marks += jp(i % 3 == 0 ? "◯" : (i % 3 == 1 ? "△" : "◆"));
    const std::string text = "(57) " + marks;
    const auto paint = [&](bool told) {
        QImage image = whiteImage();
        {
            QPainter painter(&image);
            Cp932TextCache cache;
            QtCanvas canvas(painter, gridFont(), cache);
            if (told)
                canvas.setVisibleRight(image.width());
            canvas.textRect({ 0, 2, 4000, 30 }, 3, 4, text);
            canvas.drawMultiLine({ 1, 40, 4000, 80 }, marks + "\r\n" + text);
        }
        return image;
    };
    const QImage cut = paint(true);
    EXPECT_EQ(cut, paint(false));
    EXPECT_GT(inkIn(cut, QRect(100, 4, 20, 70)), 0);
}

TEST(QtTextMeasurer, MeasuresCodePage932TextsInTheFont)
{
    const QFont font = gridFont();
    QtTextMeasurer measurer(font);
    const QFontMetrics metrics(font);
    EXPECT_EQ(measurer.textWidth(jp("順.Team")), metrics.horizontalAdvance(QString::fromUtf8("順.Team")));
    EXPECT_EQ(measurer.textWidth(""), 0);
    EXPECT_EQ(measurer.textHeight("0"), metrics.height());
    EXPECT_GE(fontUnit(font), 1);
}

TEST(GridFont, PutsTheDesignFaceFirstAndResolvesToAFaceWithJapanese)
{
    const QStringList families = designFontFamilies(QString::fromUtf8("ＭＳ 明朝"));
    ASSERT_GE(families.size(), 3);
    EXPECT_EQ(families[0], QString::fromUtf8("ＭＳ 明朝"));
    EXPECT_EQ(families[1], QStringLiteral("MS Mincho"));
    EXPECT_EQ(designFontFamilies(QStringLiteral("ms gothic"))[0], QString::fromUtf8("ＭＳ ゴシック"));

    const QFont font = gridFont();
    EXPECT_TRUE(font.bold());
    EXPECT_EQ(font.pixelSize(), 12);
    // Whatever face the machine has, the grid's kanji and kana must not fall
    // back to boxes.
    const QFontMetrics metrics(font);
    for (char32_t ch : { U'順', U'勝', U'点', U'ー', U'〇', U'◆' })
        EXPECT_TRUE(metrics.inFontUcs4(ch))
            << static_cast<unsigned>(ch) << " in " << QFontInfo(font).family().toStdString();
    EXPECT_EQ(pointsToPixels(9), 12);
    EXPECT_EQ(pixelsToPoints(12), 9);
}

} // namespace
} // namespace tabelix
