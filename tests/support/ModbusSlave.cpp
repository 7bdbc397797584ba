#include "ModbusSlave.h"

#include <algorithm>
#include <cerrno>
#include <arpa/inet.h>
#include <modbus.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace testsupport {

namespace {
constexpr int kServed = 16;
// How often a served connection looks whether the slave is being stopped.
constexpr std::uint32_t kStopPollMicroseconds = 100000;
} // namespace

int FreeLoopbackPort() {
    const int s = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(s, reinterpret_cast<sockaddr*>(&address), sizeof address);
    socklen_t size = sizeof address;
    getsockname(s, reinterpret_cast<sockaddr*>(&address), &size);
    close(s);
    return ntohs(address.sin_port);
}

ModbusSlave::ModbusSlave(const std::vector<std::uint16_t>& registers, const std::vector<std::uint8_t>& coils)
    : m_port(FreeLoopbackPort()) {
    m_server = modbus_new_tcp("127.0.0.1", m_port);
    m_mapping = modbus_mapping_new(kServed, 0, kServed, 0);
    std::copy_n(registers.begin(), std::min<std::size_t>(registers.size(), kServed), m_mapping->tab_registers);
    std::copy_n(coils.begin(), std::min<std::size_t>(coils.size(), kServed), m_mapping->tab_bits);
    modbus_set_indication_timeout(m_server, 0, kStopPollMicroseconds);
    m_listen = modbus_tcp_listen(m_server, 1);
    m_thread = std::thread([this] { Serve(); });
}

ModbusSlave::~ModbusSlave() {
    Stop();
    modbus_mapping_free(m_mapping);
    modbus_free(m_server);
}

void ModbusSlave::Stop() {
    if (m_stopping.exchange(true))
        return;
    // Shutting the listening socket down wakes the accept that waits on it.
    shutdown(m_listen, SHUT_RDWR);
    m_thread.join();
    close(m_listen);
}

void ModbusSlave::Serve() {
    while (!m_stopping) {
        int listening = m_listen;
        const int client = modbus_tcp_accept(m_server, &listening);
        if (client < 0)
            return;
        ServeClient();
        close(client);
    }
}

// A client is served until it disconnects; a quiet connection only wakes up to look for a stop.
void ModbusSlave::ServeClient() {
    std::uint8_t query[MODBUS_TCP_MAX_ADU_LENGTH];
    while (!m_stopping) {
        const int length = modbus_receive(m_server, query);
        if (length > 0)
            modbus_reply(m_server, query, length, m_mapping);
        else if (length < 0 && errno != ETIMEDOUT)
            return;
    }
}

} // namespace testsupport
