// The combined VOR 2 and tachometer of Ostrel3 (Vor2rpm) end to end: the module
// loaded through the host, its two faces switched by clicks through the hide
// bits written before every drawing, its knob turning the course whichever
// face shows, its needles, card and window driven by host variables, and its
// declarations as the instrument has them.
#include <gtest/gtest.h>

#include <bit>
#include <climits>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "element_rows.h"
#include "host.h"
#include "ids.h"
#include "module_fixture.h"
#include "needle_table.h"

namespace {

using host::KeyEvent;
using host::Point;
using namespace ids::token;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// Elements in drawing order, a chain from the black background (the root is 1).
enum ComboElement {
    kBackground = 1,
    kDial,
    kTachNeedle,
    kVorFace,
    kCard,
    kToFrom,
    kDeviationNeedle,
    kIndex
};
constexpr int kTachometerElements[] = {kDial, kTachNeedle};
constexpr int kVorElements[] = {kVorFace, kCard, kToFrom, kDeviationNeedle, kIndex};

constexpr std::int32_t kTo = 0, kFrom = 1, kStriped = 2, kNoImage = -1;

class ComboVor2rpm : public test::ModuleFixture {
  protected:
    ComboVor2rpm() : ModuleFixture("Ostrel3") { combo = &place("combo"); }

    // Placements of Vor2rpm under their own names.
    host::Placement& place(const std::string& alias) {
        return ModuleFixture::place("Ostrel3", "Vor2rpm", alias);
    }
    gauge::Element& element(int number) { return element_record(*combo, number); }

    // After an update: true when the tachometer shows, false when the VOR 2
    // face does. Fails the test when both or neither show, or the root hides.
    bool tachometer_shown(host::Placement& placed) {
        host.update(placed);
        EXPECT_FALSE(placed.element(kBackground).hidden);
        const bool tachometer = !placed.element(kDial).hidden;
        for (int number : kTachometerElements)
            EXPECT_EQ(placed.element(number).hidden, !tachometer) << "element " << number;
        for (int number : kVorElements)
            EXPECT_EQ(placed.element(number).hidden, tachometer) << "element " << number;
        return tachometer;
    }
    bool tachometer_shown() { return tachometer_shown(*combo); }
    void show_tachometer(bool shown) {
        if (tachometer_shown() != shown) {
            ASSERT_TRUE(host.click(*combo, {150, 150}));
        }
        ASSERT_EQ(tachometer_shown(), shown);
    }
    std::vector<std::uint32_t> image_flags() {
        std::vector<std::uint32_t> flags;
        for (const host::ElementState& state : combo->elements())
            flags.push_back(state.element->image_flags);
        return flags;
    }
    // Sets a token, updates and returns an element's state.
    const host::ElementState& updated(int number, std::uint32_t token, double value) {
        set(token, value);
        return ModuleFixture::updated(*combo, number);
    }

