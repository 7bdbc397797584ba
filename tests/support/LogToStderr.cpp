// The server starts the monitor while it loads, before any code of the test program runs, and
// the monitor reads ZUK_LOG_STDERR only then. So the test program starts itself once more with
// the variable set, which lets the tests read the lines the objects log.
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

const bool kRestarted = [] {
    if (std::getenv("ZUK_LOG_STDERR") != nullptr)
        return false;
    setenv("ZUK_LOG_STDERR", "1", 1);
    std::ifstream file("/proc/self/cmdline", std::ios::binary);
    const std::string line((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    std::vector<std::string> arguments;
    for (std::size_t start = 0; start < line.size();) {
        const std::size_t end = line.find('\0', start);
        arguments.push_back(line.substr(start, end - start));
        start = end == std::string::npos ? line.size() : end + 1;
    }
    std::vector<char*> argv;
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    execv("/proc/self/exe", argv.data());
    return false; // exec failed: the tests that read log lines will say so
}();

} // namespace
