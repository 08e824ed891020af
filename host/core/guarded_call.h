// Calls into module code that survive the module crashing: a fault the
// processor raises inside the call (a stray pointer, a division by zero, an
// illegal instruction) returns to the caller as the fault's name instead of
// ending the host. On Linux a signal handler on its own stack jumps back to
// the call; on Windows a vectored exception handler does.
//
// The guard covers the module's code only. Each thread has its own: a fault on
// a thread that is not inside a guarded call, or in host code that a module
// calls back into (HostCode), is not the module's and goes on to whoever
// handled such faults before (a sanitizer, a debugger, the default action).
//
// What the module was doing is abandoned half-way: its gauge is marked faulted
// by the caller and not called again.
#pragma once

#include <type_traits>

namespace host {

// Runs body(context); nullptr when it returned, otherwise the fault:
// "segmentation fault", "bus error", "arithmetic fault", "illegal instruction".
// After a fault, *fault_address (when given) is the address whose access
// faulted, or where the faulting instruction was. Exceptions pass through
// unchanged. Makes no system call, except the first time on a thread.
const char* run_guarded(void (*body)(void* context), void* context,
                        const void** fault_address = nullptr);

template <typename Call>
const char* guarded(Call&& call, const void** fault_address = nullptr) {
    using Body = std::remove_reference_t<Call>;
    return run_guarded([](void* context) { (*static_cast<Body*>(context))(); },
                       const_cast<void*>(static_cast<const void*>(&call)), fault_address);
}

// Host code that module code calls (the services): while it runs, the
// enclosing guard is set aside, so a fault in the host is the host's and is
// never unwound through the host's own state (an allocator's lock, say).
class HostCode {
  public:
    HostCode();
    ~HostCode();
    HostCode(const HostCode&) = delete;
    HostCode& operator=(const HostCode&) = delete;

  private:
    void* set_aside_;
};

}  // namespace host
