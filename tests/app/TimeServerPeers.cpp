#include "TimeServerPeers.h"

#include <arpa/inet.h>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace apptest {
namespace {

int BoundUdpSocket(int& port) {
    const int udp = ::socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (udp < 0 || ::bind(udp, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::getsockname(udp, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        if (udp >= 0)
            ::close(udp);
        return -1;
    }
    port = ntohs(address.sin_port);
    return udp;
}

} // namespace

int FreeUdpPort() {
    int port = 0;
    const int udp = BoundUdpSocket(port);
    if (udp >= 0)
        ::close(udp);
    return port;
}

ChronyPeer::ChronyPeer() {
    m_port = FreeUdpPort();
    const std::string config = m_folder.Path("chrony.conf");
    std::ofstream(config) << "port " << m_port << "\nbindaddress 127.0.0.1\nallow 127.0.0.1\nlocal stratum 8\n"
                          << "cmdport 0\nbindcmdaddress /\npidfile " << m_folder.Path("chronyd.pid") << "\n";
    const std::string output = m_folder.Path("chronyd.log");
    // -x: never touch the clock; -d: stay in the foreground. chronyd refuses a normal user
    // ("Not superuser"), so one runs it as root of a user namespace of its own.
    std::vector<std::string> command = {"chronyd", "-x", "-d", "-u", "root", "-f", config};
    if (::geteuid() != 0)
        command.insert(command.begin(), {"unshare", "-r"});
    m_process = ::fork();
    if (m_process == 0) {
        const int log = ::open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        ::dup2(log, 1);
        ::dup2(log, 2);
        std::vector<char*> argv;
        for (std::string& argument : command)
            argv.push_back(argument.data());
        argv.push_back(nullptr);
        ::execvp(argv[0], argv.data());
        ::_exit(127);
    }
}

ChronyPeer::~ChronyPeer() {
    if (m_process > 0) {
        ::kill(m_process, SIGTERM);
        ::waitpid(m_process, nullptr, 0);
    }
}

std::string ChronyPeer::Output() const {
    std::ifstream log(m_folder.Path("chronyd.log"));
    return std::string((std::istreambuf_iterator<char>(log)), std::istreambuf_iterator<char>());
}

FakeTimeServer::FakeTimeServer(Answer answer) : m_answer(answer) {
    Start();
}

FakeTimeServer::FakeTimeServer(double offsetSeconds) : m_answer(Answer::Valid), m_offset(offsetSeconds) {
    Start();
}

void FakeTimeServer::Start() {
    m_socket = BoundUdpSocket(m_port);
    if (m_socket >= 0)
        m_thread = std::thread([this] { Serve(); });
}

FakeTimeServer::~FakeTimeServer() {
    m_stop = true;
    if (m_thread.joinable())
        m_thread.join();
    if (m_socket >= 0)
        ::close(m_socket);
}

void FakeTimeServer::Serve() {
    while (!m_stop) {
        pollfd wait{m_socket, POLLIN, 0};
        if (::poll(&wait, 1, 20) <= 0)
            continue;
        unsigned char request[68] = {};
        sockaddr_in peer{};
        socklen_t peerLength = sizeof peer;
        const ssize_t got =
            ::recvfrom(m_socket, request, sizeof request, 0, reinterpret_cast<sockaddr*>(&peer), &peerLength);
        if (got < 48)
            continue;
        ++m_requests;
        // A good answer first: version 4, server mode, stratum 2, the request's transmit time
        // echoed, receive and transmit one second later.
        unsigned char reply[48] = {0x24, 2};
        std::memcpy(reply + 24, request + 40, 8);
        std::memcpy(reply + 32, request + 40, 8);
        std::memcpy(reply + 40, request + 40, 8);
        reply[35] += 1;
        reply[43] += 1;
        if (m_offset) {
            // NTP time stamps: big-endian seconds and fraction of 2^-32 s.
            std::uint64_t stamp = 0;
            for (int i = 0; i < 8; ++i)
                stamp = stamp << 8 | request[40 + i];
            const auto shift = static_cast<std::int64_t>(*m_offset * 4294967296.0);
            const std::uint64_t shifted = stamp + static_cast<std::uint64_t>(shift);
            for (int i = 0; i < 8; ++i)
                reply[32 + i] = reply[40 + i] = static_cast<unsigned char>(shifted >> (56 - 8 * i));
        }
        std::size_t length = sizeof reply;
        switch (m_answer) {
        case Answer::Silent:
            continue;
        case Answer::Short:
            length = 40;
            break;
        case Answer::Zeroed:
            std::memset(reply, 0, sizeof reply);
            break;
        case Answer::ClientMode:
            reply[0] = 0x23;
            break;
        case Answer::Version2:
            reply[0] = 0x14;
            break;
        case Answer::Stratum0:
            reply[1] = 0;
            break;
        case Answer::Stratum16:
            reply[1] = 16;
            break;
        case Answer::Unsynchronised:
            reply[0] = 0xE4;
            break;
        case Answer::NoTransmit:
            std::memset(reply + 40, 0, 8);
            break;
        case Answer::OtherOriginate:
            reply[31] ^= 0x01;
            break;
        case Answer::Valid:
            break;
        }
        ::sendto(m_socket, reply, length, 0, reinterpret_cast<sockaddr*>(&peer), peerLength);
    }
}

} // namespace apptest
