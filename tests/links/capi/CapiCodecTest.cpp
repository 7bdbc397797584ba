// The codec against the system's own CAPI utilities: for every message the ISDN library builds,
// the same parameters must give the same bytes.
#include "links/capi/CCapiMessageCodec.h"

#include <capiutils.h>
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

void SetDefault(_cmstruct& nested) {
    nested = CAPI_DEFAULT;
}
void SetDefault(CapiNested& nested) {
    nested = CapiNested::Default;
}

std::vector<BYTE> Number(std::initializer_list<BYTE> prefix, const std::string& digits) {
    std::vector<BYTE> content(prefix);
    content.insert(content.end(), digits.begin(), digits.end());
    return CCapiMessageCodec::MakeStruct(content.data(), content.size());
}

// Parameters shared by the cases; struct members point here.
struct Fixture {
    std::vector<BYTE> called = Number({0x80}, "0301234567");
    std::vector<BYTE> calling = Number({0x00, 0x80}, "4711");
    std::vector<BYTE> longCalled = Number({0x80}, std::string(300, '7'));
    std::vector<BYTE> edgeCalled = Number({0x80}, std::string(254, '1')); // 255 bytes: escaped
    std::vector<BYTE> b3Config = Number({}, "\x01\x02\x03");
    BYTE data[2048];
    Fixture() {
        for (std::size_t i = 0; i < sizeof data; ++i)
            data[i] = static_cast<BYTE>(i * 7);
    }
};

Fixture& Params() {
    static Fixture fixture;
    return fixture;
}

// Each case fills a reset message of either kind through the members both share.
struct Case {
    const char* name;
    BYTE command;
    BYTE subcommand;
    DWORD address;
    std::function<void(_cmsg&)> fillSystem;
    std::function<void(CMSG&)> fillOwn;
};

#define CASE(name, command, subcommand, address, body)                                                                 \
    Case {                                                                                                             \
        name, command, subcommand, address, []([[maybe_unused]] _cmsg & m) body, []([[maybe_unused]] CMSG & m) body    \
    }

const Case kCases[] = {
    CASE("LISTEN_REQ", 0x05, 0x80, 1,
         {
             m.InfoMask = 0x1299;
             m.CIPmask = 0x1FFF03FF;
         }),
    CASE("LISTEN_REQ stop", 0x05, 0x80, 2, {}),
    CASE("LISTEN_REQ X.75", 0x05, 0x80, 1,
         {
             m.InfoMask = 0x1299;
             m.CIPmask = 4;
         }),
    CASE("CONNECT_REQ dial", 0x02, 0x80, 1,
         {
             m.CalledPartyNumber = Params().called.data();
             m.B1protocol = 2;
         }),
    CASE("CONNECT_REQ calling and B3 configuration", 0x02, 0x80, 1,
         {
             m.CIPValue = 2;
             m.CalledPartyNumber = Params().called.data();
             m.CallingPartyNumber = Params().calling.data();
             m.B1protocol = 1;
             m.B2protocol = 1;
             m.B3protocol = 0;
             m.B3configuration = Params().b3Config.data();
         }),
    CASE("CONNECT_REQ long number", 0x02, 0x80, 1, { m.CalledPartyNumber = Params().longCalled.data(); }),
    CASE("CONNECT_REQ 255-byte number", 0x02, 0x80, 1, { m.CalledPartyNumber = Params().edgeCalled.data(); }),
    CASE("CONNECT_REQ default nested", 0x02, 0x80, 1,
         {
             SetDefault(m.BProtocol);
             SetDefault(m.AdditionalInfo);
         }),
    CASE("CONNECT_B3_REQ", 0x82, 0x80, 0x0101, {}),
    CASE("ALERT_REQ", 0x01, 0x80, 0x0201, {}),
    CASE("DATA_B3_REQ", 0x86, 0x80, 0x10101,
         {
             m.Data = Params().data;
             m.DataLength = 2048;
             m.DataHandle = 5;
         }),
    CASE("DISCONNECT_B3_REQ", 0x84, 0x80, 0x10101, {}),
    CASE("DISCONNECT_REQ", 0x04, 0x80, 0x0101, {}),
    CASE("CONNECT_RESP accept", 0x02, 0x83, 0x0201, {}),
    CASE("CONNECT_RESP ignore", 0x02, 0x83, 0x0201, { m.Reject = 1; }),
    CASE("CONNECT_RESP reject", 0x02, 0x83, 0x0301, { m.Reject = 2; }),
    CASE("CONNECT_ACTIVE_RESP", 0x03, 0x83, 0x0101, {}),
    CASE("CONNECT_B3_RESP", 0x82, 0x83, 0x10101, {}),
    CASE("CONNECT_B3_ACTIVE_RESP", 0x83, 0x83, 0x10101, {}),
    CASE("DATA_B3_RESP", 0x86, 0x83, 0x10101, { m.DataHandle = 0xBEEF; }),
    CASE("DISCONNECT_B3_RESP", 0x84, 0x83, 0x10101, {}),
    CASE("DISCONNECT_RESP", 0x04, 0x83, 0x0101, {}),
    CASE("INFO_RESP", 0x08, 0x83, 0x0101, {}),
    CASE("RESET_B3_RESP", 0x87, 0x83, 0x10101, {}),
};

