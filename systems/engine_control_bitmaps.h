// Bitmap ids of the engine controls in the Ostrel2 module.
#pragma once

#include <cstdint>

namespace systems::bitmap {

// Controls: 24-bit pictures. The root is all transparent: the panel behind
// shows the quadrant.
inline constexpr std::uint32_t kControlsSurface = 0x100;
inline constexpr std::uint32_t kThrottleHandle = 0x101;
inline constexpr std::uint32_t kMixtureKnob = 0x102;

// Fuel_Selector: a transparent surface and the handle pointing left, up, right.
inline constexpr std::uint32_t kFuelSelectorSurface = 0x140;
inline constexpr std::uint32_t kFuelHandleLeft = 0x142;
inline constexpr std::uint32_t kFuelHandleUp = 0x143;
inline constexpr std::uint32_t kFuelHandleRight = 0x144;

// Engine primer: a transparent surface and the knob cap at rest and pulled.
inline constexpr std::uint32_t kPrimerSurface = 0x156;
inline constexpr std::uint32_t kPrimerAtRest = 0x157;
inline constexpr std::uint32_t kPrimerPulled = 0x158;

// start: the lock and the key at its five positions, off to start.
inline constexpr std::uint32_t kIgnitionLock = 0x180;
inline constexpr std::uint32_t kIgnitionKeyOff = 0x182;
inline constexpr std::uint32_t kIgnitionKeyStart = 0x186;

}  // namespace systems::bitmap
