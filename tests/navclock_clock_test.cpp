// The clock of Ostrel1 end to end: the module loaded through the host, its hands
// and digital field driven by host variables, its areas clicked, and the host's
// effects of the clock's key events.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "declared_lists.h"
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

// Elements in drawing order: a chain from the dial.
enum ClockElement { kDial = 1, kField, kHourHand, kMinuteHand, kSecondHand };

class NavclockClock : public test::ModuleFixture {
  protected:
    NavclockClock() : ModuleFixture("Ostrel1") { clock = &place("Ostrel1", "Clock", "clock"); }

    gauge::Element& element(int number) { return element_record(*clock, number); }
    template <typename Record>
    Record& record(int number) {
        return *gauge::as<Record>(&element(number));
    }
    std::string field_text(double value) {
        set(kClockDisplay, value);
        return updated(*clock, kField).text;
    }
    // The key events one click at the point sends.
    std::vector<KeyEvent> click_events(Point point) {
        take_events();
        click(*clock, point);
        return take_events();
    }

    host::Placement* clock = nullptr;
};

TEST_F(NavclockClock, ElementsFormOneChainAsDeclared) {
    const test::ChainElement chain[] = {
        {kDial, gauge::kStaticImage, 0x150, 0, 0, 0, 0, 0x4001},
        {kField, gauge::kString, gauge::kNoBitmap, 87, 163, 0, 0, 0x7},
        {kHourHand, gauge::kNeedle, 0x151, 154, 148, 11, 11, 0x4003},
        {kMinuteHand, gauge::kNeedle, 0x152, 154, 148, 11, 11, 0x4003},
        {kSecondHand, gauge::kNeedle, 0x153, 154, 148, 52, 7, 0x4003},
    };
    test::expect_chain(*clock, chain);
}

