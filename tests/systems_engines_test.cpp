// The engine strips and the display-only indicators of Ostrel2 end to end: the
// module loaded through the host, driven by host variables as the simulator
// drives it, its declarations checked against the instruments' own figures.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "host.h"
#include "ids.h"
#include "module_fixture.h"

namespace {

using namespace ids::token;
using gauge::Element;
using gauge::FailureEntry;
using host::Point;

// A quiet NaN, used as input to check how each indicator handles a value that is not a number; the
// expected readings differ per gauge, 0 or the lower limit.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// Elements in drawing order, per gauge.
enum OilStrip { kOilTemperatureNeedle = 2, kOilPressureNeedle, kOilGlass };
// Numbers are positions in the placement's element list, 1 being the strip itself, so the needles
// start at 2 and the glass comes last, after the right tank needle.
enum FuelStrip { kLeftTankNeedle = 2, kFuelPressureNeedle, kRightTankNeedle, kFuelGlass };
// The indicators have exactly two elements, the root and this one at depth 1, as
// RootsAreStaticImagesAtTheOrigin asserts.
constexpr int kShown = 2;  // the card, the needle or the mark under each indicator's root

// Fixture over the loaded Ostrel2 module; its helpers reach either the host's drawn state of an
// element (through updated) or the module's declaration record for it (through element and
// record).
class SystemsIndicators : public test::ModuleFixture {
  protected:
    SystemsIndicators() : ModuleFixture("Ostrel2") {}

