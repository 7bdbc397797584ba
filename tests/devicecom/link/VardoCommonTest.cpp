// The shared conversions: device clock, unit and SNVT tables, CRC helpers and array conversions.
#include "devicecom/link/CVardoCommon.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using QXL_VARDO::CVardoCommon;

TEST(VardoCommon, DeviceClockCountsSecondsSince1980) {
    EXPECT_DOUBLE_EQ(CVardoCommon::RabbitToDATE(0), 29221.0);
    EXPECT_DOUBLE_EQ(CVardoCommon::RabbitToDATE(86400 + 43200), 29222.5);
    EXPECT_EQ(CVardoCommon::DATEToRabbit(29221.0), 0u);
    EXPECT_EQ(CVardoCommon::DATEToRabbit(1000.0), 0u);
    EXPECT_EQ(CVardoCommon::DATEToRabbit(-5.0), 0u);
    // Rounded to the nearest second, half up.
    EXPECT_EQ(CVardoCommon::DATEToRabbit(29221.0 + 0.5 / 86400), 1u);
    EXPECT_EQ(CVardoCommon::DATEToRabbit(29221.0 + 0.4 / 86400), 0u);
    for (DWORD seconds : {1u, 59u, 86399u, 1234567890u, 0xFFFFFFFEu, 0xFFFFFFFFu})
        EXPECT_EQ(CVardoCommon::DATEToRabbit(CVardoCommon::RabbitToDATE(seconds)), seconds) << seconds;
    // A date past the device's range stays at its last second instead of wrapping.
    EXPECT_EQ(CVardoCommon::DATEToRabbit(1.0e9), 0xFFFFFFFFu);
}

TEST(VardoCommon, UnitTexts) {
    const struct {
        int code;
        const char* text; // null: no unit
    } cases[] = {
        {0, "h,m,s"},
        {1, "D,M,Y"},
        {4, "Wh"},
        {19, "GJ"},
        {22, "W"},
        {53, "m^3/h"},
        {57, "kg"},
        {58, nullptr},
        {127, nullptr},
        {128, "%"},
        {135, "\xB0"
              "C"},
        {166, "cos phi"},
        {175, "kg/kg"},
        {176, nullptr},
        {255, nullptr},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.code);
        const char* text = CVardoCommon::getUnit(static_cast<BYTE>(each.code));
        if (each.text)
            EXPECT_STREQ(text, each.text);
        else
            EXPECT_EQ(text, nullptr);
    }
    EXPECT_STREQ(CVardoCommon::getSNVTUnit(0), "NONE");
    EXPECT_STREQ(CVardoCommon::getSNVTUnit(44), "Ein/Aus");
    EXPECT_STREQ(CVardoCommon::getSNVTUnit(72), "mV");
    EXPECT_EQ(CVardoCommon::getSNVTUnit(73), nullptr);
}

std::vector<int> Codes(void (*list)(CStringArray&, CByteArray&)) {
    CStringArray texts;
    CByteArray codes;
    texts.Add("kept");
    codes.Add(200);
    list(texts, codes);
    EXPECT_EQ(texts.GetSize(), codes.GetSize());
    EXPECT_EQ(texts[0], "kept"); // the lists append
    std::vector<int> result;
    for (INT_PTR i = 1; i < codes.GetSize(); ++i) {
        EXPECT_EQ(texts[i], CVardoCommon::getUnit(codes[i]));
        result.push_back(codes[i]);
    }
    return result;
}

TEST(VardoCommon, UnitListsAppendTextsAndCodesInParallel) {
    const auto mbus = Codes(&CVardoCommon::GetAllMbusUnits);
    ASSERT_EQ(mbus.size(), 58u);
    EXPECT_EQ(mbus.front(), 0);
    EXPECT_EQ(mbus.back(), 57);
    const auto vardo = Codes(&CVardoCommon::GetAllVardoUnits);
    ASSERT_EQ(vardo.size(), 48u + 17u);
    EXPECT_EQ(vardo[0], 128);
    EXPECT_EQ(vardo[47], 175);
    EXPECT_EQ(std::vector<int>(vardo.begin() + 48, vardo.end()),
              (std::vector<int>{20, 23, 26, 2, 5, 8, 11, 14, 17, 38, 41, 44, 57, 129, 156, 163, 164}));
    EXPECT_EQ(Codes(&CVardoCommon::GetCounterUnits),
              (std::vector<int>{0, 2, 5, 8, 11, 14, 17, 38, 41, 44, 57, 129, 156, 163, 164, 142}));
    EXPECT_EQ(Codes(&CVardoCommon::GetDaUnits), (std::vector<int>{132, 133}));
    EXPECT_EQ(Codes(&CVardoCommon::GetOnOffUnits), (std::vector<int>{130}));
    EXPECT_EQ(Codes(&CVardoCommon::GetTemperatureUnits), (std::vector<int>{135}));
    EXPECT_EQ(Codes(&CVardoCommon::GetPercentageUnits), (std::vector<int>{128}));
    EXPECT_EQ(Codes(&CVardoCommon::GetNoneUnits), (std::vector<int>{145}));
    EXPECT_EQ(Codes(&CVardoCommon::GetAnalogUnits).size(), 35u);
    EXPECT_EQ(Codes(&CVardoCommon::GetFlowUnits).size(), 20u);
}

