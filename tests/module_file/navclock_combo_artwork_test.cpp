// The pictures of the clock and the tachometer overlay (Ostrel1) and of the trim
// wheel (Ostrel3) as the module files carry them: sizes and depths, the wholly
// transparent roots, graduations where the hands' tables point, the tachometer
// the same picture as the flight instruments', and a wheel edge that rolls.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "built_modules.h"

namespace module_file_test {
namespace {

using module_file::Bitmap;
using module_file::Rgb;

constexpr Rgb kTransparent = {0, 0, 0};

int brightest(const Rgb& p) {
    return std::max({p.r, p.g, p.b});
}

const module_file::ModuleFile& module(const std::string& name) {
    return module_file_named(name);
}
const Bitmap& bitmap(const std::string& name, std::uint32_t id) {
    return bitmap_of(name, id);
}

int count(const Bitmap& image, Rgb colour) {
    return static_cast<int>(std::count(image.pixels.begin(), image.pixels.end(), colour));
}

TEST(NavclockComboArtwork, BitmapsHaveTheirSizesInEightBitsUsEnglish) {
    struct Case {
        const char* module;
        std::uint32_t id;
        int width, height;
    };
    const Case cases[] = {
        {"Ostrel1", 0x150, 306, 302}, {"Ostrel1", 0x151, 88, 23},   {"Ostrel1", 0x152, 116, 23},
        {"Ostrel1", 0x153, 155, 15},  {"Ostrel1", 0x180, 302, 302}, {"Ostrel1", 0x181, 302, 302},
        {"Ostrel1", 0x182, 138, 21},  {"Ostrel3", 0x140, 10, 93},   {"Ostrel3", 0x142, 10, 93},
        {"Ostrel3", 0x143, 10, 93},   {"Ostrel3", 0x144, 10, 93},   {"Ostrel3", 0x145, 10, 93},
        {"Ostrel3", 0x146, 10, 93},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.module) + " " + std::to_string(c.id));
        const Bitmap& b = bitmap(c.module, c.id);
        EXPECT_EQ(b.width, c.width);
        EXPECT_EQ(b.height, c.height);
        EXPECT_EQ(b.bits_per_pixel, 8);
        EXPECT_EQ(b.language, 1033u);
    }
    // The wheel's frame 0x141 is not one of its images.
    EXPECT_EQ(module("Ostrel3").bitmap(0x141), nullptr);
}

TEST(NavclockComboArtwork, BackgroundsAreWhollyBlack) {
    for (const auto& [name, id] : {std::pair{"Ostrel1", 0x180u}, std::pair{"Ostrel3", 0x140u}}) {
        const Bitmap& root = bitmap(name, id);
        EXPECT_EQ(count(root, kTransparent), root.width * root.height) << name << " " << id;
    }
}

// One dial and one needle serve every tachometer of the panel.
TEST(NavclockComboArtwork, TachometerIsTheFlightInstrumentsPicture) {
    EXPECT_EQ(bitmap("Ostrel1", 0x181).pixels, bitmap("Ostrel0", 0x120).pixels);
    EXPECT_EQ(bitmap("Ostrel1", 0x182).pixels, bitmap("Ostrel0", 0x121).pixels);
    const Bitmap& dial = bitmap("Ostrel1", 0x181);
    for (const auto& [x, y] : {std::pair{0, 0}, {301, 0}, {0, 301}, {301, 301}})
        EXPECT_EQ(dial.at(x, y), kTransparent) << "corner " << x << "," << y;
    EXPECT_NE(dial.at(150, 150), kTransparent);
    // The needle's pivot (14, 10) lies in its black left part.
    EXPECT_EQ(bitmap("Ostrel1", 0x182).at(14, 10), kTransparent);
    EXPECT_GT(brightest(bitmap("Ostrel1", 0x182).at(100, 10)), 200);
}

// Angle clockwise from twelve o'clock of (x, y) about the hands' pivot (154, 148).
double clock_degrees(double x, double y) {
    const double degrees = std::atan2(x - 154, -(y - 148)) * 180 / std::numbers::pi;
    return degrees < 0 ? degrees + 360 : degrees;
}

Rgb dial_at(double degrees, double radius) {
    const double a = degrees * std::numbers::pi / 180;
    const int x = static_cast<int>(std::lround(154 + radius * std::sin(a)));
    const int y = static_cast<int>(std::lround(148 - radius * std::cos(a)));
    return bitmap("Ostrel1", 0x150).at(x, y);
}

