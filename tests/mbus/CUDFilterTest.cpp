/*
 * Builds M-Bus telegrams byte by byte and checks what CUDFilter makes of their user data. A test
 * writes the records as hex text, the helpers wrap them in a header and a long frame, and Decode
 * passes the bytes through CMBusFrame::SetFrame into a CUDFilter, whose constructor does the
 * decoding. The tests then read the filter's public members. Three outcomes are kept apart: a
 * refused telegram (m_bValid false on the filter), a telegram cut short (m_bIncomplete), and a
 * record that is kept but has no usable reading (m_bValid false on the value). The filter refers
 * to the frame it was built from, so the two must live together.
 */
#include "mbus/CUDFilter.h"

#include "MBusTestData.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using mbustest::Bytes;
using mbustest::Hex;

// Long frame around user data: 68 L L 68, C 08, A 05, the CI field, the user data, CS, 16.
Bytes LongFrame(unsigned char ci, const Bytes& userData) {
    // L counts C, A and CI besides the user data, hence the 3. It is one byte, so user data may be
    // at most 252 bytes long. One volume record behind the long header is 12 + 6 = 18 bytes,
    // giving L = 15h and a frame of 27 bytes.
    Bytes frame = {0x68,
                   static_cast<unsigned char>(userData.size() + 3),
                   static_cast<unsigned char>(userData.size() + 3),
                   0x68,
                   0x08,
                   0x05,
                   ci};
    frame.insert(frame.end(), userData.begin(), userData.end());
    unsigned sum = 0;
    // The checksum starts at index 4, the C field: the two start bytes and both length bytes are
    // not part of it. The cast below keeps the low eight bits of the sum.
    for (std::size_t i = 4; i < frame.size(); ++i)
        sum += frame[i];
    frame.push_back(static_cast<unsigned char>(sum));
    frame.push_back(0x16);
    return frame;
}

// The long header: ID 12345678, manufacturer PAD, version 01, medium water, access 55h, status 00,
// then the configuration field.
Bytes Header72(const Bytes& configuration = {0x00, 0x00}) {
    // Multi-byte fields go least significant byte first, so the ID is written backwards. The
    // manufacturer bytes 24 40 are 4024h, three groups of five bits: 16, 1, 4, which are the
    // letters P, A, D.
    Bytes header = Hex("78 56 34 12 24 40 01 07 55 00");
    header.insert(header.end(), configuration.begin(), configuration.end());
    return header;
}

// The records follow the 12 header bytes directly. Bytes given in the configuration argument keep
// their order on the wire, low byte first.
Bytes Telegram72(const char* records, const Bytes& configuration = {0x00, 0x00}) {
    Bytes userData = Header72(configuration);
    const Bytes body = Hex(records);
    userData.insert(userData.end(), body.begin(), body.end());
    return LongFrame(0x72, userData);
}

// The filter keeps referring to the frame, so the frame is declared first and is destroyed last.
struct Decoded {
    CMBusFrame frame;
    std::unique_ptr<CUDFilter> filter;
};

// Returns the pair on the heap, so the frame keeps its address while the owner is passed around.
// The check on SetFrame does not stop the test: a refused frame is reported and still handed to
// the filter.
std::unique_ptr<Decoded> Decode(const Bytes& telegram) {
    auto decoded = std::make_unique<Decoded>();
    EXPECT_TRUE(decoded->frame.SetFrame(telegram.data(), static_cast<int>(telegram.size())));
    decoded->filter = std::make_unique<CUDFilter>(decoded->frame);
    return decoded;
}

