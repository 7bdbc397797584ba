// CZukCAPI20 against the fake CAPI driver: dialling, data, listening by MSN, refused and second
// calls, clearing, and a machine without CAPI.
#include "Wait.h"
#include "CapiTestSupport.h"
#include "FakeCapi.h"

#include <gtest/gtest.h>

#include <capiutils.h>

#include <cstring>
#include <numeric>

namespace {

using capitest::RecordingLink;
using Bytes = std::vector<std::uint8_t>;

constexpr std::uint8_t kConnect = 0x02, kConnectActive = 0x03, kDisconnect = 0x04, kListen = 0x05, kAlert = 0x01;
constexpr std::uint8_t kConnectB3 = 0x82, kDisconnectB3 = 0x84, kDataB3 = 0x86;
constexpr std::uint8_t kReq = 0x80, kResp = 0x83;

// The digits of the called-party struct of a CONNECT_REQ (after the CIP value and type octet).
std::string CalledDigits(const fakecapi::Message& m) {
    const std::size_t length = m.bytes.at(14);
    return std::string(m.bytes.begin() + 16, m.bytes.begin() + 15 + length);
}

class CapiLink : public ::testing::Test {
protected:
    void SetUp() override {
        fakecapi::Reset(Options());
        capitest::UseCapiLibrary(FAKECAPI_LIBRARY);
    }
    virtual fakecapi::Options Options() { return {}; }

    // Dials and waits for the data connection.
    void DialAndConnect(RecordingLink& link) {
        ASSERT_TRUE(link.Initialize());
        ASSERT_TRUE(link.Dial(-1, "X.75", "0301234567"));
        ASSERT_TRUE(link.WaitForEvents(1));
        ASSERT_EQ(link.Events(), std::vector<std::string>{"connect"});
        ASSERT_TRUE(link.IsConnected());
    }
};

TEST_F(CapiLink, LastErrorBeforeInitializeAndWriteBeforeConnect) {
    RecordingLink link;
    EXPECT_EQ(link.getLastCapiError(), "CAPI not initialized");
    EXPECT_FALSE(link.Dial(0, "", "123"));
    EXPECT_EQ(link.WriteData(reinterpret_cast<const BYTE*>("x"), 1), 0);
    ASSERT_TRUE(link.Initialize());
    EXPECT_EQ(link.WriteData(reinterpret_cast<const BYTE*>("x"), 1), 0);
    EXPECT_FALSE(link.IsConnected());
}

TEST_F(CapiLink, DialsConnectsSendsInBlocksAndHangsUp) {
    Bytes farEndGot;
    fakecapi::SetFarEnd([&](const Bytes& block) {
        farEndGot.insert(farEndGot.end(), block.begin(), block.end());
        return farEndGot.size() == 5000 ? Bytes(3000, 0x5A) : Bytes();
    });
    RecordingLink link;
    DialAndConnect(link);

    const auto dials = fakecapi::Received(kConnect, kReq);
    ASSERT_EQ(dials.size(), 1u);
    EXPECT_EQ(dials[0].address, 1u); // controller 1
    EXPECT_EQ(CalledDigits(dials[0]), "0301234567");
    EXPECT_EQ(fakecapi::Received(kConnectB3, kReq).size(), 1u);

    Bytes payload(5000);
    std::iota(payload.begin(), payload.end(), 0);
    EXPECT_EQ(link.WriteData(payload.data(), static_cast<int>(payload.size())), 5000);
    const auto blocks = fakecapi::Received(kDataB3, kReq);
    ASSERT_EQ(blocks.size(), 3u);
    const std::size_t sizes[] = {2048, 2048, 904};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(blocks[i].data.size(), sizes[i]);
        EXPECT_EQ(blocks[i].Word(18), i); // data handles 0, 1, 2
    }
    EXPECT_EQ(farEndGot, payload);

    // The reply arrives in blocks of the registered length, each acknowledged.
    ASSERT_TRUE(link.WaitForData(3000));
    EXPECT_EQ(link.Data(), Bytes(3000, 0x5A));
    EXPECT_TRUE(testsupport::WaitUntil([] { return fakecapi::Received(kDataB3, kResp).size() == 2; }));

    EXPECT_TRUE(link.Hangup());
    ASSERT_TRUE(link.WaitForEvents(2));
    EXPECT_EQ(link.Events(), (std::vector<std::string>{"connect", "disconnect"}));
    EXPECT_FALSE(link.IsConnected());
    // The B3 link goes first, then the call.
    EXPECT_EQ(fakecapi::Received(kDisconnectB3, kReq).size(), 1u);
    EXPECT_EQ(fakecapi::Received(kDisconnect, kReq).size(), 1u);
    link.CloseCapi();
    EXPECT_EQ(fakecapi::Registrations(), 0);
}

