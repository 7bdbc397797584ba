// The simulated device as a program, a whole configured unit (WholeUnit.h):
// devicesim [--port N] [--password TEXT] [--no-search | --search-address A] [--request-log FILE]
//           [--idle-limit S].
// Prints "port N" once it listens on 127.0.0.1, then what a user enters to reach it, and serves
// until it is interrupted or terminated, several programs at once as a unit does, each in a
// session of its own; it writes each request it serves to FILE as it comes.
#include "RequestLogFile.h"
#include "WholeUnit.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// A unit closes a connection that has said nothing for a minute and a half: its clients send
// something at least once a minute (a keep-alive echo or token), and a tick that comes a little
// late must not find the connection gone.
constexpr unsigned long kIdleLimitSeconds = 90;

struct Options {
    unsigned long port = sim::WholeUnit::kDevicePort;
    std::string password;
    bool search = true;
    std::string searchAddress = "127.0.0.1";
    std::string requestLog; // empty: none written
    unsigned long idleLimitSeconds = kIdleLimitSeconds;
};

bool ReadNumber(const char* text, unsigned long most, unsigned long& number) {
    char* end = nullptr;
    number = std::strtoul(text, &end, 10);
    return end != text && *end == '\0' && number <= most;
}

bool ReadOptions(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        const bool hasValue = i + 1 < argc;
        if (std::strcmp(argv[i], "--port") == 0 && hasValue) {
            if (!ReadNumber(argv[++i], 0xFFFF, options.port))
                return false;
        } else if (std::strcmp(argv[i], "--idle-limit") == 0 && hasValue) {
            if (!ReadNumber(argv[++i], 24 * 3600, options.idleLimitSeconds) || options.idleLimitSeconds == 0)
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
                             "                 [--request-log FILE] [--idle-limit S]\n"
                             "  --port N              TCP port on 127.0.0.1 (default 2083; 0: any free port)\n"
                             "  --password TEXT       the administrator's log-in password (default: none)\n"
                             "  --no-search           leave the device search (UDP port 2084) unanswered\n"
                             "  --search-address A    answer the search on address A (default: 127.0.0.1;\n"
                             "                        0.0.0.0: every address of this machine)\n"
                             "  --request-log FILE    write every request served to FILE as it comes, one a line:\n"
                             "                        code, tab, payload in hex (secrets by their length)\n"
                             "  --idle-limit S        close a connection silent for S seconds (default 90)\n");
        return 2;
    }
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    sim::RequestLogFile requestLog;
    if (!options.requestLog.empty() && !requestLog.Open(options.requestLog)) {
        std::fprintf(stderr, "devicesim: cannot write the request log %s\n", options.requestLog.c_str());
        return 1;
    }
    sim::WholeUnit unit(options.password);
    sim::ServingRules rules;
    rules.concurrent = true;
    rules.idleLimitMs = static_cast<unsigned>(options.idleLimitSeconds * 1000);
    rules.closeOnUnparsable = true;
    rules.keepRequests = false;
    if (!options.requestLog.empty())
        rules.requestSink = [&requestLog](const sim::SimFrame& request) { requestLog.Write(request); };
    unit.Device().SetServingRules(std::move(rules));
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
    return 0;
}
