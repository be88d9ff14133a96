#include "season/Cp932.h"

#include <unicode/translit.h>
#include <unicode/ucnv.h>
#include <unicode/unistr.h>
#include <unicode/utf16.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <vector>

namespace tabelix {

namespace {

struct ConverterCloser {
    void operator()(UConverter* c) const { ucnv_close(c); }
};
using ConverterPtr = std::unique_ptr<UConverter, ConverterCloser>;

// One converter per thread: ICU converters keep state and are not shareable.
UConverter* cp932Converter()
{
    thread_local ConverterPtr converter = [] {
        UErrorCode status = U_ZERO_ERROR;
        ConverterPtr c(ucnv_open("windows-31j", &status));
        if (U_SUCCESS(status)) {
            // A character the code page lacks becomes "?", which every reader
            // of the files shows; ICU's own substitute would be 0xFC 0xFC.
            UErrorCode subStatus = U_ZERO_ERROR;
            ucnv_setSubstChars(c.get(), "?", 1, &subStatus);
            // Write the nearest code page 932 character where there is one
            // ("−" as "－", "〜" as "～", "¥" as 0x5C) rather than "?".
            ucnv_setFallback(c.get(), true);
        }
        return c;
    }();
    return converter.get();
}

// The conversions a thread has asked for, by the text's address: open
// addressing in a power-of-two table, where a general hash map would divide
// on every look-up.
class ConversionsByAddress {
public:
    const std::string* find(const char* text) const
    {
        if (m_slots.empty())
            return nullptr;
        const size_t mask = m_slots.size() - 1;
        for (size_t at = slotOf(text, mask); m_slots[at].text; at = (at + 1) & mask) {
            if (m_slots[at].text == text)
                return m_slots[at].converted;
        }
        return nullptr;
    }

    // For a text not in the table yet.
    void add(const char* text, const std::string* converted)
    {
        if (2 * (m_count + 1) > m_slots.size())
            grow();
        const size_t mask = m_slots.size() - 1;
        size_t at = slotOf(text, mask);
        while (m_slots[at].text)
            at = (at + 1) & mask;
        m_slots[at] = { text, converted };
        ++m_count;
    }

private:
    struct Slot {
        const char* text = nullptr;
        const std::string* converted = nullptr;
    };

    static size_t slotOf(const char* text, size_t mask)
    {
        uint64_t h = static_cast<uint64_t>(reinterpret_cast<uintptr_t>(text)) * 0x9E3779B97F4A7C15ull;
        return static_cast<size_t>(h ^ (h >> 32)) & mask;
    }

    void grow()
    {
        std::vector<Slot> old(std::max<size_t>(512, 2 * m_slots.size()));
        old.swap(m_slots);
        m_count = 0;
        for (const Slot& slot : old) {
            if (slot.text)
                add(slot.text, slot.converted);
        }
    }

