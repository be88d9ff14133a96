#include "season/NameIndex.h"

#include <algorithm>
#include <cstring>

namespace tabelix {

int32_t NameIndex::insert(std::string_view name, int32_t number)
{
    if (2 * (m_count + 1) > m_slots.size())
        grow();
    const size_t mask = m_slots.size() - 1;
    for (size_t at = hash(name) & mask;; at = (at + 1) & mask) {
        Slot& slot = m_slots[at];
        if (slot.number < 0) {
            slot = { name, number };
            ++m_count;
            return number;
        }
        if (slot.name == name)
            return slot.number;
    }
}

int32_t NameIndex::find(std::string_view name) const
{
    if (m_slots.empty())
        return -1;
    const size_t mask = m_slots.size() - 1;
    for (size_t at = hash(name) & mask; m_slots[at].number >= 0; at = (at + 1) & mask) {
        if (m_slots[at].name == name)
            return m_slots[at].number;
    }
    return -1;
}

// Loads of fixed width only: a copy of a varying number of bytes into a word
// stalls the load that reads the word back.
uint64_t NameIndex::hash(std::string_view name)
{
    const char* p = name.data();
    const size_t n = name.size();
    uint64_t head = 0;
    uint64_t tail = 0;
    if (n >= 8) {
        std::memcpy(&head, p, 8);
        std::memcpy(&tail, p + n - 8, 8);
    } else if (n >= 4) {
        uint32_t first = 0;
        uint32_t last = 0;
        std::memcpy(&first, p, 4);
        std::memcpy(&last, p + n - 4, 4);
        head = first;
        tail = last;
    } else if (n > 0) {
        head = static_cast<unsigned char>(p[0]) | static_cast<unsigned char>(p[n / 2]) << 8
            | static_cast<unsigned char>(p[n - 1]) << 16;
    }
    // Names of a league often differ only in their last bytes, which sit in
    // the words' high bits; the slot is taken from the low bits, so every bit
    // is mixed into every other (the finaliser of MurmurHash3).
    uint64_t h = head ^ (tail * 0x9E3779B97F4A7C15ull) ^ n;
    h ^= h >> 33;
    h *= 0xFF51AFD7ED558CCDull;
    h ^= h >> 33;
    h *= 0xC4CEB9FE1A85EC53ull;
    return h ^ (h >> 33);
}

void NameIndex::grow()
{
    std::vector<Slot> old(std::max<size_t>(64, 2 * m_slots.size()));
    old.swap(m_slots);
    const size_t mask = m_slots.size() - 1;
    for (const Slot& slot : old) {
        if (slot.number < 0)
            continue;
        size_t at = hash(slot.name) & mask;
        while (m_slots[at].number >= 0)
            at = (at + 1) & mask;
        m_slots[at] = slot;
    }
}

} // namespace tabelix
