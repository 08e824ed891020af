// The call guard takes back only the faults of the module code it wraps: a
// fault on another thread, outside any guarded call, or in the host's own code
// that a module calls back into goes on as if the guard were not there (here:
// the process dies, as a death test sees).
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <thread>

#if defined(_WIN32)
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#endif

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

#if defined(_WIN32) && defined(__i386__)

// Windows: a handler of the test's own, behind the guard's, sees the faults the
// guard passes on; it ends the faulting thread.
std::atomic<bool> passed_on{false};

[[noreturn]] void end_this_thread() {
    ExitThread(0);
}

LONG CALLBACK end_faulting_thread(EXCEPTION_POINTERS* exception) {
    if (exception->ExceptionRecord->ExceptionCode != EXCEPTION_ACCESS_VIOLATION)
        return EXCEPTION_CONTINUE_SEARCH;
    passed_on = true;
    CONTEXT& context = *exception->ContextRecord;
    context.Esp = (context.Esp & ~DWORD{15}) - 4;
    context.Eip = reinterpret_cast<DWORD>(&end_this_thread);
    return EXCEPTION_CONTINUE_EXECUTION;
}

DWORD WINAPI faulting_thread(LPVOID) {
    fault_here();
    return 0;
}

TEST(CallGuard, AFaultOnAnotherThreadGoesOnToTheNextHandler) {
    host::guarded([] {});  // the guard's handler comes first
    PVOID handler = AddVectoredExceptionHandler(0, end_faulting_thread);
    passed_on = false;
    // Had the guard taken the other thread's fault, that thread would jump
    // into this call's frame and this one would wait for it for ever.
    const char* fault = host::guarded([] {
        HANDLE thread = CreateThread(nullptr, 0, faulting_thread, nullptr, 0, nullptr);
        WaitForSingleObject(thread, INFINITE);
        CloseHandle(thread);
    });
    RemoveVectoredExceptionHandler(handler);
    EXPECT_EQ(fault, nullptr);
    EXPECT_TRUE(passed_on);
}

#endif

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
