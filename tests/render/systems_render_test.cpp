// The engine strips and the indicators of Ostrel2 as drawn: marks where the
// needle tables point, needles on their readings' lines, the compass heading
// under the lubber line, and the flap and trim marks where their sliders put
// them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "ids.h"
#include "needle_table.h"
#include "render_probes.h"

namespace {

using render::Rgba;

using render_test::is_bright;
using render_test::Polar;
using render_test::polar;

class SystemsPictures : public render_test::ModulePictures {
  protected:
    SystemsPictures() : ModulePictures("Ostrel2") {}

    const gauge::Needle& needle(const std::string& gauge, int element) {
        return *gauge::as<gauge::Needle>(place(gauge).element(element).element);
    }
};

struct NeedleCase {
    const char* gauge;
    int element;
    std::uint32_t token;
    double away;  // a host value that turns the needle off every table point
};
const NeedleCase kNeedles[] = {
    {"EngineL", 2, ids::token::kOilTemperature, 130 + 459.67},
    {"EngineL", 3, ids::token::kOilPressure, 40 * 144},
    {"EngineR", 2, ids::token::kLeftMainTank, 15},
    {"EngineR", 3, ids::token::kFuelPressure, 2.5 * 1440},
    {"EngineR", 4, ids::token::kRightMainTank, 15},
    {"TempAir", 2, ids::token::kOutsideAirTemperature, 90 / 460.8},
};

// Every table point has a white mark on it, running along the needle's line
// and on beyond the point: the graduations are drawn from the tables the
// needles turn by.
TEST_F(SystemsPictures, MarksStandOnTheNeedleTablesPoints) {
    for (const NeedleCase& c : kNeedles) {
        const render::Image dial = draw(c.gauge, c.token, c.away);
        const gauge::Needle& n = needle(c.gauge, c.element);
        const records::NeedleTable table = records::needle_table_of(n);
        for (std::uint32_t i = 0; i < n.table_entries; ++i) {
            const gauge::NonlinearityEntry& point = n.table[i];
            SCOPED_TRACE(std::string(c.gauge) + " table point " + std::to_string(point.x) + "," +
                         std::to_string(point.y));
            const double reach = std::hypot(point.x - n.common.x, point.y - n.common.y);
            for (double radius : {reach, reach + 4}) {
                const Polar at = polar(n.common, radius, table.angle(point.value));
                EXPECT_TRUE(render_test::any_near(dial, at.x, at.y, 1, is_bright))
                    << "at radius " << radius;
            }
        }
    }
}

// The needle covers a probe on its reading's line that it leaves dark when it
// shows another reading.
TEST_F(SystemsPictures, NeedlesLieOnTheirReadingsLine) {
    for (const NeedleCase& c : kNeedles) {
        const gauge::Needle& n = needle(c.gauge, c.element);
        const records::NeedleTable table = records::needle_table_of(n);
        const render::Image away = draw(c.gauge, c.token, c.away);
        for (std::uint32_t i = 0; i < n.table_entries; i += n.table_entries - 1) {
            const double reading = n.table[i].value;
            SCOPED_TRACE(std::string(c.gauge) + " at " + std::to_string(reading));
            // The host value that the callback turns into the reading.
            const double value = c.token == ids::token::kOilTemperature ? reading + 459.67
                                 : c.token == ids::token::kOilPressure  ? reading * 144
                                 : c.token == ids::token::kFuelPressure ? reading * 1440
                                 : c.token == ids::token::kOutsideAirTemperature
                                     ? (reading - 32) / 1.8 / 256
                                     : reading;
            const render::Image shown = draw(c.gauge, c.token, value);
            // The thermometer's face is dark along its end readings between the
            // hub and the Celsius numerals.
            const double radius = c.gauge == std::string("TempAir") ? 30 : 20;
            const Polar at = polar(n.common, radius, table.angle(reading));
            EXPECT_GE(render_test::count_in(shown, at.x - 2, at.y - 2, 5, 5, is_bright), 10);
            EXPECT_LE(render_test::count_in(away, at.x - 2, at.y - 2, 5, 5, is_bright), 3);
        }
    }
}

// The centre of the white label pixels beside the lubber line, in gauge
// columns, or nothing when no label shows there.
std::optional<double> label_beside_lubber(const render::Image& compass) {
    constexpr int kCardX = 22, kCardY = 41, kLubber = 36;
    std::optional<int> first, last;
    for (int x = kLubber - 12; x <= kLubber + 2 + 12; ++x) {
        if (x >= kLubber && x <= kLubber + 2) continue;
        for (int y = 2; y <= 16; ++y) {
            if (!is_bright(compass.pixel(kCardX + x, kCardY + y))) continue;
            first = std::min(first.value_or(x), x);
            last = std::max(last.value_or(x), x);
        }
    }
    if (!first) return std::nullopt;
    return kCardX + (*first + *last + 1) / 2.0;
}

TEST_F(SystemsPictures, CompassShowsTheHeadingUnderTheLubberLine) {
    constexpr double kLubberCentre = 22 + 37.5;
    for (double heading : {0.0, 90.0, 180.0, 210.0, 270.0, 300.0, 330.0, 360.0, 400.0}) {
        SCOPED_TRACE(heading);
        const render::Image compass = draw("Wiskey", ids::token::kCompassHeading, heading);
        const std::optional<double> label = label_beside_lubber(compass);
        ASSERT_TRUE(label.has_value());
        EXPECT_NEAR(*label, kLubberCentre, 2.0);
        // The lubber line is white over the card's whole height.
        for (int y = 41; y < 41 + 30; ++y)
            EXPECT_TRUE(is_bright(compass.pixel(22 + 37, y))) << "row " << y;
    }
    // Halfway between two labels none stands by the line.
    EXPECT_FALSE(label_beside_lubber(draw("Wiskey", ids::token::kCompassHeading, 15)));
}

// The first and last row of the mark's white bar, in gauge rows.
std::optional<std::pair<int, int>> bar_rows(const render::Image& picture, int column) {
    std::optional<std::pair<int, int>> rows;
    for (int y = 0; y < picture.height(); ++y) {
        if (!is_bright(picture.pixel(column, y))) continue;
        if (!rows) rows = {y, y};
        rows->second = y;
    }
    return rows;
}

TEST_F(SystemsPictures, FlapAndTrimMarksStandWhereTheirValuesPutThem) {
    constexpr double kFlapPixelsPerUnit = 0.005798693;
    struct Case {
        const char* gauge;
        std::uint32_t token;
        double value;
        int top;  // of the mark; its bar is rows 2 to 7 below
    };
    const Case cases[] = {
        {"Flap", ids::token::kFlapPosition, 0, 0},
        {"Flap", ids::token::kFlapPosition, 24 / kFlapPixelsPerUnit, 24},
        {"Flap", ids::token::kFlapPosition, 75 / kFlapPixelsPerUnit, 75},
        {"trim", ids::token::kTrimPosition, 0, 44},
        {"trim", ids::token::kTrimPosition, 0.2, 64},
        {"trim", ids::token::kTrimPosition, -0.2, 24},
        {"trim", ids::token::kTrimPosition, -0.44, 0},
        {"trim", ids::token::kTrimPosition, 0.40, 84},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.gauge) + " at " + std::to_string(c.value));
        const gauge::Element& mark = *place(c.gauge).element(2).element;
        const render::Image picture = draw(c.gauge, c.token, c.value);
        for (int column : {mark.x, mark.x + 13}) {
            const auto rows = bar_rows(picture, column);
            ASSERT_TRUE(rows.has_value()) << "column " << column;
            EXPECT_EQ(rows->first, c.top + 2) << "column " << column;
            EXPECT_EQ(rows->second, c.top + 7) << "column " << column;
        }
        // Nothing white beside the mark.
        if (mark.x > 0) {
            EXPECT_FALSE(bar_rows(picture, mark.x - 1).has_value());
        }
        EXPECT_FALSE(bar_rows(picture, mark.x + 14).has_value());
    }
    // All the way down, the flap mark has left the scale.
    EXPECT_FALSE(bar_rows(draw("Flap", ids::token::kFlapPosition, 16383), 5).has_value());
}

}  // namespace
