#include "guarded_call.h"

#include <csetjmp>
#include <cstddef>
#include <vector>

#if defined(_WIN32)
#include <windows.h>
#else
#include <csignal>
#endif

namespace host {
namespace {

// The innermost guarded call's way back, and the fault that took it.
struct Guard {
#if defined(_WIN32)
    void* jump[5];  // __builtin_setjmp's buffer
#else
    sigjmp_buf jump;
#endif
    const char* volatile fault = nullptr;
};

Guard* volatile active_guard = nullptr;

// Restores the enclosing guard however the call ends (return, exception, fault).
class ActiveGuard {
  public:
    explicit ActiveGuard(Guard& guard) : previous_(active_guard) { active_guard = &guard; }
    ~ActiveGuard() { active_guard = previous_; }
    ActiveGuard(const ActiveGuard&) = delete;
    ActiveGuard& operator=(const ActiveGuard&) = delete;

  private:
    Guard* previous_;
};

#if defined(_WIN32)

const char* fault_name(DWORD code) {
    switch (code) {
        case EXCEPTION_ACCESS_VIOLATION:
        case EXCEPTION_ARRAY_BOUNDS_EXCEEDED:
        case EXCEPTION_IN_PAGE_ERROR:
            return "segmentation fault";
        case EXCEPTION_DATATYPE_MISALIGNMENT:
            return "bus error";
        case EXCEPTION_INT_DIVIDE_BY_ZERO:
        case EXCEPTION_INT_OVERFLOW:
        case EXCEPTION_FLT_DIVIDE_BY_ZERO:
        case EXCEPTION_FLT_INVALID_OPERATION:
        case EXCEPTION_FLT_OVERFLOW:
        case EXCEPTION_FLT_UNDERFLOW:
        case EXCEPTION_FLT_INEXACT_RESULT:
        case EXCEPTION_FLT_DENORMAL_OPERAND:
        case EXCEPTION_FLT_STACK_CHECK:
            return "arithmetic fault";
        case EXCEPTION_ILLEGAL_INSTRUCTION:
        case EXCEPTION_PRIV_INSTRUCTION:
            return "illegal instruction";
        default:
            return nullptr;  // C++ exceptions, breakpoints and the like are not ours
    }
}

// Runs in the faulting thread once the system has left its exception
// dispatch, so jumping from here leaves nothing of the dispatch behind.
[[noreturn]] void resume_after_fault() {
    __builtin_longjmp(active_guard->jump, 1);
}

LONG CALLBACK on_exception(EXCEPTION_POINTERS* exception) {
    Guard* guard = active_guard;
    if (guard == nullptr) return EXCEPTION_CONTINUE_SEARCH;
    const char* name = fault_name(exception->ExceptionRecord->ExceptionCode);
    if (name == nullptr) return EXCEPTION_CONTINUE_SEARCH;
    guard->fault = name;
    CONTEXT& context = *exception->ContextRecord;
    // Continue in resume_after_fault on the faulting stack, as if called there.
#if defined(__i386__)
    context.Esp = (context.Esp & ~DWORD{15}) - 4;
    context.Eip = reinterpret_cast<DWORD>(&resume_after_fault);
#else
    context.Rsp = (context.Rsp & ~DWORD64{15}) - 8;
    context.Rip = reinterpret_cast<DWORD64>(&resume_after_fault);
#endif
    return EXCEPTION_CONTINUE_EXECUTION;
}

void install_handler() {
    static const bool installed = AddVectoredExceptionHandler(1, on_exception) != nullptr;
    (void)installed;
}

#else

constexpr int kFaults[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL};

// The handlers found at installation (the sanitizers' among them), for faults
// outside a guarded call.
struct sigaction previous_actions[NSIG];

const char* fault_name(int signal) {
    switch (signal) {
        case SIGSEGV:
            return "segmentation fault";
        case SIGBUS:
            return "bus error";
        case SIGFPE:
            return "arithmetic fault";
        default:
            return "illegal instruction";
    }
}

void on_fault(int signal, siginfo_t* info, void* context) {
    if (Guard* guard = active_guard) {
        guard->fault = fault_name(signal);
        siglongjmp(guard->jump, 1);
    }
    // Not a module's fault: whoever handled it before us does, or the default
    // action ends the process when the instruction runs again.
    const struct sigaction& previous = previous_actions[signal];
    if ((previous.sa_flags & SA_SIGINFO) != 0 && previous.sa_sigaction != nullptr) {
        previous.sa_sigaction(signal, info, context);
    } else if (previous.sa_handler != SIG_DFL && previous.sa_handler != SIG_IGN &&
               previous.sa_handler != nullptr) {
        previous.sa_handler(signal);
    } else {
        struct sigaction fallback {};
        fallback.sa_handler = SIG_DFL;
        sigemptyset(&fallback.sa_mask);
        sigaction(signal, &fallback, nullptr);
    }
}

// Installed at the first guarded call, so after the sanitizers' own handlers,
// which it hands every fault outside a guarded call.
void install_handler() {
    static const bool installed = [] {
        // A module that overran its stack still gets a stack to be caught on.
        static std::vector<char> alternate(std::size_t{256} * 1024);
        stack_t stack{};
        stack.ss_sp = alternate.data();
        stack.ss_size = alternate.size();
        sigaltstack(&stack, nullptr);
        struct sigaction action {};
        action.sa_sigaction = on_fault;
        action.sa_flags = SA_SIGINFO | SA_ONSTACK | SA_NODEFER;
        sigemptyset(&action.sa_mask);
        for (int signal : kFaults) sigaction(signal, &action, &previous_actions[signal]);
        return true;
    }();
    (void)installed;
}

#endif

}  // namespace

const char* run_guarded(void (*body)(void* context), void* context) {
    install_handler();
    Guard guard;
    ActiveGuard scope(guard);
#if defined(_WIN32)
    if (__builtin_setjmp(guard.jump) != 0) return guard.fault;
#else
    // The mask is not saved (that costs a system call per guarded call): the
    // handler blocks no signal (SA_NODEFER, empty mask), so jumping out of it
    // leaves the mask as it was.
    if (sigsetjmp(guard.jump, 0) != 0) return guard.fault;
#endif
    body(context);
    return nullptr;
}

}  // namespace host
