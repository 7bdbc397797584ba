// The data collections a data object hands out: M-Bus telegrams of real meters from the shared
// fixtures, PID controller values and h-x moist-air values.
#include "DataTestSupport.h"
#include "devicecom/objects/CHxDataCollection.h"
#include "devicecom/objects/CMBusDataCollection.h"
#include "devicecom/objects/CNYX_PIDDataCollection.h"
#include "devicecom/objects/CNetworkVariables.h"
#include "zukcommon/CVariantUtilities.h"

#include <type_traits>

namespace {

using datatest::Bytes;
using datatest::DataOf;
using datatest::kDeviceTime;
using datatest::LastError;
using datatest::Text;
using flashtest::Concat;
using flashtest::FloatBytes;
using flashtest::Record;

// A collection owns its decoded telegram and buffers: a member-by-member copy would free them
// twice, so no collection can be copied.
static_assert(!std::is_copy_constructible_v<CMBusDataCollection> && !std::is_copy_assignable_v<CMBusDataCollection>);
static_assert(!std::is_copy_constructible_v<CNYX_PIDDataCollection> && !std::is_copy_assignable_v<CHxDataCollection>);
static_assert(!std::is_copy_constructible_v<CNetworkVariables> && !std::is_copy_assignable_v<CNetworkVariables>);

CComPtr<IMBusDataCollection> MBusOf(const Bytes& telegram) {
    CComPtr<IData> data = DataOf(Record(kDeviceTime, 4, RUD_READMBUS, telegram));
    CComPtr<IMBusDataCollection> mbus;
    EXPECT_EQ(data->GetMBusData(&mbus), S_OK);
    EXPECT_EQ(LastError(data), CData::Succeeded);
    return mbus;
}

struct MBusValue {
    double value;
    std::string unit;
    std::string type;
    bool found;
};

MBusValue ValueAt(IMBusDataCollection* mbus, const VARIANT& position) {
    CComVariant value;
    CComBSTR unit;
    CComBSTR type;
    CComVariant result;
    EXPECT_EQ(mbus->GetMBusDataAt(position, &value, &unit, &type, &result), S_OK);
    return {value.dblVal, Text(unit), Text(type), result.boolVal != VARIANT_FALSE};
}

// Engelmann WaterStar, read with the values its maker documents: identification 4990254, access
// number 12, volume records of 0.332 and 0.331 m3.
TEST(MBusDataCollection, WaterMeterTelegramFromLoggedRecord) {
    CComPtr<IMBusDataCollection> mbus = MBusOf(datatest::FixtureTelegram("EFE_Engelmann-WaterStar"));
    ASSERT_NE(mbus.p, nullptr);
    CComBSTR code;
    CComBSTR name;
    ASSERT_EQ(mbus->GetVendor(&code, &name), S_OK);
    EXPECT_EQ(Text(code), "EFE");
    EXPECT_FALSE(Text(name).empty());
    CComVariant secondary;
    CComVariant primary;
    CComVariant access;
    CComVariant count;
    ASSERT_EQ(mbus->get_SecondaryAddress(&secondary), S_OK);
    ASSERT_EQ(mbus->get_PrimaryAddress(&primary), S_OK);
    ASSERT_EQ(mbus->get_Access(&access), S_OK);
    ASSERT_EQ(mbus->get_DataCount(&count), S_OK);
    EXPECT_EQ(secondary.lVal, 4990254);
    EXPECT_EQ(primary.lVal, 0x0B);
    EXPECT_EQ(access.lVal, 12);
    EXPECT_EQ(count.vt, VT_I4);
    ASSERT_GE(count.lVal, 4);

    const MBusValue volume = ValueAt(mbus, CComVariant(2));
    EXPECT_TRUE(volume.found);
    EXPECT_NEAR(volume.value, 0.332, 1e-9);
    EXPECT_EQ(volume.type, "instantaneous");
    EXPECT_NE(volume.unit.find("m"), std::string::npos);
    EXPECT_NEAR(ValueAt(mbus, CComVariant(3)).value, 0.331, 1e-9);
    // A position given as text is converted first.
    EXPECT_NEAR(ValueAt(mbus, CComVariant("2")).value, 0.332, 1e-9);
    EXPECT_FALSE(ValueAt(mbus, count).found);
    CComBSTR medium;
    ASSERT_EQ(mbus->get_Medium(&medium), S_OK);
    EXPECT_FALSE(Text(medium).empty());
}

TEST(MBusDataCollection, VendorSpecificDataOfAGasMeter) {
    CComPtr<IMBusDataCollection> mbus = MBusOf(datatest::FixtureTelegram("REL-Relay-Padpuls2"));
    ASSERT_NE(mbus.p, nullptr);
    CComVariant secondary;
    ASSERT_EQ(mbus->get_SecondaryAddress(&secondary), S_OK);
    EXPECT_EQ(secondary.lVal, 11216301);
    CComBSTR hex;
    ASSERT_EQ(mbus->get_VendorSpecificData(&hex), S_OK);
    EXPECT_EQ(Text(hex), "c0 01 01 0c ");
    SAFEARRAY* bytes = nullptr;
    ASSERT_EQ(mbus->GetVendorData(&bytes), S_OK);
    ASSERT_NE(bytes, nullptr);
    zuk::DString vendor;
    EXPECT_TRUE(zuk::CVariantUtilities::DStringFromSafeArray(vendor, bytes));
    EXPECT_EQ(std::string(vendor.getstr(), static_cast<std::size_t>(vendor.laenge())), "\xC0\x01\x01\x0C");
    SafeArrayDestroy(bytes);

    // The water meter has none: no array.
    CComPtr<IMBusDataCollection> water = MBusOf(datatest::FixtureTelegram("EFE_Engelmann-WaterStar"));
    bytes = nullptr;
    ASSERT_EQ(water->GetVendorData(&bytes), S_OK);
    EXPECT_EQ(bytes, nullptr);
}

TEST(MBusDataCollection, HexFrameOnlyWhenKeptEvenIfDecodingFails) {
    const Bytes telegram = datatest::FixtureTelegram("REL-Relay-Padpuls2");
    CComPtr<IMBusDataCollection> mbus = datatest::Create<IMBusDataCollection>(CLSID_MBusDataCollection);
    ASSERT_NE(mbus.p, nullptr);
    auto* impl = dynamic_cast<CMBusDataCollection*>(mbus.p);
    ASSERT_NE(impl, nullptr);
    CComBSTR hex;
    ASSERT_TRUE(impl->SetMBusFrame(telegram.data(), static_cast<int>(telegram.size()), false));
    ASSERT_EQ(mbus->get_HexFrame(&hex), S_OK);
    EXPECT_EQ(hex.m_str, nullptr);

    const Bytes broken = {0x68, 0x2F, 0x2F, 0x68, 0x08};
    EXPECT_FALSE(impl->SetMBusFrame(broken.data(), static_cast<int>(broken.size()), true));
    ASSERT_EQ(mbus->get_HexFrame(&hex), S_OK);
    EXPECT_EQ(Text(hex), "68 2F 2F 68 08 ");
    // The telegram decoded before stays.
    CComVariant secondary;
    ASSERT_EQ(mbus->get_SecondaryAddress(&secondary), S_OK);
    EXPECT_EQ(secondary.lVal, 11216301);
}

TEST(MBusDataCollection, EmptyCollectionAnswersWithEmptyOutputs) {
    CComPtr<IMBusDataCollection> mbus = datatest::Create<IMBusDataCollection>(CLSID_MBusDataCollection);
    ASSERT_NE(mbus.p, nullptr);
    CComVariant count;
    ASSERT_EQ(mbus->get_DataCount(&count), S_OK);
    EXPECT_EQ(count.vt, VT_EMPTY);
    const MBusValue value = ValueAt(mbus, CComVariant(0));
    EXPECT_FALSE(value.found);
    EXPECT_EQ(mbus->PrintMBusFrame(), S_OK);
    CComBSTR status;
    EXPECT_EQ(mbus->get_ApplicationStatus(&status), S_OK);
    EXPECT_EQ(status.m_str, nullptr);
    EXPECT_EQ(mbus->get_ApplicationStatus(nullptr), E_POINTER);
}

TEST(MBusDataCollection, UnknownManufacturerCode) {
    // The water meter's telegram with the manufacturer field changed to a code nobody holds.
    Bytes telegram = datatest::FixtureTelegram("EFE_Engelmann-WaterStar");
    telegram[11] = 0xFF;
    telegram[12] = 0x7F;
    std::uint8_t sum = 0;
    for (std::size_t i = 4; i + 2 < telegram.size(); ++i)
        sum = static_cast<std::uint8_t>(sum + telegram[i]);
    telegram[telegram.size() - 2] = sum;
    CComPtr<IMBusDataCollection> mbus = MBusOf(telegram);
    ASSERT_NE(mbus.p, nullptr);
    CComBSTR code;
    CComBSTR name;
    ASSERT_EQ(mbus->GetVendor(&code, &name), S_OK);
    EXPECT_EQ(Text(name), "unknown vendor");
}

TEST(MBusDataCollection, ApplicationDataWithoutLinkFrame) {
    // The user data after the CI field of the water meter's telegram, as a logged record of kind 210.
    const Bytes telegram = datatest::FixtureTelegram("EFE_Engelmann-WaterStar");
    const Bytes userData(telegram.begin() + 7, telegram.end() - 2);
    CComPtr<IData> data = DataOf(Record(kDeviceTime, 4, RUD_WTXDATA, userData));
    CComPtr<IMBusDataCollection> mbus;
    ASSERT_EQ(data->GetZUZData(&mbus), S_OK);
    ASSERT_NE(mbus.p, nullptr);
    CComVariant secondary;
    ASSERT_EQ(mbus->get_SecondaryAddress(&secondary), S_OK);
    EXPECT_EQ(secondary.lVal, 4990254);
}

TEST(MBusDataCollection, InvalidTelegramGivesNoCollectionAndCode6) {
    CComPtr<IData> data = DataOf(Record(kDeviceTime, 4, RUD_READMBUS, {0x68, 0x03, 0x03, 0x68, 0x08}));
    CComPtr<IMBusDataCollection> mbus;
    ASSERT_EQ(data->GetMBusData(&mbus), S_OK);
    EXPECT_EQ(mbus.p, nullptr);
    EXPECT_EQ(LastError(data), CData::DecodingFailed);
}

CComPtr<INYX_PIDDataCollection> PidOf(const Bytes& value, LONG expectedCode) {
    CComPtr<IData> data = DataOf(Record(kDeviceTime, 8, RUD_PIDCONTROLER, value));
    CComPtr<INYX_PIDDataCollection> pid;
    EXPECT_EQ(data->GetPidData(&pid), S_OK);
    EXPECT_EQ(LastError(data), expectedCode);
    return pid;
}

Bytes Singles(int count) {
    Bytes bytes;
    for (int i = 0; i < count; ++i)
        bytes = Concat({bytes, FloatBytes(static_cast<float>(i) + 0.5f)});
    return bytes;
}

TEST(PIDDataCollection, ValuesByPositionAndName) {
    CComPtr<INYX_PIDDataCollection> pid = PidOf(Singles(10), CData::Succeeded);
    ASSERT_NE(pid.p, nullptr);
    CComVariant count;
    CComVariant value;
    ASSERT_EQ(pid->get_DataCount(&count), S_OK);
    EXPECT_EQ(count.lVal, 10);
    ASSERT_EQ(pid->get_ValueByName(CComBSTR("Percentage"), &value), S_OK);
    EXPECT_EQ(value.vt, VT_R4);
    EXPECT_FLOAT_EQ(value.fltVal, 9.5f);
    ASSERT_EQ(pid->get_ValueAt(CComVariant(3), &value), S_OK);
    EXPECT_FLOAT_EQ(value.fltVal, 3.5f);
    EXPECT_EQ(pid->get_ValueAt(CComVariant(10), &value), E_INVALIDARG);
    EXPECT_EQ(pid->get_ValueByName(CComBSTR("setpoint"), &value), E_INVALIDARG);

    CComPtr<INYX_PIDDataCollection> two = PidOf(Singles(2), CData::Succeeded);
    ASSERT_NE(two.p, nullptr);
    EXPECT_EQ(two->get_ValueByName(CComBSTR("P"), &value), E_INVALIDARG);
    ASSERT_EQ(two->get_ValueByName(CComBSTR("CurrentPos"), &value), S_OK);
    EXPECT_FLOAT_EQ(value.fltVal, 1.5f);
}

TEST(PIDDataCollection, RecordSizesOutsideFourToSixtyInStepsOfFourAreRefused) {
    for (std::size_t size : {6u, 64u}) {
        CComPtr<INYX_PIDDataCollection> pid = PidOf(Bytes(size, 0), CData::DecodingFailed);
        EXPECT_EQ(pid.p, nullptr) << size;
    }
    // Without value bytes the record never reaches the collection.
    EXPECT_EQ(PidOf({}, CData::NoValueBytes).p, nullptr);
    EXPECT_NE(PidOf(Singles(15), CData::Succeeded).p, nullptr);
}

CComPtr<IHxDataCollection> HxOf(const Bytes& value) {
    CComPtr<IData> data = DataOf(Record(kDeviceTime, 9, RUD_HX_CALC, value));
    CComPtr<IHxDataCollection> hx;
    EXPECT_EQ(data->GetHxData(&hx), S_OK);
    return hx;
}

float HxValue(IHxDataCollection* hx, const char* name) {
    CComVariant value;
    EXPECT_EQ(hx->get_ValueByName(CComBSTR(name), &value), S_OK) << name;
    EXPECT_EQ(value.vt, VT_R4);
    return value.fltVal;
}

TEST(HxDataCollection, TenValuesAndTheCriticalHumidityWhenPresent) {
    EXPECT_EQ(HxOf(Bytes(39, 0)).p, nullptr);

    CComPtr<IHxDataCollection> plain = HxOf(Singles(10));
    ASSERT_NE(plain.p, nullptr);
    CComVariant value;
    EXPECT_EQ(plain->get_CriticalHumidity(&value), S_FALSE);
    EXPECT_FLOAT_EQ(HxValue(plain, "CT"), -999.0f);
    // Record order: dry bulb, relative humidity, humidity ratio, enthalpy, dew point; 1 then 2.
    const std::pair<const char*, float> names[] = {{"DB1", 0.5f}, {"DB2", 1.5f}, {"RH1", 2.5f}, {"RH2", 3.5f},
                                                   {"X1", 4.5f},  {"X2", 5.5f},  {"E1", 6.5f},  {"E2", 7.5f},
                                                   {"DP1", 8.5f}, {"DP2", 9.5f}};
    for (const auto& [name, expected] : names)
        EXPECT_FLOAT_EQ(HxValue(plain, name), expected) << name;
    ASSERT_EQ(plain->get_HumRatio2(&value), S_OK);
    EXPECT_FLOAT_EQ(value.fltVal, 5.5f);
    EXPECT_EQ(plain->get_ValueByName(CComBSTR("x2"), &value), E_INVALIDARG);

    CComPtr<IHxDataCollection> full = HxOf(Concat({Singles(10), FloatBytes(12.25f), {0x40, 0x1F}}));
    ASSERT_NE(full.p, nullptr);
    ASSERT_EQ(full->get_CriticalHumidity(&value), S_OK);
    EXPECT_FLOAT_EQ(value.fltVal, 80.0f);
    EXPECT_FLOAT_EQ(HxValue(full, "CT"), 12.25f);
    EXPECT_FLOAT_EQ(HxValue(full, "CH"), 80.0f);
}

} // namespace
