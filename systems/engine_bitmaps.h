// Bitmap ids of the two engine instrument strips.
#pragma once

#include <cstdint>

namespace systems::bitmap {

inline constexpr std::uint32_t kOilStrip = 0x104;     // EngineL's dials
inline constexpr std::uint32_t kStripGlass = 0x105;   // over both strips
inline constexpr std::uint32_t kStripNeedle = 0x106;  // every needle of both strips
inline constexpr std::uint32_t kFuelStrip = 0x107;    // EngineR's dials

}  // namespace systems::bitmap
