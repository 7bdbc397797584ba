// The data object of one logged record: values of the simple kinds, log and action entries, and
// the typed collections it hands out or refuses.
#include "DataTestSupport.h"

#include <cstring>

namespace {

using datatest::Bytes;
using datatest::DataOf;
using datatest::kDeviceTime;
using datatest::LastError;
using datatest::Text;
using flashtest::Concat;
using flashtest::FloatBytes;
using flashtest::Record;
using flashtest::U32Bytes;

TEST(Data, ValuesOfTheSimpleKinds) {
    struct Case {
        BYTE type;
        Bytes value;
        double expected;
        LONG code;
    };
    const Case cases[] = {
        {RUD_READAD, {0x00, 0x00, 0x80, 0x3F}, 1.0, CData::Succeeded},
        {RUD_READAD, {0x00, 0x00, 0x80}, 0.0, CData::WrongSize},
        {RUD_READCOUNTER, Concat({U32Bytes(1000), FloatBytes(0.5f)}), 1000.5, CData::Succeeded},
        {RUD_READSTATE, {0xFF}, -1.0, CData::Succeeded},
        {RUD_VE24STATE, U32Bytes(3000000000u), 3000000000.0, CData::Succeeded},
        {RUD_READMBUS, {0x68}, 0.0, CData::NotForThisType},
        {RUD_HX_CALC, Bytes(40, 0), 0.0, CData::UnknownType},
        {RUD_READAD, {}, 0.0, CData::NoValueBytes},
    };
    for (const Case& c : cases) {
        CComPtr<IData> data = DataOf(Record(kDeviceTime, 12, c.type, c.value));
        CComVariant value;
        ASSERT_EQ(data->get_Value(&value), S_OK);
        EXPECT_EQ(value.vt, VT_R8);
        EXPECT_DOUBLE_EQ(value.dblVal, c.expected) << "type " << int{c.type};
        EXPECT_EQ(LastError(data), c.code) << "type " << int{c.type};
    }
}

TEST(Data, DateIdTypeAndBinaryData) {
    CComPtr<IData> data = DataOf(Record(kDeviceTime + 90, 0x1234, RUD_READTEMP, FloatBytes(21.5f)));
    CComVariant date;
    CComVariant id;
    ASSERT_EQ(data->get_Date(&date), S_OK);
    ASSERT_EQ(data->get_ID(&id), S_OK);
    EXPECT_EQ(date.vt, VT_DATE);
    EXPECT_NEAR(date.date, datatest::DeviceTimeAsDate(kDeviceTime + 90), 1e-9);
    EXPECT_EQ(id.vt, VT_I2);
    EXPECT_EQ(id.iVal, 0x1234);
    WorkingTableType type = RUD_UNKNOWN;
    ASSERT_EQ(data->get_Type(&type), S_OK);
    EXPECT_EQ(type, RUD_READTEMP);
    EXPECT_EQ(data->get_Type(nullptr), S_OK);

    CComBSTR bytes;
    ASSERT_EQ(data->GetBinaryData(&bytes), S_OK);
    ASSERT_EQ(bytes.ByteLength(), 4u);
    EXPECT_EQ(std::memcmp(bytes.m_str, FloatBytes(21.5f).data(), 4), 0);
    EXPECT_EQ(data->GetBinaryData(nullptr), E_INVALIDARG);

    // A caller's out VARIANT of another type that cannot become a date is refused.
    CComVariant text("no date");
    EXPECT_TRUE(FAILED(data->get_Date(&text)));
}

TEST(Data, LogEntryGivesTimeUserAndText) {
    const Bytes entry = Concat({U32Bytes(kDeviceTime), {0x01, 0x00, 0xA8, 0xC0}, {'a', 'd', 'm', 'i', 'n', 0, 'x'}});
    CComPtr<IData> data = DataOf(Record(kDeviceTime + 5, 1, 220, entry));
    CComVariant start;
    CComBSTR user;
    CComBSTR text;
    ASSERT_EQ(data->GetLogData(&start, &user, &text), S_OK);
    EXPECT_NEAR(start.date, datatest::DeviceTimeAsDate(kDeviceTime), 1e-9);
    EXPECT_EQ(Text(user), "192.168.0.1");
    EXPECT_EQ(Text(text), "admin");

    // Too short for its fields, or of another kind: nothing decoded.
    CComPtr<IData> shortEntry = DataOf(Record(kDeviceTime, 1, 220, {1, 2, 3}));
    ASSERT_EQ(shortEntry->GetLogData(&start, &user, &text), S_OK);
    EXPECT_EQ(LastError(shortEntry), CData::DecodingFailed);
    CComPtr<IData> other = DataOf(Record(kDeviceTime, 1, RUD_READAD, FloatBytes(1)));
    ASSERT_EQ(other->GetLogData(&start, &user, &text), S_OK);
    EXPECT_EQ(LastError(other), CData::NotForThisType);
}

TEST(Data, ActionEntriesByActionType) {
    struct Case {
        Bytes entry;
        unsigned type;
        std::string text;
    };
    // 2024-01-01 00:00:00 on the device clock.
    const Case cases[] = {
        {Concat({{0x02, 0x01}, U32Bytes(kDeviceTime)}), 258, "01.01.2024 00:00:00"},
        {Concat({{0x75, 0x00}, U32Bytes(kDeviceTime + 3661)}), 117, "01.01.2024 01:01:01"},
        {{0x60, 0x00, 0xAA, 0xBB, 0x39, 0x30, 'o', 'k', 0, 'z'}, 96, "12345\tok"},
        {{0x05, 0x00, 'p', 'l', 'a', 'i', 'n'}, 5, "plain"},
        {{0x05, 0x00, 0x41, 0x42, 0x00, 0x43}, 5, "41 42 00 43 "},
        // Too short for its time: shown as bytes.
        {{0x02, 0x01, 0x10, 0x00}, 258, "10 00 "},
    };
    for (const Case& c : cases) {
        CComPtr<IData> data = DataOf(Record(kDeviceTime, 1, 221, c.entry));
        CComVariant type;
        CComBSTR text;
        ASSERT_EQ(data->GetActionData(&type, &text), S_OK);
        EXPECT_EQ(type.vt, VT_UI2);
        EXPECT_EQ(type.uiVal, c.type);
        EXPECT_EQ(Text(text), c.text);
    }
}

TEST(Data, CollectionOfAnotherKindIsRefusedWithCode5) {
    CComPtr<IData> modbus = DataOf(Record(kDeviceTime, 1, RUD_READMODBUS, {1, 2, 3}));
    // The out pointer is cleared even when it held something.
    IMBusDataCollection* mbus = reinterpret_cast<IMBusDataCollection*>(0x1);
    ASSERT_EQ(modbus->GetMBusData(&mbus), S_OK);
    EXPECT_EQ(mbus, nullptr);
    EXPECT_EQ(LastError(modbus), CData::NotForThisType);

    CComPtr<INYX_PIDDataCollection> pid;
    ASSERT_EQ(modbus->GetPidData(&pid), S_OK);
    EXPECT_EQ(pid.p, nullptr);
    EXPECT_EQ(LastError(modbus), CData::NotForThisType);
}

// The VE24 counter and the wireless getters check the record's kind and hand out nothing, with
// the error code, when no collection can be filled.
TEST(Data, Ve24CounterAndWirelessGettersCheckTheKind) {
    CComPtr<IData> analog = DataOf(Record(kDeviceTime, 1, RUD_READAD, FloatBytes(2.0f)));
    CComPtr<IIO24CounterDataCollection> counters;
    CComPtr<INYXEnOceanDataCollection> enocean;
    CComPtr<INYXWirelessMbusDataCollection> wmbus;
    ASSERT_EQ(analog->GetVE24CounterDataCollection(&counters), S_OK);
    EXPECT_EQ(counters.p, nullptr);
    EXPECT_EQ(LastError(analog), CData::NotForThisType);
    ASSERT_EQ(analog->GetEnOceanData(&enocean), S_OK);
    EXPECT_EQ(enocean.p, nullptr);
    EXPECT_EQ(LastError(analog), CData::NotForThisType);
    ASSERT_EQ(analog->GetWMbusData(&wmbus), S_OK);
    EXPECT_EQ(wmbus.p, nullptr);
    EXPECT_EQ(LastError(analog), CData::NotForThisType);

    // A counter record of its own kind: mask with counter 0, then its whole part and fraction.
    CComPtr<IData> counterRecord =
        DataOf(Record(kDeviceTime, 1, RUD_VE24COUNTER, Concat({{0x01, 0x00, 0x00}, U32Bytes(12), FloatBytes(0.5f)})));
    ASSERT_EQ(counterRecord->GetVE24CounterDataCollection(&counters), S_OK);
    EXPECT_NE(counters.p, nullptr);
    EXPECT_EQ(LastError(counterRecord), CData::Succeeded);
    counters.Release();
    CComPtr<IData> badCounters = DataOf(Record(kDeviceTime, 1, RUD_VE24COUNTER, {0x01, 0x00, 0x00, 0x01}));
    ASSERT_EQ(badCounters->GetVE24CounterDataCollection(&counters), S_OK);
    EXPECT_EQ(counters.p, nullptr);
    EXPECT_EQ(LastError(badCounters), CData::DecodingFailed);

    // A telegram record hands out its collection even when the telegram does not decode: the
    // collection itself tells what it holds.
    CComPtr<IData> telegram = DataOf(Record(kDeviceTime, 1, RUD_ENOCEAN, {0xA5, 0x01}));
    ASSERT_EQ(telegram->GetEnOceanData(&enocean), S_OK);
    EXPECT_NE(enocean.p, nullptr);
    EXPECT_EQ(LastError(telegram), CData::Succeeded);
}

TEST(Data, CreatedByClassIdentifierAndProgId) {
    CComPtr<IData> data = datatest::Create<IData>(CLSID_data);
    ASSERT_NE(data.p, nullptr);
    CComPtr<IQXData> qx;
    EXPECT_EQ(data.QueryInterface(&qx), S_OK);
    CLSID clsid{};
    ASSERT_EQ(CLSIDFromProgID(u"VARDOinterface.Data.1", &clsid), S_OK);
    EXPECT_EQ(clsid, CLSID_data);
    // A new data object holds no record.
    CComVariant value;
    ASSERT_EQ(data->get_Value(&value), S_OK);
    EXPECT_EQ(LastError(data), CData::NoValueBytes);
}

TEST(Data, DataEventsSinkAcceptsValues) {
    CComPtr<_IDataEvents> sink = datatest::Create<_IDataEvents>(CLSID_DataEvents);
    ASSERT_NE(sink.p, nullptr);
    CComPtr<IData> data = DataOf(Record(kDeviceTime, 1, RUD_READAD, FloatBytes(2.0f)));
    EXPECT_EQ(sink->NewValue(data), S_OK);
}

} // namespace
