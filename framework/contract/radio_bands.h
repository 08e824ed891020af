// The radio stack's bands and tuning steps, one table for the modules and the
// host: the radios' knobs tune with these steps, and the host's keyboard
// tuning and key events keep to the same bands. Constant expressions only, so
// that every user compiles them in and links nothing.
//
// COM and NAV frequencies are four BCD digits d3 d2 . d1 d0 in the low 16 bits
// for 1 d3 d2 . d1 d0 MHz (0x2345 is 123.45 MHz): the MHz number 10 x d3 + d2 is
// the whole MHz minus 100, the fraction 10 x d1 + d0 the hundredths of a MHz.
#pragma once

#include <cstdint>

namespace bands {

// Digit `position` (0 the lowest) of a BCD value: 0 to 15, as the bits hold it.
constexpr int bcd_digit(std::uint32_t value, int position) {
    return static_cast<int>((value >> (4 * position)) & 15u);
}

// The value with digit `position` replaced by the low four bits of `digit`.
constexpr std::uint32_t with_bcd_digit(std::uint32_t value, int position, int digit) {
    const int shift = 4 * position;
    return (value & ~(15u << shift)) | ((static_cast<std::uint32_t>(digit) & 15u) << shift);
}

struct Band {
    int bottom;
    int top;
    bool operator==(const Band&) const = default;
};

inline constexpr Band kComMhz = {18, 35};  // MHz numbers: 118 to 135 MHz
inline constexpr Band kNavMhz = {8, 17};   // 108 to 117 MHz
// The fraction of both: 25 kHz channels shown in truncated hundredths, .00,
// .02, .05, .07, ... .95, .97.
inline constexpr Band kChannelHundredths = {0, 97};
// The digits the host's key events advance one at a time, without carry: each
// ADF digit, and each transponder digit (the codes are octal).
inline constexpr Band kAdfDigit = {0, 9};
inline constexpr Band kTransponderDigit = {0, 7};

// The frequency from its MHz number and fraction digits, bits above 15 clear.
constexpr std::uint32_t compose_frequency(int mhz, int d1, int d0) {
    return static_cast<std::uint32_t>(((mhz / 10) << 12) | ((mhz % 10) << 8) | (d1 << 4) | d0) &
           0xFFFFu;
}

// The whole-MHz step of a frequency within its band: past the top comes the
// bottom and below the bottom the top; the fraction stays.
constexpr std::uint32_t step_mhz(std::uint32_t frequency, Band band, bool up) {
    int mhz = 10 * bcd_digit(frequency, 3) + bcd_digit(frequency, 2);
    if (up) {
        mhz += 1;
        if (mhz > band.top) mhz = band.bottom;
    } else {
        mhz -= 1;
        if (mhz < band.bottom) mhz = band.top;
    }
    return compose_frequency(mhz, bcd_digit(frequency, 1), bcd_digit(frequency, 0));
}

// The channel step of a frequency's fraction, .97 and .00 wrapping into each
// other; the MHz stay. A fraction off the channels (last digit not 0, 2, 5 or
// 7) stays as it is.
constexpr std::uint32_t step_khz(std::uint32_t frequency, bool up) {
    const int d0 = bcd_digit(frequency, 0);
    int hundredths = 10 * bcd_digit(frequency, 1) + d0;
    const bool on_0_or_5 = d0 == 0 || d0 == 5;
    const bool on_2_or_7 = d0 == 2 || d0 == 7;
    if (up) {
        if (on_0_or_5) hundredths += 2;
        if (on_2_or_7) hundredths += 3;
        if (hundredths > kChannelHundredths.top) hundredths = kChannelHundredths.bottom;
    } else {
        if (on_0_or_5) hundredths -= 3;
        if (on_2_or_7) hundredths -= 2;
        if (hundredths < kChannelHundredths.bottom) hundredths = kChannelHundredths.top;
    }
    // The MHz digits stay as the bits hold them, BCD or not.
    return (frequency & 0xFF00u) |
           static_cast<std::uint32_t>((hundredths / 10) << 4 | hundredths % 10);
}

// Digit `position` advanced by one within its band, past the top (or from any
// value at or above it) back to the bottom; the other digits stay.
constexpr std::uint32_t advance_digit(std::uint32_t value, int position, Band band) {
    const int digit = bcd_digit(value, position);
    return with_bcd_digit(value, position, digit >= band.top ? band.bottom : digit + 1);
}

}  // namespace bands
