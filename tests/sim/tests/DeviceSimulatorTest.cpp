// The simulator checked on its own, with a raw socket as the client and python3 as the
// reference checksum, so that the link tests can rely on it.
#include "ApiCoreHandlers.h"
#include "DeviceSimulator.h"
#include "RouterState.h"
#include "PythonCrc.h"
#include "DevicesimProcess.h"
#include "RawClient.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdio>
#include <random>
#include <string>

namespace {

using sim::Bytes;
using simtest::RawClient;

// The characters become payload bytes one for one, without a terminating zero, so "abc" gives
// three bytes.
Bytes Text(const std::string& text) {
    return Bytes(text.begin(), text.end());
}

TEST(SimFrame, EncodesTheHeaderOfTheFrameExample) {
    // Two-byte numbers go low byte first: code 100 is 0x64 0x00 and the payload length 3 is 0x03
    // 0x00 at offsets 6 and 7. The payload follows the twelve header bytes directly.
    const Bytes expected{0x23, 0x00, 0x00, 0x00, 0x64, 0x00, 0x03, 0x00, 0x00, 0xD6, 0x9D, 0x23, 'a', 'b', 'c'};
    EXPECT_EQ(sim::EncodeSimFrame(sim::MakeSimFrame(100, Text("abc"))), expected);
    // 0x31C3 is the usual check value of CRC-16/XMODEM for these nine digits, so a wrong
    // polynomial, start value or bit order shows here without python3.
    EXPECT_EQ(sim::SimCrc16(Text("123456789")), 0x31C3);
}

TEST(SimFrame, CrcAgreesWithPythonOnRandomPayloads) {
    // The fixed seed gives the same payloads on every run, so a mismatch can be reproduced.
    std::mt19937 random(2033);
    std::vector<Bytes> payloads;
    for (std::size_t length : {1u, 2u, 17u, 255u, 1024u}) {
        // The reference holds only until the next emplace_back, which may move the vector's
        // elements; it is filled within the same pass for that reason.
        Bytes& payload = payloads.emplace_back(length);
        for (auto& byte : payload)
            byte = static_cast<std::uint8_t>(random());
    }
    const auto references = testsupport::PythonCrcHqx(payloads);
    // Has to be an ASSERT, because the loop below dereferences the optional.
    ASSERT_TRUE(references.has_value()) << "python3 not available";
    for (std::size_t i = 0; i < payloads.size(); ++i)
        EXPECT_EQ(sim::SimCrc16(payloads[i]), (*references)[i]) << "length " << payloads[i].size();
}

TEST(SimFrame, TakeSkipsGarbageAndWaitsForTheWholeFrame) {
    const Bytes wire = sim::EncodeSimFrame(sim::MakeSimFrame(7, Text("hello"), 9));
    // The frame lacks its last byte, the "o" of "hello", and gets three bytes in front that are no
    // '#'.
    Bytes buffer(wire.begin(), wire.end() - 1);
    buffer.insert(buffer.begin(), {0x01, 0x02, 0x03});
    std::size_t skipped = 0;
    EXPECT_FALSE(sim::TakeSimFrame(buffer, skipped));
    // The garbage is counted and dropped even though no frame came out. The incomplete frame
    // itself has to stay in the buffer, since the one byte added next must complete it.
    EXPECT_EQ(skipped, 3u);
    buffer.push_back(wire.back());
    const auto frame = sim::TakeSimFrame(buffer, skipped);
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->code, 7);
    EXPECT_EQ(frame->sequenceId, 9);
    EXPECT_EQ(frame->payload, Text("hello"));
    EXPECT_TRUE(buffer.empty());
}

TEST(DeviceSimulator, EchoesWithTheRequestsAddressesAndSequenceId) {
    sim::DeviceSimulator device;
    ASSERT_TRUE(device.Start());
    RawClient client(device.Port());
    ASSERT_TRUE(client.Connected());
    // After the payload come sequence ID 42, address 3 and own address 4. They all differ, so a
    // reply that swapped or dropped one would fail below.
    Bytes request = sim::EncodeSimFrame(sim::MakeSimFrame(100, Text("00"), 42, 3, 4));
    request.insert(request.begin(), {0x11, 0x22}); // garbage the device skips
    // The cut after seven bytes falls inside the header: two bytes of garbage and five of the
    // twelve header bytes. The device has to keep an unfinished header until the rest arrives.
    client.Send(Bytes(request.begin(), request.begin() + 7));
    client.Send(Bytes(request.begin() + 7, request.end()));
    const auto reply = client.ReadFrame();
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->code, 1);
    EXPECT_EQ(reply->payload, Text("00"));
    EXPECT_EQ(reply->sequenceId, 42);
    EXPECT_EQ(reply->address, 3);
    EXPECT_EQ(reply->ownAddress, 4);
    EXPECT_EQ(reply->crc, sim::SimCrc16(Text("00")));
    EXPECT_EQ(device.SkippedBytes(), 2u);
    ASSERT_EQ(device.Requests().size(), 1u);
}

