// The blocking socket and its exception over real loopback sockets.
#include "devicecom/link/CBlockingSocket.h"
#include "devicecom/link/CClient.h"
#include "win/Clock.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using QXL_VARDO::CBlockingSocket;
using QXL_VARDO::CBlockingSocketException;

// The exceptions are thrown as pointers and released through their own Delete(), so a plain
// unique_ptr with its delete would not fit.
struct ExceptionDeleter {
    void operator()(CBlockingSocketException* failure) const { failure->Delete(); }
};
using CaughtException = std::unique_ptr<CBlockingSocketException, ExceptionDeleter>;

// A listening socket on an ephemeral loopback port and a client connected to it.
class SocketPair : public ::testing::Test {
protected:
    // One thread can play both ends because the system completes the connection in the listener's
    // queue, so Connect returns before Accept is called.
    void SetUp() override {
        WSADATA data{};
        ASSERT_EQ(WSAStartup(MAKEWORD(2, 0), &data), 0);
        EXPECT_EQ(data.wVersion, MAKEWORD(2, 0));
        // Time-outs pass on a clock running 20 times as fast. The scale is shared by the whole
        // program, so TearDown sets it back to 1.
        win::Clock::SetScale(20);
        listener.Create();
        // Port 0 lets the system choose a free port. GetSockName then tells which one; it comes in
        // network byte order, while MakeAddress takes host order, hence the ntohs.
        listener.Bind(CBlockingSocket::MakeAddress("127.0.0.1", 0));
        listener.Listen();
        SOCKADDR_IN bound{};
        listener.GetSockName(&bound);
        client.Create();
        client.Connect(CBlockingSocket::MakeAddress("127.0.0.1", ntohs(bound.sin_port)));
        ASSERT_TRUE(listener.Accept(server, nullptr));
    }
    // A test may have closed one of the sockets already, as two below do with the server;
    // CloseQuietly is used on all three without asking.
    void TearDown() override {
        for (CBlockingSocket* socket : {&client, &server, &listener})
            socket->CloseQuietly();
        win::Clock::SetScale(1);
    }

    CBlockingSocket listener;
    CBlockingSocket client;
    CBlockingSocket server;
};

TEST_F(SocketPair, ReceiveWithNothingToReadReturnsZeroAndFlushDiscardsWhatIsPending) {
    char buffer[16];
    // An expired wait is no failure: it gives 0 and throws nothing, and a time-out of 0 gives the
    // same.
    EXPECT_EQ(client.Receive(buffer, sizeof(buffer), 1), 0);
    EXPECT_EQ(client.Receive(buffer, sizeof(buffer), 0), 0);

    EXPECT_EQ(server.Write("0123456789", 10, 1), 10);
    // Takes 4 of the 10 bytes. Flush then discards the other 6 and returns their number, and a
    // second call finds nothing.
    EXPECT_EQ(client.Receive(buffer, 4, 1), 4);
    EXPECT_EQ(std::string(buffer, 4), "0123");
    EXPECT_EQ(client.Flush(), 6);
    EXPECT_EQ(client.Flush(), 0);
}

TEST_F(SocketPair, ReceiveAfterThePeerClosedReturnsZero) {
    server.Close();
    char buffer[4];
    // The orderly end of the connection also gives 0, so the return value does not distinguish it
    // from a time-out.
    EXPECT_EQ(client.Receive(buffer, sizeof(buffer), 1), 0);
}