TEST(CapiCodec, EncodesEveryBuiltMessageAsTheSystemUtilities) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        _cmsg system;
        std::memset(&system, 0, sizeof system);
        capi_cmsg_header(&system, 7, c.command, c.subcommand, 0x1234, 0);
        system.adr.adrController = c.address;
        c.fillSystem(system);
        std::vector<BYTE> expected(capi::MessageBufferSize, 0);
        ASSERT_EQ(capi_cmsg2message(&system, expected.data()), 0u);
        expected.resize(expected[0] | expected[1] << 8);

        CMSG own;
        CCapiMessageCodec::Header(own, 7, c.command, c.subcommand, 0x1234, c.address);
        c.fillOwn(own);
        std::vector<BYTE> actual(capi::MessageBufferSize, 0);
        const int length = CCapiMessageCodec::Encode(own, actual.data());
        ASSERT_GT(length, 0);
        actual.resize(length);
        EXPECT_EQ(actual, expected);
    }
}

TEST(CapiCodec, EscapesStructsLongerThan254Bytes) {
    const std::vector<BYTE> content(300, '9');
    const std::vector<BYTE> coded = CCapiMessageCodec::MakeStruct(content.data(), content.size());
    ASSERT_EQ(coded.size(), 303u);
    EXPECT_EQ(coded[0], 0xFF);
    EXPECT_EQ(coded[1] | coded[2] << 8, 300);
    EXPECT_EQ(CCapiMessageCodec::StructSize(coded.data()), 303u);
    const std::vector<BYTE> shortOne = CCapiMessageCodec::MakeStruct(content.data(), 254);
    EXPECT_EQ(shortOne[0], 254);
    EXPECT_EQ(shortOne.size(), 255u);
}

// Builds an indication with the system's utilities and decodes it with the codec.
std::vector<BYTE> SystemMessage(const std::function<void(_cmsg&)>& fill, BYTE command, BYTE subcommand, DWORD address) {
    _cmsg m;
    std::memset(&m, 0, sizeof m);
    capi_cmsg_header(&m, 3, command, subcommand, 9, address);
    fill(m);
    std::vector<BYTE> bytes(capi::MessageBufferSize, 0);
    EXPECT_EQ(capi_cmsg2message(&m, bytes.data()), 0u);
    bytes.resize(bytes[0] | bytes[1] << 8);
    return bytes;
}

