// Every click area of the flight instruments, probed on all four sides, and the
// needles and windows given values between the named cases.
#include <gtest/gtest.h>

#include "shared_tables.h"

namespace {

using namespace click_areas;

// kModule is the module that every probe and reading loads. Each probe point and each case gets a
// fresh Bench, so nothing set in one case carries into the next.
constexpr const char* kModule = "Ostrel0";
// kRepeat is the mouse flag word that each knob half must carry. probe_point compares it with the
// child rectangle's flags.
constexpr std::uint32_t kRepeat = 0x20200000;

// probe checks each area that knob_halves returns, on its first and last rows and columns, two
// corners and the pixel beyond each side.
TEST(Ostrel0ClickAreas, AltimeterKnob) {
    probe(kModule, {"Altimetro",
                    {},
                    knob_halves("knob left half", "knob right half", {6, 241, 32, 64}, 0x1015C,
                                0x1015B, kRepeat)});
}

TEST(Ostrel0ClickAreas, GyroKnobs) {
    // Both knobs' halves go into one list because find looks up an area's neighbours by name only
    // within the one GaugeAreas table being probed.
    std::vector<Area> areas = knob_halves("left knob, left half", "left knob, right half",
                                          {0, 252, 32, 64}, 0x10156, 0x10155, kRepeat);
    for (Area& half : knob_halves("right knob, left half", "right knob, right half",
                                  {260, 255, 32, 64}, 0x10158, 0x10157, kRepeat))
        areas.push_back(half);
    probe(kModule, {"Gyro", {}, areas});
}

TEST(Ostrel0ClickAreas, DialsTakeNoClick) {
    // Each dial is clicked at the top-left, centre and bottom-right of a 302 by 302 box. Every
    // mouse rectangle it has must be a parent.
    for (const char* gauge : {"Vsi", "Asi", "Rpm", "Turn"})
        probe_no_areas(kModule, gauge, {0, 0, 302, 302});
}

TEST(Ostrel0Values, NeedleLimits) {
    // Each row lists a gauge, an element, a token, the value set and the value shown. The Vsi
    // needle scales by 0.769 up to ±2600 (2600 shows 1999.4), yet ±2601 shows ±2000. The scale
    // therefore holds only within the limit. Asi holds between 0 and 180, and Turn holds between
    // -900 and 900.
    read_values(kModule, {
                             {"Vsi", 2, 65, 2600, 2600 * 0.769},
                             {"Vsi", 2, 65, 2601, 2000},
                             {"Vsi", 2, 65, -2600, -2600 * 0.769},
                             {"Vsi", 2, 65, -2601, -2000},
                             {"Asi", 2, 61, 180, 180},
                             {"Asi", 2, 61, 180.5, 180},
                             {"Asi", 2, 61, 179.5, 179.5},
                             {"Asi", 2, 61, -0.5, 0},
                             {"Asi", 2, 61, 0.5, 0.5},
                             {"Turn", 4, 70, 900, 900},
                             {"Turn", 4, 70, 900.5, 900},
                             {"Turn", 4, 70, -900, -900},
                             {"Turn", 4, 70, -900.5, -900},
                             {"Turn", 4, 70, 899.5, 899.5},
                             {"Turn", 2, 279, 2.5, 2.5},
                         });
    // Here the Rpm needle is element 2. Ostrel1's Rpm2 and Ostrel3's Vor2rpm use the same shared
    // case list with element 3.
    read_cases(kModule, "Rpm", {}, tachometer_cases(2));
}

// Altimetro elements: 2 ten-thousands (n / 100), 3 barometric window,
// 4 thousands ((n % 10000) / 10), 5 hundreds (n % 1000), n the altitude
// truncated toward zero.
TEST(Ostrel0Values, AltimeterReadings) {
    // Row holds the expected readings of elements 2, 4 and 5 for one altitude.
    struct Row {
        double altitude;
        double ten_thousands, thousands, hundreds;
    };
    // Trace: 10009.5 truncates to 10009. That gives 10009 / 100 = 100, (10009 % 10000) / 10 = 0
    // and 10009 % 1000 = 9. For -1999.9, truncation gives -1999, and each part keeps the minus
    // sign: -19, -199, -999.
    const Row rows[] = {
        {999.9, 9, 99, 999},      {1000, 10, 100, 0},      {10009.5, 100, 0, 9},
        {-0.9, 0, 0, 0},          {-1000.5, -10, -100, 0}, {-1999.9, -19, -199, -999},
        {99999.9, 999, 999, 999}, {100000, 1000, 0, 0},    {9999, 99, 999, 999},
    };
    std::vector<ReadingCase> cases;
    for (const Row& row : rows) {
        const Set altitude = number(74, row.altitude);
        // Only the first step sets the altitude. The next two steps set nothing, so each reads its
        // element after one more update with the same altitude.
        cases.push_back({"altitude " + std::to_string(row.altitude),
                         {{{altitude}, {.element = 2, .value = row.ten_thousands}},
                          {{}, {.element = 4, .value = row.thousands}},
                          {{}, {.element = 5, .value = row.hundreds}}}});
    }
    // 29.999 shows "29.99", not "30.00", so the window cuts digits instead of rounding. Values
    // below 10 are padded to five characters with a leading space.
    const std::pair<double, const char*> settings[] = {
        {29.999, "29.99"}, {9.5, " 9.50"}, {0.004, " 0.00"}, {30, "30.00"}};
    for (const auto& [setting, text] : settings)
        cases.push_back({"setting " + std::to_string(setting),
                         {{{number(76, setting)}, {.element = 3, .text = text}}}});
    read_cases(kModule, "Altimetro", {}, cases);
}

// Gyro element 3: the heading marker, token 107 minus token 84, in no range.
TEST(Ostrel0Values, HeadingMarker) {
    const std::vector<ReadingCase> cases = {
        {"10 - 350", {{{number(107, 10), number(84, 350)}, {.element = 3, .value = -340}}}},
        {"359.5 - 0.25",
         {{{number(107, 359.5), number(84, 0.25)}, {.element = 3, .value = 359.25}}}},
    };
    read_cases(kModule, "Gyro", {}, cases);
}

}  // namespace
