// The switch strip, carburettor heat, ammeter, annunciators, small switches and
// window buttons of Ostrel2, loaded through the host and driven by host
// variables and clicks as the simulator drives them.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "host.h"
#include "ids.h"
#include "module_fixture.h"

namespace {

using host::Point;
namespace token = ids::token;
namespace event = ids::event;
namespace help = ids::help;

// Both values are fed to the master rocker and the ammeter as host values that fall outside any
// switch position or scale point.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// Each TEST_F gets its own fixture object. Every check below goes through the host's variables,
// clicks and logs.
class SystemsSwitches : public test::ModuleFixture {
  protected:
    SystemsSwitches() : ModuleFixture("Ostrel2") {}

    // In the tests below, element 1 is a gauge's root or background and 2 onward are its child
    // elements. The returned state is whatever updated() produces after the host's latest variable
    // changes.
    const host::ElementState& element(const std::string& gauge, int number) {
        return updated(gauge, number);
    }

    // The key events one click sends (none when no area takes it).
    std::vector<std::uint32_t> click_events(const std::string& gauge, Point point) {
        // Earlier events are taken away first, so the returned ids come from this one click only.
        take_events();
        click(place(gauge), point);
        return take_event_ids();
    }
};

// --- Module -----------------------------------------------------------------

// --- Switch: the master rocker ----------------------------------------------

struct MasterCase {
    // Labels the case in the failure message, because one test runs all cases.
    const char* what;
    double battery, alternator;
    std::int32_t image;  // -1: no rocker drawn
};

// The rocker image is battery + 2 × alternator, but only when each value compares equal to exactly
// 0 or 1. For example, battery 1 and alternator 1 give 3. -0.0 compares equal to 0, so it counts
// as off. Adding one to the bit pattern of 1.0 gives the next larger double, which still yields
// -1, just like 2, 0.5, -1, NaN and infinity.
constexpr MasterCase kMasterCases[] = {
    {"both off", 0, 0, 0},
    {"battery on", 1, 0, 1},
    {"alternator on", 0, 1, 2},
    {"both on", 1, 1, 3},
    {"minus zero is off", -0.0, 0, 0},
    {"minus zero alternator, battery on", 1, -0.0, 1},
    {"two is not on", 2, 0, -1},
    {"half is not on", 0.5, 0, -1},
    {"battery on, alternator half", 1, 0.5, -1},
    {"just above one", std::bit_cast<double>(std::bit_cast<std::uint64_t>(1.0) + 1), 0, -1},
    {"minus one", -1, 0, -1},
    {"NaN", kNaN, 0, -1},
    {"NaN alternator", 0, kNaN, -1},
    {"infinity", kInf, kInf, -1},
};

// Every case sets both variables before reading, so one case's values cannot leak into the next
// one on the shared fixture.
TEST_F(SystemsSwitches, MasterRockerShowsOnlyZeroAndExactlyOne) {
    for (const MasterCase& c : kMasterCases) {
        host.variables().set_number(token::kBatteryMasterSwitch, c.battery);
        host.variables().set_number(token::kAlternatorSwitch, c.alternator);
        EXPECT_EQ(element("Switch", 2).image, c.image) << c.what;
    }
}

// (100,50) lies in the battery box (x 92–110) and (122,50) in the alternator box (x 111–129).
// host.click lets the host act on the event, so the variables flip. The image goes 0 → 1 (battery
// on), 1 → 3 (alternator on), 3 → 2 (battery off).
TEST_F(SystemsSwitches, MasterHalvesTurnTheirOwnVariableOver) {
    host.click(place("Switch"), {100, 50});
    EXPECT_EQ(element("Switch", 2).image, 1);
    host.click(place("Switch"), {122, 50});
    EXPECT_EQ(element("Switch", 2).image, 3);
    host.click(place("Switch"), {100, 50});
    EXPECT_EQ(element("Switch", 2).image, 2);
}

// --- Switch: rockers, wheel and lever ----------------------------------------

struct StripIcon {
    // Index of the element inside the Switch gauge. The other fields are the record values
    // expected for it, plus the variable that drives its image.
    int element;
    std::uint32_t bitmap;
    std::int32_t x, y;
    std::uint32_t token;
};

// Element numbers 3–8 follow the master rocker at 2, in left-to-right order along the strip.
constexpr StripIcon kStripIcons[] = {
    {3, 0x126, 141, 26, token::kFuelPumpSwitch},
    {4, 0x118, 190, 26, token::kLandingLightSwitch},
    {5, 0x116, 235, 27, token::kAntiCollisionLightSwitch},
    {6, 0x120, 280, 26, token::kPitotHeatSwitch},
    {7, 0x128, 324, 23, token::kPanelLightsSwitch},
    {8, 0x197, 379, 24, token::kStrobeLightsSwitch},
};

// Checks the root background, the four-image master record and each two-image rocker. Each rocker
// must be moving and transparent, have no failure list, and show an image equal to its variable.
TEST_F(SystemsSwitches, StripIconsSitWhereDeclaredAndFollowTheirVariable) {
    const auto& root = *element("Switch", 1).element;
    EXPECT_EQ(root.bitmap, 0x114u);
    EXPECT_EQ(root.image_flags, gauge::kImageTransparent);
    // Reads the element's record as a gauge::Icon, so this holds only while element 2 is an icon
    // record.
    const auto& master = *reinterpret_cast<const gauge::Icon*>(element("Switch", 2).element);
    EXPECT_EQ(master.common.bitmap, 0x122u);
    EXPECT_EQ(master.icon_count, 4u);
    // Token 0 agrees with the master's image coming from two variables rather than one, as the
    // rocker test above shows.
    EXPECT_EQ(master.variable.token, 0u);
    EXPECT_EQ(std::pair(master.common.x, master.common.y), std::pair(92, 26));
    for (const StripIcon& icon : kStripIcons) {
        SCOPED_TRACE("element " + std::to_string(icon.element));
        const auto& record =
            *reinterpret_cast<const gauge::Icon*>(element("Switch", icon.element).element);
        EXPECT_EQ(record.common.bitmap, icon.bitmap);
        EXPECT_EQ(std::pair(record.common.x, record.common.y), std::pair(icon.x, icon.y));
        EXPECT_EQ(record.variable.token, icon.token);
        EXPECT_EQ(record.icon_count, 2u);
        EXPECT_EQ(record.common.image_flags, gauge::kImageMoving | gauge::kImageTransparent);
        EXPECT_EQ(record.common.failures, nullptr);
        // Only 0 and 1 are tried. The expected image is the value cast to int.
        for (const double value : {0.0, 1.0}) {
            host.variables().set_number(icon.token, value);
            EXPECT_EQ(element("Switch", icon.element).image, static_cast<int>(value));
        }
    }
}

// Each control: a point inside, the event and tooltip there, and its child
// box's first and last pixels with the pixels beyond them.
struct Control {
    const char* what;
    std::uint32_t help;
    std::uint32_t event;
    // Inclusive bounds: a box from 92 to 110 is 19 pixels wide, and 111 is the first pixel past
    // it.
    int left, top, right, bottom;  // the child box, gauge pixels, both ends included
};

// Each child box apart from the master halves starts one pixel right of and below its icon's
// position in kStripIcons. For example, the fuel pump icon sits at (141,26) and its box starts at
// (142,27). The battery and alternator boxes abut at 110/111, so the master has no dead column.
constexpr Control kControls[] = {
    {"battery", help::kBatteryMasterSwitch, event::kBatteryMasterToggle, 92, 26, 110, 84},
    {"alternator", help::kAlternatorSwitch, event::kAlternatorToggle, 111, 26, 129, 84},
    {"fuel pump", help::kFuelPumpSwitch, event::kFuelPumpToggle, 142, 27, 181, 91},
    {"landing light", help::kLandingLightSwitch, event::kLandingLightToggle, 191, 27, 227, 86},
    {"anti-collision", help::kAntiCollisionLightSwitch, event::kAntiCollisionLightToggle, 236, 28,
     273, 88},
    {"pitot heat", help::kPitotHeatSwitch, event::kPitotHeatToggle, 281, 27, 320, 88},
    {"panel lights", help::kPanelLightsSwitch, event::kPanelLightsToggle, 325, 24, 354, 83},
    {"strobe", help::kStrobeLightsSwitch, event::kStrobeLightsToggle, 380, 25, 413, 88},
};

// All four corners must send exactly the one event. The pixels just above the top-left and just
// below the bottom-right must send none.
TEST_F(SystemsSwitches, EachStripControlTakesExactlyItsBox) {
    for (const Control& c : kControls) {
        SCOPED_TRACE(c.what);
        const std::vector<std::uint32_t> sent = {c.event};
        for (const Point corner : {Point{c.left, c.top}, Point{c.right, c.bottom},
                                   Point{c.left, c.bottom}, Point{c.right, c.top}})
            EXPECT_EQ(click_events("Switch", corner), sent) << corner.x << "," << corner.y;
        EXPECT_EQ(place("Switch").mouse().cursor_at({c.left, c.top}), gauge::kCursorHand);
        // Above and below every box lies nothing that takes a click.
        EXPECT_TRUE(click_events("Switch", {c.left, c.top - 1}).empty());
        EXPECT_TRUE(click_events("Switch", {c.right, c.bottom + 1}).empty());
    }
}

// These points fall between the children's click boxes. For example, (141,50) is the fuel pump
// icon's left column, one pixel left of its box, and (130,50) is one past the alternator's right
// edge.
TEST_F(SystemsSwitches, GapsBetweenControlsSendNothing) {
    struct Gap {
        const char* what;
        Point point;
    };
    const Gap gaps[] = {
        {"left of the battery half", {91, 50}},
        {"between the master and the fuel pump", {135, 50}},
        {"beyond the alternator half", {130, 50}},
        {"before the fuel pump child", {141, 50}},
        {"between fuel pump and landing light", {185, 50}},
        {"between landing light and anti-collision", {230, 50}},
        {"between anti-collision and pitot heat", {276, 50}},
        {"between pitot heat and panel lights", {322, 50}},
        {"between panel lights and strobe", {360, 50}},
        {"right of the strobe", {414, 50}},
    };
    for (const Gap& gap : gaps) EXPECT_TRUE(click_events("Switch", gap.point).empty()) << gap.what;
    // Pins the raw ids sent from inside the battery half and the alternator half.
    EXPECT_EQ(click_events("Switch", {100, 50}), std::vector<std::uint32_t>{0x102C1});
    EXPECT_EQ(click_events("Switch", {122, 50}), std::vector<std::uint32_t>{0x102C2});
}

// The help areas reach past the click boxes. (110,85) is one row below the battery box yet still
// shows battery help. (414,59) shows strobe help although (414,50) takes no click, while (414,60)
// shows none. A help value of 0 means no tooltip at that point.
TEST_F(SystemsSwitches, TooltipsCoverEachControlsParentBoxOnly) {
    struct Tip {
        Point point;
        std::uint32_t help;
    };
    const Tip tips[] = {
        {{92, 26}, help::kBatteryMasterSwitch},
        {{110, 85}, help::kBatteryMasterSwitch},
        {{120, 26}, help::kAlternatorSwitch},
        {{125, 85}, help::kAlternatorSwitch},
        {{141, 26}, help::kFuelPumpSwitch},
        {{181, 91}, help::kFuelPumpSwitch},
        {{190, 26}, help::kLandingLightSwitch},
        {{235, 27}, help::kAntiCollisionLightSwitch},
        {{280, 26}, help::kPitotHeatSwitch},
        {{324, 23}, help::kPanelLightsSwitch},
        {{363, 85}, help::kPanelLightsSwitch},
        {{379, 24}, help::kStrobeLightsSwitch},
        {{414, 59}, help::kStrobeLightsSwitch},
        {{126, 50}, 0},
        {{135, 50}, 0},
        {{414, 60}, 0},
        {{10, 10}, 0},
        {{141, 92}, 0},
    };
    for (const Tip& tip : tips)
        EXPECT_EQ(place("Switch").mouse().help_at(tip.point), tip.help)
            << tip.point.x << "," << tip.point.y;
}

// Each pair of clicks goes through the host, turning its variable from 0 to 1 and back to 0. This
// leaves every variable off before the next turn.
TEST_F(SystemsSwitches, StripEventsTurnTheirVariablesOverInTheHost) {
    struct Turn {
        Point point;
        std::uint32_t token;
    };
    const Turn turns[] = {
        {{160, 50}, token::kFuelPumpSwitch},           {{200, 50}, token::kLandingLightSwitch},
        {{250, 50}, token::kAntiCollisionLightSwitch}, {{300, 50}, token::kPitotHeatSwitch},
        {{340, 50}, token::kPanelLightsSwitch},        {{395, 80}, token::kStrobeLightsSwitch},
    };
    for (const Turn& turn : turns) {
        host.click(place("Switch"), turn.point);
        EXPECT_EQ(host.variables().number(turn.token), 1.0) << turn.token;
        host.click(place("Switch"), turn.point);
        EXPECT_EQ(host.variables().number(turn.token), 0.0) << turn.token;
    }
}

// --- Carbheat -----------------------------------------------------------------

TEST_F(SystemsSwitches, CarburettorHeatKnobFollowsItsVariableAndFailsToTheTop) {
    // The carburettor heat root is a transparent dial part. Its child icon at (8,0) is driven by
    // the carburettor heat variable.
    const auto& root = *element("Carbheat", 1).element;
    EXPECT_EQ(root.bitmap, 0x130u);
    EXPECT_EQ(root.image_flags, gauge::kImageDialPart | gauge::kImageTransparent);
    const auto& knob = *reinterpret_cast<const gauge::Icon*>(element("Carbheat", 2).element);
    EXPECT_EQ(knob.common.bitmap, 0x132u);
    EXPECT_EQ(std::pair(knob.common.x, knob.common.y), std::pair(8, 0));
    EXPECT_EQ(knob.variable.token, token::kCarburettorHeat);
    // ASSERT ends the test on null, so the indexing below never reads through a null list. The
    // entry with key 0 ends the list. Under key 2 the knob is zeroed, so it shows image 0, the
    // same as the variable's off value.
    ASSERT_NE(knob.common.failures, nullptr);
    EXPECT_EQ(knob.common.failures[0].key, 2u);
    EXPECT_EQ(knob.common.failures[0].action, gauge::kFailureZero);
    EXPECT_EQ(knob.common.failures[1].key, 0u);
    EXPECT_EQ(element("Carbheat", 2).image, 0);
    host.variables().set_number(token::kCarburettorHeat, 1);
    EXPECT_EQ(element("Carbheat", 2).image, 1);
}

// The click area covers x 0–48 and y 0–210 inclusive, so x 49 and y 211 are the first pixels
// outside it.
TEST_F(SystemsSwitches, CarburettorHeatTakesClicksOver49By211) {
    const std::vector<std::uint32_t> sent = {event::kCarburettorHeatToggle};
    for (const Point inside : {Point{0, 0}, Point{48, 0}, Point{0, 210}, Point{48, 210}})
        EXPECT_EQ(click_events("Carbheat", inside), sent) << inside.x << "," << inside.y;
    for (const Point beyond : {Point{49, 0}, Point{0, 211}})
        EXPECT_TRUE(click_events("Carbheat", beyond).empty()) << beyond.x << "," << beyond.y;
    // Row 211 is outside the click area but still shows help, so the help area is taller.
    EXPECT_EQ(place("Carbheat").mouse().help_at({30, 211}), help::kCarburettorHeat);
    EXPECT_EQ(place("Carbheat").mouse().cursor_at({0, 0}), gauge::kCursorHand);
    // The click only asks; the knob moves when the host's variable does: four
    // clicks above turned it over and back twice.
    EXPECT_EQ(element("Carbheat", 2).image, 0);
    host.click(place("Carbheat"), {20, 100});
    EXPECT_EQ(host.variables().number(token::kCarburettorHeat), 1.0);
    EXPECT_EQ(element("Carbheat", 2).image, 1);
}

// --- Amps ---------------------------------------------------------------------

TEST_F(SystemsSwitches, AmmeterKeepsItsNeedleOnTheScale) {
    // current is what the host puts in the variable, and shown is what the needle must be given.
    struct Reading {
        double current, shown;
    };
    // The needle value is the current clamped to 0–60, with NaN shown as 0. For example, 75 gives
    // 60 and -5 gives 0, so the needle never goes past the table's first or last point.
    const Reading readings[] = {{-5, 0},   {0, 0},     {45, 45},   {60, 60},   {75, 60},
                                {kNaN, 0}, {kInf, 60}, {-kInf, 0}, {1e300, 60}};
    for (const Reading& r : readings) {
        host.variables().set_number(token::kAmmeterCurrent, r.current);
        EXPECT_EQ(element("Amps", 2).values[0], r.shown) << r.current;
    }
}

TEST_F(SystemsSwitches, AmmeterTableAndNeedleAreAsDeclared) {
    // The needle takes at most 6 degrees per update. It maps 0, 20, 40 and 60 to four points on
    // the dial.
    const auto& needle = *reinterpret_cast<const gauge::Needle*>(element("Amps", 2).element);
    EXPECT_EQ(needle.common.bitmap, 0x151u);
    EXPECT_EQ(std::pair(needle.common.x, needle.common.y), std::pair(151, 220));
    EXPECT_EQ(std::pair(needle.common.offset_x, needle.common.offset_y), std::pair(1, 5));
    EXPECT_EQ(needle.max_degrees_per_update, 6u);
    EXPECT_EQ(needle.variable.token, token::kAmmeterCurrent);
    struct Point3 {
        int x, y;
        double value;
    };
    const Point3 table[] = {{63, 105, 0}, {120, 80, 20}, {183, 80, 40}, {241, 106, 60}};
    // ASSERT here keeps the loop from reading past a shorter table.
    ASSERT_EQ(needle.table_entries, 4u);
    for (int at = 0; at < 4; ++at) {
        EXPECT_EQ(needle.table[at].x, table[at].x);
        EXPECT_EQ(needle.table[at].y, table[at].y);
        EXPECT_EQ(needle.table[at].value, table[at].value);
    }
    const auto& dial = *element("Amps", 1).element;
    // Equal pointers mean the dial and the needle use one failure array, not two copies. Key 20
    // zeroes, key 10 freezes, and key 0 ends the list.
    ASSERT_EQ(dial.failures, needle.common.failures);
    EXPECT_EQ(dial.failures[0].key, 20u);
    EXPECT_EQ(dial.failures[0].action, gauge::kFailureZero);
    EXPECT_EQ(dial.failures[1].key, 10u);
    EXPECT_EQ(dial.failures[1].action, gauge::kFailureFreeze);
    EXPECT_EQ(dial.failures[2].key, 0u);
    // The ammeter has no mouse area, so it gives neither help nor events.
    EXPECT_EQ(place("Amps").mouse().help_at({150, 150}), 0u);
    EXPECT_TRUE(click_events("Amps", {150, 150}).empty());
}

// --- Warning ------------------------------------------------------------------

TEST_F(SystemsSwitches, EachAnnunciatorLightsOnlyForItsOwnVariable) {
    struct Lamp {
        int element;
        std::uint32_t token;
        std::uint32_t bitmap;
    };
    const Lamp lamps[] = {{2, token::kVacuumWarning, 0x172},
                          {3, token::kAlternatorWarning, 0x173},
                          {4, token::kOilPressureWarning, 0x174}};
    // All three variables are reset before one is set, so any lamp lit by another lamp's variable
    // would fail. Image 0 means lit and -1 means hidden.
    for (const Lamp& lit : lamps) {
        for (const Lamp& lamp : lamps) host.variables().set_number(lamp.token, 0);
        host.variables().set_number(lit.token, 1);
        for (const Lamp& lamp : lamps)
            EXPECT_EQ(element("Warning", lamp.element).image, lamp.token == lit.token ? 0 : -1)
                << "lamp " << lamp.element << " with token " << lit.token << " on";
        EXPECT_EQ(element("Warning", lit.element).element->bitmap, lit.bitmap);
        EXPECT_EQ(element("Warning", lit.element).element->image_flags,
                  gauge::kImageLuminous | gauge::kImageMoving | gauge::kImageTransparent);
    }
    // The lamps share one list: hidden by failure 20 or 21.
    const gauge::FailureEntry* failures = element("Warning", 2).element->failures;
    // Pointer equality shows lamps 2 and 4 read the same array.
    EXPECT_EQ(element("Warning", 4).element->failures, failures);
    EXPECT_EQ(failures[0].key, 20u);
    EXPECT_EQ(failures[1].key, 21u);
    EXPECT_EQ(failures[1].action, gauge::kFailureHide);
}

// --- SWavionics, swnavlight, swgpsnav -----------------------------------------

struct SmallSwitch {
    const char* gauge;
    std::uint32_t token, help, event;
    // Bitmap of the root and bitmap of element 2. swgpsnav uses one bitmap for both and a 20 × 20
    // box at the origin.
    std::uint32_t background, first_image;
    int left, top, right, bottom;
};

constexpr SmallSwitch kSmallSwitches[] = {
    {"SWavionics", token::kAvionicsMasterSwitch, help::kAvionicsMasterSwitch,
     event::kAvionicsMasterToggle, 0x162, 0x164, 10, 10, 59, 59},
    {"swnavlight", token::kNavigationLightsSwitch, help::kNavigationLightsSwitch,
     event::kNavigationLightsToggle, 0x162, 0x164, 10, 10, 59, 59},
    {"swgpsnav", token::kNavigationSource, help::kNavigationSourceSwitch,
     event::kNavigationSourceToggle, 0x194, 0x194, 0, 0, 19, 19},
};

TEST_F(SystemsSwitches, SmallSwitchesShowTheirVariableAndSendTheirEvent) {
    for (const SmallSwitch& s : kSmallSwitches) {
        SCOPED_TRACE(s.gauge);
        EXPECT_EQ(element(s.gauge, 1).element->bitmap, s.background);
        EXPECT_EQ(element(s.gauge, 2).element->bitmap, s.first_image);
        const std::vector<std::uint32_t> sent = {s.event};
        for (const Point inside : {Point{s.left, s.top}, Point{s.right, s.bottom}})
            EXPECT_EQ(click_events(s.gauge, inside), sent);
        for (const Point beyond :
             {Point{s.left - 1, s.top}, Point{s.right + 1, s.bottom}, Point{s.right, s.bottom + 1}})
            if (beyond.x >= 0) {
                EXPECT_TRUE(click_events(s.gauge, beyond).empty());
            }
        EXPECT_EQ(place(s.gauge).mouse().help_at({s.left, s.top}), s.help);
        EXPECT_EQ(place(s.gauge).mouse().cursor_at({s.left, s.top}), gauge::kCursorHand);
        // Two clicks: on, then off again.
        EXPECT_EQ(element(s.gauge, 2).image, 0);
        host.click(place(s.gauge), {s.left, s.top});
        EXPECT_EQ(element(s.gauge, 2).image, 1);
    }
    // (5,5) lies above and left of SWavionics' box, which starts at (10,10).
    EXPECT_TRUE(click_events("SWavionics", {5, 5}).empty());
}

// --- Window buttons -----------------------------------------------------------

struct WindowButtonCase {
    const char* gauge;
    std::uint32_t window;
};

// Each gauge's name carries the window id it asks the host to toggle.
constexpr WindowButtonCase kWindowButtons[] = {
    {"Toggle20", 20},   {"Toggle10", 10},   {"Toggle75", 75},
    {"Toggle125", 125}, {"Toggle200", 200}, {"Toggle30", 30},
};

TEST_F(SystemsSwitches, WindowButtonsAskForTheirWindowOver49By49) {
    for (const WindowButtonCase& b : kWindowButtons) {
        SCOPED_TRACE(b.gauge);
        const auto& root = *element(b.gauge, 1).element;
        EXPECT_EQ(root.bitmap, 0x160u);
        EXPECT_EQ(root.image_flags, gauge::kImageTransparent);
        EXPECT_EQ(root.children, nullptr);
        EXPECT_EQ(place(b.gauge).mouse().help_at({0, 0}), 0u);
        EXPECT_EQ(place(b.gauge).mouse().cursor_at({48, 48}), gauge::kCursorHand);
        // The toggle log grows across the loop, so only entries after this index belong to the
        // current gauge. The two clicks inside give two entries, and the clicks outside give none.
        const std::size_t before = log.panel_window_toggles().size();
        for (const Point inside : {Point{0, 0}, Point{48, 48}})
            EXPECT_TRUE(host.click(place(b.gauge), inside));
        for (const Point beyond : {Point{49, 0}, Point{0, 49}, Point{49, 49}})
            EXPECT_FALSE(host.click(place(b.gauge), beyond));
        EXPECT_EQ(std::vector<std::uint32_t>(
                      log.panel_window_toggles().begin() + static_cast<std::ptrdiff_t>(before),
                      log.panel_window_toggles().end()),
                  (std::vector<std::uint32_t>{b.window, b.window}));
        // Window buttons ask for a window rather than sending key events.
        EXPECT_TRUE(log.key_events().empty());
    }
}

TEST_F(SystemsSwitches, WindowButtonsReturnWhatTheHostAnswers) {
    // No panel configuration in use: no such window, the host answers 0.
    host.click(place("Toggle75"), {10, 10});
    EXPECT_EQ(host.last_mouse_result(), 0);
    // Installs a configuration holding one window with ident 75 that starts closed. The next click
    // opens it and the one after closes it, and the host answers 1 both times.
    host.panel_windows().use("panel with window 75", {{1, 75u, "Engine", false}});
    host.click(place("Toggle75"), {10, 10});
    EXPECT_EQ(host.last_mouse_result(), 1);
    EXPECT_TRUE(host.panel_windows().with_ident(75)->open);
    host.click(place("Toggle75"), {10, 10});
    EXPECT_EQ(host.last_mouse_result(), 1);
    EXPECT_FALSE(host.panel_windows().with_ident(75)->open);
    // The configuration has no window 10, so the host answers 0 for Toggle10.
    host.click(place("Toggle10"), {10, 10});
    EXPECT_EQ(host.last_mouse_result(), 0);
}

}  // namespace