TEST_F(SocketPair, SendOnAConnectionThePeerResetFailsWithoutSignal) {
    server.Close();
    char buffer[4];
    client.Receive(buffer, sizeof(buffer), 1);
    try {
        // The first writes may still succeed, because the system learns only from the peer's
        // answer that the connection is gone. A later one fails, and it has to do so as an
        // exception: a SIGPIPE would end the test program.
        for (int i = 0; i < 100; ++i)
            client.Write("abcd", 4, 1);
        FAIL() << "no failure";
    } catch (CBlockingSocketException* thrown) {
        // Taking ownership at once frees the exception on each way out of the handler.
        CaughtException failure(thrown);
        EXPECT_EQ(failure->GetOperation(), "Send");
        // Which of the two codes appears depends on whether the write meets the reset itself or a
        // connection already marked as broken.
        EXPECT_TRUE(failure->GetErrorCode() == WSAECONNRESET || failure->GetErrorCode() == WSAECONNABORTED);
        // The text is not needed here; the call is made so that the severity is read after
        // Message(), the order kept throughout these tests.
        failure->Message(200);
        EXPECT_EQ(failure->GetSeverity(), CBlockingSocketException::SeverityFatal);
    }
}

TEST(SocketException, MessagesAndSeverity) {
    // The exception is given no code and picks up the thread's last error, so the error is set
    // before each construction. With 0 the text is the operation and "error", without a number.
    WSASetLastError(0);
    CaughtException timeout(new CBlockingSocketException("Send timeout"));
    EXPECT_EQ(timeout->Message(200), "Send timeout error");
    EXPECT_EQ(timeout->GetSeverity(), 0);

    WSASetLastError(WSAEWOULDBLOCK);
    CaughtException wouldBlock(new CBlockingSocketException("Send"));
    EXPECT_EQ(wouldBlock->Message(200), "Send - Operation would block. (#10035)");
    EXPECT_EQ(wouldBlock->GetSeverity(), 2);
    // The argument limits the length of the text: 4 leaves just "Send".
    EXPECT_EQ(wouldBlock->Message(4), "Send");

    WSASetLastError(10061);
    CaughtException refused(new CBlockingSocketException("Connect"));
    EXPECT_EQ(refused->Message(200), "Connect - Connection refused. (#10061)");
    EXPECT_EQ(refused->GetSeverity(), 0);

    // A code without a known text leaves the description empty, but the number still appears.
    WSASetLastError(12345);
    CaughtException unknown(new CBlockingSocketException("Bind"));
    EXPECT_EQ(unknown->Message(200), "Bind - . (#12345)");
    // Clears the thread's last error so that 12345 does not show up in a later test.
    WSASetLastError(0);
}

TEST(SocketException, ConnectToAClosedPortAndUnknownHostNameThrow) {
    WSADATA data{};
    WSAStartup(MAKEWORD(2, 0), &data);
    CBlockingSocket probe;
    probe.Create();
    // Binding to port 0 and closing again yields a port number that was free a moment ago; the
    // address stays in unused for the attempt below.
    probe.Bind(CBlockingSocket::MakeAddress("127.0.0.1", 0));
    SOCKADDR_IN unused{};
    probe.GetSockName(&unused);
    probe.Close(); // nothing listens on that port now

    CBlockingSocket socket;
    socket.Create();
    try {
        socket.Connect(unused);
        FAIL() << "connected to a closed port";
    } catch (CBlockingSocketException* thrown) {
        CaughtException failure(thrown);
        EXPECT_EQ(failure->GetErrorCode(), WSAECONNREFUSED);
    }
    socket.CloseQuietly();

    try {
        // The top-level name "invalid" is reserved and never assigned, so the lookup cannot find a
        // host.
        CBlockingSocket::GetHostByName("no-such-host.invalid", 2323);
        FAIL() << "resolved an invalid name";
    } catch (CBlockingSocketException* thrown) {
        CaughtException failure(thrown);
        // Find gives -1 when the text is absent, so this asks for the operation's name anywhere in
        // the message.
        EXPECT_NE(failure->Message(200).Find("GetHostByName"), -1);
        EXPECT_EQ(failure->GetErrorCode(), WSAHOST_NOT_FOUND);
    }
    // An address in dotted form is accepted in place of a name, and the port is stored in network
    // byte order.
    const SOCKADDR_IN local = CBlockingSocket::GetHostByName("127.0.0.1", 2323);
    EXPECT_EQ(ntohs(local.sin_port), 2323);
    EXPECT_EQ(local.sin_addr.s_addr, inet_addr("127.0.0.1"));
}

} // namespace

