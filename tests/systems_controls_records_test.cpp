// What the engine controls of Ostrel2 declare, read through the host: element
// trees, tables, failure lists, mouse rectangles with their first and last
// pixels, cursors and tooltips.
#include <cstdint>
#include <string>
#include <vector>

#include "engine_controls_fixture.h"
#include "ids.h"

namespace {

using EngineControls = test::EngineControls;
using gauge::Element;
using host::Point;

// One row per element, in drawing order.
struct Declared {
    // Each field is compared against the element the placement lists at the same position.
    std::uint32_t kind;
    std::uint32_t bitmap;
    std::int32_t x, y;
    std::uint32_t image_flags;
    std::uint32_t token;  // icons: their variable; sliders: y (x has none)
    std::uint32_t image_count;
    std::uint32_t switch_type;
    bool has_callback;
    std::vector<gauge::FailureEntry> failures;
};

// One gauge's name and its elements in placement order.
struct GaugeTree {
    const char* gauge;
    std::vector<Declared> elements;
};

// Copies the failure list up to its terminator, an entry with key 0, which is not copied. A null
// list gives an empty vector.
std::vector<gauge::FailureEntry> failures_of(const Element& element) {
    std::vector<gauge::FailureEntry> list;
    for (const gauge::FailureEntry* f = element.failures; f != nullptr && f->key != 0; ++f)
        list.push_back(*f);
    return list;
}

// Every gauge here is a root with direct children only, and just the start key's icon declares a
// failure entry.
TEST_F(EngineControls, ElementTreesAreDeclaredAsTheirTables) {
    using namespace ids::token;
    const GaugeTree trees[] = {
        {"Controls",
         {{gauge::kStaticImage, 0x100, 0, 0, 0x4001, 0, 0, 0, false, {}},
          {gauge::kSlider, 0x101, -91, 220, 0x4003, kThrottleLever, 0, 0, false, {}},
          {gauge::kSlider, 0x102, 122, 220, 0x4003, kMixtureLever, 0, 0, false, {}}}},
        {"Fuel_Selector",
         {{gauge::kStaticImage, 0x140, 0, 0, 0x1, 0, 0, 0, false, {}},
          {gauge::kIcon, 0x142, 0, 0, 0x3, kFuelTankSelector, 3, 0, true, {}}}},
        {"Engine primer",
         {{gauge::kStaticImage, 0x156, 0, 0, 0x1, 0, 0, 0, false, {}},
          {gauge::kIcon, 0x157, 0, 0, 0x3, 0, 2, 0, true, {}}}},
        {"start",
         {{gauge::kStaticImage, 0x180, 0, 0, 0x1, 0, 0, 0, false, {}},
          {gauge::kIcon,
           0x182,
           17,
           37,
           0x3,
           kIgnitionSwitch,
           5,
           3,
           true,
           {{2, gauge::kFailureNone, 0}}}}},
    };
    // Placing the gauge lists its elements in drawing order, and the counts must match before any
    // element is indexed.
    for (const GaugeTree& tree : trees) {
        const std::vector<host::ElementState>& states = place(tree.gauge).elements();
        ASSERT_EQ(states.size(), tree.elements.size()) << tree.gauge;
        for (std::size_t i = 0; i < states.size(); ++i) {
            SCOPED_TRACE(std::string(tree.gauge) + " element " + std::to_string(i + 1));
            const Declared& d = tree.elements[i];
            Element& e = *states[i].element;
            EXPECT_EQ(e.kind, d.kind);
            EXPECT_EQ(e.bitmap, d.bitmap);
            EXPECT_EQ(e.x, d.x);
            EXPECT_EQ(e.y, d.y);
            EXPECT_EQ(e.image_flags, d.image_flags);
            // The root is at depth 0, and every other element hangs straight off it at depth 1.
            EXPECT_EQ(states[i].depth, i == 0 ? 0 : 1) << "children of the root";
            const std::vector<gauge::FailureEntry> failures = failures_of(e);
            ASSERT_EQ(failures.size(), d.failures.size());
            for (std::size_t f = 0; f < failures.size(); ++f) {
                EXPECT_EQ(failures[f].key, d.failures[f].key);
                EXPECT_EQ(failures[f].action, d.failures[f].action);
                // Each failure entry's reserved field must be zero.
                EXPECT_EQ(failures[f].reserved, 0u);
            }
            // Only icons and sliders carry their own fields. Static images are checked by the
            // common fields above alone.
            if (d.kind == gauge::kIcon) {
                auto& icon = *gauge::as<gauge::Icon>(&e);
                EXPECT_EQ(icon.variable.token, d.token);
                EXPECT_EQ(icon.icon_count, d.image_count);
                EXPECT_EQ(icon.switch_type, d.switch_type);
                EXPECT_EQ(icon.scroll_x, 0);
                EXPECT_EQ(icon.scroll_y, 0);
                EXPECT_EQ(icon.callback != nullptr, d.has_callback);
            } else if (d.kind == gauge::kSlider) {
                auto& slider = *gauge::as<gauge::Slider>(&e);
                EXPECT_EQ(slider.x_variable.token, 0u);
                EXPECT_EQ(slider.x_scale, 0.0);
                EXPECT_EQ(slider.y_variable.token, d.token);
                // Both levers move only in y by the same scale. 16383 × −0.012207779 ≈ −200.00004,
                // the travel the next test checks.
                EXPECT_EQ(slider.y_scale, -0.012207779);
            }
        }
    }
}

// Full travel draws a lever 200 pixels above its rest position.
TEST_F(EngineControls, LeversRiseTwoHundredPixelsAtFullTravel) {
    // Element 2 of Controls is the throttle and element 3 the mixture. values[1] is the slider's y
    // value, read after the host variable is set to 16383.
    for (std::uint32_t token : {ids::token::kThrottleLever, ids::token::kMixtureLever}) {
        host.variables().set_number(token, 16383);
        const int number = token == ids::token::kThrottleLever ? 2 : 3;
        const host::ElementState& lever = element("Controls", number);
        EXPECT_EQ(lever.values[1], 16383);
        // Scaled, y gives about −200.00004, within 0.001 of −200. The negative offset draws the
        // lever above its rest position.
        const double offset = lever.values[1] * gauge::as<gauge::Slider>(lever.element)->y_scale;
        EXPECT_NEAR(offset, -200, 0.001) << number;
    }
    // Setting 0 brings the value back, so the slider follows the variable and does not keep its
    // last reading.
    host.variables().set_number(ids::token::kThrottleLever, 0);
    EXPECT_EQ(element("Controls", 2).values[1], 0);
}

// The mouse lists entry by entry: the outermost parent with the tooltip, the
// children, end of parent, end of list.
struct Rect {
    // Each field is compared against the gauge's raw mouse table.
    std::uint32_t kind;
    std::int32_t x, y;
    std::uint32_t width, height;
    std::int32_t cursor;
    std::uint32_t help_id, flags, key_event;
    bool has_function;
};

TEST_F(EngineControls, MouseListsAreDeclaredAsTheirTables) {
    using namespace ids::event;
    // The kClick, kRepeat and kDrag values are compared as declared and are not decoded here.
    constexpr auto kParent = gauge::kMouseParent, kChild = gauge::kMouseChild;
    constexpr std::uint32_t kClick = 0x20000000, kRepeat = 0x20200000, kDrag = 0x20800000;
    struct List {
        const char* gauge;
        std::vector<Rect> rects;
    };
    // Each list starts with a parent of zero size and cursor −1 that carries the gauge's tooltip
    // id. Each child has a real area, a cursor and either a key event or a function.
    const List lists[] = {
        {"Controls",
         {{kParent, 0, 0, 0, 0, -1, 0xAB20, 0, 0, false},
          {kChild, 5, 5, 90, 200, 5, 0, kDrag, 0, true},
          {kChild, 100, 5, 60, 200, 5, 0, kDrag, 0, true}}},
        {"Fuel_Selector",
         {{kParent, 0, 0, 0, 0, -1, 0xAB2D, 0, 0, false},
          {kChild, 0, 70, 70, 70, 5, 0, kClick, 0x101A3, false},
          {kChild, 80, 0, 70, 70, 5, 0, kClick, 0x101A5, false},
          {kChild, 170, 80, 70, 70, 5, 0, kClick, 0x101A6, false}}},
        {"Engine primer",
         {{kParent, 0, 0, 0, 0, -1, 0xA03D, 0, 0, false},
          {kChild, 0, 0, 50, 50, 5, 0, kClick, 0, true}}},
        {"start",
         {{kParent, 0, 0, 0, 0, -1, 0xAB45, 0, 0, false},
          {kChild, 0, 15, 35, 44, 2, 0, kClick, 0x10062, false},
          {kChild, 40, 15, 35, 44, 1, 0, kRepeat, 0x10063, false}}},
    };
    for (const List& list : lists) {
        // The raw table is indexed directly, so it must hold at least the declared entries and the
        // two terminators checked after the loop.
        const gauge::MouseRect* rects = place(list.gauge).gauge().mouse_rects;
        for (std::size_t i = 0; i < list.rects.size(); ++i) {
            SCOPED_TRACE(std::string(list.gauge) + " rectangle " + std::to_string(i + 1));
            const Rect& r = list.rects[i];
            const gauge::MouseRect& m = rects[i];
            EXPECT_EQ(m.kind, r.kind);
            EXPECT_EQ(m.x, r.x);
            EXPECT_EQ(m.y, r.y);
            EXPECT_EQ(m.width, r.width);
            EXPECT_EQ(m.height, r.height);
            EXPECT_EQ(m.cursor, r.cursor);
            EXPECT_EQ(m.help_id, r.help_id);
            EXPECT_EQ(m.flags, r.flags);
            EXPECT_EQ(m.key_event, r.key_event);
            EXPECT_EQ(m.function != nullptr, r.has_function);
            EXPECT_EQ(m.extra, 0u);
        }
        // The children are followed by an end-of-parent entry and then an end-of-list entry,
        // making each table list.rects.size() + 2 entries long.
        EXPECT_EQ(rects[list.rects.size()].kind, gauge::kMouseEndParent) << list.gauge;
        EXPECT_EQ(rects[list.rects.size() + 1].kind, gauge::kMouseEnd) << list.gauge;
    }
}

// Each area's first and last pixel take the click, the pixels just beyond do
// not; the cursor is the area's over it and none beyond.
struct Probe {
    // One point to click on one gauge, with the event and cursor expected there.
    const char* gauge;
    Point point;
    std::uint32_t event;  // 0: nothing there takes a click
    std::int32_t cursor;
};

// An area reaches from x to x + width − 1. The throttle's 90 × 200 area at 5,5 takes 94,204 but
// not 95 or 205, and the same holds for the mixture's 100..159, the fuel selector's three areas,
// the primer and the key.
TEST_F(EngineControls, AreasReachFromTheirFirstToTheirLastPixel) {
    using namespace ids::event;
    const Probe probes[] = {
        {"Controls", {5, 5}, kThrottleSet, 5},
        {"Controls", {94, 204}, kThrottleSet, 5},
        {"Controls", {4, 5}, 0, -1},
        {"Controls", {5, 4}, 0, -1},
        {"Controls", {95, 100}, 0, -1},
        {"Controls", {50, 205}, 0, -1},
        {"Controls", {99, 100}, 0, -1},
        {"Controls", {100, 5}, kMixtureSet, 5},
        {"Controls", {159, 204}, kMixtureSet, 5},
        {"Controls", {160, 100}, 0, -1},
        {"Controls", {130, 205}, 0, -1},
        {"Controls", {130, 4}, 0, -1},
        {"Fuel_Selector", {0, 70}, kFuelSelectorLeft, 5},
        {"Fuel_Selector", {69, 139}, kFuelSelectorLeft, 5},
        {"Fuel_Selector", {0, 69}, 0, -1},
        {"Fuel_Selector", {70, 100}, 0, -1},
        {"Fuel_Selector", {30, 140}, 0, -1},
        {"Fuel_Selector", {80, 0}, kFuelSelectorUp, 5},
        {"Fuel_Selector", {149, 69}, kFuelSelectorUp, 5},
        {"Fuel_Selector", {79, 30}, 0, -1},
        {"Fuel_Selector", {150, 30}, 0, -1},
        {"Fuel_Selector", {115, 70}, 0, -1},
        {"Fuel_Selector", {170, 80}, kFuelSelectorRight, 5},
        {"Fuel_Selector", {239, 149}, kFuelSelectorRight, 5},
        {"Fuel_Selector", {169, 100}, 0, -1},
        {"Fuel_Selector", {200, 79}, 0, -1},
        {"Fuel_Selector", {200, 150}, 0, -1},
        {"Engine primer", {0, 0}, kPrimerStroke, 5},
        {"Engine primer", {49, 49}, kPrimerStroke, 5},
        {"Engine primer", {50, 25}, 0, -1},
        {"Engine primer", {25, 50}, 0, -1},
        {"start", {0, 15}, kIgnitionKeyBack, 2},
        {"start", {34, 58}, kIgnitionKeyBack, 2},
        {"start", {0, 14}, 0, -1},
        {"start", {20, 59}, 0, -1},
        {"start", {35, 30}, 0, -1},
        {"start", {39, 30}, 0, -1},
        {"start", {40, 15}, kIgnitionKeyForward, 1},
        {"start", {74, 58}, kIgnitionKeyForward, 1},
        {"start", {75, 30}, 0, -1},
        {"start", {60, 14}, 0, -1},
        {"start", {60, 59}, 0, -1},
    };
    for (const Probe& p : probes) {
        SCOPED_TRACE(std::string(p.gauge) + " at " + std::to_string(p.point.x) + "," +
                     std::to_string(p.point.y));
        host::Placement& placed = place(p.gauge);
        // The cursor is checked before clicking. Points that no area takes give −1.
        EXPECT_EQ(placed.mouse().cursor_at(p.point), p.cursor);
        // click returns whether any area took the point, which must agree with whether an event is
        // expected.
        const bool taken = host.click(placed, p.point);
        EXPECT_EQ(taken, p.event != 0);
        // take_events drains the log, so each probe sees only its own events.
        const std::vector<host::KeyEvent> events = take_events();
        if (p.event == 0) {
            EXPECT_TRUE(events.empty());
            continue;
        }
        ASSERT_EQ(events.size(), 1u);
        EXPECT_EQ(events[0].id, p.event);
        // The primer strokes on every other click: close the cycle, so the next
        // probe starts a fresh one.
        if (std::string(p.gauge) == "Engine primer") host.click(placed, p.point);
        // Drains the primer's second click, and any other leftovers, before the next probe.
        take_events();
    }
}

// Points outside every child, such as 170,300 on Controls or 0,0 on Fuel_Selector, still give the
// gauge's help id, as do points inside a child.
TEST_F(EngineControls, TooltipsCoverTheWholeGauge) {
    struct Tip {
        const char* gauge;
        Point point;
        std::uint32_t help_id;
    };
    using namespace ids::help;
    for (const Tip& tip :
         {Tip{"Controls", {170, 300}, kEngineControlLevers},
          Tip{"Controls", {50, 100}, kEngineControlLevers},
          Tip{"Fuel_Selector", {120, 118}, kFuelSelector},
          Tip{"Fuel_Selector", {0, 0}, kFuelSelector},
          Tip{"Engine primer", {60, 60}, kEnginePrimer}, Tip{"start", {40, 80}, kIgnitionKey},
          Tip{"start", {10, 30}, kIgnitionKey}}) {
        SCOPED_TRACE(tip.gauge);
        EXPECT_EQ(place(tip.gauge).mouse().help_at(tip.point), tip.help_id);
    }
}

}  // namespace
