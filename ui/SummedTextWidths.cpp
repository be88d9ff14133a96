#include "ui/SummedTextWidths.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace tabelix {

namespace {

// Shorter texts are laid out cheaply enough, and a text of many different
// characters would cost as many single layouts as it saves.
constexpr qsizetype MinSummedLength = 32;
constexpr int MaxDistinctChars = 16;

// Characters whose advance does not depend on their neighbours' script or
// direction: Latin, Greek and Cyrillic letters, punctuation and symbols, and
// the Japanese scripts. Combining marks, controls, format characters and
// surrogates are left to the layout.
bool isSimpleChar(char16_t c)
{
    const bool inSimpleBlock = c < 0x0590 || (c >= 0x2000 && c < 0x2C00) || (c >= 0x3000 && c < 0xA000)
        || (c >= 0xF900 && c < 0xFB00) || (c >= 0xFF00 && c < 0xFFF0);
    if (!inSimpleBlock)
        return false;
    const QChar ch(c);
    if (ch.isMark() || ch.isSurrogate())
        return false;
    switch (ch.category()) {
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Other_NotAssigned:
    case QChar::Other_PrivateUse:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph: return false;
    default: return true;
    }
}

// Whole pixels from 64ths, rounded half up as the layout's fixed-point width is.
int roundedPixels(qint64 sixtyFourths)
{
    return static_cast<int>((sixtyFourths + 32) >> 6);
}

} // namespace

SummedTextWidths::SummedTextWidths(const QFont& font, const QPaintDevice* device)
    : m_metrics(device ? QFontMetricsF(font, device) : QFontMetricsF(font))
{ }

qint64 SummedTextWidths::advanceOf(const QString& text) const
{
    // The layout's widths are whole 64ths, so this product is exact.
    return std::llround(m_metrics.horizontalAdvance(text) * 64.0);
}

qint64 SummedTextWidths::charAdvance(char16_t c)
{
    auto found = m_chars.find(c);
    if (found == m_chars.end())
        found = m_chars.emplace(c, advanceOf(QString(QChar(c)))).first;
    return found->second;
}

qint64 SummedTextWidths::pairKerning(char16_t a, char16_t b)
{
    const quint32 key = (quint32 { a } << 16) | b;
    auto found = m_pairs.find(key);
    if (found == m_pairs.end()) {
        const QChar pair[2] = { QChar(a), QChar(b) };
        found = m_pairs.emplace(key, advanceOf(QString(pair, 2)) - charAdvance(a) - charAdvance(b)).first;
    }
    return found->second;
}

qint64 SummedTextWidths::advanceAfter(char16_t previous, char16_t c)
{
    // No simple character is 0, so 0 stands for the start.
    if (!isSimpleChar(c))
        return -1;
    return previous == 0 ? charAdvance(c) : charAdvance(c) + pairKerning(previous, c);
}

qint64 SummedTextWidths::pairwiseWidth(const QString& text)
{
    qint64 sum = 0;
    char16_t previous = 0;
    for (const QChar ch : text) {
        const qint64 advance = advanceAfter(previous, ch.unicode());
        if (advance < 0)
            return -1;
        sum += advance;
        previous = ch.unicode();
    }
    return sum;
}

int SummedTextWidths::width(const QString& text)
{
    if (text.size() < MinSummedLength)
        return -1;
    // The distinct characters with their advances, and which neighbour pairs
    // (by their place in that list) were already checked for this text.
    std::array<char16_t, MaxDistinctChars> chars {};
    std::array<qint64, MaxDistinctChars> advances {};
    std::array<quint16, MaxDistinctChars> checkedAfter {};
    // A character's place in the list by its low byte, searched on a miss.
    std::array<qint8, 256> placeOf;
    placeOf.fill(-1);
    int distinct = 0;
    qint64 sum = 0;
    int previous = -1;
    for (const QChar ch : text) {
        const char16_t c = ch.unicode();
        int index = placeOf[c & 0xFF];
        if (index < 0 || chars[index] != c) {
            index = 0;
            while (index < distinct && chars[index] != c)
                ++index;
            if (index == distinct) {
                if (distinct == MaxDistinctChars || !isSimpleChar(c))
                    return -1;
                chars[index] = c;
                advances[index] = charAdvance(c);
                ++distinct;
            }
            placeOf[c & 0xFF] = static_cast<qint8>(index);
        }
        if (previous >= 0 && !(checkedAfter[previous] & (1u << index))) {
            if (pairKerning(chars[previous], c) != 0)
                return -1;
            checkedAfter[previous] |= static_cast<quint16>(1u << index);
        }
        sum += advances[index];
        previous = index;
    }
    std::u16string set(chars.begin(), chars.begin() + distinct);
    std::sort(set.begin(), set.end());
    auto checked = m_sets.find(set);
    if (checked == m_sets.end())
        checked = m_sets.emplace(std::move(set), advanceOf(text) == sum).first;
    return checked->second ? roundedPixels(sum) : -1;
}

} // namespace tabelix
