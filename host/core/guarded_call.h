// Calls into module code that survive the module crashing: a fault the
// processor raises inside the call (a stray pointer, a division by zero, an
// illegal instruction) returns to the caller as the fault's name instead of
// ending the host. On Linux a signal handler on its own stack jumps back to
// the call; on Windows a vectored exception handler does.
//
// What the module was doing is abandoned half-way: its gauge is marked faulted
// by the caller and not called again. Single-threaded, like the host.
#pragma once

#include <type_traits>

namespace host {

// Runs body(context); nullptr when it returned, otherwise the fault:
// "segmentation fault", "bus error", "arithmetic fault", "illegal instruction".
// Exceptions pass through unchanged.
const char* run_guarded(void (*body)(void* context), void* context);

template <typename Call>
const char* guarded(Call&& call) {
    using Body = std::remove_reference_t<Call>;
    return run_guarded([](void* context) { (*static_cast<Body*>(context))(); },
                       const_cast<void*>(static_cast<const void*>(&call)));
}

}  // namespace host