TEST(CUDFilter, VariableTelegramWithOneVolumeRecord) {
    const auto d = Decode(Telegram72("04 13 39 30 00 00"));
    const CUDFilter& f = *d->filter;
    ASSERT_TRUE(f.m_bValid);
    EXPECT_EQ(f.m_ulIdentNumber, 12345678u);
    EXPECT_STREQ(f.m_strManufacturer, "PAD");
    EXPECT_STREQ(f.m_strVersion, "1");
    EXPECT_EQ(f.m_ucMediumCode, 7);
    EXPECT_STREQ(f.m_strMedium, "Water");
    EXPECT_EQ(f.m_ulAccessNumber, 0x55u);
    EXPECT_STREQ(f.m_strApplicationStatus, "00 No Error");
    EXPECT_EQ(f.m_ulPrimaryAddress, 5u);
    EXPECT_EQ(f.m_usFrameSize, d->frame.GetFrameSize());
    EXPECT_EQ(f.m_dTime, d->frame.m_dReceptionTime);
    EXPECT_FALSE(f.m_bIncomplete);
    ASSERT_EQ(f.m_aValues.size(), 1u);
    const CMBusValue& v = *f.m_aValues[0];
    // DIF 04h announces a 4-byte integer and VIF 13h a volume in units of 10^-3 m^3: 39 30 00 00
    // is 3039h = 12345, hence 12.345.
    EXPECT_DOUBLE_EQ(v.m_dValue, 12.345);
    EXPECT_STREQ(v.m_strUnit, "m^3");
    EXPECT_EQ(v.m_ucVIF, 0x13);
    EXPECT_EQ(v.m_eType, CMBusValue::VALUE_INSTANTANEOUS);
    EXPECT_TRUE(v.m_bValid);

    zuk::DString dump;
    ASSERT_TRUE(f.GetAsciiDump(dump));
    // A result of 0 from rfind with start position 0 means the dump begins with this text. The
    // comparison stops at "Time:" because the reception time differs from run to run. The access
    // number 55h appears in decimal, 85.
    EXPECT_EQ(std::string(dump.getstr()).rfind("ID:12345678, Manu:PAD, Med:Water, App:00 No Error, Acc:85, Time:", 0),
              0u);
    EXPECT_NE(std::string(dump.getstr()).find("|| Value:12.345 m^3"), std::string::npos);
}

TEST(CUDFilter, SpecialFunctionsFillerVendorDataAndMoreRecords) {
    // Filler 2Fh between records; 0Fh: the rest are vendor bytes, nothing after them is parsed.
    const auto vendor = Decode(Telegram72("2F 04 13 39 30 00 00 2F 0F 04 13 01 02"));
    ASSERT_TRUE(vendor->filter->m_bValid);
    EXPECT_EQ(vendor->filter->m_aValues.size(), 1u);
    EXPECT_EQ(vendor->filter->m_iManufacturerDataLength, 4);
    // These four bytes would pass for the start of a volume record, so they show that parsing
    // really stops at 0Fh and that the bytes are kept unchanged.
    EXPECT_EQ(Bytes(vendor->filter->m_pManufacturerData.get(), vendor->filter->m_pManufacturerData.get() + 4),
              Hex("04 13 01 02"));
    EXPECT_FALSE(vendor->filter->m_bMoreRecords);

    const auto more = Decode(Telegram72("04 13 39 30 00 00 1F AA"));
    EXPECT_TRUE(more->filter->m_bMoreRecords);
    EXPECT_EQ(more->filter->m_iManufacturerDataLength, 1);

    // VIF 1Fh (mass, 10^4 kg) also announces more records.
    const auto mass = Decode(Telegram72("01 1F 02"));
    EXPECT_TRUE(mass->filter->m_bMoreRecords);
    EXPECT_DOUBLE_EQ(mass->filter->m_aValues[0]->m_dValue, 20000);
}

TEST(CUDFilter, ExtensionTableUnitKeepsFactorOne) {
    const auto d = Decode(Telegram72("01 FD 74 2A"));
    ASSERT_TRUE(d->filter->m_bValid);
    ASSERT_EQ(d->filter->m_aValues.size(), 1u);
    EXPECT_STREQ(d->filter->m_aValues[0]->m_strUnit, "batt days left");
    EXPECT_EQ(d->filter->m_aValues[0]->m_dValue, 42);
}