    host::Placement* combo = nullptr;
};

// The tachometer's table runs from 0 at about seven o'clock to 3000 at about
// five; the deviation needle's from full right (+127) to full left (-128)
// along the arc under the card.
TEST_F(ComboVor2rpm, ElementsFormOneChainAsDeclared) {
    const std::vector<test::Failure> vor2 = {{20, 2, 0}, {15, 2, 0}};
    const test::ElementRow rows[] = {
        {gauge::kStaticImage, 0x120, 0, 0, 0, 0, 0x1, 0, 0, false, {}, {}},
        {gauge::kIcon, 0x121, 0, 0, 0, 0, 0x4083, 0, 1, false, {}, {}},
        {gauge::kNeedle,
         0x122,
         150,
         150,
         14,
         10,
         0x4003,
         390,
         6,
         true,
         {},
         {{114, 260, 0, 0},
          {45, 192, 500, 0},
          {56, 86, 1000, 0},
          {147, 32, 1500, 0},
          {239, 78, 2000, 0},
          {263, 179, 2500, 0},
          {193, 258, 3000, 0}}},
        {gauge::kIcon, 0x110, 0, 0, 0, 0, 0x4003, 0, 1, false, {}, {}},
        {gauge::kSprite, 0x118, 18, 16, 150, 150, 0x4081, 54, 0, false, {}, {}},
        {gauge::kIcon, 0x114, 179, 139, 0, 0, 0x4003, 52, 3, true, vor2, {}},
        {gauge::kNeedle,
         0x112,
         149,
         50,
         -25,
         5,
         0x4003,
         50,
         6,
         false,
         vor2,
         {{210, 192, 127, 0}, {149, 200, 0, 0}, {78, 192, -128, 0}}},
        {gauge::kStaticImage, 0x111, 141, 55, 0, 0, 0x1, 0, 0, false, {}, {}},
    };
    test::expect_element_rows(*combo, rows);
}

// The module keeps needle tables of its own, which the host writes into.
TEST_F(ComboVor2rpm, NeedleTablesAreTheModulesOwn) {
    load("Ostrel1");
    const auto* rpm2 = gauge::as<gauge::Needle>(host.place("Ostrel1", "Rpm2").element(3).element);
    const auto* vor2 = gauge::as<gauge::Needle>(host.place("Ostrel1", "Vor2").element(4).element);
    EXPECT_NE(rpm2->table, gauge::as<gauge::Needle>(&element(kTachNeedle))->table);
    EXPECT_NE(vor2->table, gauge::as<gauge::Needle>(&element(kDeviationNeedle))->table);
}

// The VOR 2 face at load; each click in the middle flips to the other face at
// the next drawing.
TEST_F(ComboVor2rpm, ClicksSwitchBetweenTheTwoFacesFromTheFirstDrawing) {
    EXPECT_FALSE(tachometer_shown());
    EXPECT_FALSE(tachometer_shown());
    EXPECT_EQ(combo->element(kVorFace).image, 0);
    ASSERT_TRUE(host.click(*combo, {150, 150}));
    EXPECT_EQ(host.last_mouse_result(), 0);
    EXPECT_TRUE(log.key_events().empty());
    // The hide bits stay as they are until the next drawing.
    EXPECT_NE(element(kDial).image_flags & gauge::kImageHidden, 0u);
    EXPECT_EQ(element(kVorFace).image_flags & gauge::kImageHidden, 0u);
    EXPECT_TRUE(tachometer_shown());
    EXPECT_TRUE(tachometer_shown());
    EXPECT_EQ(combo->element(kDial).image, 0);
    ASSERT_TRUE(host.click(*combo, {150, 150}));
    EXPECT_FALSE(tachometer_shown());
    // Two clicks between drawings cancel out.
    ASSERT_TRUE(host.click(*combo, {50, 50}));
    ASSERT_TRUE(host.click(*combo, {249, 249}));
    EXPECT_FALSE(tachometer_shown());
}

// The toggle is the module's: every placement shows the face it says.
TEST_F(ComboVor2rpm, EveryPlacementFollowsTheOneToggle) {
    host::Placement& second = place("second");
    ASSERT_TRUE(host.click(second, {150, 150}));
    EXPECT_TRUE(tachometer_shown(second));
    EXPECT_TRUE(tachometer_shown(*combo));
}

// Every pass with service id 6 writes all seven hide bits again, so bits
// changed in between do not last; other service ids touch none of them.
TEST_F(ComboVor2rpm, OnlyServiceSixWritesTheHideBitsAndItWritesThemAll) {
    const std::int32_t others[] = {0, 1, 2, 3, 4, 5, 7, 8, 10, -6, 0x106, INT_MAX, INT_MIN};
    for (const bool tachometer : {false, true}) {
        SCOPED_TRACE(tachometer);
        show_tachometer(tachometer);
        const std::vector<std::uint32_t> declared = image_flags();
        for (int number = kDial; number <= kIndex; ++number)
            element(number).image_flags ^= gauge::kImageHidden;
        const std::vector<std::uint32_t> flipped = image_flags();
        for (std::int32_t service : others) {
            host.send_service(*combo, service, 0xFFFFFFFF);
            EXPECT_EQ(image_flags(), flipped) << service;
        }
        host.send_service(*combo, gauge::kServiceBeforeDraw);
        EXPECT_EQ(image_flags(), declared);
    }
    // The root's flags are never touched.
    EXPECT_EQ(element(kBackground).image_flags, gauge::kImageTransparent);
}

// The toggle area is (50, 50) to (249, 249); the knob's halves are (2, 232) to
// (33, 295) and (34, 232) to (65, 295). Where the two overlap, (50, 232) to
// (65, 249), the toggle comes first in the list and takes the click. Checked
// with either face shown: the areas do not change with it.
TEST_F(ComboVor2rpm, ClickAreasCoverExactlyTheirBoxesWhicheverFaceShows) {
    using ids::event::kVor2CourseDown;
    using ids::event::kVor2CourseUp;
    struct Case {
        Point point;
        bool toggles;
        std::uint32_t event;  // 0: none
        std::int32_t cursor;
    };
    const Case cases[] = {
        {{50, 50}, true, 0, gauge::kCursorHand},
        {{249, 50}, true, 0, gauge::kCursorHand},
        {{50, 249}, true, 0, gauge::kCursorHand},
        {{249, 249}, true, 0, gauge::kCursorHand},
        {{150, 150}, true, 0, gauge::kCursorHand},
        {{60, 240}, true, 0, gauge::kCursorHand},  // over the knob's up half too
        {{49, 150}, false, 0, gauge::kCursorNone},
        {{250, 150}, false, 0, gauge::kCursorNone},
        {{150, 49}, false, 0, gauge::kCursorNone},
        {{150, 250}, false, 0, gauge::kCursorNone},
        {{20, 20}, false, 0, gauge::kCursorNone},
        {{280, 280}, false, 0, gauge::kCursorNone},
        {{20, 280}, false, kVor2CourseDown, gauge::kCursorDown},
        {{2, 232}, false, kVor2CourseDown, gauge::kCursorDown},
        {{33, 295}, false, kVor2CourseDown, gauge::kCursorDown},
        {{34, 232}, false, kVor2CourseUp, gauge::kCursorUp},
        {{65, 295}, false, kVor2CourseUp, gauge::kCursorUp},
        {{49, 240}, false, kVor2CourseUp, gauge::kCursorUp},
        {{60, 250}, false, kVor2CourseUp, gauge::kCursorUp},
        {{1, 250}, false, 0, gauge::kCursorNone},
        {{66, 270}, false, 0, gauge::kCursorNone},
        {{20, 231}, false, 0, gauge::kCursorNone},
        {{40, 296}, false, 0, gauge::kCursorNone},
    };
    for (const bool tachometer : {false, true}) {
        show_tachometer(tachometer);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(tachometer ? "tachometer" : "VOR 2") + " at " +
                         std::to_string(c.point.x) + "," + std::to_string(c.point.y));
            log.clear_key_events();
            EXPECT_EQ(host.click(*combo, c.point), c.toggles || c.event != 0);
            if (c.event != 0)
                EXPECT_EQ(log.key_events(), (std::vector<KeyEvent>{{c.event, 0}}));
            else
                EXPECT_TRUE(log.key_events().empty());
            EXPECT_EQ(tachometer_shown(), c.toggles ? !tachometer : tachometer);
            if (c.toggles) show_tachometer(tachometer);
            EXPECT_EQ(combo->mouse().cursor_at(c.point), c.cursor);
        }
    }
}

