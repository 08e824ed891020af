// Every click area of the engine, electrical and systems panel, probed on all
// four sides, and the callbacks that mask, limit or enumerate given values
// between the named cases.
#include <gtest/gtest.h>

#include <algorithm>

#include "shared_tables.h"

namespace {

using namespace click_areas;
using host::Point;

// kModule is the module each Bench in this file loads.
constexpr const char* kModule = "Ostrel2";
// The cursor numbers expected from cursor_at over each area, as in Ostrel1.
constexpr std::int32_t kUp = 1, kDown = 2, kHand = 5;
// kDrag is the flag word expected on the throttle and mixture boxes.
constexpr std::uint32_t kClick = 0x20000000, kRepeat = 0x20200000, kDrag = 0x20800000;

TEST(Ostrel2ClickAreas, SwitchStripAndCarbHeat) {
    // switch_strip_areas and carb_heat_areas are also probed against Ostrel4, so both modules must
    // lay these areas out the same way.
    probe(kModule, switch_strip_areas());
    probe(kModule, carb_heat_areas());
}

// The lever takes the pointer's height in its box: 81 units per pixel from the
// top, which is full travel.
Action lever_position(std::uint32_t event) {
    // at arrives relative to the area's box, because probe_point subtracts box.x and box.y. Trace
    // for a 200-high box: the first row (y 0) sends 16383, and the last row (y 199) gives 16119,
    // which sends 264. Since 16383 / 81 is about 202.3, any y of 203 or more would clamp and send
    // 0.
    return [=](Point at) {
        // The product is formed in 64 bits and clamped to 0 to 16383, so a negative y gives
        // position 0.
        const std::int64_t position = std::clamp<std::int64_t>(std::int64_t{at.y} * 81, 0, 16383);
        // The action gives one key event whose value is the inverted position, so the top of the
        // box sends full travel.
        return Outcome{{{event, static_cast<std::uint32_t>(16383 - position)}}};
    };
}

TEST(Ostrel2ClickAreas, ThrottleAndMixture) {
    // The throttle ends at x 94 and the mixture starts at x 100. The columns just outside each
    // lever therefore fall on no area, so beyond is left empty.
    probe(kModule, {"Controls",
                    {},
                    {
                        {"throttle", {5, 5, 90, 200}, kHand, kDrag, lever_position(0x1011C)},
                        {"mixture", {100, 5, 60, 200}, kHand, kDrag, lever_position(0x1017F)},
                    }});
}

TEST(Ostrel2ClickAreas, FuelSelectorPrimerAndKey) {
    // Each selector position is a separate 70 by 70 box. None adjoins another, so every point
    // outside expects nothing.
    probe(kModule, {"Fuel_Selector",
                    {},
                    {
                        {"left", {0, 70, 70, 70}, kHand, kClick, sends(0x101A3)},
                        {"top", {80, 0, 70, 70}, kHand, kClick, sends(0x101A5)},
                        {"right", {170, 80, 70, 70}, kHand, kClick, sends(0x101A6)},
                    }});
    // Elements: 1 background, 2 knob. Token 361 is 0: the first click primes.
    probe(kModule, {"Engine primer",
                    {{set_number(361, 0)}},
                    {{"knob",
                      {0, 0, 50, 50},
                      kHand,
                      kClick,
                      sends_and_shows(0x102BE, 0, {{.element = 2, .image = 1}})}}});
    // Turning the key back is a single click, while turning it forward carries kRepeat. The two
    // boxes leave x 35 to 39 between them uncovered.
    probe(kModule, {"start",
                    {},
                    {
                        {"key back", {0, 15, 35, 44}, kDown, kClick, sends(0x10062)},
                        {"key forward", {40, 15, 35, 44}, kUp, kRepeat, sends(0x10063)},
                    }});
}

TEST(Ostrel2ClickAreas, SmallSwitches) {
    probe(kModule,
          {"SWavionics", {}, {{"lever", {10, 10, 50, 50}, kHand, kClick, sends(0x102F5)}}});
    probe(kModule,
          {"swnavlight", {}, {{"lever", {10, 10, 50, 50}, kHand, kClick, sends(0x1034B)}}});
    probe(kModule, {"swgpsnav", {}, {{"key", {0, 0, 20, 20}, kHand, kClick, sends(0x10347)}}});
}

TEST(Ostrel2ClickAreas, PanelWindowButtons) {
    // Each button toggles the panel window with the number in its gauge name. probe_point counts
    // only the toggles logged after its baseline.
    const std::pair<const char*, std::uint32_t> buttons[] = {
        {"Toggle20", 20},   {"Toggle10", 10},   {"Toggle75", 75},
        {"Toggle125", 125}, {"Toggle200", 200}, {"Toggle30", 30},
    };
    for (const auto& [gauge, window] : buttons)
        probe(kModule,
              {gauge, {}, {{"button", {0, 0, 49, 49}, kHand, kClick, toggles_window(window)}}});
}

TEST(Ostrel2ClickAreas, DisplaysTakeNoClick) {
    // These are the sizes probe_no_areas clicks over at top-left, centre and bottom-right.
    const std::pair<const char*, Box> gauges[] = {
        {"EngineL", {0, 0, 800, 109}}, {"EngineR", {0, 0, 800, 109}}, {"Amps", {0, 0, 302, 302}},
        {"Warning", {0, 0, 204, 61}},  {"Wiskey", {0, 0, 118, 124}},  {"TempAir", {0, 0, 302, 302}},
        {"Flap", {0, 0, 45, 95}},      {"trim", {0, 0, 45, 94}},
    };
    for (const auto& [gauge, size] : gauges) probe_no_areas(kModule, gauge, size);
}

TEST(Ostrel2Values, MasterSwitchCombinations) {
    read_cases(kModule, "Switch", {}, master_switch_cases());
}

// Fuel selector and ignition key read the first four bytes of their value as
// a 32-bit integer.
TEST(Ostrel2Values, SelectorAndKeyEnumerations) {
    // Row pairs the 64 raw bits written to the token with the image expected on element 2.
    struct Row {
        std::uint64_t bits;
        std::int32_t image;
    };
    // Only the low 32 bits are read. 0 gives image 0, 3 gives image 2 and any other value gives
    // image 1. Because 0x103 gives 1, the whole low word is compared, not its low byte.
    // 0x100000003 gives 2, since its high word is ignored.
    const Row selector[] = {
        {0, 0},
        {1, 1},
        {2, 1},
        {3, 2},
        {4, 1},
        {0x100, 1},
        {0x103, 1},
        {0x10003, 1},
        {0xFFFFFFFF, 1},
        {0x80000000, 1},
        {0x100000003, 2} /* high 32 bits not read */,
    };
    // The key shows images 0 to 4 for values 0 to 4, and any other low word shows 0. 0x100000004
    // still shows 4.
    const Row key[] = {
        {0, 0}, {1, 1},     {2, 2},       {3, 3},          {4, 4},
        {5, 0}, {0x104, 0}, {0x10004, 0}, {0xFFFFFFFF, 0}, {0x100000004, 4},
    };
    // A generic lambda, so it takes both arrays despite their different lengths. Each row becomes
    // a one-step case that writes raw bits to the token.
    auto cases = [](const auto& rows, std::uint32_t token) {
        std::vector<ReadingCase> list;
        for (const Row& row : rows)
            list.push_back({"value bits " + std::to_string(row.bits),
                            {{{raw(token, row.bits)}, {.element = 2, .image = row.image}}}});
        return list;
    };
    // Token 307 feeds the selector and token 132 feeds the key.
    read_cases(kModule, "Fuel_Selector", {}, cases(selector, 307));
    read_cases(kModule, "start", {}, cases(key, 132));
}

// Warning elements 2 to 4: VAC, ALT, OIL lights; only 1 lights one (image 0).
TEST(Ostrel2Values, AnnunciatorLightsOnlyLightForOne) {
    const std::pair<int, std::uint32_t> lights[] = {{2, 378}, {3, 382}, {4, 381}};
    // In every row the image is the value minus one. Value 1 gives image 0, the lit one; 0 gives
    // -1 and 3 gives 2.
    const std::pair<double, std::int32_t> rows[] = {{1, 0}, {0, -1}, {2, 1}, {3, 2}, {-1, -2}};
    std::vector<ReadingCase> cases;
    // That makes three lights times five rows, 15 cases, each in its own Bench.
    for (const auto& [element, token] : lights)
        for (const auto& [value, image] : rows)
            cases.push_back({"token " + std::to_string(token) + " = " + std::to_string(value),
                             {{{number(token, value)}, {.element = element, .image = image}}}});
    read_cases(kModule, "Warning", {}, cases);
}

// Needle limits: a value at a limit passes, one just beyond is held there.
TEST(Ostrel2Values, NeedleLimits) {
    // EngineL element 3 divides by 144 between 3600 and 12960: 12959 shows 89.99, while 12961
    // holds at 90 and 3599 at 25. TempAir shows value × 256 × 1.8 + 32, held between -60 and 160.
    // So 0.3 (170.24) shows 160 and -0.2 (-60.16) shows -60. Wiskey shows 360 minus the value, and
    // 360.5 and -0.5 both show 0.
    read_values(kModule, {
                             {"Amps", 2, 750, 60, 60},
                             {"Amps", 2, 750, 60.5, 60},
                             {"Amps", 2, 750, 59.5, 59.5},
                             {"Amps", 2, 750, -0.5, 0},
                             {"Amps", 2, 750, 0.5, 0.5},
                             {"EngineL", 2, 416, 800, 260},
                             {"EngineL", 2, 416, 459.67, 75},
                             {"EngineL", 3, 418, 12960, 90},
                             {"EngineL", 3, 418, 12961, 90},
                             {"EngineL", 3, 418, 12959, 12959 / 144.0},
                             {"EngineL", 3, 418, 3600, 25},
                             {"EngineL", 3, 418, 3599, 25},
                             {"EngineL", 3, 418, 3601, 3601 / 144.0},
                             {"EngineR", 2, 304, 30, 30},
                             {"EngineR", 2, 304, 30.5, 30},
                             {"EngineR", 2, 304, 29.5, 29.5},
                             {"EngineR", 2, 304, -0.5, 0},
                             {"EngineR", 3, 425, 14400, 10},
                             {"EngineR", 3, 425, 14401, 10},
                             {"EngineR", 3, 425, -1, 0},
                             {"EngineR", 4, 303, 30.5, 30},
                             {"EngineR", 4, 303, -0.5, 0},
                             {"TempAir", 2, 350, 0.3, 160},
                             {"TempAir", 2, 350, -0.2, -60},
                             {"TempAir", 2, 350, -0.19, -0.19 * 256 * 1.8 + 32},
                             {"TempAir", 2, 350, 0.27, 0.27 * 256 * 1.8 + 32},
                             {"Wiskey", 2, 83, 0, 360},
                             {"Wiskey", 2, 83, 360, 0},
                             {"Wiskey", 2, 83, 359.5, 0.5},
                             {"Wiskey", 2, 83, 360.5, 0},
                             {"Wiskey", 2, 83, -0.5, 0},
                         });
}

}  // namespace
