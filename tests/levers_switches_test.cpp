// Ostrel4's Switch and Carbheat beside Ostrel2's, both loaded in one host: the
// same records in a copy of the module's own, the same pictures for any host
// value, the same event, cursor and tooltip at every pixel.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "host.h"
#include "ids.h"
#include "test_paths.h"

namespace {

using host::Point;
namespace token = ids::token;

// The two gauges that both Ostrel2 and Ostrel4 contain; each test compares Ostrel4's placement of
// a name with Ostrel2's placement of the same name.
constexpr const char* kGauges[] = {"Switch", "Carbheat"};

// One host holds both modules, so the two same-named gauges are placed side by side and share the
// host's variables and log.
class LeverSwitches : public testing::Test {
  protected:
    LeverSwitches() {
        host.load_module_named("Ostrel2", test::kModuleFolder);
        host.load_module_named("Ostrel4", test::kModuleFolder);
    }

    // Placements are named by an alias such as "Ostrel4!Switch", so the two same-named gauges can
    // be placed together; a second call with the same pair returns the placement already made,
    // keeping the state its earlier updates and clicks left.
    host::Placement& place(const std::string& module, const std::string& gauge) {
        const std::string alias = module + "!" + gauge;
        if (host::Placement* placed = host.placement(alias)) return *placed;
        return host.place(module, gauge, alias);
    }
    host::Placement& systems(const std::string& gauge) { return place("Ostrel2", gauge); }
    host::Placement& levers(const std::string& gauge) { return place("Ostrel4", gauge); }

    // The log is cleared first, so only this click's event ids are returned; their values are
    // dropped.
    std::vector<std::uint32_t> click_events(host::Placement& placed, Point point) {
        log.clear_key_events();
        host.click(placed, point);
        std::vector<std::uint32_t> ids;
        for (const host::KeyEvent& sent : log.key_events()) ids.push_back(sent.id);
        return ids;
    }

    // Each test must end without any host error. The streamed message is only built when the
    // expectation fails, so front() is read only when the list is not empty.
    void TearDown() override { EXPECT_TRUE(log.errors().empty()) << log.errors().front(); }

