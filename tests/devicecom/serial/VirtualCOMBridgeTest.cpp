// The virtual COM bridge between a pseudo-terminal (COM7) and a loopback TCP socket: bytes both
// ways, the keep-alive token, the peer's stop token, and the link's exchanges refused meanwhile.
#include "PtyPair.h"

#include "devicecom/link/CVirtualCOMThread.h"
#include "win/Clock.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <thread>
#include <unistd.h>

namespace {

using namespace std::chrono_literals;
using QXL_VARDO::CVirtualCOMThread;

std::string ReadFor(int fd, std::size_t wanted, std::chrono::milliseconds limit) {
    std::string received;
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (received.size() < wanted && std::chrono::steady_clock::now() < deadline) {
        pollfd waiting{fd, POLLIN, 0};
        if (::poll(&waiting, 1, 10) > 0) {
            char buffer[4096];
            const ssize_t got = ::read(fd, buffer, sizeof buffer);
            if (got <= 0)
                break;
            received.append(buffer, static_cast<std::size_t>(got));
        }
    }
    return received;
}

class VirtualCOMBridge : public ::testing::Test {
protected:
    void SetUp() override {
        sim::PtyPair::UseTemporaryRegistry();
        ASSERT_TRUE(m_pair.Start());
        ASSERT_TRUE(sim::PtyPair::MapCom(7, m_pair.Near()));
        m_far = ::open(m_pair.Far().c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC);
        termios settings{};
        ::tcgetattr(m_far, &settings);
        cfmakeraw(&settings);
        ::tcsetattr(m_far, TCSANOW, &settings);
        ConnectSockets();
        m_bridge.m_strPortName = "COM7";
        m_bridge.m_nBaudrate = 9600;
        m_bridge.m_pSocket = &m_socket;
    }
    void TearDown() override {
        m_bridge.StopCOMThread();
        m_socket.CloseQuietly();
        ::close(m_peer);
        ::close(m_far);
        win::Clock::SetScale(1.0);
    }
    void ConnectSockets() {
        QXL_VARDO::CBlockingSocket listener;
        listener.Create();
        listener.Bind(QXL_VARDO::CBlockingSocket::MakeAddress("127.0.0.1", 0));
        listener.Listen();
        SOCKADDR_IN address{};
        listener.GetSockName(&address);
        m_socket.Create();
        m_socket.Connect(address);
        QXL_VARDO::CBlockingSocket accepted;
        ASSERT_TRUE(listener.Accept(accepted, nullptr));
        m_peer = accepted.GetHandle();
        listener.Close();
    }

    sim::PtyPair m_pair;
    int m_far = -1;
    int m_peer = -1;
    QXL_VARDO::CBlockingSocket m_socket;
    CVirtualCOMThread m_bridge;
};

TEST_F(VirtualCOMBridge, MovesBytesBothWaysAndEndsOnThePeersStopToken) {
    ASSERT_TRUE(m_bridge.StartCOMThread());
    EXPECT_GE(m_bridge.VirtualComRunning(), 0);
    EXPECT_TRUE(CVirtualCOMThread::IsBridged(m_socket));
    ASSERT_EQ(::write(m_peer, "to the port", 11), 11);
    EXPECT_EQ(ReadFor(m_far, 11, 3s), "to the port");
    const std::string burst(600, 'b');
    ASSERT_EQ(::write(m_far, burst.data(), burst.size()), 600);
    EXPECT_EQ(ReadFor(m_peer, 600, 3s), burst);
    // The token inside a larger chunk is data.
    const std::string embedded = std::string("x") + CVirtualCOMThread::kStopToken;
    ASSERT_EQ(::write(m_peer, embedded.data(), embedded.size()), static_cast<ssize_t>(embedded.size()));
    EXPECT_EQ(ReadFor(m_far, embedded.size(), 3s), embedded);
    ASSERT_EQ(::write(m_peer, CVirtualCOMThread::kStopToken, 20), 20);
    const auto deadline = std::chrono::steady_clock::now() + 5s;
    while (m_bridge.VirtualComRunning() != -1 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(10ms);
    EXPECT_EQ(m_bridge.VirtualComRunning(), -1);
    ASSERT_TRUE(m_bridge.StopCOMThread());
    EXPECT_FALSE(CVirtualCOMThread::IsBridged(m_socket));
    EXPECT_EQ(ReadFor(m_peer, 1, 300ms), ""); // no stop token back
}

TEST_F(VirtualCOMBridge, SendsKeepAliveWhenIdleAndItsStopTokenWhenStopped) {
    win::Clock::SetScale(200.0);
    ASSERT_TRUE(m_bridge.StartCOMThread());
    EXPECT_EQ(ReadFor(m_peer, 19, 3s), CVirtualCOMThread::kKeepAliveToken);
    ASSERT_TRUE(m_bridge.StopCOMThread());
    EXPECT_EQ(ReadFor(m_peer, 20, 3s), CVirtualCOMThread::kStopToken);
}

TEST_F(VirtualCOMBridge, StartFailsWithoutSocketOrPort) {
    CVirtualCOMThread noSocket;
    noSocket.m_strPortName = "COM7";
    EXPECT_FALSE(noSocket.StartCOMThread());
    EXPECT_EQ(noSocket.VirtualComRunning(), -1);
    CVirtualCOMThread noPort;
    noPort.m_strPortName = "/nonexistent/tty";
    noPort.m_pSocket = &m_socket;
    EXPECT_FALSE(noPort.StartCOMThread());
    EXPECT_EQ(noPort.VirtualComRunning(), -1);
}

} // namespace
