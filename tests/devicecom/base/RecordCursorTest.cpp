#include "devicecom/base/CRecordCursor.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

namespace {

const std::array<BYTE, 4> kBytes = {0x12, 0x34, 0x56, 0x78};

TEST(RecordCursor, ReadsEachByteOrderAndWidth) {
    CRecordCursor cursor(kBytes.data(), static_cast<ULONG>(kBytes.size()));
    EXPECT_EQ(cursor.ReadAt<std::uint16_t>(0), 0x3412);
    EXPECT_EQ(cursor.ReadBigEndianAt<std::uint16_t>(0), 0x1234);
    EXPECT_EQ(cursor.ReadAt<std::uint32_t>(0), 0x78563412u);
    EXPECT_EQ(cursor.ReadBigEndianAt<std::uint32_t>(0), 0x12345678u);
    EXPECT_EQ(cursor.ReadBigEndianAt<std::uint16_t>(2), 0x5678);

    DWORD counter = 0;
    ASSERT_TRUE(cursor.Seek(1));
    ASSERT_TRUE(cursor.ReadUInt24(counter));
    EXPECT_EQ(counter, 0x785634u);
    EXPECT_EQ(cursor.Position(), 4u);

    const std::array<BYTE, 6> signedAndFloat = {0xFF, 0xFE, 0x3F, 0xC0, 0x00, 0x00};
    CRecordCursor fields(signedAndFloat.data(), static_cast<ULONG>(signedAndFloat.size()));
    EXPECT_EQ(fields.ReadBigEndianAt<std::int16_t>(0), -2);
    EXPECT_EQ(fields.ReadBigEndianAt<float>(2), 1.5f);
}

TEST(RecordCursor, WritesEachByteOrderAndWidth) {
    std::array<BYTE, 9> bytes{};
    CRecordCursor cursor(bytes.data(), static_cast<ULONG>(bytes.size()));
    ASSERT_TRUE(cursor.WriteBigEndian<std::uint32_t>(0x01020304));
    ASSERT_TRUE(cursor.Write<std::uint16_t>(0x0506));
    // Only the low 24 bits of the counter are written.
    ASSERT_TRUE(cursor.WriteUInt24(0xAABBCCDD));
    EXPECT_EQ(cursor.Position(), 9u);
    EXPECT_EQ(bytes, (std::array<BYTE, 9>{0x01, 0x02, 0x03, 0x04, 0x06, 0x05, 0xDD, 0xCC, 0xBB}));
}

// A value that runs past the end is not stored in any byte order; the bytes that were there are
// consumed, so the next read starts at the end.
TEST(RecordCursor, ShortBufferFailsEveryWidthAndKeepsTheValue) {
    for (ULONG length = 0; length < 4; ++length) {
        SCOPED_TRACE(length);
        CRecordCursor cursor(kBytes.data(), length);
        std::uint32_t word = 0xCAFEF00D;
        EXPECT_FALSE(cursor.Read(word));
        EXPECT_FALSE(cursor.Seek(0) && cursor.ReadBigEndian(word));
        EXPECT_EQ(word, 0xCAFEF00Du);
        EXPECT_EQ(cursor.Position(), length);
        EXPECT_EQ(cursor.ReadBigEndianAt<std::uint32_t>(0, 7u), 7u);
        if (length < 3) {
            DWORD counter = 0xCAFEF00D;
            EXPECT_FALSE(cursor.Seek(0) && cursor.ReadUInt24(counter));
            EXPECT_EQ(counter, 0xCAFEF00Du);
        }
    }
}

// Three little-endian words out of eleven bytes, as a short log-in challenge would be: the third
// read fails instead of reading past the buffer.
TEST(RecordCursor, ThirdWordOfAnElevenByteChallengeFails) {
    const std::vector<BYTE> challenge(11, 0x5A);
    CRecordCursor words(challenge.data(), static_cast<ULONG>(challenge.size()));
    DWORD word = 0;
    EXPECT_TRUE(words.Read(word));
    EXPECT_TRUE(words.Read(word));
    word = 0;
    EXPECT_FALSE(words.Read(word));
    EXPECT_EQ(word, 0u);
}

TEST(RecordCursor, WritesFailOnAReadOnlyOrFullBuffer) {
    CRecordCursor readOnly(kBytes.data(), static_cast<ULONG>(kBytes.size()));
    EXPECT_FALSE(readOnly.WriteBigEndian<std::uint16_t>(1));
    EXPECT_FALSE(readOnly.WriteUInt24(1));

    std::array<BYTE, 2> bytes{};
    CRecordCursor full(bytes.data(), static_cast<ULONG>(bytes.size()));
    // The high bytes that fit are written, the value as a whole is reported as not written.
    EXPECT_FALSE(full.WriteBigEndian<std::uint32_t>(0x11223344));
    EXPECT_EQ(bytes, (std::array<BYTE, 2>{0x11, 0x22}));
    EXPECT_FALSE(full.WriteAt<std::uint16_t>(3, 1));
}

} // namespace
