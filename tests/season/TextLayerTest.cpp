#include "season/Cp932.h"
#include "season/Format.h"
#include "TestData.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <memory>
#include <string>
#include <thread>

#include <unicode/translit.h>
#include <unicode/unistr.h>

namespace tabelix {
namespace {

std::u16string u16(const std::string& utf8)
{
    icu::UnicodeString s = icu::UnicodeString::fromUTF8(utf8);
    return std::u16string(reinterpret_cast<const char16_t*>(s.getBuffer()), s.length());
}

std::string utf8(const std::u16string& text)
{
    std::string out;
    icu::UnicodeString(false, reinterpret_cast<const UChar*>(text.data()), static_cast<int32_t>(text.size()))
        .toUTF8String(out);
    return out;
}

TEST(Cp932, ConvertsBothWays)
{
    struct Case {
        const char* utf8;
        std::string cp932;
    };
    const Case cases[] = {
        { "J1 2019", "J1 2019" },
        { "横浜FM",
          "\x89\xA1\x95\x6C"
          "FM" },
        { "ｶﾞﾝﾊﾞ", "\xB6\xDE\xDD\xCA\xDE" },
        { "第12節",
          "\x91\xE6"
          "12"
          "\x90\xDF" },
        { "①Ⅰ", "\x87\x40\x87\x54" }, // NEC row 13
        { "髙﨑", "\xFB\xFC\xFA\xB1" }, // IBM extensions
        { "～", "\x81\x60" },
        // Control codes are themselves both ways, 0x1A, 0x1C and 0x7F too.
        { "a\x1A\x1C\x7F\x1B\x01z", "a\x1A\x1C\x7F\x1B\x01z" },
        { "横\x7F浜", "\x89\xA1\x7F\x95\x6C" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.utf8);
        EXPECT_EQ(toCp932(std::string_view(c.utf8)), c.cp932);
        EXPECT_EQ(toUtf8(c.cp932), c.utf8);
        EXPECT_EQ(toUtf16(c.cp932), u16(c.utf8));
    }
}

TEST(Cp932, UnmappableCharacterBecomesQuestionMarkWithoutCut)
{
    EXPECT_EQ(toCp932(std::string_view("a😀b€c한d")), "a?b?c?d");
    EXPECT_EQ(toCp932(std::u16string_view(u"x\xD800y")), "x?y"); // lone surrogate
}

TEST(Cp932, NearestCharacterWhereTheCodePageHasOne)
{
    EXPECT_EQ(toCp932(std::string_view("−")), "\x81\x7C");
    EXPECT_EQ(toCp932(std::string_view("〜")), "\x81\x60");
    EXPECT_EQ(toCp932(std::string_view("¥")), "\x5C");
}

TEST(Cp932, InvalidBytesDecodeToReplacementCharacter)
{
    EXPECT_EQ(toUtf16(std::string("\x81\x20", 2)), u"\uFFFD ");
    EXPECT_EQ(toUtf16(std::string("a\x80"
                                  "b")),
              u"a\uFFFDb");
    EXPECT_EQ(toUtf16(std::string("ab\x82")), u"ab\uFFFD"); // lead byte cut off at the end
    EXPECT_EQ(toUtf8(std::string("\xFF")), "\xEF\xBF\xBD");
}

TEST(Cp932, JpIsCachedAndStable)
{
    static const char text[] = "登録がゼロ件です。";
    const std::string& first = jp(text);
    EXPECT_EQ(&jp(text), &first);
    // Another thread gets the same conversion, which outlives that thread.
    const std::string* fromThread = nullptr;
    std::thread([&] { fromThread = &jp(text); }).join();
    EXPECT_EQ(fromThread, &first);
    EXPECT_EQ(toUtf8(first), "登録がゼロ件です。");
}

// Short texts are decoded on the stack, long ones through ICU's string; both
// must read ill-formed UTF-8 alike.
TEST(Cp932, ShortAndLongTextsConvertAlike)
{
    for (const std::string piece : { "順.Team", "a😀b", "\xE3\x81", "\xFF\xFE", "\xED\xA0\x80", "\xC0\xAF",
                                     "\xF4\x90\x80\x80", "x\xE3\x81\x82\xE3" }) {
        const std::string shortText = toCp932(std::string_view(piece));
        std::string longUtf8;
        std::string expected;
        while (longUtf8.size() <= 300) {
            longUtf8 += piece + "|";
            expected += shortText + "|";
        }
        EXPECT_EQ(toCp932(std::string_view(longUtf8)), expected) << piece;
    }
}

TEST(HalfWidth, MapsFullWidthFormsAndKatakanaOnly)
{
    struct Case {
        const char* in;
        const char* out;
    };
    const Case cases[] = {
        { "ＡＢＣ１２３", "ABC123" },
        { "横浜ＦＭ　２－１", "横浜FM 2-1" },
        { "（土）／：，", "(土)/:," },
        { "ガンバ大阪", "ｶﾞﾝﾊﾞ大阪" },
        { "パルセイロ", "ﾊﾟﾙｾｲﾛ" },
        { "さくら・スーパー「」。、", "さくら･ｽｰﾊﾟｰ｢｣｡､" },
        { "ｶﾞﾝﾊﾞ abc", "ｶﾞﾝﾊﾞ abc" },
        // Their half-width forms are not in code page 932, so they stay.
        { "→○■￠￣", "→○■￠￣" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(utf8(toHalfWidth(u16(c.in))), c.out);
    }
}

// What the code page holds before the mapping it still holds after it: the
// original maps code page 932 text, so it can never produce a "?".
TEST(HalfWidth, NeverLeavesTheCodePage)
{
    for (char32_t c = 0x80; c < 0x10000; ++c) {
        if (c >= 0xD800 && c < 0xE000)
            continue;
        const std::u16string in(1, static_cast<char16_t>(c));
        if (toCp932(in) == "?")
            continue;
        const std::u16string out = toHalfWidth(in);
        if (out == u"?")
            continue;
        EXPECT_EQ(toCp932(out).find('?'), std::string::npos) << "U+" << std::hex << static_cast<unsigned>(c);
    }
}

// The mapping looks each character up in a table made from the half-width
// rules one character at a time. Running text must come out as the rules
// themselves map it: every character of the first plane in a row (so every
// neighbour pair the rules could join), katakana with their sound marks, and
// characters of the other planes.
TEST(HalfWidth, LookUpMapsRunningTextAsTheRulesDo)
{
    std::u16string text;
    for (char32_t c = 1; c < 0x10000; ++c) {
        if (c < 0xD800 || c >= 0xE000)
            text.push_back(static_cast<char16_t>(c));
    }
    text += u"カ\u3099ハ\u309Aｶﾞ\U00020BB7Ａ\U0001F600１";

    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<icu::Transliterator> rules(icu::Transliterator::createInstance(
        "[^\\u2190-\\u2193\\u2502\\u25A0\\u25CB\\uFFE0-\\uFFE3] Fullwidth-Halfwidth", UTRANS_FORWARD, status));
    ASSERT_TRUE(rules);
    icu::UnicodeString expected(reinterpret_cast<const UChar*>(text.data()), static_cast<int32_t>(text.size()));
    rules->transliterate(expected);
    const std::u16string mapped = toHalfWidth(text);
    ASSERT_EQ(mapped.size(), static_cast<size_t>(expected.length()));
    EXPECT_TRUE(mapped == std::u16string_view(reinterpret_cast<const char16_t*>(expected.getBuffer()), mapped.size()));
}

TEST(Format, CountsBytes)
{
    const std::string kashima = jp("鹿島");
    ASSERT_EQ(kashima.size(), 4u);
    EXPECT_EQ(format("%-6s|", kashima.c_str()), kashima + "  |");
    EXPECT_EQ(format("%6s|", kashima.c_str()), "  " + kashima + "|");
    EXPECT_EQ(format("%.2s", kashima.c_str()), kashima.substr(0, 2));
    EXPECT_EQ(format("%02d %s", 3, kashima.c_str()), "03 " + kashima);
    EXPECT_EQ(format("%2d|%2d", 7, 123), " 7|123");
    EXPECT_EQ(format("%c", 'H'), "H");
    EXPECT_EQ(format("%s", ""), "");
    // A code page 932 format text passes through byte for byte.
    EXPECT_EQ(format(jp("%02d節").c_str(), 5), "05" + jp("節"));
    const std::string longText(5000, 'x');
    EXPECT_EQ(format("%s!", longText.c_str()), longText + "!");
}

TEST(Format, IntoATextReplacesItKeepingItsStorage)
{
    std::string cell(40, 'x');
    const char* storage = cell.data();
    formatInto(cell, "%c %s %d-%d", 'H', "abc", 2, 10);
    EXPECT_EQ(cell, "H abc 2-10");
    EXPECT_EQ(cell.data(), storage);
    // The printf path, with an argument that points into the text it replaces.
    formatInto(cell, "%.3s|%s", cell.c_str(), "z");
    EXPECT_EQ(cell, "H a|z");
    formatInto(cell, "%s", "");
    EXPECT_EQ(cell, "");
}

// The writers that skip the format must give what printf gives, the most
// negative int and numbers wider than the field included.
TEST(Format, NumbersWrittenInPlaceMatchPrintf)
{
    for (const int value : { 0, 7, 10, 42, 99, 100, -5, 123, -100000, INT_MAX, INT_MIN }) {
        char expected[32];
        std::snprintf(expected, sizeof expected, "%d", value);
        std::string cell = "old text";
        assignNumber(cell, value);
        EXPECT_EQ(cell, expected);
        EXPECT_EQ(format("%d", value), expected);
        for (const int width : { 0, 2, 5 }) {
            std::snprintf(expected, sizeof expected, "x%*d", width, value);
            std::string padded = "x";
            appendNumber(padded, value, width);
            EXPECT_EQ(padded, expected) << value << " in " << width;
            std::snprintf(expected, sizeof expected, "x%0*d", width, value);
            padded = "x";
            appendZeroPadded(padded, value, width);
            EXPECT_EQ(padded, expected) << value << " zero-padded in " << width;
        }
    }
}

// The paste path: UTF-8 text, half-width mapping, code page 932 must give the
// season file the original program stored from the same paste. The samples
// hold every character of their whole match lists (tests/data/README.md).
TEST(Cp932, PastedTextGivesTheStoredSeasonFile)
{
    const char* pairs[][2] = {
        { "paste-2019.txt", "2019VK.VKG" },
        { "paste-2021-sample.txt", "2021-sampleVK.VKG" },
        { "paste-2019-open20-sample.txt", "2019-open20-sampleVK.VKG" },
    };
    for (const auto& p : pairs) {
        SCOPED_TRACE(p[0]);
        const std::string pasted = test::readTestData(p[0]);
        const std::string stored = test::readTestData(p[1]);
        ASSERT_FALSE(pasted.empty());
        const std::string got = toCp932(toHalfWidth(u16(pasted)));
        ASSERT_EQ(got.size(), stored.size());
        EXPECT_TRUE(got == stored);
    }
}

} // namespace
} // namespace tabelix
