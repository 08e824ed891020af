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
    const void* volatile address = nullptr;
};

// The guard of the calling thread: a fault is only ever taken back to a guard
// of the thread it happened on.
#if defined(_WIN32)
// The system's own thread slots: the compiler's thread_local may allocate on
// a thread's first use, which must not happen inside the exception handler.
const DWORD guard_slot = TlsAlloc();

Guard* current_guard() {
    return static_cast<Guard*>(TlsGetValue(guard_slot));
}
void set_current_guard(Guard* guard) {
    TlsSetValue(guard_slot, guard);
}
#else
thread_local Guard* active_guard = nullptr;

Guard* current_guard() {
    return active_guard;
}
void set_current_guard(Guard* guard) {
    active_guard = guard;
}
#endif

// Restores the enclosing guard however the call ends (return, exception, fault).
class ActiveGuard {
  public:
    explicit ActiveGuard(Guard& guard) : previous_(current_guard()) { set_current_guard(&guard); }
    ~ActiveGuard() { set_current_guard(previous_); }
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

const void* fault_address(const EXCEPTION_RECORD& record) {
    const bool access = record.ExceptionCode == EXCEPTION_ACCESS_VIOLATION ||
                        record.ExceptionCode == EXCEPTION_IN_PAGE_ERROR;
    if (access && record.NumberParameters >= 2)
        return reinterpret_cast<const void*>(record.ExceptionInformation[1]);
    return record.ExceptionAddress;
}

// Runs in the faulting thread once the system has left its exception
// dispatch, so jumping from here leaves nothing of the dispatch behind.
[[noreturn]] void resume_after_fault() {
    __builtin_longjmp(current_guard()->jump, 1);
}

LONG CALLBACK on_exception(EXCEPTION_POINTERS* exception) {
    // The thread's last error belongs to the code that faulted, not to us.
    const DWORD last_error = GetLastError();
    Guard* guard = current_guard();
    SetLastError(last_error);
    if (guard == nullptr) return EXCEPTION_CONTINUE_SEARCH;
    const EXCEPTION_RECORD& record = *exception->ExceptionRecord;
    const char* name = fault_name(record.ExceptionCode);
    if (name == nullptr) return EXCEPTION_CONTINUE_SEARCH;
    guard->fault = name;
    guard->address = fault_address(record);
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

void prepare() {
    static const bool installed = AddVectoredExceptionHandler(1, on_exception) != nullptr;
    (void)installed;
}

#else

constexpr int kFaults[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL};

// The handlers found at installation (the sanitizers' among them), for faults
// that are not a module's.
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

// Hands the fault on as if we had never been installed.
void pass_on(int signal, siginfo_t* info, void* context) {
    const struct sigaction& previous = previous_actions[signal];
    if ((previous.sa_flags & SA_SIGINFO) != 0 && previous.sa_sigaction != nullptr) {
        previous.sa_sigaction(signal, info, context);
        return;
    }
    if (previous.sa_handler != SIG_DFL && previous.sa_handler != SIG_IGN &&
        previous.sa_handler != nullptr) {
        previous.sa_handler(signal);
        return;
    }
    // The default action: a faulting instruction runs again and meets it; a
    // signal that was sent (no instruction to run again) is sent once more.
    struct sigaction fallback {};
    fallback.sa_handler = SIG_DFL;
    sigemptyset(&fallback.sa_mask);
    sigaction(signal, &fallback, nullptr);
    if (info == nullptr || info->si_code <= 0) raise(signal);
}

void on_fault(int signal, siginfo_t* info, void* context) {
    if (Guard* guard = current_guard()) {
        guard->fault = fault_name(signal);
        guard->address = info != nullptr ? info->si_addr : nullptr;
        siglongjmp(guard->jump, 1);
    }
    pass_on(signal, info, context);
}

// Installed at the first guarded call, so after the sanitizers' own handlers,
// which it hands every fault that is not a module's.
void install_handler() {
    static const bool installed = [] {
        struct sigaction action {};
        action.sa_sigaction = on_fault;
        action.sa_flags = SA_SIGINFO | SA_ONSTACK | SA_NODEFER;
        sigemptyset(&action.sa_mask);
        for (int signal : kFaults) sigaction(signal, &action, &previous_actions[signal]);
        return true;
    }();
    (void)installed;
}

// A module that overran its stack still gets a stack to be caught on: each
// thread that makes guarded calls has an alternate signal stack, its own or
// one that was there before (a sanitizer's).
class AlternateStack {
  public:
    AlternateStack() {
        stack_t current{};
        if (sigaltstack(nullptr, &current) == 0 && (current.ss_flags & SS_DISABLE) == 0) return;
        memory_.resize(std::size_t{256} * 1024);
        stack_t stack{};
        stack.ss_sp = memory_.data();
        stack.ss_size = memory_.size();
        installed_ = sigaltstack(&stack, nullptr) == 0;
    }
    ~AlternateStack() {
        if (!installed_) return;
        stack_t off{};
        off.ss_flags = SS_DISABLE;
        sigaltstack(&off, nullptr);
    }
    AlternateStack(const AlternateStack&) = delete;
    AlternateStack& operator=(const AlternateStack&) = delete;

  private:
    std::vector<char> memory_;
    bool installed_ = false;
};

thread_local bool thread_prepared = false;

[[gnu::noinline]] void prepare_thread() {
    install_handler();
    thread_local AlternateStack stack;
    thread_prepared = true;
}

void prepare() {
    if (!thread_prepared) prepare_thread();
}

#endif

}  // namespace

const char* run_guarded(void (*body)(void* context), void* context, const void** fault_address) {
    prepare();
    Guard guard;
    ActiveGuard scope(guard);
#if defined(_WIN32)
    if (__builtin_setjmp(guard.jump) != 0) {
#else
    // The mask is not saved (that costs a system call per guarded call): the
    // handler blocks no signal (SA_NODEFER, empty mask), so jumping out of it
    // leaves the mask as it was.
    if (sigsetjmp(guard.jump, 0) != 0) {
#endif
        if (fault_address != nullptr) *fault_address = guard.address;
        return guard.fault;
    }
    body(context);
    return nullptr;
}

HostCode::HostCode() : set_aside_(current_guard()) {
    set_current_guard(nullptr);
}

HostCode::~HostCode() {
    set_current_guard(static_cast<Guard*>(set_aside_));
}

}  // namespace host