TEST(CUDFilter, RecordRunningPastTheEndIsDroppedAndMarksTheTelegramIncomplete) {
    // The second record announces 4 bytes and holds 2: no reading of 0 may appear.
    const auto d = Decode(Telegram72("04 13 39 30 00 00 04 2B 01 02"));
    const CUDFilter& f = *d->filter;
    EXPECT_TRUE(f.m_bValid);
    EXPECT_TRUE(f.m_bIncomplete);
    ASSERT_EQ(f.m_aValues.size(), 1u);
    EXPECT_DOUBLE_EQ(f.m_aValues[0]->m_dValue, 12.345);

    // The cuts fall in different places: inside 4-byte BCD data, inside a 2-byte date, and after a
    // DIFE, before any VIF. The first record must survive in each case, while either flag may
    // report the damage.
    for (const char* cut : {"04 13 39 30 00 00 0C 6D 01 02", "04 13 39 30 00 00 02 6C 01", "04 13 39 30 00 00 84 10"}) {
        const auto c = Decode(Telegram72(cut));
        EXPECT_EQ(c->filter->m_aValues.size(), 1u) << cut;
        EXPECT_TRUE(c->filter->m_bIncomplete || !c->filter->m_bValid) << cut;
    }
}

TEST(CUDFilter, MostSignificantByteFirstWhenCiHasBitTwo) {
    // The same content as the usual telegram in the opposite byte order: 76h is 72h with the bit
    // of value 4 set. ID, manufacturer and record data are reversed, whereas DIF and VIF stay in
    // front of their data. 2C 2D reads as 2C2Dh, groups 11, 1, 13: K, A, M.
    Bytes userData = Hex("12 34 56 78 2C 2D 01 07 55 00 00 00 04 13 00 00 30 39");
    const auto d = Decode(LongFrame(0x76, userData));
    const CUDFilter& f = *d->filter;
    ASSERT_TRUE(f.m_bValid);
    EXPECT_FALSE(f.m_bLSBFirst);
    EXPECT_EQ(f.m_ulIdentNumber, 12345678u);
    EXPECT_STREQ(f.m_strManufacturer, "KAM");
    ASSERT_EQ(f.m_aValues.size(), 1u);
    EXPECT_DOUBLE_EQ(f.m_aValues[0]->m_dValue, 12.345);
}

TEST(CUDFilter, HeaderKinds) {
    // A selection (52h) holds exactly eight bytes: ID, manufacturer, version and medium. One byte
    // more, as in the last check of this group, refuses it.
    const auto selection = Decode(LongFrame(0x52, Hex("78 56 34 12 2D 2C 1A 07")));
    EXPECT_TRUE(selection->filter->m_bValid);
    EXPECT_STREQ(selection->filter->m_strManufacturer, "KAM");
    // The version is hexadecimal text without a leading zero: 1Ah gives "1a", while 01h gave "1"
    // in the first test.
    EXPECT_STREQ(selection->filter->m_strVersion, "1a");
    EXPECT_TRUE(selection->filter->m_aValues.empty());
    EXPECT_FALSE(Decode(LongFrame(0x52, Hex("78 56 34 12 2D 2C 1A 07 00")))->filter->m_bValid);

    // The short header has four bytes: access number, status and configuration field. What it does
    // not carry must read as 0 or as empty text.
    const auto shortHeader = Decode(LongFrame(0x7A, Hex("2A 01 00 00 04 13 39 30 00 00")));
    const CUDFilter& s = *shortHeader->filter;
    ASSERT_TRUE(s.m_bValid);
    EXPECT_EQ(s.m_ulAccessNumber, 0x2Au);
    EXPECT_STREQ(s.m_strApplicationStatus, "01 Application Busy");
    EXPECT_EQ(s.m_ulIdentNumber, 0u);
    EXPECT_TRUE(s.m_strManufacturer.IsEmpty());
    EXPECT_TRUE(s.m_strVersion.IsEmpty());
    EXPECT_TRUE(s.m_strMedium.IsEmpty());
    EXPECT_EQ(s.m_aValues.size(), 1u);

    // With 78h the records start at the first byte of user data.
    const auto noHeader = Decode(LongFrame(0x78, Hex("04 13 39 30 00 00")));
    EXPECT_TRUE(noHeader->filter->m_bValid);
    EXPECT_EQ(noHeader->filter->m_aValues.size(), 1u);

    const auto headerOnly = Decode(LongFrame(0x72, Header72()));
    EXPECT_TRUE(headerOnly->filter->m_bValid);
    EXPECT_TRUE(headerOnly->filter->m_aValues.empty());

    // The bytes behind these CI values are a well-formed long header, so the refusal can come only
    // from the CI field. The cast to int makes a failure print a number instead of a character.
    for (const unsigned char ci : {0x53, 0x5B, 0x69, 0x79, 0x70, 0x51}) {
        EXPECT_FALSE(Decode(LongFrame(ci, Header72()))->filter->m_bValid) << int(ci);
    }
    // Eleven bytes, one short of the long header.
    EXPECT_FALSE(Decode(LongFrame(0x72, Hex("78 56 34 12 24 40 01 07 55 00 00")))->filter->m_bValid);
}

