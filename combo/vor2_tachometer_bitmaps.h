// Bitmap ids of the combined VOR 2 and tachometer.
#pragma once

#include <cstdint>

namespace combo::bitmap {

// Wholly black: with the transparency flag nothing of it is drawn.
inline constexpr std::uint32_t kComboBackground = 0x120;
inline constexpr std::uint32_t kComboTachometerDial = 0x121;
inline constexpr std::uint32_t kComboTachometerNeedle = 0x122;

// The VOR 2 face, without the OBS knob, which the gauge leaves to its click area.
inline constexpr std::uint32_t kComboVorFace = 0x110;
inline constexpr std::uint32_t kComboVorIndex = 0x111;
inline constexpr std::uint32_t kComboVorNeedle = 0x112;
inline constexpr std::uint32_t kComboVorToFrom = 0x114;       // TO; FROM 0x115, flag 0x116
inline constexpr std::uint32_t kComboVorCardTexture = 0x118;  // its window 0x119

}  // namespace combo::bitmap