TEST_F(NavclockClock, HandsReadTheTimeThroughTheirOwnTables) {
    struct Case {
        int number;
        std::uint32_t token;
        std::vector<std::array<double, 3>> table;  // x, y, value
    };
    const Case cases[] = {
        {kHourHand, kClockHour, {{157, 35, 0}, {101, 51, 11}}},
        {kMinuteHand, kClockMinute, {{157, 35, 0}, {145, 37, 59}}},
        {kSecondHand, kClockSecond, {{157, 35, 0}, {145, 37, 59}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        const gauge::Needle& hand = record<gauge::Needle>(c.number);
        EXPECT_EQ(hand.variable.token, c.token);
        EXPECT_EQ(hand.max_degrees_per_update, 0u);
        const bool has_callback = hand.callback != nullptr;
        EXPECT_FALSE(has_callback);
        ASSERT_EQ(hand.table_entries, c.table.size());
        for (std::size_t i = 0; i < c.table.size(); ++i) {
            EXPECT_EQ(hand.table[i].x, c.table[i][0]);
            EXPECT_EQ(hand.table[i].y, c.table[i][1]);
            EXPECT_EQ(hand.table[i].value, c.table[i][2]);
        }
    }
    // Two tables, not one shared: the host writes into each.
    const bool shared =
        record<gauge::Needle>(kMinuteHand).table == record<gauge::Needle>(kSecondHand).table;
    EXPECT_FALSE(shared);

    // With no callback the hands take their variables as they are.
    struct Time {
        double hour, minute, second;
        double hour_degrees, minute_degrees, second_degrees;  // clockwise from twelve
    };
    const Time times[] = {
        {0, 0, 0, 0, 0, 0},
        {3, 15, 30, 90, 90, 180},
        {9, 45, 45, 270, 270, 270},
        {6, 30, 59, 180, 180, 354},
    };
    for (const Time& t : times) {
        SCOPED_TRACE(std::to_string(t.hour) + ":" + std::to_string(t.minute));
        host.variables().set_number(kClockHour, t.hour);
        host.variables().set_number(kClockMinute, t.minute);
        host.variables().set_number(kClockSecond, t.second);
        host.update(*clock);
        const double shown[] = {t.hour_degrees, t.minute_degrees, t.second_degrees};
        for (int hand = kHourHand; hand <= kSecondHand; ++hand) {
            const double value = clock->element(hand).values[0];
            const double degrees =
                records::needle_table_of(record<gauge::Needle>(hand)).angle(value);
            // The tables' points lie a degree or two off the exact hour marks.
            EXPECT_NEAR(degrees, shown[hand - kHourHand], 2.5) << hand;
        }
    }
}

// Without callbacks the hands hand the host whatever the variables hold; where
// a hand then points is the host's table handling, which stays defined.
TEST_F(NavclockClock, HandsPassAnyHostValueThrough) {
    const double values[] = {kNaN, kInf, -kInf, 1e300, -4294967296.0, 13, 75};
    for (double value : values) {
        SCOPED_TRACE(value);
        for (std::uint32_t token : {kClockHour, kClockMinute, kClockSecond})
            host.variables().set_number(token, value);
        host.update(*clock);
        for (int hand = kHourHand; hand <= kSecondHand; ++hand) {
            const double shown = clock->element(hand).values[0];
            if (std::isnan(value))
                EXPECT_TRUE(std::isnan(shown)) << hand;
            else
                EXPECT_EQ(shown, value) << hand;
            const double degrees =
                records::needle_table_of(record<gauge::Needle>(hand)).angle(shown);
            EXPECT_FALSE(std::isnan(degrees)) << hand;
        }
    }
}

TEST_F(NavclockClock, DigitalFieldIsRedCourierInItsBoxHighlightedWhole) {
    const gauge::String& field = record<gauge::String>(kField);
    EXPECT_EQ(field.variables[0].token, kClockDisplay);
    EXPECT_EQ(field.variables[1].token, 0u);
    EXPECT_EQ(field.variables[2].token, 0u);
    EXPECT_EQ(field.box_width, 140u);
    EXPECT_EQ(field.box_height, 48u);
    EXPECT_EQ(field.max_chars, 5u);
    EXPECT_EQ(field.text_colour, 0x0000FFu);
    EXPECT_EQ(field.background_colour, 0x000000u);
    EXPECT_EQ(field.highlight_colour, 0x00FFFFu);
    EXPECT_STREQ(field.font, "Courier New");
    EXPECT_EQ(field.font_weight, 400u);
    EXPECT_EQ(field.character_set, 1u);
    EXPECT_EQ(field.text_format, 0x25u);
    const auto highlights = records::highlight_list(field.highlights);
    ASSERT_TRUE(highlights.ended);
    ASSERT_EQ(highlights.entries.size(), 1u);
    EXPECT_EQ(highlights.entries[0].selection_id, 23);
    EXPECT_EQ(highlights.entries[0].first, 0);
    EXPECT_EQ(highlights.entries[0].last, 6);
    // Selection 23 covers every character the field can show.
    const records::CharacterRange lit = records::highlighted_characters(highlights.entries[0], 5);
    EXPECT_EQ(lit.begin, 0u);
    EXPECT_EQ(lit.end, 5u);
}

// "%05.2f", rounded to the nearest hundredth. A text that would need more than
// the field's five characters shows the nearest end the field can show; NaN
// shows 0. The callback hands back the host's value whatever it shows.
TEST_F(NavclockClock, DigitalFieldShowsTwoDecimalsWithinFiveCharacters) {
    struct Case {
        double value;
        const char* text;
    };
    const Case cases[] = {
        // As the format has them.
        {29.92, "29.92"},
        {5.5, "05.50"},
        {0, "00.00"},
        {9.999, "10.00"},
        {-1.5, "-1.50"},
        {0.004, "00.00"},
        {0.006, "00.01"},
        {-0.004, "-0.00"},
        {12.345678, "12.35"},
        {99.99, "99.99"},
        {99.994, "99.99"},
        {-9.99, "-9.99"},
        {-9.994, "-9.99"},
        // Six characters and more: held at the field's ends.
        {99.996, "99.99"},
        {100, "99.99"},
        {123.45, "99.99"},
        {-9.996, "-9.99"},
        {-10, "-9.99"},
        {-1234.5, "-9.99"},
        {4294967296.0 * 16, "99.99"},
        {1e300, "99.99"},
        {-1e300, "-9.99"},
        {std::numeric_limits<double>::max(), "99.99"},
        {kInf, "99.99"},
        {-kInf, "-9.99"},
        {kNaN, "00.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(field_text(c.value), c.text);
        const double returned = clock->element(kField).values[0];
        if (std::isnan(c.value))
            EXPECT_TRUE(std::isnan(returned));
        else
            EXPECT_EQ(returned, c.value);
    }
    // Any bit pattern: negative NaN and the smallest subnormal.
    for (std::uint64_t bits : {0xFFF8000000000001ull, 0x0000000000000001ull}) {
        host.variables().set_bits(kClockDisplay, bits);
        host.update(*clock);
        EXPECT_EQ(clock->element(kField).text, "00.00") << std::hex << bits;
    }
}

// Each area sends its event once per click, holding does not repeat, and its
// box ends where declared: the first and last pixel take the click, the pixel
// beyond does not.
TEST_F(NavclockClock, FieldAndKnobHalvesSendTheirEventsOverTheirBoxes) {
    struct Case {
        Point point;
        std::uint32_t event;  // 0: nothing takes the click
        std::int32_t cursor;
    };
    using namespace ids::event;
    constexpr std::int32_t kNone = gauge::kCursorNone;
    const Case cases[] = {
        // Digital field: left half x 87 to 156, right half 157 to 226, y 163 to 210.
        {{87, 163}, kClockDisplayDown, gauge::kCursorDown},
        {{156, 210}, kClockDisplayDown, gauge::kCursorDown},
        {{157, 163}, kClockDisplayUp, gauge::kCursorUp},
        {{226, 210}, kClockDisplayUp, gauge::kCursorUp},
        {{86, 180}, 0, kNone},
        {{227, 180}, 0, kNone},
        {{120, 162}, 0, kNone},
        {{200, 211}, 0, kNone},
        // Knob: left half x 0 to 35, right half 36 to 71, y 228 to 299.
        {{0, 228}, kClockMinuteBack, gauge::kCursorDown},
        {{35, 299}, kClockMinuteBack, gauge::kCursorDown},
        {{36, 228}, kClockMinuteForward, gauge::kCursorUp},
        {{71, 299}, kClockMinuteForward, gauge::kCursorUp},
        {{72, 260}, 0, kNone},
        {{20, 227}, 0, kNone},
        {{50, 300}, 0, kNone},
        // The face itself takes nothing.
        {{154, 148}, 0, kNone},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.point.x) + "," + std::to_string(c.point.y));
        const std::vector<KeyEvent> expected =
            c.event == 0 ? std::vector<KeyEvent>{} : std::vector<KeyEvent>{{c.event, 0}};
        EXPECT_EQ(click_events(c.point), expected);
        EXPECT_EQ(clock->mouse().cursor_at(c.point), c.cursor);
        if (c.event == 0) continue;
        log.clear_key_events();
        ASSERT_TRUE(host.press(*clock, c.point));
        host.advance_time_ms(host::kRepeatDelayMs + 5 * host::kRepeatIntervalMs);
        host.release();
        EXPECT_EQ(log.key_events(), expected);
    }
    for (const host::MouseArea& area : clock->mouse().areas()) {
        if (area.parent) continue;
        EXPECT_EQ(area.rect->flags, gauge::kMouseLeftClick) << area.number;
        EXPECT_EQ(area.rect->help_id, 0u) << area.number;
        const bool has_function = area.rect->function != nullptr;
        EXPECT_FALSE(has_function) << area.number;
    }
}

TEST_F(NavclockClock, TooltipsCoverTheClockAndItsField) {
    struct Case {
        Point point;
        std::uint32_t help;
    };
    const Case cases[] = {
        {{0, 0}, ids::help::kClock},           {{305, 301}, ids::help::kClock},
        {{87, 163}, ids::help::kClockDisplay}, {{226, 210}, ids::help::kClockDisplay},
        {{86, 163}, ids::help::kClock},        {{227, 210}, ids::help::kClock},
        {{87, 211}, ids::help::kClock},        {{10, 250}, ids::help::kClock},
    };
    for (const Case& c : cases)
        EXPECT_EQ(clock->mouse().help_at(c.point), c.help) << c.point.x << "," << c.point.y;
}

// The field's halves step its value by a hundredth within what the field
// shows; the knob's halves set the time a whole minute back or forward, the
// hour following across the hour.
TEST_F(NavclockClock, HostStepsTheFieldAndSetsTheMinuteFromTheClicks) {
    const Point field_down = {100, 180}, field_up = {200, 180};
    const Point knob_back = {10, 260}, knob_forward = {60, 260};
    struct FieldCase {
        Point point;
        double before, after;
    };
    const FieldCase field_cases[] = {
        {field_up, 29.92, 29.93},   {field_down, 29.92, 29.91}, {field_up, 99.99, 99.99},
        {field_down, -9.99, -9.99}, {field_up, 150, 99.99},     {field_down, 0, -0.01},
        {field_up, kNaN, -9.99},    {field_down, kInf, -9.99},
    };
    for (const FieldCase& c : field_cases) {
        SCOPED_TRACE(c.before);
        host.variables().set_number(kClockDisplay, c.before);
        ASSERT_TRUE(host.click(*clock, c.point));
        EXPECT_EQ(host.variables().number(kClockDisplay), c.after);
    }
    host.variables().set_number(kClockDisplay, 29.92);
    ASSERT_TRUE(host.click(*clock, field_up));
    host.update(*clock);
    EXPECT_EQ(clock->element(kField).text, "29.93");

    struct KnobCase {
        Point point;
        double hour, minute;
        double hour_after, minute_after;
    };
    const KnobCase knob_cases[] = {
        {knob_forward, 10, 15, 10, 16}, {knob_back, 10, 15, 10, 14},
        {knob_forward, 10, 59, 11, 0},  {knob_back, 10, 0, 9, 59},
        {knob_forward, 23, 59, 0, 0},   {knob_back, 0, 0, 23, 59},
        {knob_forward, 7, 15.8, 7, 16}, {knob_back, 7, 15.8, 7, 14},
        {knob_forward, 7, kNaN, 7, 1},  {knob_back, kNaN, kInf, 23, 59},
        {knob_forward, 30, 75, 30, 16}, {knob_back, -1, -1, -1, 58},
    };
    for (const KnobCase& c : knob_cases) {
        SCOPED_TRACE(std::to_string(c.hour) + ":" + std::to_string(c.minute));
        host.variables().set_number(kClockHour, c.hour);
        host.variables().set_number(kClockMinute, c.minute);
        host.variables().set_number(kClockSecond, 42);
        ASSERT_TRUE(host.click(*clock, c.point));
        EXPECT_EQ(host.variables().number(kClockMinute), c.minute_after);
        if (std::isnan(c.hour_after))
            EXPECT_TRUE(std::isnan(host.variables().number(kClockHour)));
        else
            EXPECT_EQ(host.variables().number(kClockHour), c.hour_after);
        EXPECT_EQ(host.variables().number(kClockSecond), 42);
    }
}

}  // namespace