TEST(DeviceSimulator, HandlerTableIsExtendedByOneRegistration) {
    sim::DeviceSimulator device;
    // Both handlers work on the one DeviceState, which is how the payload stored by 501 becomes
    // the answer to 401.
    device.SetHandler(501, [](const sim::SimFrame& request, sim::DeviceState& state) {
        state.records[501] = request.payload;
        return std::optional<sim::SimReply>(sim::SimReply{1, {}});
    });
    device.SetHandler(401, [](const sim::SimFrame&, sim::DeviceState& state) {
        return std::optional<sim::SimReply>(sim::SimReply{1, state.records[501]});
    });
    ASSERT_TRUE(device.Start());
    RawClient client(device.Port());
    client.Send(sim::EncodeSimFrame(sim::MakeSimFrame(501, Text("xyz"))));
    // Waiting for this answer before asking 401 makes sure that the record has been written.
    ASSERT_TRUE(client.ReadFrame());
    client.Send(sim::EncodeSimFrame(sim::MakeSimFrame(401, {})));
    const auto reply = client.ReadFrame();
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->payload, Text("xyz"));
    // No handler is registered for 999. Such a request is still answered, with code 0 and no
    // payload, so a client need not run into its timeout.
    client.Send(sim::EncodeSimFrame(sim::MakeSimFrame(999, Text("?"))));
    const auto unknown = client.ReadFrame();
    ASSERT_TRUE(unknown);
    EXPECT_EQ(unknown->code, 0);
    EXPECT_TRUE(unknown->payload.empty());
}

TEST(DeviceSimulator, ARouterAnswersThroughTheSubDeviceAtTheFramesAddress) {
    sim::DeviceSimulator device;
    sim::InstallApiCoreHandlers(device);
    sim::NetworkSettings router;
    router.hostName = "router";
    sim::NetworkSettings behind;
    behind.hostName = "behind";
    device.WithState([&](sim::DeviceState& state) {
        state.records[sim::kNetworkSettingsRecord] = sim::EncodeNetworkSettings(router);
    });
    // The returned pointer leads to the sub-device's own state, which is changed further down
    // while the device is running.
    const auto subDevice = sim::AddSubDevice(device, 5, behind);
    ASSERT_TRUE(device.Start());
    RawClient client(device.Port());
    // The short wait of 300 ms bounds the one request here that is expected to get no answer.
    const auto ask = [&](std::uint16_t code, std::uint8_t address) {
        client.Send(sim::EncodeSimFrame(sim::MakeSimFrame(code, Text("1"), 1, address)));
        return client.ReadFrame(nullptr, 300);
    };
    const auto own = ask(sim::kNetworkSettingsRecord, 0);
    ASSERT_TRUE(own);
    EXPECT_EQ(own->payload, sim::EncodeNetworkSettings(router));
    const auto routed = ask(sim::kNetworkSettingsRecord, 5);
    ASSERT_TRUE(routed);
    EXPECT_EQ(routed->address, 5);
    EXPECT_EQ(routed->payload, sim::EncodeNetworkSettings(behind));
    // The sub-device's own state decides: with a password and no log-in it refuses the echo.
    device.WithState([&](sim::DeviceState&) { subDevice->records[sim::kAdminPassword] = Text("pw"); });
    const auto refused = ask(100, 5);
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->code, 999);
    // An address without a sub-device gives silence, not an error frame. The echo after it shows
    // that the connection stays usable.
    EXPECT_FALSE(ask(100, 6)) << "no sub-device at address 6";
    // Address 0 is the router itself; the password was set in the sub-device's records only, so
    // the router still echoes.
    const auto echo = ask(100, 0);
    ASSERT_TRUE(echo);
    EXPECT_EQ(echo->payload, Text("1"));
}

// `answered` tells whether a whole frame must come back; it selects both the waiting time and the
// checks on the reply.
struct FaultCase {
    const char* name;
    sim::FaultKind kind;
    bool answered;
};

