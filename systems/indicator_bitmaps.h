// Bitmap ids of the compass, the air temperature dial and the flap and trim
// marks.
#pragma once

#include <cstdint>

namespace systems::bitmap {

// The roots of the compass, flap and trim are wholly transparent: the panel's
// own artwork shows through, and the roots only give size and tooltip area.
inline constexpr std::uint32_t kCompassSurface = 0x110;
inline constexpr std::uint32_t kCompassCard = 0x111;  // its window follows it
inline constexpr std::uint32_t kCompassWindow = 0x112;
inline constexpr std::uint32_t kAirTemperatureDial = 0x135;
inline constexpr std::uint32_t kAirTemperatureNeedle = 0x136;
inline constexpr std::uint32_t kFlapSurface = 0x153;
inline constexpr std::uint32_t kFlapMark = 0x154;
inline constexpr std::uint32_t kTrimSurface = 0x190;
inline constexpr std::uint32_t kTrimMark = 0x191;  // the same picture as the flap mark

}  // namespace systems::bitmap
