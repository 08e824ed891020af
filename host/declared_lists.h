// Walking the lists and tables a module declares, which the host reads in the
// module's own memory. A list that never reaches its end entry, or a table
// that claims more entries than any gauge has, is a fault of the module: every
// walk stops at a bound so that such a list cannot take the host along.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "gauge.h"

namespace host {

// Far more entries than any gauge declares.
inline constexpr std::size_t kMaxListEntries = 256;
inline constexpr std::uint32_t kMaxTableEntries = 64;

template <typename Entry>
struct DeclaredList {
    std::span<const Entry> entries;  // those before the end entry, or the first kMaxListEntries
    bool ended = true;               // false: no end entry within kMaxListEntries
};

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

}  // namespace host
