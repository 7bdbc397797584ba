// The logger decides where its lines go when the server library starts, before main. A test
// program started without ZUK_LOG_STDERR starts itself again with it, so that the tests can read
// the lines the objects log.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <unistd.h>

int main(int argc, char** argv) {
    const char* flag = std::getenv("ZUK_LOG_STDERR");
    if (flag == nullptr || std::strcmp(flag, "1") != 0) {
        setenv("ZUK_LOG_STDERR", "1", 1);
        execv("/proc/self/exe", argv);
        return 1; // the program could not start again
    }
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