TEST_F(CapiLink, FarEndClearingTheB3LinkMakesThisSideClearTheCall) {
    RecordingLink link;
    DialAndConnect(link);
    fakecapi::FarEndHangsUp();
    ASSERT_TRUE(link.WaitForEvents(2));
    EXPECT_EQ(link.Events(), (std::vector<std::string>{"connect", "disconnect"}));
    EXPECT_EQ(fakecapi::Received(kDisconnect, kReq).size(), 1u);
    EXPECT_TRUE(link.Errors().empty());
}

class RefusingExchange : public CapiLink {
protected:
    fakecapi::Options Options() override {
        fakecapi::Options options;
        options.refuseNextConnects = 1;
        options.connectConfInfo = 0x2003; // out of PLCI
        return options;
    }
};

TEST_F(RefusingExchange, RefusedConnectReportsDisconnectThenErrorAndRedialWorks) {
    RecordingLink link;
    ASSERT_TRUE(link.Initialize());
    EXPECT_TRUE(link.Dial(-1, "X.75", "111"));
    ASSERT_TRUE(link.WaitForEvents(2));
    EXPECT_EQ(link.Events(), (std::vector<std::string>{"disconnect", "error"}));
    ASSERT_EQ(link.Errors().size(), 1u);
    EXPECT_NE(link.Errors()[0].find("0x2003"), std::string::npos) << link.Errors()[0];
    EXPECT_FALSE(link.IsConnected());

    EXPECT_TRUE(link.Dial(-1, "X.75", "222"));
    ASSERT_TRUE(link.WaitForEvents(3));
    EXPECT_EQ(link.Events().back(), "connect");
    EXPECT_TRUE(link.IsConnected());
}

// The Reject value of the CONNECT_RESP that answered the call of `plci`; -1 when none came.
int RejectOf(std::uint32_t plci) {
    for (const auto& m : fakecapi::Received(kConnect, kResp)) {
        if (m.address == plci)
            return m.Word(12);
    }
    return -1;
}

TEST_F(CapiLink, ListensByMsnAndRefusesASecondCall) {
    RecordingLink link;
    ASSERT_TRUE(link.Initialize());
    ASSERT_TRUE(link.Listen(0, "x.75", "5551"));
    const auto listens = fakecapi::Received(kListen, kReq);
    ASSERT_EQ(listens.size(), 1u);
    EXPECT_EQ(listens[0].Dword(12), 0x1299u); // info mask
    EXPECT_EQ(listens[0].Dword(16), 4u);      // unrestricted digital information only

    const std::uint32_t first = fakecapi::IncomingCall("5551", "0307654321");
    ASSERT_TRUE(link.WaitForEvents(1));
    EXPECT_EQ(link.Events(), std::vector<std::string>{"connect"});
    EXPECT_EQ(RejectOf(first), 0);
    EXPECT_EQ(link.GetCallingNumber(), CString("0307654321"));
    EXPECT_EQ(fakecapi::Received(kAlert, kReq).size(), 1u);
    EXPECT_EQ(fakecapi::Received(kConnectActive, kResp).size(), 1u);

    const std::uint32_t second = fakecapi::IncomingCall("5551", "0309999");
    ASSERT_TRUE(testsupport::WaitUntil([&] { return RejectOf(second) != -1; }));
    EXPECT_EQ(RejectOf(second), 2);
    // The exchange clears the refused call; that must not touch the call in progress.
    ASSERT_TRUE(testsupport::WaitUntil([] { return fakecapi::Received(kDisconnect, kResp).size() == 1; }));
    ASSERT_TRUE(testsupport::WaitUntil([] { return fakecapi::Pending() == 0; }));
    EXPECT_TRUE(link.IsConnected());
    EXPECT_EQ(link.Events(), std::vector<std::string>{"connect"});
    EXPECT_EQ(link.GetCallingNumber(), CString("0307654321")); // not the refused caller's

    const BYTE hello[] = {'h', 'i'};
    EXPECT_EQ(link.WriteData(hello, 2), 2);
    EXPECT_TRUE(link.Hangup());
    ASSERT_TRUE(link.WaitForEvents(2));
    EXPECT_EQ(link.Events().back(), "disconnect");
    EXPECT_EQ(link.GetCallingNumber(), CString());
}

TEST_F(CapiLink, CallForAnotherMsnIsIgnoredAndFreesTheSlot) {
    RecordingLink link;
    ASSERT_TRUE(link.Initialize());
    ASSERT_TRUE(link.Listen(0, "ANY", "5551"));
    EXPECT_EQ(fakecapi::Received(kListen, kReq).at(0).Dword(16), 0x1FFF03FFu);

    const std::uint32_t stranger = fakecapi::IncomingCall("5552", "0301");
    ASSERT_TRUE(testsupport::WaitUntil([&] { return RejectOf(stranger) != -1; }));
    EXPECT_EQ(RejectOf(stranger), 1); // ignore call
    EXPECT_EQ(link.GetCallingNumber(), CString());
    EXPECT_TRUE(fakecapi::Received(kAlert, kReq).empty());

    const std::uint32_t ours = fakecapi::IncomingCall("5551", "0302");
    ASSERT_TRUE(link.WaitForEvents(1));
    EXPECT_EQ(RejectOf(ours), 0);
    EXPECT_TRUE(link.IsConnected());
}

