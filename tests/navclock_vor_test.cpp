// The VOR indicators and the ADF bearing indicator of Ostrel1, loaded through
// the host and driven by host variables and clicks as the simulator drives
// them.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "host.h"
#include "ids.h"
#include "module_fixture.h"

namespace {

using host::KeyEvent;
using host::Point;
using namespace ids::token;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// Elements in drawing order (the root is 1), per gauge.
enum Vor1Element {
    kV1Face = 1,
    kV1Card,
    kV1ToFromIcon,
    kV1GlideslopeIcon,
    kV1CourseNeedle,
    kV1GsNeedle
};
enum Vor2Element { kV2Face = 1, kV2Card, kV2ToFromIcon, kV2Needle, kV2Index };
enum AdfElement { kAdfFaceElement = 1, kAdfCardElement, kAdfNeedleElement, kAdfLubberElement };

constexpr int kCardElement = 2;  // in every gauge, right under the face

// Images of the flag windows.
constexpr std::int32_t kTo = 0, kFrom = 1, kStriped = 2, kNoImage = -1;
constexpr std::int32_t kGsFlag = 0, kGsPlate = 1;

class VorAdfIndicators : public test::ModuleFixture {
  protected:
    VorAdfIndicators() : ModuleFixture("Ostrel1") {}
};

// The TO/FROM window asks for tokens 43, 827 and 848 in that order, the
// glideslope window for 44 and 848; no other look-up happens in an update.
TEST_F(VorAdfIndicators, Vor1FlagWindowsLookUpTheirTokensInOrder) {
    host::Placement& vor1 = place("Vor1");
    host.update(vor1);  // the first update also sends the first values
    log.clear_lookups();
    host.update(vor1);
    EXPECT_EQ(log.lookups(),
              (std::vector<std::uint32_t>{kVor1ToFrom, kGpsReading, kNavigationSource,
                                          kVor1GlideslopeReceived, kNavigationSource}));
    for (const char* gauge : {"Adf", "Vor2"}) {
        log.clear_lookups();
        host.update(place(gauge));
        EXPECT_TRUE(log.lookups().empty()) << gauge;
    }
}

// The GPS (token 848 non-zero, NaN included) puts both windows to their striped
// flags whatever the receiver reports; otherwise TO/FROM follows the low 32
// bits of token 43 and the glideslope plate shows while token 44 is non-zero.
TEST_F(VorAdfIndicators, Vor1FlagWindowsFollowTheReceiverUnlessTheGpsIsSelected) {
    struct Case {
        double source;
        std::uint64_t to_from_bits;  // token 43, written as raw bits
        double glideslope;
        double gps_reading;
        std::int32_t to_from, glideslope_image;
    };
    const Case cases[] = {
        {0, 1, 0, 0, kTo, kGsFlag},
        {0, 2, 1, 0, kFrom, kGsPlate},
        {0, 0, -0.5, 0, kStriped, kGsPlate},
        {0, 3, 0, 0, kStriped, kGsFlag},
        {0, 0xFFFFFFFF00000001, 0, 0, kTo, kGsFlag},  // only the low 32 bits count
        {0, 0x0000000100000002, 0, 0, kFrom, kGsFlag},
        {0, std::bit_cast<std::uint64_t>(kNaN), kNaN, 0, kStriped, kGsPlate},
        {0, std::bit_cast<std::uint64_t>(kInf), kInf, 0, kStriped, kGsPlate},
        {-0.0, 1, 1, 0, kTo, kGsPlate},
        {1, 1, 1, 0, kStriped, kGsFlag},
        {1, 1, 1, 5, kStriped, kGsFlag},
        {1, 2, 1, -5, kStriped, kGsFlag},
        {1, 2, 1, kNaN, kStriped, kGsFlag},
        {kNaN, 1, 1, 0, kStriped, kGsFlag},
        {-kInf, 2, 1, 0, kStriped, kGsFlag},
        {1e300, 1, 1, 0, kStriped, kGsFlag},
    };
    host::Placement& vor1 = place("Vor1");
    for (const Case& c : cases) {
        SCOPED_TRACE("source " + std::to_string(c.source) + ", TO/FROM bits " +
                     std::to_string(c.to_from_bits) + ", glideslope " +
                     std::to_string(c.glideslope));
        host.variables().set_number(kNavigationSource, c.source);
        host.variables().set_bits(kVor1ToFrom, c.to_from_bits);
        host.variables().set_number(kVor1GlideslopeReceived, c.glideslope);
        host.variables().set_number(kGpsReading, c.gps_reading);
        host.update(vor1);
        EXPECT_EQ(vor1.element(kV1ToFromIcon).image, c.to_from);
        EXPECT_EQ(vor1.element(kV1GlideslopeIcon).image, c.glideslope_image);
    }
    // The windows' own tokens (853, 852) decide nothing.
    host.variables().set_number(kNavigationSource, 0);
    host.variables().set_whole(kVor1ToFrom, 1);
    host.variables().set_number(kVor1ToFromWindow, 2);
    host.variables().set_number(kVor1GlideslopeWindow, 1);
    host.variables().set_number(kVor1GlideslopeReceived, 0);
    host.update(vor1);
    EXPECT_EQ(vor1.element(kV1ToFromIcon).image, kTo);
    EXPECT_EQ(vor1.element(kV1GlideslopeIcon).image, kGsFlag);
}

// Only the low 16 bits of token 52 count: 1 TO, 2 FROM, 0 the striped flag,
// anything else no image.
TEST_F(VorAdfIndicators, Vor2ToFromWindowReadsTheLow16Bits) {
    struct Case {
        std::uint64_t bits;
        std::int32_t image;
    };
    const Case cases[] = {
        {1, kTo},
        {2, kFrom},
        {0, kStriped},
        {3, kNoImage},
        {0xFFFF, kNoImage},
        {0x10001, kTo},
        {0xABCD0002, kFrom},
        {0x10000, kStriped},
        {0x1234567800000001, kTo},
        {std::bit_cast<std::uint64_t>(1.0), kStriped},  // a double 1.0 has zero low bits
        {std::bit_cast<std::uint64_t>(kNaN), kStriped},
        {std::bit_cast<std::uint64_t>(-kInf), kStriped},
        {std::bit_cast<std::uint64_t>(0.1), kNoImage},
    };
    host::Placement& vor2 = place("Vor2");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bits);
        host.variables().set_bits(kVor2ToFrom, c.bits);
        host.update(vor2);
        EXPECT_EQ(vor2.element(kV2ToFromIcon).image, c.image);
    }
}

