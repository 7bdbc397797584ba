#include "OfflineTestSupport.h"

#include "devicecom/link/CLogFileConnection.h"

#include <gtest/gtest.h>

using namespace offline_test;

namespace {

constexpr SHORT kLogFileData = 11;
constexpr std::uint32_t kNextFile = 0x0FFFFFFF;

// One logged-data reply as the device gave it: a continuation field, then whole blocks.
Bytes ReplyRecord(std::uint32_t firstTime, int blocks) {
    Bytes reply;
    AppendLe(reply, 0xABCD0000u + firstTime, 4); // replaced by the replay's own continuation
    for (int i = 0; i < blocks; ++i) {
        const Bytes block = DataBlock(firstTime + 100u * i);
        reply.insert(reply.end(), block.begin(), block.end());
    }
    return reply;
}

Bytes LogFile(const std::vector<Bytes>& records) {
    Bytes file;
    for (const Bytes& record : records) {
        AppendLe(file, static_cast<std::uint32_t>(record.size()), 4);
        file.insert(file.end(), record.begin(), record.end());
    }
    return file;
}

struct LogReply {
    int result = 0;
    SHORT code = 0;
    std::uint32_t next = 0;
    std::vector<std::uint32_t> blockTimes;
    std::size_t length = 0;
};

class LogFiles : public ::testing::Test {
protected:
    void Connect() {
        link.m_strPath = folder.Path().c_str();
        ASSERT_TRUE(link.Connect());
    }

    LogReply Request(std::uint32_t time, std::uint32_t record, std::size_t length = 9) {
        Bytes request;
        AppendLe(request, time, 4);
        request.push_back(0);
        AppendLe(request, record, 4);
        request.resize(length);
        zuk::DString payload(reinterpret_cast<const char*>(request.data()), static_cast<long>(request.size()));
        LogReply reply;
        reply.code = kLogFileData;
        reply.result = link.SndRcv(payload, reply.code, 0, 0, 0, 5);
        reply.length = static_cast<std::size_t>(payload.laenge());
        const auto* bytes = reinterpret_cast<const std::uint8_t*>(payload.getstr());
        if (reply.length >= 4)
            reply.next = GetLe(bytes, 4);
        for (std::size_t at = 4; at + 512 <= reply.length; at += 512)
            reply.blockTimes.push_back(GetLe(bytes + at + 4, 4));
        return reply;
    }

    TempFolder folder;
    QXL_VARDO::CLogFileConnection link;
};

} // namespace

TEST_F(LogFiles, FolderWithoutLogFilesDoesNotConnect) {
    WriteBytes(folder.File("other.bin"), LogFile({ReplyRecord(1000, 1)}));
    link.m_strPath = folder.Path().c_str();
    EXPECT_FALSE(link.Connect());
    EXPECT_EQ(Request(1000, 0).result, 0);
}

TEST_F(LogFiles, FilesAreServedInTheOrderOfTheirFirstBlockTime) {
    // Names in the opposite order of the times; a short file has no readable first block.
    WriteBytes(folder.File("TroviboxLog_a.bin"), LogFile({ReplyRecord(3000, 1)}));
    WriteBytes(folder.File("TroviboxLog_b.bin"), LogFile({ReplyRecord(2000, 1)}));
    WriteBytes(folder.File("TroviboxLog_c.bin"), LogFile({ReplyRecord(1000, 1)}));
    WriteBytes(folder.File("TroviboxLog_d.bin"), Bytes(100, 0x11));
    Connect();
    const auto& files = link.Files();
    ASSERT_EQ(files.GetSize(), 4);
    const std::uint32_t times[] = {0, 1000, 2000, 3000};
    const char* names[] = {"TroviboxLog_d.bin", "TroviboxLog_c.bin", "TroviboxLog_b.bin", "TroviboxLog_a.bin"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(files[i].firstBlockTime, times[i]);
        EXPECT_EQ(files[i].path, CString(folder.File(names[i])));
    }
}

TEST_F(LogFiles, ReplaysRecordsWithContinuationAcrossFiles) {
    WriteBytes(folder.File("TroviboxLog_2.bin"), LogFile({ReplyRecord(5000, 2)}));
    WriteBytes(folder.File("TroviboxLog_1.bin"),
               LogFile({ReplyRecord(1000, 2), ReplyRecord(1200, 1), ReplyRecord(1300, 3)}));
    Connect();

    // A time picks the last file that starts at or before it; the records follow one by one.
    const LogReply first = Request(4000, 0);
    EXPECT_EQ(first.code, 1);
    EXPECT_EQ(first.next, 1u);
    EXPECT_EQ(first.blockTimes, (std::vector<std::uint32_t>{1000, 1100}));
    const LogReply second = Request(0, 1);
    EXPECT_EQ(second.next, 2u);
    EXPECT_EQ(second.blockTimes, (std::vector<std::uint32_t>{1200}));
    const LogReply third = Request(0, 2);
    EXPECT_EQ(third.next, kNextFile);
    EXPECT_EQ(third.blockTimes, (std::vector<std::uint32_t>{1300, 1400, 1500}));
    const LogReply nextFile = Request(0, kNextFile);
    EXPECT_EQ(nextFile.code, 1);
    EXPECT_EQ(nextFile.blockTimes, (std::vector<std::uint32_t>{5000, 5100}));
    EXPECT_EQ(nextFile.next, kNextFile);
    // Past the last file there is nothing more.
    const LogReply end = Request(0, kNextFile);
    EXPECT_EQ(end.result, 1);
    EXPECT_EQ(end.code, -1);
}

TEST_F(LogFiles, EndMarkerAndRunOutGiveAnEmptyContinuation) {
    WriteBytes(folder.File("TroviboxLog_1.bin"), LogFile({ReplyRecord(1000, 1), Bytes{}}));
    Connect();
    ASSERT_EQ(Request(1000, 0).next, 1u);
    // Record 1 is the zero length that ends the data; record 5 lies past the file's end.
    for (std::uint32_t record : {1u, 5u}) {
        const LogReply reply = Request(0, record);
        EXPECT_EQ(reply.code, 1) << record;
        EXPECT_EQ(reply.length, 4u) << record;
        EXPECT_EQ(reply.next, 0u) << record;
    }
}

TEST_F(LogFiles, RefusesBadRequestsAndCorruptedRecords) {
    Bytes file = LogFile({ReplyRecord(1000, 1)});
    AppendLe(file, 0x7FFFFFF0u, 4); // a stated length far past the end of the file
    file.resize(file.size() + 10);
    WriteBytes(folder.File("TroviboxLog_1.bin"), file);
    Connect();

    EXPECT_EQ(Request(0, 0).result, 0); // no time and no record
    const LogReply shortRequest = Request(1000, 0, 8);
    EXPECT_EQ(shortRequest.result, 0);
    EXPECT_EQ(shortRequest.code, -1);

    EXPECT_EQ(Request(1000, 0).next, 1u);
    const LogReply corrupted = Request(0, 1);
    EXPECT_EQ(corrupted.result, 1);
    EXPECT_EQ(corrupted.code, -1);

    zuk::DString payload("123456789");
    SHORT code = 19;
    EXPECT_EQ(link.SndRcv(payload, code, 0, 0, 0, 5), 0);
    EXPECT_EQ(payload.laenge(), 0);
}
