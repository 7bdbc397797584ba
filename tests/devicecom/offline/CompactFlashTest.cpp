#include "OfflineTestSupport.h"

#include "PythonCrc.h"
#include "devicecom/link/CCompactFlashConnection.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace offline_test;

namespace {

constexpr SHORT kLoggedData = 11;
constexpr SHORT kWorkingTable = 19;

// Times of a ring of 20 blocks that has wrapped: blocks 0 to 4 hold the newest data, 5 to 19 the
// oldest, each block 100 s after the one before it.
constexpr std::uint32_t kOld = 10000;
constexpr std::uint32_t kNew = 20000;

std::uint32_t WrappedTime(int block) {
    return block < 5 ? kNew + 100u * block : kOld + 100u * (block - 5);
}

struct Reply {
    int result = 0;
    SHORT code = 0;
    std::uint32_t next = 0;
    std::vector<std::uint32_t> blockTimes; // time stamp of each delivered block
    std::size_t payloadLength = 0;
};

class CompactFlash : public ::testing::Test {
protected:
    void Open(const std::vector<Bytes>& blocks, const Bytes& table = Bytes(10, 0x42)) {
        WriteMemoryCard(folder.Path(), blocks, table);
        card.m_strPath = folder.Path().c_str();
        ASSERT_TRUE(card.Connect());
    }

    Reply Request(std::uint32_t time, std::int32_t block, std::size_t length = 9) {
        Bytes request;
        AppendLe(request, time, 4);
        request.push_back(0); // flash type, not used offline
        AppendLe(request, static_cast<std::uint32_t>(block), 4);
        request.resize(length);
        zuk::DString payload(reinterpret_cast<const char*>(request.data()), static_cast<long>(request.size()));
        Reply reply;
        reply.code = kLoggedData;
        reply.result = card.SndRcv(payload, reply.code, 0, 0, 0, 5);
        reply.payloadLength = static_cast<std::size_t>(payload.laenge());
        const auto* bytes = reinterpret_cast<const std::uint8_t*>(payload.getstr());
        if (reply.payloadLength >= 4)
            reply.next = GetLe(bytes, 4);
        for (std::size_t at = 4; at + 512 <= reply.payloadLength; at += 512) {
            EXPECT_EQ(Crc16Xmodem(bytes + at, 508), GetLe(bytes + at + 510, 2)) << "a delivered block is not valid";
            reply.blockTimes.push_back(GetLe(bytes + at + 4, 4));
        }
        if (reply.result == 1) {
            EXPECT_EQ((reply.payloadLength - 4) % 512, 0u) << "a reply holds whole blocks";
        }
        return reply;
    }

    TempFolder folder;
    QXL_VARDO::CCompactFlashConnection card;
};

std::vector<Bytes> WrappedRing() {
    std::vector<Bytes> blocks;
    for (int i = 0; i < 20; ++i)
        blocks.push_back(DataBlock(WrappedTime(i)));
    return blocks;
}

std::vector<std::uint32_t> Times(int first, int last) {
    std::vector<std::uint32_t> times;
    for (int i = first; i <= last; ++i)
        times.push_back(WrappedTime(i));
    return times;
}

} // namespace

TEST(MemoryCardHelper, BlockCrcAgreesWithPython) {
    std::vector<Bytes> covered;
    for (const Bytes& block : {DataBlock(12345), DataBlock(0xFFFFFF), ZeroBlock()})
        covered.emplace_back(block.begin(), block.begin() + 508);
    const auto python = testsupport::PythonCrcHqx(covered);
    ASSERT_TRUE(python.has_value()) << "python3 is needed as the reference";
    for (std::size_t i = 0; i < covered.size(); ++i)
        EXPECT_EQ((*python)[i], Crc16Xmodem(covered[i].data(), covered[i].size())) << "block " << i;
}

TEST_F(CompactFlash, ConnectRefusesBrokenImages) {
    struct Case {
        const char* what;
        void (*spoil)(const std::string& folder);
    };
    const Case cases[] = {
        {"no folder", [](const std::string& f) { std::filesystem::remove_all(f); }},
        {"no working-table file", [](const std::string& f) { std::filesystem::remove(f + "/QRN.INF"); }},
        {"no data file", [](const std::string& f) { std::filesystem::remove(f + "/QRN.DAT"); }},
        {"data file one byte too long",
         [](const std::string& f) {
             Bytes data = ReadBytes(f + "/QRN.DAT");
             data.push_back(0);
             WriteBytes(f + "/QRN.DAT", data);
         }},
    };
    for (const Case& c : cases) {
        TempFolder image;
        WriteMemoryCard(image.Path(), {DataBlock(100), DataBlock(200)}, Bytes(4, 1));
        c.spoil(image.Path());
        QXL_VARDO::CCompactFlashConnection other;
        other.m_strPath = image.Path().c_str();
        EXPECT_FALSE(other.Connect()) << c.what;
        EXPECT_FALSE(other.m_bConnected) << c.what;
    }
}