// Vor1's needles are held within -1 to +1 (NaN centres them); Vor2's needle
// takes token 50 as it comes, into its table.
TEST_F(VorAdfIndicators, DeviationNeedlesClampOnVor1AndPassOnVor2) {
    struct Case {
        double value, vor1;
    };
    const Case cases[] = {
        {1.7, 1.0}, {-3.0, -1.0}, {0.25, 0.25}, {1.0, 1.0}, {-1.0, -1.0}, {0, 0},
        {kNaN, 0},  {kInf, 1.0},  {-kInf, -1},  {1e300, 1}, {-5e9, -1},   {0.999, 0.999},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        host.variables().set_number(kVor1Deviation, c.value);
        host.variables().set_number(kVor1GlideslopeDeviation, -c.value);
        host.variables().set_number(kVor2Deviation, c.value);
        EXPECT_EQ(updated("Vor1", kV1CourseNeedle).values[0], c.vor1);
        EXPECT_EQ(updated("Vor1", kV1GsNeedle).values[0], c.value == c.value ? -c.vor1 : 0);
        const double vor2 = updated("Vor2", kV2Needle).values[0];
        if (std::isnan(c.value))
            EXPECT_TRUE(std::isnan(vor2));
        else
            EXPECT_EQ(vor2, c.value);
    }
    host.variables().set_number(kVor2Deviation, -200);
    EXPECT_EQ(updated("Vor2", kV2Needle).values[0], -200);
}

