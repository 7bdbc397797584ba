// The device frame: the bytes it writes, the sequence ids, and the header and frame checks.
#include "devicecom/link/NYXQVProtocolFrame.h"
#include "devicecom/link/CVardoCommon.h"
#include "PythonCrc.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace {

using QXL_VARDO::NYXProtocolFrame;
using QXL_VARDO::NYXQVProtocolFrame;

// Goes by the stored length and not by a terminator, because a frame header contains zero bytes.
std::string Bytes(const zuk::DString& text) {
    return std::string(text.getstr(), static_cast<std::size_t>(text.laenge()));
}

zuk::DString FromBytes(const std::string& bytes) {
    return zuk::DString(bytes.data(), static_cast<long>(bytes.size()));
}

// A received frame with the given header fields, its CRC computed unless given.
std::string Reply(const std::string& payload, unsigned code, unsigned sequenceId, int crc = -1) {
    // The CRC covers the payload alone and starts from 0. The default of -1 lies outside the
    // 16-bit range, so a test can force any CRC, 0 included.
    const auto computed = NYXProtocolFrame::CalcCRC16(static_cast<DWORD>(payload.size()),
                                                      reinterpret_cast<const BYTE*>(payload.data()), 0);
    const unsigned value = crc < 0 ? computed : static_cast<unsigned>(crc);
    // Code, length and CRC take two bytes each, low byte first, and the sequence id one byte at
    // offset 8. The three bytes after the first '#' stay 0.
    std::string frame = {'#',
                         0,
                         0,
                         0,
                         char(code & 0xFF),
                         char(code >> 8),
                         char(payload.size() & 0xFF),
                         char(payload.size() >> 8),
                         char(sequenceId),
                         char(value & 0xFF),
                         char(value >> 8),
                         '#'};
    return frame + payload;
}

TEST(Frame, BuildFrameWritesTheHeaderOfTheExample) {
    NYXQVProtocolFrame frame;
    zuk::DString payload("abc");
    // BuildFrame works in place: the string that held the payload holds header and payload
    // afterwards.
    frame.BuildFrame(payload, 100, 0, 0);
    // Code 100 becomes 64 00, length 3 becomes 03 00, and the CRC 0x9DD6 becomes D6 9D. The id is
    // 0 because no firmware number is set. The literal is split before "abc" since those letters
    // would otherwise be read as further digits of \x23, and the 15 is given because of the zero
    // bytes.
    EXPECT_EQ(Bytes(payload), std::string("\x23\x00\x00\x00\x64\x00\x03\x00\x00\xD6\x9D\x23"
                                          "abc",
                                          15));
}

TEST(Frame, BuildFrameWritesAddressesCodeAndEmptyPayloadCrc) {
    NYXQVProtocolFrame frame;
    zuk::DString payload;
    frame.BuildFrame(payload, 0x1234, 7, 9);
    // The arguments 7 and 9 land at offsets 1 and 2, and the code 0x1234 as 34 12. With no payload
    // the CRC stays at its start value 0.
    EXPECT_EQ(Bytes(payload), std::string("#\x07\x09\x00\x34\x12\x00\x00\x00\x00\x00#", 12));
}

TEST(Frame, CrcCheckValueAndPythonAgreeOnRandomPayloads) {
    const std::string check = "123456789";
    // 0x31C3 is the published check value for these nine digits of the CRC with polynomial 0x1021
    // and start value 0, the one Python offers as crc_hqx.
    EXPECT_EQ(NYXProtocolFrame::CalcCRC16(9, reinterpret_cast<const BYTE*>(check.data()), 0), 0x31C3);
    // With length 0 the start value comes back unchanged and the null pointer is accepted.
    EXPECT_EQ(NYXProtocolFrame::CalcCRC16(0, nullptr, 0x1D0F), 0x1D0F);

    // The fixed seed gives the same payloads in every run, so a mismatch can be repeated.
    std::mt19937 random(2034);
    std::vector<std::vector<std::uint8_t>> payloads;
    for (std::size_t length : {1u, 3u, 64u, 511u, 2048u}) {
        std::vector<std::uint8_t>& payload = payloads.emplace_back(length);
        for (auto& byte : payload)
            byte = static_cast<std::uint8_t>(random());
    }
    // One reference for each payload, in the same order. The result is empty when Python could not
    // be run, and the assertion ends the test before it is dereferenced.
    const auto references = testsupport::PythonCrcHqx(payloads);
    ASSERT_TRUE(references) << "python3 not available";
    QXL_VARDO::CVardoCommon common;
    for (std::size_t i = 0; i < payloads.size(); ++i) {
        const std::vector<std::uint8_t>& payload = payloads[i];
        const auto length = static_cast<DWORD>(payload.size());
        const WORD reference = (*references)[i];
        EXPECT_EQ(NYXProtocolFrame::CalcCRC16(length, payload.data(), 0), reference) << "length " << length;
        // Continued from a start value, in two pieces.
        const DWORD half = length / 2;
        // The CRC of the first piece is the start value of the second. Odd lengths split unevenly:
        // 511 into 255 and 256, and 1 into 0 and 1, where the first call has nothing to read.
        const WORD first = common.CalcCRC16Bytes(half, payload.data(), 0);
        EXPECT_EQ(common.CalcCRC16Bytes(length - half, payload.data() + half, first), reference) << "length " << length;
    }
}

