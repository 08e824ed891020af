// The call guard takes back only the faults of the module code it wraps: a
// fault on another thread, outside any guarded call, or in the host's own code
// that a module calls back into goes on as if the guard were not there (here:
// the process dies, as a death test sees).
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <thread>

#include "guarded_call.h"
#include "host.h"
#include "test_paths.h"

namespace {

// A write to an address no process maps. Not instrumented: the fault itself
// is under test, not the sanitizers' report of it.
int* volatile wild = reinterpret_cast<int*>(0x10);

__attribute__((no_sanitize("address", "undefined"))) void fault_here() {
    *wild = 1;
}

TEST(CallGuard, TakesAFaultInsideTheCallBackWithItsAddress) {
    const void* address = nullptr;
    EXPECT_STREQ(host::guarded([] { fault_here(); }, &address), "segmentation fault");
    EXPECT_EQ(address, reinterpret_cast<const void*>(0x10));
    // The guard is gone with the call, and the next one is guarded anew.
    EXPECT_EQ(host::guarded([] {}), nullptr);
    EXPECT_STREQ(host::guarded([] { fault_here(); }), "segmentation fault");
}

TEST(CallGuard, NestedCallsReturnToTheInnermost) {
    const char* inner = nullptr;
    const char* outer = host::guarded([&] { inner = host::guarded([] { fault_here(); }); });
    EXPECT_STREQ(inner, "segmentation fault");
    EXPECT_EQ(outer, nullptr);
}

TEST(CallGuard, EachThreadHasItsOwnGuard) {
    const char* faults[2] = {};
    std::thread first([&] { faults[0] = host::guarded([] { fault_here(); }); });
    std::thread second([&] { faults[1] = host::guarded([] { fault_here(); }); });
    first.join();
    second.join();
    EXPECT_STREQ(faults[0], "segmentation fault");
    EXPECT_STREQ(faults[1], "segmentation fault");
}

#if GTEST_HAS_DEATH_TEST && !defined(_WIN32)

// Each death test runs in a fresh process of its own: the statement must die
// there. Had the guard taken the fault, the statement would end the process
// normally (_Exit(0)), which a death test counts as a failure.
class CallGuardDeath : public testing::Test {
  protected:
    CallGuardDeath() { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
};

TEST_F(CallGuardDeath, AFaultOnAnotherThreadIsNotTheGuardedCalls) {
    EXPECT_DEATH(
        {
            host::guarded([] { std::thread([] { fault_here(); }).join(); });
            std::_Exit(0);
        },
        "");
}

TEST_F(CallGuardDeath, AFaultOutsideAGuardedCallIsNotCaught) {
    EXPECT_DEATH(
        {
            host::guarded([] {});
            fault_here();
            std::_Exit(0);
        },
        "");
}

TEST_F(CallGuardDeath, AFaultInHostCodeCalledFromAGuardedCallIsNotCaught) {
    EXPECT_DEATH(
        {
            host::guarded([] {
                host::HostCode host_code;
                fault_here();
            });
            std::_Exit(0);
        },
        "");
}

// Carries out every key event by faulting: a bug of the host's side.
class FaultingAircraft final : public host::Aircraft {
  public:
    bool carry_out(const host::KeyEvent&, host::HostVariables&) override {
        fault_here();
        return false;
    }
    void advance(double, host::HostVariables&) override {}
};

TEST_F(CallGuardDeath, AHostFaultDuringAModulesServiceCallIsNotTheModules) {
    EXPECT_DEATH(
        {
            host::Host host;
            host.load_module(test::fixture("CrashingGauges"));
            host::Placement& steady = host.place("CrashingGauges", "Steady");
            host.set_aircraft(std::make_unique<FaultingAircraft>());
            // Its mouse function sends a key event, which the aircraft carries out.
            host.click(steady, {5, 5});
            std::_Exit(0);
        },
        "");
}

#endif

}  // namespace