namespace {

// A session connected to a plain listening socket, whose accepted end plays the peer.
class SessionPeer : public SocketPair {
protected:
    // The base has already accepted its own client, so the next connection in the listener's queue
    // is the session's and Accept hands its other end to peer.
    void SetUp() override {
        SocketPair::SetUp();
        SOCKADDR_IN bound{};
        listener.GetSockName(&bound);
        ASSERT_TRUE(session.Connect("127.0.0.1", ntohs(bound.sin_port), 5));
        ASSERT_TRUE(listener.Accept(peer, nullptr));
    }
    // Both ends of the session are closed before the base closes the listener and resets the
    // clock.
    void TearDown() override {
        peer.CloseQuietly();
        session.Close();
        SocketPair::TearDown();
    }

    QXL_VARDO::CClient session;
    CBlockingSocket peer;
};

TEST_F(SessionPeer, ReadStopsAtTheEndOrAbortMarkerOrTheCount) {
    peer.Write("AT\r\nOK\r\n", 8, 1);
    zuk::DString buffer;
    // The marker ends the read long before the 100 bytes are reached. The buffer holds all that
    // came, the line end after "OK" included.
    EXPECT_TRUE(session.Read(buffer, 100, 1, "OK", "ERROR"));
    EXPECT_STREQ(buffer.getstr(), "AT\r\nOK\r\n");

    peer.Write("NO CARRIER ERROR", 16, 1);
    // Emptied before each read so that the checks see the bytes of that read alone.
    buffer.leere();
    // The abort marker ends the read as a failure.
    EXPECT_FALSE(session.Read(buffer, 100, 1, "OK", "ERROR"));

    peer.Write("12345678", 8, 1);
    buffer.leere();
    // Without markers the count alone decides. 5 of the 8 bytes are taken and "678" stays pending
    // for the next read.
    EXPECT_TRUE(session.Read(buffer, 5, 1, nullptr, nullptr));
    EXPECT_STREQ(buffer.getstr(), "12345");

    // Three bytes are pending and eight are asked for: the bytes stop, the read fails.
    buffer.leere();
    EXPECT_FALSE(session.Read(buffer, 8, 1, nullptr, nullptr));
    EXPECT_STREQ(buffer.getstr(), "678");
}

TEST_F(SessionPeer, SendPutsNothingLongerThanOneFrameOnTheSocket) {
    // 32769 is 0x8001, the same length the receive check refuses. The peer gets just the 4 bytes
    // of the second call, so nothing of the long text went out, not even a part, and the session
    // can still send.
    const std::string tooLong(32769, 'x');
    session.Send(zuk::DString(tooLong.data(), static_cast<long>(tooLong.size())), 1);
    session.Send(zuk::DString("fits"), 1);
    char buffer[64] = {};
    EXPECT_EQ(peer.Receive(buffer, sizeof(buffer), 1), 4);
    EXPECT_STREQ(buffer, "fits");
}

// Sessions take the lowest free entry of a shared table as they are constructed, which presumes
// that no other session is alive when the test begins. One more than the table holds is still
// constructed, but with slot -1.
TEST(Session, SixthLiveSessionHoldsNoTableEntry) {
    std::vector<std::unique_ptr<QXL_VARDO::CClient>> sessions;
    for (int i = 0; i < QXL_VARDO::CSession::USESSIONS + 1; ++i)
        sessions.push_back(std::make_unique<QXL_VARDO::CClient>());
    for (int i = 0; i < QXL_VARDO::CSession::USESSIONS; ++i)
        EXPECT_EQ(sessions[static_cast<std::size_t>(i)]->GetSlot(), i);
    EXPECT_EQ(sessions.back()->GetSlot(), -1);
    // Destroying the third session frees entry 2, and the next one constructed gets it.
    sessions.erase(sessions.begin() + 2);
    QXL_VARDO::CClient later;
    EXPECT_EQ(later.GetSlot(), 2);
}

} // namespace
