// A simulated device on loopback TCP: it reads device frames, answers each command code through
// a table of handlers over an in-memory device state, and can be told to misbehave for a command
// (fault injection). One connection is served at a time, as a device does; after a connection
// ends the next one is accepted.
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

    void SetHandler(std::uint16_t code, Handler handler);
    void InjectFault(std::uint16_t code, Fault fault);
    void ClearFaults();

    // Changes or reads the device state under the simulator's lock.
    void WithState(const std::function<void(DeviceState&)>& action);

    // Every complete request frame received, in order, as parsed.
    std::vector<SimFrame> Requests() const;
    std::size_t SkippedBytes() const;
    std::size_t ConnectionsAccepted() const;

private:
    void AcceptLoop();
    void Serve(int client);
    // False when the connection was cut.
    bool Answer(int client, const SimFrame& request);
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
    mutable std::mutex m_lock;

    int m_listener = -1;
    std::uint16_t m_port = 0;
    std::atomic<bool> m_running{false};
    std::thread m_thread;
};

} // namespace sim