    // Sets the variable, updates the gauge and returns the element's value.
    double shown(const std::string& gauge, int element, std::uint32_t token, double value,
                 int axis = 0) {
        set(token, value);
        // The variable is set before the update so the value read comes from this call's input;
        // axis 0 is the first value, axis 1 the second, which sliders use for their y variable.
        return updated(gauge, element).values[axis];
    }
    // Returns the module's declared record, not the host's drawn state, so tests can read declared
    // fields such as bitmap, position, children and failures.
    Element& element(const std::string& gauge, int number) {
        return element_record(place(gauge), number);
    }
    template <typename Record>
    Record& record(const std::string& gauge, int number) {
        // The caller must name the record type that matches the element's kind; the tests then
        // confirm the kind through common.kind.
        return *gauge::as<Record>(&element(gauge, number));
    }
};

// The failure list an element points to, without its end entry.
std::vector<std::pair<std::uint32_t, std::uint32_t>> failures_of(const Element& element) {
    // Pairs of (key, action) in list order, so a comparison also checks the order of entries.
    std::vector<std::pair<std::uint32_t, std::uint32_t>> list;
    // A null list gives an empty result, and a key of 0 is the end entry, which is not included.
    for (const FailureEntry* entry = element.failures; entry != nullptr && entry->key != 0;
         ++entry) {
        list.emplace_back(entry->key, entry->action);
        // Checked as the list is walked, so a non-zero reserved field fails inside whichever test
        // called this.
        EXPECT_EQ(entry->reserved, 0u);
    }
    return list;
}

// Each needle converts the host's unit and stays within its limits; a value on
// a limit passes unchanged, NaN reads as 0 before limiting, infinities stop at
// the limits.
TEST_F(SystemsIndicators, StripNeedlesConvertAndLimitTheirVariables) {
    struct Case {
        const char* gauge;
        int element;
        std::uint32_t token;
        double value;
        double expected;
    };
    // Worked limits: 700 R gives 240.33 F and passes; 720 R gives 260.33 and stops at 260; 519.67
    // R gives 60 and rises to 75. Oil pressure 3601 / 144 is about 25.007 and passes, 3600 is
    // exactly 25 on the limit. Fuel pressure 720 / 1440 is 0.5.
    const Case cases[] = {
        // Oil temperature: degrees Rankine less 459.67, within 75 to 260 F.
        {"EngineL", kOilTemperatureNeedle, kOilTemperature, 800, 260},
        {"EngineL", kOilTemperatureNeedle, kOilTemperature, 720, 260},
        {"EngineL", kOilTemperatureNeedle, kOilTemperature, 700, 700 - 459.67},
        {"EngineL", kOilTemperatureNeedle, kOilTemperature, 519.67, 75},
        {"EngineL", kOilTemperatureNeedle, kOilTemperature, 0, 75},
        {"EngineL", kOilTemperatureNeedle, kOilTemperature, 259.5 + 459.67,
         259.5 + 459.67 - 459.67},
        {"EngineL", kOilTemperatureNeedle, kOilTemperature, 75.5 + 459.67, 75.5 + 459.67 - 459.67},
        {"EngineL", kOilTemperatureNeedle, kOilTemperature, kNaN, 75},
        {"EngineL", kOilTemperatureNeedle, kOilTemperature, kInf, 260},
        {"EngineL", kOilTemperatureNeedle, kOilTemperature, -kInf, 75},
        {"EngineL", kOilTemperatureNeedle, kOilTemperature, 1e308, 260},
        // Oil pressure: pounds per square foot over 144, within 25 to 90 psi.
        {"EngineL", kOilPressureNeedle, kOilPressure, 0, 25},
        {"EngineL", kOilPressureNeedle, kOilPressure, 3599, 25},
        {"EngineL", kOilPressureNeedle, kOilPressure, 3600, 25},
        {"EngineL", kOilPressureNeedle, kOilPressure, 3601, 3601 / 144.0},
        {"EngineL", kOilPressureNeedle, kOilPressure, 7200, 50},
        {"EngineL", kOilPressureNeedle, kOilPressure, 12959, 12959 / 144.0},
        {"EngineL", kOilPressureNeedle, kOilPressure, 12960, 90},
        {"EngineL", kOilPressureNeedle, kOilPressure, 14400, 90},
        {"EngineL", kOilPressureNeedle, kOilPressure, kNaN, 25},
        {"EngineL", kOilPressureNeedle, kOilPressure, kInf, 90},
        {"EngineL", kOilPressureNeedle, kOilPressure, -kInf, 25},
        // Fuel quantity, both tanks: gallons as they come, within 0 to 30; 25 is
        // the F mark and a fuller tank passes it.
        {"EngineR", kLeftTankNeedle, kLeftMainTank, -1, 0},
        {"EngineR", kLeftTankNeedle, kLeftMainTank, 0, 0},
        {"EngineR", kLeftTankNeedle, kLeftMainTank, 25, 25},
        {"EngineR", kLeftTankNeedle, kLeftMainTank, 28, 28},
        {"EngineR", kLeftTankNeedle, kLeftMainTank, 30, 30},
        {"EngineR", kLeftTankNeedle, kLeftMainTank, 31, 30},
        {"EngineR", kLeftTankNeedle, kLeftMainTank, kNaN, 0},
        {"EngineR", kLeftTankNeedle, kLeftMainTank, -kInf, 0},
        {"EngineR", kRightTankNeedle, kRightMainTank, 12.5, 12.5},
        {"EngineR", kRightTankNeedle, kRightMainTank, 30.0001, 30},
        {"EngineR", kRightTankNeedle, kRightMainTank, -0.0001, 0},
        {"EngineR", kRightTankNeedle, kRightMainTank, kInf, 30},
        {"EngineR", kRightTankNeedle, kRightMainTank, kNaN, 0},
        // Fuel pressure: over 1440, within 0 to 10.
        {"EngineR", kFuelPressureNeedle, kFuelPressure, 720, 0.5},
        {"EngineR", kFuelPressureNeedle, kFuelPressure, 7200, 5},
        {"EngineR", kFuelPressureNeedle, kFuelPressure, 14400, 10},
        {"EngineR", kFuelPressureNeedle, kFuelPressure, 14401, 10},
        {"EngineR", kFuelPressureNeedle, kFuelPressure, 20000, 10},
        {"EngineR", kFuelPressureNeedle, kFuelPressure, 0, 0},
        {"EngineR", kFuelPressureNeedle, kFuelPressure, -1, 0},
        {"EngineR", kFuelPressureNeedle, kFuelPressure, kNaN, 0},
        {"EngineR", kFuelPressureNeedle, kFuelPressure, -kInf, 0},
        {"EngineR", kFuelPressureNeedle, kFuelPressure, 1e300, 10},
    };
    for (const Case& c : cases) {
        // Names the gauge, element and input, so a failure inside the loop says which case it was.
        SCOPED_TRACE(std::string(c.gauge) + " element " + std::to_string(c.element) + " at " +
                     std::to_string(c.value));
        // Exact equality, so each expected value is written as the same expression the conversion
        // uses, for example 259.5 + 459.67 - 459.67 rather than 259.5, to get the same rounding
        // bit for bit.
        EXPECT_EQ(shown(c.gauge, c.element, c.token, c.value), c.expected);
    }
    // Every tank needle reads its own tank.
    host.variables().set_number(kLeftMainTank, 4);
    // Two different amounts, so a tank needle that read the other tank would show the wrong
    // number.
    host.variables().set_number(kRightMainTank, 21);
    host::Placement& fuel = place("EngineR");
    // One update after both variables are set: both needles must be correct from that single
    // update.
    host.update(fuel);
    EXPECT_EQ(fuel.element(kLeftTankNeedle).values[0], 4);
    EXPECT_EQ(fuel.element(kRightTankNeedle).values[0], 21);
}

// Each strip is one chain: strip, needles left to right, glass on top.
TEST_F(SystemsIndicators, StripsAreChainsOfTheirDialsUnderOneFailureList) {
    struct Needle {
        int number;
        std::int32_t x;
        std::uint32_t token;
        // Each row is a point on the strip where the needle stands for a value; all sit at y 24.
        std::vector<std::array<double, 3>> table;  // x, y, value
    };
    struct Strip {
        const char* gauge;
        std::uint32_t strip_bitmap;
        std::vector<Needle> needles;
    };
    const Strip strips[] = {
        {"EngineL",
         0x104,
         {{kOilTemperatureNeedle, 242, 416, {{219, 24, 75}, {248, 24, 180}, {298, 24, 260}}},
          {kOilPressureNeedle, 554, 418, {{502, 24, 25}, {555, 24, 60}, {608, 24, 90}}}}},
        {"EngineR",
         0x107,
         {{kLeftTankNeedle, 85, 304, {{33, 24, 0}, {79, 24, 10}, {115, 24, 20}, {138, 24, 25}}},
          {kFuelPressureNeedle,
           398,
           425,
           {{342, 24, 0}, {397, 24, 5}, {430, 24, 8}, {450, 24, 10}}},
          {kRightTankNeedle,
           710,
           303,
           {{655, 24, 0}, {698, 24, 10}, {735, 24, 20}, {761, 24, 25}}}}},
    };
    // Every element of each strip points to a list with these entries in this order.
    const std::vector<std::pair<std::uint32_t, std::uint32_t>> kStripFailures = {{20, 2}, {10, 1}};
    // Each strip's list pointer is kept so that, after the loop, the two strips can be compared.
    const FailureEntry* lists[2] = {};
    for (int s = 0; s < 2; ++s) {
        const Strip& strip = strips[s];
        SCOPED_TRACE(strip.gauge);
        host::Placement& placed = place(strip.gauge);
        // The strip root and the glass on top of the needles: EngineL has 2 needles and 4
        // elements, EngineR has 3 needles and 5 elements.
        const int count = static_cast<int>(strip.needles.size()) + 2;
        ASSERT_EQ(placed.elements().size(), static_cast<std::size_t>(count));
        for (int n = 1; n <= count; ++n) {
            const Element& e = element(strip.gauge, n);
            // Element 1 is at depth 0 and each following element is one deeper, which only a chain
            // of single children gives.
            EXPECT_EQ(placed.element(n).depth, n - 1) << "a chain: each the only child of the last";
            if (n < count) {
                // The children array holds the next element and then a null end entry; checking
                // the second slot rules out a second child.
                ASSERT_NE(e.children, nullptr);
                EXPECT_EQ(e.children[0], placed.element(n + 1).element);
                EXPECT_EQ(e.children[1], nullptr);
            } else {
                EXPECT_EQ(e.children, nullptr);
            }
            EXPECT_EQ(failures_of(e), kStripFailures) << "element " << n;
            // The same pointer, not just equal contents: every element of a strip shares its
            // root's list.
            EXPECT_EQ(e.failures, element(strip.gauge, 1).failures) << "one list per strip";
        }
        const Element& root = element(strip.gauge, 1);
        EXPECT_EQ(root.kind, gauge::kStaticImage);
        EXPECT_EQ(root.bitmap, strip.strip_bitmap);
        EXPECT_EQ(root.image_flags, 0x4002u);
        const Element& glass = element(strip.gauge, count);
        EXPECT_EQ(glass.kind, gauge::kStaticImage);
        EXPECT_EQ(glass.bitmap, 0x105u);
        EXPECT_EQ(glass.x, 0);
        EXPECT_EQ(glass.y, 0);
        EXPECT_EQ(glass.image_flags, 0x4001u);
        for (const Needle& n : strip.needles) {
            SCOPED_TRACE("needle element " + std::to_string(n.number));
            // The common record is reached through the needle record's common member, so the kind
            // is checked there after the cast.
            const auto& needle = record<gauge::Needle>(strip.gauge, n.number);
            EXPECT_EQ(needle.common.kind, gauge::kNeedle);
            EXPECT_EQ(needle.common.bitmap, 0x106u);
            EXPECT_EQ(needle.common.x, n.x);
            EXPECT_EQ(needle.common.y, 94);
            EXPECT_EQ(needle.common.offset_x, 8);
            EXPECT_EQ(needle.common.offset_y, 5);
            EXPECT_EQ(needle.common.image_flags, 0x4003u);
            EXPECT_EQ(needle.variable.token, n.token);
            EXPECT_EQ(needle.max_degrees_per_update, 6u);
            const bool has_callback = needle.callback != nullptr;
            EXPECT_TRUE(has_callback);
            // Fatal when the size differs, so the loop below never indexes past the declared
            // table.
            ASSERT_EQ(needle.table_entries, n.table.size());
            for (std::size_t i = 0; i < n.table.size(); ++i) {
                EXPECT_EQ(needle.table[i].x, n.table[i][0]) << "entry " << i;
                EXPECT_EQ(needle.table[i].y, n.table[i][1]) << "entry " << i;
                EXPECT_EQ(needle.table[i].value, n.table[i][2]) << "entry " << i;
            }
        }
        lists[s] = root.failures;
    }
    // The two strips have lists with equal contents but separate storage.
    EXPECT_NE(lists[0], lists[1]) << "each strip has a list of its own";
    // The two tank needles share one callback; the others each have their own.
    const auto& left = record<gauge::Needle>("EngineR", kLeftTankNeedle);
    const auto& right = record<gauge::Needle>("EngineR", kRightTankNeedle);
    const auto& pressure = record<gauge::Needle>("EngineR", kFuelPressureNeedle);
    // The callbacks are copied out before comparison, so the assertions compare function pointers,
    // not records.
    const gauge::ElementCallback left_callback = left.callback, right_callback = right.callback,
                                 pressure_callback = pressure.callback;
    // Both tank needles show gallons as they come, so one callback serves both; fuel pressure
    // divides by 1440 and has its own.
    EXPECT_EQ(left_callback, right_callback);
    EXPECT_NE(left_callback, pressure_callback);
}

TEST_F(SystemsIndicators, CompassCardShowsThreeSixtyLessTheHeading) {
    struct Case {
        double heading, card;
    };
    // Inside 0 to 360 the card shows 360 less the heading: 359.5 gives 0.5 and 360 gives 0.
    // Anything outside, including -0.01, 361, NaN and both infinities, shows 0.
    const Case cases[] = {
        {0, 360},     {90, 270}, {180, 180}, {270, 90},  {359, 1},
        {359.5, 0.5}, {360, 0},  {361, 0},   {-5, 0},    {-0.01, 0},
        {kNaN, 0},    {kInf, 0}, {-kInf, 0}, {1e300, 0}, {-1e300, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.heading);
        EXPECT_EQ(shown("Wiskey", kShown, kCompassHeading, c.heading), c.card);
        // The second value reads 1 for every heading, whatever the first value does.
        EXPECT_EQ(place("Wiskey").element(kShown).values[1], 1) << "the card height callback";
    }
    const auto& card = record<gauge::MovingImage>("Wiskey", kShown);
    EXPECT_EQ(card.common.kind, gauge::kMovingImage);
    EXPECT_EQ(card.common.bitmap, 0x111u);
    EXPECT_EQ(card.common.x, 22);
    EXPECT_EQ(card.common.y, 41);
    EXPECT_EQ(card.common.image_flags, 0x3u);
    EXPECT_EQ(card.x_variable.token, 83u);
    EXPECT_EQ(card.x_min, 0.0);
    EXPECT_EQ(card.x_max, 360.0);
    EXPECT_EQ(card.y_variable.token, 0u);
    EXPECT_EQ(card.y_min, 0.0);
    EXPECT_EQ(card.y_max, 0.0);
    // The card's list has a single entry, unlike the strips' two.
    EXPECT_EQ(failures_of(card.common),
              (std::vector<std::pair<std::uint32_t, std::uint32_t>>{{12, 1}}));
}

TEST_F(SystemsIndicators, AirTemperatureNeedleShowsFahrenheitWithinItsDial) {
    struct Case {
        double value, fahrenheit;
    };
    // The input is scaled by 256 and 1.8, then 32 is added, and the result is kept within -60 to
    // 160 F: 0.25 gives 64 × 1.8 + 32 = 147.2, 0.3 gives 170.24 and stops at 160, and -0.2 gives
    // -60.16 and rises to -60. NaN shows 0, which is neither 32 nor a limit.
    const Case cases[] = {
        {0, 32},       {0.1, 0.1 * 256 * 1.8 + 32},
        {0.25, 147.2}, {0.3, 160},
        {-0.2, -60},   {-0.1, -0.1 * 256 * 1.8 + 32},
        {1, 160},      {-1, -60},
        {kNaN, 0},     {kInf, 160},
        {-kInf, -60},  {1e300, 160},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        // Compared within a few units in the last place, since an expression such as 0.1 * 256 *
        // 1.8 + 32 can round differently from the module's own order of operations.
        EXPECT_DOUBLE_EQ(shown("TempAir", kShown, kOutsideAirTemperature, c.value), c.fahrenheit);
    }
    // A written-out anchor for the same case: 0.1 × 256 = 25.6, × 1.8 = 46.08, + 32 = 78.08.
    EXPECT_NEAR(shown("TempAir", kShown, kOutsideAirTemperature, 0.1), 78.08, 1e-9);

    const auto& needle = record<gauge::Needle>("TempAir", kShown);
    EXPECT_EQ(needle.common.bitmap, 0x136u);
    EXPECT_EQ(needle.common.x, 150);
    EXPECT_EQ(needle.common.y, 150);
    EXPECT_EQ(needle.common.offset_x, 10);
    EXPECT_EQ(needle.common.offset_y, 10);
    EXPECT_EQ(needle.common.image_flags, 0x3u);
    EXPECT_EQ(needle.variable.token, 350u);
    EXPECT_EQ(needle.max_degrees_per_update, 6u);
    EXPECT_EQ(failures_of(needle.common),
              (std::vector<std::pair<std::uint32_t, std::uint32_t>>{{20, 2}}));
    // Five dial points from -60 to 160 F. Their x runs up and then back down, following the circle
    // of the dial.
    const std::array<double, 3> table[] = {
        {92, 237, -60}, {52, 118, 0}, {156, 50, 60}, {250, 132, 120}, {229, 216, 160}};
    ASSERT_EQ(needle.table_entries, std::size(table));
    for (std::size_t i = 0; i < std::size(table); ++i) {
        EXPECT_EQ(needle.table[i].x, table[i][0]) << "entry " << i;
        EXPECT_EQ(needle.table[i].y, table[i][1]) << "entry " << i;
        EXPECT_EQ(needle.table[i].value, table[i][2]) << "entry " << i;
    }
}

// The marks are sliders: the host moves them by the variable times the scale,
// with no code of the module between.
TEST_F(SystemsIndicators, FlapAndTrimMarksTravelByTheirScales) {
    const auto& flap = record<gauge::Slider>("Flap", kShown);
    const auto& trim = record<gauge::Slider>("trim", kShown);
    struct Mark {
        const char* gauge;
        const gauge::Slider& slider;
        std::uint32_t bitmap;
        std::int32_t x, y;
        std::uint32_t token;
        double scale;
        std::uint32_t flags;
    };
    // Flap: 16383 × 0.005798693 is about 95, the full height of the gauge. Trim: 100 pixels per
    // unit, from a mark resting at y 44.
    for (const Mark& m : {Mark{"Flap", flap, 0x154, 0, 0, 330, 0.005798693, 0x3},
                          Mark{"trim", trim, 0x191, 10, 44, 783, 100.0, 0x83}}) {
        SCOPED_TRACE(m.gauge);
        EXPECT_EQ(m.slider.common.kind, gauge::kSlider);
        EXPECT_EQ(m.slider.common.bitmap, m.bitmap);
        EXPECT_EQ(m.slider.common.x, m.x);
        EXPECT_EQ(m.slider.common.y, m.y);
        EXPECT_EQ(m.slider.common.image_flags, m.flags);
        EXPECT_EQ(m.slider.common.failures, nullptr);
        EXPECT_EQ(m.slider.x_variable.token, 0u);
        EXPECT_EQ(m.slider.x_scale, 0.0);
        EXPECT_EQ(m.slider.y_variable.token, m.token);
        EXPECT_EQ(m.slider.y_scale, m.scale);
    }
    struct Case {
        const char* gauge;
        double value;
        double top;  // of the mark, in gauge pixels
    };
    // Top = y + value × scale. Flap 8192 gives 47.5. Trim 0.2 gives 44 + 20 = 64, -0.44 gives 0,
    // and 0.40 gives 84.
    const Case cases[] = {
        {"Flap", 0, 0},    {"Flap", 16383, 95}, {"Flap", 8192, 47.5}, {"trim", 0, 44},
        {"trim", 0.2, 64}, {"trim", -0.2, 24},  {"trim", -0.44, 0},   {"trim", 0.40, 84},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.gauge) + " at " + std::to_string(c.value));
        const gauge::Slider& slider = std::string(c.gauge) == "Flap" ? flap : trim;
        // Axis 1, because only the y variable is set; the x variable has token 0 and a scale of 0.
        const double value = shown(c.gauge, kShown, slider.y_variable.token, c.value, 1);
        // The value passes through unchanged, since no callback of the module sits between the
        // variable and the mark.
        EXPECT_EQ(value, c.value);
        // Within 0.01, because the flap scale is rounded and 16383 × scale is about 95.00000, not
        // exactly 95.
        EXPECT_NEAR(slider.common.y + value * slider.y_scale, c.top, 0.01);
    }
}

