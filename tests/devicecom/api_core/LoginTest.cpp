// Connecting and logging in: the device log-in with and without passwords, the proxy log-in,
// the user identification after a log-in, and the links that are not reachable here.
#include "ApiCoreFixture.h"
#include "ProxyHandlers.h"
#include "LogCapture.h"

namespace apitest {
namespace {

// These command numbers select frames by kind: the tests pass them to SetHandler and InjectFault
// to change the device's behaviour, and to Received to check how far a connect got.
constexpr std::uint16_t kLoginRequest = 98;
constexpr std::uint16_t kLoginAnswer = 99;
constexpr std::uint16_t kEcho = 100;

class Login : public ApiCore {
protected:
    // Call it before Connect, because the log-in is decided by the records the device holds at
    // that moment. Both records are written on each call.
    void SetPasswords(const std::string& admin, const std::string& guest) {
        SetRecord(sim::kAdminPassword, Bytes(admin));
        SetRecord(sim::kGuestPassword, Bytes(guest));
    }

    // Starts from NO_ACCESS so that a getter that fails without writing cannot pass for a granted
    // right. The pointer is dereferenced unchecked, so callers assert the connection first.
    EN_ACCESS_RIGHT Right(IVardoConnection* connection) {
        EN_ACCESS_RIGHT right = NO_ACCESS;
        EXPECT_EQ(connection->get_RightOfAccess(&right), S_OK);
        return right;
    }
};

TEST_F(Login, PasswordsGiveTheirRightAndAWrongOneIsRefusedWithItsText) {
    SetPasswords("secret", "visitor");
    CComPtr<IVardoConnection> admin = Connect("secret");
    ASSERT_TRUE(admin);
    EXPECT_EQ(Right(admin), ACCESS_ADMIN);
    EXPECT_EQ(LastError(), "");
    // Gives up the test's reference first, so the guest does not log in while the administrator's
    // connection is still held here.
    admin.Release();

    CComPtr<IVardoConnection> guest = Connect("visitor");
    ASSERT_TRUE(guest);
    EXPECT_EQ(Right(guest), ACCESS_GUEST);
    guest.Release();

    EXPECT_FALSE(Connect("guessed"));
    // The literal is split because a hex escape takes every hex digit that follows: unsplit, the b
    // of the next word would become part of \xFC.
    EXPECT_EQ(LastError(), "Es wurde ein falsches Passwort \xFC"
                           "bergeben.");
}

TEST_F(Login, DeviceWithPasswordRefusesAConnectWithoutOne) {
    SetPasswords("secret", "");
    EXPECT_FALSE(Connect(""));
    EXPECT_EQ(LastError(), "Zum Verbindungsaufbau ist ein Passwort erforderlich!");
    // The echo is answered (with 999), so it is not tried a second time.
    EXPECT_EQ(Received(kEcho).size(), 1u);
    // The refusal rests on the echo's answer alone, so the log-in exchange is never begun.
    EXPECT_TRUE(Received(kLoginRequest).empty());
}

TEST_F(Login, DeviceWithoutPasswordIsAdministeredWithOrWithoutOne) {
    // The test sets no password record and relies on the device starting without one. Each
    // connection is released at the end of its pass, before the next connect.
    for (const char* password : {"", "anything"}) {
        CComPtr<IVardoConnection> connection = Connect(password);
        ASSERT_TRUE(connection) << password;
        EXPECT_EQ(Right(connection), ACCESS_ADMIN) << password;
    }
}

TEST_F(Login, LoginRequestAnsweredWithZeroGivesAGuest) {
    // Replaces the device's own answer to the request with 0 and an empty payload. The connect
    // must still succeed, but with guest rights, although a password was given.
    device.SetHandler(kLoginRequest, [](const sim::SimFrame&, sim::DeviceState&) -> std::optional<sim::SimReply> {
        return sim::SimReply{0, {}};
    });
    CComPtr<IVardoConnection> connection = Connect("secret");
    ASSERT_TRUE(connection);
    EXPECT_EQ(Right(connection), ACCESS_GUEST);
}

TEST_F(Login, LoginRequestWithoutAnyReplyFailsTheConnect) {
    SetPasswords("secret", "");
    device.InjectFault(kLoginRequest, {sim::FaultKind::NoAnswer, -1, 0});
    // Has to exist before the connect to catch its messages. As LastError stays empty for this
    // failure, the log is what tells it from other failed connects.
    testsupport::LogCapture log;
    EXPECT_FALSE(Connect("secret"));
    // The connection was made: the text of a link that could not open would be wrong.
    EXPECT_EQ(LastError(), "");
    EXPECT_TRUE(log.Logged("CVardo::login - no response from VARDO during login cycle")) << log.text();
}

// The link drops while the password answer is on its way: no reply is no log-in, although the
// answer's own command number (99) is positive, and it is no refused password either.
TEST_F(Login, LinkLostAtThePasswordAnswerFailsTheConnect) {
    SetPasswords("secret", "");
    // The fault sits on the second log-in exchange, so the request before it is still answered
    // normally.
    device.InjectFault(kLoginAnswer, {sim::FaultKind::CutConnection, 1, 0});
    testsupport::LogCapture log;
    EXPECT_FALSE(Connect("secret"));
    // One received frame shows that the connect got past the request and that the password answer
    // was not sent again after the link was lost.
    EXPECT_EQ(Received(kLoginAnswer).size(), 1u);
    EXPECT_EQ(LastError(), "");
    EXPECT_FALSE(log.Logged("CVardo::login - wrong passwd")) << log.text();
    EXPECT_TRUE(log.Logged("CVardo::login - no response from VARDO during login cycle")) << log.text();
}

TEST_F(Login, PasswordTooLongForTheLoginBlockIsRefusedBeforeAnythingIsSent) {
    SetPasswords("secret", "");
    // The password has 15 characters, one more than the limit. The length is checked ahead of the
    // echo too, unlike a missing password, which is noticed only from the echo's answer.
    EXPECT_FALSE(Connect("fifteen-chars!!"));
    EXPECT_EQ(LastError(), "Das Passwort darf h\xF6"
                           "chstens 14 Zeichen lang sein.");
    EXPECT_TRUE(Received(kLoginRequest).empty());
    EXPECT_TRUE(Received(kEcho).empty());
}

TEST_F(Login, PortThatCannotBeConvertedCreatesNoLink) {
    CComPtr<IVardoConnection> connection;
    // Calls IPConnect directly because a port that is no number gives a failing HRESULT. A link
    // that does not open returns S_OK with a null connection instead.
    EXPECT_TRUE(FAILED(vardo->IPConnect(CComBSTR("127.0.0.1"), CComVariant("no port"), CComBSTR(""), &connection)));
    EXPECT_FALSE(connection);
    EXPECT_EQ(device.ConnectionsAccepted(), 0u);
}

TEST_F(Login, UnreachableDeviceSetsTheConnectText) {
    // The port is read while the device still runs; after Stop nothing listens there, so the
    // connect has no peer.
    const std::uint16_t port = device.Port();
    device.Stop();
    CComPtr<IVardoConnection> connection;
    EXPECT_EQ(vardo->IPConnect(CComBSTR("127.0.0.1"), CComVariant(static_cast<INT>(port)), CComBSTR(""), &connection),
              S_OK);
    EXPECT_FALSE(connection);
    EXPECT_EQ(LastError(), "Es konnte keine Verbindung hergestellt werden.");
}

TEST_F(Login, UserIdentificationFollowsTheLogin) {
    // The name must be set before connecting, since the user record is written to the device in
    // the course of the connect.
    ASSERT_EQ(vardo->put_UserName(CComBSTR("tester")), S_OK);
    CComPtr<IVardoConnection> connection = Connect("");
    ASSERT_TRUE(connection);
    const sim::Bytes user = Record(sim::kUserRecord);
    // Guards the reads of bytes 2 and 3 and the text's start at offset 4.
    ASSERT_GE(user.size(), 4u);
    // The number is stored low byte first: 2506 is 0x09CA, so byte 2 holds 0xCA (202) and byte 3
    // holds 0x09, giving 202 + 9 * 256.
    EXPECT_EQ(user[2] | user[3] << 8, 2506);
    const std::string text(user.begin() + 4, user.end());
    // The leading tab makes sure that the name starts a tab-separated field and is not just the
    // tail of a longer word.
    EXPECT_NE(text.find("\ttester"), std::string::npos);
}

// The ISDN link needs CAPI, which the test machine does not have: the link does not open.
TEST_F(Login, IsdnConnectWithoutCapiReportsTheConnectText) {
    CComPtr<IVardoConnection> connection;
    EXPECT_EQ(vardo->ISDNConnect(CComBSTR("0301234"), CComBSTR(""), &connection), S_OK);
    EXPECT_FALSE(connection);
    EXPECT_EQ(LastError(), "Es konnte keine Verbindung hergestellt werden.");
}

TEST_F(Login, SerialLinksThatDoNotOpenReportTheConnectText) {
    const std::uint16_t closedPort = device.Port();
    device.Stop();
    CComPtr<IVardoConnection> connection;
    ASSERT_EQ(vardo->SerialViaTCPConnect(CComBSTR("127.0.0.1"), CComVariant(static_cast<INT>(closedPort)),
                                         CComBSTR("0301234"), CComBSTR(""), CComBSTR("V.34"), CComVariant(1),
                                         CComVariant(9600), CComBSTR("ATZ"), CComBSTR(""), &connection),
              S_OK);
    // The pointer must be null here for a second reason: it is passed by address again below, and
    // CComPtr's operator& expects an empty pointer.
    EXPECT_FALSE(connection);
    EXPECT_EQ(LastError(), "Es konnte keine Verbindung hergestellt werden.");
    // COM200 maps to a serial device that does not exist.
    ASSERT_EQ(
        vardo->RS232Connect(CComBSTR(""), CComVariant(200), CComVariant(9600), CComBSTR(""), CComBSTR(""), &connection),
        S_OK);
    EXPECT_FALSE(connection);
    EXPECT_EQ(LastError(), "Es konnte keine Verbindung hergestellt werden.");
}

// The simulated device plays the proxy as well, so a test installs the proxy handlers on it before
// it connects.
class Proxy : public ApiCore {
protected:
    CComPtr<IVardoConnection> ProxyConnect(const char* user, const char* password, INT deviceNumber) {
        CComPtr<IVardoConnection> connection;
        // S_OK is expected for refused log-ins too; a refusal shows as a null return value and in
        // LastError. EXPECT is used because gtest's ASSERT macros need a function returning void.
        EXPECT_EQ(vardo->ProxyConnect(CComBSTR("127.0.0.1"), CComVariant(static_cast<INT>(device.Port())),
                                      CComBSTR(user), CComBSTR(password), CComVariant(deviceNumber), &connection),
                  S_OK);
        return connection;
    }
};

TEST_F(Proxy, AcceptedLoginGivesAConnectionToTheDevice) {
    sim::InstallProxyHandlers(device, {"operator", "proxypass", 4711, 2});
    CComPtr<IVardoConnection> connection = ProxyConnect("operator", "proxypass", 4711);
    ASSERT_TRUE(connection);
    CComBSTR echo;
    // The echo runs over the link that carried the proxy log-in, so an answer shows that the
    // connection is usable afterwards.
    ASSERT_EQ(connection->Echo(CComBSTR("ping"), &echo), S_OK);
    EXPECT_EQ(Text(echo), "ping");
}

TEST_F(Proxy, EachRefusalSetsItsText) {
    // Pairs the proxy's verdict with the text LastError must give. Several verdicts share a text
    // (-4 and -5, -2 and -10), and -99 covers the fallback for an unknown one.
    struct Case {
        std::int16_t verdict;
        const char* text;
    };
    const Case cases[] = {
        {-1, "Es wurde ein falsches Passwort \xFC"
             "bergeben."},
        {-4, "Es wurde versucht den Login zu umgehen."},
        {-5, "Es wurde versucht den Login zu umgehen."},
        {-2, "Die angegebene Ger\xE4tenummer existiert nicht."},
        {-10, "Die angegebene Ger\xE4tenummer existiert nicht."},
        {-12, "Das angegebene Ger\xE4t ist mit dem Proxy nicht verbunden."},
        {-11, "F\xFCr das angegebene Ger\xE4t besitzen Sie keine Zugriffsrechte."},
        {-13, "Das Ger\xE4t ist besetzt"},
        {-99, "Unbekannte R\xFC"
              "ckmeldung"},
    };
    for (const Case& c : cases) {
        // User, password and device number match in each round, so the verdict alone causes the
        // refusal: with -13, for example, the connect yields null and the text says the device is
        // busy.
        sim::InstallProxyHandlers(device, {"operator", "proxypass", 4711, c.verdict});
        EXPECT_FALSE(ProxyConnect("operator", "proxypass", 4711)) << c.verdict;
        EXPECT_EQ(LastError(), c.text) << c.verdict;
    }
}

TEST_F(Proxy, WrongPasswordAndWrongDeviceAreTheProxysOwnRefusals) {
    // Verdict 2 would accept the log-in, as in the first proxy test, so both refusals come from
    // the handlers comparing the password and the device number.
    sim::InstallProxyHandlers(device, {"operator", "proxypass", 4711, 2});
    EXPECT_FALSE(ProxyConnect("operator", "guessed", 4711));
    EXPECT_EQ(LastError(), "Es wurde ein falsches Passwort \xFC"
                           "bergeben.");
    EXPECT_FALSE(ProxyConnect("operator", "proxypass", 4712));
    EXPECT_EQ(LastError(), "Die angegebene Ger\xE4tenummer existiert nicht.");
}

TEST_F(Proxy, PasswordOutsideTheBlockSendsNothing) {
    sim::InstallProxyHandlers(device, {"operator", "proxypass", 4711, 2});
    // Tries both ends of the allowed length, 0 and 15 characters. An empty password is refused
    // here, whereas a direct connect accepts one if the device has no password.
    EXPECT_FALSE(ProxyConnect("operator", "", 4711));
    EXPECT_FALSE(ProxyConnect("operator", "fifteen-chars!!", 4711));
    EXPECT_TRUE(Received(6000).empty());
}

} // namespace
} // namespace apitest
