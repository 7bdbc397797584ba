// Meters on an M-Bus line behind a pseudo-terminal. Each meter has a primary and a secondary
// address and answers REQ_UD2 with a real telegram; selections by secondary address (CI 52h,
// with F digits and FF bytes as wildcards) select every meter that matches, and when several
// answer at once their answers collide on the line. One meter may be a hydrometer logger (log-in,
// memory read-out record by record under the frame-count bit, clock, erase) and the line may hold
// a relay logger (text commands and its memory sent by Y-Modem). The line may echo the master.
#pragma once

#include "PtyEndpoint.h"
#include "YModemSender.h"

#include <memory>
#include <optional>

namespace mbussim {

struct SimMeter {
    int primary = -1; // -1: none
    Bytes telegram;   // the answer to REQ_UD2 (identity taken from it)
    // A hydrometer logger: the answers of its memory, newest first, and its credentials.
    bool hydrometer = false;
    std::vector<Bytes> memory;
    std::uint32_t userCode = 0;
    std::uint32_t password = 0;
    int ignoredRequests = 0; // data requests the logger lets pass unanswered before it answers

    // State.
    bool selected = false;
    bool fcbKnown = false;
    bool lastFcb = false;
    std::size_t pointer = 0;
    bool loggedIn = false;
};

struct RelayLogger {
    long password = 0;
    Bytes memory; // relay data, sent as the file "relay.dat"
    int corruptBlock = 0;
    int repeatBlock = 0;
};

class MBusSlaveSimulator : public PtyEndpoint {
public:
    MBusSlaveSimulator() = default;
    ~MBusSlaveSimulator() override;

    // Configure before Start.
    void AddMeter(SimMeter meter);
    void SetRelayLogger(RelayLogger logger);
    bool echo = false;

    // What the master did, for the tests' checks.
    std::vector<Bytes> Requests() const;       // every telegram and command received, in order
    std::vector<std::string> Commands() const; // relay logger commands as "<code>:<argument>"
    int Selections() const;
    bool ClockSet() const;
    bool Erased() const;
    std::size_t MemoryPointer(std::size_t meter) const;

protected:
    void OnBytes(const std::uint8_t* data, std::size_t length) override;

private:
    bool TakeTelegram(Bytes& telegram);
    bool TakeCommand(Bytes& command);
    void Answer(const Bytes& telegram);
    std::optional<Bytes> AnswerOf(SimMeter& meter, const Bytes& telegram);
    std::optional<Bytes> DataAnswer(SimMeter& meter, std::uint8_t c);
    std::optional<Bytes> SetDataAnswer(SimMeter& meter, const Bytes& telegram);
    void AnswerCommand(const Bytes& command);
    static bool Matches(const SimMeter& meter, const std::uint8_t* selection);
    static Bytes Collide(const std::vector<Bytes>& answers);

    mutable std::mutex m_lock;
    std::vector<SimMeter> m_meters;
    std::optional<RelayLogger> m_relay;
    std::unique_ptr<YModemSender> m_sender;
    Bytes m_buffer;
    std::vector<Bytes> m_requests;
    std::vector<std::string> m_commands;
    int m_selections = 0;
    bool m_clockSet = false;
    bool m_erased = false;
};

} // namespace mbussim
