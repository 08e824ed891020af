// A host with the Ostrel2 module loaded fresh, so every test starts from the
// gauges' declared state, and helpers to place the engine controls and drive
// them.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "host.h"
#include "test_paths.h"

namespace test {

class EngineControls : public testing::Test {
  protected:
    EngineControls() { host.load_module_named("Ostrel2", kModuleFolder); }

    // One placement per gauge, named after it.
    host::Placement& place(const std::string& gauge) {
        if (host::Placement* placed = host.placement(gauge)) return *placed;
        return host.place("Ostrel2", gauge, gauge);
    }

    // The element's state after a fresh update of its gauge.
    const host::ElementState& element(const std::string& gauge, int number) {
        host::Placement& placed = place(gauge);
        host.update(placed);
        return placed.element(number);
    }
    std::int32_t image(const std::string& gauge, int number) {
        return element(gauge, number).image;
    }

    std::vector<host::KeyEvent> take_events() {
        std::vector<host::KeyEvent> events = log.key_events();
        log.clear_key_events();
        return events;
    }

    void TearDown() override { EXPECT_TRUE(log.errors().empty()) << log.errors().front(); }

    host::Host host;
    host::HostLog log{host};
};

}  // namespace test
