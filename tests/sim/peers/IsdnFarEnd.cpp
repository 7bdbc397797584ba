#include "IsdnFarEnd.h"

#include "FakeCapi.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace sim {

IsdnFarEnd::IsdnFarEnd(std::uint16_t devicePort) {
    m_socket = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(devicePort);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    m_connected = ::connect(m_socket, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    m_reader = std::thread([this] { Read(); });
    fakecapi::SetFarEnd([this](const std::vector<std::uint8_t>& block) {
        ::send(m_socket, block.data(), block.size(), MSG_NOSIGNAL);
        return std::vector<std::uint8_t>();
    });
}

IsdnFarEnd::~IsdnFarEnd() {
    fakecapi::SetFarEnd(nullptr);
    ::shutdown(m_socket, SHUT_RDWR);
    m_reader.join();
    ::close(m_socket);
}

void IsdnFarEnd::Read() {
    std::uint8_t buffer[4096];
    for (;;) {
        const ssize_t count = ::recv(m_socket, buffer, sizeof buffer, 0);
        if (count <= 0)
            return;
        fakecapi::FarEndSends(std::vector<std::uint8_t>(buffer, buffer + count));
    }
}

} // namespace sim
