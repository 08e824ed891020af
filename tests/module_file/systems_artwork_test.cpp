// The pictures of the engine strips and the indicators of Ostrel2 as the module
// file carries them: sizes and depths, the wholly transparent roots, the marks,
// the compass card with its labels and window, the needles' lit columns and the
// strips' graduations on their tables' points.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>

#include "built_modules.h"

namespace module_file_test {
namespace {

using module_file::Bitmap;
using module_file::Rgb;

constexpr Rgb kTransparent = {0, 0, 0};
constexpr Rgb kWhite = {255, 255, 255};

bool is_bright(const Rgb& p) {
    return std::min({p.r, p.g, p.b}) > 170;
}

class EnginesIndicatorsArtwork : public ::testing::Test {
  protected:
    static const module_file::ModuleFile& ostrel2() {
        static const module_file::ModuleFile file =
            module_file::read_module_file(module_path("Ostrel2"));
        return file;
    }
    static const Bitmap& bitmap(std::uint32_t id) {
        const Bitmap* found = ostrel2().bitmap(id);
        if (found == nullptr)
            throw std::runtime_error("Ostrel2 has no bitmap " + std::to_string(id));
        return *found;
    }
    // Counts the pixels of the box (inclusive) that are `colour`.
    static int count(const Bitmap& image, int left, int top, int right, int bottom, Rgb colour) {
        int n = 0;
        for (int y = top; y <= bottom; ++y)
            for (int x = left; x <= right; ++x) n += image.at(x, y) == colour;
        return n;
    }
};

TEST_F(EnginesIndicatorsArtwork, BitmapsHaveTheirSizesInEightBitsUsEnglish) {
    struct Case {
        std::uint32_t id;
        int width, height;
    };
    const Case cases[] = {
        {0x104, 800, 109}, {0x105, 800, 109}, {0x106, 72, 10}, {0x107, 800, 109},
        {0x110, 118, 124}, {0x111, 651, 30},  {0x112, 75, 30}, {0x135, 302, 302},
        {0x136, 138, 21},  {0x153, 45, 95},   {0x154, 14, 10}, {0x190, 45, 94},
        {0x191, 14, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        const Bitmap& b = bitmap(c.id);
        EXPECT_EQ(b.width, c.width);
        EXPECT_EQ(b.height, c.height);
        EXPECT_EQ(b.bits_per_pixel, 8);
        EXPECT_EQ(b.language, 1033u);
    }
}

TEST_F(EnginesIndicatorsArtwork, TransparentRootsDrawNothingAndTheMarksAreOnePicture) {
    for (std::uint32_t id : {0x110u, 0x153u, 0x190u}) {
        const Bitmap& root = bitmap(id);
        EXPECT_EQ(count(root, 0, 0, root.width - 1, root.height - 1, kTransparent),
                  root.width * root.height)
            << id;
    }
    const Bitmap& flap = bitmap(0x154);
    const Bitmap& trim = bitmap(0x191);
    EXPECT_EQ(flap.pixels, trim.pixels);
    // A white bar in rows 2 to 7, nothing above or below.
    EXPECT_EQ(count(flap, 0, 0, 13, 1, kTransparent), 28);
    EXPECT_EQ(count(flap, 0, 2, 13, 7, kWhite), 84);
    EXPECT_EQ(count(flap, 0, 8, 13, 9, kTransparent), 28);
}

// The strips' glass is see-through but for a thin grey line along the bottom
// and a dark band below it.
TEST_F(EnginesIndicatorsArtwork, StripGlassIsClearAboveItsBottomEdge) {
    const Bitmap& glass = bitmap(0x105);
    EXPECT_EQ(count(glass, 0, 0, 799, 102, kTransparent), 800 * 103);
    for (int x : {0, 400, 799}) {
        const Rgb line = glass.at(x, 103);
        EXPECT_TRUE(line.r == line.g && line.g == line.b && line.r > 90 && line.r < 200) << x;
        for (int y = 104; y < 109; ++y) {
            const Rgb band = glass.at(x, y);
            EXPECT_NE(band, kTransparent) << x << "," << y;
            EXPECT_LT(std::max({band.r, band.g, band.b}), 40) << x << "," << y;
        }
    }
}

TEST_F(EnginesIndicatorsArtwork, CompassWindowIsOneDarkColourWithAWhiteLubberLine) {
    const Bitmap& window = bitmap(0x112);
    for (int x = 0; x < 75; ++x) {
        const Rgb expected = x >= 36 && x <= 38 ? kWhite : Rgb{1, 1, 1};
        for (int y = 0; y < 30; ++y) ASSERT_EQ(window.at(x, y), expected) << x << "," << y;
    }
}

// The card: near-black, a graduation every 8 columns in step with N (longer
// every 16), labels centred on their columns along the top.
TEST_F(EnginesIndicatorsArtwork, CompassCardHasItsGraduationsAndLabelsInPlace) {
    const Bitmap& card = bitmap(0x111);
    EXPECT_EQ(card.at(0, 0), (Rgb{8, 8, 8}));
    EXPECT_EQ(card.at(650, 29), (Rgb{8, 8, 8}));
    for (int x = 0; x < 651; ++x) {
        const bool graduation = (x - 39) % 8 == 0;
        const bool longer = (x - 39) % 16 == 0;
        SCOPED_TRACE("column " + std::to_string(x));
        EXPECT_EQ(is_bright(card.at(x, 28)), graduation);
        EXPECT_EQ(is_bright(card.at(x, 20)), longer);
    }
    struct Label {
        const char* text;
        double centre;
    };
    for (const Label& label : {Label{"N", 39}, Label{"W", 180}, Label{"E", 469}, Label{"N", 614}}) {
        SCOPED_TRACE(std::string(label.text) + " at " + std::to_string(label.centre));
        std::optional<int> first, last;
        for (int x = static_cast<int>(label.centre) - 20; x <= label.centre + 20; ++x) {
            for (int y = 1; y <= 16; ++y) {
                if (!is_bright(card.at(x, y))) continue;
                first = std::min(first.value_or(x), x);
                last = std::max(last.value_or(x), x);
            }
        }
        ASSERT_TRUE(first.has_value());
        EXPECT_NEAR((*first + *last + 1) / 2.0, label.centre + 0.5, 1.0);
        EXPECT_LE(*last - *first, 16) << "one label, not two";
    }
}

struct NeedleCase {
    std::uint32_t id;
    int row;          // the pivot's row
    int first, last;  // the lit columns along it
};

// Each needle is lit along its pivot's row from its tail to its tip column, and
// nowhere beyond.
TEST_F(EnginesIndicatorsArtwork, NeedlesReachTheirTips) {
    for (const NeedleCase& c : {NeedleCase{0x106, 5, 1, 71}, NeedleCase{0x136, 10, 0, 137}}) {
        SCOPED_TRACE(c.id);
        const Bitmap& needle = bitmap(c.id);
        std::optional<int> first, last;
        for (int x = 0; x < needle.width; ++x) {
            if (needle.at(x, c.row) == kTransparent) continue;
            first = std::min(first.value_or(x), x);
            last = std::max(last.value_or(x), x);
        }
        ASSERT_TRUE(first.has_value());
        EXPECT_EQ(*first, c.first);
        EXPECT_EQ(*last, c.last);
        for (int y = 0; y < needle.height; ++y)
            for (int x = 0; x < needle.width; ++x)
                if (x < c.first || x > c.last) {
                    EXPECT_EQ(needle.at(x, y), kTransparent) << x << "," << y;
                }
        // Lit in the middle of the shaft.
        EXPECT_TRUE(is_bright(needle.at((c.first + c.last) / 2, c.row)));
    }
}

// A white mark on every table point of the strips' graduation row.
TEST_F(EnginesIndicatorsArtwork, StripGraduationsStandOnTheTablePoints) {
    struct Case {
        std::uint32_t strip;
        std::vector<int> columns;  // the table points' columns on row 24
    };
    const Case cases[] = {
        {0x104, {219, 248, 298, 502, 555, 608}},
        {0x107, {33, 79, 115, 138, 342, 397, 430, 450, 655, 698, 735, 761}},
    };
    for (const Case& c : cases) {
        const Bitmap& strip = bitmap(c.strip);
        EXPECT_EQ(count(strip, 0, 0, 799, 108, kTransparent), 0) << "the strip is opaque";
        for (int x : c.columns) {
            SCOPED_TRACE(std::to_string(c.strip) + " column " + std::to_string(x));
            bool lit = false;
            for (int dx = -1; dx <= 1; ++dx) lit = lit || is_bright(strip.at(x + dx, 24));
            EXPECT_TRUE(lit);
        }
    }
}

}  // namespace
}  // namespace module_file_test
