// The virtual COM bridge end to end: bytes written to one end of a socat pseudo-terminal pair go
// through the bridge to a device that bridges them, and its answer comes back to that end.
#include "ApiCoreFixture.h"
#include "BridgePeer.h"
#include "PtyPair.h"

#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

namespace apitest {
namespace {

// Reads from fd until `count` bytes arrived or the peer stays silent for a while.
std::string ReadSome(int fd, std::size_t count) {
    std::string bytes;
    char chunk[256];
    while (bytes.size() < count) {
        pollfd waiting{fd, POLLIN, 0};
        if (::poll(&waiting, 1, 5000) <= 0)
            break;
        const ssize_t got = ::read(fd, chunk, sizeof(chunk));
        if (got <= 0)
            break;
        bytes.append(chunk, static_cast<std::size_t>(got));
    }
    return bytes;
}

int OpenRaw(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDWR | O_NOCTTY);
    if (fd >= 0) {
        termios settings{};
        ::tcgetattr(fd, &settings);
        ::cfmakeraw(&settings);
        ::tcsetattr(fd, TCSANOW, &settings);
    }
    return fd;
}

TEST(Bridge, BytesMoveBetweenPseudoTerminalAndDevice) {
    sim::PtyPair pair;
    ASSERT_TRUE(pair.Start());
    sim::BridgePeer device(kFirmwareReply);
    ASSERT_TRUE(device.Start());
    CComObject<CVardo>* created = nullptr;
    ASSERT_EQ(CComObject<CVardo>::CreateInstance(&created), S_OK);
    CComPtr<IVardo> vardo(created);
    CComPtr<IVardoConnection> connection;
    ASSERT_EQ(vardo->IPConnect(CComBSTR("127.0.0.1"), CComVariant(static_cast<INT>(device.Port())), CComBSTR(""),
                               &connection),
              S_OK);
    ASSERT_TRUE(connection);

    CComVariant started;
    ASSERT_EQ(connection->StartVirtualCom(CComVariant(2), CComVariant(9600), CComVariant(0), CComVariant(0),
                                          CComVariant(5), CComBSTR(pair.Near().c_str()), &started),
              S_OK);
    ASSERT_EQ(started.lVal, 1);
    CComVariant again;
    connection->StartVirtualCom(CComVariant(2), CComVariant(9600), CComVariant(0), CComVariant(0), CComVariant(5),
                                CComBSTR(pair.Near().c_str()), &again);
    EXPECT_EQ(again.lVal, 0);

    const int far = OpenRaw(pair.Far());
    ASSERT_GE(far, 0);
    ASSERT_EQ(::write(far, "hello", 5), 5);
    EXPECT_EQ(ReadSome(far, 5), "HELLO");
    EXPECT_EQ(device.Bridged(), "hello");
    CComVariant running;
    connection->get_VirtualComRunning(&running);
    EXPECT_EQ(running.vt, VT_I4);
    EXPECT_GE(running.lVal, 0);

    CComVariant stopped;
    ASSERT_EQ(connection->StopVirtualCom(&stopped), S_OK);
    EXPECT_EQ(stopped.vt, VT_BOOL);
    EXPECT_EQ(stopped.boolVal, VARIANT_TRUE);
    connection->get_VirtualComRunning(&running);
    EXPECT_EQ(running.lVal, -1);
    // Frames go to the device again once the bridge has given the socket back.
    CComBSTR echo;
    EXPECT_EQ(connection->Echo(CComBSTR("back"), &echo), S_OK);
    EXPECT_EQ(Text(echo), "back");
    EXPECT_TRUE(device.Stopped());
    ::close(far);
}

// Letting the connection go while the bridge runs stops the bridge before its link is freed (the
// sanitizer build sees any use of the freed socket).
TEST(Bridge, ReleasingTheConnectionStopsARunningBridgeFirst) {
    sim::PtyPair pair;
    ASSERT_TRUE(pair.Start());
    sim::BridgePeer device(kFirmwareReply);
    ASSERT_TRUE(device.Start());
    CComObject<CVardo>* created = nullptr;
    ASSERT_EQ(CComObject<CVardo>::CreateInstance(&created), S_OK);
    CComPtr<IVardo> vardo(created);
    CComPtr<IVardoConnection> connection;
    ASSERT_EQ(vardo->IPConnect(CComBSTR("127.0.0.1"), CComVariant(static_cast<INT>(device.Port())), CComBSTR(""),
                               &connection),
              S_OK);
    CComVariant started;
    ASSERT_EQ(connection->StartVirtualCom(CComVariant(2), CComVariant(9600), CComVariant(0), CComVariant(0),
                                          CComVariant(5), CComBSTR(pair.Near().c_str()), &started),
              S_OK);
    ASSERT_EQ(started.lVal, 1);
    connection.Release();
    EXPECT_TRUE(device.Stopped());
}

} // namespace
} // namespace apitest