    // Members are built in declaration order and destroyed in reverse, so the log is made after
    // the host it is handed and goes before it.
    host::Host host;
    host::HostLog log{host};
};

// Both lists must be null together; when present, Ostrel4's list must sit at a different address
// from Ostrel2's, yet match it entry by entry.
void expect_same_failures(const gauge::FailureEntry* own, const gauge::FailureEntry* theirs) {
    ASSERT_EQ(own == nullptr, theirs == nullptr);
    if (own == nullptr) return;
    EXPECT_NE(own, theirs) << "the failure list is Ostrel2's own";
    // Each pair is compared before the zero-key check, so the terminating entries are compared
    // too, and a list that ends early shows as a mismatch at that entry.
    for (int at = 0;; ++at) {
        EXPECT_EQ(own[at].key, theirs[at].key) << "entry " << at;
        EXPECT_EQ(own[at].action, theirs[at].action) << "entry " << at;
        EXPECT_EQ(own[at].reserved, theirs[at].reserved) << "entry " << at;
        if (own[at].key == 0 || theirs[at].key == 0) break;
    }
}

TEST_F(LeverSwitches, RecordsAreOstrel2sInACopyOfTheirOwn) {
    for (const char* name : kGauges) {
        SCOPED_TRACE(name);
        host::Placement& own = levers(name);
        host::Placement& theirs = systems(name);
        const gauge::GaugeHeader& a = own.gauge();
        const gauge::GaugeHeader& b = theirs.gauge();
        // Distinct headers, with every Ostrel4 element pointing back at its own header, show the
        // records are a copy rather than Ostrel2's.
        EXPECT_NE(&a, &b);
        EXPECT_STREQ(a.name, b.name);
        EXPECT_EQ(a.version, b.version);
        EXPECT_EQ(a.default_width_mm, b.default_width_mm);
        EXPECT_EQ(a.default_height_mm, b.default_height_mm);
        EXPECT_EQ(a.callback == nullptr, b.callback == nullptr);

        ASSERT_EQ(own.elements().size(), theirs.elements().size());
        for (std::size_t at = 0; at < own.elements().size(); ++at) {
            SCOPED_TRACE("element " + std::to_string(at + 1));
            const gauge::Element& x = *own.elements()[at].element;
            const gauge::Element& y = *theirs.elements()[at].element;
            EXPECT_NE(&x, &y);
            EXPECT_EQ(x.gauge, &a);
            EXPECT_EQ(own.elements()[at].depth, theirs.elements()[at].depth);
            EXPECT_EQ(x.kind, y.kind);
            EXPECT_EQ(x.bitmap, y.bitmap);
            EXPECT_EQ(std::pair(x.x, x.y), std::pair(y.x, y.y));
            EXPECT_EQ(std::pair(x.offset_x, x.offset_y), std::pair(y.offset_x, y.offset_y));
            EXPECT_EQ(x.image_flags, y.image_flags);
            EXPECT_EQ(x.special_flags, y.special_flags);
            expect_same_failures(x.failures, y.failures);
            // The elements are read as icons only when both are icons. Callbacks are compared for
            // presence and must differ, each module having its own.
            if (x.kind == gauge::kIcon && y.kind == gauge::kIcon) {
                const auto& p = reinterpret_cast<const gauge::Icon&>(x);
                const auto& q = reinterpret_cast<const gauge::Icon&>(y);
                EXPECT_EQ(p.variable.token, q.variable.token);
                EXPECT_EQ(p.switch_type, q.switch_type);
                EXPECT_EQ(p.icon_count, q.icon_count);
                EXPECT_EQ(std::pair(p.scroll_x, p.scroll_y), std::pair(q.scroll_x, q.scroll_y));
                EXPECT_EQ(p.callback == nullptr, q.callback == nullptr);
                if (p.callback != nullptr) {
                    EXPECT_NE(p.callback, q.callback);
                }
            }
        }

        // Rectangles are compared pairwise until either list reaches its end marker; the walk also
        // stops once 66 entries have been compared, so a list without an end cannot run on.
        for (int at = 0;; ++at) {
            SCOPED_TRACE("mouse rectangle " + std::to_string(at + 1));
            const gauge::MouseRect& p = a.mouse_rects[at];
            const gauge::MouseRect& q = b.mouse_rects[at];
            EXPECT_EQ(p.kind, q.kind);
            EXPECT_EQ(std::vector<std::int64_t>({p.x, p.y, p.width, p.height}),
                      std::vector<std::int64_t>({q.x, q.y, q.width, q.height}));
            EXPECT_EQ(p.cursor, q.cursor);
            EXPECT_EQ(p.help_id, q.help_id);
            EXPECT_EQ(p.flags, q.flags);
            EXPECT_EQ(p.key_event, q.key_event);
            EXPECT_EQ(p.function == nullptr, q.function == nullptr);
            EXPECT_EQ(p.extra, q.extra);
            if (p.kind == gauge::kMouseEnd || q.kind == gauge::kMouseEnd || at > 64) break;
        }
    }
}

// Ordinary on/off values alongside negative zero, a fraction, a huge value, NaN and both
// infinities, so both modules are seen to treat odd host values alike.
constexpr double kValues[] = {
    0,
    1,
    -0.0,
    2,
    0.5,
    -1,
    1e300,
    std::numeric_limits<double>::quiet_NaN(),
    std::numeric_limits<double>::infinity(),
    -std::numeric_limits<double>::infinity(),
};

// The switch variables swept one at a time below.
constexpr std::uint32_t kTokens[] = {
    token::kBatteryMasterSwitch, token::kAlternatorSwitch,         token::kFuelPumpSwitch,
    token::kLandingLightSwitch,  token::kAntiCollisionLightSwitch, token::kPitotHeatSwitch,
    token::kPanelLightsSwitch,   token::kStrobeLightsSwitch,       token::kCarburettorHeat,
};

// Both placements are updated and compared element by element, on image and hidden state; the
// index runs to Ostrel4's count, which the records test asserts equals Ostrel2's.
TEST_F(LeverSwitches, PicturesFollowTheHostAlikeForAnyValue) {
    auto expect_alike = [&](const std::string& why) {
        for (const char* name : kGauges) {
            host::Placement& own = levers(name);
            host::Placement& theirs = systems(name);
            host.update(own);
            host.update(theirs);
            for (std::size_t at = 0; at < own.elements().size(); ++at) {
                const host::ElementState& p = own.elements()[at];
                const host::ElementState& q = theirs.elements()[at];
                EXPECT_EQ(p.image, q.image) << why << ", " << name << " element " << p.number;
                EXPECT_EQ(p.hidden, q.hidden) << why << ", " << name << " element " << p.number;
            }
        }
    };
    // Each switch on its own through every value, then the two master halves
    // against each other.
    for (const std::uint32_t varied : kTokens)
        for (const double value : kValues) {
            // A swept token keeps its last value, negative infinity, so each later sweep runs with
            // the earlier switches left there.
            host.variables().set_number(varied, value);
            expect_alike("token " + std::to_string(varied) + " at " + std::to_string(value));
        }
    // Every pairing of the two master halves is tried, 10 by 10, 100 in all.
    for (const double battery : kValues)
        for (const double alternator : kValues) {
            host.variables().set_number(token::kBatteryMasterSwitch, battery);
            host.variables().set_number(token::kAlternatorSwitch, alternator);
            expect_alike("master " + std::to_string(battery) + "/" + std::to_string(alternator));
        }
}

TEST_F(LeverSwitches, EveryPixelTakesTheSameClickCursorAndTooltip) {
    // One pixel beyond each gauge's picture on every side, and the strobe
    // lever's box reaching below its parent.
    struct Span {
        const char* gauge;
        int width, height;
    };
    // Each span runs from -1 to the width and height inclusive: for Switch that is 455 by 118,
    // 53,690 points, each clicked on both gauges.
    for (const Span span : {Span{"Switch", 453, 116}, Span{"Carbheat", 49, 212}}) {
        host::Placement& own = levers(span.gauge);
        host::Placement& theirs = systems(span.gauge);
        int differences = 0;
        for (int y = -1; y <= span.height; ++y)
            for (int x = -1; x <= span.width; ++x) {
                const Point point{x, y};
                const bool same = click_events(own, point) == click_events(theirs, point) &&
                                  own.mouse().cursor_at(point) == theirs.mouse().cursor_at(point) &&
                                  own.mouse().help_at(point) == theirs.mouse().help_at(point);
                // Every difference is counted, but only the first five are reported, keeping a
                // broad mismatch from flooding the output.
                if (!same && ++differences <= 5)
                    ADD_FAILURE() << span.gauge << " differs at " << x << "," << y;
            }
        EXPECT_EQ(differences, 0) << span.gauge;
    }
}

TEST_F(LeverSwitches, SwitchesTurnTheSameHostVariablesOver) {
    // The two modules share the host: a click on either turns the switch over,
    // and both pictures show it.
    struct Turn {
        const char* gauge;
        Point point;
        std::uint32_t token;
        int element;
    };
    const Turn turns[] = {
        {"Switch", {160, 50}, token::kFuelPumpSwitch, 3},
        {"Switch", {395, 80}, token::kStrobeLightsSwitch, 8},
        {"Carbheat", {20, 100}, token::kCarburettorHeat, 2},
    };
    // A click on Ostrel4 must set the variable to 1 and show as picture 1 in Ostrel2; the click on
    // Ostrel2 then turns it back, and Ostrel4 shows picture 0, so each direction crosses modules.
    for (const Turn& turn : turns) {
        host.click(levers(turn.gauge), turn.point);
        EXPECT_EQ(host.variables().number(turn.token), 1.0) << turn.token;
        host.update(systems(turn.gauge));
        EXPECT_EQ(systems(turn.gauge).element(turn.element).image, 1) << turn.token;
        host.click(systems(turn.gauge), turn.point);
        host.update(levers(turn.gauge));
        EXPECT_EQ(levers(turn.gauge).element(turn.element).image, 0) << turn.token;
    }
}

}  // namespace
