// A real Modbus RTU slave (libmodbus) on a serial line, in the tests the far end of a socat
// pseudo-terminal pair: it answers requests for its own address at the line settings it was
// given and ignores the others, as a slave on a shared bus does, until it is stopped.
#pragma once

#include <atomic>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

struct _modbus;
struct _modbus_mapping_t;

namespace testsupport {

struct RtuLineSettings {
    int baud = 9600;
    char parity = 'N'; // 'N', 'E' or 'O'
    int stopBits = 1;
};

class ModbusRtuSlave {
public:
    // Holding registers and coils from address 0 on; 16 of each are served.
    ModbusRtuSlave(const std::string& line, int address, const RtuLineSettings& settings,
                   const std::vector<std::uint16_t>& registers, const std::vector<std::uint8_t>& coils = {});
    ~ModbusRtuSlave();
    ModbusRtuSlave(const ModbusRtuSlave&) = delete;
    ModbusRtuSlave& operator=(const ModbusRtuSlave&) = delete;

    // False when the line could not be opened: the slave then never answers.
    bool Listening() const { return m_listening; }
    void Stop();

private:
    void Serve();

    _modbus* m_server = nullptr;
    _modbus_mapping_t* m_mapping = nullptr;
    bool m_listening = false;
    std::atomic<bool> m_stopping{false};
    std::thread m_thread;
};

} // namespace testsupport
