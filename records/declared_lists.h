// Walking the lists a module declares, which the host reads in the module's
// own memory: failure lists and highlight sequence lists. A list that never
// reaches its end entry is a fault of the module: every walk of a list, in the
// host, the record checks and the artwork alike, goes through walk_list and
// stops at the same bound, so that such a list cannot take the reader along.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "gauge.h"

namespace records {

// Far more entries than any gauge declares.
inline constexpr std::size_t kMaxListEntries = 256;
inline constexpr std::uint32_t kMaxTableEntries = 64;

template <typename Entry>
struct DeclaredList {
    std::span<const Entry> entries;  // those before the end entry, or the first kMaxListEntries
    bool ended = true;               // false: no end entry within kMaxListEntries
};

inline bool is_list_end(const gauge::FailureEntry& entry) {
    return entry.key == 0;
}
inline bool is_list_end(const gauge::HighlightEntry& entry) {
    return entry.selection_id == 0;
}

// The list up to its end entry; empty for none. `before_reading(index, entry)`
// runs before each entry is read, the end entry included: a walk that must
// first know the entry lies in readable memory checks it there (and throws).
template <typename Entry, typename BeforeReading>
DeclaredList<Entry> walk_list(const Entry* list, BeforeReading before_reading) {
    if (list == nullptr) return {};
    std::size_t count = 0;
    for (; count < kMaxListEntries; ++count) {
        before_reading(count, list + count);
        if (is_list_end(list[count])) break;
    }
    return {{list, count}, count < kMaxListEntries};
}

// A failure list up to its entry with key 0; empty for none.
DeclaredList<gauge::FailureEntry> failure_list(const gauge::FailureEntry* list);
// A highlight sequence list up to its entry with selection id 0; empty for none.
DeclaredList<gauge::HighlightEntry> highlight_list(const gauge::HighlightEntry* list);

// Characters [begin, end) of a text `length` characters long that a highlight
// entry's first to last (both included, any 32-bit values) covers; begin ==
// end when it covers none.
struct CharacterRange {
    std::size_t begin = 0;
    std::size_t end = 0;
};
CharacterRange highlighted_characters(const gauge::HighlightEntry& entry, std::size_t length);

}  // namespace records
