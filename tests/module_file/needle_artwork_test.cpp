// The needle pictures of the flight instruments reach exactly the columns they
// are drawn to: lit from the tail's column to the tip's along the pivot's row,
// and nothing lit beyond either end anywhere in the picture.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <ostream>
#include <string>

#include "built_modules.h"

namespace module_file_test {
namespace {

using module_file::Bitmap;
using module_file::Rgb;

constexpr Rgb kTransparent = {0, 0, 0};

struct NeedleCase {
    const char* name;
    std::uint32_t id;
    int width, height;
    int row;          // the pivot's row, along which the needle points right
    int first, last;  // the first and last lit columns
};

constexpr NeedleCase kNeedles[] = {
    {"VerticalSpeed", 0x101, 138, 21, 9, 29, 136},
    {"Airspeed", 0x111, 142, 21, 10, 30, 140},
    {"Tachometer", 0x121, 138, 21, 10, 29, 136},
    {"AltimeterTenThousands", 0x131, 187, 128, 60, 66, 186},  // to the right edge
    {"AltimeterThousands", 0x132, 104, 27, 12, 52, 103},      // to the right edge
    {"AltimeterHundreds", 0x133, 174, 17, 7, 65, 173},        // to the right edge
};

void PrintTo(const NeedleCase& c, std::ostream* out) {
    *out << c.name;
}

struct LitColumns {
    int first, last;
};

// The first and last lit columns of rows `top` to `bottom` (inclusive).
std::optional<LitColumns> lit_columns(const Bitmap& image, int top, int bottom) {
    std::optional<LitColumns> found;
    for (int y = top; y <= bottom; ++y) {
        for (int x = 0; x < image.width; ++x) {
            if (image.at(x, y) == kTransparent) continue;
            if (!found) found = LitColumns{x, x};
            found->first = std::min(found->first, x);
            found->last = std::max(found->last, x);
        }
    }
    return found;
}

// Read once for every case.
const module_file::ModuleFile& ostrel0() {
    static const module_file::ModuleFile file =
        module_file::read_module_file(module_path("Ostrel0"));
    return file;
}

class FlightNeedles : public ::testing::TestWithParam<NeedleCase> {};

TEST_P(FlightNeedles, LitFromTheTailColumnToTheTipColumn) {
    const NeedleCase& c = GetParam();
    const Bitmap* image = ostrel0().bitmap(c.id);
    ASSERT_NE(image, nullptr) << "Ostrel0 has no bitmap " << c.id;
    ASSERT_EQ(image->width, c.width);
    ASSERT_EQ(image->height, c.height);

    const auto along_row = lit_columns(*image, c.row, c.row);
    ASSERT_TRUE(along_row) << "nothing lit on row " << c.row;
    EXPECT_EQ(along_row->first, c.first) << "first lit column on row " << c.row;
    EXPECT_EQ(along_row->last, c.last) << "last lit column on row " << c.row;

    const auto anywhere = lit_columns(*image, 0, image->height - 1);
    EXPECT_EQ(anywhere->first, c.first) << "lit left of the tail";
    EXPECT_EQ(anywhere->last, c.last) << "lit right of the tip";
}

INSTANTIATE_TEST_SUITE_P(Ostrel0, FlightNeedles, ::testing::ValuesIn(kNeedles),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace module_file_test