// An identification must be eight decimal digits; a sign nibble F in its last byte (or any other
// non-digit) reads as 0 and the rest of the telegram still decodes.
TEST(CUDFilter, IdentificationThatIsNotEightDigitsReadsAsZero) {
    struct Case {
        unsigned char ci;
        const char* userData;
        unsigned long identification;
    };
    // The byte with the sign nibble, F7h, comes fourth when the low byte is sent first and first
    // under 76h. The 3Ah row puts the bad digit in the middle of the number. 99999999 is the
    // largest identification and must not be mistaken for a bad one.
    const Case cases[] = {
        {0x52, "78 56 34 F7 2D 2C 1A 07", 0},
        {0x72, "78 56 34 F7 24 40 01 07 55 00 00 00", 0},
        {0x72, "78 56 3A 12 24 40 01 07 55 00 00 00", 0},
        {0x72, "78 56 34 12 24 40 01 07 55 00 00 00", 12345678},
        {0x76, "F7 34 56 78 40 24 01 07 55 00 00 00", 0},
        {0x76, "12 34 56 78 40 24 01 07 55 00 00 00", 12345678},
        {0x73, "78 56 34 F7 01 00 00 00 10 00 00 00 20 00 00 00", 0},
        {0x73, "99 99 99 99 01 00 00 00 10 00 00 00 20 00 00 00", 99999999},
    };
    for (const Case& c : cases) {
        const auto d = Decode(LongFrame(c.ci, Hex(c.userData)));
        EXPECT_TRUE(d->filter->m_bValid) << c.userData;
        EXPECT_EQ(d->filter->m_ulIdentNumber, c.identification) << c.userData;
    }
}

TEST(CUDFilter, EncipheredDataAreReportedAndNotDecoded) {
    // Configuration field 0500h: mode 5 (AES-CBC); the records are cipher text.
    const auto d = Decode(Telegram72("04 13 39 30 00 00", {0x00, 0x05}));
    EXPECT_FALSE(d->filter->m_bValid);
    EXPECT_TRUE(d->filter->m_bEnciphered);
    EXPECT_TRUE(d->filter->m_aValues.empty());
    EXPECT_EQ(d->filter->m_ulIdentNumber, 12345678u); // the plain header is still known

    const auto plain = Decode(Telegram72("04 13 39 30 00 00", {0x27, 0xB6})); // reserved mode 22
    EXPECT_TRUE(plain->filter->m_bValid);
    EXPECT_FALSE(plain->filter->m_bEnciphered);

    const auto shortHeader = Decode(LongFrame(0x7A, Hex("2A 00 10 07 04 13 39 30 00 00"))); // mode 7
    EXPECT_TRUE(shortHeader->filter->m_bEnciphered);
    EXPECT_TRUE(shortHeader->filter->m_aValues.empty());
}

