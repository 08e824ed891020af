// Reading the declaration records: the element-tree walk and its bounds, the
// mouse-rectangle nesting and its faults, and needle tables turned into angles.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>
#include <vector>

#include "element_tree.h"
#include "gauge.h"
#include "mouse_nesting.h"
#include "needle_table.h"

namespace {

using gauge::Element;
using gauge::MouseRect;

// Runs the call and returns the message of the std::runtime_error it throws, or "no error" if it
// returns. Other exceptions, such as std::invalid_argument, pass through.
std::string error_of(const auto& call) {
    try {
        call();
    } catch (const std::runtime_error& error) {
        return error.what();
    }
    return "no error";
}

// The walk is pre-order: each element comes before its null-terminated child list, and that list
// is walked in order. Numbers count from 1 in walk order and depths from 0 at the root: root 1/0,
// first 2/1, leaf 3/2, second 4/1.
TEST(ElementTree, ElementComesBeforeItsChildListAndListsInOrder) {
    Element leaf{}, second{};
    Element* first_children[] = {&leaf, nullptr};
    Element first{.kind = gauge::kNeedle, .children = first_children};
    Element* root_children[] = {&first, &second, nullptr};
    Element root{.children = root_children};

    const auto walked = records::walk_element_tree(&root);
    ASSERT_EQ(walked.size(), 4u);
    const std::array<const Element*, 4> order = {&root, &first, &leaf, &second};
    const std::array<int, 4> depths = {0, 1, 2, 1};
    for (std::size_t i = 0; i < walked.size(); ++i) {
        EXPECT_EQ(walked[i].element, order[i]) << i;
        EXPECT_EQ(walked[i].number, static_cast<int>(i) + 1);
        EXPECT_EQ(walked[i].depth, depths[i]) << i;
    }
}

// A tree of `count` leaves under one root (4096 entries is the bound).
std::string wide_tree_error(std::size_t count) {
    // Every child slot points at this one leaf. The vector gets a null terminator, and the walk
    // counts the root as an entry, so 4095 leaves make 4096 entries and pass, while 4096 leaves
    // make 4097 and are refused.
    static Element leaf{};
    std::vector<Element*> children(count, &leaf);
    children.push_back(nullptr);
    Element root{.children = children.data()};
    return error_of([&] { records::walk_element_tree(&root); });
}

// The unknown kind sits under a parent, so it is element 2. The looping element lists itself as
// its own child, so the walk keeps descending until it hits the 32-level depth bound.
TEST(ElementTree, MalformedTreesAreRejectedByName) {
    Element unknown{.kind = 7};
    Element* with_unknown[] = {&unknown, nullptr};
    Element parent{.children = with_unknown};

    Element looping{};
    Element* itself[] = {&looping, nullptr};
    looping.children = itself;

    EXPECT_EQ(error_of([&] { records::walk_element_tree(&parent); }), "element 2: unknown kind 7");
    EXPECT_EQ(error_of([&] { records::walk_element_tree(&looping); }),
              "element tree deeper than 32 levels");
    EXPECT_EQ(wide_tree_error(4095), "no error");
    EXPECT_EQ(wide_tree_error(4096), "element tree too large");
}

// A parent rectangle sets an origin for the children that follow it. Every child is an 8 by 8 box
// at an offset from that origin.
constexpr MouseRect parent(int x, int y) {
    return {.kind = gauge::kMouseParent, .x = x, .y = y, .cursor = gauge::kCursorNone};
}
constexpr MouseRect child(int x, int y) {
    return {.kind = gauge::kMouseChild, .x = x, .y = y, .width = 8, .height = 8};
}
constexpr MouseRect kEndParent = {.kind = gauge::kMouseEndParent};
constexpr MouseRect kEnd = {.kind = gauge::kMouseEnd};

// Offsets add up through nested parents: child(3, 4) under parent(10, 20), itself under parent(0,
// 0), lands at 13, 24. End-of-parent and end entries (numbers 5, 7 and 8) are not in the result,
// yet they still use up list numbers, so the last child is number 6, back at depth 1.
TEST(MouseNesting, ChildBoxesTakeTheirParentsOrigins) {
    const MouseRect list[] = {parent(0, 0), child(5, 6), parent(10, 20), child(3, 4),
                              kEndParent,   child(1, 2), kEndParent,     kEnd};
    const auto nested = records::nest_mouse_rects(list);
    struct Expected {
        int number, depth;
        bool parent;
        std::int64_t left, top;
    };
    const std::vector<Expected> expected = {
        {1, 0, true, 0, 0},    {2, 1, false, 5, 6}, {3, 1, true, 10, 20},
        {4, 2, false, 13, 24}, {6, 1, false, 1, 2},
    };
    ASSERT_EQ(nested.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        // Each result points into the caller's list rather than at a copy.
        EXPECT_EQ(nested[i].rect, &list[expected[i].number - 1]);
        EXPECT_EQ(nested[i].number, expected[i].number);
        EXPECT_EQ(nested[i].depth, expected[i].depth);
        EXPECT_EQ(nested[i].parent, expected[i].parent);
        EXPECT_EQ(nested[i].left, expected[i].left);
        EXPECT_EQ(nested[i].top, expected[i].top);
    }
    EXPECT_TRUE(records::nest_mouse_rects(nullptr).empty());
}

// Each case must be named by its entry number. The open list reaches its end entry, entry 3, while
// a parent is still open. The endless list has its end entry at position 4097, one past the 4096
// entries that are read, so it is reported as having none.
TEST(MouseNesting, MalformedListsNameTheEntry) {
    const MouseRect unknown[] = {parent(0, 0), {.kind = 9}, kEndParent, kEnd};
    const MouseRect open[] = {parent(0, 0), child(0, 0), kEnd};
    const MouseRect unopened[] = {child(0, 0), kEndParent, kEnd};
    std::vector<MouseRect> endless(4096, child(0, 0));
    endless.push_back(kEnd);  // one past the bound

    struct Case {
        const MouseRect* list;
        const char* error;
    } cases[] = {
        {unknown, "mouse rectangle 2: unknown kind 9"},
        {open, "mouse rectangle 3: list ends inside a parent"},
        {unopened, "mouse rectangle 2: end of parent without a parent"},
        {endless.data(), "mouse rectangle 4097: list has no end entry"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(error_of([&] { records::nest_mouse_rects(c.list); }), c.error);
}

// Tables of the flight instruments, with their needles' positions on the dials.
gauge::NonlinearityEntry altitude_table[] = {{156, 41, 0, 0}, {155, 41, 999, 0}};
// Nine points from -2000 to 2000 in steps of 500. Each entry gives the dial pixel x, y where the
// needle points at that value.
gauge::NonlinearityEntry vertical_speed_table[] = {
    {268, 166, -2000, 0}, {226, 245, -1500, 0}, {126, 270, -1000, 0},
    {50, 220, -500, 0},   {28, 152, 0, 0},      {53, 83, 500, 0},
    {131, 31, 1000, 0},   {228, 58, 1500, 0},   {269, 136, 2000, 0}};

// The needle's table points into the caller's span without copying it, so the span must outlive
// the needle. table_entries is its length.
gauge::Needle needle_at(int x, int y, std::span<gauge::NonlinearityEntry> table) {
    gauge::Needle needle{};
    needle.common = {.kind = gauge::kNeedle, .x = x, .y = y};
    needle.table = table.data();
    needle.table_entries = static_cast<std::uint32_t>(table.size());
    return needle;
}

// Two points at most a pixel apart make about one full turn, and at each
// entry's value the needle points at that entry itself.
TEST(NeedleTable, PointsAPixelApartMakeAboutOneFullTurnThroughEachPoint) {
    // The angle of one pixel seen from 113 pixels away. With the pivot at (156, 154) and the first
    // point at (156, 41), straight up, that is the needle's reach. The first entry is angle 0. A
    // second point a pixel to the left wraps forward to just under a full turn rather than going
    // back. Halfway in value, 499.5, gives half the turn.
    const double pixel = std::atan(1.0 / 113.0) * 180.0 / std::numbers::pi;
    const struct {
        const char* what;
        gauge::NonlinearityEntry second;
        double turn;
    } cases[] = {
        // The altimeter's: the second point a pixel left of the first, at twelve.
        {"a pixel back", {155, 41, 999, 0}, 360.0 - pixel},
        {"the same point", {156, 41, 999, 0}, 360.0},
        {"a pixel on", {157, 41, 999, 0}, 360.0 + pixel},
        {"a pixel on, diagonally",
         {157, 42, 999, 0},
         360.0 + std::atan(1.0 / 112.0) * 180.0 / std::numbers::pi},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        gauge::NonlinearityEntry entries[] = {altitude_table[0], c.second};
        const auto table = records::needle_table_of(needle_at(156, 154, entries));
        ASSERT_EQ(table.entry_angles().size(), 2u);
        EXPECT_DOUBLE_EQ(table.entry_angles()[0], 0.0);
        EXPECT_NEAR(table.entry_angles()[1], c.turn, 1e-9);
        EXPECT_NEAR(table.angle(999), c.turn, 1e-9);
        EXPECT_NEAR(table.angle(499.5), c.turn / 2, 1e-9);
    }
}

// Seen from the pivot (155, 151), the -2000 point (268, 166) lies 113 right and 15 down, a little
// past three o'clock. The 0 point (28, 152) lies at nine o'clock, about 270. The 2000 point (269,
// 136) lies 15 up, just short of three o'clock, so with one extra turn it comes to about 450.
TEST(NeedleTable, VerticalSpeedRunsClockwiseFromThreeOClockRoundToThreeOClock) {
    const auto angles =
        records::needle_table_of(needle_at(155, 151, vertical_speed_table)).entry_angles();
    ASSERT_EQ(angles.size(), 9u);
    for (std::size_t i = 1; i < angles.size(); ++i) EXPECT_GT(angles[i], angles[i - 1]) << i;
    EXPECT_NEAR(angles.front(), 90.0, 10.0);           // -2000 just below three o'clock
    EXPECT_NEAR(angles[4], 270.0, 1.0);                // 0 at nine o'clock
    EXPECT_NEAR(angles.back(), 360.0 + 90.0, 10.0);    // 2000 just above three o'clock
    EXPECT_LT(angles.back() - angles.front(), 360.0);  // the ends do not overlap
}

// With an empty span there are no entries, and the throw is std::invalid_argument, which error_of
// would not catch.
TEST(NeedleTable, NeedleWithoutTableHasNone) {
    EXPECT_THROW(records::needle_table_of(needle_at(0, 0, {})), std::invalid_argument);
}

}  // namespace