TEST(DeviceSimulator, InjectedFaultsShapeTheAnswerOnTheWire) {
    const FaultCase cases[] = {
        {"no answer", sim::FaultKind::NoAnswer, false},
        {"cut connection", sim::FaultKind::CutConnection, false},
        {"wrong crc", sim::FaultKind::WrongCrc, true},
        {"wrong sequence id", sim::FaultKind::WrongSequenceId, true},
        {"garbage", sim::FaultKind::GarbageBeforeHeader, true},
        {"split", sim::FaultKind::SplitFrame, true},
        {"late", sim::FaultKind::LateAnswer, true},
    };
    const Bytes payload = Text("payload");
    for (const FaultCase& each : cases) {
        SCOPED_TRACE(each.name);
        sim::DeviceSimulator device;
        device.InjectFault(100, {each.kind, 1, 30});
        ASSERT_TRUE(device.Start());
        RawClient client(device.Port());
        client.Send(sim::EncodeSimFrame(sim::MakeSimFrame(100, payload, 5)));
        Bytes wire;
        // Where no answer is due, 300 ms of silence is enough; the other kinds get five seconds,
        // which leaves room for the split and the late answer.
        const auto reply = client.ReadFrame(&wire, each.answered ? 5000 : 300);
        ASSERT_EQ(reply.has_value(), each.answered);
        if (each.answered) {
            EXPECT_EQ(reply->payload, payload);
            // Each comparison must be true for every kind but the one it names, and false for that
            // one. A frame with a wrong CRC gets this far because TakeSimFrame hands it out
            // without rejecting it.
            EXPECT_EQ(reply->crc == sim::SimCrc16(payload), each.kind != sim::FaultKind::WrongCrc);
            EXPECT_EQ(reply->sequenceId == 5, each.kind != sim::FaultKind::WrongSequenceId);
            // `wire` still has the bytes that ReadFrame skipped in its copy, so garbage before the
            // '#' is visible only here.
            EXPECT_EQ(wire.front() == '#', each.kind != sim::FaultKind::GarbageBeforeHeader);
        }
        // The fault was for one request: the next one is answered normally, on a new connection
        // after a cut.
        RawClient again(device.Port());
        RawClient& next = each.kind == sim::FaultKind::CutConnection ? again : client;
        next.Send(sim::EncodeSimFrame(sim::MakeSimFrame(100, payload, 6)));
        const auto normal = next.ReadFrame();
        ASSERT_TRUE(normal);
        // ID 6 proves that this answers the second request and is no leftover of the first, which
        // carried 5.
        EXPECT_EQ(normal->sequenceId, 6);
    }
}

TEST(DeviceSimulator, OversizeAndShortPayloadHeadersPromiseMoreThanFollows) {
    for (sim::FaultKind kind : {sim::FaultKind::OversizeLength, sim::FaultKind::ShortPayload}) {
        sim::DeviceSimulator device;
        device.InjectFault(100, {kind, 1, 0});
        ASSERT_TRUE(device.Start());
        RawClient client(device.Port());
        client.Send(sim::EncodeSimFrame(sim::MakeSimFrame(100, Text("abcdef"))));
        Bytes wire;
        EXPECT_FALSE(client.ReadFrame(&wire, 300)); // the frame never completes
        std::size_t skipped = 0;
        Bytes partial = wire;
        EXPECT_FALSE(sim::TakeSimFrame(partial, skipped));
        // Guards the reads at offsets 6 and 7 and keeps the unsigned subtraction below from
        // wrapping.
        ASSERT_GE(partial.size(), sim::kSimHeaderLength);
        // The announced length is put together low byte first: 0x01 and 0x80 give 0x8001, that is
        // 32769.
        const unsigned announced = partial[6] | (partial[7] << 8);
        EXPECT_GT(announced, partial.size() - sim::kSimHeaderLength);
        if (kind == sim::FaultKind::OversizeLength) {
            EXPECT_EQ(announced, 0x8001u);
        }
    }
}

TEST(DeviceSimulatorProgram, PrintsItsPortAnswersAndStopsOnTerm) {
    // Port 0 lets the system pick a free port, so the real one has to be read from the program's
    // first line.
    simtest::DevicesimProcess program({"--port", "0"});
    const auto port = program.ReadPort();
    ASSERT_TRUE(port);
    {
        // The inner block closes this connection before the program is told to stop.
        RawClient client(static_cast<std::uint16_t>(*port));
        ASSERT_TRUE(client.Connected());
        client.Send(sim::EncodeSimFrame(sim::MakeSimFrame(100, Text("ping"))));
        const auto reply = client.ReadFrame();
        ASSERT_TRUE(reply);
        EXPECT_EQ(reply->payload, Text("ping"));
    }
    const int status = program.Stop();
    // WIFEXITED holds only when the program ends by itself after SIGTERM; a process killed by the
    // signal's default action would fail here.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

} // namespace
