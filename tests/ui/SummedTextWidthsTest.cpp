#include "ui/SummedTextWidths.h"

#include "season/Cp932.h"
#include "ui/GridFont.h"
#include "ui/QtCanvas.h"

#include <QFontDatabase>
#include <QFontMetrics>

#include <gtest/gtest.h>

#include <cmath>

namespace tabelix {
namespace {

QString repeated(const QString& part, int times)
{
    QString text;
    for (int i = 0; i < times; ++i)
        text += part;
    return text;
}

// A season row of result marks as the home and away views write them.
QString markRow(int matches)
{
    const QString marks = QString::fromUtf8("◯△◆◯◯◆△");
    QString text = QStringLiteral("(57) ");
    for (int i = 0; i < matches; ++i)
        text += marks[(i * 5 + i / 3) % marks.size()];
    return text;
}

// A Latin face with kerning, where a pair laid out together is narrower than
// its two letters apart.
QFont kerningFont()
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(16);
    return font;
}

TEST(SummedTextWidths, MeasuresWhatTheTextLayoutMeasures)
{
    struct Case {
        const char* name;
        QString text;
    };
    const Case cases[] = {
        { "marks of a long season", markRow(199) },
        { "marks after a short one", markRow(40) },
        { "digits", repeated(QStringLiteral("0123456789"), 12) },
        { "Latin with kerning-prone pairs", repeated(QStringLiteral("AV To Wa Ty LT "), 8) },
        { "kana and kanji", repeated(QString::fromUtf8("試合実施順　ホーム アウェイ 勝点"), 6) },
        { "full-width and half-width", repeated(QString::fromUtf8("ＡＢ１２ｱｲｳ(12)"), 8) },
        { "short", QStringLiteral("AV") },
    };
    for (const QFont& font : { gridFont(), kerningFont() }) {
        const QFontMetrics metrics(font);
        QtTextMeasurer measurer(font);
        for (const Case& c : cases) {
            const int expected = metrics.horizontalAdvance(c.text);
            // Asked twice: the second answer may come from what the first learned.
            const std::string cp932 = toCp932(c.text.toStdU16String());
            EXPECT_EQ(measurer.textWidth(cp932), expected) << c.name << " in " << font.family().toStdString();
            SummedTextWidths sums(font);
            // Kerned pairs included, the pairwise width is the laid-out one.
            const qint64 pairwise = sums.pairwiseWidth(c.text);
            if (pairwise >= 0) {
                EXPECT_EQ(pairwise, std::llround(QFontMetricsF(font).horizontalAdvance(c.text) * 64))
                    << c.name << " in " << font.family().toStdString();
            }
            for (int round = 0; round < 2; ++round) {
                const int summed = sums.width(c.text);
                if (summed >= 0) {
                    EXPECT_EQ(summed, expected) << c.name << " in " << font.family().toStdString();
                }
            }
        }
    }
}

TEST(SummedTextWidths, SumsTheLongMarkRowsItIsMadeFor)
{
    SummedTextWidths sums(gridFont());
    EXPECT_GE(sums.width(markRow(199)), 0);
    EXPECT_GE(sums.width(markRow(150)), 0);
    EXPECT_EQ(sums.width(QStringLiteral("(57) ")), -1); // too short to pay
}

TEST(SummedTextWidths, LeavesKernedPairsToTheLayoutEvenInACheckedSetOfCharacters)
{
    const QFont font = kerningFont();
    ASSERT_TRUE(QFontDatabase::families().contains(QStringLiteral("DejaVu Sans"))) << "font DejaVu Sans missing";
    const QFontMetricsF metrics(font);
    ASSERT_NE(metrics.horizontalAdvance(QStringLiteral("AV")),
              metrics.horizontalAdvance(QStringLiteral("A")) + metrics.horizontalAdvance(QStringLiteral("V")))
        << "DejaVu Sans no longer kerns AV";

    SummedTextWidths sums(font);
    // The same characters, first in an order without kerned neighbours: the
    // set's check passes, so only the pair check stands between the next
    // text and a wrong sum.
    const QString apart = repeated(QStringLiteral("A x V x "), 5);
    EXPECT_EQ(sums.width(apart), QFontMetrics(font).horizontalAdvance(apart));
    const QString kerned = repeated(QStringLiteral("AV x "), 8);
    EXPECT_EQ(sums.width(kerned), -1);
}

TEST(SummedTextWidths, LeavesCombiningMarksAndOtherScriptsToTheLayout)
{
    SummedTextWidths sums(gridFont());
    EXPECT_EQ(sums.width(repeated(QString::fromUtf8("か\u3099"), 20)), -1);
    EXPECT_EQ(sums.width(repeated(QString::fromUtf8("שלום "), 10)), -1);
    EXPECT_EQ(sums.width(repeated(QStringLiteral("a\tb"), 20)), -1);
    // More different characters than summing saves.
    EXPECT_EQ(sums.width(QStringLiteral("abcdefghijklmnopqrstuvwxyz0123456789")), -1);
}

} // namespace
} // namespace tabelix
