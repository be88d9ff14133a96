/*
 * Writes printf-style text into a std::string. formatArgs first tries writeSimple, which handles
 * %d, %i, %s, %c and %% with flags and widths up to 200 in Writer's 256-byte buffer. When the pass
 * meets anything else or the text overflows that buffer, vsnprintf formats the text instead, from
 * a fresh copy of the arguments. Writer keeps counting bytes past its buffer, so fits() can tell
 * an overflow.
 */
#include "season/Format.h"

#include <charconv>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <utility>

namespace tabelix {

namespace {

// What the views write — %d, %s and %c with flags and a width, and %% — is
// written here in one pass; anything else (precision, floating point, length
// modifiers) goes to vsnprintf.
class Writer {
public:
    void put(char c)
    {
        // Bytes past the buffer are counted but not stored.
        if (m_size < sizeof(m_buf))
            m_buf[m_size] = c;
        ++m_size;
    }
    void put(const char* p, size_t n)
    {
        // Byte by byte: the pieces are a few bytes, where a call to memcpy
        // costs more than the copy.
        if (m_size + n <= sizeof(m_buf)) {
            for (size_t i = 0; i < n; ++i)
                m_buf[m_size + i] = p[i];
        }
        m_size += n;
    }
    void pad(char c, int n)
    {
        for (int i = 0; i < n; ++i)
            put(c);
    }
    bool fits() const { return m_size <= sizeof(m_buf); }
    void assignTo(std::string& out) const
    {
        out.clear();
        out.append(m_buf, m_size);
    }

private:
    char m_buf[256];
    size_t m_size = 0;
};

// Flags from '-', '+', ' ' and '0' and the field width of one directive.
struct Directive {
    bool left = false;
    bool plus = false;
    bool space = false;
    bool zero = false;
    int width = 0;
};

void writeInt(Writer& out, const Directive& directive, int value)
{
    char digits[16];
    // Unsigned, so that the most negative int has its magnitude too.
    const unsigned magnitude = value < 0 ? 0u - static_cast<unsigned>(value) : static_cast<unsigned>(value);
    const auto res = std::to_chars(digits, digits + sizeof(digits), magnitude);
    const int len = static_cast<int>(res.ptr - digits);
    // '-' wins over '+', and '+' wins over ' '.
    const char sign = value < 0 ? '-' : (directive.plus ? '+' : (directive.space ? ' ' : '\0'));
    const int body = len + (sign ? 1 : 0);
    // Width 5 and -42 give body 3 and fill 2: "  -42" by default, "-0042" with '0' and "-42  "
    // with '-'.
    const int fill = directive.width > body ? directive.width - body : 0;
    // '-' is tested first, so it beats '0' as in printf.
    if (directive.left) {
        if (sign)
            out.put(sign);
        out.put(digits, len);
        out.pad(' ', fill);
    } else if (directive.zero) {
        if (sign)
            out.put(sign);
        out.pad('0', fill);
        out.put(digits, len);
    } else {
        out.pad(' ', fill);
        if (sign)
            out.put(sign);
        out.put(digits, len);
    }
}

void writeText(Writer& out, const Directive& directive, const char* p, size_t n)
{
    const int fill = directive.width > static_cast<int>(n) ? directive.width - static_cast<int>(n) : 0;
    if (!directive.left)
        out.pad(' ', fill);
    out.put(p, n);
    if (directive.left)
        out.pad(' ', fill);
}

// Writes fmt into out; false when it meets what only vsnprintf writes.
bool writeSimple(Writer& out, const char* fmt, va_list args)
{
    for (const char* f = fmt; *f;) {
        if (*f != '%') {
            out.put(*f++);
            continue;
        }
        ++f;
        if (*f == '%') {
            out.put('%');
            ++f;
            continue;
        }
        Directive directive;
        for (;; ++f) {
            if (*f == '-')
                directive.left = true;
            else if (*f == '+')
                directive.plus = true;
            else if (*f == ' ')
                directive.space = true;
            else if (*f == '0')
                directive.zero = true;
            else
                break;
        }
        // Stopping past 200 also keeps the width from overflowing int as digits accumulate.
        while (*f >= '0' && *f <= '9') {
            directive.width = directive.width * 10 + (*f - '0');
            if (directive.width > 200)
                return false;
            ++f;
        }
        switch (*f) {
        case 'd':
        case 'i': writeInt(out, directive, va_arg(args, int)); break;
        case 's': {
            // A '0' flag with %s or %c goes to vsnprintf rather than being padded here.
            if (directive.zero)
                return false;
            const char* s = va_arg(args, const char*);
            writeText(out, directive, s, std::strlen(s));
            break;
        }
        case 'c': {
            if (directive.zero)
                return false;
            const char c = static_cast<char>(va_arg(args, int));
            writeText(out, directive, &c, 1);
            break;
        }
        // Precision, length modifiers, other conversions and a '%' at the very end all fall back
        // to vsnprintf.
        default: return false;
        }
        ++f;
    }
    return out.fits();
}

} // namespace

namespace {

void formatArgs(std::string& out, const char* fmt, va_list args)
{
    va_list copy;
    // The simple pass reads from a copy, so `args` is still at its start if vsnprintf must take
    // over.
    va_copy(copy, args);
    Writer writer;
    const bool done = writeSimple(writer, fmt, copy);
    va_end(copy);
    if (done) {
        writer.assignTo(out);
        return;
    }

    va_copy(copy, args);
    // A call with no buffer only measures the length.
    const int len = std::vsnprintf(nullptr, 0, fmt, copy);
    va_end(copy);
    // A text of its own: an argument may point into `out`.
    std::string text;
    // A length of 0, or a negative one on an encoding error, leaves the text empty.
    if (len > 0) {
        // One byte more for vsnprintf's terminating zero, which the next resize drops.
        text.resize(static_cast<size_t>(len) + 1);
        std::vsnprintf(text.data(), text.size(), fmt, args);
        text.resize(static_cast<size_t>(len));
    }
    out = std::move(text);
}

} // namespace

std::string format(const char* fmt, ...)
{
    va_list args;
    va_start(args, fmt);
    std::string text;
    formatArgs(text, fmt, args);
    va_end(args);
    return text;
}

void formatInto(std::string& out, const char* fmt, ...)
{
    va_list args;
    va_start(args, fmt);
    // Writes straight into `out`, so a caller can reuse the string's storage across calls.
    formatArgs(out, fmt, args);
    va_end(args);
}

} // namespace tabelix
