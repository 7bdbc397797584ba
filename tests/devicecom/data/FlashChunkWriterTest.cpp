// The chunk writer's CRC against Python's binascii.crc_hqx (CRC-16/XMODEM with start value 0),
// and the block layout it writes.
#include "FlashChunkWriter.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

using flashtest::Bytes;

std::string HexOf(const Bytes& bytes) {
    static const char* digits = "0123456789abcdef";
    std::string text;
    for (std::uint8_t b : bytes) {
        text += digits[b >> 4];
        text += digits[b & 0x0F];
    }
    return text;
}

// One CRC per input, computed by python3.
std::vector<unsigned> PythonCrcs(const std::vector<Bytes>& inputs) {
    std::string command = "python3 -c 'import binascii,sys\nfor h in sys.argv[1:]: "
                          "print(binascii.crc_hqx(bytes.fromhex(h[1:]), 0))'";
    for (const Bytes& input : inputs)
        command += " x" + HexOf(input);
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    std::vector<unsigned> crcs;
    if (pipe == nullptr)
        return crcs;
    char line[32];
    while (std::fgets(line, sizeof line, pipe.get()) != nullptr)
        crcs.push_back(static_cast<unsigned>(std::stoul(line)));
    return crcs;
}

TEST(FlashChunkWriter, Crc16Xmodem_MatchesPythonCrcHqx) {
    Bytes counting(508);
    for (std::size_t i = 0; i < counting.size(); ++i)
        counting[i] = static_cast<std::uint8_t>(i * 7 + 3);
    const std::vector<Bytes> inputs = {
        {}, {0x00}, {0xFF}, {'1', '2', '3', '4', '5', '6', '7', '8', '9'}, Bytes(254, 0xFF), counting,
    };
    const std::vector<unsigned> expected = PythonCrcs(inputs);
    ASSERT_EQ(expected.size(), inputs.size());
    for (std::size_t i = 0; i < inputs.size(); ++i)
        EXPECT_EQ(flashtest::Crc16Xmodem(inputs[i].data(), inputs[i].size()), expected[i]) << "input " << i;
    // The check value of CRC-16/XMODEM.
    EXPECT_EQ(expected[3], 0x31C3u);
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
    for (const Case& c : cases) {
        flashtest::FlashChunkWriter writer(c.size);
        writer.AddBlock(Bytes{1, 2, 3, 4, 5}, 2);
        const std::string chunk = writer.Take(7);
        ASSERT_EQ(chunk.size(), 4 + c.size);
        const Bytes block(chunk.begin() + 4, chunk.end());
        const std::uint32_t header = block[0] | block[1] << 8 | block[2] << 16;
        EXPECT_EQ(header, 8u | c.sizeBits | 2u << 14) << c.size;
        Bytes covered;
        for (const auto& [first, count] : c.covered)
            covered.insert(covered.end(), block.begin() + first, block.begin() + first + count);
        const std::vector<unsigned> crc = PythonCrcs({covered});
        ASSERT_EQ(crc.size(), 1u);
        EXPECT_EQ(block[c.size - 2] | block[c.size - 1] << 8, crc[0]) << c.size;
    }
}

} // namespace
