// The host tells its observers what happens; a HostLog keeps it. A program
// that runs for hours trims the log between frames: it keeps its newest
// entries, stays bounded, and the host's counts stay whole.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "host.h"
#include "ids.h"
#include "test_paths.h"

namespace {

constexpr host::Point kPower{60, 150};
constexpr host::Point kComTransfer{120, 100};

TEST(HostLogs, TrimmingKeepsTheNewestEntriesAndBoundsEveryLog) {
    host::Host host;
    host::HostLog log{host};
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
        log.trim(kKeep);
        for (std::size_t size :
             {log.key_events().size(), log.lookups().size(), log.panel_window_toggles().size(),
              log.errors().size(), log.element_list_calls().size()})
            most = std::max(most, size);
    }
    EXPECT_LE(most, 2 * kKeep);
    ASSERT_GE(log.key_events().size(), kKeep);
    EXPECT_EQ(log.key_events().back().id, ids::event::kCom1SetActive);
    EXPECT_EQ(log.errors().back(), "frame 999");
    EXPECT_EQ(log.panel_window_toggles().back(), 999u);
    EXPECT_EQ(host.lookups(ids::token::kCom1Active), lookups_before + 1000);
}

TEST(HostLogs, ShortLogsAreLeftAlone) {
    host::Host host;
    host::HostLog log{host};
    host.record_error("one");
    host.toggle_panel_window(10);
    log.trim(1);
    EXPECT_EQ(log.errors().size(), 1u);
    EXPECT_EQ(log.panel_window_toggles().size(), 1u);
    // Any size a caller names is taken as it is, the largest too.
    for (std::size_t keep : {std::size_t{0}, SIZE_MAX / 2, SIZE_MAX / 2 + 1, SIZE_MAX}) {
        log.clear_errors();
        host.record_error("one");
        host.record_error("two");
        log.trim(keep);
        EXPECT_EQ(log.errors().size(), keep == 0 ? 0u : 2u) << keep;
    }
}

// Every observer attached hears everything from then on, in order, until it is
// detached; the host keeps nothing of it itself.
TEST(HostLogs, ObserversHearWhatHappensWhileAttached) {
    host::Host host;
    host.load_module_named("Radios", test::kModuleFolder);
    host::Placement& com1 = host.place("Radios", "RadioComNav1");
    host.click(com1, kPower);  // before any log: heard by none
    host::HostLog first(host);
    {
        host::HostLog second(host);
        host.variables().set_whole(ids::token::kCom1Active, 0x2250);
        host.click(com1, kComTransfer);
        host.toggle_panel_window(10);
        host.record_error("oops");
        for (const host::HostLog* log : {&first, &second}) {
            ASSERT_FALSE(log->key_events().empty());
            EXPECT_EQ(log->key_events().back().id, ids::event::kCom1SetActive);
            EXPECT_EQ(log->panel_window_toggles(), std::vector<std::uint32_t>{10});
            EXPECT_EQ(log->errors(), std::vector<std::string>{"oops"});
            EXPECT_NE(
                std::find(log->lookups().begin(), log->lookups().end(), ids::token::kCom1Active),
                log->lookups().end());
        }
        EXPECT_EQ(first.key_events(), second.key_events());
        EXPECT_EQ(first.lookups(), second.lookups());
    }
    // The second is gone and detached; the first goes on hearing.
    host.toggle_panel_window(20);
    EXPECT_EQ(first.panel_window_toggles(), (std::vector<std::uint32_t>{10, 20}));
}

}  // namespace
