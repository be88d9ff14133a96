#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QString>

#include <string>
#include <unordered_map>

class QPaintDevice;

namespace tabelix {

// Widths of long texts made of few distinct characters, such as a season's
// row of result marks, as the sum of their characters' advances: laying out
// a text of a few hundred characters costs far more than adding up numbers.
//
// The sum is used only where it is the width QFontMetrics::horizontalAdvance
// gives: every character is of a simple script and is no combining mark,
// every pair of neighbours laid out together is as wide as the two apart (no
// kerning, no ligature), and the first text of each set of characters was
// laid out whole and matched its sum.
class SummedTextWidths {
public:
    // Measures as QFontMetrics(font, device) does; no device is the screen.
    explicit SummedTextWidths(const QFont& font, const QPaintDevice* device = nullptr);

    // The text's width in whole pixels, or -1 where only laying it out tells.
    int width(const QString& text);

    // The text's width in 64ths of a pixel as its characters' advances and
    // each neighbour pair's kerning add up, for a text of any length; -1 for
    // a text with a character the sums do not serve. It differs from the
    // laid-out width only where a font shapes three or more characters
    // together in a way no pair of them shows.
    qint64 pairwiseWidth(const QString& text);
    // What a character adds to a pairwise width after `previous` (0 at the
    // start): its advance and the pair's kerning; -1 as above.
    qint64 advanceAfter(char16_t previous, char16_t c);

private:
    // Advances in 64ths of a pixel, the unit the text layout adds up in.
    qint64 advanceOf(const QString& text) const;
    qint64 charAdvance(char16_t c);
    // What a pair laid out together takes more (or less) than apart.
    qint64 pairKerning(char16_t a, char16_t b);

    QFontMetricsF m_metrics;
    std::unordered_map<char16_t, qint64> m_chars;
    std::unordered_map<quint32, qint64> m_pairs;
    // Sets of characters (sorted) whose whole text agreed with its sum.
    std::unordered_map<std::u16string, bool> m_sets;
};

} // namespace tabelix