    std::vector<Slot> m_slots;
    size_t m_count = 0;
};

// The converter trades three control codes among themselves, as an old
// mainframe table did: byte 0x1A reads as U+001C, 0x1C as U+007F and 0x7F
// as U+001A, and back. Code page 932 holds the ASCII controls as themselves,
// so each direction undoes the trade. No byte of a double-byte character is
// one of these three, so every one seen stands alone.
void untradeControlBytes(std::string& cp932)
{
    for (char& c : cp932) {
        if (c == 0x7F)
            c = 0x1A;
        else if (c == 0x1A)
            c = 0x1C;
        else if (c == 0x1C)
            c = 0x7F;
    }
}

void untradeControlUnits(std::u16string& utf16)
{
    for (char16_t& u : utf16) {
        if (u == 0x1C)
            u = 0x1A;
        else if (u == 0x7F)
            u = 0x1C;
        else if (u == 0x1A)
            u = 0x7F;
    }
}

} // namespace

std::string toCp932(std::u16string_view utf16)
{
    UConverter* conv = cp932Converter();
    if (!conv || utf16.empty())
        return {};
    ucnv_resetFromUnicode(conv);
    std::string out(utf16.size() * 2 + 16, '\0');
    UErrorCode status = U_ZERO_ERROR;
    int32_t len =
        ucnv_fromUChars(conv, out.data(), static_cast<int32_t>(out.size()),
                        reinterpret_cast<const UChar*>(utf16.data()), static_cast<int32_t>(utf16.size()), &status);
    if (status == U_BUFFER_OVERFLOW_ERROR) {
        out.resize(len + 1);
        status = U_ZERO_ERROR;
        ucnv_resetFromUnicode(conv);
        len =
            ucnv_fromUChars(conv, out.data(), static_cast<int32_t>(out.size()),
                            reinterpret_cast<const UChar*>(utf16.data()), static_cast<int32_t>(utf16.size()), &status);
    }
    if (U_FAILURE(status) && status != U_STRING_NOT_TERMINATED_WARNING)
        return {};
    out.resize(len);
    untradeControlBytes(out);
    return out;
}

std::string toCp932(std::string_view utf8)
{
    // A short text (the program's own, a name, a cell) goes through UTF-16 on
    // the stack; UTF-16 never takes more units than UTF-8 takes bytes.
    constexpr size_t ShortText = 256;
    if (utf8.size() <= ShortText) {
        char16_t units[ShortText];
        int32_t length = 0;
        const auto size = static_cast<int32_t>(utf8.size());
        for (int32_t i = 0; i < size;) {
            UChar32 c;
            U8_NEXT(utf8.data(), i, size, c);
            // An ill-formed sequence reads as U+FFFD, as the long path reads it.
            if (c < 0)
                c = 0xFFFD;
            U16_APPEND_UNSAFE(units, length, c);
        }
        return toCp932(std::u16string_view(units, static_cast<size_t>(length)));
    }
    icu::UnicodeString s =
        icu::UnicodeString::fromUTF8(icu::StringPiece(utf8.data(), static_cast<int32_t>(utf8.size())));
    return toCp932(std::u16string_view(reinterpret_cast<const char16_t*>(s.getBuffer()), s.length()));
}

std::string_view cp932Prefix(std::string_view text, size_t maxBytes)
{
    if (text.size() <= maxBytes)
        return text;
    size_t end = 0;
    while (end < maxBytes) {
        const size_t step = isDoubleByteAt(text, end) ? 2 : 1;
        if (end + step > maxBytes)
            break;
        end += step;
    }
    return text.substr(0, end);
}

bool toCp932Exact(std::string_view utf8, std::string& cp932)
{
    std::string converted = toCp932(utf8);
    if (toUtf8(converted) != utf8)
        return false;
    cp932 = std::move(converted);
    return true;
}

std::u16string toUtf16(std::string_view cp932)
{
    UConverter* conv = cp932Converter();
    if (!conv || cp932.empty())
        return {};
    ucnv_resetToUnicode(conv);
    std::u16string out(cp932.size() + 16, u'\0');
    UErrorCode status = U_ZERO_ERROR;
    int32_t len = ucnv_toUChars(conv, reinterpret_cast<UChar*>(out.data()), static_cast<int32_t>(out.size()),
                                cp932.data(), static_cast<int32_t>(cp932.size()), &status);
    if (status == U_BUFFER_OVERFLOW_ERROR) {
        out.resize(len + 1);
        status = U_ZERO_ERROR;
        ucnv_resetToUnicode(conv);
        len = ucnv_toUChars(conv, reinterpret_cast<UChar*>(out.data()), static_cast<int32_t>(out.size()), cp932.data(),
                            static_cast<int32_t>(cp932.size()), &status);
    }
    if (U_FAILURE(status) && status != U_STRING_NOT_TERMINATED_WARNING)
        return {};
    out.resize(len);
    untradeControlUnits(out);
    return out;
}

std::string toUtf8(std::string_view cp932)
{
    std::u16string u = toUtf16(cp932);
    icu::UnicodeString s(false, reinterpret_cast<const UChar*>(u.data()), static_cast<int32_t>(u.size()));
    std::string out;
    s.toUTF8String(out);
    return out;
}

namespace {

// What the half-width mapping makes of each character of the first plane:
// the characters it changes (a few hundred) with their forms. Found once per
// process by asking the transliterator character by character, so the mapping
// of a long text is one look-up a character; the transliterator itself moved
// a few megabytes a second.
class HalfWidthTable {
public:
    HalfWidthTable()
        : m_index(0x10000, 0)
    {
        UErrorCode status = U_ZERO_ERROR;
        // The result is stored as code page 932 text, so it must stay within
        // that code page. Leave out the few characters whose half-width forms the
        // code page lacks (arrows, box line, square, circle, cent, pound, not,
        // macron): mapped, they would turn into "?".
        const std::unique_ptr<icu::Transliterator> transliterator(icu::Transliterator::createInstance(
            "[^\\u2190-\\u2193\\u2502\\u25A0\\u25CB\\uFFE0-\\uFFE3] Fullwidth-Halfwidth", UTRANS_FORWARD, status));
        if (!transliterator)
            return;
        m_forms.emplace_back();
        for (char32_t c = 0; c < 0x10000; ++c) {
            if (U_IS_SURROGATE(c))
                continue;
            icu::UnicodeString mapped(static_cast<UChar>(c));
            transliterator->transliterate(mapped);
            if (mapped.length() == 1 && mapped[0] == c)
                continue;
            m_index[c] = static_cast<uint16_t>(m_forms.size());
            m_forms.emplace_back(reinterpret_cast<const char16_t*>(mapped.getBuffer()),
                                 static_cast<size_t>(mapped.length()));
        }
    }

