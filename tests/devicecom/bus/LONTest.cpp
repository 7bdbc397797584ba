// The LON instruction and the collection of one LON poll.
#include "BusTestSupport.h"
#include "devicecom/objects/CLONDataCollection.h"

using namespace bustest;

namespace {

TEST(LONInstruction, NeuronIdValuesAndRecord) {
    auto lon = Create<ILONInstruction>(CLSID_LONInstruction);
    ASSERT_TRUE(lon);
    EXPECT_EQ(Streamed(lon), HexText("000000 000000000000 00"));
    ASSERT_EQ(lon->put_NeuronID(CComBSTR("01 02 0a FF 00 7B")), S_OK);
    EXPECT_EQ(lon->put_NeuronID(CComBSTR("01 02 0A FF 00")), E_INVALIDARG);
    CComBSTR id;
    lon->get_NeuronID(&id);
    EXPECT_EQ(Text(id), "01 02 0A FF 00 7B ");

    lon->put_ValueCount(I4(2));
    CComVariant result;
    lon->PutValue(I4(0), I4(5), I4(105), I4(61), CComBSTR("Temperature"), &result);
    EXPECT_NE(result.boolVal, 0);
    lon->PutValue(I4(1), I4(7), I4(83), I4(60), CComBSTR("On"), &result);
    lon->PutValue(I4(2), I4(7), I4(83), I4(60), CComBSTR("x"), &result);
    EXPECT_EQ(result.boolVal, 0);
    const std::string record = HexText("000000 01020AFF007B 02 05693D 07533C 54656D7065726174757200 4F6E00");
    EXPECT_EQ(Streamed(lon), record) << "the long name is cut to 10 characters";

    auto copy = Create<ILONInstruction>(CLSID_LONInstruction);
    ASSERT_TRUE(Build(copy, record));
    EXPECT_EQ(Streamed(copy), record);
    EXPECT_FALSE(Build(copy, "000000 01020AFF007B 02 05693D 07533C 00")) << "shorter than 10 + 4 * 2";
    EXPECT_FALSE(Build(copy, "000000 01020AFF007B 13"));
    lon->put_ValueCount(I4(25));
    CComVariant count;
    lon->get_ValueCount(&count);
    EXPECT_EQ(count.lVal, 18);
    lon->put_ValueCount(I4(-3));
    lon->get_ValueCount(&count);
    EXPECT_EQ(count.lVal, 0);
}

bool Decode(ILONDataCollection* collection, const char* hex) {
    const std::vector<BYTE> bytes = Bytes(hex);
    const std::vector<BYTE> exact(bytes.begin(), bytes.end());
    return Object<CLONDataCollection>(collection).SetFrame(exact.data(), static_cast<int>(exact.size()));
}

TEST(LONDataCollection, SkippedEntryAndScaledValue) {
    auto collection = Create<ILONDataCollection>(CLSID_LONDataCollection);
    ASSERT_TRUE(collection);
    // Entry 0 has no data (F3 and two bytes); entry 1 is SNVT_temp_p: 2500 / 100, unit 61.
    ASSERT_TRUE(Decode(collection, "02 F3 AAAA 69 09C4"));
    CComVariant count;
    collection->get_DataCount(&count);
    EXPECT_EQ(count.lVal, 2);
    CComVariant value, unit, valid;
    collection->ValueAt(I4(0), &value, &unit, &valid);
    EXPECT_EQ(valid.boolVal, 0);
    collection->ValueAt(I4(1), &value, &unit, &valid);
    EXPECT_NE(valid.boolVal, 0);
    EXPECT_DOUBLE_EQ(value.dblVal, 25.0);
    EXPECT_EQ(unit.bVal, 61);
    collection->ValueAt(I4(2), &value, &unit, &valid);
    EXPECT_EQ(valid.boolVal, 0);
}

TEST(LONDataCollection, TruncatedOrUnknownEntriesAreRefused) {
    auto collection = Create<ILONDataCollection>(CLSID_LONDataCollection);
    for (const char* answer : {"01 69 09", "02 69 09C4", "01 58", "01 88", "01 89 010203040506", "02 F1 69"}) {
        EXPECT_FALSE(Decode(collection, answer)) << answer;
    }
}

} // namespace
