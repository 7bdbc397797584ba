// The CL-Bus meter instruction: its record and the EN 62056-21 read-outs it decodes.
#include "BusTestSupport.h"
#include "afx/COleDateTime.h"
#include "devicecom/objects/CCLBusInstruction.h"
#include "zukcommon/CVariantUtilities.h"

using namespace bustest;

namespace {

// One data set: start byte, text, ETX and the block check over text and ETX.
std::string DataSet(const std::string& text, int checkDelta = 0) {
    unsigned char check = 0x03;
    for (char c : text)
        check ^= static_cast<unsigned char>(c);
    return "\x02" + text + "\x03" + static_cast<char>(check + checkDelta);
}

bool Decode(ICLBusInstruction* meter, const std::string& answer) {
    const std::vector<BYTE> exact(answer.begin(), answer.end());
    return Object<CCLBusInstruction>(meter).SetData(exact.data(), static_cast<LONG>(exact.size()));
}

ULONG Count(ICLBusInstruction* meter) {
    CComVariant count;
    meter->get_LogDataCnt(&count);
    return count.ulVal;
}

TEST(CLBusInstruction, FreshRecordsForBothLayouts) {
    auto meter = Create<ICLBusInstruction>(CLSID_CLBusInstruction);
    ASSERT_TRUE(meter);
    const std::string zeros42(84, '0');
    const std::string tail = "FFFFFFFF 06 00 00000000000000 0100 0100 0100 0100 00";
    EXPECT_EQ(Streamed(meter, 2507), HexText(zeros42 + tail));
    EXPECT_EQ(Streamed(meter, 2508),
              HexText(zeros42 + "FFFFFFFF 06 00" + std::string(26, '0') + "0100 0100 0100 0100 00 2C010000 01 01"));
}

TEST(CLBusInstruction, RecordSizesAndCuts) {
    auto meter = Create<ICLBusInstruction>(CLSID_CLBusInstruction);
    LogCapture log;
    EXPECT_FALSE(Build(meter, std::string(140, '0')));
    EXPECT_FALSE(Build(meter, std::string(126, '0')));
    const std::string lines = log.text();
    EXPECT_NE(lines.find("CCLBusInstruction::build - invalid buffer size"), std::string::npos);
    EXPECT_NE(lines.find("Invalid size of instruction (63). Expected size is 64 or 76"), std::string::npos);

    meter->put_m_csCLAdr(CComVariant(std::string(40, 'A').c_str()));
    meter->put_m_usI2(CComVariant(static_cast<unsigned short>(0)));
    const std::string record = Streamed(meter, 2508);
    CComVariant address, ratio;
    meter->get_m_csCLAdr(&address);
    meter->get_m_usI2(&ratio);
    EXPECT_EQ(Text(address), std::string(32, 'A'));
    EXPECT_EQ(ratio.uiVal, 1);
    auto copy = Create<ICLBusInstruction>(CLSID_CLBusInstruction);
    ASSERT_TRUE(Build(copy, record));
    EXPECT_EQ(Streamed(copy, 2508), record);
}

TEST(CLBusInstruction, RegisterReadOutWithItsBlockCheck) {
    auto meter = Create<ICLBusInstruction>(CLSID_CLBusInstruction);
    const std::string text = "1.8.0(001234.5*kWh)\r\n!\r\n";
    ASSERT_TRUE(Decode(meter, DataSet(text)));
    ASSERT_EQ(Count(meter), 1u);
    CComVariant source, raw, reg, value, unit, time;
    ASSERT_EQ(meter->GetLogDataEx(I4(0), &source, &raw, &reg, &value, &unit, &time), S_OK);
    EXPECT_EQ(Text(reg), "1.8.0");
    EXPECT_DOUBLE_EQ(value.dblVal, 1234.5);
    EXPECT_EQ(Text(unit), "kWh");
    EXPECT_EQ(meter->GetLogDataEx(I4(1), &source, &raw, &reg, &value, &unit, &time), E_INVALIDARG);

    EXPECT_FALSE(Decode(meter, DataSet(text, 1)));
    EXPECT_EQ(Count(meter), 0u);
}

TEST(CLBusInstruction, DataSetCutOffAtTheEndIsDroppedAndTheSetsBeforeItStand) {
    auto meter = Create<ICLBusInstruction>(CLSID_CLBusInstruction);
    const std::string first = DataSet("1.8.0(001234.5*kWh)\r\n");
    const std::string second = DataSet("2.8.0(000042.0*kWh)\r\n");
    for (std::size_t cut : {second.size() - 1, second.size() - 2, std::size_t{5}}) {
        EXPECT_TRUE(Decode(meter, first + second.substr(0, cut))) << cut;
        EXPECT_EQ(Count(meter), 1u) << cut;
    }
    EXPECT_TRUE(Decode(meter, first + second));
    EXPECT_EQ(Count(meter), 2u);
    EXPECT_FALSE(Decode(meter, "\x05" + first)) << "a wrong start byte";
}

TEST(CLBusInstruction, LoadProfileEntriesFollowThePeriod) {
    auto meter = Create<ICLBusInstruction>(CLSID_CLBusInstruction);
    const std::string profile = "P.01(1240101120000)(00)(15)(2)(1.5.0)(kW)(2.5.0)(kW)\r\n(1.5)(2.5)\r\n(1.6)(2.6)\r\n";
    ASSERT_TRUE(Decode(meter, DataSet(profile)));
    ASSERT_EQ(Count(meter), 4u);
    const DATE first = COleDateTime(2024, 1, 1, 11, 0, 0);
    const struct {
        const char* reg;
        double value;
        DATE time;
    } expected[] = {{"P.01/1.5.0", 1.5, first},
                    {"P.01/2.5.0", 2.5, first},
                    {"P.01/1.5.0", 1.6, first + 15.0 / 1440},
                    {"P.01/2.5.0", 2.6, first + 15.0 / 1440}};
    for (int i = 0; i < 4; ++i) {
        CComVariant reg, value, unit, time;
        ASSERT_EQ(meter->GetLogData(I4(i), &reg, &value, &unit, &time), S_OK);
        EXPECT_EQ(Text(reg), expected[i].reg);
        EXPECT_DOUBLE_EQ(value.dblVal, expected[i].value);
        EXPECT_EQ(Text(unit), "kW");
        EXPECT_NEAR(time.date, expected[i].time, 1e-6) << i;
    }
    EXPECT_TRUE(Decode(meter, DataSet("(1.5)(2.5)\r\n")));
    EXPECT_EQ(Count(meter), 0u) << "a data line before any header adds nothing";
    EXPECT_FALSE(Decode(meter, DataSet("P.01(1240101120000)(00)(15)\r\n")));
}

TEST(CLBusInstruction, PasswordIsNeverLogged) {
    const char* secret = "Pw7xQz9K";
    auto meter = Create<ICLBusInstruction>(CLSID_CLBusInstruction);
    LogCapture log;
    meter->put_m_csCLPw(CComVariant(secret));
    const std::string record = Streamed(meter, 2508);
    Build(meter, record.substr(0, record.size() - 2));
    Build(meter, record + "00");
    Build(meter, record);
    Decode(meter, DataSet("P.01(x)") + "\x07");
    meter->put_m_csCLPw(CComVariant(std::string(20, 'p').c_str()));
    Streamed(meter, 2000);
    const std::string lines = log.text();
    EXPECT_EQ(lines.find(secret), std::string::npos) << lines;
}

TEST(CLBusInstruction, ObisCodesFollowTheirFlags) {
    auto meter = Create<ICLBusInstruction>(CLSID_CLBusInstruction);
    meter->put_m_uiObisFlags(CComVariant(static_cast<unsigned int>(0x5)));
    CStringArray codes;
    for (int i = 0; i < 32; ++i)
        codes.Add(i == 2 ? CString("") : CString("1.8.") + CString(std::to_string(i).c_str()));
    codes.SetAt(2, "2.8.0");
    CComVariant list, logged;
    ASSERT_TRUE(zuk::CVariantUtilities::VariantFromCStringArray(list, codes));
    ASSERT_EQ(meter->GetObisKz(&list, &logged), S_OK);
    CStringArray out;
    ASSERT_TRUE(zuk::CVariantUtilities::CStringArrayFromVariant(out, logged));
    ASSERT_EQ(out.GetSize(), 2);
    EXPECT_STREQ(out.GetAt(0), "1.8.0");
    EXPECT_STREQ(out.GetAt(1), "2.8.0");
}

} // namespace