// Held, a knob half sends its event again after the delay and at each
// interval; the toggle does not repeat.
TEST_F(ComboVor2rpm, KnobHalvesRepeatWhileHeldAndTheToggleDoesNot) {
    struct Case {
        Point point;
        std::uint32_t event;
    };
    const Case cases[] = {{{10, 260}, ids::event::kVor2CourseDown},
                          {{50, 260}, ids::event::kVor2CourseUp}};
    for (const bool tachometer : {false, true}) {
        show_tachometer(tachometer);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::to_string(tachometer) + " " + std::to_string(c.event));
            log.clear_key_events();
            ASSERT_TRUE(host.press(*combo, c.point));
            host.advance_time_ms(host::kRepeatDelayMs + 2 * host::kRepeatIntervalMs);
            host.release();
            EXPECT_EQ(log.key_events(), (std::vector<KeyEvent>(4, {c.event, 0})));
        }
    }
    show_tachometer(false);
    ASSERT_TRUE(host.press(*combo, {150, 150}));
    host.advance_time_ms(host::kRepeatDelayMs + 5 * host::kRepeatIntervalMs);
    host.release();
    EXPECT_TRUE(tachometer_shown());
}

// The knob turns the VOR 2 course a degree per event, wrapping round, also
// while the tachometer shows; the card shows it once the VOR 2 face is back.
TEST_F(ComboVor2rpm, KnobTurnsTheCourseBehindTheTachometer) {
    host.variables().set_number(kVor2CardRotation, 359);
    show_tachometer(true);
    ASSERT_TRUE(host.click(*combo, {50, 260}));
    EXPECT_EQ(host.variables().number(kVor2CardRotation), 0);
    ASSERT_TRUE(host.click(*combo, {10, 260}));
    ASSERT_TRUE(host.click(*combo, {10, 260}));
    EXPECT_EQ(host.variables().number(kVor2CardRotation), 358);
    show_tachometer(false);
    EXPECT_EQ(combo->element(kCard).values[2], 358);
}

// No tooltip over the gauge as a whole; the knob's parent carries 0xAB73.
TEST_F(ComboVor2rpm, TooltipOnlyOverTheKnob) {
    struct Case {
        Point point;
        std::uint32_t help_id;
    };
    const Case cases[] = {
        {{2, 232}, 0xAB73}, {{65, 295}, 0xAB73}, {{33, 260}, 0xAB73}, {{60, 240}, 0xAB73},
        {{1, 232}, 0},      {{66, 295}, 0},      {{2, 231}, 0},       {{65, 296}, 0},
        {{150, 150}, 0},    {{0, 0}, 0},         {{301, 301}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.point.x) + "," + std::to_string(c.point.y));
        EXPECT_EQ(combo->mouse().help_at(c.point), c.help_id);
    }
}