// Token 39 minus 90 degrees, without a turn limit; a bearing that is not a
// number, or is infinite, points the needle ahead.
TEST_F(VorAdfIndicators, BearingNeedleTurnsToTheBearingLessNinety) {
    struct Case {
        double bearing, angle;
    };
    const Case cases[] = {
        {0, -90},   {45, -45},  {90, 0},         {180, 90},   {359, 269},  {-30, -120},
        {330, 240}, {720, 630}, {5e9, 5e9 - 90}, {kNaN, -90}, {kInf, -90}, {-kInf, -90},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bearing);
        host.variables().set_number(kAdfBearing, c.bearing);
        EXPECT_EQ(updated("Adf", kAdfNeedleElement).values[0], c.angle);
    }
}

// The cards turn by their tokens as they come, whatever they hold; what a
// card shows for a value that is no angle is the host's drawing.
TEST_F(VorAdfIndicators, CardsTurnByTheirTokens) {
    struct Case {
        const char* gauge;
        int element;
        std::uint32_t token;
    };
    const Case cases[] = {
        {"Vor1", kV1Card, kVor1CardRotation},
        {"Vor2", kV2Card, kVor2CardRotation},
        {"Adf", kAdfCardElement, kAdfCardRotation},
    };
    for (const Case& c : cases) {
        for (const double value : {0.0, 123.5, -40.0, 1e10, kInf, -kInf, kNaN}) {
            SCOPED_TRACE(std::string(c.gauge) + " " + std::to_string(value));
            host.variables().set_number(c.token, value);
            const host::ElementState& card = updated(c.gauge, c.element);
            if (std::isnan(value))
                EXPECT_TRUE(std::isnan(card.values[2]));
            else
                EXPECT_EQ(card.values[2], value);
            // The card neither slides nor asks for anything else.
            EXPECT_EQ(card.values[0], 0);
            EXPECT_EQ(card.values[1], 0);
        }
    }
}

// Each knob is 64 pixels square, split into a down half and an up half. The
// first and last pixel of each half take the click, and repeat it while held;
// the pixel beyond does not.
TEST_F(VorAdfIndicators, KnobHalvesSendAndRepeatTheirEventsOverExactlyTheirBoxes) {
    struct Knob {
        const char* gauge;
        int x, y;  // the knob's top-left corner
        std::uint32_t down, up;
    };
    const Knob knobs[] = {
        {"Vor1", 2, 232, ids::event::kVor1CourseDown, ids::event::kVor1CourseUp},
        {"Vor2", 2, 232, ids::event::kVor2CourseDown, ids::event::kVor2CourseUp},
        {"Adf", 3, 232, ids::event::kAdfCardDown, ids::event::kAdfCardUp},
    };
    for (const Knob& k : knobs) {
        host::Placement& placed = place(k.gauge);
        struct Click {
            Point point;
            std::uint32_t event;  // 0: nothing takes the click
            std::int32_t cursor;
        };
        const Click clicks[] = {
            {{k.x, k.y}, k.down, gauge::kCursorDown},
            {{k.x + 31, k.y + 63}, k.down, gauge::kCursorDown},
            {{k.x + 32, k.y}, k.up, gauge::kCursorUp},
            {{k.x + 63, k.y + 63}, k.up, gauge::kCursorUp},
            {{k.x - 1, k.y + 10}, 0, gauge::kCursorNone},
            {{k.x + 64, k.y + 10}, 0, gauge::kCursorNone},
            {{k.x + 10, k.y - 1}, 0, gauge::kCursorNone},
            {{k.x + 40, k.y + 64}, 0, gauge::kCursorNone},
            {{150, 150}, 0, gauge::kCursorNone},
        };
        for (const Click& c : clicks) {
            SCOPED_TRACE(std::string(k.gauge) + " at " + std::to_string(c.point.x) + "," +
                         std::to_string(c.point.y));
            log.clear_key_events();
            EXPECT_EQ(host.click(placed, c.point), c.event != 0);
            if (c.event != 0)
                EXPECT_EQ(log.key_events(), (std::vector<KeyEvent>{{c.event, 0}}));
            else
                EXPECT_TRUE(log.key_events().empty());
            EXPECT_EQ(placed.mouse().cursor_at(c.point), c.cursor);
            if (c.event == 0) continue;
            // Held, the event comes again after the delay and at each interval.
            log.clear_key_events();
            ASSERT_TRUE(host.press(placed, c.point));
            host.advance_time_ms(host::kRepeatDelayMs + 2 * host::kRepeatIntervalMs);
            host.release();
            EXPECT_EQ(log.key_events(), (std::vector<KeyEvent>(4, {c.event, 0})));
        }
    }
}

