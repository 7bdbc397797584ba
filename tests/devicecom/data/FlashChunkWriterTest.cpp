// The chunk writer's CRC against Python's binascii.crc_hqx (CRC-16/XMODEM with start value 0),
// and the block layout it writes.
#include "FlashChunkWriter.h"
#include "PythonCrc.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using flashtest::Bytes;

TEST(FlashChunkWriter, Crc16Xmodem_MatchesPythonCrcHqx) {
    Bytes counting(508);
    for (std::size_t i = 0; i < counting.size(); ++i)
        counting[i] = static_cast<std::uint8_t>(i * 7 + 3);
    const std::vector<Bytes> inputs = {
        {}, {0x00}, {0xFF}, {'1', '2', '3', '4', '5', '6', '7', '8', '9'}, Bytes(254, 0xFF), counting,
    };
    const auto expected = testsupport::PythonCrcHqx(inputs);
    ASSERT_TRUE(expected) << "python3 is needed as the reference";
    for (std::size_t i = 0; i < inputs.size(); ++i)
        EXPECT_EQ(flashtest::Crc16Xmodem(inputs[i].data(), inputs[i].size()), (*expected)[i]) << "input " << i;
    // The check value of CRC-16/XMODEM.
    EXPECT_EQ((*expected)[3], 0x31C3u);
}

TEST(FlashChunkWriter, BlockCarriesHeaderAndCrcOverItsCoveredBytes) {
    struct Case {
        std::uint32_t size;
        std::uint32_t sizeBits;
        std::vector<std::pair<std::size_t, std::size_t>> covered;
    };
    const Case cases[] = {
        {256, 1u << 11, {{0, 254}}},
        {512, 0, {{0, 508}}},
        {528, 1u << 13, {{0, 255}, {270, 255}}},
    };
    std::vector<Bytes> blocks, covered;
    for (const Case& c : cases) {
        flashtest::FlashChunkWriter writer(c.size);
        writer.AddBlock(Bytes{1, 2, 3, 4, 5}, 2);
        const std::string chunk = writer.Take(7);
        ASSERT_EQ(chunk.size(), 4 + c.size);
        const Bytes& block = blocks.emplace_back(chunk.begin() + 4, chunk.end());
        const std::uint32_t header = block[0] | block[1] << 8 | block[2] << 16;
        EXPECT_EQ(header, 8u | c.sizeBits | 2u << 14) << c.size;
        Bytes& bytes = covered.emplace_back();
        for (const auto& [first, count] : c.covered)
            bytes.insert(bytes.end(), block.begin() + first, block.begin() + first + count);
    }
    const auto crcs = testsupport::PythonCrcHqx(covered);
    ASSERT_TRUE(crcs) << "python3 is needed as the reference";
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        const std::uint32_t size = cases[i].size;
        EXPECT_EQ(blocks[i][size - 2] | blocks[i][size - 1] << 8, (*crcs)[i]) << size;
    }
}

} // namespace