TEST(Frame, SequenceIdsStartAtTwoFromFirmware2033AndWrapAfter254) {
    NYXQVProtocolFrame frame;
    // Builds a whole frame to get at its id, so each call also moves the counter on. Offset 8 of
    // the header holds the id.
    const auto sequenceIdOfNextFrame = [&frame] {
        zuk::DString payload("x");
        frame.BuildFrame(payload, 1, 0, 0);
        return static_cast<BYTE>(payload[8]);
    };
    // Below 2033 the frames carry id 0, which the counted ids never use.
    frame.SetFirmwareNumber(2032);
    EXPECT_EQ(sequenceIdOfNextFrame(), 0);
    frame.SetFirmwareNumber(2033);
    EXPECT_EQ(sequenceIdOfNextFrame(), 2);
    // Uses up the ids to 254 so that the next one falls on the wrap: 254 is followed by 1,
    // skipping 255 and 0. The assertion stops at the first wrong id instead of reporting all that
    // follow.
    for (int expected = 3; expected <= 254; ++expected)
        ASSERT_EQ(sequenceIdOfNextFrame(), expected);
    EXPECT_EQ(sequenceIdOfNextFrame(), 1);
    // The expected id is the one of the frame built last. Asking does not move the counter, so the
    // next frame gets 2.
    EXPECT_TRUE(frame.IsExpectedSequenceId(1));
    EXPECT_EQ(sequenceIdOfNextFrame(), 2);
}

TEST(Frame, HeaderCheckDropsGarbageAndAsksForWhatIsMissing) {
    NYXQVProtocolFrame frame;
    std::unique_ptr<NYXProtocolFrame::MessageInfo> info;
    DWORD missing = 0;

    zuk::DString garbage("\x01\x02\x03", 3);
    // Without a '#' no byte can belong to a header: all three are dropped and the full 12 are
    // asked for.
    EXPECT_EQ(frame.CheckHeaderComplete(garbage, info, missing), NYXProtocolFrame::HeaderIncomplete);
    EXPECT_EQ(garbage.laenge(), 0);
    EXPECT_EQ(missing, 12u);

    const std::string reply = Reply("hello", 0x0102, 5);
    // The two bytes before the '#' go and the 7 header bytes stay, so 12 - 7 = 5 are missing. The
    // message info is not created before the header is whole.
    zuk::DString partial = FromBytes("zz" + reply.substr(0, 7));
    EXPECT_EQ(frame.CheckHeaderComplete(partial, info, missing), NYXProtocolFrame::HeaderIncomplete);
    EXPECT_EQ(Bytes(partial), reply.substr(0, 7));
    EXPECT_EQ(missing, 5u);
    EXPECT_FALSE(info);

    zuk::DString whole = FromBytes("\x7f" + reply);
    ASSERT_EQ(frame.CheckHeaderComplete(whole, info, missing), NYXProtocolFrame::HeaderValid);
    EXPECT_EQ(Bytes(whole), reply); // the header stays, the garbage is gone
    ASSERT_TRUE(info);
    // The code arrives as 02 01 and is put together low byte first.
    EXPECT_EQ(info->code, 0x0102);
    EXPECT_EQ(info->payloadLength, 5);
    EXPECT_EQ(info->sequenceId, 5);
    EXPECT_EQ(info->headerLength, 12);
    EXPECT_EQ(info->deviceReport, 0);

    std::string badEnd = reply;
    badEnd[11] = 'x';
    zuk::DString invalid = FromBytes(badEnd);
    EXPECT_EQ(frame.CheckHeaderComplete(invalid, info, missing), NYXProtocolFrame::HeaderInvalid);
    // An invalid header is left in the buffer as it came, so removing it is up to the caller.
    EXPECT_EQ(Bytes(invalid), badEnd);
}