    // The form of a character, or nullptr when it stays as it is.
    const std::u16string* find(char32_t c) const
    {
        if (c >= 0x10000 || m_index[c] == 0)
            return nullptr;
        return &m_forms[m_index[c]];
    }

private:
    std::vector<uint16_t> m_index;
    std::vector<std::u16string> m_forms;
};

const HalfWidthTable& halfWidthTable()
{
    static const HalfWidthTable table;
    return table;
}

} // namespace

void appendHalfWidth(char32_t c, std::u16string& out)
{
    if (const std::u16string* form = halfWidthTable().find(c)) {
        out += *form;
        return;
    }
    if (c < 0x10000) {
        out.push_back(static_cast<char16_t>(c));
    } else {
        out.push_back(static_cast<char16_t>(U16_LEAD(c)));
        out.push_back(static_cast<char16_t>(U16_TRAIL(c)));
    }
}

std::u16string toHalfWidth(std::u16string_view text)
{
    std::u16string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        char32_t c = text[i++];
        if (U16_IS_LEAD(c) && i < text.size() && U16_IS_TRAIL(text[i]))
            c = static_cast<char32_t>(U16_GET_SUPPLEMENTARY(c, text[i++]));
        appendHalfWidth(c, out);
    }
    return out;
}

bool toUtf16Exact(std::string_view cp932, std::u16string& utf16)
{
    UErrorCode status = U_ZERO_ERROR;
    const ConverterPtr converter(ucnv_open("windows-31j", &status));
    if (U_FAILURE(status))
        return false;
    // Stop at the first byte sequence the code page does not define, rather
    // than show it as a replacement character.
    ucnv_setToUCallBack(converter.get(), UCNV_TO_U_CALLBACK_STOP, nullptr, nullptr, nullptr, &status);
    if (U_FAILURE(status))
        return false;
    std::u16string out(cp932.size(), u'\0');
    const int32_t length =
        ucnv_toUChars(converter.get(), reinterpret_cast<UChar*>(out.data()), static_cast<int32_t>(out.size()),
                      cp932.data(), static_cast<int32_t>(cp932.size()), &status);
    if (U_FAILURE(status) && status != U_STRING_NOT_TERMINATED_WARNING)
        return false;
    out.resize(static_cast<size_t>(length));
    utf16 = std::move(out);
    return true;
}

const std::string& jp(const char* utf8)
{
    // A text of the program is a literal, so its address names it: the usual
    // call looks a pointer up in this thread's own table, without a lock.
    thread_local ConversionsByAddress seen;
    if (const std::string* text = seen.find(utf8))
        return *text;
    // The conversions themselves live as long as the program, whichever
    // thread asked first; a node keeps its place as the table grows.
    static std::mutex mutex;
    static std::unordered_map<const char*, std::string> converted;
    const std::string* text = nullptr;
    {
        std::lock_guard lock(mutex);
        auto [it, inserted] = converted.try_emplace(utf8);
        if (inserted)
            it->second = toCp932(std::string_view(utf8));
        text = &it->second;
    }
    seen.add(utf8, text);
    return *text;
}

} // namespace tabelix