TEST(CUDFilter, EveryCombinableVifeScalesTheVifFactor) {
    struct Case {
        const char* records;
        const char* unit;
        double value;
    };
    // A set top bit in a VIF or VIFE announces another one: 93h is VIF 13h with a VIFE to follow.
    // In the first row 73h contributes 10^-3, so 12345 * 10^-3 * 10^-3 = 0.012345. The next two
    // rows hold the same two VIFEs in either order and must agree.
    const Case cases[] = {
        // 10^-3 m^3 times the correction 10^(3-6).
        {"04 93 73 39 30 00 00", "m^3", 12345e-6},
        // A chain: "per hour" and then the correction; both are applied.
        {"04 93 A2 73 39 30 00 00", "m^3/hour", 12345e-6},
        {"04 93 F3 22 39 30 00 00", "m^3/hour", 12345e-6},
        // 7Dh: times 10^3 on top of W (10^0).
        {"02 AB 7D 0A 00", "W", 10000},
        // After the FDh table code, the next VIFE is combinable.
        {"01 FD C7 73 05", "Volts", 5e-2 * 1e-3},
    };
    for (const Case& c : cases) {
        const auto d = Decode(Telegram72(c.records));
        ASSERT_TRUE(d->filter->m_bValid) << c.records;
        ASSERT_EQ(d->filter->m_aValues.size(), 1u) << c.records;
        EXPECT_STREQ(d->filter->m_aValues[0]->m_strUnit, c.unit) << c.records;
        EXPECT_DOUBLE_EQ(d->filter->m_aValues[0]->m_dValue, c.value) << c.records;
    }
}

TEST(CUDFilter, VariableLengthData) {
    struct Case {
        const char* records;
        double value;
        bool valid;
    };
    // VIF 16h: m^3 with factor 1.
    const Case cases[] = {
        {"0D 16 C2 45 23", 2345, true},                  // positive BCD, 2 bytes
        {"0D 16 D2 45 23", -2345, true},                 // negative BCD
        {"0D 16 E2 39 30", 12345, true},                 // binary, 2 bytes
        {"0D 16 03 35 2E 31", 1.5, true},                // ASCII "1.5", last character first
        {"0D 16 03 42 41 39", 0, false},                 // ASCII "9AB": not a number
        {"0D 16 F8 00 00 00 00 00 00 04 40", 2.5, true}, // IEEE double, 8 bytes
        // Eight bytes of binary are read unsigned.
        {"0D 16 E8 FF FF FF FF FF FF FF FF", 18446744073709551615.0, true},
    };
    for (const Case& c : cases) {
        const auto d = Decode(Telegram72(c.records));
        ASSERT_TRUE(d->filter->m_bValid) << c.records;
        ASSERT_EQ(d->filter->m_aValues.size(), 1u) << c.records;
        EXPECT_EQ(d->filter->m_aValues[0]->m_bValid, c.valid) << c.records;
        if (c.valid) {
            EXPECT_DOUBLE_EQ(d->filter->m_aValues[0]->m_dValue, c.value) << c.records;
        }
    }

    // These length codes refuse the whole telegram, unlike text that is no number, which costs a
    // single reading.
    for (const char* refused : {"0D 13 CA 00", "0D 13 DB 00", "0D 13 FC 00"})
        EXPECT_FALSE(Decode(Telegram72(refused))->filter->m_bValid) << refused;
}

TEST(CUDFilter, RealOfAnotherLengthMovesOnByItsDeclaredLength) {
    // F5h: a 5-byte real, which no format defines; the next record must still be read right.
    const auto d = Decode(Telegram72("0D 13 F5 00 00 C0 3F 77 04 13 39 30 00 00"));
    const CUDFilter& f = *d->filter;
    ASSERT_TRUE(f.m_bValid);
    ASSERT_EQ(f.m_aValues.size(), 2u);
    EXPECT_FALSE(f.m_aValues[0]->m_bValid);
    EXPECT_TRUE(f.m_aValues[1]->m_bValid);
    EXPECT_DOUBLE_EQ(f.m_aValues[1]->m_dValue, 12.345);
}

