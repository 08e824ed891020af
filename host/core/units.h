// The units the gauges read their tokens in, and the small helpers every part
// of the aircraft model uses to keep its numbers finite and in range: the
// host's one table of units, with the radios' bands and BCD codecs
// (radio_units.h), for the key events' effects, the aircraft model, the live
// feed and the viewer alike.
#pragma once

#include <algorithm>
#include <cmath>

#include "radio_units.h"

namespace aircraft {

inline constexpr double kPi = 3.14159265358979323846;
inline constexpr double kFeetPerNauticalMile = 6076.12;
inline constexpr double kLeverTravel = 16383;  // levers and flaps: 0 to 16383

// Token units: the gauges' callbacks turn these back into the dial's units.
inline double rankine_from_fahrenheit(double f) {
    return f + 459.67;
}
inline double fahrenheit_from_celsius(double c) {
    return c * 1.8 + 32;
}
inline double psf_from_psi(double psi) {
    return psi * 144;
}
inline double fuel_pressure_token(double dial_units) {
    return dial_units * 1440;
}
inline double vertical_speed_token(double feet_per_minute) {
    return feet_per_minute / 0.769;
}
// A standard-rate (two-minute) turn, in degrees a second: the turn
// coordinator's mark, which its token reaches at 546.
inline constexpr double kStandardRateTurn = 3;
inline double turn_rate_token(double degrees_per_second) {
    return degrees_per_second * 182;
}
inline double air_temperature_token(double celsius) {
    return celsius / 256;
}

// A number read from a host variable or handed in by a caller: anything not
// finite becomes `fallback`, the rest is held within [low, high].
inline double sane(double value, double low, double high, double fallback) {
    if (!std::isfinite(value)) return fallback;
    return std::clamp(value, low, high);
}

// Degrees within [0, 360) and within [-180, 180).
inline double wrap360(double degrees) {
    const double wrapped = std::fmod(degrees, 360.0);
    return wrapped < 0 ? wrapped + 360.0 : wrapped;
}
inline double wrap180(double degrees) {
    return wrap360(degrees + 180.0) - 180.0;
}

inline double radians(double degrees) {
    return degrees * kPi / 180.0;
}
inline double degrees(double radians) {
    return radians * 180.0 / kPi;
}

// Moves `value` toward `target` as a first-order lag with time constant `tau`
// seconds: exact for any step, so long and short steps agree.
inline double approach(double value, double target, double tau, double seconds) {
    if (tau <= 0) return target;
    return target + (value - target) * std::exp(-seconds / tau);
}

}  // namespace aircraft
