// The M-Bus read and telegram send instructions: records, settings and the address ranges.
#include "BusTestSupport.h"

using namespace bustest;

namespace {

// The setters fill one object, its streamed record is compared byte by byte, and a second object
// is built from that record. Both directions are tested against the same literal, so an error made
// in writing cannot be hidden by the same error in reading.
TEST(MBusInstruction, SecondarySelectionRoundTripsByFirmware) {
    auto mbus = Create<IMBusInstruction>(CLSID_MBusInstruction);
    ASSERT_TRUE(mbus);
    ASSERT_EQ(mbus->put_Vendor(CComVariant("ABC")), S_OK);
    ASSERT_EQ(mbus->put_Address(I4(1234)), S_OK);
    ASSERT_EQ(mbus->put_UseTimeStampFromSync(CComVariant(true)), S_OK);
    ASSERT_EQ(mbus->put_Port(CComVariant(static_cast<BYTE>(2))), S_OK);
    // ABC = (1 * 32 + 2) * 32 + 3 = 0x0443; 1234 as BCD, least significant byte first.
    const std::string record = HexText("08 1B 08 7B 34120000 4304 FF FF");
    EXPECT_EQ(Streamed(mbus, 2024), record);

    auto copy = Create<IMBusInstruction>(CLSID_MBusInstruction);
    ASSERT_TRUE(Build(copy, record, 2024));
    CComVariant vendor, address, stamp, port;
    copy->get_Vendor(&vendor);
    copy->get_Address(&address);
    copy->get_UseTimeStampFromSync(&stamp);
    copy->get_Port(&port);
    EXPECT_EQ(Text(vendor), "ABC");
    EXPECT_EQ(address.lVal, 1234);
    EXPECT_EQ(stamp.lVal, 1);
    EXPECT_EQ(port.bVal, 2);
    // The object still shows 1 from the build before, so the 0 read afterwards proves that Build
    // overwrites the flag instead of leaving the old value in place.
    ASSERT_TRUE(Build(copy, record, 2023));
    copy->get_UseTimeStampFromSync(&stamp);
    EXPECT_EQ(stamp.lVal, 0) << "firmware 2023 writes the flag but does not read it";
}

// Here the second byte is 0x50, the letter P in ASCII, and the address 5 closes a record of only
// five bytes. The firmware number passed to Streamed selects the layout, not a setting of the
// object.
TEST(MBusInstruction, PrimaryReadForOldFirmwareUsesTheLetterForm) {
    auto mbus = Create<IMBusInstruction>(CLSID_MBusInstruction);
    ASSERT_EQ(mbus->put_Secondary(CComVariant(false)), S_OK);
    ASSERT_EQ(mbus->put_Address(I4(5)), S_OK);
    ASSERT_EQ(mbus->put_Baud(I4(9600)), S_OK);
    EXPECT_EQ(Streamed(mbus, 2022), HexText("20 50 01 7B 05"));
}

TEST(MBusInstruction, AddressOutsideItsRangeIsRefusedAndNeverAWildcard) {
    struct Case {
        bool secondary;
        int address;
        bool taken;
    } const cases[] = {{false, 250, true},     {false, 251, false},      {false, -1, false},
                       {true, 99999999, true}, {true, 100000000, false}, {true, -5, false}};
    // The permitted range depends on the selection mode, so put_Secondary has to come before
    // put_Address. A primary address ends at 250. A secondary one ends at 99999999, the largest
    // number that eight BCD digits in four bytes can hold.
    for (const Case& c : cases) {
        auto mbus = Create<IMBusInstruction>(CLSID_MBusInstruction);
        mbus->put_Secondary(CComVariant(c.secondary));
        // Seven is valid in both modes. It gives a refused call a known earlier value to leave
        // untouched.
        mbus->put_Address(I4(7));
        LogCapture log;
        // The setter gives S_OK even for a refused address, so a caller learns of the refusal only
        // from the log line or by reading the address back.
        EXPECT_EQ(mbus->put_Address(I4(c.address)), S_OK);
        const std::string lines = log.text();
        CComVariant address;
        mbus->get_Address(&address);
        EXPECT_EQ(address.lVal, c.taken ? c.address : 7) << c.address;
        EXPECT_EQ(lines.find("CMBusInstruction::put_Address - invalid address") != std::string::npos, !c.taken);
    }
    // A record read from elsewhere with a wildcard number is never streamed back as one.
    auto mbus = Create<IMBusInstruction>(CLSID_MBusInstruction);
    // Build accepts the FFFFFFFF number and shows it as -1, a value put_Address itself would
    // refuse. Streaming is therefore the step that has to stop it, in either mode.
    ASSERT_TRUE(Build(mbus, "08 03 08 7B FFFFFFFF FFFF FF FF"));
    CComVariant address;
    mbus->get_Address(&address);
    EXPECT_EQ(address.lVal, -1);
    EXPECT_EQ(Streamed(mbus), "refused");
    mbus->put_Secondary(CComVariant(false));
    EXPECT_EQ(Streamed(mbus), "refused") << "nor as a primary address";
}

// None of the four values is taken over as given: page 0x5C reads back as 0x7B, baud 1200 as 2400,
// medium 0 as 0xFF, and the four-letter vendor as empty.
TEST(MBusInstruction, RefusedSettingsKeepOrReplaceAsDocumented) {
    auto mbus = Create<IMBusInstruction>(CLSID_MBusInstruction);
    mbus->put_Page(CComVariant(static_cast<BYTE>(0x5C)));
    mbus->put_Baud(I4(1200));
    mbus->put_Medium(CComVariant(static_cast<BYTE>(0)));
    mbus->put_Vendor(CComVariant("ABCD"));
    CComVariant page, baud, medium, vendor;
    mbus->get_Page(&page);
    mbus->get_Baud(&baud);
    mbus->get_Medium(&medium);
    mbus->get_Vendor(&vendor);
    EXPECT_EQ(page.bVal, 0x7B);
    EXPECT_EQ(baud.lVal, 2400);
    EXPECT_EQ(medium.bVal, 0xFF);
    EXPECT_EQ(vendor.bstrVal, nullptr) << "an empty vendor is a null text";
    EXPECT_EQ(mbus->get_Port(nullptr), E_INVALIDARG);
    // Four bytes are too few for a record of this form, while a fifth is enough even though the
    // address is then incomplete.
    EXPECT_FALSE(Build(mbus, "08 03 08 7B"));
    EXPECT_TRUE(Build(mbus, "08 03 08 7B 00")) << "a short record of the secondary form keeps the defaults";
}

// Optional fields follow one another without any marker, so the record has to stop at the first
// one not set. With C and A set but no CI, it ends after FE.
TEST(MBusSpecialInstruction, RecordEndsAtTheFirstAbsentField) {
    auto special = Create<IMBusSpecialInstruction>(CLSID_MBusSpecialInstruction);
    EXPECT_EQ(Streamed(special), HexText("08 00"));
    special->put_C_Field(I4(0x53));
    special->put_A_Field(I4(0xFE));
    EXPECT_EQ(Streamed(special), HexText("08 00 0000 53 FE"));
    special->put_CI_Field(I4(0x51));
    // The doubled blank in the input is skipped. Reading back gives lower-case pairs, each
    // followed by one blank, so the text differs from what was put in.
    special->put_UserData(CComBSTR("10 5b  ff"));
    EXPECT_EQ(Streamed(special), HexText("08 00 0000 53 FE 51 10 5B FF"));
    CComBSTR data;
    special->get_UserData(&data);
    EXPECT_EQ(Text(data), "10 5b ff ");

    // This object still holds 53, FE and 51 from above. Building the two-byte record must reset
    // them, and the getters then show 0 for an absent field.
    ASSERT_TRUE(Build(special, "08 00"));
    CComVariant c, a, ci;
    special->get_C_Field(&c);
    special->get_A_Field(&a);
    special->get_CI_Field(&ci);
    EXPECT_EQ(c.lVal + a.lVal + ci.lVal, 0);
    EXPECT_FALSE(Build(special, ""));
}

TEST(MBusSpecialInstruction, UserDataAbove255KeepsTheOldBytesAndCount) {
    auto special = Create<IMBusSpecialInstruction>(CLSID_MBusSpecialInstruction);
    special->put_UserData(CComBSTR("01 02"));
    // 100 is read as hex, so it is 256 and does not fit a byte. The whole text is dropped,
    // including the valid aa before it.
    special->put_UserData(CComBSTR("aa 100 bb"));
    CComBSTR data;
    special->get_UserData(&data);
    EXPECT_EQ(Text(data), "01 02 ");
}

} // namespace
