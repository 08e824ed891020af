// The lever drag areas of Ostrel4 (Flaps, Acelerador, Mescla, Paso) loaded
// through the host and driven as the simulator drives them: a press, moves
// while the button is held (which carry the move bit without the click bit),
// a release; and the host's effects of the lever events.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "host.h"
#include "ids.h"
#include "module_fixture.h"

namespace {

using host::Point;
namespace event = ids::event;
namespace token = ids::token;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

constexpr std::int32_t kAreaTop = 10;
constexpr std::int32_t kColumn = 50;

// The gauge point whose height in the area (0 = its first row) is `y`; the host
// takes relative positions in 32 bits, so the sum wraps the same way.
Point at_height(std::int32_t y) {
    return {kColumn, static_cast<std::int32_t>(static_cast<std::uint32_t>(y) +
                                               static_cast<std::uint32_t>(kAreaTop))};
}

class LeverAreas : public test::ModuleFixture {
  protected:
    LeverAreas() : ModuleFixture("Ostrel4") {}

    // The events sent by a press at `press` and moves to each of `moves`, in
    // area heights; the button is released at the end.
    std::vector<std::uint32_t> drag(const std::string& gauge, std::int32_t press,
                                    const std::vector<std::int32_t>& moves) {
        log.clear_key_events();
        EXPECT_TRUE(host.press(place(gauge), at_height(press))) << gauge;
        for (const std::int32_t y : moves) host.move(at_height(y));
        host.release();
        std::vector<std::uint32_t> ids;
        for (const host::KeyEvent& sent : log.key_events()) {
            EXPECT_EQ(sent.value, 0u) << gauge;
            ids.push_back(sent.id);
        }
        return ids;
    }
};

struct LeverGauge {
    const char* name;
    std::uint32_t width_mm;
    std::uint32_t bitmap;
    std::uint32_t help;
};

constexpr LeverGauge kLeverGauges[] = {
    {"Flaps", 100, 0x100, 0xA015},
    {"Acelerador", 70, 0x110, 0xAB20},
    {"Mescla", 70, 0x110, 0xAB20},
    {"Paso", 70, 0x110, 0xAB20},
};

// --- Declarations -------------------------------------------------------------

TEST_F(LeverAreas, EachAreaIsOneBlackRootAndOneDragRectangle) {
    for (const LeverGauge& lever : kLeverGauges) {
        SCOPED_TRACE(lever.name);
        host::Placement& placed = place(lever.name);
        host.update(placed);
        const gauge::GaugeHeader& header = placed.gauge();
        ASSERT_NE(header.elements[0], nullptr);
        EXPECT_EQ(header.elements[1], nullptr);
        const gauge::Element& root = *header.elements[0];
        EXPECT_EQ(root.kind, gauge::kStaticImage);
        EXPECT_EQ(root.bitmap, lever.bitmap);
        EXPECT_EQ(std::pair(root.x, root.y), std::pair(0, 0));
        EXPECT_EQ(root.image_flags, gauge::kImageTransparent);
        EXPECT_EQ(root.children, nullptr);
        EXPECT_EQ(root.failures, nullptr);
        EXPECT_EQ(root.gauge, &header);

        const gauge::MouseRect* rects = header.mouse_rects;
        const gauge::MouseRect& parent = rects[0];
        EXPECT_EQ(parent.kind, gauge::kMouseParent);
        EXPECT_EQ(std::vector<std::int64_t>({parent.x, parent.y, parent.width, parent.height}),
                  std::vector<std::int64_t>({0, 0, 0, 0}));
        EXPECT_EQ(parent.cursor, gauge::kCursorNone);
        EXPECT_EQ(parent.help_id, lever.help);
        EXPECT_EQ(parent.flags, 0u);
        const gauge::MouseRect& child = rects[1];
        EXPECT_EQ(child.kind, gauge::kMouseChild);
        EXPECT_EQ(std::vector<std::int64_t>({child.x, child.y, child.width, child.height}),
                  std::vector<std::int64_t>({10, 10, 255, 255}));
        EXPECT_EQ(child.cursor, gauge::kCursorHand);
        EXPECT_EQ(child.help_id, 0u);
        EXPECT_EQ(child.flags, 0x20800000u);
        EXPECT_EQ(child.key_event, 0u);
        EXPECT_NE(child.function, nullptr);
        EXPECT_EQ(child.extra, 0u);
        EXPECT_EQ(rects[2].kind, gauge::kMouseEndParent);
        EXPECT_EQ(rects[3].kind, gauge::kMouseEnd);
    }
}

// --- Area, cursor and tooltip ---------------------------------------------------

TEST_F(LeverAreas, DragAreaSpansTenTo264WhateverThePicturesSize) {
    for (const LeverGauge& lever : kLeverGauges) {
        SCOPED_TRACE(lever.name);
        host::Placement& placed = place(lever.name);
        // Flaps' picture is 100 x 236: its area reaches past it on both axes.
        for (const Point inside :
             {Point{10, 10}, Point{264, 10}, Point{10, 264}, Point{264, 264}}) {
            EXPECT_TRUE(host.click(placed, inside)) << inside.x << "," << inside.y;
            EXPECT_EQ(placed.mouse().cursor_at(inside), gauge::kCursorHand);
        }
        for (const Point beyond : {Point{9, 10}, Point{10, 9}, Point{265, 264}, Point{264, 265}}) {
            EXPECT_FALSE(host.click(placed, beyond)) << beyond.x << "," << beyond.y;
            EXPECT_EQ(placed.mouse().cursor_at(beyond), gauge::kCursorNone);
        }
        // The tooltip belongs to the whole gauge, inside the area or not.
        for (const Point anywhere : {Point{0, 0}, Point{50, 100}, Point{300, 300}})
            EXPECT_EQ(placed.mouse().help_at(anywhere), lever.help);
        EXPECT_TRUE(log.key_events().empty());
    }
}

// --- Drags ------------------------------------------------------------------------

struct DragCase {
    const char* what;
    const char* gauge;
    std::int32_t press;
    std::vector<std::int32_t> moves;
    std::vector<std::uint32_t> sent;
};

constexpr std::uint32_t kUp = event::kThrottleIncrease, kDown = event::kThrottleDecrease;
constexpr std::uint32_t kRich = event::kMixtureRicher, kLean = event::kMixtureLeaner;
constexpr std::uint32_t kPropUp = event::kPropellerIncrease, kPropDown = event::kPropellerDecrease;
constexpr std::uint32_t kRetract = event::kFlapsRetract, kExtend = event::kFlapsExtend;
constexpr std::int32_t kMin = INT32_MIN, kMax = INT32_MAX;

const DragCase kDragCases[] = {
    // A press alone only takes the anchor.
    {"throttle press", "Acelerador", 50, {}, {}},
    {"mixture press", "Mescla", 50, {}, {}},
    {"propeller press", "Paso", 50, {}, {}},
    {"flaps press", "Flaps", 50, {}, {}},
    // One event per move for the throttle, two for mixture and propeller; a
    // move without height change counts as downwards.
    {"throttle up, still, down", "Acelerador", 50, {40, 40, 60}, {kUp, kDown, kDown}},
    {"throttle one pixel up", "Acelerador", 0, {-1}, {kUp}},
    {"mixture up then down", "Mescla", 120, {110, 115}, {kRich, kRich, kLean, kLean}},
    {"mixture still", "Mescla", 7, {7}, {kLean, kLean}},
    {"propeller down", "Paso", 100, {120, 200}, {kPropDown, kPropDown, kPropDown, kPropDown}},
    {"propeller up", "Paso", 100, {99}, {kPropUp, kPropUp}},
    // The flap lever needs a jump of four pixels between two moves.
    {"flaps sample", "Flaps", 100, {103, 96, 101, 98}, {kRetract, kExtend}},
    {"flaps three pixels each way", "Flaps", 100, {103, 100, 97, 100}, {}},
    {"flaps four pixels each way", "Flaps", 100, {104, 100, 96}, {kExtend, kRetract, kRetract}},
    {"flaps slow drag all the way", "Flaps", 0, {3, 6, 9, 12, 15, 18}, {}},
    // Presses lie in the area, moves anywhere: heights at the ends of 32 bits
    // differ by more than 32 bits and still tell the direction.
    {"throttle to the lowest and highest", "Acelerador", 0, {kMin, kMax}, {kUp, kDown}},
    {"throttle to the highest and lowest", "Acelerador", 254, {kMax, kMin}, {kDown, kUp}},
    {"mixture across the ends", "Mescla", 100, {kMin, kMax}, {kRich, kRich, kLean, kLean}},
    {"propeller across the ends",
     "Paso",
     100,
     {kMax, kMin},
     {kPropDown, kPropDown, kPropUp, kPropUp}},
    {"flaps across the ends", "Flaps", 100, {kMax, kMin, kMin + 3, kMin}, {kExtend, kRetract}},
    {"flaps near the top end", "Flaps", 100, {kMax, kMax - 3, kMax - 7}, {kExtend, kRetract}},
};

TEST_F(LeverAreas, MovesSendTheirLeversEventsByDirection) {
    for (const DragCase& c : kDragCases)
        EXPECT_EQ(drag(c.gauge, c.press, c.moves), c.sent) << c.what;
}

TEST_F(LeverAreas, EveryPressTakesANewAnchor) {
    for (const LeverGauge& lever : kLeverGauges) {
        SCOPED_TRACE(lever.name);
        // Left at 0 by the first drag: the next press at 40 anchors there, so a
        // move to 20 goes up, not down from 0.
        drag(lever.name, 100, {0});
        const std::vector<std::uint32_t> sent = drag(lever.name, 40, {20});
        ASSERT_FALSE(sent.empty());
        for (const std::uint32_t id : sent)
            EXPECT_TRUE(id == kUp || id == kRich || id == kPropUp || id == kRetract) << id;
        // Moves after the release reach nothing.
        log.clear_key_events();
        host.move(at_height(500));
        EXPECT_TRUE(log.key_events().empty());
    }
}

TEST_F(LeverAreas, EachGaugeKeepsItsOwnAnchor) {
    // The throttle is left anchored at 0 and the flap lever at 1000; each later
    // drag is measured from its own press, whatever the other gauges did.
    drag("Acelerador", 250, {0});
    drag("Flaps", 0, {1000});
    EXPECT_EQ(drag("Mescla", 200, {199}), (std::vector<std::uint32_t>{kRich, kRich}));
    EXPECT_EQ(drag("Flaps", 10, {15}), std::vector<std::uint32_t>{kExtend});
    EXPECT_EQ(drag("Acelerador", 5, {6}), std::vector<std::uint32_t>{kDown});
}

// --- The host's effects ------------------------------------------------------------

struct EffectCase {
    const char* what;
    std::uint32_t event;
    std::uint32_t token;
    double before, after;
};

const EffectCase kEffectCases[] = {
    {"throttle up a step", kUp, token::kThrottleLever, 0, 256},
    {"throttle stops at full", kUp, token::kThrottleLever, 16300, 16383},
    {"throttle down a step", kDown, token::kThrottleLever, 8283, 8027},
    {"throttle stops at idle", kDown, token::kThrottleLever, 100, 0},
    {"mixture richer", kRich, token::kMixtureLever, 1000, 1256},
    {"mixture leaner stops at cut-off", kLean, token::kMixtureLever, 0, 0},
    {"propeller up", kPropUp, token::kPropellerLever, 16383, 16383},
    {"propeller down", kPropDown, token::kPropellerLever, 16383, 16127},
    {"flaps extend from up", kExtend, token::kFlapPosition, 0, 5461},
    {"flaps extend to full", kExtend, token::kFlapPosition, 10922, 16383},
    {"flaps stay full", kExtend, token::kFlapPosition, 16383, 16383},
    {"flaps retract a notch", kRetract, token::kFlapPosition, 16383, 10922},
    {"flaps stay up", kRetract, token::kFlapPosition, 0, 0},
    {"flaps between notches extend to the next", kExtend, token::kFlapPosition, 8192, 10922},
    {"flaps between notches retract to the last", kRetract, token::kFlapPosition, 8192, 5461},
    {"flaps below up", kExtend, token::kFlapPosition, -100, 0},
    {"flaps beyond full", kRetract, token::kFlapPosition, 1e300, 16383},
    {"NaN throttle restarts at idle", kUp, token::kThrottleLever, kNaN, 0},
    {"infinite mixture restarts at cut-off", kLean, token::kMixtureLever, kInf, 0},
    {"NaN flaps go up", kExtend, token::kFlapPosition, kNaN, 0},
    {"minus infinite flaps go up", kRetract, token::kFlapPosition, -kInf, 0},
};

TEST_F(LeverAreas, HostStepsEachLeverWithinItsTravel) {
    for (const EffectCase& c : kEffectCases) {
        host.variables().set_number(c.token, c.before);
        host.send_key_event({c.event, 0});
        EXPECT_EQ(host.variables().number(c.token), c.after) << c.what;
    }
}

TEST_F(LeverAreas, DraggingMovesTheHostsLevers) {
    // Two moves up the throttle, a step each; two up the mixture and propeller,
    // two steps each; four pixels down the flap lever, a notch.
    drag("Acelerador", 100, {90, 80});
    EXPECT_EQ(host.variables().number(token::kThrottleLever), 512);
    drag("Mescla", 100, {90, 80});
    EXPECT_EQ(host.variables().number(token::kMixtureLever), 1024);
    drag("Paso", 100, {90, 80});
    EXPECT_EQ(host.variables().number(token::kPropellerLever), 1024);
    drag("Flaps", 100, {104});
    EXPECT_EQ(host.variables().number(token::kFlapPosition), 5461);
}

}  // namespace
