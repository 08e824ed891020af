// RenderFixture's gauges with faults of their own declaration, for the host
// to survive: lists without an end entry, highlight ranges at the ends of
// 32-bit numbers, a display callback that writes past its text buffer, and
// a gauge without a default width.
#pragma once

#include <cstdint>

#include "gauge.h"

namespace render_fixture {

// BadLists: selection ids of the extreme highlight ranges of its first string.
inline constexpr std::int32_t kWholeRange = 1;        // 0 to INT32_MAX
inline constexpr std::int32_t kTopOnly = 2;           // INT32_MAX to INT32_MAX
inline constexpr std::int32_t kReversed = 3;          // 5 to 2
inline constexpr std::int32_t kNegative = 4;          // -3 to -1
inline constexpr std::int32_t kEveryNumber = 5;       // INT32_MIN to INT32_MAX
inline constexpr std::int32_t kBottomOnly = 6;        // INT32_MIN to INT32_MIN
inline constexpr std::int32_t kAcrossZero = 7;        // -1 to 1
inline constexpr std::int32_t kUnendedSelection = 8;  // every entry of the unended list
inline constexpr std::uint32_t kUnendedFailure = 50;  // every entry of the unended list: hide

// Entries in the lists that never end: more than the host reads.
inline constexpr int kUnendedEntries = 300;

extern gauge::GaugeHeader bad_lists_gauge;
extern gauge::GaugeHeader overrun_gauge;
// A gauge the simulator could not place at its default size: it declares no
// default width.
extern gauge::GaugeHeader no_width_gauge;

}  // namespace render_fixture