// One received frame and the verdict expected for it at a given firmware number.
struct FrameCheckCase {
    const char* name;
    int firmware;
    int sentFrames; // frames built before the check: the last one's id is the expected one
    std::string received;
    NYXProtocolFrame::FrameStatus expected;
};

// The id and the CRC decide from 2034 on; at 2033 the same wrong values still pass. Length is
// checked first of all for its own sake: "incomplete" has 1 of 3 payload bytes, "too long" has 4.
// An empty payload passes even with the CRC 0x5555.
TEST(Frame, FrameCheckFollowsTheFirmwareNumber) {
    // From 2033 on the first frame sent carries id 2.
    const FrameCheckCase cases[] = {
        {"complete", 2034, 1, Reply("abc", 1, 2), NYXProtocolFrame::FrameValid},
        {"incomplete", 2034, 1, Reply("abc", 1, 2).substr(0, 13), NYXProtocolFrame::FrameIncomplete},
        {"too long", 2034, 1, Reply("abc", 1, 2) + "x", NYXProtocolFrame::FrameTooLong},
        {"wrong id from 2034", 2034, 1, Reply("abc", 1, 3), NYXProtocolFrame::WrongSequenceId},
        {"wrong crc from 2034", 2034, 1, Reply("abc", 1, 2, 0x1234), NYXProtocolFrame::CrcMismatch},
        {"wrong id up to 2033", 2033, 1, Reply("abc", 1, 3), NYXProtocolFrame::FrameValid},
        {"wrong crc up to 2033", 2033, 1, Reply("abc", 1, 2, 0x1234), NYXProtocolFrame::FrameValid},
        {"empty payload, crc not compared", 2034, 1, Reply("", 1, 2, 0x5555), NYXProtocolFrame::FrameValid},
    };
    for (const FrameCheckCase& each : cases) {
        SCOPED_TRACE(each.name);
        // A new frame object for each case restarts the ids, so one built frame makes 2 the
        // expected id.
        NYXQVProtocolFrame frame;
        frame.SetFirmwareNumber(each.firmware);
        for (int i = 0; i < each.sentFrames; ++i) {
            // The request is built only to move the id on; its bytes are not used.
            zuk::DString request("r");
            frame.BuildFrame(request, 1, 0, 0);
        }
        zuk::DString buffer = FromBytes(each.received);
        std::unique_ptr<NYXProtocolFrame::MessageInfo> info;
        DWORD missing = 0;
        ASSERT_EQ(frame.CheckHeaderComplete(buffer, info, missing), NYXProtocolFrame::HeaderValid);
        // The last argument says that the buffer still begins with the header, as
        // CheckHeaderComplete leaves it. The info may be dereferenced because the assertion above
        // demands a valid header.
        EXPECT_EQ(frame.CheckFrameComplete(buffer, *info, missing, true), each.expected);
        if (each.expected == NYXProtocolFrame::FrameIncomplete) {
            // 13 of the 15 bytes were received.
            EXPECT_EQ(missing, 2u);
        }
    }
}

TEST(Frame, FrameCheckReportsTheDeviceCrcErrorBeforeComparingTheCrc) {
    NYXQVProtocolFrame frame;
    frame.SetFirmwareNumber(2034);
    NYXProtocolFrame::MessageInfo info;
    info.payloadLength = 3;
    info.sequenceId = 1; // no frame sent yet: the last id is still 1
    // The id has to match, or the check could end with WrongSequenceId instead of the device's
    // report.
    info.deviceReport = -99;
    // The CRC of "abc" is 0x9DD6, so 0 would give CrcMismatch if the CRC were compared before the
    // device's report.
    info.crc = 0;
    DWORD missing = 0;
    // The buffer holds the payload without a header here, hence false as the last argument.
    EXPECT_EQ(frame.CheckFrameComplete(zuk::DString("abc"), info, missing, false), NYXProtocolFrame::DeviceCrcError);
}

TEST(Frame, StatusTexts) {
    EXPECT_STREQ(NYXProtocolFrame::GetStatusText(0), "Valid Header");
    EXPECT_STREQ(NYXProtocolFrame::GetStatusText(7), "Calculated crc don't fits received crc");
    EXPECT_STREQ(NYXProtocolFrame::GetStatusText(9), "Package with wrong carriage control id received");
    // Numbers outside the table, negative ones included, give a text with the number in it and no
    // null pointer.
    EXPECT_STREQ(NYXProtocolFrame::GetStatusText(10), "Unknown status 10");
    EXPECT_STREQ(NYXProtocolFrame::GetStatusText(-1), "Unknown status -1");
}

} // namespace
