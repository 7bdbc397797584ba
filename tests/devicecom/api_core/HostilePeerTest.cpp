// The connection API behind a proxy that turns hostile, at the connect and at an exchange of a
// standing connection: every exchange ends within its bound, on the layers' clock (which runs
// faster here), a flood of unasked frames hides no answer and is never taken for one, and what
// the server reports names what happened.
#include "ApiCoreFixture.h"
#include "HostileProxy.h"
#include "ResidentMemory.h"
#include "LogCapture.h"
#include "devicecom/link/CSessionConnection.h"

#include <fstream>

namespace apitest {
namespace {

using sim::HostileMode;

constexpr const char* kHostilePassword = "secret";
constexpr std::uint16_t kHostileLoginRequest = 98;
// Thread switches and the faster clock add a little clock time after a limit.
constexpr long long kHostileSlackMs = 5000;

constexpr HostileMode kHostileModes[] = {HostileMode::Garbage, HostileMode::Length8000,        HostileMode::LengthFFFF,
                                         HostileMode::Trickle, HostileMode::CloseAfterOneByte, HostileMode::Flood};

long long Limit(int timeout, long longestReply) {
    return QXL_VARDO::CSessionConnection::ExchangeLimitMs(timeout, 3, longestReply);
}

class HostilePeer : public ApiCore {
protected:
    void SetUp() override {
        ApiCore::SetUp();
        // Ten times as fast, not twenty: the slack stays half a second of a loaded machine's time.
        win::Clock::SetScale(10.0);
        SetRecord(sim::kAdminPassword, Bytes(kHostilePassword));
        proxy = std::make_unique<sim::HostileProxy>(device.Port());
        ASSERT_TRUE(proxy->Start());
    }
    void TearDown() override {
        proxy->Stop();
        ApiCore::TearDown();
    }

    CComPtr<IVardoConnection> ConnectThroughProxy() {
        CComPtr<IVardoConnection> connection;
        EXPECT_EQ(vardo->IPConnect(CComBSTR("127.0.0.1"), CComVariant(static_cast<INT>(proxy->Port())),
                                   CComBSTR(kHostilePassword), &connection),
                  S_OK);
        return connection;
    }

    static std::string Echo(IVardoConnection& connection, const char* text) {
        CComBSTR echo;
        EXPECT_EQ(connection.Echo(CComBSTR(text), &echo), S_OK);
        return echo ? Text(echo) : std::string("(none)");
    }

    static bool Connected(IVardoConnection& connection) {
        CComVariant connected;
        EXPECT_EQ(connection.Connected(&connected), S_OK);
        return connected.vt == VT_BOOL && connected.boolVal != VARIANT_FALSE;
    }

    std::unique_ptr<sim::HostileProxy> proxy;
};

// A 5 s echo of a standing connection ends within its attempts, time-outs and pauses and the
// time its own short reply takes, whatever comes back; only the flood lets the real answer
// through, and it is the one taken.
TEST_F(HostilePeer, AnEchoEndsWithinItsBoundAndOnlyTheUnitsAnswerIsTaken) {
    const long long bound = Limit(5, 3) + 1000;
    for (HostileMode mode : kHostileModes) {
        SCOPED_TRACE(sim::HostileModeName(mode));
        proxy->Arm(HostileMode::Garbage, SIZE_MAX);
        CComPtr<IVardoConnection> connection = ConnectThroughProxy();
        ASSERT_TRUE(connection);
        proxy->Arm(mode, proxy->Requests());
        testsupport::LogCapture log;
        const ULONGLONG start = win::Clock::TickCount64();
        const std::string echo = Echo(*connection, "abc");
        const long long took = static_cast<long long>(win::Clock::TickCount64() - start);
        EXPECT_LE(took, bound + kHostileSlackMs);
        if (mode == HostileMode::Flood) {
            EXPECT_EQ(echo, "abc");
            EXPECT_TRUE(Connected(*connection));
            EXPECT_TRUE(log.Logged("CSession::receiveMessage - unasked frame dropped: code 1, sequence id"));
        } else {
            EXPECT_EQ(echo, "(none)");
            EXPECT_FALSE(Connected(*connection)) << "the link is lost, not the unit refusing";
        }
        CComVariant ended;
        connection->Disconnect(&ended);
    }
}

// Hostile from the first request on: the connect ends within the bounds of its exchanges; a
// flood still leaves the unit's own answers to log in with, anything else fails the connect
// without blaming a password.
TEST_F(HostilePeer, AConnectEndsWithinItsExchangesBoundsAndNeverBlamesThePassword) {
    // Log-in request and answer, firmware, user: the connect's four exchanges.
    const long long bound = 2 * Limit(15, QXL_VARDO::CConnection::kShortReply) +
                            Limit(5, QXL_VARDO::CConnection::kShortReply) +
                            Limit(6, QXL_VARDO::CConnection::kShortReply);
    for (HostileMode mode : kHostileModes) {
        SCOPED_TRACE(sim::HostileModeName(mode));
        proxy->Arm(mode, proxy->Requests());
        testsupport::LogCapture log;
        const long before = testsupport::ResidentKilobytes();
        const ULONGLONG start = win::Clock::TickCount64();
        CComPtr<IVardoConnection> connection = ConnectThroughProxy();
        const long long took = static_cast<long long>(win::Clock::TickCount64() - start);
        EXPECT_LE(took, bound + kHostileSlackMs);
        EXPECT_LT(testsupport::ResidentKilobytes() - before, 50 * 1024L);
        EXPECT_FALSE(log.Logged("CVardo::login - wrong passwd"));
        EXPECT_FALSE(log.Logged("user already logged in"));
        if (mode == HostileMode::Flood) {
            ASSERT_TRUE(connection);
            EXPECT_EQ(Echo(*connection, "abc"), "abc");
        } else if (mode != HostileMode::Trickle) {
            EXPECT_FALSE(connection);
            EXPECT_TRUE(log.Logged("CVardo::login - no response from VARDO during login cycle")) << log.text();
            EXPECT_EQ(LastError(), "");
        }
        CComVariant ended;
        if (connection)
            connection->Disconnect(&ended);
    }
    EXPECT_GE(Received(kHostileLoginRequest).size(), std::size(kHostileModes));
}

} // namespace
} // namespace apitest
