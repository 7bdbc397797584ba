// A program that logs numbered lines through the process logger, as the system's deliverables
// do: logmonitor_sender <registry path> <tag> <count> [<pause ms>] sends "<tag> <n>" for n = 0 ..
// count - 1 at level INFO to the monitor named by the path's "Monitoring" key, with the pause
// between lines (on the layer's clock), then delivers what is queued.
#include "win/Clock.h"
#include "zukcommon/CMonitor.h"

#include <cstdlib>
#include <string>

int main(int argc, char** argv) {
    if (argc != 4 && argc != 5)
        return 2;
    zuk::CMonitor::initialize(argv[1]);
    const std::string tag = argv[2];
    const long count = std::strtol(argv[3], nullptr, 10);
    const long pause = argc == 5 ? std::strtol(argv[4], nullptr, 10) : 0;
    zuk::CMonitor* monitor = zuk::CMonitor::getMonitor();
    for (long n = 0; n < count; ++n) {
        monitor->send(zuk::CMonitor::Info, (tag + " " + std::to_string(n)).c_str());
        if (pause > 0)
            win::Clock::SleepMs(static_cast<DWORD>(pause));
    }
    monitor->cleanup();
    return 0;
}
