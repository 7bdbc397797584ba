// Speed of one device exchange: an echo through IVardoConnection to the device simulator on
// loopback, beside the same frame sent to a simulator by hand over a plain TCP socket in the
// same run. Each reports round trips per second; their ratio is what the link adds.
#include "ApiCoreHandlers.h"
#include "DeviceSimulator.h"
#include "SimFrame.h"
#include "com/CComBSTR.h"
#include "com/CComObject.h"
#include "com/CComPtr.h"
#include "com/CComVariant.h"
#include "devicecom/api/CVardo.h"

#include <benchmark/benchmark.h>

#include <arpa/inet.h>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <string>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// Only the hand-made frames carry this code; the other benchmark reaches the same command through
// Echo.
constexpr std::uint16_t kEchoCode = 100;
// A payload of a typical short command.
const std::string kPayload = "echo 0123456789";

// Keeps the server's registry and runtime files out of the user's folders.
void UseTemporaryFolders() {
    // The library may call a benchmark function several times to settle its iteration count, so
    // the static makes one folder for the whole process. mkdtemp overwrites the X's in place,
    // which is why the pattern is a writable array, and it returns null on failure, when /tmp
    // itself serves.
    static const std::string folder = [] {
        char pattern[] = "/tmp/zuk-exchange-bench-XXXXXX";
        const char* made = mkdtemp(pattern);
        return std::string(made != nullptr ? made : "/tmp");
    }();
    setenv("XDG_CONFIG_HOME", (folder + "/config").c_str(), 1);
    setenv("XDG_RUNTIME_DIR", (folder + "/run").c_str(), 1);
}

// Handlers and the firmware record go in before Start, so they are in place for the first client
// that connects.
bool StartDevice(sim::DeviceSimulator& device) {
    sim::InstallApiCoreHandlers(device);
    sim::SetTextRecord(device, sim::kFirmwareRecord, "TRV-500;V2.5.17;ZukMaker;4711;r2;b9");
    return device.Start();
}

void EchoThroughConnection(benchmark::State& state) {
    UseTemporaryFolders();
    sim::DeviceSimulator device;
    CComObject<CVardo>* created = nullptr;
    if (!StartDevice(device) || CComObject<CVardo>::CreateInstance(&created) != S_OK) {
        state.SkipWithError("no simulated device or server object");
        return;
    }
    // CreateInstance hands the object over with a reference count of zero; this pointer takes the
    // first reference, and its release at scope end frees the object.
    CComPtr<IVardo> vardo = created;
    CComPtr<IVardoConnection> connection;
    if (vardo->IPConnect(CComBSTR("127.0.0.1"), CComVariant(static_cast<INT>(device.Port())), CComBSTR(""),
                         &connection) != S_OK ||
        !connection) {
        state.SkipWithError("connect to the simulated device failed");
        return;
    }
    // Converted once, outside the timed loop.
    const CComBSTR payload(kPayload.c_str());
    for (auto _ : state) {
        // A fresh string each pass, since the call writes through its address and an old value
        // would not be freed first.
        CComBSTR reply;
        if (connection->Echo(payload, &reply) != S_OK || !reply || reply != payload) {
            state.SkipWithError("echo failed");
            break;
        }
    }
    state.counters["round trips/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    // Comes after the loop, so closing the link is not timed; a failed echo also gets here through
    // the break.
    CComVariant done;
    connection->Disconnect(&done);
}

// A whole reply frame from the socket; false when the connection ends first.
bool ReadReply(int socket, sim::Bytes& buffer) {
    // TCP may split or join frames, so the buffer is tried before each recv: bytes left from an
    // earlier call may already complete a frame, and waiting for more could then block.
    std::uint8_t chunk[512];
    for (;;) {
        std::size_t skipped = 0;
        if (sim::TakeSimFrame(buffer, skipped))
            return true;
        const ssize_t got = ::recv(socket, chunk, sizeof chunk, 0);
        if (got <= 0)
            return false;
        buffer.insert(buffer.end(), chunk, chunk + got);
    }
}

void EchoByHand(benchmark::State& state) {
    sim::DeviceSimulator device;
    if (!StartDevice(device)) {
        state.SkipWithError("no simulated device");
        return;
    }
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(device.Port());
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (socket < 0 || ::connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        state.SkipWithError("connect to the simulated device failed");
        return;
    }
    // Without this, Nagle's algorithm could hold back a small frame until earlier data is
    // acknowledged.
    const int noDelay = 1;
    ::setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &noDelay, sizeof noDelay);
    std::uint8_t sequence = 1;
    sim::Bytes buffer;
    for (auto _ : state) {
        const sim::Bytes frame =
            sim::EncodeSimFrame(sim::MakeSimFrame(kEchoCode, sim::Bytes(kPayload.begin(), kPayload.end()), sequence));
        // Runs from 1 to 254 and wraps: 253 gives 254, and 254 % 254 + 1 gives 1, so 0 and 255 are
        // never sent.
        sequence = static_cast<std::uint8_t>(sequence % 254 + 1);
        // MSG_NOSIGNAL turns a closed peer into an error return instead of a SIGPIPE that would
        // end the process; a partial send counts as failure.
        if (::send(socket, frame.data(), frame.size(), MSG_NOSIGNAL) != static_cast<ssize_t>(frame.size()) ||
            !ReadReply(socket, buffer)) {
            state.SkipWithError("echo by hand failed");
            break;
        }
    }
    state.counters["round trips/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    ::close(socket);
}

// Wall time, because the calling thread's CPU time would omit its waits for the device; the rate
// counters divide by the same clock.
BENCHMARK(EchoThroughConnection)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(EchoByHand)->UseRealTime()->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
