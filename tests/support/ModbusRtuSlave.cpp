#include "ModbusRtuSlave.h"

#include <algorithm>
#include <cerrno>
#include <modbus.h>

namespace testsupport {

namespace {
constexpr int kRtuServed = 16;
constexpr int kDataBits = 8;
// How often the waiting slave looks whether it is being stopped.
constexpr std::uint32_t kRtuStopPollMicroseconds = 100000;
} // namespace

ModbusRtuSlave::ModbusRtuSlave(const std::string& line, int address, const RtuLineSettings& settings,
                               const std::vector<std::uint16_t>& registers, const std::vector<std::uint8_t>& coils) {
    m_server = modbus_new_rtu(line.c_str(), settings.baud, settings.parity, kDataBits, settings.stopBits);
    m_mapping = modbus_mapping_new(kRtuServed, 0, kRtuServed, 0);
    if (m_server == nullptr || m_mapping == nullptr)
        return;
    std::copy_n(registers.begin(), std::min<std::size_t>(registers.size(), kRtuServed), m_mapping->tab_registers);
    std::copy_n(coils.begin(), std::min<std::size_t>(coils.size(), kRtuServed), m_mapping->tab_bits);
    modbus_set_slave(m_server, address);
    modbus_set_indication_timeout(m_server, 0, kRtuStopPollMicroseconds);
    m_listening = modbus_connect(m_server) == 0;
    if (m_listening)
        m_thread = std::thread([this] { Serve(); });
}

ModbusRtuSlave::~ModbusRtuSlave() {
    Stop();
    if (m_server != nullptr) {
        modbus_close(m_server);
        modbus_free(m_server);
    }
    if (m_mapping != nullptr)
        modbus_mapping_free(m_mapping);
}

void ModbusRtuSlave::Stop() {
    m_stopping = true;
    if (m_thread.joinable())
        m_thread.join();
}

// A request for another address comes back as 0 and gets no answer; a timeout only wakes the
// slave up to look for a stop; a garbled frame is dropped; a line that went away ends it.
void ModbusRtuSlave::Serve() {
    std::uint8_t query[MODBUS_RTU_MAX_ADU_LENGTH];
    while (!m_stopping) {
        const int length = modbus_receive(m_server, query);
        if (length > 0)
            modbus_reply(m_server, query, length, m_mapping);
        else if (length < 0 && (errno == EIO || errno == EBADF))
            return;
        else if (length < 0 && errno != ETIMEDOUT)
            modbus_flush(m_server);
    }
}

} // namespace testsupport