// The list as the host reads it: a whole-gauge parent without a tooltip, the
// toggle, the knob parent and its halves, the closing entries.
TEST_F(ComboVor2rpm, MouseListIsDeclaredAsTheInstrumentHasIt) {
    struct Rect {
        std::uint32_t kind;
        std::int32_t x, y;
        std::uint32_t width, height;
        std::int32_t cursor;
        std::uint32_t help_id, flags, key_event;
        bool function;
    };
    const Rect rects[] = {
        {1, 0, 0, 0, 0, -1, 0, 0, 0, false},
        {2, 50, 50, 200, 200, 5, 0, 0x20000000, 0, true},
        {1, 2, 232, 64, 64, -1, 0xAB73, 0, 0, false},
        {2, 0, 0, 32, 64, 2, 0, 0x20200000, 0x10080, false},
        {2, 32, 0, 32, 64, 1, 0, 0x20200000, 0x10081, false},
        {3, 0, 0, 0, 0, 0, 0, 0, 0, false},
        {3, 0, 0, 0, 0, 0, 0, 0, 0, false},
        {0, 0, 0, 0, 0, 0, 0, 0, 0, false},
    };
    const gauge::MouseRect* list = combo->gauge().mouse_rects;
    for (std::size_t i = 0; i < std::size(rects); ++i) {
        SCOPED_TRACE("rectangle " + std::to_string(i));
        const gauge::MouseRect& r = list[i];
        const Rect& e = rects[i];
        EXPECT_EQ(r.kind, e.kind);
        EXPECT_EQ(r.extra, 0u);
        if (e.kind != 1 && e.kind != 2) continue;
        EXPECT_EQ(r.x, e.x);
        EXPECT_EQ(r.y, e.y);
        EXPECT_EQ(r.width, e.width);
        EXPECT_EQ(r.height, e.height);
        EXPECT_EQ(r.cursor, e.cursor);
        EXPECT_EQ(r.help_id, e.help_id);
        EXPECT_EQ(r.flags, e.flags);
        EXPECT_EQ(r.key_event, e.key_event);
        const bool has_function = r.function != nullptr;
        EXPECT_EQ(has_function, e.function);
    }
}

// Engine speed held within 0 to 3000, NaN read as 0; the needle follows it
// while hidden too, so it shows the reading at once when the face flips.
TEST_F(ComboVor2rpm, TachometerNeedleKeepsTheEngineSpeedOnTheScale) {
    struct Case {
        double speed, shown;
    };
    const Case cases[] = {
        {3500, 3000},  {3000, 3000}, {2400, 2400},         {0, 0},
        {-10, 0},      {kNaN, 0},    {kInf, 3000},         {-kInf, 0},
        {1e300, 3000}, {-1e300, 0},  {4294967296.0, 3000},
    };
    for (const bool tachometer : {true, false}) {
        show_tachometer(tachometer);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::to_string(tachometer) + " " + std::to_string(c.speed));
            EXPECT_EQ(updated(kTachNeedle, kEngineSpeed, c.speed).values[0], c.shown);
        }
    }
    const records::NeedleTable table =
        records::needle_table_of(*gauge::as<gauge::Needle>(&element(kTachNeedle)));
    EXPECT_GT(table.angle(2400), table.angle(2000));
    EXPECT_LT(table.angle(2400), table.angle(2500));
}

// Only the low 16 bits of token 52 count: 1 TO, 2 FROM, 0 the striped flag,
// anything else no image, so the face's dark window shows.
TEST_F(ComboVor2rpm, ToFromWindowReadsTheLow16Bits) {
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
        {0x1234567800000000, kStriped},
        {std::bit_cast<std::uint64_t>(kNaN), kStriped},
        {std::bit_cast<std::uint64_t>(kInf), kStriped},
        {std::bit_cast<std::uint64_t>(0.1), kNoImage},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bits);
        host.variables().set_bits(kVor2ToFrom, c.bits);
        host.update(*combo);
        EXPECT_EQ(combo->element(kToFrom).image, c.image);
    }
}

// The deviation needle has no callback and the card turns by its token: both
// take what the host holds, whatever it is.
TEST_F(ComboVor2rpm, DeviationNeedleAndCardTakeTheirTokensAsTheyCome) {
    for (const double value : {0.0, 127.0, -128.0, -200.0, 55.5, 1e10, kInf, -kInf, kNaN}) {
        SCOPED_TRACE(value);
        const double deviation = updated(kDeviationNeedle, kVor2Deviation, value).values[0];
        const host::ElementState& card = updated(kCard, kVor2CardRotation, value);
        for (const double shown : {deviation, card.values[2]}) {
            if (std::isnan(value))
                EXPECT_TRUE(std::isnan(shown));
            else
                EXPECT_EQ(shown, value);
        }
        EXPECT_EQ(card.values[0], 0);
        EXPECT_EQ(card.values[1], 0);
    }
}

}  // namespace
