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

bool Unpack(const Bytes& container, Bytes& plain) {
    zuk::DString source = ToDString(container), target;
    const bool ok = QXL_VARDO::CCompressTo().unCompress(target, source);
    plain = ToBytes(target);
    return ok;
}

// The block headers of a container: (packed, plain) lengths up to the end marker.
std::vector<std::pair<std::uint32_t, std::uint32_t>> Blocks(const Bytes& container) {
    std::vector<std::pair<std::uint32_t, std::uint32_t>> blocks;
    for (std::size_t at = 0; at + 4 <= container.size();) {
        const std::uint32_t packed = GetLe(&container[at], 2), plain = GetLe(&container[at + 2], 2);
        if (packed == 0xFFFF && plain == 0x0101)
            break;
        blocks.emplace_back(packed, plain);
        at += 4 + packed;
    }
    return blocks;
}

} // namespace

TEST(CompressedContainer, PythonPackedContainersUnpack) {
    TempFolder folder;
    for (std::size_t size : {1u, 16392u, 16393u, 100000u}) {
        const Bytes plain = SampleBytes(size, static_cast<unsigned>(size));
        WriteBytes(folder.File("plain"), plain);
        ASSERT_EQ(RunPython(kScript, {"pack", folder.File("plain"), folder.File("packed")}), 0);
        Bytes unpacked;
        EXPECT_TRUE(Unpack(ReadBytes(folder.File("packed")), unpacked)) << size;
        EXPECT_EQ(unpacked, plain) << size;
    }
}

TEST(CompressedContainer, OurContainersUnpackInPython) {
    TempFolder folder;
    for (std::size_t size : {1u, 16392u, 16393u, 100000u}) {
        const Bytes plain = SampleBytes(size, static_cast<unsigned>(size) + 7);
        WriteBytes(folder.File("packed"), Pack(plain));
        ASSERT_EQ(RunPython(kScript, {"unpack", folder.File("packed"), folder.File("plain")}), 0) << size;
        EXPECT_EQ(ReadBytes(folder.File("plain")), plain) << size;
    }
}

TEST(CompressedContainer, PiecesOf16392BytesMakeTheBlocks) {
    const auto one = Blocks(Pack(SampleBytes(16392)));
    ASSERT_EQ(one.size(), 1u);
    EXPECT_EQ(one[0].second, 16392u);
    const auto two = Blocks(Pack(SampleBytes(16393)));
    ASSERT_EQ(two.size(), 2u);
    EXPECT_EQ(two[1].second, 1u);
    // End marker and CRC-32 close the container.
    const Bytes container = Pack(SampleBytes(16392));
    EXPECT_EQ(GetLe(&container[container.size() - 8], 4), 0x0101FFFFu);
}

TEST(CompressedContainer, EmptySourceIsRefused) {
    zuk::DString empty, container;
    EXPECT_FALSE(QXL_VARDO::CCompressTo().compress(empty, container));
    EXPECT_EQ(container.laenge(), 0);
    Bytes plain;
    EXPECT_FALSE(Unpack({}, plain));
}

TEST(CompressedContainer, DamagedContainersAreRefused) {
    const Bytes plain = SampleBytes(20000);
    const Bytes good = Pack(plain);
    struct Case {
        const char* what;
        Bytes container;
        bool accepted;
    };
    Bytes wrongCrc = good;
    wrongCrc[wrongCrc.size() - 1] ^= 0x01;
    Bytes noMarker(good.begin(), good.end() - 8);
    Bytes cutCrc(good.begin(), good.end() - 2);
    Bytes cutBlock(good.begin(), good.begin() + 100);
    Bytes oversize = good;
    PutLe(oversize, 0, 24001, 2);
    Bytes corruptStream = good;
    corruptStream[10] ^= 0xFF;
    const Case cases[] = {
        {"intact", good, true},
        {"wrong CRC value", wrongCrc, false},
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