TEST(CapiCodec, DecodesIndicationsOfTheSystemUtilities) {
    const std::vector<BYTE> called = Number({0x80}, "12345");
    const std::vector<BYTE> calling = Number({0x00, 0x80}, std::string(280, '6'));
    std::vector<BYTE> bytes = SystemMessage(
        [&](_cmsg& m) {
            m.CIPValue = 2;
            m.CalledPartyNumber = const_cast<BYTE*>(called.data());
            m.CallingPartyNumber = const_cast<BYTE*>(calling.data());
        },
        0x02, 0x82, 0x0201);
    CMSG msg;
    ASSERT_EQ(CCapiMessageCodec::Decode(msg, bytes.data()), 0u);
    EXPECT_EQ(msg.Command, 0x02);
    EXPECT_EQ(msg.Subcommand, 0x82);
    EXPECT_EQ(msg.Messagenumber, 9);
    EXPECT_EQ(msg.adr, 0x0201u);
    EXPECT_EQ(msg.CIPValue, 2);
    ASSERT_NE(msg.CalledPartyNumber, nullptr);
    EXPECT_EQ(std::vector<BYTE>(msg.CalledPartyNumber, msg.CalledPartyNumber + called.size()), called);
    ASSERT_NE(msg.CallingPartyNumber, nullptr);
    EXPECT_EQ(CCapiMessageCodec::StructSize(msg.CallingPartyNumber), calling.size());
    EXPECT_EQ(msg.CalledPartySubaddress, nullptr);

    BYTE payload[3] = {1, 2, 3};
    bytes = SystemMessage(
        [&](_cmsg& m) {
            m.Data = payload;
            m.DataLength = 3;
            m.DataHandle = 42;
            m.Flags = 0x10;
        },
        0x86, 0x82, 0x10201);
    ASSERT_EQ(CCapiMessageCodec::Decode(msg, bytes.data()), 0u);
    EXPECT_EQ(msg.Data, payload);
    EXPECT_EQ(msg.DataLength, 3);
    EXPECT_EQ(msg.DataHandle, 42);
    EXPECT_EQ(msg.Flags, 0x10);
}

TEST(CapiCodec, RefusesMessagesThatLieAboutTheirLength) {
    const std::vector<BYTE> called = Number({0x80}, "12345");
    const std::vector<BYTE> good =
        SystemMessage([&](_cmsg& m) { m.CalledPartyNumber = const_cast<BYTE*>(called.data()); }, 0x02, 0x82, 0x0201);
    struct Damage {
        const char* name;
        std::function<void(std::vector<BYTE>&)> apply;
    };
    const Damage damages[] = {
        {"length below header and address", [](std::vector<BYTE>& b) { b[0] = 11; }},
        {"length beyond the message buffer",
         [](std::vector<BYTE>& b) {
             b[0] = 0x01;
             b[1] = 0x24;
         }},
        {"struct longer than the message", [](std::vector<BYTE>& b) { b[14] = 200; }},
        {"escaped struct longer than the message", [](std::vector<BYTE>& b) { b[14] = 0xFF; }},
        {"unknown command", [](std::vector<BYTE>& b) { b[4] = 0x7E; }},
        {"message ends inside a word", [](std::vector<BYTE>& b) { b[0] = 13; }},
    };
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.name);
        std::vector<BYTE> bytes = good;
        bytes.resize(capi::MessageBufferSize, 0);
        damage.apply(bytes);
        CMSG msg;
        EXPECT_EQ(CCapiMessageCodec::Decode(msg, bytes.data()), CCapiMessageCodec::IllegalMessage);
    }
}

TEST(CapiCodec, RefusesToEncodeUnknownMessages) {
    CMSG msg;
    CCapiMessageCodec::Header(msg, 1, 0x02, 0x84, 0, 1);
    std::vector<BYTE> out(capi::MessageBufferSize);
    EXPECT_EQ(CCapiMessageCodec::Encode(msg, out.data()), -1);
}

} // namespace
