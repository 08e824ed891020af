// Bitmap ids of the ammeter, the annunciator lights and the small switches.
#pragma once

#include <cstdint>

namespace systems::bitmap {

inline constexpr std::uint32_t kAmmeterDial = 0x150;
inline constexpr std::uint32_t kAmmeterNeedle = 0x151;

inline constexpr std::uint32_t kToggleBackground = 0x162;  // 24-bit, all black
inline constexpr std::uint32_t kToggleDown = 0x164;        // up: 0x165, 24-bit

inline constexpr std::uint32_t kWarningPanel = 0x170;
inline constexpr std::uint32_t kVacuumLit = 0x172;
inline constexpr std::uint32_t kAlternatorLit = 0x173;
inline constexpr std::uint32_t kOilLit = 0x174;

inline constexpr std::uint32_t kNavSourceN = 0x194;  // G: 0x195, 24-bit

}  // namespace systems::bitmap
