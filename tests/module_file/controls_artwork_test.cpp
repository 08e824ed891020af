// The engine controls' pictures in the built Ostrel2: sizes and depths, the
// transparent roots, and pictures that fit what they stand for (the selector
// handle points into the area that selects its tank, the pulled primer cap
// lies lower right of the one at rest, the key has five different angles).
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <vector>

#include "built_modules.h"

namespace module_file_test {
namespace {

using module_file::Bitmap;
using module_file::Rgb;

bool transparent(const Rgb& pixel) {
    return pixel.r == 0 && pixel.g == 0 && pixel.b == 0;
}

class ControlsArtwork : public ::testing::Test {
  protected:
    const Bitmap& bitmap(std::uint32_t id) const {
        const Bitmap* found = module_.bitmap(id);
        if (found == nullptr)
            throw std::runtime_error("Ostrel2 has no bitmap " + std::to_string(id));
        return *found;
    }
    // Opaque pixels inside [x0, x1) x [y0, y1).
    int opaque_in(std::uint32_t id, int x0, int y0, int x1, int y1) const {
        const Bitmap& b = bitmap(id);
        int count = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) count += transparent(b.at(x, y)) ? 0 : 1;
        return count;
    }

    module_file::ModuleFile module_ = module_file::read_module_file(module_path("Ostrel2"));
};

TEST_F(ControlsArtwork, BitmapsHaveTheirSizeAndDepthAndRootsAreTransparent) {
    struct Expected {
        std::uint32_t id;
        int width, height, bits_per_pixel;
        bool root;  // entirely pure black
    };
    const Expected expected[] = {
        {0x100, 180, 326, 24, true}, {0x101, 186, 139, 24, false}, {0x102, 86, 96, 24, false},
        {0x140, 240, 229, 8, true},  {0x142, 240, 229, 8, false},  {0x143, 240, 229, 8, false},
        {0x144, 240, 229, 8, false}, {0x156, 70, 70, 8, true},     {0x157, 70, 70, 8, false},
        {0x158, 70, 70, 8, false},   {0x180, 81, 95, 8, false},    {0x182, 47, 58, 8, false},
        {0x183, 47, 58, 8, false},   {0x184, 47, 58, 8, false},    {0x185, 47, 58, 8, false},
        {0x186, 47, 58, 8, false},
    };
    for (const Expected& e : expected) {
        SCOPED_TRACE(e.id);
        const Bitmap& b = bitmap(e.id);
        EXPECT_EQ(b.width, e.width);
        EXPECT_EQ(b.height, e.height);
        EXPECT_EQ(b.bits_per_pixel, e.bits_per_pixel);
        const int opaque = opaque_in(e.id, 0, 0, b.width, b.height);
        if (e.root)
            EXPECT_EQ(opaque, 0);
        else
            EXPECT_GT(opaque, 200) << "a picture, not an empty bitmap";
    }
}

// Image i of the handle reaches into area i (left, top, right) and no other.
TEST_F(ControlsArtwork, SelectorHandlePointsIntoTheAreaOfItsTank) {
    struct Area {
        int x, y, width, height;
    };
    const Area areas[] = {{0, 70, 70, 70}, {80, 0, 70, 70}, {170, 80, 70, 70}};
    for (int image = 0; image < 3; ++image) {
        for (int area = 0; area < 3; ++area) {
            SCOPED_TRACE("image " + std::to_string(image) + ", area " + std::to_string(area));
            const Area& a = areas[area];
            const int opaque = opaque_in(0x142 + image, a.x, a.y, a.x + a.width, a.y + a.height);
            if (image == area)
                EXPECT_GT(opaque, 50);
            else
                EXPECT_EQ(opaque, 0);
        }
    }
}

TEST_F(ControlsArtwork, PulledPrimerCapLiesLowerRightOfTheCapAtRest) {
    // The cap at rest fills the middle of the top left, the pulled one lies
    // lower right of it; both inside the 50-pixel square a click works in,
    // the picture's last 20 columns and rows bare.
    EXPECT_GT(opaque_in(0x157, 15, 15, 25, 25), 90);
    EXPECT_EQ(opaque_in(0x157, 35, 35, 50, 50), 0);
    EXPECT_GT(opaque_in(0x158, 28, 28, 38, 38), 90);
    for (const std::uint32_t id : {0x157u, 0x158u}) {
        EXPECT_EQ(opaque_in(id, 50, 0, 70, 70), 0) << std::hex << id;
        EXPECT_EQ(opaque_in(id, 0, 50, 50, 70), 0) << std::hex << id;
    }
}

TEST_F(ControlsArtwork, KeyShowsFiveDifferentAngles) {
    std::set<std::vector<std::uint8_t>> pictures;
    for (std::uint32_t id = 0x182; id <= 0x186; ++id) {
        std::vector<std::uint8_t> mask;
        for (const Rgb& pixel : bitmap(id).pixels) mask.push_back(transparent(pixel) ? 0 : 1);
        pictures.insert(mask);
    }
    EXPECT_EQ(pictures.size(), 5u);
}

}  // namespace
}  // namespace module_file_test
