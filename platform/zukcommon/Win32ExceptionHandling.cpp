/*
 * Reports a fatal signal through the monitor and ends the process. Init stores the monitor and
 * sets up the signal stack, so the handler finds both ready; Activate runs Init itself if no
 * monitor is stored. gActive pairs each installation with one restore from gPrevious.
 */
#include "zukcommon/Win32ExceptionHandling.h"

#include "zukcommon/CMonitor.h"

#include <atomic>
#include <csignal>
#include <cstring>
#include <unistd.h>
#include <vector>

namespace zuk {

namespace {

struct FatalSignal {
    int number;
    const char* name;
};

constexpr FatalSignal kFatalSignals[] = {
    {SIGSEGV, "SIGSEGV"}, {SIGBUS, "SIGBUS"}, {SIGFPE, "SIGFPE"}, {SIGILL, "SIGILL"}, {SIGABRT, "SIGABRT"},
};
constexpr std::size_t kSignalCount = sizeof kFatalSignals / sizeof kFatalSignals[0];

struct sigaction gPrevious[kSignalCount];
bool gActive = false;
std::atomic<CMonitor*> gMonitor{nullptr};
// A stack of its own, so that a stack overflow can still be reported.
std::vector<char> gSignalStack;

const char* SignalName(int number) {
    for (const FatalSignal& signal : kFatalSignals)
        if (signal.number == number)
            return signal.name;
    return "unknown";
}

void OnFatalSignal(int number) {
    // Async-signal-safe only: fixed texts, no allocation, no locks.
    char text[96] = "Win32ExceptionHandling - fatal signal ";
    // The prefix takes 38 characters, leaving 57 for the name before the terminator.
    std::size_t length = std::strlen(text);
    for (const char* p = SignalName(number); *p != '\0' && length < sizeof text - 1; ++p)
        text[length++] = *p;
    text[length] = '\0';
    if (CMonitor* monitor = gMonitor.load())
        monitor->emergency(text);
    // Skips exit handlers and static destructors, which could touch damaged state. Signal 11 gives
    // exit code 139.
    _exit(128 + number);
}

} // namespace

void InitWin32ExceptionHandling(const char*) {
    gMonitor = CMonitor::getMonitor();
    // Sized once: the system keeps this address, so the vector must not reallocate later.
    if (gSignalStack.empty()) {
        gSignalStack.resize(SIGSTKSZ > 65536 ? SIGSTKSZ : 65536);
        stack_t stack{};
        stack.ss_sp = gSignalStack.data();
        stack.ss_size = gSignalStack.size();
        sigaltstack(&stack, nullptr);
    }
}

void ActivateWin32ExceptionHandling() {
    // A second installation would save OnFatalSignal itself as the former handler.
    if (gActive)
        return;
    if (gMonitor.load() == nullptr)
        InitWin32ExceptionHandling(nullptr);
    struct sigaction action {};
    action.sa_handler = OnFatalSignal;
    // SA_ONSTACK selects the separate stack; SA_RESETHAND restores the default action, so the same
    // signal raised again inside the handler does not re-enter it.
    action.sa_flags = SA_ONSTACK | SA_RESETHAND;
    sigemptyset(&action.sa_mask);
    for (std::size_t i = 0; i < kSignalCount; ++i)
        sigaction(kFatalSignals[i].number, &action, &gPrevious[i]);
    gActive = true;
}

void DeInitWin32ExceptionHandling() {
    // gPrevious holds former handlers only after an activation.
    if (!gActive)
        return;
    for (std::size_t i = 0; i < kSignalCount; ++i)
        sigaction(kFatalSignals[i].number, &gPrevious[i], nullptr);
    gActive = false;
}

} // namespace zuk
