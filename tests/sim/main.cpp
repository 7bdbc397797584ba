// The simulated device as a program, a whole configured unit (WholeUnit.h):
// devicesim [--port N] [--password TEXT] [--no-search | --search-address A] [--request-log FILE].
// Prints "port N" once it listens on 127.0.0.1, then what a user enters to reach it, and serves
// until it is interrupted or terminated; then it writes the requests it served to FILE.
#include "RequestLog.h"
#include "WholeUnit.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

struct Options {
    unsigned long port = sim::WholeUnit::kDevicePort;
    std::string password;
    bool search = true;
    std::string searchAddress; // empty: every address
    std::string requestLog;    // empty: none written
};

bool ReadOptions(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        const bool hasValue = i + 1 < argc;
        if (std::strcmp(argv[i], "--port") == 0 && hasValue) {
            char* end = nullptr;
            options.port = std::strtoul(argv[++i], &end, 10);
            if (end == argv[i] || *end != '\0' || options.port > 0xFFFF)
                return false;
        } else if (std::strcmp(argv[i], "--password") == 0 && hasValue) {
            options.password = argv[++i];
        } else if (std::strcmp(argv[i], "--no-search") == 0) {
            options.search = false;
        } else if (std::strcmp(argv[i], "--search-address") == 0 && hasValue) {
            options.searchAddress = argv[++i];
        } else if (std::strcmp(argv[i], "--request-log") == 0 && hasValue) {
            options.requestLog = argv[++i];
        } else {
            return false;
        }
    }
    return true;
}

void PrintHowToReach(const sim::WholeUnit& unit, bool searched) {
    const sim::NetworkSettings network = sim::WholeUnit::Network();
    std::printf("devicesim: unit \"%s\" (%s)\n", network.hostName.c_str(), sim::WholeUnit::kFirmwareText);
    std::printf("  address:  127.0.0.1\n  port:     %u\n", unit.Port());
    std::printf("  password: %s (guest: %s)\n",
                unit.Password().empty() ? "none, leave it empty" : unit.Password().c_str(),
                sim::WholeUnit::kGuestPasswordText);
    if (searched)
        std::printf("  the device search (UDP port 2084) finds it%s\n",
                    unit.Port() == sim::WholeUnit::kDevicePort ? "" : "; connect to the port above");
    else
        std::printf("  the device search does not find it: enter address and port\n");
}

} // namespace

int main(int argc, char** argv) {
    Options options;
    if (!ReadOptions(argc, argv, options)) {
        std::fprintf(stderr, "usage: devicesim [--port N] [--password TEXT] [--no-search | --search-address A]\n"
                             "                 [--request-log FILE]\n"
                             "  --port N              TCP port on 127.0.0.1 (default 2083; 0: any free port)\n"
                             "  --password TEXT       the administrator's log-in password (default: none)\n"
                             "  --no-search           leave the device search (UDP port 2084) unanswered\n"
                             "  --search-address A    answer the search on address A only (default: every address)\n"
                             "  --request-log FILE    at the end, write every request served to FILE, one a line:\n"
                             "                        code, tab, payload in hex (secrets by their length)\n");
        return 2;
    }
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    sim::WholeUnit unit(options.password);
    if (!unit.Start(static_cast<std::uint16_t>(options.port))) {
        std::fprintf(stderr, "devicesim: cannot listen on port %lu\n", options.port);
        return 1;
    }
    std::printf("port %u\n", unit.Port());
    bool searched = false;
    if (options.search) {
        searched = unit.AnswerSearches(options.searchAddress);
        if (!searched)
            std::fprintf(stderr, "devicesim: UDP port 2084 is taken, the device search does not find this unit\n");
    }
    PrintHowToReach(unit, searched);
    std::fflush(stdout);
    int received = 0;
    sigwait(&stopSignals, &received);
    unit.Stop();
    if (!options.requestLog.empty())
        sim::WriteRequestLog(options.requestLog, unit.Device().Requests());
    return 0;
}