// Minute graduations where the minute table points, (157, 35) for 0 and
// (145, 37) for 59, as far out as those points; dark face between them.
TEST(NavclockComboArtwork, ClockGraduationsSitOnTheMinuteTable) {
    const double zero = clock_degrees(157, 35);
    const double per_minute = (clock_degrees(145, 37) - zero) / 59;
    const double radius = std::hypot(157 - 154, 35 - 148);
    for (int minute = 0; minute < 60; ++minute) {
        SCOPED_TRACE(minute);
        const double at = zero + minute * per_minute;
        EXPECT_GT(brightest(dial_at(at, radius)), 100);
        const Rgb between = dial_at(at + per_minute / 2, radius);
        EXPECT_NE(between, kTransparent);
        EXPECT_LT(brightest(between), 60);
    }
}

TEST(NavclockComboArtwork, ClockDialHasAFieldWindowAndAKnobCorner) {
    const Bitmap& dial = bitmap("Ostrel1", 0x150);
    // Under the field (87, 163, 140 x 48): dark, never transparent.
    for (int y = 163; y < 211; ++y)
        for (int x = 87; x < 227; ++x) {
            ASSERT_NE(dial.at(x, y), kTransparent) << x << "," << y;
            ASSERT_LT(brightest(dial.at(x, y)), 40) << x << "," << y;
        }
    // The knob at the lower left is painted; the other corners are left open.
    EXPECT_NE(dial.at(36, 264), kTransparent);
    for (const auto& [x, y] : {std::pair{0, 0}, {305, 0}, {305, 301}})
        EXPECT_EQ(dial.at(x, y), kTransparent) << x << "," << y;
}

// White hands pointing right along the pivot's row, a dark hub over the pivot;
// the second hand's counterweight reaches left of the pivot.
TEST(NavclockComboArtwork, HandsPointRightFromADarkHub) {
    struct Case {
        std::uint32_t id;
        int pivot_x, pivot_y;
    };
    const Case cases[] = {{0x151, 11, 11}, {0x152, 11, 11}, {0x153, 52, 7}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        const Bitmap& hand = bitmap("Ostrel1", c.id);
        const Rgb hub = hand.at(c.pivot_x, c.pivot_y);
        EXPECT_NE(hub, kTransparent);
        EXPECT_LT(brightest(hub), 120);
        // White out to near the right edge, nothing in the last column.
        int last_lit = 0;
        for (int x = c.pivot_x; x < hand.width; ++x)
            if (brightest(hand.at(x, c.pivot_y)) > 200) last_lit = x;
        EXPECT_GE(last_lit, hand.width - 6);
        EXPECT_LT(last_lit, hand.width - 1);
        for (int y = 0; y < hand.height; ++y) EXPECT_EQ(hand.at(hand.width - 1, y), kTransparent);
    }
    const Bitmap& second = bitmap("Ostrel1", 0x153);
    int tail = 0;
    for (int x = 0; x < 40; ++x) tail += brightest(second.at(x, 7)) > 200;
    EXPECT_GT(tail, 20);
}

// Brightness down the middle column of a wheel frame.
std::vector<int> column_profile(const Bitmap& frame) {
    std::vector<int> profile;
    for (int y = 0; y < frame.height; ++y)
        profile.push_back(brightest(frame.at(frame.width / 2, y)));
    return profile;
}

// How many rows up the ribs of `after` lie compared with those of `before`,
// over the strip's middle where they are evenly spaced.
int rows_moved_up(const Bitmap& before, const Bitmap& after) {
    const std::vector<int> a = column_profile(before), b = column_profile(after);
    int best_shift = 0;
    long best = -1;
    for (int shift = -3; shift <= 3; ++shift) {
        long difference = 0;
        for (int y = 25; y < 68; ++y) difference += std::abs(b[y] - a[y + shift]);
        if (best < 0 || difference < best) {
            best = difference;
            best_shift = shift;
        }
    }
    return best_shift;
}

TEST(NavclockComboArtwork, WheelFramesRollTheRibsOneWay) {
    for (std::uint32_t frame = 0; frame < 5; ++frame) {
        SCOPED_TRACE(frame);
        const Bitmap& now = bitmap("Ostrel3", 0x142 + frame);
        const Bitmap& next = bitmap("Ostrel3", 0x142 + (frame + 1) % 5);
        EXPECT_NE(now.pixels, next.pixels);
        // Opaque grey throughout, ribs lighter than the rim between them.
        EXPECT_EQ(count(now, kTransparent), 0);
        const std::vector<int> profile = column_profile(now);
        const auto [dark, light] = std::minmax_element(profile.begin() + 30, profile.begin() + 63);
        EXPECT_GT(*light - *dark, 80);
        // In order 0, 1, 2, 3, 4, 0 the ribs move up the strip.
        EXPECT_GT(rows_moved_up(now, next), 0);
    }
}

}  // namespace
}  // namespace module_file_test
