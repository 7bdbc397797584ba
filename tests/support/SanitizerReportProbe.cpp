// Ends in a sanitizer's report while its stderr goes elsewhere, as it does inside a test's log
// capture: the test runner must hand the report on all the same.
#include <fcntl.h>
#include <thread>
#include <unistd.h>

int main() {
    const int sink = ::open("/dev/null", O_WRONLY);
    ::dup2(sink, STDERR_FILENO);
#if defined(__SANITIZE_THREAD__)
    int shared = 0;
    std::thread other([&shared] { shared = 1; });
    shared = 2;
    other.join();
    return shared;
#else
    volatile int* numbers = new int[2];
    const int beyond = numbers[2];
    delete[] numbers;
    return beyond;
#endif
}