TEST_F(CompactFlash, WorkingTableComesFrom510BytesOfEachSector) {
    const Bytes table = SampleBytes(1000);
    Open({DataBlock(100), DataBlock(200)}, table);
    zuk::DString payload;
    SHORT code = kWorkingTable;
    ASSERT_EQ(card.SndRcv(payload, code, 0, 0, 0, 5), 1);
    EXPECT_EQ(code, 1);
    ASSERT_EQ(payload.laenge(), 1000);
    EXPECT_EQ(Bytes(payload.getstr(), payload.getstr() + 1000), table);
}

TEST_F(CompactFlash, MissingWorkingTableGivesCodeMinusOne) {
    Open({DataBlock(100)}, Bytes{});
    zuk::DString payload("x");
    SHORT code = kWorkingTable;
    EXPECT_EQ(card.SndRcv(payload, code, 0, 0, 0, 5), 1);
    EXPECT_EQ(code, -1);
    EXPECT_EQ(payload.laenge(), 0);
}

TEST_F(CompactFlash, RefusesOtherCommandsShortRequestsAndClosedLinks) {
    Open({DataBlock(100), DataBlock(200)});
    zuk::DString payload;
    SHORT code = 100;
    EXPECT_EQ(card.SndRcv(payload, code, 0, 0, 0, 5), 0);
    EXPECT_EQ(code, 100);

    const Reply shortRequest = Request(0, 0, 8);
    EXPECT_EQ(shortRequest.result, 0);
    EXPECT_EQ(shortRequest.code, -1);

    card.Disconnect();
    EXPECT_EQ(Request(0, 0).result, 0);
}

TEST_F(CompactFlash, ReadsFromTheFirstValidBlockSkippingBadCrcAndEmptyBlocks) {
    // Bad-CRC and zero blocks ahead of the data, erased blocks behind it.
    std::vector<Bytes> blocks{BadCrcBlock(50), BadCrcBlock(60), ZeroBlock()};
    for (int i = 0; i < 7; ++i)
        blocks.push_back(DataBlock(1000 + 100 * i));
    while (blocks.size() < 20)
        blocks.push_back(EmptyBlock());
    Open(blocks);

    const Reply reply = Request(0, 0);
    EXPECT_EQ(reply.result, 1);
    // Reading stops at the first erased block: the read ends as failed, with what it had.
    EXPECT_EQ(reply.code, 0);
    EXPECT_EQ(reply.blockTimes, (std::vector<std::uint32_t>{1000, 1100, 1200, 1300, 1400, 1500, 1600}));
    EXPECT_EQ(reply.next, 10u);
}

TEST_F(CompactFlash, RingThatWrapsIsReadToItsEndAndThenFromTheOldestData) {
    Open(WrappedRing());
    // Continuing inside the newest data: the first older block still comes, then the ring ends.
    const Reply newest = Request(0, 2);
    EXPECT_EQ(newest.blockTimes, Times(2, 5));
    EXPECT_EQ(newest.next, 6u);
    EXPECT_EQ(newest.code, 6);
    // From there to the last block; past the end the continuation points before the first block.
    const Reply oldest = Request(0, 6);
    EXPECT_EQ(oldest.blockTimes, Times(6, 18));
    EXPECT_EQ(oldest.next, 0xFFFFFFFFu);
    EXPECT_GT(oldest.code, 0);
}

TEST_F(CompactFlash, SearchByTimeStartsJustBeforeTheWantedTime) {
    struct Case {
        std::uint32_t wanted;
        int firstBlock;
    };
    // Wanted times newer than the last block: the search runs over the ring and the reply starts
    // with the last block that begins at or before the wanted time.
    const Case cases[] = {{kNew + 250, 2}, {kNew + 150, 1}, {kNew + 399, 3}};
    for (const Case& c : cases) {
        TempFolder image;
        WriteMemoryCard(image.Path(), WrappedRing(), Bytes(4, 1));
        card.m_strPath = image.Path().c_str();
        ASSERT_TRUE(card.Connect());
        const Reply reply = Request(c.wanted, 0);
        ASSERT_FALSE(reply.blockTimes.empty()) << c.wanted;
        EXPECT_EQ(reply.blockTimes.front(), WrappedTime(c.firstBlock)) << c.wanted;
        ASSERT_GE(reply.blockTimes.size(), 2u) << c.wanted;
        EXPECT_GT(reply.blockTimes[1], c.wanted) << c.wanted;
    }
}

// Valid blocks whose first records carry times the search does not accept: every try widens the
// step, and the search still ends inside the image.
TEST_F(CompactFlash, SearchOverBlocksWithUnacceptedTimesEndsInsideTheImage) {
    for (const std::uint32_t time : {10u, 0xFFFFFF80u}) {
        TempFolder image;
        WriteMemoryCard(image.Path(), std::vector<Bytes>(20, DataBlock(time)), Bytes(4, 1));
        card.m_strPath = image.Path().c_str();
        ASSERT_TRUE(card.Connect());
        const Reply reply = Request(0xFFFFFFF0u, 0);
        EXPECT_EQ(reply.result, 1) << time;
        // Each try moves one block on: the search runs into the last block, which ends the ring.
        EXPECT_TRUE(reply.blockTimes.empty()) << time;
        EXPECT_EQ(reply.next, 0xFFFFFFFFu) << time;
    }
}