TEST_F(CapiLink, EmptyMsnAcceptsEveryCallAndStopEndsListening) {
    RecordingLink link;
    ASSERT_TRUE(link.Initialize());
    ASSERT_TRUE(link.Listen(0, "X.75", ""));
    const std::uint32_t call = fakecapi::IncomingCall("777", ""); // number withheld
    ASSERT_TRUE(link.WaitForEvents(1));
    EXPECT_EQ(RejectOf(call), 0);
    EXPECT_EQ(link.GetCallingNumber(), CString());

    ASSERT_TRUE(link.Listen(0, "stop", ""));
    const auto listens = fakecapi::Received(kListen, kReq);
    ASSERT_EQ(listens.size(), 2u);
    EXPECT_EQ(listens[1].Dword(12), 0u);
    EXPECT_EQ(listens[1].Dword(16), 0u);
}

// Every message the library puts is one the system's utilities read and write back unchanged.
TEST_F(CapiLink, EveryPutMessageRoundTripsThroughTheSystemUtilities) {
    fakecapi::SetFarEnd([](const Bytes& block) { return block; });
    RecordingLink link;
    DialAndConnect(link);
    const BYTE data[] = {1, 2, 3, 4};
    EXPECT_EQ(link.WriteData(data, 4), 4);
    ASSERT_TRUE(link.WaitForData(4));
    link.Hangup();
    ASSERT_TRUE(link.WaitForEvents(2));
    link.CloseCapi();
    for (const auto& m : fakecapi::Received()) {
        SCOPED_TRACE(testing::Message() << std::hex << int(m.command) << "/" << int(m.subcommand));
        _cmsg parsed;
        std::memset(&parsed, 0, sizeof parsed);
        Bytes raw = m.bytes;
        ASSERT_EQ(capi_message2cmsg(&parsed, raw.data()), 0u);
        Bytes again(9216, 0);
        ASSERT_EQ(capi_cmsg2message(&parsed, again.data()), 0u);
        again.resize(again[0] | again[1] << 8);
        EXPECT_EQ(again, m.bytes);
    }
}

struct FailureCase {
    const char* name;
    fakecapi::Options options;
    const char* library;
    const char* lastError;
    int registrationsAfter;
};

fakecapi::Options NotInstalled() {
    fakecapi::Options o;
    o.installed = false;
    return o;
}
fakecapi::Options RegisterFails() {
    fakecapi::Options o;
    o.registerError = 0x1001;
    return o;
}
fakecapi::Options NoController() {
    fakecapi::Options o;
    o.controllers = 0;
    return o;
}

TEST(CapiLinkFailures, InitializeFailsCleanlyWithTheReason) {
    const FailureCase cases[] = {
        {"no CAPI library", {}, "/nonexistent/libcapi20.so.3", "CAPI not installed", 0},
        {"driver not installed", NotInstalled(), FAKECAPI_LIBRARY, "ISDN-driver not installed", 0},
        {"registration refused", RegisterFails(), FAKECAPI_LIBRARY, "Error registering the application", 0},
        {"no controller", NoController(), FAKECAPI_LIBRARY, "No ISDN-controller installed", 0},
    };
    for (const FailureCase& c : cases) {
        SCOPED_TRACE(c.name);
        fakecapi::Reset(c.options);
        capitest::UseCapiLibrary(c.library);
        RecordingLink link;
        EXPECT_FALSE(link.Initialize());
        EXPECT_EQ(link.getLastCapiError(), c.lastError);
        EXPECT_FALSE(link.Dial(-1, "X.75", "123"));
        EXPECT_FALSE(link.Listen(0, "X.75", "123"));
        EXPECT_EQ(link.WriteData(reinterpret_cast<const BYTE*>("x"), 1), 0);
        EXPECT_FALSE(link.IsConnected());
        EXPECT_EQ(fakecapi::Registrations(), c.registrationsAfter);
        link.CloseCapi();
    }
}

// An optional entry point may be missing; a required one makes the driver unusable.
TEST(CapiLinkFailures, DriverLoadsOnlyWithEveryRequiredEntryPoint) {
    struct Case {
        const char* library;
        bool loads;
    };
    const Case cases[] = {{FAKECAPI_NOSERIAL_LIBRARY, true}, {FAKECAPI_NOREGISTER_LIBRARY, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.library);
        capitest::UseCapiLibrary(c.library);
        RecordingLink link;
        EXPECT_EQ(link.Initialize(), c.loads);
        link.CloseCapi();
    }
}

} // namespace
