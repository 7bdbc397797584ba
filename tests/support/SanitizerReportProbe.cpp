// Ends in a sanitizer's report while its stderr goes elsewhere, as it does inside a test's log
// capture: the test runner must hand the report on all the same.
#include <climits>
#include <cstddef>
#include <cstdio>
#include <fcntl.h>
#include <thread>
#include <unistd.h>

int main([[maybe_unused]] int argc, char**) {
    const int sink = ::open("/dev/null", O_WRONLY);
    ::dup2(sink, STDERR_FILENO);
#if defined(ZUK_PROBE_UNDEFINED)
    // An overflow the compiler cannot see coming: argc is 1.
    int big = INT_MAX - 1;
    big += argc + argc;
    std::printf("%d\n", big);
    return 0;
#elif defined(__SANITIZE_THREAD__)
    int shared = 0;
    std::thread other([&shared] { shared = 1; });
    shared = 2;
    other.join();
    return shared;
#else
    // Sized from the arguments and printed, so that the compiler can neither see the overflow
    // nor leave the allocation out.
    char* bytes = new char[static_cast<std::size_t>(argc)];
    bytes[argc] = 1;
    std::printf("%p\n", static_cast<void*>(bytes));
    delete[] bytes;
    return 0;
#endif
}
