/*
 * Checks the CRC, AES, password encryption and base64 helpers against results obtained elsewhere:
 * Python's zlib and base64 modules run through a shell, and published AES test values. Binary
 * input is built in DString objects and compared as std::string through Bytes, so zero bytes and
 * high bytes take part in each comparison. Refusals are tested along with the state in which the
 * output is left, which differs: AES keeps the old output, while base64 decoding empties it. The
 * CRC test needs python3 and the shared fixture folder at run time.
 */
#include "zukcommon/CAES_Cypher.h"
#include "zukcommon/CCript_Password.h"
#include "zukcommon/CStringUtility.h"
#include "zukcommon/Ccrc32.h"
#include "ZukcommonTestSupport.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

namespace {

using zukcommon_test::Bytes;
using zukcommon_test::RunCommand;

using zuk::DString;

// Two digits make one byte, so "0001" gives the bytes 0 and 1. A single digit left at the end is
// dropped, and std::stoi throws on a pair that does not start as a number.
DString FromHex(const std::string& hex) {
    DString bytes;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
        bytes << static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
    return bytes;
}

TEST(Crc32, MatchesZlibOfPythonOverBlocks) {
    const char* data = std::getenv("ZUK_TEST_DATA");
    // The environment variable replaces the folder next to the source tree, which lets the tests
    // run from another place.
    const std::string path = std::string(data != nullptr ? data : ZUK_SOURCE_DIR "/../shared") +
                             "/fixtures/mbus/frames/EFE_Engelmann-Elster-SensoStar-2.expected.xml";
    std::ifstream file(path, std::ios::binary);
    const std::string content{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    // A file that cannot be opened reads as an empty string, so this stops the test before it
    // compares two CRCs of nothing. It also ensures several blocks below.
    ASSERT_GT(content.size(), 1000u);

    zuk::Ccrc32 crc;
    // The self-test runs on the object used afterwards, so it must leave the running CRC at its
    // start value.
    EXPECT_TRUE(crc.TestCRC());
    // Blocks of uneven sizes: the CRC accumulates across calls.
    std::size_t offset = 0;
    // Sizes run 1, 4, 13, 40, 121, 364, 1093. The first six cover 543 bytes, so content of more
    // than 1000 bytes needs at least seven calls, the last one cut to what is left.
    for (std::size_t size = 1; offset < content.size(); size = size * 3 + 1) {
        const std::size_t piece = std::min(size, content.size() - offset);
        crc.crc32block(content.data() + offset, piece);
        offset += piece;
    }
    const std::string expected =
        RunCommand("python3 -c \"import zlib,sys; print(zlib.crc32(open(sys.argv[1],'rb').read()))\" '" + path + "'");
    // Without this check a failed Python call would make std::stoul throw on the empty text.
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(crc.getCRC(), std::stoul(expected));

    zuk::Ccrc32 check;
    EXPECT_EQ(check.crc32block("123456789", 9), 0xCBF43926u) << "the standard check value";
    EXPECT_EQ(check.crc32block(nullptr, 5), 0xCBF43926u) << "no bytes change nothing";
}

TEST(AesCypher, Fips197KnownAnswerAndRoundTrip) {
    // The length is passed because the key's first byte is zero and would end a C string at once.
    CString key(FromHex("000102030405060708090a0b0c0d0e0f").getstr(), 16);
    DString clear = FromHex("00112233445566778899aabbccddeeff");
    clear.addstr(clear.getstr(), 16); // a second, equal block: each block is enciphered alone
    DString cipher;
    ASSERT_TRUE(zuk::CAES_Cypher::AES_Encript(clear, cipher, key));
    const std::string block = Bytes(FromHex("69c4e0d86a7b0430d8cdb78070b4c55a"));
    // The output is exactly 32 bytes, so nothing is padded, and equal clear blocks give equal
    // cipher blocks.
    EXPECT_EQ(Bytes(cipher), block + block);

    DString back;
    ASSERT_TRUE(zuk::CAES_Cypher::AES_Decript(cipher, back, key));
    EXPECT_EQ(Bytes(back), Bytes(clear));
}

// A length must be a multiple of 16, zero included, and the key must have exactly 16 characters:
// 15 and 17 both fail on either side of the limit.
TEST(AesCypher, RefusesBadLengthsAndKeys) {
    CString key("0123456789abcdef");
    CString shortKey("0123456789abcde");
    CString longKey("0123456789abcdef0");
    struct Case {
        long length;
        CString* key;
        bool accepted;
    };
    const Case cases[] = {{16, &key, true},  {32, &key, true},       {0, &key, true},      {15, &key, false},
                          {17, &key, false}, {16, &shortKey, false}, {16, &longKey, false}};
    for (const Case& c : cases) {
        DString in(std::string(static_cast<std::size_t>(c.length), 'x').c_str(), c.length);
        DString out("untouched");
        EXPECT_EQ(zuk::CAES_Cypher::AES_Encript(in, out, *c.key), c.accepted) << c.length;
        EXPECT_EQ(zuk::CAES_Cypher::AES_Decript(in, out, *c.key), c.accepted) << c.length;
        // Both calls write to the same output, so this one check shows that neither of them
        // touched it when refusing.
        if (!c.accepted) {
            EXPECT_EQ(Bytes(out), "untouched");
        }
    }
}

TEST(PasswordCipher, RoundTripWrongKeyAndGarbage) {
    zuk::CCript_Password cipher;
    cipher.SetCryptKey("record key");
    const CString secret("Geheim \xE4\xF6\xFC\xDF 123");
    const CString sealed = cipher.Encrypt(secret);
    EXPECT_NE(sealed, secret);
    EXPECT_EQ(sealed.Find("Geheim"), -1);
    EXPECT_EQ(cipher.Decrypt(sealed), secret);
    EXPECT_NE(cipher.Encrypt(secret), sealed) << "a fresh nonce every time";

    // 12 nonce + 19 text + 16 tag bytes, as base64.
    DString raw;
    // Decoding the sealed text gives access to its layout: the nonce comes first, then the
    // enciphered text, then the tag.
    ASSERT_TRUE(zuk::CStringUtility::base64_decode(sealed, raw));
    EXPECT_EQ(raw.laenge(), 12 + secret.GetLength() + 16);

    zuk::CCript_Password other;
    other.SetCryptKey("another key");
    EXPECT_EQ(other.Decrypt(sealed), CString()) << "a wrong key gives an empty text";

    // Byte 20 lies behind the 12 nonce bytes, so this flips one bit of the enciphered text itself.
    raw[20] = static_cast<char>(raw[20] ^ 1);
    const CString altered = zuk::CStringUtility::base64_encode(raw);
    // The inputs fail at different stages: no data, characters outside the alphabet, and "QUJD",
    // which is valid base64 but yields three bytes, fewer than the 28 of nonce and tag.
    const char* garbage[] = {"", "not base64 at all!", "QUJD", "AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA"};
    for (const char* text : garbage)
        EXPECT_EQ(cipher.Decrypt(text), CString()) << text;
    EXPECT_EQ(cipher.Decrypt(altered), CString()) << "an altered text fails authentication";
    EXPECT_EQ(cipher.Encrypt(""), CString());
}

TEST(Base64, RoundTripOfAllBytesAndRejects) {
    DString all;
    for (int i = 0; i < 256; ++i)
        all << static_cast<char>(i);
    // The lengths leave remainders of 0, 1 and 2 when divided by 3, which covers each form of
    // padding. For 256 bytes the expected size is (256 + 2) / 3 * 4 = 344.
    for (long length : {0L, 1L, 2L, 3L, 4L, 255L, 256L}) {
        const DString bytes(all.getstr(), length);
        const CString text = zuk::CStringUtility::base64_encode(bytes);
        EXPECT_EQ(text.GetLength(), (length + 2) / 3 * 4);
        DString back("old");
        ASSERT_TRUE(zuk::CStringUtility::base64_decode(text, back)) << length;
        EXPECT_EQ(Bytes(back), Bytes(bytes));
    }
    const std::string python =
        RunCommand("python3 -c \"import base64; print(base64.b64encode(bytes(range(256))).decode())\"");
    // Python's print ends its output with a line feed, hence the one added here.
    EXPECT_EQ(std::string(zuk::CStringUtility::base64_encode(all)) + "\n", python);

    DString decoded;
    EXPECT_TRUE(zuk::CStringUtility::base64_decode("SGFs\r\nbG8=", decoded)) << "line ends are skipped";
    EXPECT_EQ(Bytes(decoded), "Hallo");
    // In order: padding is missing, a character is foreign, data follows the padding, one
    // character cannot fill a byte, and the URL variant of the alphabet is used.
    for (const char* bad : {"SGFsbG8", "SGF*bG8=", "SGFsbG8=SGFs", "S===", "-_-_"}) {
        DString out("old");
        EXPECT_FALSE(zuk::CStringUtility::base64_decode(bad, out)) << bad;
        EXPECT_EQ(out.laenge(), 0) << bad;
    }
}

} // namespace
