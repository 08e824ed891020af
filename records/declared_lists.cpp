/*
 * Walks failure and highlight lists with a per-entry check that does nothing, and turns a
 * highlight entry's inclusive first-to-last span into a half-open character range clamped to the
 * text.
 */
#include "declared_lists.h"

#include <algorithm>

namespace records {
namespace {

constexpr auto kNothingToCheck = [](std::size_t, const void*) {};

}  // namespace

DeclaredList<gauge::FailureEntry> failure_list(const gauge::FailureEntry* list) {
    return walk_list(list, kNothingToCheck);
}

DeclaredList<gauge::HighlightEntry> highlight_list(const gauge::HighlightEntry* list) {
    return walk_list(list, kNothingToCheck);
}

CharacterRange highlighted_characters(const gauge::HighlightEntry& entry, std::size_t length) {
    // In 64 bits, last + 1 cannot overflow for any 32-bit last.
    const auto size = static_cast<std::int64_t>(length);
    const std::int64_t begin = std::clamp<std::int64_t>(entry.first, 0, size);
    // For example, first 2 and last 5 on a 4-character text give begin 2 and end min(6, 4) = 4, so
    // [2, 4); first -3 and last -1 clamp to begin 0 and end 0, which is empty.
    const std::int64_t end = std::clamp<std::int64_t>(std::int64_t{entry.last} + 1, 0, size);
    if (end <= begin) return {};
    return {static_cast<std::size_t>(begin), static_cast<std::size_t>(end)};
}

}  // namespace records
