#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace tabelix {

// Numbers by team name, for the build (two names per row) and the cross
// table (one per match, tens of thousands in a big league). Open addressing
// in a power-of-two table, hashed on a name's length and its first and last
// bytes: a league's names are few and short, so this is several times
// cheaper than a general hash map. It holds views: the names' texts must
// outlive it.
class NameIndex {
public:
    // Adds the name with `number` (0 or more) unless it is there already; the
    // number the name has.
    int32_t insert(std::string_view name, int32_t number);
    // The name's number, or -1 for a name not in the index.
    int32_t find(std::string_view name) const;
    size_t size() const { return m_count; }

private:
    struct Slot {
        std::string_view name;
        int32_t number = -1;
    };

    static uint64_t hash(std::string_view name);
    void grow();

    std::vector<Slot> m_slots;
    size_t m_count = 0;
};

} // namespace tabelix
