#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iosfwd>
#include <string>
#include <string_view>

namespace tabelix {

// One grid cell's text (code page 932 bytes). Texts up to InlineCapacity bytes
// live in the cell itself, longer ones on the heap. A cell is as large as a
// std::string, which keeps only 15 bytes inline: a result such as
// "H 〇 2-1 クラブ001" would take one allocation per cell, and a view of 200
// teams writes 80,000 of them on its first show.
class CellText {
public:
    static constexpr size_t InlineCapacity = 30;

    CellText() noexcept { m_inline[0] = '\0'; }
    explicit CellText(std::string_view text)
    {
        m_inline[0] = '\0';
        assign(text);
    }
    CellText(const CellText& other)
    {
        m_inline[0] = '\0';
        assign(other.view());
    }
    CellText(CellText&& other) noexcept;
    CellText& operator=(const CellText& other);
    CellText& operator=(CellText&& other) noexcept;
    CellText& operator=(std::string_view text) { return assign(text); }
    CellText& operator=(const char* text) { return assign(std::string_view(text)); }
    ~CellText()
    {
        if (isHeap())
            delete[] heap().data;
    }

    const char* data() const { return isHeap() ? heap().data : m_inline; }
    // NUL-terminated like std::string's.
    const char* c_str() const { return data(); }
    size_t size() const { return isHeap() ? heap().size : m_tag; }
    bool empty() const { return size() == 0; }
    size_t capacity() const { return isHeap() ? heap().capacity : InlineCapacity; }
    std::string_view view() const { return { data(), size() }; }
    operator std::string_view() const { return view(); }
    std::string str() const { return std::string(view()); }

    void clear()
    {
        if (isHeap()) {
            Heap h = heap();
            h.size = 0;
            h.data[0] = '\0';
            setHeap(h);
        } else {
            m_tag = 0;
            m_inline[0] = '\0';
        }
    }
    void push_back(char c)
    {
        if (!isHeap() && m_tag < InlineCapacity) {
            m_inline[m_tag] = c;
            m_inline[++m_tag] = '\0';
            return;
        }
        append(&c, 1);
    }
    CellText& append(const char* text, size_t count);
    CellText& append(std::string_view text) { return append(text.data(), text.size()); }
    CellText& append(size_t count, char c);
    CellText& operator+=(std::string_view text) { return append(text.data(), text.size()); }
    CellText& operator+=(const char* text) { return append(text, std::strlen(text)); }
    CellText& operator+=(char c)
    {
        push_back(c);
        return *this;
    }
    CellText& assign(std::string_view text);
    CellText& assign(size_t count, char c)
    {
        clear();
        return append(count, c);
    }
    // Shortens the text, or lengthens it with `c`.
    void resize(size_t count, char c = '\0');

    friend bool operator==(const CellText& a, std::string_view b) { return a.view() == b; }
    friend bool operator==(const CellText& a, const CellText& b) { return a.view() == b.view(); }

private:
    static constexpr unsigned char HeapTag = 0xff;
    struct Heap {
        char* data;
        uint32_t size;
        uint32_t capacity;
    };

    bool isHeap() const { return m_tag == HeapTag; }
    // A heap text keeps its pointer, size and capacity in the inline bytes.
    Heap heap() const
    {
        Heap h;
        std::memcpy(&h, m_inline, sizeof h);
        return h;
    }
    void setHeap(const Heap& h) { std::memcpy(m_inline, &h, sizeof h); }
    char* mutableData() { return isHeap() ? heap().data : m_inline; }
    // Moves the text to heap storage for `newSize` bytes and the NUL, with
    // `appended` after the old bytes; the caller sets the size.
    char* growTo(size_t newSize, std::string_view appended);
    void setSize(char* d, size_t count);

    alignas(Heap) char m_inline[InlineCapacity + 1];
    // The inline text's size, or HeapTag.
    unsigned char m_tag = 0;
};

static_assert(sizeof(CellText) == 32);

std::ostream& operator<<(std::ostream& out, const CellText& text);

} // namespace tabelix