// The host turns the course (and so the card) a degree per event, all the way
// round; the gauge shows the new card at its next update.
TEST_F(VorAdfIndicators, KnobEventsTurnTheCardsADegreeWrappingRound) {
    struct Case {
        const char* gauge;
        Point point;
        std::uint32_t token;
        double before, after;
    };
    const Case cases[] = {
        {"Vor1", {50, 250}, kVor1CardRotation, 90, 91},
        {"Vor1", {50, 250}, kVor1CardRotation, 359, 0},
        {"Vor1", {10, 250}, kVor1CardRotation, 0, 359},
        {"Vor1", {10, 250}, kVor1CardRotation, 359.5, 358.5},
        {"Vor2", {50, 250}, kVor2CardRotation, 359, 0},
        {"Vor2", {10, 250}, kVor2CardRotation, 180, 179},
        {"Vor2", {10, 250}, kVor2CardRotation, kNaN, 0},
        {"Adf", {60, 250}, kAdfCardRotation, 359, 0},
        {"Adf", {10, 250}, kAdfCardRotation, 0, 359},
        {"Adf", {10, 250}, kAdfCardRotation, kInf, 0},
        {"Adf", {60, 250}, kAdfCardRotation, 725, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.gauge) + " from " + std::to_string(c.before));
        host.variables().set_number(c.token, c.before);
        ASSERT_TRUE(host.click(place(c.gauge), c.point));
        EXPECT_EQ(host.variables().number(c.token), c.after);
        EXPECT_EQ(updated(c.gauge, kCardElement).values[2], c.after);
    }
}

TEST_F(VorAdfIndicators, TooltipsCoverEachGaugeAndItsKnob) {
    struct Case {
        const char* gauge;
        Point point;
        std::uint32_t help_id;
    };
    const Case cases[] = {
        {"Vor1", {150, 150}, 0xAB72}, {"Vor1", {0, 0}, 0xAB72},    {"Vor1", {1, 250}, 0xAB72},
        {"Vor1", {2, 232}, 0xAB73},   {"Vor1", {65, 295}, 0xAB73}, {"Vor1", {66, 295}, 0xAB72},
        {"Vor2", {150, 150}, 0xAB74}, {"Vor2", {2, 232}, 0xAB75},  {"Vor2", {65, 296}, 0xAB74},
        {"Adf", {150, 150}, 0xAB00},  {"Adf", {3, 232}, 0xAB01},   {"Adf", {66, 295}, 0xAB01},
        {"Adf", {2, 232}, 0xAB00},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.gauge) + " at " + std::to_string(c.point.x) + "," +
                     std::to_string(c.point.y));
        EXPECT_EQ(place(c.gauge).mouse().help_at(c.point), c.help_id);
    }
}

}  // namespace
