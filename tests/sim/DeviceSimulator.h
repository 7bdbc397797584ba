// A simulated device on loopback TCP: it reads device frames, answers each command code through
// a table of handlers over an in-memory device state, and can be told to misbehave for a command
// (fault injection). By default one connection is served at a time and after it ends the next one
// is accepted (the tests see from it when a link was closed); the rules of a unit that serves
// several programs (ServingRules) serve each connection as a session of its own.
#pragma once

#include "DeviceValues.h"
#include "SimFrame.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace sim {

// What the simulated device holds; handlers read and change it.
struct DeviceState {
    std::map<std::uint16_t, Bytes> records;     // stored settings, keyed by their write command code
    std::map<std::uint16_t, Bytes> memoryAreas; // raw memory, keyed by area number (MemoryArea.h)
    InputChannels inputs;
    std::map<std::uint16_t, EntryValue> entryValues; // current values by program entry ID
    VE24ModuleState ve24;
    // A router's sub-devices by their address on it. A router (a state holding any) answers a
    // request whose frame address is not 0 through the sub-device at that address, over the
    // sub-device's own state, and does not answer at all when no sub-device is there; the
    // router's own requests go with address 0.
    std::map<std::uint8_t, std::shared_ptr<DeviceState>> subDevices;
    // The serial M-Bus lines by port code (0 default, 1, 2). With any line, the M-Bus read and
    // telegram tests (60, 59) run on them through the device's M-Bus master (MBusMaster.h);
    // without, they answer the record kept under their code.
    std::map<std::uint8_t, std::string> mbusLines;
    // The serial Modbus lines by transport layer (0, 1, 2), on which the Modbus RTU read (61)
    // asks its slave; an interface without a line has nothing connected.
    std::map<std::uint8_t, std::string> modbusLines;
    // The PCD stations on the device's S-Bus by station address, which the S-Bus read (66) asks.
    std::map<std::uint8_t, SBusStation> sbusStations;
    // The electricity meters on the device's CL-Bus by meter address, each with the lines of its
    // register read-out, which the CL-Bus meter test (67) reads.
    std::map<std::string, std::vector<std::string>> clbusMeters;
    // The LonWorks nodes on the device's LON network by Neuron ID, which the LON test (68) polls.
    std::map<NeuronId, LonNode> lonNodes;
    // The number of the connection being served (1 for the first); a log-in holds for the
    // connection it passed on only.
    std::size_t connection = 0;
    // What each connection's session holds (its log-in challenge and its log-in) by connection
    // number, kept as records are; it ends with its connection.
    std::map<std::size_t, std::map<std::uint16_t, Bytes>> sessions;
    // The device time each time server answers the SNTP test (120) with, by server address. With
    // any entry, an address without one fails the test; without entries, the record kept under
    // 120 answers for every address.
    std::map<std::string, Bytes> sntpAnswers;
};

struct SimReply {
    std::uint16_t code = 1;
    Bytes payload;
};

enum class FaultKind {
    NoAnswer,            // the request is taken and never answered
    LateAnswer,          // the answer goes out after delayMs
    GarbageBeforeHeader, // bytes without '#' precede the answer
    WrongCrc,            // the answer's CRC field does not fit its payload
    WrongSequenceId,     // the answer carries another sequence id than the request
    SplitFrame,          // the answer goes out in four pieces, delayMs apart
    CutConnection,       // the connection is closed instead of answering
    OversizeLength,      // a header announcing 0x8001 payload bytes, and nothing more
    ShortPayload,        // the header announces the whole payload, only half of it follows
    Trickle,             // one byte without '#' every delayMs, never a frame, until the link goes
    GarbageFlood,        // bytes without '#' as fast as the link takes them, until it goes
};

struct Fault {
    FaultKind kind = FaultKind::NoAnswer;
    int times = 1; // how many requests of the code it applies to; negative: all
    unsigned delayMs = 0;
};

// How the device serves its connections.
struct ServingRules {
    // Each connection on a thread of its own, at most maxSessions at once (a further one is
    // closed at once); otherwise one after the other.
    bool concurrent = false;
    std::size_t maxSessions = 8;
    // A connection that sends nothing for this long is closed; 0: never.
    unsigned idleLimitMs = 0;
    // A connection whose bytes do not parse as frames (bytes skipped before a frame) is closed.
    bool closeOnUnparsable = false;
    // Every parsed request kept for Requests(); without, only the sink sees them.
    bool keepRequests = true;
    // Called with each parsed request (under the simulator's lock), for a log streamed as it goes.
    std::function<void(const SimFrame&)> requestSink;
};

class DeviceSimulator {
public:
    // A handler answers one request; no reply means no answer.
    using Handler = std::function<std::optional<SimReply>(const SimFrame& request, DeviceState& state)>;

    DeviceSimulator();
    ~DeviceSimulator();
    DeviceSimulator(const DeviceSimulator&) = delete;
    DeviceSimulator& operator=(const DeviceSimulator&) = delete;

    // Listens on 127.0.0.1; port 0 takes an ephemeral port (see Port).
    bool Start(std::uint16_t port = 0);
    void Stop();
    std::uint16_t Port() const { return m_port; }

    // Before Start.
    void SetServingRules(ServingRules rules);
    void SetHandler(std::uint16_t code, Handler handler);
    void InjectFault(std::uint16_t code, Fault fault);
    void ClearFaults();

    // Changes or reads the device state under the simulator's lock.
    void WithState(const std::function<void(DeviceState&)>& action);

    // Every complete request frame received, in order, as parsed.
    std::vector<SimFrame> Requests() const;
    std::size_t SkippedBytes() const;
    std::size_t ConnectionsAccepted() const;
    // The connections being served now.
    std::size_t OpenSessions() const;

private:
    struct Session {
        std::thread thread;
        std::shared_ptr<std::atomic<bool>> done;
    };

    void AcceptLoop();
    void StartSession(int client, std::size_t number);
    void ReapSessions(bool all);
    void Serve(int client, std::size_t number);
    // False when the connection was cut.
    bool Answer(int client, const SimFrame& request, std::size_t number);
    std::optional<Fault> TakeFault(std::uint16_t code);
    // The endless answers: they end when the client leaves or the simulator stops, and the
    // connection with them (false).
    bool Trickle(int client, unsigned delayMs) const;
    bool Flood(int client) const;
    // The state that answers a frame of `address`: the device's own, a sub-device's behind a
    // router, or none when the router has no sub-device there. Under the lock.
    DeviceState* Addressed(std::uint8_t address);

    std::map<std::uint16_t, Handler> m_handlers;
    std::map<std::uint16_t, Fault> m_faults;
    DeviceState m_state;
    std::vector<SimFrame> m_requests;
    std::size_t m_skipped = 0;
    std::size_t m_connections = 0;
    std::size_t m_openSessions = 0;
    ServingRules m_rules;
    mutable std::mutex m_lock;
    std::vector<Session> m_sessions; // of the accepting thread only

    int m_listener = -1;
    std::uint16_t m_port = 0;
    std::atomic<bool> m_running{false};
    std::thread m_thread;
};

} // namespace sim
