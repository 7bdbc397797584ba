/*
 * Packs sample data with CCompressTo and unpacks it again, using the script container.py as the
 * independent other side in both directions. The helpers move data between Bytes and DString, and
 * Blocks walks the container's headers so that the piece size can be checked without unpacking.
 * The remaining tests pin the limits: an empty source, and containers changed or cut at chosen
 * offsets. Expected data is not kept but generated again, so SampleBytes has to give the same
 * bytes for the same size and seed.
 */
#include "OfflineTestSupport.h"

#include "devicecom/link/CCompressTo.h"

#include <gtest/gtest.h>

using namespace offline_test;

namespace {

const std::string kScript = std::string(ZUK_SOURCE_DIR) + "/tests/devicecom/offline/container.py";

zuk::DString ToDString(const Bytes& bytes) {
    return zuk::DString(reinterpret_cast<const char*>(bytes.data()), static_cast<long>(bytes.size()));
}

Bytes ToBytes(const zuk::DString& text) {
    return Bytes(text.getstr(), text.getstr() + text.laenge());
}

Bytes Pack(const Bytes& plain) {
    zuk::DString source = ToDString(plain), container;
    EXPECT_TRUE(QXL_VARDO::CCompressTo().compress(source, container));
    return ToBytes(container);
}

// Returns the outcome instead of asserting it, because the damage tests expect false. The target
// is copied to plain in either case, so its content only counts after true.
bool Unpack(const Bytes& container, Bytes& plain) {
    zuk::DString source = ToDString(container), target;
    const bool ok = QXL_VARDO::CCompressTo().unCompress(target, source);
    plain = ToBytes(target);
    return ok;
}

// The block headers of a container: (packed, plain) lengths up to the end marker.
std::vector<std::pair<std::uint32_t, std::uint32_t>> Blocks(const Bytes& container) {
    // A header is two little-endian 16-bit lengths followed by the packed bytes, so the next
    // header lies 4 + packed further on. A container without an end marker ends the loop by its
    // size.
    std::vector<std::pair<std::uint32_t, std::uint32_t>> blocks;
    for (std::size_t at = 0; at + 4 <= container.size();) {
        const std::uint32_t packed = GetLe(&container[at], 2), plain = GetLe(&container[at + 2], 2);
        // The marker sits where a header would be and has to be tested before it is taken as one:
        // its bytes FF FF 01 01 would otherwise count as a block of 65535 packed bytes.
        if (packed == 0xFFFF && plain == 0x0101)
            break;
        blocks.emplace_back(packed, plain);
        at += 4 + packed;
    }
    return blocks;
}

} // namespace

// Around the pieces of 16392 bytes: one byte, one whole piece, one byte more, several pieces.
const std::size_t kContainerSizes[] = {1u, 16392u, 16393u, 100000u};

// The files of one size in the folder, named after it.
std::string SizeFile(const TempFolder& folder, const char* kind, std::size_t size) {
    return folder.File(kind + std::to_string(size));
}

TEST(CompressedContainer, PythonPackedContainersUnpack) {
    TempFolder folder;
    std::vector<std::string> arguments{"pack"};
    for (std::size_t size : kContainerSizes) {
        // The size also serves as the seed, so each file has its own content and a mix-up of files
        // would show.
        WriteBytes(SizeFile(folder, "plain", size), SampleBytes(size, static_cast<unsigned>(size)));
        arguments.insert(arguments.end(), {SizeFile(folder, "plain", size), SizeFile(folder, "packed", size)});
    }
    // One run handles all sizes; the arguments after the command are pairs of input and output
    // path.
    ASSERT_EQ(RunPython(kScript, arguments), 0);
    for (std::size_t size : kContainerSizes) {
        Bytes unpacked;
        EXPECT_TRUE(Unpack(ReadBytes(SizeFile(folder, "packed", size)), unpacked)) << size;
        EXPECT_EQ(unpacked, SampleBytes(size, static_cast<unsigned>(size))) << size;
    }
}

