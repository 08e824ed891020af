// The engine controls of Ostrel2 at work, through the host: lever drags for
// every pointer height the host can hand over, the fuel selector and key
// pictures for any variable, the primer's strokes over click sequences, and
// the host's effects of their events.
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "engine_controls_fixture.h"
#include "ids.h"

namespace {

using EngineControls = test::EngineControls;
using host::KeyEvent;
using host::Point;
using namespace ids::event;
using namespace ids::token;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

enum ControlsElement { kThrottle = 2, kMixture };
constexpr int kIcon = 2;  // the selector handle, the primer knob, the key

// The gauge point whose position relative to a box with top `top` is `y`: the
// host takes relative positions in 32 bits, so the sum wraps the same way.
Point in_box_at(std::int32_t x, std::int32_t top, std::int32_t y) {
    return {x, static_cast<std::int32_t>(static_cast<std::uint32_t>(y) +
                                         static_cast<std::uint32_t>(top))};
}

struct Lever {
    const char* name;
    std::int32_t x;  // a column inside its area
    std::uint32_t event;
    std::uint32_t token;
};
constexpr Lever kLevers[] = {
    {"throttle", 50, kThrottleSet, kThrottleLever},
    {"mixture", 130, kMixtureSet, kMixtureLever},
};
constexpr std::int32_t kAreaTop = 5;

// Pointer height in the area (0 = its first row) and the position sent: 81
// units a pixel down from 16383 at the top, never past either end. The 32-bit
// product of the height and 81 overflows from ±26,512,144 pixels on, and wraps
// back into the lever's range near ±53,024,288: those heights stay at the end
// of travel their side gives.
struct Height {
    std::int32_t y;
    std::uint32_t value;
};
constexpr Height kHeights[] = {
    {0, 16383},
    {1, 16302},
    {100, 8283},
    {199, 264},
    {202, 21},
    {203, 0},
    {-1, 16383},
    {26'512'143, 0},
    {26'512'144, 0},
    {26'512'780, 0},
    {-26'512'143, 16383},
    {-26'512'144, 16383},
    {-26'512'780, 16383},
    {53'024'288, 0},
    {-53'024'287, 16383},
    {INT32_MAX, 0},
    {INT32_MIN, 16383},
    {INT32_MIN + 1, 16383},
};

TEST_F(EngineControls, PressSetsTheLeverToThePointersHeight) {
    host::Placement& controls = place("Controls");
    for (const Lever& lever : kLevers) {
        for (const Height& h :
             {Height{0, 16383}, Height{1, 16302}, Height{100, 8283}, Height{199, 264}}) {
            SCOPED_TRACE(std::string(lever.name) + " at y " + std::to_string(h.y));
            ASSERT_TRUE(host.click(controls, in_box_at(lever.x, kAreaTop, h.y)));
            EXPECT_EQ(take_events(), (std::vector<KeyEvent>{{lever.event, h.value}}));
            EXPECT_EQ(host.variables().number(lever.token), h.value);
        }
    }
}

TEST_F(EngineControls, DragFollowsThePointerToEveryHeightTheHostCanPass) {
    host::Placement& controls = place("Controls");
    for (const Lever& lever : kLevers) {
        ASSERT_TRUE(host.press(controls, in_box_at(lever.x, kAreaTop, 100)));
        EXPECT_EQ(take_events(), (std::vector<KeyEvent>{{lever.event, 8283}}));
        for (const Height& h : kHeights) {
            SCOPED_TRACE(std::string(lever.name) + " dragged to y " + std::to_string(h.y));
            host.move(in_box_at(lever.x, kAreaTop, h.y));
            EXPECT_EQ(take_events(), (std::vector<KeyEvent>{{lever.event, h.value}}));
            EXPECT_EQ(host.variables().number(lever.token), h.value);
        }
        host.release();
        host.move(in_box_at(lever.x, kAreaTop, 100));
        EXPECT_TRUE(take_events().empty()) << lever.name << ": moved after the release";
    }
}

// Each lever picture follows its own variable only, and never sideways.
TEST_F(EngineControls, EachLeverSlidesWithItsOwnVariable) {
    host.variables().set_number(kThrottleLever, 8283);
    host.variables().set_number(kMixtureLever, 264);
    for (auto [number, travel] : {std::pair{kThrottle, 8283.0}, {kMixture, 264.0}}) {
        const host::ElementState& lever = element("Controls", number);
        EXPECT_EQ(lever.values[0], 0) << number;
        EXPECT_EQ(lever.values[1], travel) << number;
    }
}

// Both pictures read their variable's low 32 bits. The fuel selector (token
// 307): 0 left, 1 and 2 up, 3 right, anything else up. The key (token 132):
// positions 0 to 4 show themselves, anything else the key at off.
TEST_F(EngineControls, SelectorAndKeyPicturesReadTheLow32Bits) {
    struct Case {
        const char* gauge;
        std::uint32_t token;
        std::uint64_t bits;
        int image;
    };
    constexpr const char* kSelector = "Fuel_Selector";
    constexpr std::uint32_t kTank = kFuelTankSelector, kKey = kIgnitionSwitch;
    const Case cases[] = {
        {kSelector, kTank, 0, 0},
        {kSelector, kTank, 1, 1},
        {kSelector, kTank, 2, 1},
        {kSelector, kTank, 3, 2},
        {kSelector, kTank, 4, 1},
        {kSelector, kTank, 7, 1},
        {kSelector, kTank, 0xFFFFFFFF, 1},           // -1
        {kSelector, kTank, 0x80000000, 1},           // the most negative
        {kSelector, kTank, 0x12345678'00000003, 2},  // the high bits are not read
        {kSelector, kTank, 0xFFFFFFFF'00000000, 0},
        {kSelector, kTank, 0x3FF00000'00000000, 0},  // the double 1.0: low bits 0
        {kSelector, kTank, 0x7FF80000'00000000, 0},  // NaN
        {kSelector, kTank, 0x7FF00000'00000000, 0},  // infinity
        {"start", kKey, 0, 0},
        {"start", kKey, 1, 1},
        {"start", kKey, 2, 2},
        {"start", kKey, 3, 3},
        {"start", kKey, 4, 4},
        {"start", kKey, 5, 0},
        {"start", kKey, 0xFFFFFFFF, 0},
        {"start", kKey, 0x80000000, 0},
        {"start", kKey, 0x7FFFFFFF, 0},
        {"start", kKey, 0xABCDEF01'00000004, 4},
        {"start", kKey, 0x40100000'00000000, 0},  // the double 4.0
        {"start", kKey, 0x7FF80000'00000001, 1},  // a NaN whose low bits are 1
        {"start", kKey, 0xFFF00000'00000000, 0},  // minus infinity
    };
    for (const Case& c : cases) {
        host.variables().set_bits(c.token, c.bits);
        EXPECT_EQ(image(c.gauge, kIcon), c.image) << c.gauge << " " << std::hex << c.bits;
    }
}

TEST_F(EngineControls, FuelSelectorAreasTurnTheHandleToThem) {
    struct Case {
        Point point;
        std::uint32_t event;
        std::uint32_t tank;
        int image;
    };
    host::Placement& selector = place("Fuel_Selector");
    host.variables().set_whole(kFuelTankSelector, 7);
    for (const Case& c :
         {Case{{35, 105}, kFuelSelectorLeft, 0, 0}, Case{{115, 35}, kFuelSelectorUp, 1, 1},
          Case{{205, 115}, kFuelSelectorRight, 3, 2}, Case{{35, 105}, kFuelSelectorLeft, 0, 0}}) {
        SCOPED_TRACE(c.event);
        ASSERT_TRUE(host.click(selector, c.point));
        EXPECT_EQ(take_events(), (std::vector<KeyEvent>{{c.event, 0}}));
        EXPECT_EQ(host.variables().whole(kFuelTankSelector), c.tank);
        EXPECT_EQ(image("Fuel_Selector", kIcon), c.image);
    }
}

// Forward repeats while held, back does not; the host keeps the key within off
// and start.
TEST_F(EngineControls, KeyTurnsOnePositionAClickAndForwardRepeatsWhileHeld) {
    host::Placement& key = place("start");
    const Point back{17, 37}, forward{57, 37};
    ASSERT_TRUE(host.click(key, forward));
    EXPECT_EQ(take_events(), (std::vector<KeyEvent>{{kIgnitionKeyForward, 0}}));
    EXPECT_EQ(image("start", kIcon), 1);

    ASSERT_TRUE(host.press(key, forward));
    host.advance_time_ms(host::kRepeatDelayMs + 4 * host::kRepeatIntervalMs);
    host.release();
    EXPECT_EQ(take_events().size(), 6u) << "the press and five repeats";
    EXPECT_EQ(host.variables().whole(kIgnitionSwitch), 4u) << "held at start";
    EXPECT_EQ(image("start", kIcon), 4);

    ASSERT_TRUE(host.press(key, back));
    host.advance_time_ms(2000);
    host.release();
    EXPECT_EQ(take_events(), (std::vector<KeyEvent>{{kIgnitionKeyBack, 0}}));
    EXPECT_EQ(image("start", kIcon), 3);
    for (int i = 0; i < 5; ++i) host.click(key, back);
    EXPECT_EQ(host.variables().whole(kIgnitionSwitch), 0u) << "stops at off";
}

// The primer at each click: the lock's value at that moment, whether a stroke
// went out, and the knob picture after it (0 at rest, 1 moved).
struct PrimerClick {
    double lock;
    bool stroke;
    int knob;
};

TEST_F(EngineControls, PrimerStrokesOnceEachCycleWhileUnlocked) {
    struct Sequence {
        const char* what;
        std::vector<PrimerClick> clicks;
    };
    const Sequence sequences[] = {
        {"unlocked", {{0, true, 1}, {0, false, 0}, {0, true, 1}, {0, false, 0}}},
        {"locked: the knob moves, no stroke", {{1, false, 1}, {1, false, 0}, {1, false, 1}}},
        {"pulled while locked, pushed while unlocked", {{1, false, 1}, {0, true, 0}}},
        {"a lock in mid-cycle keeps the cycle open",
         {{0, true, 1}, {1, false, 0}, {1, false, 1}, {0, false, 0}, {0, true, 1}}},
        {"minus zero is zero", {{-0.0, true, 1}, {-0.0, false, 0}}},
        {"values that are not zero lock it",
         {{kNaN, false, 1},
          {kInf, false, 0},
          {-kInf, false, 1},
          {1e-300, false, 0},
          {-1e300, false, 1}}},
    };
    for (const Sequence& sequence : sequences) {
        // Each sequence from the state at load.
        host.unload_module("Ostrel2");
        load("Ostrel2");
        host::Placement& primer = place("Engine primer");
        EXPECT_EQ(image("Engine primer", kIcon), 0) << sequence.what;
        int click = 0;
        for (const PrimerClick& step : sequence.clicks) {
            SCOPED_TRACE(std::string(sequence.what) + ", click " + std::to_string(++click));
            host.variables().set_number(kPrimerLock, step.lock);
            ASSERT_TRUE(host.click(primer, {25, 25}));
            const std::vector<KeyEvent> events = take_events();
            const std::vector<KeyEvent> expected =
                step.stroke ? std::vector<KeyEvent>{{kPrimerStroke, 0}} : std::vector<KeyEvent>{};
            EXPECT_EQ(events, expected);
            EXPECT_EQ(image("Engine primer", kIcon), step.knob);
        }
    }
}

// The knob and the cycle belong to the module: every placement shows the same
// knob, and the host counts the strokes whether or not its log is cleared.
TEST_F(EngineControls, PrimerStateIsSharedByItsPlacementsAndStrokesAreCounted) {
    host::Placement& first = place("Engine primer");
    host::Placement& second = host.place("Ostrel2", "Engine primer", "second primer");
    ASSERT_TRUE(host.click(first, {10, 10}));
    host.update(second);
    EXPECT_EQ(second.element(kIcon).image, 1);
    EXPECT_EQ(host.count(kPrimerStroke), 1u);
    log.clear_key_events();
    ASSERT_TRUE(host.click(second, {10, 10}));  // closes the cycle the first began
    EXPECT_TRUE(log.key_events().empty());
    ASSERT_TRUE(host.click(second, {10, 10}));
    EXPECT_EQ(host.count(kPrimerStroke), 2u);
    EXPECT_EQ(host.count(kThrottleSet), 0u) << "only counted events are counted";
    host.update(first);
    EXPECT_EQ(first.element(kIcon).image, 1);
}

}  // namespace
