// The services table as modules see it: unknown slots are reported, not fatal,
// and the gauge routines all work on the module's first gauge.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>

#include "first_gauge_routines.h"
#include "host.h"
#include "test_paths.h"

namespace {

// The log is attached before the module loads. The click at 305,5 makes the fixture call two
// unknown slots. Both are recorded in call order and the click returns normally instead of
// aborting the host.
TEST(Services, UnknownSlotsAreRecordedNotFatal) {
    host::Host host;
    host::HostLog log{host};
    host.load_module(test::fixture("HostFixture"));
    host::Placement& shapes = host.place("HostFixture", "Shapes");
    host.click(shapes, {305, 5});
    EXPECT_EQ(log.errors(), (std::vector<std::string>{
                                "module called unknown host service slot 0",
                                "module called unknown host service slot 120",
                            }));
}

// The click at 505,5 asks for panel window 75. The host answers through key event 0x8000: value 0
// while no window 75 is in use, and 1 once the panel lists one. Both requests are logged even when
// answered 0.
TEST(Services, PanelWindowToggleIsRecordedAndAnswered) {
    host::Host host;
    host::HostLog log{host};
    host.load_module(test::fixture("HostFixture"));
    host::Placement& shapes = host.place("HostFixture", "Shapes");
    // No window 75 in use: the host answers 0; with one, 1.
    host.click(shapes, {505, 5});
    EXPECT_EQ(log.key_events().back(), (host::KeyEvent{0x8000, 0}));
    host.panel_windows().use("test panel", {{0, 75u, "Engine", true}});
    host.click(shapes, {505, 5});
    EXPECT_EQ(log.panel_window_toggles(), (std::vector<std::uint32_t>{75, 75}));
    EXPECT_EQ(log.key_events().back(), (host::KeyEvent{0x8000, 1}));
    EXPECT_EQ(host.last_mouse_result(), 1);
}

// The shared helper runs every gauge's routines against the loaded module and checks that each
// acts on its first root.
TEST(Services, RoutinesOfEveryFixtureGaugeActOnTheFirstRoot) {
    host::Host host;
    test::expect_routines_act_on_first_root(host, host.load_module(test::fixture("HostFixture")));
}

// Variable 23 is given a signalling-NaN bit pattern. The value is read back through memcpy and
// compared as integers because any NaN compares unequal as a double. A token of 0 names no
// variable, so that refresh leaves 42 in place.
TEST(Services, LookupVarWritesTheHostValueAndLeavesTokenZero) {
    host::Host host;
    host::HostLog log{host};
    host.variables().set_bits(23, 0x7FF0000000000001ull);  // a signalling NaN pattern
    gauge::ModuleVar named{.token = 23};
    gauge::ModuleVar unnamed{.token = 0, .value = 42.0};
    host.refresh(named);
    host.refresh(unnamed);
    std::uint64_t bits = 0;
    std::memcpy(&bits, reinterpret_cast<const char*>(&named) + offsetof(gauge::ModuleVar, value),
                sizeof bits);
    EXPECT_EQ(bits, 0x7FF0000000000001ull);
    EXPECT_EQ(unnamed.value, 42.0);
}

}  // namespace
