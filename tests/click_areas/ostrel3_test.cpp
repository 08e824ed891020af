// Every click area of the VOR 2 / tachometer combination, probed on all four
// sides, and its TO/FROM window, tachometer and trim wheel given values
// between the named cases.
#include <gtest/gtest.h>

#include "shared_tables.h"

namespace {

using namespace click_areas;

constexpr const char* kModule = "Ostrel3";
constexpr std::int32_t kHand = 5;
constexpr std::uint32_t kClick = 0x20000000, kRepeat = 0x20200000;

// Elements: 1 background, 2 tachometer dial, 3 its needle, 4 VOR 2 face,
// 5 card, 6 TO/FROM, 7 deviation needle, 8 index. The toggle area comes first
// in the list, so it takes the part of the knob's right half that it covers
// (x 50 to 65, y 232 to 249).
TEST(Ostrel3ClickAreas, Vor2Rpm) {
    const Action toggle = shows({{.element = 2, .hidden = false},
                                 {.element = 3, .hidden = false},
                                 {.element = 4, .hidden = true},
                                 {.element = 5, .hidden = true},
                                 {.element = 6, .hidden = true},
                                 {.element = 7, .hidden = true},
                                 {.element = 8, .hidden = true}});
    std::vector<Area> areas = {
        {"face toggle", {50, 50, 200, 200}, kHand, kClick, toggle},
        {"toggle over the knob",
         {50, 232, 16, 18},
         kHand,
         kClick,
         toggle,
         {"knob right half", "face toggle", "face toggle", "knob right half"}},
    };
    for (Area& half : knob_halves("knob left half", "knob right half", {2, 232, 32, 64}, 0x10080,
                                  0x10081, kRepeat))
        areas.push_back(half);
    probe(kModule, {"Vor2rpm", {}, areas});
}

TEST(Ostrel3ClickAreas, TrimWheelTakesNoClick) {
    probe_no_areas(kModule, "TrimMove", {0, 0, 10, 93});
}

TEST(Ostrel3Values, Vor2ToFromAndTachometer) {
    read_cases(kModule, "Vor2rpm", {}, vor2_to_from_cases(52, 6));
    // The tachometer face shown, so its needle is drawn.
    read_cases(kModule, "Vor2rpm", {{click_at({150, 150})}}, tachometer_cases(3));
}

// TrimMove element 2: the wheel frame. The reading is trunc(trim x 2000) kept
// to its low 8 bits, signed. Each case starts at trim 0, whose first
// update only takes the reading.
TEST(Ostrel3Values, TrimWheelReading) {
    auto frames = [](std::vector<double> trims, std::vector<std::int32_t> images) {
        std::vector<Reading> steps;
        for (std::size_t i = 0; i < trims.size(); ++i)
            steps.push_back({{number(783, trims[i])}, {.element = 2, .image = images[i]}});
        return steps;
    };
    const std::vector<ReadingCase> cases = {
        {"rising readings step down", frames({0, 0.0006, 0.0011, 0.0016}, {0, 4, 3, 2})},
        {"falling readings step up and wrap after 4",
         frames({0, -0.0006, -0.0011, -0.0016, -0.0021, -0.0026}, {0, 1, 2, 3, 4, 0})},
        {"less than one reading moves nothing", frames({0, 0.0004}, {0, 0})},
        {"negative fractions truncate toward zero", frames({0, -0.0004}, {0, 0})},
        {"reading 256 keeps 8 bits: equal to 0", frames({0, 0.1282}, {0, 0})},
        {"reading 257 keeps 8 bits: 1", frames({0, 0.1287}, {0, 4})},
        {"reading 800 keeps 8 bits: 32, one step", frames({0, 0.4}, {0, 4})},
        {"reading 126 to 128 wraps to -128: steps up", frames({0, 0.0634, 0.0641}, {0, 4, 0})},
        {"reading -128 to -129 wraps to 127: steps down", frames({0, -0.0641, -0.0645}, {0, 1, 0})},
    };
    read_cases(kModule, "TrimMove", {}, cases);
}

}  // namespace
