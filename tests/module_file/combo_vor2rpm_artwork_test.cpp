// The pictures of the combined VOR 2 and tachometer (Ostrel3) as the module file
// carries them, read beside Ostrel1's: every bitmap of the gauge in its size and
// depth, the pictures it shares with the VOR 2 indicator and the tachometer
// overlay equal to theirs, its tachometer dial the same dial, and its VOR 2
// face the indicator's without the OBS knob.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <string>

#include "built_modules.h"

namespace module_file_test {
namespace {

using module_file::Bitmap;
using module_file::Rgb;

constexpr Rgb kTransparent = {0, 0, 0};

int channel_difference(const Rgb& a, const Rgb& b) {
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

// The gauge's bitmaps and the Ostrel1 picture each must equal (0: none).
struct Picture {
    std::uint32_t id;
    int width, height;
    std::uint32_t same_as;
};
constexpr Picture kPictures[] = {
    {0x110, 302, 302, 0},     {0x111, 19, 19, 0x161},   {0x112, 154, 7, 0x162},
    {0x114, 31, 28, 0x164},   {0x115, 31, 28, 0x165},   {0x116, 31, 28, 0x166},
    {0x118, 256, 256, 0x168}, {0x119, 265, 265, 0x169}, {0x120, 302, 302, 0x180},
    {0x121, 302, 302, 0},     {0x122, 138, 21, 0x182},
};

TEST(ComboVor2rpmArtwork, EveryBitmapHasItsSizeInEightBitsUsEnglish) {
    for (const Picture& p : kPictures) {
        SCOPED_TRACE(p.id);
        const Bitmap& b = bitmap_of("Ostrel3", p.id);
        EXPECT_EQ(b.width, p.width);
        EXPECT_EQ(b.height, p.height);
        EXPECT_EQ(b.bits_per_pixel, 8);
        EXPECT_EQ(b.language, 1033u);
    }
    // Between 0x110 and 0x122 the module carries those and no others.
    std::set<std::uint32_t> expected, carried;
    for (const Picture& p : kPictures) expected.insert(p.id);
    for (const Bitmap& b : module_file_named("Ostrel3").bitmaps)
        if (b.id >= 0x110 && b.id <= 0x122) carried.insert(b.id);
    EXPECT_EQ(carried, expected);
}

TEST(ComboVor2rpmArtwork, SharedPicturesEqualOstrel1s) {
    for (const Picture& p : kPictures) {
        if (p.same_as == 0) continue;
        SCOPED_TRACE(std::to_string(p.id) + " and " + std::to_string(p.same_as));
        const Bitmap& ours = bitmap_of("Ostrel3", p.id);
        const Bitmap& theirs = bitmap_of("Ostrel1", p.same_as);
        EXPECT_EQ(ours.width, theirs.width);
        EXPECT_EQ(ours.height, theirs.height);
        EXPECT_TRUE(ours.pixels == theirs.pixels);
    }
    // The root is wholly black: with the transparency flag nothing of it shows.
    const Bitmap& root = bitmap_of("Ostrel3", 0x120);
    EXPECT_EQ(std::count(root.pixels.begin(), root.pixels.end(), kTransparent),
              root.width * root.height);
}

// The same dial as the overlay's: open corners, a painted middle, and every
// pixel within a few levels of the overlay's picture.
TEST(ComboVor2rpmArtwork, TachometerDialIsTheOverlaysDial) {
    const Bitmap& ours = bitmap_of("Ostrel3", 0x121);
    const Bitmap& overlay = bitmap_of("Ostrel1", 0x181);
    ASSERT_EQ(ours.pixels.size(), overlay.pixels.size());
    for (const auto& [x, y] : {std::pair{0, 0}, {301, 0}, {0, 301}, {301, 301}})
        EXPECT_EQ(ours.at(x, y), kTransparent) << "corner " << x << "," << y;
    EXPECT_NE(ours.at(150, 150), kTransparent);
    int differing = 0;
    for (std::size_t i = 0; i < ours.pixels.size(); ++i)
        differing += channel_difference(ours.pixels[i], overlay.pixels[i]) > 24;
    EXPECT_EQ(differing, 0);
}

// The knob corner of the VOR 2 face is left open for the panel under it; the
// rest of the face is the indicator's, scales and windows where they were.
TEST(ComboVor2rpmArtwork, VorFaceIsTheIndicatorsWithoutTheKnob) {
    const Bitmap& ours = bitmap_of("Ostrel3", 0x110);
    const Bitmap& indicator = bitmap_of("Ostrel1", 0x160);
    // The knob's middle, on the indicator and not on ours.
    EXPECT_NE(indicator.at(34, 264), kTransparent);
    EXPECT_EQ(ours.at(34, 264), kTransparent);
    for (const auto& [x, y] : {std::pair{10, 290}, {20, 250}, {50, 285}})
        EXPECT_EQ(ours.at(x, y), kTransparent) << x << "," << y;
    // Away from the knob and its label (left of x 130, below y 200) the two
    // faces are one picture.
    int differing = 0;
    for (int y = 0; y < ours.height; ++y)
        for (int x = 0; x < ours.width; ++x) {
            if (x < 130 && y > 200) continue;
            differing += channel_difference(ours.at(x, y), indicator.at(x, y)) > 24;
        }
    EXPECT_EQ(differing, 0);
    // The face is painted behind the card: its centre is not transparent.
    EXPECT_NE(ours.at(151, 100), kTransparent);
}

}  // namespace
}  // namespace module_file_test
