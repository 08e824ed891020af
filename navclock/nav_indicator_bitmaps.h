// Bitmap ids of the VOR indicators and the ADF bearing indicator in Ostrel1.
#pragma once

#include <cstdint>

namespace navclock::bitmap {

inline constexpr std::uint32_t kVor1Face = 0x100;
inline constexpr std::uint32_t kVor1Needle = 0x101;          // both deviation needles
inline constexpr std::uint32_t kVor1ToFrom = 0x103;          // TO; FROM 0x104, flag 0x105
inline constexpr std::uint32_t kVor1GlideslopeFlag = 0x107;  // GS plate 0x108
inline constexpr std::uint32_t kVor1CardTexture = 0x109;     // its window 0x10A

inline constexpr std::uint32_t kAdfFace = 0x130;
inline constexpr std::uint32_t kAdfLubberMark = 0x131;
inline constexpr std::uint32_t kAdfNeedle = 0x132;       // 24-bit
inline constexpr std::uint32_t kAdfCardTexture = 0x134;  // its window 0x135

inline constexpr std::uint32_t kVor2Face = 0x160;
inline constexpr std::uint32_t kVor2Index = 0x161;
inline constexpr std::uint32_t kVor2Needle = 0x162;
inline constexpr std::uint32_t kVor2ToFrom = 0x164;       // TO; FROM 0x165, flag 0x166
inline constexpr std::uint32_t kVor2CardTexture = 0x168;  // its window 0x169

}  // namespace navclock::bitmap
