// The little world the model flies in: a flat plane in nautical miles (x east,
// y north), magnetic north equal to true north, no wind, the airfield at sea
// level. Runway 09 starts at the origin and runs east; the approach comes in
// from the west along the extended centreline.
//
//   VOR/DME "OST" 113.90 MHz      at ( 1.0, 0)  beyond the runway's far end
//   NDB 379.0 kHz (locator)       at (-4.5, 0)  on the outer marker
//   outer, middle, inner markers  at (-4.5, 0), (-0.55, 0), (-0.1, 0)
//   glideslope 3 degrees          to (0.15, 0), received on the VOR's frequency
#pragma once

#include <cstdint>

namespace aircraft {

struct Point {
    double x = 0;  // nautical miles east
    double y = 0;  // nautical miles north
};

inline constexpr double kFieldElevation = 0;  // feet

inline constexpr Point kVor{1.0, 0.0};
inline constexpr std::uint32_t kVorFrequency = 0x1390;  // 113.90 MHz, BCD without the leading 1
inline constexpr double kVorRange = 80;                 // nautical miles

// The field's tower and the area's center, and the code a VFR flight squawks.
inline constexpr std::uint32_t kTowerFrequency = 0x2280;   // 122.80 MHz
inline constexpr std::uint32_t kCenterFrequency = 0x2735;  // 127.35 MHz
inline constexpr std::uint32_t kVfrSquawk = 0x1200;

inline constexpr Point kNdb{-4.5, 0.0};
inline constexpr std::uint32_t kNdbFrequency = 0x0379;  // hundreds, tens, units (token 16)
inline constexpr std::uint32_t kNdbExtraDigits = 0;     // thousands and tenths (token 18)
inline constexpr double kNdbRange = 30;

inline constexpr Point kGlidePathOrigin{0.15, 0.0};
inline constexpr double kGlidePathDegrees = 3.0;
inline constexpr double kGlideslopeFullScale = 0.7;  // degrees above or below for a full needle
inline constexpr double kGlideslopeRange = 10;       // nautical miles
inline constexpr double kGlideslopeSector = 10;      // degrees either side of the centreline
inline constexpr double kFinalApproachCourse = 90;

struct MarkerBeacon {
    Point at;
    int lamp;  // the audio panel's marker value: 1 outer, 2 middle, 3 inner
};
inline constexpr MarkerBeacon kMarkers[] = {{{-4.5, 0}, 1}, {{-0.55, 0}, 2}, {{-0.1, 0}, 3}};
inline constexpr double kMarkerCeiling = 5000;  // feet above the field

}  // namespace aircraft
