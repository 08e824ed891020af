// What every built module file carries: this build's format and the bitmaps its
// declarations draw.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <utility>

#include "built_modules.h"

namespace module_file_test {
namespace {

using module_file::ModuleFile;
using module_file::read_module_file;

TEST(ModuleFile, ReadsEveryBuiltModuleInThisBuildsFormat) {
    const auto modules = built_modules();
    ASSERT_FALSE(modules.empty()) << "no module in " << module_dir();
    for (const auto& path : modules) {
        SCOPED_TRACE(path.string());
        EXPECT_EQ(read_module_file(path).format, native_format());
    }
}

struct ExpectedBitmap {
    std::uint32_t id;
    int width;
    int height;
    int bits_per_pixel;
};

TEST(ModuleFile, RadiosHasEveryUnitsBitmapsInUsEnglish) {
    const ExpectedBitmap expected[] = {
        {0x101, 603, 200, 8},  // COM/NAV: face of unit 1
        {0x111, 603, 200, 8},  // face of unit 2
        {0x103, 52, 80, 8},    // power knob off
        {0x104, 52, 80, 8},    // power knob on
        {0x120, 352, 90, 8},   // transponder: face
        {0x121, 11, 180, 8},   // digit strip
        {0x122, 11, 19, 8},    // its window
        {0x123, 25, 15, 8},    // reply lamp lit
        {0x125, 56, 56, 8},    // mode knob at OFF
        {0x129, 56, 56, 8},    // mode knob at TST
        {0x135, 500, 111, 8},  // ADF: face
        {0x137, 51, 52, 8},    // volume knob off
        {0x138, 51, 52, 8},    // volume knob on
        {0x150, 500, 130, 8},  // autopilot: face
        {0x151, 32, 20, 8},    // ALT lit
        {0x152, 34, 20, 8},    // AP lit
        {0x153, 33, 20, 8},    // APR lit
        {0x154, 34, 20, 8},    // HDG lit
        {0x155, 33, 20, 8},    // NAV lit
        {0x156, 32, 20, 8},    // REV lit
        {0x160, 495, 110, 8},  // DME: face
        {0x162, 17, 38, 8},    // lever at R1
        {0x163, 17, 38, 8},    // lever at R2
        {0x165, 70, 32, 8},    // slide at OFF
        {0x166, 70, 32, 8},    // slide on
        {0x170, 603, 126, 8},  // audio panel: face
        {0x172, 26, 81, 8},    // marker strip, blue lit
        {0x173, 26, 81, 8},    // amber lit
        {0x174, 26, 81, 8},    // white lit
        {0x176, 16, 24, 8},    // button lit
    };
    const ModuleFile radios = read_module_file(module_path("Radios"));
    for (const ExpectedBitmap& e : expected) {
        SCOPED_TRACE(e.id);
        const module_file::Bitmap* bitmap = radios.bitmap(e.id);
        ASSERT_NE(bitmap, nullptr);
        EXPECT_EQ(bitmap->width, e.width);
        EXPECT_EQ(bitmap->height, e.height);
        EXPECT_EQ(bitmap->bits_per_pixel, e.bits_per_pixel);
        EXPECT_EQ(bitmap->language, 1033u);
        EXPECT_EQ(bitmap->pixels.size(), static_cast<std::size_t>(e.width * e.height));
    }
}

// Icon states that deliberately show nothing: the module carries no image for
// them (the turn coordinator flag's second state).
const std::set<std::pair<std::string, std::uint32_t>> kStatesWithoutImage = {{"Ostrel0", 0x154}};

// Gauges whose declared geometry puts a picture partly beyond the background:
// the carburettor heat knob, 49 wide at x 8 on a 49-wide background. What lies
// beyond must be pure black, so nothing is drawn outside the gauge.
const std::set<std::string> kOverhangingGauges = {"Carbheat"};

// Pixels of `bitmap` at (x, y) that fall outside `background` and are not black.
int visible_beyond(const module_file::Bitmap& bitmap, int x, int y,
                   const module_file::Bitmap& background) {
    int count = 0;
    for (int row = 0; row < bitmap.height; ++row)
        for (int column = 0; column < bitmap.width; ++column) {
            const bool beyond = x + column >= background.width || y + row >= background.height;
            const module_file::Rgb& pixel = bitmap.at(column, row);
            if (beyond && (pixel.r != 0 || pixel.g != 0 || pixel.b != 0)) ++count;
        }
    return count;
}

// The declarations name bitmaps by id; each must be in the file, and the
// pictures placed whole on the background must fit on it.
TEST(ModuleFile, EveryBitmapTheDeclarationsDrawIsInTheModule) {
    for (const auto& path : built_modules()) {
        SCOPED_TRACE(path.string());
        const ModuleFile module = read_module_file(path);
        const LoadedDeclarations declarations(path);
        for (gauge::GaugeHeader* const* g = declarations.linkage().gauges; *g != nullptr; ++g) {
            SCOPED_TRACE((*g)->name);
            const module_file::Bitmap* background = module.bitmap((*g)->elements[0]->bitmap);
            ASSERT_NE(background, nullptr);
            for (const gauge::Element* element : elements_of(**g)) {
                for (std::uint32_t id : bitmaps_drawn_by(*element)) {
                    SCOPED_TRACE(id);
                    const module_file::Bitmap* bitmap = module.bitmap(id);
                    if (kStatesWithoutImage.contains({path.stem().string(), id})) {
                        EXPECT_EQ(bitmap, nullptr) << "an image for a state declared without one";
                        continue;
                    }
                    ASSERT_NE(bitmap, nullptr);
                    if (element->kind != gauge::kStaticImage && element->kind != gauge::kIcon) {
                        continue;
                    }
                    EXPECT_GE(element->x, 0);
                    EXPECT_GE(element->y, 0);
                    if (kOverhangingGauges.contains((*g)->name)) {
                        EXPECT_EQ(visible_beyond(*bitmap, element->x, element->y, *background), 0);
                        continue;
                    }
                    EXPECT_LE(element->x + bitmap->width, background->width);
                    EXPECT_LE(element->y + bitmap->height, background->height);
                }
            }
        }
    }
}

}  // namespace
}  // namespace module_file_test
