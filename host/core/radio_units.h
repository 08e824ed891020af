// The radio stack's numbers on the host's side: BCD codes to and from the
// numbers other simulators use (megahertz, kilohertz, the transponder's
// code), built on the bands and digits the modules tune with
// (radio_bands.h), so that the feed, the key events and the viewer read and
// write the same digits as the radios.
#pragma once

#include <cmath>
#include <cstdint>
#include <optional>

#include "radio_bands.h"

namespace host {

// `count` BCD digits of a whole number, or none when it does not fit.
constexpr std::optional<std::uint32_t> bcd_of(long long number, int count) {
    std::uint32_t bcd = 0;
    for (int position = 0; position < count; ++position) {
        if (number < 0) return std::nullopt;
        bcd = bands::with_bcd_digit(bcd, position, static_cast<int>(number % 10));
        number /= 10;
    }
    if (number != 0) return std::nullopt;
    return bcd;
}

// The number the low `count` digits spell; a digit above 9 counts with its
// value, so any bits give a number.
constexpr long long number_of_bcd(std::uint32_t bcd, int count) {
    long long number = 0;
    for (int position = count - 1; position >= 0; --position)
        number = number * 10 + bands::bcd_digit(bcd, position);
    return number;
}

// Whole tenths or hundredths as the radios' windows show them: truncated,
// with a small allowance for the binary fraction of a value such as 122.45.
inline long long truncated(double value, double scale) {
    return static_cast<long long>(std::floor(value * scale + 1e-6));
}

// COM and NAV: 100.00 to 199.99 MHz as the four digits after the implied 1;
// none outside (the radios show nothing else).
inline std::optional<std::uint32_t> frequency_bcd(double megahertz) {
    if (!(megahertz >= 100.0 && megahertz < 200.0)) return std::nullopt;
    return bcd_of(truncated(megahertz, 100.0) - 10000, 4);
}
inline double megahertz_of(std::uint32_t frequency) {
    return 100.0 + static_cast<double>(number_of_bcd(frequency, 4)) / 100.0;
}

// The transponder: four octal digits, 0000 to 7777; none for any other code.
inline std::optional<std::uint32_t> transponder_bcd(double code) {
    if (!(code >= 0 && code <= 7777)) return std::nullopt;
    const std::optional<std::uint32_t> bcd = bcd_of(static_cast<long long>(code), 4);
    for (int position = 0; bcd && position < 4; ++position)
        if (bands::bcd_digit(*bcd, position) > bands::kTransponderDigit.top) return std::nullopt;
    return bcd;
}
constexpr int code_of(std::uint32_t bcd) {
    return static_cast<int>(number_of_bcd(bcd, 4));
}

// The ADF: 0.0 to 1999.9 kHz in two host variables.
struct AdfDigits {
    std::uint32_t hundreds_tens_units;  // token 16
    std::uint32_t thousands_tenths;     // token 18: thousands in bits 8-11, tenths in 0-3
};
inline std::optional<AdfDigits> adf_bcd(double kilohertz) {
    if (!(kilohertz >= 0 && kilohertz < 2000.0)) return std::nullopt;
    const long long tenths = truncated(kilohertz, 10.0);
    const long long whole = tenths / 10;
    const std::uint32_t low = *bcd_of(whole % 1000, 3);
    std::uint32_t high = bands::with_bcd_digit(0, 2, static_cast<int>(whole / 1000));
    high = bands::with_bcd_digit(high, 0, static_cast<int>(tenths % 10));
    return AdfDigits{low, high};
}
constexpr double kilohertz_of(AdfDigits digits) {
    return static_cast<double>(bands::bcd_digit(digits.thousands_tenths, 2) * 1000 +
                               number_of_bcd(digits.hundreds_tens_units, 3)) +
           bands::bcd_digit(digits.thousands_tenths, 0) / 10.0;
}

}  // namespace host
