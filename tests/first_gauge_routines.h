// The gauge routines of a module all hand the root element of the module's
// first gauge to their host service, whichever gauge's header the host calls
// them through.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "host.h"
#include "host_log.h"

namespace test {

struct RoutineCall {
    host::GaugeRoutine routine;
    std::size_t slot;      // byte offset of the service in the host's table
    std::uintptr_t value;  // handed on by install and generate only
};

inline constexpr RoutineCall kGaugeRoutines[] = {
    {host::GaugeRoutine::kQuery, 96, 0},       {host::GaugeRoutine::kInstall, 100, 77},
    {host::GaugeRoutine::kInitialize, 104, 0}, {host::GaugeRoutine::kUpdate, 108, 0},
    {host::GaugeRoutine::kGenerate, 112, 5},   {host::GaugeRoutine::kDraw, 116, 0},
    {host::GaugeRoutine::kKill, 124, 0},
};

// Places every gauge of the loaded module and calls each routine through it.
inline void expect_routines_act_on_first_root(host::Host& host, const host::LoadedModule& module) {
    ASSERT_FALSE(module.gauges().empty());
    gauge::Element* first_root = host::root_of(*module.gauges().front());
    host::HostLog log(host);
    for (const gauge::GaugeHeader* header : module.gauges()) {
        const std::string alias = module.name() + " routines " + header->name;
        host::Placement& placed = host.place(module.name(), header->name, alias);
        for (const RoutineCall& routine : kGaugeRoutines) {
            log.clear_element_list_calls();
            host.call_routine(placed, routine.routine, routine.value);
            SCOPED_TRACE(std::string(header->name) + " slot " + std::to_string(routine.slot));
            ASSERT_EQ(log.element_list_calls().size(), 1u);
            const host::ElementListCall& call = log.element_list_calls()[0];
            EXPECT_EQ(static_cast<std::size_t>(call.slot), routine.slot);
            EXPECT_EQ(call.element, first_root);
            EXPECT_EQ(call.value, routine.value);
        }
    }
    EXPECT_TRUE(log.errors().empty());
}

}  // namespace test
