// The simulated device as a program: devicesim [--port N]. Prints "port N" once it listens on
// 127.0.0.1 and serves until it is interrupted or terminated.
#include "DeviceSimulator.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>

int main(int argc, char** argv) {
    unsigned long port = 0;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--port") == 0 && i + 1 < argc) {
            port = std::strtoul(argv[++i], nullptr, 10);
        } else {
            std::fprintf(stderr, "usage: devicesim [--port N]\n");
            return 2;
        }
    }
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    sim::DeviceSimulator device;
    if (port > 0xFFFF || !device.Start(static_cast<std::uint16_t>(port))) {
        std::fprintf(stderr, "devicesim: cannot listen on port %lu\n", port);
        return 1;
    }
    std::printf("port %u\n", device.Port());
    std::fflush(stdout);
    int received = 0;
    sigwait(&stopSignals, &received);
    device.Stop();
    return 0;
}
