// Bitmap ids of the lever drag areas in the Ostrel4 module. Both pictures are
// all black: the areas draw nothing and the levers under them are the panel's.
#pragma once

#include <cstdint>

namespace levers::bitmap {

inline constexpr std::uint32_t kFlapsArea = 0x100;  // 100 x 236
inline constexpr std::uint32_t kLeverArea = 0x110;  // 256 x 256, throttle, mixture, propeller

}  // namespace levers::bitmap
