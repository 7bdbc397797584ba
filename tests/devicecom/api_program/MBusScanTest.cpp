// The M-Bus scan, its switch and search options, the field port waiting times and the OBIS code
// list against the simulated device.
#include "ProgramFixture.h"
#include "zukcommon/CVariantUtilities.h"

namespace apitest {
namespace {

// Packs the texts into the VARIANT with a string array that SetObisKzList takes and GetObisKzList
// gives back.
CComVariant TextList(const std::vector<std::string>& texts) {
    CStringArray array;
    for (const std::string& text : texts)
        array.Add(CString(text.c_str()));
    CComVariant list;
    zuk::CVariantUtilities::VariantFromCStringArray(list, array);
    return list;
}

class MBusScan : public ProgramConnection {};

// One threshold both ways: what is written at a firmware number reads back the same there.
TEST_F(MBusScan, AutoScanByteFollowsOneFirmwareThreshold) {
    struct Case {
        int firmware;
        std::uint8_t onByte;
    };
    // The byte for "on" is 2 from firmware 2309 and 0 up to 2308, while "off" is 1 for both. The
    // rows on either side of the limit would catch a reader and a writer that disagree about it.
    const Case cases[] = {{2400, 2}, {2309, 2}, {2308, 0}, {2300, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.firmware);
        SetFirmware(c.firmware);
        for (const bool on : {true, false}) {
            ASSERT_EQ(connection->put_AutoMBusScan(CComVariant(on)), S_OK);
            EXPECT_EQ(Record(426), sim::Bytes{static_cast<std::uint8_t>(on ? c.onByte : 1)});
            CComVariant read;
            ASSERT_EQ(connection->get_AutoMBusScan(&read), S_OK);
            EXPECT_EQ(read.vt, VT_BOOL);
            EXPECT_EQ(read.boolVal, on ? VARIANT_TRUE : VARIANT_FALSE);
        }
    }
    // A record of two bytes is no valid switch. The read fails, yet the output holds true, so a
    // caller that ignores the HRESULT sees the scan as switched on.
    SetRecord(426, {1, 1});
    CComVariant invalid;
    EXPECT_EQ(connection->get_AutoMBusScan(&invalid), E_FAIL);
    EXPECT_EQ(invalid.boolVal, VARIANT_TRUE);
}

TEST_F(MBusScan, StartScanGivesTheReplyCode) {
    CComVariant result;
    ASSERT_EQ(connection->StartMBusScan(&result), S_OK);
    EXPECT_EQ(result.vt, VT_I2);
    EXPECT_EQ(result.iVal, 1);
    CComVariant ignored;
    // Without a link the call still returns S_OK; only the -1 in place of the device's code tells
    // that no scan was started.
    connection->Disconnect(&ignored);
    ASSERT_EQ(connection->StartMBusScan(&result), S_OK);
    EXPECT_EQ(result.iVal, -1);
}

TEST_F(MBusScan, SearchOptionsRoundTripFromFirmware2501) {
    CComVariant result;
    ASSERT_EQ(connection->SetMBusSearchOps(CComVariant(3), CComVariant(1200), &result), S_OK);
    EXPECT_EQ(result.boolVal, VARIANT_TRUE);
    // The retry count takes one byte, then the wait follows low byte first: 1200 is 0x04B0, so B0
    // 04. A zero byte closes the record.
    EXPECT_EQ(Record(444), (sim::Bytes{0x03, 0xB0, 0x04, 0x00}));
    CComVariant retries, wait, ok;
    ASSERT_EQ(connection->GetMBusSearchOps(&retries, &wait, &ok), S_OK);
    EXPECT_EQ(ok.vt, VT_I4);
    EXPECT_EQ(ok.lVal, 1);
    EXPECT_EQ(retries.bVal, 3);
    EXPECT_EQ(wait.vt, VT_UI2);
    EXPECT_EQ(wait.uiVal, 1200);

    // One number below the limit nothing is sent. The result then changes from a boolean to a
    // 32-bit 0, so callers should test for zero and not for a type.
    SetFirmware(2500);
    const std::size_t before = Received(444).size();
    ASSERT_EQ(connection->SetMBusSearchOps(CComVariant(3), CComVariant(1200), &result), S_OK);
    EXPECT_EQ(result.vt, VT_I4);
    EXPECT_EQ(result.lVal, 0);
    EXPECT_EQ(Received(444).size(), before);
}

TEST_F(MBusScan, FieldWaitsRoundTrip) {
    ASSERT_EQ(connection->SetFieldComWait(CComVariant(5), CComVariant(20)), S_OK);
    // One byte for each field port, 20 being 0x14.
    EXPECT_EQ(Record(440), (sim::Bytes{0x05, 0x14}));
    CComVariant field1, field2;
    ASSERT_EQ(connection->GetFieldComWait(&field1, &field2), S_OK);
    EXPECT_EQ(field1.vt, VT_UI1);
    EXPECT_EQ(field1.bVal, 5);
    EXPECT_EQ(field2.bVal, 20);
    // 300 does not fit the device's byte and is refused by the conversion.
    EXPECT_TRUE(FAILED(connection->SetFieldComWait(CComVariant(300), CComVariant(1))));
}

TEST_F(MBusScan, ObisListInTenByteFields) {
    std::vector<std::string> codes(32, "1.8.0");
    // Exactly ten characters fill a field to its end and leave no closing zero, so the reader has
    // to stop at the field width.
    codes[0] = "1-0:1.8.0*";
    CComVariant list = TextList(codes);
    CComVariant result;
    ASSERT_EQ(connection->SetObisKzList(list, &result), S_OK);
    EXPECT_EQ(result.lVal, 1);
    const sim::Bytes sent = Record(427);
    ASSERT_EQ(sent.size(), 512u);
    EXPECT_EQ(sim::Bytes(sent.begin() + 10, sent.begin() + 20), (sim::Bytes{'1', '.', '8', '.', '0', 0, 0, 0, 0, 0}));
    // The 32 fields of ten bytes take 320 bytes; the other 192 of the 512-byte record must be
    // zero.
    EXPECT_EQ(sim::Bytes(sent.begin() + 320, sent.end()), sim::Bytes(192, 0));

    CComVariant read;
    ASSERT_EQ(connection->GetObisKzList(&read), S_OK);
    CStringArray texts;
    ASSERT_TRUE(zuk::CVariantUtilities::CStringArrayFromVariant(texts, read));
    ASSERT_EQ(texts.GetSize(), 32);
    EXPECT_EQ(std::string(texts[0].GetString()), "1-0:1.8.0*");
    EXPECT_EQ(std::string(texts[31].GetString()), "1.8.0");

    const std::size_t before = Received(427).size();
    // Eleven characters do not fit a field. The list is refused as a whole, with S_OK and a result
    // of 0, instead of being cut.
    CComVariant tooLong = TextList({"12345678901"});
    ASSERT_EQ(connection->SetObisKzList(tooLong, &result), S_OK);
    EXPECT_EQ(result.lVal, 0);
    EXPECT_EQ(Received(427).size(), before);
}

} // namespace
} // namespace apitest