TEST(CompressedContainer, OurContainersUnpackInPython) {
    TempFolder folder;
    std::vector<std::string> arguments{"unpack"};
    for (std::size_t size : kContainerSizes) {
        WriteBytes(SizeFile(folder, "packed", size), Pack(SampleBytes(size, static_cast<unsigned>(size) + 7)));
        arguments.insert(arguments.end(), {SizeFile(folder, "packed", size), SizeFile(folder, "plain", size)});
    }
    // A container python3 refuses names itself on stderr and leaves its plain file out.
    EXPECT_EQ(RunPython(kScript, arguments), 0);
    for (std::size_t size : kContainerSizes)
        EXPECT_EQ(ReadBytes(SizeFile(folder, "plain", size)), SampleBytes(size, static_cast<unsigned>(size) + 7))
            << size;
}

TEST(CompressedContainer, PiecesOf16392BytesMakeTheBlocks) {
    const auto one = Blocks(Pack(SampleBytes(16392)));
    ASSERT_EQ(one.size(), 1u);
    EXPECT_EQ(one[0].second, 16392u);
    const auto two = Blocks(Pack(SampleBytes(16393)));
    ASSERT_EQ(two.size(), 2u);
    // 16393 = 16392 + 1, so the second block holds the single byte left over.
    EXPECT_EQ(two[1].second, 1u);
    // End marker and CRC-32 close the container.
    const Bytes container = Pack(SampleBytes(16392));
    // The last 8 bytes are the 4-byte marker and the 4-byte CRC. FF FF 01 01 read as one
    // little-endian number gives 0x0101FFFF.
    EXPECT_EQ(GetLe(&container[container.size() - 8], 4), 0x0101FFFFu);
}

TEST(CompressedContainer, EmptySourceIsRefused) {
    zuk::DString empty, container;
    EXPECT_FALSE(QXL_VARDO::CCompressTo().compress(empty, container));
    EXPECT_EQ(container.laenge(), 0);
    Bytes plain;
    EXPECT_FALSE(Unpack({}, plain));
}

// Damage is refused; a CRC field that does not match the data is not damage of the container.
TEST(CompressedContainer, DamagedContainersAreRefused) {
    // 20000 bytes make two blocks, 16392 and 3608 bytes, so a container cut after its first 100
    // bytes also lacks the whole second block.
    const Bytes plain = SampleBytes(20000);
    const Bytes good = Pack(plain);
    struct Case {
        const char* what;
        Bytes container;
        bool accepted;
    };
    Bytes wrongCrc = good;
    wrongCrc[wrongCrc.size() - 1] ^= 0x01;
    // Takes away marker and CRC together, so the data ends exactly behind the last block. That is
    // accepted, while cutCrc, which keeps the marker and half of the CRC, is not.
    Bytes noMarker(good.begin(), good.end() - 8);
    Bytes cutCrc(good.begin(), good.end() - 2);
    Bytes cutBlock(good.begin(), good.begin() + 100);
    Bytes oversize = good;
    // Overwrites only the packed length of the first header; its plain length and the stream
    // behind it stay as they were.
    PutLe(oversize, 0, 24001, 2);
    Bytes corruptStream = good;
    // Offset 10 is behind the 4-byte block header and the 2-byte zlib header, so the compressed
    // data itself is hit.
    corruptStream[10] ^= 0xFF;
    const Case cases[] = {
        {"intact", good, true},
        {"wrong CRC value", wrongCrc, true},
        {"no end marker after the last block", noMarker, true},
        {"CRC cut short", cutCrc, false},
        {"block cut short", cutBlock, false},
        {"packed length 24001", oversize, false},
        {"damaged zlib stream", corruptStream, false},
    };
    for (const Case& c : cases) {
        Bytes unpacked;
        EXPECT_EQ(Unpack(c.container, unpacked), c.accepted) << c.what;
        if (c.accepted) {
            EXPECT_EQ(unpacked, plain) << c.what;
        }
    }
}
