// Bitmap ids of the clock.
#pragma once

#include <cstdint>

namespace navclock::bitmap {

inline constexpr std::uint32_t kClockDial = 0x150;
inline constexpr std::uint32_t kHourHand = 0x151;
inline constexpr std::uint32_t kMinuteHand = 0x152;
inline constexpr std::uint32_t kSecondHand = 0x153;

}  // namespace navclock::bitmap
