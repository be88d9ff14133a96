#include "views/CellText.h"

#include <algorithm>
#include <limits>
#include <new>
#include <ostream>

namespace tabelix {

namespace {

// The heap text's size and capacity are 32-bit: no cell comes near it.
constexpr size_t MaxSize = std::numeric_limits<uint32_t>::max() - 1;

// A text past MaxSize fails as an allocation that cannot be made, as it
// would for a std::string.
size_t checkedSum(size_t a, size_t b)
{
    if (b > MaxSize - std::min(a, MaxSize))
        throw std::bad_alloc();
    return a + b;
}

// memmove for bytes that may overlap; an empty view may have no data at all,
// which memmove must not be given even for no bytes.
void moveBytes(char* to, const char* from, size_t count)
{
    if (count > 0)
        std::memmove(to, from, count);
}

} // namespace

CellText::CellText(CellText&& other) noexcept
{
    std::memcpy(static_cast<void*>(this), &other, sizeof(CellText));
    other.m_tag = 0;
    other.m_inline[0] = '\0';
}

CellText& CellText::operator=(const CellText& other)
{
    return assign(other.view());
}

CellText& CellText::operator=(CellText&& other) noexcept
{
    if (this == &other)
        return *this;
    if (isHeap())
        delete[] heap().data;
    std::memcpy(static_cast<void*>(this), &other, sizeof(CellText));
    other.m_tag = 0;
    other.m_inline[0] = '\0';
    return *this;
}

char* CellText::growTo(size_t newSize, std::string_view appended)
{
    // Doubling keeps a text that grows byte by byte linear. The appended
    // bytes may lie in the old storage, so they are copied before it goes.
    const size_t oldSize = size();
    const size_t capacity = std::min(std::max(newSize, 2 * this->capacity()), MaxSize);
    char* buffer = new char[capacity + 1];
    std::memcpy(buffer, data(), oldSize);
    moveBytes(buffer + oldSize, appended.data(), appended.size());
    if (isHeap())
        delete[] heap().data;
    setHeap({ buffer, static_cast<uint32_t>(oldSize), static_cast<uint32_t>(capacity) });
    m_tag = HeapTag;
    return buffer;
}

void CellText::setSize(char* d, size_t count)
{
    d[count] = '\0';
    if (isHeap()) {
        Heap h = heap();
        h.size = static_cast<uint32_t>(count);
        setHeap(h);
    } else {
        m_tag = static_cast<unsigned char>(count);
    }
}

CellText& CellText::append(const char* text, size_t count)
{
    const size_t oldSize = size();
    const size_t newSize = checkedSum(oldSize, count);
    if (newSize <= capacity()) {
        char* d = mutableData();
        moveBytes(d + oldSize, text, count);
        setSize(d, newSize);
        return *this;
    }
    setSize(growTo(newSize, { text, count }), newSize);
    return *this;
}

CellText& CellText::append(size_t count, char c)
{
    const size_t oldSize = size();
    const size_t newSize = checkedSum(oldSize, count);
    char* d = newSize <= capacity() ? mutableData() : growTo(newSize, {});
    std::memset(d + oldSize, c, count);
    setSize(d, newSize);
    return *this;
}

CellText& CellText::assign(std::string_view text)
{
    if (text.size() <= capacity()) {
        // Keeps the storage; the text may be part of this cell's own.
        char* d = mutableData();
        moveBytes(d, text.data(), text.size());
        setSize(d, text.size());
        return *this;
    }
    // Longer than the storage, so not part of it.
    clear();
    return append(text.data(), text.size());
}

void CellText::resize(size_t count, char c)
{
    if (count > size())
        append(count - size(), c);
    else
        setSize(mutableData(), count);
}

std::ostream& operator<<(std::ostream& out, const CellText& text)
{
    return out << text.view();
}

} // namespace tabelix
