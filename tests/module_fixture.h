// A gauge module loaded through a host of the test's own, as the simulator
// loads it: gauges placed by name, driven by host variables and the mouse, and
// read back element by element. Each test starts from a freshly loaded module,
// so from the gauges' declared state, and ends with no error logged by the host.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "host.h"
#include "host_log.h"

namespace test {

class ModuleFixture : public testing::Test {
  protected:
    // Loads the built module `module` (none: the test loads what it needs).
    explicit ModuleFixture(const std::string& module = {});

    // Loads another built module by name, or a module file.
    host::LoadedModule& load(const std::string& module);
    host::LoadedModule& load_file(const std::filesystem::path& file);

    // The placement named `alias` (by default the gauge's own name), placing
    // the gauge of the first module loaded, or of `module`, the first time.
    host::Placement& place(const std::string& gauge);
    host::Placement& place(const std::string& module, const std::string& gauge,
                           const std::string& alias);

    // An element's state after a fresh update of its gauge (elements counted
    // in drawing order, the root 1).
    const host::ElementState& updated(host::Placement& placed, int element);
    const host::ElementState& updated(const std::string& gauge, int element);
    // The element's record as declared, without an update.
    gauge::Element& element_record(host::Placement& placed, int element);

    void set(std::uint32_t token, double value);
    void set_whole(std::uint32_t token, std::uint32_t value);

    // The left button at a gauge pixel; false when no area there takes it.
    bool press(host::Placement& placed, host::Point point);
    void release();
    bool click(host::Placement& placed, host::Point point);
    // Holds the button down at the point for `milliseconds` of host time.
    bool hold(host::Placement& placed, host::Point point, std::int64_t milliseconds);

    // The key events sent since the last take, and their ids alone.
    std::vector<host::KeyEvent> take_events();
    std::vector<std::uint32_t> take_event_ids();

    // Errors the host logged; the test fails at its end when any is left.
    const std::vector<std::string>& errors() const { return log.errors(); }
    void TearDown() override;

    host::Host host;
    host::HostLog log{host};

  private:
    std::string first_module_;
};

}  // namespace test
