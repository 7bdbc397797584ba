// Radio telegrams inside logged data: EnOcean ESP2 telegrams through their decoders and wireless
// M-Bus telegrams through the M-Bus user-data parser, both handed out by the data object.
#include "DataTestSupport.h"
#include "FlashChunkWriter.h"
#include "com/CComObject.h"
#include "devicecom/objects/NYXEnOceanDataCollection.h"
#include "devicecom/objects/NYXWirelessMbusDataCollection.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <string>

namespace {

using Bytes = std::vector<std::uint8_t>;

// Feeds raw radio telegrams to the decoders behind the data object and checks the values they
// list. Each telegram is wrapped in a flash record of the matching type, turned into a data object
// and asked for its collection. EnOcean telegrams are varied from one valid example, with the
// checksum renewed where the change itself should be judged. M-Bus telegrams are built with their
// length byte computed, and the size limits are tried on the collection directly. A rejected
// EnOcean telegram still yields a collection, only without values.
constexpr std::uint32_t kTime = 1388534400;

// The 4BS example: DB3..DB0 = 00 80 64 08, checksum 0x08 over bytes 2 to 12.
const Bytes k4BS = {0xA5, 0x5A, 0x0B, 0x07, 0x00, 0x80, 0x64, 0x08, 0x01, 0x02, 0x03, 0x04, 0x00, 0x08};

// Adds bytes 2 to 12 and keeps the low eight bits in byte 13. For k4BS the sum is 264, or 0x108,
// which gives the 0x08 it already carries. The telegram comes in as a copy, so the example stays
// as it is; it needs at least 14 bytes.
Bytes WithChecksum(Bytes telegram) {
    unsigned sum = 0;
    for (std::size_t i = 2; i < 13; ++i)
        sum += telegram[i];
    telegram[13] = static_cast<std::uint8_t>(sum);
    return telegram;
}

// Reads the collection through its interface as plain numbers, in list order. An empty result
// means that the count was 0, which is how a rejected telegram shows.
std::vector<int> Values(INYXEnOceanDataCollection* collection) {
    CComVariant count;
    EXPECT_EQ(collection->GetDataCount(&count), S_OK);
    EXPECT_EQ(count.vt, VT_UI2);
    std::vector<int> values;
    for (unsigned short i = 0; i < count.uiVal; ++i) {
        CComVariant value;
        collection->GetValueAt(CComVariant(i), &value);
        values.push_back(value.bVal);
    }
    return values;
}

// The local data pointer is released on return, so the tests use the collection on its own.
CComPtr<INYXEnOceanDataCollection> EnOceanOf(const Bytes& telegram) {
    CComPtr<IData> data = datatest::DataOf(flashtest::Record(kTime, 2001, RUD_ENOCEAN, telegram));
    CComPtr<INYXEnOceanDataCollection> collection;
    EXPECT_EQ(data->GetEnOceanData(&collection), S_OK);
    return collection;
}

TEST(EnOceanTelegram, FourByteTelegramGivesDataBytesAndMeasuredValue) {
    CComPtr<INYXEnOceanDataCollection> collection = EnOceanOf(k4BS);
    ASSERT_TRUE(collection);
    // The list runs from DB0 up to DB3, against the order in the telegram: 0x08, 0x64, 0x80, 0x00.
    EXPECT_EQ(Values(collection), (std::vector<int>{8, 100, 128, 0}));
    CComVariant value;
    ASSERT_EQ(collection->get_Value(&value), S_OK);
    EXPECT_EQ(value.vt, VT_R4);
    EXPECT_FLOAT_EQ(value.fltVal, 16.015625f);
    CComVariant db0, db3;
    collection->GetRawValueAt(CComVariant(static_cast<short>(0)), &db0);
    collection->GetRawValueAt(CComVariant(static_cast<short>(3)), &db3);
    EXPECT_EQ(db0.bVal, 0x08);
    EXPECT_EQ(db3.bVal, 0x00);
    // Index 4 is past the last data byte. The variant starts as a 32-bit integer, so the type
    // VT_UI1 shows that the getter still wrote to it.
    CComVariant beyond(7);
    collection->GetValueAt(CComVariant(static_cast<short>(4)), &beyond);
    EXPECT_EQ(beyond.vt, VT_UI1);
}

TEST(EnOceanTelegram, DecodersListTheirTypesFields) {
    struct Case {
        const char* name;
        BYTE org, db3, status;
        std::vector<int> values;
    };
    // Every list opens with the telegram type, and bit fields come out as masked values, not
    // shifted down. With T21 set, 0x70 is split into 0x40, 0x20 and 0x10; without it, 0xF0 gives
    // 0xE0 and 0x10. HRC splits 0xF8 into 0xC0, 0x20, 0x08 and 0x10, while 1BS keeps its 9 whole.
    const Case cases[] = {
        {"RPS with T21", 5, 0x70, 0x30, {5, 0, 0, 0x20, 0x10, 0x40, 0x20, 0x10, 0, 0, 0}},
        {"RPS without T21", 5, 0xF0, 0x21, {5, 0, 1, 0x20, 0, 0xE0, 0x10}},
        {"1BS", 6, 0x09, 0x00, {6, 0, 0, 9}},
        {"HRC", 8, 0xF8, 0x00, {8, 0, 0, 0xC0, 0x20, 0x08, 0x10}},
    };
    for (const Case& c : cases) {
        Bytes telegram = k4BS;
        telegram[2] = 0x0B;
        telegram[3] = c.org;
        telegram[4] = c.db3;
        telegram[12] = c.status;
        // Type, data and status bytes all count in the checksum, so it has to be renewed or the
        // telegram would be rejected before its decoder is reached.
        CComPtr<INYXEnOceanDataCollection> collection = EnOceanOf(WithChecksum(telegram));
        ASSERT_TRUE(collection) << c.name;
        EXPECT_EQ(Values(collection), c.values) << c.name;
    }
}

TEST(EnOceanTelegram, BrokenTelegramsGiveACollectionWithoutValues) {
    Bytes badSync = k4BS;
    badSync[1] = 0x5B;
    Bytes badSum = k4BS;
    badSum[13] = 0x09;
    Bytes org9 = k4BS;
    org9[3] = 9;
    Bytes longer = k4BS;
    longer.push_back(0);
    // The unknown type 9 gets a valid checksum, so that the type alone is the reason for the empty
    // list. The last two cases are one byte short and one byte too long.
    const Bytes cases[] = {badSync, badSum, WithChecksum(org9), Bytes(k4BS.begin(), k4BS.end() - 1), longer};
    for (const Bytes& telegram : cases) {
        CComPtr<INYXEnOceanDataCollection> collection = EnOceanOf(telegram);
        ASSERT_TRUE(collection);
        EXPECT_TRUE(Values(collection).empty());
    }
}

// Decoding leaves the process's number formatting as the program set it.
TEST(EnOceanTelegram, DecodingLeavesTheLocaleAlone) {
    // A null locale only asks for the current setting. The answer is copied, since a later
    // setlocale call may overwrite the buffer behind it.
    const std::string before = std::setlocale(LC_ALL, nullptr);
    EnOceanOf(k4BS);
    EXPECT_EQ(std::string(std::setlocale(LC_ALL, nullptr)), before);
}

// A wireless M-Bus telegram: L, C, manufacturer, address, CI with its short header, then at
// byte 17 the data records: volume 12345.678 m3 (BCD, VIF 0x13) and flow temperature 30.1 C
// (16-bit, VIF 0x5A).
Bytes WMBusTelegram() {
    Bytes telegram = {0x00, 0x44, 0x2D, 0x2C, 0x78, 0x56, 0x34, 0x12, 0x01,
                      0x07, 0x00, 0x00, 0x7A, 0x01, 0x00, 0x00, 0x00};
    // Both values are stored low byte first: 78 56 34 12 reads as the digits 12345678, counted in
    // thousandths, and 2D 01 is 0x012D = 301, counted in tenths.
    const Bytes records = {0x0C, 0x13, 0x78, 0x56, 0x34, 0x12, 0x02, 0x5A, 0x2D, 0x01};
    telegram.insert(telegram.end(), records.begin(), records.end());
    // The length byte does not count itself: 17 + 10 bytes give 26.
    telegram[0] = static_cast<std::uint8_t>(telegram.size() - 1);
    return telegram;
}

// Returns the class pointer for calls to Build, while held owns the object; the returned pointer
// is good only as long as held keeps it.
CComObject<NYXWirelessMbusDataCollection>* NewMbus(CComPtr<INYXWirelessMbusDataCollection>& held) {
    CComObject<NYXWirelessMbusDataCollection>* collection = nullptr;
    EXPECT_EQ(CComObject<NYXWirelessMbusDataCollection>::CreateInstance(&collection), S_OK);
    held = collection;
    return collection;
}

TEST(WMBusTelegram, RecordsDecodeThroughTheUserDataParser) {
    const Bytes telegram = WMBusTelegram();
    CComPtr<IData> data = datatest::DataOf(flashtest::Record(kTime, 2002, RUD_WMBUS, telegram));
    CComPtr<INYXWirelessMbusDataCollection> held;
    ASSERT_EQ(data->GetWMbusData(&held), S_OK);
    ASSERT_TRUE(held);
    auto* collection = static_cast<NYXWirelessMbusDataCollection*>(held.p);
    CComVariant length, cField;
    held->get_varLength(&length);
    held->get_varCField(&cField);
    EXPECT_EQ(length.bVal, telegram.size() - 1);
    EXPECT_EQ(cField.bVal, 0x44);
    ASSERT_EQ(collection->ValueCount(), 2u);

    // Through the interface, as automation clients read the values.
    CComVariant value, unitCode, result;
    CComBSTR unit, type;
    // S_FALSE together with result 1 means that a value was found; S_OK with result 0 means there
    // was none.
    EXPECT_EQ(held->GetDataAt(CComVariant(0), &value, &unit, &unitCode, &type, &result), S_FALSE);
    EXPECT_EQ(result.vt, VT_I4);
    EXPECT_EQ(result.lVal, 1);
    EXPECT_EQ(value.vt, VT_R8);
    EXPECT_NEAR(value.dblVal, 12345.678, 1e-9);
    EXPECT_EQ(unitCode.vt, VT_UI1);
    EXPECT_EQ(unitCode.bVal, 0x13);
    EXPECT_EQ(datatest::Text(type), "instantaneous");
    EXPECT_FALSE(datatest::Text(unit).empty());
    // The strings are emptied before each reuse, because the call overwrites the pointers without
    // freeing the old text.
    unit.Empty();
    type.Empty();
    EXPECT_EQ(held->GetDataAt(CComVariant(1), &value, &unit, &unitCode, &type, &result), S_FALSE);
    EXPECT_NEAR(value.dblVal, 30.1, 1e-9);
    EXPECT_EQ(unitCode.bVal, 0x5A);
    unit.Empty();
    type.Empty();
    EXPECT_EQ(held->GetDataAt(CComVariant(2), &value, &unit, &unitCode, &type, &result), S_OK);
    EXPECT_EQ(result.lVal, 0);
    // The text was emptied just before, so a null pointer shows that the call left it alone.
    EXPECT_EQ(type.m_str, nullptr) << "no value, no texts";
    // As an unsigned number -1 is huge and so lies past the end, like position 2.
    EXPECT_EQ(held->GetDataAt(CComVariant(-1), &value, &unit, &unitCode, &type, &result), S_OK)
        << "pos compares unsigned";
    EXPECT_EQ(result.lVal, 0);
    // Position 0 does hold a value, so the missing output pointer alone causes the error.
    EXPECT_EQ(held->GetDataAt(CComVariant(0), &value, nullptr, &unitCode, &type, &result), E_POINTER);
}

TEST(WMBusTelegram, SizesAndLengthFieldAreCheckedFirst) {
    struct Case {
        std::size_t size;
        int lField; // -1: size - 1
        bool taken;
    };
    // 17 and 106 bytes are accepted, 7 and 107 are not. In the two 40-byte cases the length byte
    // should be 39: 60 claims more than is there, 15 claims less.
    const Case cases[] = {{6, -1, false},   {7, -1, false},  {17, -1, true}, {106, -1, true},
                          {107, -1, false}, {40, 60, false}, {40, 15, false}};
    for (const Case& c : cases) {
        Bytes telegram(c.size, 0);
        telegram[0] = static_cast<std::uint8_t>(c.lField < 0 ? c.size - 1 : c.lField);
        CComPtr<INYXWirelessMbusDataCollection> held;
        EXPECT_EQ(NewMbus(held)->Build(telegram.data(), telegram.size()), c.taken) << c.size << " " << c.lField;
    }
}

} // namespace
