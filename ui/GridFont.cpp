/*
 * Maps a font name as used on Windows to an ordered family list for QFont fallback. A known face
 * yields its Japanese and Latin spellings followed by installed equivalents; an unknown name is
 * kept and followed by the proportional gothic list. designFont builds a pixel-sized font from
 * that list. The helpers convert between points and pixels at 96 dots per inch and measure the
 * width of "0" as a layout unit.
 */
#include "ui/GridFont.h"

#include <QFontMetrics>

#include <algorithm>
#include <cmath>

namespace tabelix {

namespace {

const QStringList minchoFaces {
    QStringLiteral("IPAMincho"),         QStringLiteral("IPA明朝"),   QStringLiteral("IPAexMincho"),
    QStringLiteral("Noto Serif CJK JP"), QStringLiteral("IPAGothic"), QStringLiteral("IPAゴシック"),
    QStringLiteral("Noto Sans CJK JP"),
};

const QStringList gothicFaces {
    QStringLiteral("IPAGothic"),        QStringLiteral("IPAゴシック"), QStringLiteral("IPAexGothic"),
    QStringLiteral("Noto Sans CJK JP"), QStringLiteral("IPAMincho"),   QStringLiteral("Noto Serif CJK JP"),
};

const QStringList proportionalGothicFaces {
    QStringLiteral("IPAPGothic"), QStringLiteral("IPA Pゴシック"), QStringLiteral("Noto Sans CJK JP"),
    QStringLiteral("IPAGothic"),  QStringLiteral("IPAゴシック"),
};

const QStringList proportionalMinchoFaces {
    QStringLiteral("IPAPMincho"), QStringLiteral("IPA P明朝"), QStringLiteral("Noto Serif CJK JP"),
    QStringLiteral("IPAMincho"),  QStringLiteral("IPA明朝"),
};

struct KnownFace {
    const char16_t* windowsName;
    const char* romanName;
    const QStringList* equivalents;
};

// Windows Japanese faces by their Japanese and their Latin names.
const KnownFace knownFaces[] = {
    { u"ＭＳ 明朝", "MS Mincho", &minchoFaces },
    { u"ＭＳ ゴシック", "MS Gothic", &gothicFaces },
    { u"ＭＳ Ｐゴシック", "MS PGothic", &proportionalGothicFaces },
    { u"ＭＳ Ｐ明朝", "MS PMincho", &proportionalMinchoFaces },
    { u"メイリオ", "Meiryo", &proportionalGothicFaces },
};

} // namespace

QStringList designFontFamilies(const QString& windowsName)
{
    for (const auto& face : knownFaces) {
        const QString japanese = QString::fromUtf16(face.windowsName);
        const QString roman = QString::fromLatin1(face.romanName);
        // The Japanese name must match exactly, while the Latin one is compared
        // case-insensitively, so "ms gothic" matches too.
        if (windowsName == japanese || windowsName.compare(roman, Qt::CaseInsensitive) == 0) {
            // Both spellings come first, so whichever the system has installed is used before any
            // substitute.
            QStringList families { japanese, roman };
            families += *face.equivalents;
            return families;
        }
    }
    // Latin faces such as Tahoma: the face itself, then a Japanese face for
    // the kana and kanji it lacks.
    QStringList families { windowsName };
    families += proportionalGothicFaces;
    return families;
}

QFont designFont(const QString& windowsName, int pixelSize, bool bold)
{
    QFont font;
    const QStringList families = designFontFamilies(windowsName);
    // Setting the first family as well keeps family() reporting it, while setFamilies supplies the
    // fallback order.
    font.setFamily(families.front());
    font.setFamilies(families);
    // Non-positive sizes are raised to 1, for example 0 becomes 1, because QFont accepts only
    // positive pixel sizes.
    font.setPixelSize(std::max(pixelSize, 1));
    font.setBold(bold);
    // Cell texts line up by pixels; hinting keeps the Mincho strokes crisp.
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

QFont gridFont(int pixelSize)
{
    return designFont(QString::fromUtf16(u"ＭＳ 明朝"), pixelSize, true);
}

int pointsToPixels(int points)
{
    // Example: 9 points give 12 pixels, and 10 points give 13.33, which rounds to 13.
    return static_cast<int>(std::lround(points * 96.0 / 72.0));
}

int pixelsToPoints(int pixels)
{
    // Example: 12 pixels give 9 points, and 13 pixels give 9.75, which rounds to 10; the two
    // conversions do not always round-trip.
    return static_cast<int>(std::lround(pixels * 72.0 / 96.0));
}

int fontUnit(const QFont& font)
{
    // A font whose "0" has no width still yields 1.
    return std::max(QFontMetrics(font).horizontalAdvance(QLatin1Char('0')), 1);
}

} // namespace tabelix
