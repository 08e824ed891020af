// Bitmap ids of the tachometer overlay.
#pragma once

#include <cstdint>

namespace navclock::bitmap {

// Wholly black: with the transparency flag nothing of it is drawn.
inline constexpr std::uint32_t kOverlayBackground = 0x180;
inline constexpr std::uint32_t kOverlayTachometerDial = 0x181;
inline constexpr std::uint32_t kOverlayTachometerNeedle = 0x182;

}  // namespace navclock::bitmap
