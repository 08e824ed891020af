// Bitmap ids of the trim wheel.
#pragma once

#include <cstdint>

namespace combo::bitmap {

// Wholly black: the strip's size and tooltip area, nothing drawn.
inline constexpr std::uint32_t kTrimWheelBackground = 0x140;
// Five frames of the rolling edge, 0x142 to 0x146.
inline constexpr std::uint32_t kTrimWheelFrames = 0x142;
inline constexpr std::uint32_t kTrimWheelFrameCount = 5;

}  // namespace combo::bitmap
