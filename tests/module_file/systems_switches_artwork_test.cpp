// The switch, ammeter, annunciator and window button pictures of Ostrel2: the
// ids, sizes and depths the simulator loads, roots that draw nothing, lamps
// that look lit, and two-state icons whose states can be told apart.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "built_modules.h"

namespace module_file_test {
namespace {

using module_file::Bitmap;

struct Inventory {
    std::uint32_t id;
    int width, height, bits_per_pixel;
};

// One row per picture the tests check, each with its expected width, height and bits per pixel;
// both of the first two tests walk the whole table, so an added row is checked for size, depth,
// language and for not being all black.
constexpr Inventory kInventory[] = {
    {0x114, 453, 116, 8}, {0x116, 39, 62, 8},  {0x117, 39, 62, 8},  {0x118, 38, 61, 8},
    {0x119, 38, 61, 8},   {0x120, 41, 63, 8},  {0x121, 41, 63, 8},  {0x122, 41, 66, 8},
    {0x123, 41, 66, 8},   {0x124, 41, 66, 8},  {0x125, 41, 66, 8},  {0x126, 41, 66, 8},
    {0x127, 41, 66, 8},   {0x128, 29, 71, 8},  {0x129, 29, 71, 8},  {0x197, 37, 36, 8},
    {0x198, 37, 36, 24},  {0x130, 49, 212, 8}, {0x132, 49, 212, 8}, {0x133, 49, 212, 8},
    {0x150, 302, 302, 8}, {0x151, 140, 10, 8}, {0x160, 50, 50, 8},  {0x162, 75, 73, 24},
    {0x164, 75, 73, 8},   {0x165, 75, 73, 24}, {0x170, 204, 61, 8}, {0x172, 48, 46, 8},
    {0x173, 48, 46, 8},   {0x174, 47, 48, 8},  {0x194, 20, 19, 8},  {0x195, 20, 19, 24},
};

// module_ is an ordinary member, so each test reads Ostrel2 again when gtest builds its fixture.
class SystemsArtwork : public testing::Test {
  protected:
    // A missing id throws instead of returning null, so gtest fails the test with the id in the
    // message rather than dereferencing a null pointer.
    const Bitmap& bitmap(std::uint32_t id) const {
        const Bitmap* found = module_.bitmap(id);
        if (found == nullptr)
            throw std::runtime_error("Ostrel2 has no bitmap " + std::to_string(id));
        return *found;
    }

    // Mean of r + g + b over a box of the bitmap, opaque pixels only counted as drawn.
    double brightness(const Bitmap& b, int x, int y, int width, int height) const {
        double sum = 0;
        for (int row = y; row < y + height; ++row)
            for (int column = x; column < x + width; ++column) {
                const auto& pixel = b.at(column, row);
                sum += pixel.r + pixel.g + pixel.b;
            }
        // Every pixel in the box counts toward the area, so transparent black pixels pull the mean
        // down. A pure white box gives 765. The box must be non-empty and lie inside the bitmap.
        return sum / (width * height);
    }

    // Channel sums are never negative, so the mean is exactly 0 only when every pixel is {0, 0,
    // 0}.
    bool all_black(const Bitmap& b) const { return brightness(b, 0, 0, b.width, b.height) == 0; }

    module_file::ModuleFile module_ = module_file::read_module_file(module_path("Ostrel2"));
};

TEST_F(SystemsArtwork, BitmapsHaveTheirSizeAndDepth) {
    for (const Inventory& entry : kInventory) {
        SCOPED_TRACE(entry.id);
        const Bitmap& b = bitmap(entry.id);
        EXPECT_EQ(b.width, entry.width);
        EXPECT_EQ(b.height, entry.height);
        EXPECT_EQ(b.bits_per_pixel, entry.bits_per_pixel);
        EXPECT_EQ(b.language, 1033u);
    }
}

TEST_F(SystemsArtwork, OnlyTheInvisibleRootsAreAllBlack) {
    for (const Inventory& entry : kInventory) {
        const bool invisible = entry.id == 0x130 || entry.id == 0x160 || entry.id == 0x162;
        EXPECT_EQ(all_black(bitmap(entry.id)), invisible) << entry.id;
    }
}

TEST_F(SystemsArtwork, TwoStateImagesDiffer) {
    for (const std::uint32_t first : {0x116u, 0x118u, 0x120u, 0x126u, 0x128u, 0x132u, 0x164u,
                                      0x194u, 0x197u, 0x122u, 0x123u, 0x124u}) {
        // Each listed id is paired with id + 1; both ids must exist, and any single differing
        // pixel passes.
        EXPECT_NE(bitmap(first).pixels, bitmap(first + 1).pixels) << first;
    }
}

TEST_F(SystemsArtwork, LitLampsAreFarBrighterThanTheUnlitOnesUnderThem) {
    struct Lamp {
        std::uint32_t id;
        int x, y;
    };
    const Bitmap& panel = bitmap(0x170);
    for (const Lamp lamp : {Lamp{0x172, 10, 6}, Lamp{0x173, 81, 6}, Lamp{0x174, 151, 5}}) {
        const Bitmap& lit = bitmap(lamp.id);
        // x and y place the lamp's box on panel 0x170 at the lit picture's size. For example, an
        // unlit mean of 100 needs a lit mean above 250.
        const double unlit = brightness(panel, lamp.x, lamp.y, lit.width, lit.height);
        EXPECT_GT(brightness(lit, 0, 0, lit.width, lit.height), 2.5 * unlit) << lamp.id;
    }
}

TEST_F(SystemsArtwork, AmmeterNeedleShowsOnlyItsOuterPart) {
    const Bitmap& needle = bitmap(0x151);
    // Columns 0 to 48 must be fully black over every row, while rows 4 and 5 from column 49 to the
    // right edge must average above 300 of 765.
    EXPECT_EQ(brightness(needle, 0, 0, 49, needle.height), 0);
    EXPECT_GT(brightness(needle, 49, 4, needle.width - 49, 2), 300);
}

}  // namespace
}  // namespace module_file_test
