// A real Modbus TCP slave (libmodbus) on a free loopback port, serving its clients one after the
// other until it is stopped: the independent peer for what the device's Modbus answers carry.
#pragma once

#include <atomic>
#include <cstdint>
#include <thread>
#include <vector>

struct _modbus;
struct _modbus_mapping_t;

namespace testsupport {

class ModbusSlave {
public:
    // Holding registers and coils from address 0 on; 16 of each are served.
    ModbusSlave(const std::vector<std::uint16_t>& registers, const std::vector<std::uint8_t>& coils = {});
    ~ModbusSlave();
    ModbusSlave(const ModbusSlave&) = delete;
    ModbusSlave& operator=(const ModbusSlave&) = delete;

    int Port() const { return m_port; }
    // Ends the connection being served and closes the port: a later client is refused.
    void Stop();

private:
    void Serve();
    void ServeClient();

    int m_port;
    _modbus* m_server = nullptr;
    _modbus_mapping_t* m_mapping = nullptr;
    int m_listen = -1;
    std::atomic<bool> m_stopping{false};
    std::thread m_thread;
};

// A loopback TCP port that no one listens on at the moment of asking.
int FreeLoopbackPort();

} // namespace testsupport
