/*
 * Runs each test against a host holding the named module. A Bench builds the host, loads the
 * module, places one gauge and plays the scene, and its destructor fails the test if the host log
 * recorded errors. probe takes every area in a table and, for each of ten points per area, builds
 * a fresh Bench. It snapshots the elements, checks the cursor, the child rectangle and its flags,
 * then presses and releases there. It compares the key events, window toggles and element views
 * with what the owning area's Action predicts. read_cases writes raw token bits, clicks and
 * updates, then checks one element per step.
 */
#include "probe.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <sstream>

#include "host_log.h"
#include "test_paths.h"

namespace click_areas {
namespace {

using host::KeyEvent;
using host::Point;

// Logs key events (the host does) without carrying any out.
class InertAircraft final : public host::Aircraft {
  public:
    // carry_out returns false and changes no variable, so an event sent by a click leaves the
    // tokens as the scene set them.
    bool carry_out(const KeyEvent&, host::HostVariables&) override { return false; }
    // advance does nothing, so token values change only through the test's own set calls.
    void advance(double, host::HostVariables&) override {}
};

// A host with the module freshly loaded, the gauge placed and the scene played;
// no update yet, so the first one may still bring the gauge its first values.
struct Bench {
    Bench(const char* module, const char* gauge, const Scene& scene) {
        // The aircraft is set before loading, and the gauge is placed before the scene runs,
        // because each scene step receives the placement.
        host.set_aircraft(std::make_unique<InertAircraft>());
        host.load_module_named(module, test::kModuleFolder);
        placed = &host.place(module, gauge);
        // Scene steps run before any update, so a scene's set values reach the gauge on its first
        // update.
        for (const auto& step : scene.steps) step(host, *placed);
    }
    // The streamed message is evaluated only when the check fails, so front() is reached only when
    // errors is non-empty.
    ~Bench() { EXPECT_TRUE(log.errors().empty()) << log.errors().front(); }

