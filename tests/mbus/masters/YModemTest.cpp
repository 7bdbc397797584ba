// Y-Modem receive from the real sender of lrzsz (`sb --ymodem -k`) over a pseudo-terminal, with
// faults put into the line by the bridge.
#include "MasterTestSupport.h"
#include "SbBridge.h"
#include "mbus/CMBusTransceiver_MBUS.h"

#include <fstream>
#include <random>

using namespace masters_test;

namespace {

// A block is 3 bytes of start and block number, the data, and a 2-byte CRC: 3 + 128 + 2 = 133 for
// the header block, 3 + 1024 + 2 = 1029 for a data block.
constexpr long kHeaderBlock = 133;
constexpr long kDataBlock = 1029;

class YModemTest : public ::testing::Test {
protected:
    void SetUp() override { dir = MakeTempDir(); }
    // The sender is ended before its directory is removed, since it may still be reading the file.
    void TearDown() override {
        master.Disconnect();
        bridge.Finish(1);
        std::filesystem::remove_all(dir);
    }

    // The size seeds the generator, so a given size yields the same bytes in each run; content
    // keeps them for the comparison.
    std::string WriteFile(std::size_t size) {
        std::mt19937 random(static_cast<unsigned>(size));
        content.resize(size);
        for (char& c : content)
            c = static_cast<char>(random());
        const std::filesystem::path path = dir / "memory.bin";
        std::ofstream(path, std::ios::binary).write(content.data(), static_cast<std::streamsize>(size));
        return path.string();
    }

    int Receive(std::size_t size) {
        const std::string path = WriteFile(size);
        EXPECT_TRUE(bridge.Start(path));
        EXPECT_TRUE(Connect(master, bridge));
        master.SetStatusWindow(&status);
        return master.RecieveYModem(file);
    }

    std::filesystem::path dir;
    std::string content;
    mbussim::SbBridge bridge;
    CMBusTransceiver_MBUS master;
    ScriptedStatus status;
    zuk::DString file;
};

TEST_F(YModemTest, ReceivesOneBlockAndManyBlocksCutToTheAnnouncedSize) {
    // 1024 fills one block exactly. 5000 = 4 x 1024 + 904, so the last block arrives padded and
    // the padding must be cut off.
    for (std::size_t size : {std::size_t{1024}, std::size_t{5000}}) {
        SCOPED_TRACE(size);
        mbussim::SbBridge peer;
        const std::string path = WriteFile(size);
        ASSERT_TRUE(peer.Start(path));
        CMBusTransceiver_MBUS receiver;
        ASSERT_TRUE(Connect(receiver, peer));
        zuk::DString received;
        EXPECT_EQ(receiver.RecieveYModem(received), 1);
        EXPECT_EQ(Text(received), content);
        receiver.Disconnect();
        peer.Finish(1);
    }
}

TEST_F(YModemTest, BadBlockIsRequestedAgain) {
    // 133 + 1029 + 200 = 1362, and the second data block covers the offsets 1162 to 2190.
    bridge.corruptOffset = kHeaderBlock + kDataBlock + 200; // inside the second data block
    EXPECT_EQ(Receive(4096), 1);
    EXPECT_EQ(Text(file), content);
}

TEST_F(YModemTest, RepeatedBlockIsAcknowledgedAndDropped) {
    // The header block's ACK is the first and data block 1's the second. On the NAK sb repeats a
    // block the receiver already holds; appended again, it would add 1024 bytes.
    bridge.nakAcknowledgement = 3; // the receiver's ACK of data block 2 reaches sb as NAK
    EXPECT_EQ(Receive(4096), 1);
    EXPECT_EQ(Text(file), content);
}

TEST_F(YModemTest, CancelFromTheStatusWindowEndsTheTransfer) {
    status = ScriptedStatus(2);
    EXPECT_EQ(Receive(8192), -1);
    EXPECT_EQ(status.inits, 1);
    EXPECT_EQ(status.closes, 1);
    // 8192 bytes in blocks of 1024 make 8 steps.
    EXPECT_EQ(status.maximum, 8);
    // Two blocks had arrived when the user cancelled; the sender gave up on the CANs.
    EXPECT_EQ(file.laenge(), 2048);
    EXPECT_EQ(Text(file), content.substr(0, 2048));
    EXPECT_NE(bridge.Finish(10), 0);
}

TEST_F(YModemTest, SilentLineGivesUpAfterTheHeaderWait) {
    mbussim::MBusSlaveSimulator silent;
    ASSERT_TRUE(silent.Start());
    ASSERT_TRUE(Connect(master, silent));
    EXPECT_EQ(master.RecieveYModem(file), 0);
    EXPECT_EQ(file.laenge(), 0);
}

} // namespace