TEST(VardoCommon, SnvtTable) {
    CByteArray codes;
    CStringArray names;
    codes.Add(1);
    CVardoCommon::GetAllSNVTs(codes, names);
    ASSERT_EQ(codes.GetSize(), 48);
    ASSERT_EQ(names.GetSize(), 48);
    EXPECT_EQ(codes[0], 88);
    EXPECT_EQ(names[0], "SNVT_alarm");
    EXPECT_EQ(names[47], "SNVT_volt_mil");

    VARIANT index, size, fields, type, unit, divisor;
    for (VARIANT* each : {&index, &size, &fields, &type, &unit, &divisor})
        VariantInit(each);
    index.vt = VT_I4;
    index.lVal = 95;
    ASSERT_TRUE(CVardoCommon::GetSNVTValues(&index, &size, &fields, &type, &unit, &divisor));
    EXPECT_EQ(size.vt, VT_UI1);
    EXPECT_EQ(size.bVal, 2);
    EXPECT_EQ(fields.bVal, 2);
    EXPECT_EQ(type.bVal, 41);
    EXPECT_EQ(unit.bVal, 60);
    EXPECT_STREQ(CVardoCommon::getSNVTUnit(unit.bVal), "NONE");
    EXPECT_EQ(divisor.vt, VT_UI2);
    EXPECT_EQ(divisor.uiVal, 1);

    index.vt = VT_I4;
    index.lVal = 98;
    ASSERT_TRUE(CVardoCommon::GetSNVTValues(&index, &size, &fields, &type, &unit, &divisor));
    EXPECT_EQ(divisor.uiVal, 20000);

    index.vt = VT_I4;
    index.lVal = 0;
    EXPECT_FALSE(CVardoCommon::GetSNVTValues(&index, &size, &fields, &type, &unit, &divisor));
    index.vt = VT_I4;
    index.lVal = 300; // no byte
    EXPECT_FALSE(CVardoCommon::GetSNVTValues(&index, &size, &fields, &type, &unit, &divisor));
}

TEST(VardoCommon, CrcHelpersSwapAndPower) {
    CVardoCommon common;
    const BYTE abc[] = {'a', 'b', 'c'};
    EXPECT_EQ(common.CalcCRC16Bytes(3, abc, 0), 0x9DD6);
    EXPECT_EQ(common.CalcCRC16Bytes(0, abc, 0x1234), 0x1234);
    // Words are taken low byte first: the words 0x6261 'ab' and 0x0063 'c\0'.
    const SHORT words[] = {0x6261, 0x0063};
    const BYTE asBytes[] = {'a', 'b', 'c', 0};
    EXPECT_EQ(common.CalcCRC16Words(2, words), common.CalcCRC16Bytes(4, asBytes, 0));
    EXPECT_EQ(common.CalcCRC16Words(0, words), 0);

    WORD word = 0x1234;
    CVardoCommon::SwitchWord(&word);
    EXPECT_EQ(word, 0x3412);

    EXPECT_DOUBLE_EQ(CVardoCommon::myPower(0), 1.0);
    EXPECT_DOUBLE_EQ(CVardoCommon::myPower(3), 1000.0);
    EXPECT_DOUBLE_EQ(CVardoCommon::myPower(-2), 0.01);
}

TEST(VardoCommon, ArrayConversionsRoundTrip) {
    zuk::CIntArray numbers;
    for (int value : {5, -7, 2147483647})
        numbers.Add(value);
    VARIANT variant;
    VariantInit(&variant);
    ASSERT_TRUE(CVardoCommon::VariantArrayFromIntArray(&variant, numbers));
    EXPECT_EQ(variant.vt, VT_ARRAY | VT_VARIANT);
    zuk::CIntArray back;
    ASSERT_TRUE(CVardoCommon::IntArrayFromVariant(back, &variant));
    ASSERT_EQ(back.GetSize(), 3);
    EXPECT_EQ(back[1], -7);
    EXPECT_EQ(back[2], 2147483647);
    VariantClear(&variant);
    EXPECT_FALSE(CVardoCommon::IntArrayFromVariant(back, &variant));

    SAFEARRAY* array = nullptr;
    ASSERT_TRUE(CVardoCommon::SafeArrayFromCIntegerArray(&array, numbers));
    zuk::CIntArray fromSafeArray;
    EXPECT_TRUE(CVardoCommon::CIntegerArrayFromSafeArray(fromSafeArray, array));
    EXPECT_EQ(fromSafeArray.GetSize(), 3);
    SafeArrayDestroy(array);
    EXPECT_FALSE(CVardoCommon::CIntegerArrayFromSafeArray(fromSafeArray, nullptr));

    zuk::CDoubleArray doubles;
    doubles.Add(1.5);
    doubles.Add(-0.25);
    ASSERT_TRUE(CVardoCommon::SafeArrayFromCDoubleArray(&array, doubles));
    zuk::CDoubleArray doublesBack;
    EXPECT_TRUE(CVardoCommon::CDoubleArrayFromSafeArrray(doublesBack, array));
    ASSERT_EQ(doublesBack.GetSize(), 2);
    EXPECT_DOUBLE_EQ(doublesBack[1], -0.25);
    EXPECT_FALSE(CVardoCommon::CIntegerArrayFromSafeArray(fromSafeArray, array)); // doubles are no integers
    SafeArrayDestroy(array);
    EXPECT_FALSE(CVardoCommon::CDoubleArrayFromSafeArrray(doublesBack, nullptr));
}

} // namespace
