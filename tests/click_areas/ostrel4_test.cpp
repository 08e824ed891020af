// Every click area of the engine control levers and of the module's own switch
// strip and carburettor heat knob, probed on all four sides.
#include <gtest/gtest.h>

#include "shared_tables.h"

namespace {

using namespace click_areas;

constexpr const char* kModule = "Ostrel4";
constexpr std::int32_t kHand = 5;
constexpr std::uint32_t kDrag = 0x20800000;

// A press sets the anchor; a drag 10 pixels down then sends the lever's
// "otherwise" event (flaps: more than 3 pixels down).
TEST(Ostrel4ClickAreas, LeverDragAreas) {
    struct Lever {
        const char* gauge;
        std::uint32_t event;
        int times;
    };
    const Lever levers[] = {
        {"Flaps", 0x100DF, 1},
        {"Acelerador", 0x10042, 1},
        {"Mescla", 0x100F1, 2},
        {"Paso", 0x100EB, 2},
    };
    for (const Lever& lever : levers) {
        probe(kModule, {lever.gauge,
                        {},
                        {{"drag area",
                          {10, 10, 255, 255},
                          kHand,
                          kDrag,
                          sends(lever.event, lever.times),
                          {},
                          Gesture::kDragDown}}});
    }
}

TEST(Ostrel4ClickAreas, SwitchStripAndCarbHeat) {
    probe(kModule, switch_strip_areas());
    probe(kModule, carb_heat_areas());
}

TEST(Ostrel4Values, MasterSwitchCombinations) {
    read_cases(kModule, "Switch", {}, master_switch_cases());
}

}  // namespace
