// The error-message behaviour record: its 37 bytes, the halved durations and the entry tables.
#include "ConfigTestSupport.h"

#include "devicecom/objects/CNYXErrorMessageBehaviour.h"
#include "zukcommon/CVariantUtilities.h"

#include <vector>

using namespace config_test;

namespace {

using Behaviour = CNYXErrorMessageBehaviour;
using ArrayGet = HRESULT (Behaviour::*)(VARIANT*);
using ArrayPut = HRESULT (Behaviour::*)(VARIANT);

CComVariant Array(const std::vector<int>& values) {
    zuk::CIntArray array;
    for (int value : values)
        array.Add(value);
    SAFEARRAY* safeArray = nullptr;
    EXPECT_TRUE(zuk::CVariantUtilities::SafeArrayFromCIntArray(&safeArray, array));
    CComVariant variant;
    variant.vt = VT_ARRAY | VT_I4;
    variant.parray = safeArray;
    return variant;
}

std::vector<int> Values(Behaviour* behaviour, ArrayGet get) {
    CComVariant out;
    EXPECT_EQ((behaviour->*get)(&out), S_OK);
    EXPECT_EQ(out.vt, VT_ARRAY | VT_I4);
    zuk::CIntArray array;
    EXPECT_TRUE(zuk::CVariantUtilities::CIntArrayFromSafeArray(array, out.parray));
    return std::vector<int>(array.GetData(), array.GetData() + array.GetSize());
}

TEST(NYXErrorMessageBehaviour, StreamsTheGoldenRecord) {
    Made<Behaviour> behaviour;
    ASSERT_EQ(behaviour->put_R1(I4(0x1234)), S_OK);
    ASSERT_EQ(behaviour->put_Duration1(I4(61)), S_OK);
    ASSERT_EQ(behaviour->put_R2(I4(7)), S_OK);
    ASSERT_EQ(behaviour->put_Duration2(I4(600)), S_OK);
    ASSERT_EQ(behaviour->put_MessagesPerDay(Array({1, 2, 3, 4, 5, 6, 7, 8})), S_OK);
    ASSERT_EQ(behaviour->put_BusRetries(Array({3, 15})), S_OK);
    ASSERT_EQ(behaviour->put_BusCyclesUnitilError(Array({5, 1, 2})), S_OK);
    ASSERT_EQ(behaviour->put_BusWaitTimes(Array({200})), S_OK);
    ASSERT_EQ(behaviour->put_MessageTargets(Array({1, 2, 0x1FF})), S_OK);
    EXPECT_EQ(ToHex(StreamOf(behaviour.get())), HexText("A55A 3412 1E00 0700 2C01"
                                                        "0102030405060708"
                                                        "35 F1 02 00 00 00 00 00"
                                                        "C8 00 00 00 00 00 00 00"
                                                        "01 02 FF"));
    VARIANT duration;
    ASSERT_EQ(behaviour->get_Duration1(&duration), S_OK);
    EXPECT_EQ(duration.vt, VT_I4);
    EXPECT_EQ(duration.lVal, 60) << "61 is held as 30";
}

TEST(NYXErrorMessageBehaviour, RetriesAndCyclesShareTheirByte) {
    Made<Behaviour> behaviour;
    ASSERT_EQ(behaviour->put_BusCyclesUnitilError(Array({9})), S_OK);
    ASSERT_EQ(behaviour->put_BusRetries(Array({3})), S_OK);
    ASSERT_EQ(behaviour->put_BusRetries(Array({4})), S_OK);
    EXPECT_EQ(Values(behaviour.get(), &Behaviour::get_BusRetries), (std::vector<int>{4, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(Values(behaviour.get(), &Behaviour::get_BusCyclesUnitilError),
              (std::vector<int>{9, 0, 0, 0, 0, 0, 0, 0}));
    ASSERT_EQ(behaviour->put_BusCyclesUnitilError(Array({5})), S_OK);
    EXPECT_EQ(Values(behaviour.get(), &Behaviour::get_BusRetries)[0], 4);
    EXPECT_EQ(Values(behaviour.get(), &Behaviour::get_BusCyclesUnitilError)[0], 5);
}

TEST(NYXErrorMessageBehaviour, ArrayPutsRefuseTooManyElementsAndNonArrays) {
    struct Case {
        ArrayGet get;
        ArrayPut put;
        std::size_t entries;
    } const cases[] = {{&Behaviour::get_MessagesPerDay, &Behaviour::put_MessagesPerDay, 8},
                       {&Behaviour::get_BusRetries, &Behaviour::put_BusRetries, 8},
                       {&Behaviour::get_BusCyclesUnitilError, &Behaviour::put_BusCyclesUnitilError, 8},
                       {&Behaviour::get_BusWaitTimes, &Behaviour::put_BusWaitTimes, 8},
                       {&Behaviour::get_MessageTargets, &Behaviour::put_MessageTargets, 3}};
    for (const Case& c : cases) {
        Made<Behaviour> behaviour;
        ASSERT_EQ((behaviour.get()->*c.put)(Array({1})), S_OK);
        EXPECT_EQ((behaviour.get()->*c.put)(Array(std::vector<int>(c.entries + 1, 2))), E_INVALIDARG);
        EXPECT_EQ((behaviour.get()->*c.put)(I4(2)), E_INVALIDARG);
        const std::vector<int> values = Values(behaviour.get(), c.get);
        ASSERT_EQ(values.size(), c.entries);
        EXPECT_EQ(values[0], 1) << "a refused put changes nothing";
    }
}

TEST(NYXErrorMessageBehaviour, BuildChecksSizeAndVersion) {
    Made<Behaviour> behaviour;
    ASSERT_EQ(behaviour->put_R1(I4(5)), S_OK);
    {
        LogCapture log;
        EXPECT_FALSE(BuildFrom(behaviour.get(), Hex("A55A 0100")));
        EXPECT_TRUE(log.Logged("CNYXErrorMessageBehaviour::build - invalid data size recieved"));
    }
    VARIANT r1;
    behaviour->get_R1(&r1);
    EXPECT_EQ(r1.uiVal, 5) << "a short record changes nothing";

    // 40 bytes with the marker: the first 37 are taken.
    const std::string record = HexText("A55A 0900 0A00 0B00 0C00") + std::string(2 * 27, 'E') + "FFFFFF";
    ASSERT_TRUE(BuildFrom(behaviour.get(), Hex(record)));
    EXPECT_EQ(ToHex(StreamOf(behaviour.get())), record.substr(0, 2 * 37));

    LogCapture log;
    EXPECT_FALSE(BuildFrom(behaviour.get(), Hex("0000 0900" + std::string(2 * 33, '1'))));
    EXPECT_TRUE(log.Logged("CNYXErrorMessageBehaviour::build - invalid version recieved"));
    behaviour->get_R1(&r1);
    EXPECT_EQ(r1.uiVal, 0) << "a record without the marker leaves every value 0";
    EXPECT_EQ(Values(behaviour.get(), &Behaviour::get_BusWaitTimes), std::vector<int>(8, 0));
}

TEST(NYXErrorMessageBehaviour, GetsCheckTheirPointer) {
    Made<Behaviour> behaviour;
    EXPECT_EQ(behaviour->get_R2(nullptr), E_POINTER);
    EXPECT_EQ(behaviour->get_Duration2(nullptr), E_POINTER);
    EXPECT_EQ(behaviour->get_MessageTargets(nullptr), E_POINTER);
}

} // namespace
