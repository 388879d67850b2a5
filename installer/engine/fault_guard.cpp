#include "engine/fault_guard.h"

#include <windows.h>

namespace {

struct Landing {
    // __builtin_setjmp's buffer: five words.
    void *jump[5];
#if defined(__i386__)
    // The 32-bit system's chain of exception frames (at fs:0) lives on the
    // stack: frames registered after the landing lie in the abandoned part.
    void *exceptionFrames;
#endif
};

// Where this thread goes on after a fault: set only while a guard runs on
// it, and read only by the fault handler on the same thread.
thread_local Landing *CurrentLanding = nullptr;

constexpr DWORD kProcessorFaults[] = {
    EXCEPTION_ACCESS_VIOLATION,    EXCEPTION_IN_PAGE_ERROR,         EXCEPTION_ILLEGAL_INSTRUCTION,
    EXCEPTION_PRIV_INSTRUCTION,    EXCEPTION_INT_DIVIDE_BY_ZERO,    EXCEPTION_INT_OVERFLOW,
    EXCEPTION_ARRAY_BOUNDS_EXCEEDED, EXCEPTION_DATATYPE_MISALIGNMENT,
};

bool IsProcessorFault(DWORD code)
{
    for (DWORD fault : kProcessorFaults) {
        if (code == fault)
            return true;
    }
    return false;
}

#if defined(__i386__)
// The landing arrives in a register (ECX), so the handler writes nothing to
// the faulted stack.
#define LANDING_CALL __attribute__((fastcall))

void *ExceptionFrames()
{
    void *frames;
    __asm__ volatile("movl %%fs:0, %0" : "=r"(frames));
    return frames;
}

void RestoreExceptionFrames(void *frames)
{
    __asm__ volatile("movl %0, %%fs:0" : : "r"(frames) : "memory");
}
#else
#define LANDING_CALL
#endif

[[noreturn]] void LANDING_CALL ResumeAtLanding(Landing *landing)
{
#if defined(__i386__)
    RestoreExceptionFrames(landing->exceptionFrames);
#endif
    __builtin_longjmp(landing->jump, 1);
}

// Lets the dispatch end normally and the thread go on in ResumeAtLanding,
// below the faulted frames, on a stack aligned as at a function's entry.
LONG CALLBACK OnFault(EXCEPTION_POINTERS *information)
{
    Landing *landing = CurrentLanding;
    if (landing == nullptr || !IsProcessorFault(information->ExceptionRecord->ExceptionCode))
        return EXCEPTION_CONTINUE_SEARCH;
    // A second fault on the way out is not caught again.
    CurrentLanding = nullptr;
    CONTEXT *context = information->ContextRecord;
    constexpr DWORD_PTR kMargin = 256;
#if defined(__x86_64__)
    context->Rsp = ((context->Rsp - kMargin) & ~DWORD64(15)) - sizeof(void *);
    context->Rip = reinterpret_cast<DWORD64>(&ResumeAtLanding);
    context->Rcx = reinterpret_cast<DWORD64>(landing);
#elif defined(__i386__)
    context->Esp = ((context->Esp - kMargin) & ~DWORD(15)) - sizeof(void *);
    context->Eip = reinterpret_cast<DWORD>(&ResumeAtLanding);
    context->Ecx = reinterpret_cast<DWORD>(landing);
#else
#error "the fault guard knows the x86 and x86-64 processors only"
#endif
    return EXCEPTION_CONTINUE_EXECUTION;
}

// The handler is registered for the guard's duration only.
class FaultHandler {
public:
    FaultHandler() : handle_(AddVectoredExceptionHandler(1, OnFault)) {}
    ~FaultHandler()
    {
        if (handle_)
            RemoveVectoredExceptionHandler(handle_);
    }
    FaultHandler(const FaultHandler &) = delete;
    FaultHandler &operator=(const FaultHandler &) = delete;

private:
    void *handle_;
};

}  // namespace

bool RunGuardedAgainstFaults(void (*body)(void *context), void *context)
{
    FaultHandler handler;
    Landing landing = {};
#if defined(__i386__)
    landing.exceptionFrames = ExceptionFrames();
#endif
    if (__builtin_setjmp(landing.jump) != 0)
        return false;
    CurrentLanding = &landing;
    body(context);
    CurrentLanding = nullptr;
    return true;
}
