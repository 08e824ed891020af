// The pictures of Ostrel4 read from the built module beside those of Ostrel2:
// the lever areas draw nothing, and the switch strip and carburettor heat carry
// Ostrel2's pictures but for their two roots.
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>

#include "built_modules.h"

namespace module_file_test {
namespace {

using module_file::Bitmap;

// The switch strip's and carburettor heat's bitmaps, roots first.
constexpr std::uint32_t kStripRoot = 0x114, kKnobPlate = 0x130;
const std::set<std::uint32_t> kSwitchBitmaps = {
    kStripRoot, kKnobPlate, 0x116, 0x117, 0x118, 0x119, 0x120, 0x121, 0x122, 0x123,
    0x124,      0x125,      0x126, 0x127, 0x128, 0x129, 0x132, 0x133, 0x197, 0x198,
};

class LeversArtwork : public testing::Test {
  protected:
    static const Bitmap& bitmap(const module_file::ModuleFile& module, std::uint32_t id) {
        const Bitmap* found = module.bitmap(id);
        if (found == nullptr)
            throw std::runtime_error(module.name + " has no bitmap " + std::to_string(id));
        return *found;
    }

    // The first pixel of the box that is not `colour`, as "x,y", or "".
    static std::string first_other(const Bitmap& b, int x0, int y0, int x1, int y1,
                                   module_file::Rgb colour) {
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x)
                if (!(b.at(x, y) == colour)) return std::to_string(x) + "," + std::to_string(y);
        return "";
    }

    module_file::ModuleFile levers_ = module_file::read_module_file(module_path("Ostrel4"));
    module_file::ModuleFile systems_ = module_file::read_module_file(module_path("Ostrel2"));
};

TEST_F(LeversArtwork, CarriesTheLeverAreasAndTheSwitchPicturesOnly) {
    std::set<std::uint32_t> expected = kSwitchBitmaps;
    expected.insert({0x100, 0x110});
    std::set<std::uint32_t> carried;
    for (const Bitmap& b : levers_.bitmaps) {
        carried.insert(b.id);
        EXPECT_EQ(b.language, 1033u) << b.id;
    }
    EXPECT_EQ(carried, expected);
}

TEST_F(LeversArtwork, LeverAreasAreAllBlack) {
    struct Area {
        std::uint32_t id;
        int width, height;
    };
    for (const Area area : {Area{0x100, 100, 236}, Area{0x110, 256, 256}}) {
        const Bitmap& b = bitmap(levers_, area.id);
        EXPECT_EQ(b.width, area.width) << area.id;
        EXPECT_EQ(b.height, area.height) << area.id;
        EXPECT_EQ(b.bits_per_pixel, 8) << area.id;
        EXPECT_EQ(first_other(b, 0, 0, b.width - 1, b.height - 1, {0, 0, 0}), "") << area.id;
    }
}

TEST_F(LeversArtwork, SwitchPicturesAreOstrel2sButTheTwoRoots) {
    for (const std::uint32_t id : kSwitchBitmaps) {
        SCOPED_TRACE(id);
        const Bitmap& own = bitmap(levers_, id);
        const Bitmap& theirs = bitmap(systems_, id);
        EXPECT_EQ(own.width, theirs.width);
        EXPECT_EQ(own.height, theirs.height);
        EXPECT_EQ(own.bits_per_pixel, theirs.bits_per_pixel);
        const bool root = id == kStripRoot || id == kKnobPlate;
        EXPECT_EQ(own.pixels == theirs.pixels, !root);
    }
}

TEST_F(LeversArtwork, StripRootIsAPlainFieldWithoutTransparentPixels) {
    const Bitmap& strip = bitmap(levers_, kStripRoot);
    // From 4 pixels left of the master slot (92) to the panel lights wheel
    // (324), past the pitot heat rocker (280 + 41), inside the bezel's rim: one
    // grey where Ostrel2 has its rockers and legends.
    EXPECT_EQ(first_other(strip, 88, 4, 323, 111, {36, 36, 36}), "");
    for (int y = 0; y < strip.height; ++y)
        for (int x = 0; x < strip.width; ++x)
            ASSERT_FALSE(strip.at(x, y) == (module_file::Rgb{0, 0, 0})) << x << "," << y;
    // The light wheels at both ends are still drawn: the one at the left is
    // ivory, far brighter than the field.
    const module_file::Rgb wheel = strip.at(54, 40);
    EXPECT_GT(wheel.r + wheel.g + wheel.b, 3 * 100);
}

TEST_F(LeversArtwork, KnobPlateIsOneOpaqueDarkGrey) {
    const Bitmap& plate = bitmap(levers_, kKnobPlate);
    EXPECT_EQ(first_other(plate, 0, 0, plate.width - 1, plate.height - 1, {16, 16, 16}), "");
    const Bitmap& theirs = bitmap(systems_, kKnobPlate);
    EXPECT_EQ(first_other(theirs, 0, 0, theirs.width - 1, theirs.height - 1, {0, 0, 0}), "");
}

}  // namespace
}  // namespace module_file_test
