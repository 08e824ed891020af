// What the host makes of each element kind at an update, and of the gauge
// callback's service ids.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "fixture_host.h"

namespace {

using test::FixtureHost;
using test::kReportService;

// Numbers of the Shapes elements in drawing order.
enum Shape {
    // Numbered from 1 at the root so the enum matches placement.element(); kShownChild, the last,
    // is 11, the element count.
    kRoot = 1,
    kNeedle,
    kString,
    kIconVariable,
    kIconNone,
    kMoving,
    kSlider,
    kSprite,
    kTokenZeroNeedle,
    kHiddenParent,
    kShownChild,
};

// Depth counts steps from the root: the needle is a child of the root, and the shown child sits
// under the hidden parent at depth 2. Numbers outside 1 to 11 throw.
TEST_F(FixtureHost, ElementsAreNumberedInDrawingOrder) {
    ASSERT_EQ(shapes->elements().size(), 11u);
    EXPECT_EQ(shapes->element(kRoot).depth, 0);
    EXPECT_EQ(shapes->element(kNeedle).depth, 1);
    EXPECT_EQ(shapes->element(kShownChild).depth, 2);
    EXPECT_EQ(shapes->element(kShownChild).element->kind, gauge::kIcon);
    EXPECT_THROW(shapes->element(12), std::out_of_range);
    EXPECT_THROW(shapes->element(0), std::out_of_range);
}

// Tokens 100 to 106 feed the variable-driven elements; values not set here (5.0, 12.5, 42.0) come
// from the elements' callbacks, and the needle with token 0 gives 42 although token 0 holds 1234.
TEST_F(FixtureHost, ValuesComeFromCallbacksOrVariables) {
    host.variables().set_number(100, 33.5);
    host.variables().set_number(102, 2);
    host.variables().set_number(103, -4);
    host.variables().set_number(104, 7);
    host.variables().set_number(105, 8);
    host.variables().set_number(106, 90);
    host.variables().set_number(0, 1234);  // token 0 names no variable
    host.update(*shapes);
    EXPECT_EQ(shapes->element(kRoot).value_count, 0);
    EXPECT_EQ(shapes->element(kNeedle).values[0], 33.5);
    EXPECT_EQ(shapes->element(kString).values[0], 5.0);
    EXPECT_EQ(shapes->element(kString).text, "abc");
    EXPECT_EQ(shapes->element(kIconVariable).image, 2);
    EXPECT_EQ(shapes->element(kIconNone).image, -1);
    EXPECT_EQ(shapes->element(kMoving).values[0], 12.5);
    EXPECT_EQ(shapes->element(kMoving).values[1], -4);
    EXPECT_EQ(shapes->element(kSlider).values[0], 7);
    EXPECT_EQ(shapes->element(kSlider).values[1], 8);
    EXPECT_EQ(shapes->element(kSprite).values[2], 90);
    EXPECT_EQ(shapes->element(kTokenZeroNeedle).values[0], 42.0);
    EXPECT_TRUE(log.errors().empty());
}

// Any value in an icon's variable gives a defined image index.
TEST_F(FixtureHost, IconImageOfAnyValueIsDefined) {
    struct Case {
        double value;
        std::int32_t image;
    };
    // The image index is the value truncated toward zero (1.9 gives 1), NaN gives 0, and
    // out-of-range values saturate at the int32 limits.
    const Case cases[] = {
        {1.9, 1},
        {-1, -1},
        {std::numeric_limits<double>::quiet_NaN(), 0},
        {std::numeric_limits<double>::infinity(), INT32_MAX},
        {-1e300, INT32_MIN},
    };
    for (const Case& c : cases) {
        host.variables().set_number(102, c.value);
        host.update(*shapes);
        EXPECT_EQ(shapes->element(kIconVariable).image, c.image) << c.value;
    }
}

// Only the element carrying the hide bit is hidden; its child (element 11) and the root are still
// drawn.
TEST_F(FixtureHost, HideBitHidesTheElementButNotItsChildren) {
    host.update(*shapes);
    EXPECT_TRUE(shapes->element(kHiddenParent).hidden);
    EXPECT_FALSE(shapes->element(kShownChild).hidden);
    EXPECT_FALSE(shapes->element(kRoot).hidden);
}

// The error names module!gauge, the element number 3 and the buffer size; afterwards the text is
// at most a prefix of "ABC" and the placement is marked faulted.
TEST_F(FixtureHost, TextOverrunIsCaughtAndReported) {
    host.variables().set_number(101, 1);  // the callback writes seven characters into three
    host.update(*shapes);
    ASSERT_EQ(log.errors().size(), 1u);
    EXPECT_EQ(log.errors()[0],
              "HostFixture!Shapes element 3: text callback wrote past its buffer of 3 "
              "characters and NUL");
    // What landed before the fault, if anything (a copy may store several bytes
    // at once), and never more than the maximum characters.
    EXPECT_TRUE(std::string("ABC").starts_with(shapes->element(kString).text))
        << shapes->element(kString).text;
    EXPECT_TRUE(shapes->faulted);

    // Only the gauge that overran stops: another placement of it writes on.
    log.clear_errors();
    // Token 101 is reset so the second placement's callback writes its normal "abc".
    host.variables().set_number(101, 0);
    host::Placement& other = host.place("HostFixture", "Shapes", "other");
    host.update(other);
    EXPECT_TRUE(log.errors().empty());
    EXPECT_EQ(other.element(kString).text, "abc");
}

TEST_F(FixtureHost, AWriteBeforeTheTextIsCaughtAndReported) {
    host.variables().set_number(101, 2);  // the callback writes one byte before its text
    host.update(*shapes);
    ASSERT_EQ(log.errors().size(), 1u);
    EXPECT_EQ(log.errors()[0],
              "HostFixture!Shapes element 3: text callback wrote before its buffer of 3 "
              "characters and NUL");
    EXPECT_TRUE(shapes->faulted);
    log.clear_errors();  // expected: the fixture fails a test that leaves any
}

// The gauge's String record points at the buffer of the placement updated last, here the other
// one, so each update has to point it at that placement's own buffer.
TEST_F(FixtureHost, EachPlacementWritesIntoItsOwnBuffer) {
    host::Placement& other = host.place("HostFixture", "Shapes", "other");
    host.update(*shapes);
    host.update(other);
    auto* record = gauge::as<gauge::String>(shapes->element(kString).element);
    EXPECT_EQ(record->text, other.element(kString).buffer->text());
    EXPECT_NE(record->text, shapes->element(kString).buffer->text());
}

// Service 4 goes out once, before the first update's service 6; each further update sends only 6,
// giving 4, 6, 6.
TEST_F(FixtureHost, FirstValuesServiceOnceThenBeforeDrawEveryUpdate) {
    host.update(*shapes);
    host.update(*shapes);
    const std::vector<host::KeyEvent> expected = {
        {kReportService, 4}, {kReportService, 6}, {kReportService, 6}};
    EXPECT_EQ(log.key_events(), expected);
}

// A click before any update still sends service 4 first, and the later update does not repeat it.
TEST_F(FixtureHost, FirstValuesServiceComesBeforeTheFirstClick) {
    host.click(*shapes, {15, 15});
    ASSERT_FALSE(log.key_events().empty());
    EXPECT_EQ(log.key_events()[0], (host::KeyEvent{kReportService, 4}));
    log.clear_key_events();
    host.update(*shapes);
    EXPECT_EQ(log.key_events()[0], (host::KeyEvent{kReportService, 6}));
}

// With send_first_values off, the update sends only 6, and 4 appears only when called for, after
// it.
TEST(Placement, FirstValuesCanBeLeftToExplicitServiceCalls) {
    host::Host host;
    host::HostLog log{host};
    host.load_module(test::fixture("HostFixture"));
    host::Placement& shapes =
        host.place("HostFixture", "Shapes", "manual", {.send_first_values = false});
    host.update(shapes);
    host.send_service(shapes, 4);
    EXPECT_EQ(log.key_events(),
              (std::vector<host::KeyEvent>{{test::kReportService, 6}, {test::kReportService, 4}}));
}

// At 18 units per second, 500 ms gives 9 and a total of 2500 ms gives 45.
TEST_F(FixtureHost, TimeBaseGrowsEighteenUnitsPerSecond) {
    host.advance_time_ms(500);
    EXPECT_DOUBLE_EQ(host.variables().number(host::kTokenTimeBase), 9.0);
    host.advance_time_ms(2000);
    EXPECT_DOUBLE_EQ(host.variables().number(host::kTokenTimeBase), 45.0);
    EXPECT_THROW(host.advance_time_ms(-1), std::invalid_argument);
}

// Times from callers never overflow: host time stops at its latest, and a
// time that goes back is refused, leaving the time as it was.
TEST(HostTime, HugeAndNegativeAdvancesAreClampedOrRefused) {
    constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
    constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
    constexpr std::int64_t kLatest = host::kLatestTimeMs;
    struct Case {
        const char* label;
        std::vector<std::int64_t> advances;
        std::int64_t time_ms;
        bool refused;  // the last advance
    };
    // Advances add and clamp at kLatest: two kMax, kLatest - 1 + 2 and two halves plus one all
    // stop there, while 10^18 stays below it; kMin and -1 are refused and leave 0 and 700.
    const Case cases[] = {
        {"largest", {kMax}, kLatest, false},
        {"largest twice", {kMax, kMax}, kLatest, false},
        {"just past the latest", {kLatest - 1, 2}, kLatest, false},
        {"up to the latest", {kLatest}, kLatest, false},
        {"huge", {1'000'000'000'000'000}, 1'000'000'000'000'000, false},
        {"huge after huge", {kLatest / 2 + 1, kLatest / 2 + 1}, kLatest, false},
        {"smallest", {kMin}, 0, true},
        {"minus one after time", {700, -1}, 700, true},
        {"smallest at the latest", {kMax, kMin}, kLatest, true},
    };
    for (const Case& c : cases) {
        host::Host host;
        host::HostLog log{host};
        bool refused = false;
        // Each advance is tried on its own so a refused one does not skip the rest; in these cases
        // only the last can be refused.
        for (const std::int64_t advance : c.advances) {
            try {
                host.advance_time_ms(advance);
            } catch (const std::invalid_argument&) {
                refused = true;
            }
        }
        EXPECT_EQ(host.time_ms(), c.time_ms) << c.label;
        EXPECT_EQ(refused, c.refused) << c.label;
        // The time base follows the clamped time, 18 per 1000 ms.
        EXPECT_DOUBLE_EQ(host.variables().number(host::kTokenTimeBase),
                         static_cast<double>(c.time_ms) * 18 / 1000)
            << c.label;
    }
}

}  // namespace
