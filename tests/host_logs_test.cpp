// A program that runs for hours trims the host's logs between frames: they
// keep their newest entries, stay bounded, and the counts stay whole.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <string>

#include "host.h"
#include "ids.h"
#include "test_paths.h"

namespace {

constexpr host::Point kPower{60, 150};
constexpr host::Point kComTransfer{120, 100};

TEST(HostLogs, TrimmingKeepsTheNewestEntriesAndBoundsEveryLog) {
    host::Host host;
    host.load_module_named("Radios", test::kModuleFolder);
    host::Placement& com1 = host.place("Radios", "RadioComNav1");
    host.click(com1, kPower);
    const std::uint64_t lookups_before = host.lookups(ids::token::kCom1Active);
    constexpr std::size_t kKeep = 50;
    std::size_t most = 0;
    for (std::uint32_t frame = 0; frame < 1000; ++frame) {
        host.variables().set_whole(ids::token::kCom1Active, 0x2000 + (frame % 0x100));
        host.click(com1, kComTransfer);
        host.update_all();
        host.toggle_panel_window(frame);
        host.record_error("frame " + std::to_string(frame));
        host.trim_logs(kKeep);
        for (std::size_t size :
             {host.key_events().size(), host.lookups().size(), host.panel_window_toggles().size(),
              host.errors().size(), host.element_list_calls().size()})
            most = std::max(most, size);
    }
    EXPECT_LE(most, 2 * kKeep);
    ASSERT_GE(host.key_events().size(), kKeep);
    EXPECT_EQ(host.key_events().back().id, ids::event::kCom1SetActive);
    EXPECT_EQ(host.errors().back(), "frame 999");
    EXPECT_EQ(host.panel_window_toggles().back(), 999u);
    EXPECT_EQ(host.lookups(ids::token::kCom1Active), lookups_before + 1000);
}

TEST(HostLogs, ShortLogsAreLeftAlone) {
    host::Host host;
    host.record_error("one");
    host.toggle_panel_window(10);
    host.trim_logs(1);
    EXPECT_EQ(host.errors().size(), 1u);
    EXPECT_EQ(host.panel_window_toggles().size(), 1u);
}

}  // namespace
