// Bitmap ids of the switch strip and the carburettor heat knob. Every module
// that declares the two gauges carries pictures under these ids.
#pragma once

#include <cstdint>

namespace systems::bitmap {

inline constexpr std::uint32_t kSwitchStrip = 0x114;
inline constexpr std::uint32_t kAntiCollisionOff = 0x116;  // on: 0x117
inline constexpr std::uint32_t kLandingLightOff = 0x118;   // on: 0x119
inline constexpr std::uint32_t kPitotHeatOff = 0x120;      // on: 0x121
// Both off, battery on, alternator on, both on: 0x122 to 0x125.
inline constexpr std::uint32_t kMasterBothOff = 0x122;
inline constexpr std::uint32_t kFuelPumpOff = 0x126;     // on: 0x127
inline constexpr std::uint32_t kPanelLightsOff = 0x128;  // on: 0x129
inline constexpr std::uint32_t kStrobeOff = 0x197;       // on: 0x198, 24-bit

inline constexpr std::uint32_t kCarbHeatBackground = 0x130;
inline constexpr std::uint32_t kCarbHeatKnobTop = 0x132;  // at the bottom: 0x133

}  // namespace systems::bitmap
