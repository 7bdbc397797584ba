// A Hayes-compatible modem for the serial tests, on a pseudo-terminal or on TCP connections:
// it answers AT commands (OK, ERROR), dials with a chosen result (CONNECT, NO CARRIER, BUSY,
// ERROR or silence), rings and answers calls (RING, ATA), leaves data mode on "+++" and hangs
// up on ATH. After CONNECT it relays the line to the device simulator's TCP port, so the device
// on the far side of the call is a real one.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace sim {

struct ModemBehaviour {
    enum class Dial { Connect, NoCarrier, Busy, Error, Silent };
    Dial dial = Dial::Connect;
    bool mute = false;             // answers nothing at all
    bool lowerCaseOk = false;      // "ok" instead of "OK"
    std::set<std::string> refused; // commands (upper case, without CR/LF) answered with ERROR
    int callBackAfterMs = -1;      // after the ATH that follows a dial: RING after this long
    std::uint16_t devicePort = 0;  // where CONNECT leads; 0: nowhere (bytes are dropped)
    bool startsConnected = false;  // a plain cable: in data mode from the start
};

class ModemSimulator {
public:
    explicit ModemSimulator(ModemBehaviour behaviour = {});
    ~ModemSimulator();
    ModemSimulator(const ModemSimulator&) = delete;
    ModemSimulator& operator=(const ModemSimulator&) = delete;

    // Serves the pseudo-terminal at `path` (opened raw).
    bool OpenLine(const std::string& path);
    // Serves TCP connections on 127.0.0.1, one at a time.
    bool ListenTcp();
    std::uint16_t Port() const { return m_port; }
    void Stop();

    void SetBehaviour(const ModemBehaviour& behaviour);
    // An incoming call: RING now; ATA connects it.
    void Ring();
    // The far end hangs up: "NO CARRIER" and back to command mode.
    void DropCarrier();
    // Bytes from the far end of a call, written to the line as they are.
    void SendToLine(const std::string& bytes);

    // Every command received, as sent (without CR/LF), and the number of "+++" escapes.
    std::vector<std::string> Commands() const;
    int Escapes() const { return m_escapes; }
    bool InDataMode() const { return m_dataMode; }
    // Waits (real time) until `count` commands came in.
    bool WaitForCommands(std::size_t count, std::chrono::milliseconds limit) const;

private:
    void Serve(int line);
    void HandleLineBytes(int line, const char* bytes, std::size_t count);
    void HandleCommand(int line, const std::string& command);
    void Reply(int line, const std::string& text);
    void Connect(int line);
    void CloseRelay();
    void AcceptLoop();

    mutable std::mutex m_lock;
    ModemBehaviour m_behaviour;
    std::vector<std::string> m_commands;
    std::string m_pending;
    std::string m_toLine; // guarded by m_lock
    std::atomic<bool> m_running{false};
    std::atomic<bool> m_dataMode{false};
    std::atomic<bool> m_ringRequest{false};
    std::atomic<bool> m_dropRequest{false};
    std::atomic<int> m_escapes{0};
    bool m_ringing = false;
    bool m_dialled = false;
    std::chrono::steady_clock::time_point m_callBackAt = std::chrono::steady_clock::time_point::max();
    int m_relay = -1;
    int m_lineFd = -1;
    int m_listener = -1;
    std::uint16_t m_port = 0;
    std::thread m_thread;
};

} // namespace sim
