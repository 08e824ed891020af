// Every click area of the navigation instruments and clock, probed on all four
// sides, and the flag windows and clamps given values between the named cases.
#include <gtest/gtest.h>

#include "shared_tables.h"

namespace {

using namespace click_areas;

// kModule is the module each test here loads into a fresh Bench.
constexpr const char* kModule = "Ostrel1";
// kUp, kDown and kHand are the cursor numbers that MouseMap::cursor_at must report over an area.
// Where no area owns the point, -1 is expected.
constexpr std::int32_t kUp = 1, kDown = 2, kHand = 5;
// kClick and kRepeat are the flag words compared with each child rectangle's flags.
constexpr std::uint32_t kClick = 0x20000000, kRepeat = 0x20200000;

TEST(Ostrel1ClickAreas, VorIndicators) {
    // Vor1 and Vor2 use the same knob box but send different events. Each gauge is placed in its
    // own Bench, so the matching boxes never meet.
    probe(kModule, {"Vor1",
                    {},
                    knob_halves("knob left half", "knob right half", {2, 232, 32, 64}, 0x1007E,
                                0x1007F, kRepeat)});
    probe(kModule, {"Vor2",
                    {},
                    knob_halves("knob left half", "knob right half", {2, 232, 32, 64}, 0x10080,
                                0x10081, kRepeat)});
}

TEST(Ostrel1ClickAreas, AdfIndicator) {
    probe(kModule, {"Adf",
                    {},
                    knob_halves("knob left half", "knob right half", {3, 232, 32, 64}, 0x1015A,
                                0x10159, kRepeat)});
}

TEST(Ostrel1ClickAreas, Clock) {
    // Unlike the VOR and ADF knobs, the clock knob's halves carry kClick rather than kRepeat.
    std::vector<Area> areas = knob_halves("knob left half", "knob right half", {0, 228, 36, 72},
                                          0x10079, 0x1007A, kClick);
    // The beyond list is indexed by Side: left, right, above, below. The left half covers x 87 to
    // 156, so the column right of it (157) lies in the right half. That half is therefore named as
    // the neighbour there.
    areas.push_back({"field left half",
                     {87, 163, 70, 48},
                     kDown,
                     kClick,
                     sends(0x100FE),
                     {nullptr, "field right half", nullptr, nullptr}});
    // The right half's first column is 157, so the column left of it (156) is the left half's last
    // column. A null slot means the point outside must hit nothing.
    areas.push_back({"field right half",
                     {157, 163, 70, 48},
                     kUp,
                     kClick,
                     sends(0x100FD),
                     {"field left half", nullptr, nullptr, nullptr}});
    probe(kModule, {"Clock", {}, areas});
}

// Elements: 1 background, 2 dial, 3 needle; dial and needle hidden at start.
TEST(Ostrel1ClickAreas, TachometerOverlay) {
    // Clicking the face unhides elements 2 and 3. expected_views applies only those changes to the
    // baseline snapshot, so every other element must stay as it was.
    probe(kModule, {"Rpm2",
                    {},
                    {{"face toggle",
                      {0, 0, 300, 300},
                      kHand,
                      kClick,
                      shows({{.element = 2, .hidden = false}, {.element = 3, .hidden = false}})}}});
}

// Vor1 elements: 1 face, 2 card, 3 TO/FROM, 4 glideslope flag, 5 deviation
// needle, 6 glideslope needle. The TO/FROM state is a 32-bit whole number.
TEST(Ostrel1Values, Vor1WindowsAndClamp) {
    // The TO/FROM cases show that only 1 and 2 give the TO and FROM images. Because 0x101, 0x10001
    // and 0x10002 all show the flag, all 32 bits are compared. Token 848 at 0.5 flags even a TO,
    // while -0.0 there counts as NAV, as zero does. A glideslope of -0.0 shows the flag like zero,
    // but 0.001 shows the plate. Both deviation needles are held to -1 to 1.
    const std::vector<ReadingCase> cases = {
        {"TO/FROM 1 is TO", {{{whole(43, 1)}, {.element = 3, .image = 0}}}},
        {"TO/FROM 2 is FROM", {{{whole(43, 2)}, {.element = 3, .image = 1}}}},
        {"TO/FROM 3 is a flag", {{{whole(43, 3)}, {.element = 3, .image = 2}}}},
        {"TO/FROM 0x101 is a flag", {{{whole(43, 0x101)}, {.element = 3, .image = 2}}}},
        {"TO/FROM 0x10001 is a flag", {{{whole(43, 0x10001)}, {.element = 3, .image = 2}}}},
        {"TO/FROM 0x10002 is a flag", {{{whole(43, 0x10002)}, {.element = 3, .image = 2}}}},
        {"TO/FROM 0xFFFFFFFF is a flag", {{{whole(43, 0xFFFFFFFF)}, {.element = 3, .image = 2}}}},
        {"GPS 0.5 flags TO", {{{whole(43, 1), number(848, 0.5)}, {.element = 3, .image = 2}}}},
        {"GPS -1 flags the glideslope",
         {{{number(44, 1), number(848, -1)}, {.element = 4, .image = 0}}}},
        {"GPS -0.0 counts as NAV",
         {{{number(44, 1), raw(848, 0x8000000000000000)}, {.element = 4, .image = 1}}}},
        {"glideslope 0.001 shows the plate", {{{number(44, 0.001)}, {.element = 4, .image = 1}}}},
        {"glideslope -0.0 shows the flag",
         {{{raw(44, 0x8000000000000000)}, {.element = 4, .image = 0}}}},
        {"deviation exactly 1 passes", {{{number(849, 1.0)}, {.element = 5, .value = 1.0}}}},
        {"deviation just above 1 is clamped",
         {{{number(849, 1.0000001)}, {.element = 5, .value = 1.0}}}},
        {"deviation exactly -1 passes", {{{number(849, -1.0)}, {.element = 5, .value = -1.0}}}},
        {"deviation just below -1 is clamped",
         {{{number(849, -1.0000001)}, {.element = 5, .value = -1.0}}}},
        {"glideslope deviation 0.999 passes",
         {{{number(850, 0.999)}, {.element = 6, .value = 0.999}}}},
        {"glideslope deviation 1.5 is clamped",
         {{{number(850, 1.5)}, {.element = 6, .value = 1.0}}}},
    };
    read_cases(kModule, "Vor1", {}, cases);
}

// Vor2 elements: 1 face, 2 card, 3 TO/FROM, 4 deviation needle, 5 index.
TEST(Ostrel1Values, Vor2ToFromReadsSixteenBits) {
    // Token 52 feeds the Vor2 TO/FROM window, element 3 here. Ostrel3 uses the same cases for
    // element 6 of Vor2rpm.
    read_cases(kModule, "Vor2", {}, vor2_to_from_cases(52, 3));
}

// Rpm2 elements: 1 background, 2 dial, 3 needle.
TEST(Ostrel1Values, TachometerLimits) {
    // The Rpm2 needle is element 3, after the background and the dial.
    read_cases(kModule, "Rpm2", {}, tachometer_cases(3));
}

}  // namespace