TEST_F(SystemsIndicators, RootsAreStaticImagesAtTheOrigin) {
    struct Case {
        const char* gauge;
        std::uint32_t bitmap, flags;
    };
    const Case cases[] = {
        {"Wiskey", 0x110, 0x1},
        {"TempAir", 0x135, 0x1},
        {"Flap", 0x153, 0x1},
        {"trim", 0x190, 0x81},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gauge);
        host::Placement& placed = place(c.gauge);
        // Exactly two elements: the root and the one shown at depth 1, so kShown is the only
        // child.
        ASSERT_EQ(placed.elements().size(), 2u);
        const Element& root = element(c.gauge, 1);
        EXPECT_EQ(root.kind, gauge::kStaticImage);
        EXPECT_EQ(root.bitmap, c.bitmap);
        EXPECT_EQ(root.x, 0);
        EXPECT_EQ(root.y, 0);
        EXPECT_EQ(root.image_flags, c.flags);
        EXPECT_EQ(root.failures, nullptr);
        EXPECT_EQ(placed.element(2).depth, 1);
    }
}

// Nothing of these six takes a click or changes the cursor; the indicators have
// a tooltip over their whole area, the strips none.
TEST_F(SystemsIndicators, NoClicksAndATooltipOverEachIndicator) {
    struct Case {
        const char* gauge;
        int width, height;
        std::uint32_t help_id;
    };
    const Case cases[] = {
        {"EngineL", 800, 109, 0},
        {"EngineR", 800, 109, 0},
        {"Wiskey", 118, 124, ids::help::kMagneticCompass},
        {"TempAir", 302, 302, ids::help::kOutsideAirThermometer},
        {"Flap", 45, 95, ids::help::kFlapIndicator},
        {"trim", 45, 94, ids::help::kTrimIndicator},
    };
    // Pins the help constants to their numbers; the cases below compare against the same
    // constants, so without these lines a change in ids.h would still pass.
    EXPECT_EQ(ids::help::kMagneticCompass, 0xAB77u);
    EXPECT_EQ(ids::help::kOutsideAirThermometer, 0xAA1Au);
    EXPECT_EQ(ids::help::kFlapIndicator, 0xA015u);
    EXPECT_EQ(ids::help::kTrimIndicator, 0xA02Eu);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gauge);
        host::Placement& placed = place(c.gauge);
        // The four corners and the centre probe the whole width × height area, edges included.
        const Point points[] = {{0, 0},
                                {c.width - 1, 0},
                                {0, c.height - 1},
                                {c.width - 1, c.height - 1},
                                {c.width / 2, c.height / 2}};
        for (const Point point : points) {
            EXPECT_EQ(placed.mouse().help_at(point), c.help_id) << point.x << "," << point.y;
            EXPECT_EQ(placed.mouse().cursor_at(point), gauge::kCursorNone);
            // A click that the gauge does not take returns false, and no key event may come from
            // it.
            EXPECT_FALSE(host.click(placed, point)) << point.x << "," << point.y;
        }
        // One 0 x 0 parent and its end: no child anywhere.
        const gauge::MouseRect* rects = placed.gauge().mouse_rects;
        EXPECT_EQ(rects[0].kind, gauge::kMouseParent);
        EXPECT_EQ(rects[0].width, 0u);
        EXPECT_EQ(rects[0].height, 0u);
        EXPECT_EQ(rects[0].cursor, gauge::kCursorNone);
        EXPECT_EQ(rects[0].help_id, c.help_id);
        EXPECT_EQ(rects[1].kind, gauge::kMouseEndParent);
        EXPECT_EQ(rects[2].kind, gauge::kMouseEnd);
    }
    // Across all six gauges and every probed click, no key event may have gone out.
    EXPECT_TRUE(log.key_events().empty());
}

}  // namespace