TEST(CUDFilter, ConversionFailuresAreFlaggedNotReadAsZeroOrMinusOne) {
    struct Case {
        const char* records;
        const char* unit;
    };
    const Case cases[] = {
        {"0C 13 1A 00 00 00", "m^3"},           // BCD with the digit A
        {"04 6D A2 10 8D 11", "date & time"},   // time marked invalid
        {"04 6D 00 00 00 00", "date & time"},   // no time
        {"02 6C 00 00", "date"},                // no date
        {"04 7F 01 02 03 04", "manu specific"}, // vendor data are not a reading
    };
    for (const Case& c : cases) {
        const auto d = Decode(Telegram72(c.records));
        ASSERT_TRUE(d->filter->m_bValid) << c.records;
        ASSERT_EQ(d->filter->m_aValues.size(), 1u) << c.records;
        EXPECT_STREQ(d->filter->m_aValues[0]->m_strUnit, c.unit) << c.records;
        EXPECT_FALSE(d->filter->m_aValues[0]->m_bValid) << c.records;
    }
    // Differs from the invalid time above in one bit: the first byte is 22h instead of A2h. The
    // time is 16:34, so the value is day number 40921 plus about 0.69.
    const auto valid = Decode(Telegram72("04 6D 22 10 8D 11"));
    EXPECT_TRUE(valid->filter->m_aValues[0]->m_bValid);
    EXPECT_GT(valid->filter->m_aValues[0]->m_dValue, 40921.0);
}

TEST(CUDFilter, PlainTextUnitAndDates) {
    // VIF 7Ch: the unit text "%RH" sent last character first, then two bytes of data.
    const auto d = Decode(Telegram72("02 7C 03 48 52 25 64 00 04 6D 22 10 8D 11 03 6D 1E 0F 0A"));
    const CUDFilter& f = *d->filter;
    ASSERT_TRUE(f.m_bValid);
    ASSERT_EQ(f.m_aValues.size(), 3u);
    EXPECT_STREQ(f.m_aValues[0]->m_strUnit, "%RH");
    EXPECT_EQ(f.m_aValues[0]->m_dValue, 100);
    EXPECT_STREQ(f.m_aValues[1]->m_strUnit, "date & time");
    EXPECT_STREQ(f.m_aValues[2]->m_strUnit, "Time of day");
    // Three bytes under VIF 6Dh are a time without a date: 1Eh = 30 seconds, 0Fh = 15 minutes, 0Ah
    // = 10 hours, given as a fraction of a day.
    EXPECT_DOUBLE_EQ(f.m_aValues[2]->m_dValue, (10 * 3600 + 15 * 60 + 30) / 86400.0);

    // The unit announces nine characters and five bytes are left, so the telegram is refused.
    EXPECT_FALSE(Decode(Telegram72("02 7C 09 48 52 25 64 00"))->filter->m_bValid);
}

TEST(CUDFilter, SetFrameReplacesTheDecodingAndTheReferencedFrame) {
    const auto d = Decode(Telegram72("04 13 39 30 00 00 04 13 01 00 00 00"));
    ASSERT_EQ(d->filter->m_aValues.size(), 2u);

    CMBusFrame other;
    const Bytes telegram = LongFrame(0x7A, Hex("2A 00 00 00 02 2B 0A 00"));
    ASSERT_TRUE(other.SetFrame(telegram.data(), static_cast<int>(telegram.size())));
    EXPECT_TRUE(d->filter->SetFrame(other));
    // SetFrame writes the new content into the frame the filter already refers to instead of
    // referring to the other one. That is why d->frame now shows CI 7Ah.
    EXPECT_EQ(&d->filter->GetFilterFrame(), &d->frame);
    EXPECT_EQ(d->frame.m_ucCI, 0x7A);
    ASSERT_EQ(d->filter->m_aValues.size(), 1u);
    EXPECT_STREQ(d->filter->m_aValues[0]->m_strUnit, "W");
    // The short header has no ID, so 0 shows that the earlier 12345678 was cleared and not carried
    // over.
    EXPECT_EQ(d->filter->m_ulIdentNumber, 0u);

    // A frame that was never filled: SetFrame fails, yet the previous values must be gone, and the
    // dump is refused as well.
    CMBusFrame invalid;
    EXPECT_FALSE(d->filter->SetFrame(invalid));
    EXPECT_TRUE(d->filter->m_aValues.empty());
    zuk::DString dump;
    EXPECT_FALSE(d->filter->GetAsciiDump(dump));
}

} // namespace
