// The receive checks of the connection base, fed the way the serial and ISDN links feed them.
#include "devicecom/link/CConnection.h"
#include "zukcommon/CNYXSingleLock.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using QXL_VARDO::NYXProtocolFrame;

// A link without transport, to reach the base's receive state.
class ProbeConnection : public QXL_VARDO::CConnection {
public:
    // The transport overrides exist so that the class can be instantiated; the tests here call
    // none of them and work on the receive state alone.
    bool Disconnect() override { return true; }
    bool Connect() override { return true; }
    bool Listen() override { return false; }
    bool HangUp() override { return false; }
    bool StopListen() override { return false; }
    int SndRcv(zuk::DString&, SHORT&, BYTE, BYTE, BYTE, int) override { return 0; }

    // Appends the bytes and runs the check under one hold of the receive lock. CheckFrameData
    // gives its verdict through the events and the message info, so the tests read those
    // afterwards.
    void Feed(const std::string& bytes) {
        zuk::CNYXSingleLock lock(&GetReceiveLock(), __FILE__, __LINE__, true);
        m_receiveBuffer.addstr(bytes.data(), static_cast<long>(bytes.size()));
        CheckFrameData();
    }
    // RecBufferAdd takes the bytes itself and returns its verdict, so nothing may be appended to
    // the buffer beforehand.
    int Add(const std::string& bytes) {
        zuk::CNYXSingleLock lock(&GetReceiveLock(), __FILE__, __LINE__, true);
        return RecBufferAdd(bytes.data(), static_cast<long>(bytes.size()));
    }
    // A time-out of 0 turns the wait into a poll, so a test can ask for an event that was never
    // set without blocking.
    bool FrameComplete() const { return WaitForSingleObject(m_hFrameComplete, 0) == WAIT_OBJECT_0; }
    bool FrameError() const { return WaitForSingleObject(m_hFrameError, 0) == WAIT_OBJECT_0; }
    bool Disconnected() const { return WaitForSingleObject(m_hDisconnected, 0) == WAIT_OBJECT_0; }
    long Buffered() const { return m_receiveBuffer.laenge(); }
};

// The length is passed apart from the payload so that a header can announce something else than
// what follows. It is written low byte first: 7 gives 07 00, and 0x8001 gives 01 80.
std::string Frame(const std::string& payload, unsigned length) {
    const auto crc = NYXProtocolFrame::CalcCRC16(static_cast<DWORD>(payload.size()),
                                                 reinterpret_cast<const BYTE*>(payload.data()), 0);
    // The braces build the string from twelve single characters, which keeps the zero bytes; a
    // plain literal would end at the first of them.
    return std::string{'#', 0, 0, 0, 1, 0, char(length & 0xFF), char(length >> 8), 0, char(crc & 0xFF), char(crc >> 8),
                       '#'} +
           payload;
}

TEST(Connection, FirmwareNumberNeedsAFrameObject) {
    ProbeConnection link;
    EXPECT_EQ(link.GetFirmwareNumber(), 0);
    link.SetFirmwareNumber(2100);
    // The number lives in the frame object. Without one the setter has no effect and the getter
    // gives 0.
    EXPECT_EQ(link.GetFirmwareNumber(), 0);
    link.GetProtocolFrame();
    link.SetFirmwareNumber(2100);
    EXPECT_EQ(link.GetFirmwareNumber(), 2100);
    // Replaces the frame object, so the 2100 stored in the old one is gone.
    link.CreateProtocolFrame();
    EXPECT_EQ(link.GetFirmwareNumber(), 0);
    EXPECT_TRUE(link.Disconnected());
    EXPECT_EQ(link.m_nAttempts, 3);
    EXPECT_EQ(link.m_nConnectTimeout, 60);
}

TEST(Connection, CheckFrameDataSignalsCompleteOnlyAfterTheLastPiece) {
    ProbeConnection link;
    const std::string frame = "\x01\x02" + Frame("payload", 7); // garbage first
    // The 21 bytes go in as 5, 10 and 6. After the second piece 15 have arrived: 2 of garbage, the
    // 12 of the header and 1 of the payload, so the message info exists while the frame is still
    // open.
    link.Feed(frame.substr(0, 5));
    link.Feed(frame.substr(5, 10));
    EXPECT_FALSE(link.FrameComplete());
    EXPECT_TRUE(link.HasMessageInfo());
    link.Feed(frame.substr(15));
    EXPECT_TRUE(link.FrameComplete());
    EXPECT_FALSE(link.FrameError());
    // The header stays in the buffer and the two garbage bytes do not count: 19, not 21.
    EXPECT_EQ(link.Buffered(), 12 + 7);

    link.ResetReceiveState();
    EXPECT_FALSE(link.FrameComplete());
    EXPECT_FALSE(link.HasMessageInfo());
    EXPECT_EQ(link.Buffered(), 0);
}

TEST(Connection, CheckFrameDataOnEmptyOversizeAndInvalidHeaders) {
    ProbeConnection empty;
    // With an announced length of 0 the header alone is the whole frame.
    empty.Feed(Frame("", 0));
    EXPECT_TRUE(empty.FrameComplete());

    ProbeConnection oversize;
    // The announced length of 32769 is refused from the header, before any payload byte has come.
    oversize.Feed(Frame("", 0x8001));
    EXPECT_TRUE(oversize.FrameError());
    EXPECT_FALSE(oversize.FrameComplete());

    ProbeConnection invalid;
    std::string header = Frame("ab", 2);
    // Index 11 is the closing '#', the last byte of the header.
    header[11] = 'x';
    invalid.Feed(header);
    EXPECT_TRUE(invalid.FrameError());

    ProbeConnection tooLong;
    // Two bytes are announced and three arrive; the surplus byte makes it an error, not a complete
    // frame.
    tooLong.Feed(Frame("abc", 2));
    EXPECT_TRUE(tooLong.FrameError());
}

TEST(Connection, RecBufferAddReportsProgress) {
    ProbeConnection link;
    const std::string frame = Frame("data", 4);
    EXPECT_EQ(link.Add(frame), -2); // no frame object yet
    link.ResetReceiveState();
    link.GetProtocolFrame();
    // One garbage byte and 8 header bytes: 0 means that more is needed. The next piece ends the
    // header and brings 2 of the 4 payload bytes, still 0; the last 2 bytes give 1.
    EXPECT_EQ(link.Add("\x05" + frame.substr(0, 8)), 0);
    EXPECT_EQ(link.Add(frame.substr(8, 6)), 0);
    EXPECT_EQ(link.Add(frame.substr(14)), 1);

    link.ResetReceiveState();
    EXPECT_EQ(link.Add(Frame("", 0)), 1);
    link.ResetReceiveState();
    // A frame that is too long gives the same -2 as a missing frame object, so the value alone
    // does not tell the two apart.
    EXPECT_EQ(link.Add(Frame("abc", 2)), -2);
}

} // namespace