    host::Host host;
    // log is declared after host, so it is built with a constructed host and destroyed first. It
    // is also attached before the constructor body runs, so errors during loading and placement
    // are recorded.
    host::HostLog log{host};
    host::Placement* placed = nullptr;
};

// View holds one element's image, text, first value and hidden flag, which is all a probe
// compares.
struct View {
    std::int32_t image;
    std::string text;
    double value;
    bool hidden;
};

std::vector<View> snapshot(Bench& bench) {
    // snapshot updates first, so the baseline already holds the values from the gauge's first
    // update. Only values[0] is kept.
    bench.host.update(*bench.placed);
    std::vector<View> views;
    for (const host::ElementState& state : bench.placed->elements())
        views.push_back({state.image, state.text, state.values[0], state.hidden});
    return views;
}

bool same(double a, double b) {
    // NaN matches NaN. Otherwise the comparison is exact, so 0.0 and -0.0 count as the same.
    return (std::isnan(a) && std::isnan(b)) || a == b;
}

std::string describe(const View& view) {
    std::ostringstream out;
    out << "image " << view.image << ", text \"" << view.text << "\", value " << view.value
        << (view.hidden ? ", hidden" : "");
    return out.str();
}

std::string describe(const std::vector<KeyEvent>& events) {
    std::ostringstream out;
    // IDs and values print in hex to match how the tables write them.
    out << std::hex << "[";
    for (const KeyEvent& event : events) out << " 0x" << event.id << "=0x" << event.value;
    out << " ]";
    return out.str();
}

// The baseline with the outcome's elements changed as it says.
std::vector<View> expected_views(std::vector<View> views, const Outcome& outcome) {
    for (const Shown& shown : outcome.shows) {
        // Element numbers are 1-based. A number of 0 or past the end records a failure and is
        // skipped, so the rest of the outcome is still applied.
        if (shown.element < 1 || static_cast<std::size_t>(shown.element) > views.size()) {
            ADD_FAILURE() << "no element " << shown.element;
            continue;
        }
        View& view = views[static_cast<std::size_t>(shown.element - 1)];
        if (shown.image) {
            view.image = *shown.image;
            view.value = *shown.image;  // an icon's value is its image index
        }
        // A null text, like an empty optional, leaves that part of the baseline unchanged.
        if (shown.text != nullptr) view.text = shown.text;
        if (shown.value) view.value = *shown.value;
        if (shown.hidden) view.hidden = *shown.hidden;
    }
    return views;
}

void check_views(const std::vector<View>& seen, const std::vector<View>& expected) {
    // On a size mismatch, ASSERT_EQ returns only from this function. The caller goes on with its
    // remaining checks.
    ASSERT_EQ(seen.size(), expected.size());
    for (std::size_t i = 0; i < seen.size(); ++i) {
        const View& a = seen[i];
        const View& b = expected[i];
        EXPECT_TRUE(a.image == b.image && a.text == b.text && same(a.value, b.value) &&
                    a.hidden == b.hidden)
            << "element " << i + 1 << " shows " << describe(a) << "; expected " << describe(b);
    }
}

const Area* find(const GaugeAreas& gauge, const char* name) {
    // A null name means nothing lies beyond that side, so the point outside expects no area. An
    // unknown name fails and also expects nothing.
    if (name == nullptr) return nullptr;
    for (const Area& area : gauge.areas)
        if (std::string_view(area.name) == name) return &area;
    ADD_FAILURE() << gauge.gauge << ": the table names no area \"" << name << "\"";
    return nullptr;
}

struct ProbePoint {
    const char* where;
    Point point;
    const Area* owner;  // the area that takes the point, or none
};

std::vector<ProbePoint> probe_points(const GaugeAreas& gauge, const Area& area) {
    const Box& b = area.box;
    // Trace for box {87, 163, 70, 48}: mid_x is 121, mid_y is 186, last_x is 156 and last_y is
    // 210. The outside points are x 86 and 157 and y 162 and 211. With an even width, the middle
    // rounds toward the first half.
    const std::int32_t mid_x = b.x + (b.width - 1) / 2;
    const std::int32_t mid_y = b.y + (b.height - 1) / 2;
    const std::int32_t last_x = b.x + b.width - 1;
    const std::int32_t last_y = b.y + b.height - 1;
    auto beyond = [&](Side side) { return find(gauge, area.beyond[side]); };
    return {
        {"first column", {b.x, mid_y}, &area},
        {"last column", {last_x, mid_y}, &area},
        {"first row", {mid_x, b.y}, &area},
        {"last row", {mid_x, last_y}, &area},
        {"top-left corner", {b.x, b.y}, &area},
        {"bottom-right corner", {last_x, last_y}, &area},
        {"column left of it", {b.x - 1, mid_y}, beyond(kLeft)},
        {"column right of it", {last_x + 1, mid_y}, beyond(kRight)},
        {"row above it", {mid_x, b.y - 1}, beyond(kAbove)},
        {"row below it", {mid_x, last_y + 1}, beyond(kBelow)},
    };
}

void probe_point(const char* module, const GaugeAreas& gauge, const Area& area,
                 const ProbePoint& at) {
    SCOPED_TRACE(std::string(module) + "!" + gauge.gauge + " \"" + area.name + "\", " + at.where +
                 " (" + std::to_string(at.point.x) + "," + std::to_string(at.point.y) +
                 "), expected: " + (at.owner != nullptr ? at.owner->name : "nothing"));
    // Each point gets its own Bench, so a click at one point cannot change what the next point
    // sees.
    Bench bench(module, gauge.gauge, gauge.scene);
    // An area's before click puts the gauge into a state first. The baseline snapshot is then
    // taken after it.
    if (area.before) {
        ASSERT_TRUE(bench.host.click(*bench.placed, *area.before)) << "the click before";
    }
    const std::vector<View> before = snapshot(bench);
    // Key events from the scene and the before click are dropped. Window toggles are only counted,
    // so later ones can be sliced off.
    bench.log.clear_key_events();
    const std::size_t windows_before = bench.log.panel_window_toggles().size();

    const host::MouseMap& map = bench.placed->mouse();
    const host::MouseArea* child = map.child_at(at.point);
    EXPECT_EQ(map.cursor_at(at.point), at.owner != nullptr ? at.owner->cursor : -1) << "cursor";
    if (at.owner != nullptr) {
        ASSERT_NE(child, nullptr) << "no child rectangle";
        EXPECT_EQ(child->rect->flags, at.owner->flags) << "mouse flags";
    } else {
        EXPECT_EQ(child, nullptr) << "a child rectangle where none should be";
    }

    // A point that no area owns is pressed and released as a plain click.
    const Gesture gesture = at.owner != nullptr ? at.owner->gesture : Gesture::kClick;
    EXPECT_EQ(bench.host.press(*bench.placed, at.point), at.owner != nullptr) << "press taken";
    // A drag moves 10 pixels straight down before release. Ostrel4's flaps lever needs more than
    // 3.
    if (gesture == Gesture::kDragDown) bench.host.move({at.point.x, at.point.y + 10});
    bench.host.release();

    Outcome expected;
    if (at.owner != nullptr) {
        const Box& box = at.owner->box;
        // The action receives the point relative to the owner's box. For example, the lever
        // position reads y from the box top.
        expected = at.owner->does({at.point.x - box.x, at.point.y - box.y});
    }
    EXPECT_EQ(bench.log.key_events(), expected.events)
        << "key events " << describe(bench.log.key_events()) << "; expected "
        << describe(expected.events);
    const auto& toggles = bench.log.panel_window_toggles();
    const std::vector<std::uint32_t> windows(
        toggles.begin() + static_cast<std::ptrdiff_t>(windows_before), toggles.end());
    EXPECT_EQ(windows, expected.windows) << "panel windows toggled";
    // The second snapshot runs one more update before the views are compared with the baseline as
    // changed by the outcome.
    check_views(snapshot(bench), expected_views(before, expected));
}

}  // namespace

Action sends(std::uint32_t event, int times) {
    return [=](Point) {
        Outcome outcome;
        // The action gives times copies of the event, each with value 0. A times of 0 expects no
        // event.
        outcome.events.assign(static_cast<std::size_t>(times), KeyEvent{event, 0});
        return outcome;
    };
}

Action sends_value(std::uint32_t event, std::uint32_t value) {
    return [=](Point) { return Outcome{{{event, value}}, {}, {}}; };
}

Action toggles_window(std::uint32_t window) {
    return [=](Point) { return Outcome{{}, {window}, {}}; };
}

Action shows(std::vector<Shown> shown) {
    return [=](Point) { return Outcome{{}, {}, shown}; };
}

Action sends_and_shows(std::uint32_t event, std::uint32_t value, std::vector<Shown> shown) {
    return [=](Point) { return Outcome{{{event, value}}, {}, shown}; };
}

void probe(const char* module, const GaugeAreas& gauge) {
    // Every area is probed at ten points, each in a fresh Bench.
    for (const Area& area : gauge.areas)
        for (const ProbePoint& at : probe_points(gauge, area)) probe_point(module, gauge, area, at);
}

void probe_no_areas(const char* module, const char* gauge, Box size) {
    Bench bench(module, gauge, {});
    // A gauge that takes no clicks may still have rectangles, but each must be a parent.
    for (const host::MouseArea& area : bench.placed->mouse().areas())
        EXPECT_TRUE(area.parent) << gauge << ": rectangle " << area.number << " is a child";
    const Point points[] = {
        {size.x, size.y},
        {size.x + size.width / 2, size.y + size.height / 2},
        {size.x + size.width - 1, size.y + size.height - 1},
    };
    for (const Point& point : points) {
        EXPECT_FALSE(bench.host.click(*bench.placed, point))
            << gauge << " took a click at " << point.x << "," << point.y;
    }
    // The log is never cleared here, so any key event or window toggle from loading, placing or
    // clicking fails the check.
    EXPECT_TRUE(bench.log.key_events().empty()) << gauge;
    EXPECT_TRUE(bench.log.panel_window_toggles().empty()) << gauge;
}

// These builders return scene steps that run once, before a case's first update.
std::function<void(host::Host&, host::Placement&)> set_number(std::uint32_t token, double value) {
    return [=](host::Host& host, host::Placement&) { host.variables().set_number(token, value); };
}

std::function<void(host::Host&, host::Placement&)> set_whole(std::uint32_t token,
                                                             std::uint32_t value) {
    return [=](host::Host& host, host::Placement&) { host.variables().set_whole(token, value); };
}

std::function<void(host::Host&, host::Placement&)> click_at(Point point) {
    return [=](host::Host& host, host::Placement& placed) {
        // A scene click that the gauge does not take fails the test but still lets the case run.
        EXPECT_TRUE(host.click(placed, point)) << "scene click at " << point.x << "," << point.y;
    };
}

Set number(std::uint32_t token, double value) {
    std::uint64_t bits = 0;
    static_assert(sizeof bits == sizeof value);
    // number stores the double's bit pattern, because the host is given raw bits. raw lets a case
    // write exact bits such as a negative zero.
    std::memcpy(&bits, &value, sizeof bits);
    return {token, bits};
}

Set whole(std::uint32_t token, std::uint32_t value) {
    // whole zero-extends the 32-bit value into the 64 bits written to the token.
    return {token, value};
}

Set raw(std::uint32_t token, std::uint64_t bits) {
    return {token, bits};
}

void read_cases(const char* module, const char* gauge, const Scene& scene,
                const std::vector<ReadingCase>& cases) {
    // Each case gets a fresh Bench, but its steps share it. A later step therefore sees every
    // value an earlier step set, which the trim wheel cases depend on.
    for (const ReadingCase& c : cases) {
        SCOPED_TRACE(std::string(module) + "!" + gauge + ": " + c.label);
        Bench bench(module, gauge, scene);
        int step_number = 0;
        for (const Reading& step : c.steps) {
            ++step_number;
            // Sets are written before clicks, and one update follows per step. Only the fields a
            // Shown gives are checked.
            for (const Set& set : step.sets) bench.host.variables().set_bits(set.token, set.bits);
            for (const host::Point& point : step.clicks) {
                EXPECT_TRUE(bench.host.click(*bench.placed, point))
                    << "click at " << point.x << "," << point.y;
            }
            bench.host.update(*bench.placed);
            const host::ElementState& state = bench.placed->element(step.shown.element);
            const std::string where = "step " + std::to_string(step_number) + ", element " +
                                      std::to_string(step.shown.element);
            if (step.shown.image) {
                EXPECT_EQ(state.image, *step.shown.image) << where;
            }
            if (step.shown.text != nullptr) {
                EXPECT_EQ(state.text, step.shown.text) << where;
            }
            if (step.shown.value) {
                // axis picks which of the element's values is compared.
                const double value = state.values[static_cast<std::size_t>(step.shown.axis)];
                EXPECT_TRUE(same(value, *step.shown.value))
                    << where << ": value " << value << ", expected " << *step.shown.value;
            }
            if (step.shown.hidden) {
                EXPECT_EQ(state.hidden, *step.shown.hidden) << where;
            }
        }
    }
}

void read_values(const char* module, const std::vector<ValueRow>& rows) {
    // Each row becomes one case with a single step that sets the token and checks the value on the
    // element.
    for (const ValueRow& row : rows) {
        read_cases(
            module, row.gauge, {},
            {{"token " + std::to_string(row.token) + " = " + std::to_string(row.value),
              {{{number(row.token, row.value)}, {.element = row.element, .value = row.shown}}}}});
    }
}

}  // namespace click_areas
