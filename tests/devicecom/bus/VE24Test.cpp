// The VE24 module instructions and the collections of its counter and input-state answers.
#include "BusTestSupport.h"
#include "devicecom/objects/CIO24CounterDataCollection.h"
#include "devicecom/objects/CIO24StateDataCollection.h"
#include "zukcommon/CVariantUtilities.h"

using namespace bustest;

namespace {

// The returned variant owns the array: once vt and parray are set, the CComVariant destructor
// frees it. Callers can pass the result as a temporary.
CComVariant IntArray(std::size_t count, int value) {
    zuk::CIntArray values;
    for (std::size_t i = 0; i < count; ++i)
        values.Add(value);
    CComVariant array;
    SAFEARRAY* elements = nullptr;
    EXPECT_TRUE(zuk::CVariantUtilities::SafeArrayFromCIntArray(&elements, values));
    array.vt = VT_ARRAY | VT_I4;
    array.parray = elements;
    return array;
}

// The length is handed over explicitly, so bytes of value 0 are kept. Ownership passes to the
// variant as in IntArray.
CComVariant ByteArray(std::size_t count, BYTE value) {
    const std::string bytes(count, static_cast<char>(value));
    CComVariant array;
    SAFEARRAY* elements = nullptr;
    EXPECT_TRUE(zuk::CVariantUtilities::SafeArrayFromDString(
        &elements, zuk::DString(bytes.data(), static_cast<long>(bytes.size()))));
    array.vt = VT_ARRAY | VT_UI1;
    array.parray = elements;
    return array;
}

TEST(IO24CounterInstruction, MaskUnitsAndNames) {
    auto counters = Create<IIO24CounterInstruction>(CLSID_VE24CounterInstruction);
    ASSERT_TRUE(counters);
    // The fixed part is 28 bytes: four for the mask and one unit byte for each of the 24 counters.
    EXPECT_EQ(Streamed(counters), std::string(56, '0'));
    counters->SetActiveAt(I4(0), CComVariant(true));
    counters->SetActiveAt(I4(23), CComVariant(true));
    counters->SetUnitAt(I4(23), CComVariant(static_cast<BYTE>(5)));
    EXPECT_EQ(counters->SetActiveAt(I4(24), CComVariant(true)), S_FALSE);
    // Position 0 is the lowest bit of the first mask byte and position 23 the highest bit of the
    // third, giving 01 00 80. The refused position 24 leaves no trace in the fourth byte.
    EXPECT_EQ(Streamed(counters), HexText("01008000") + std::string(46, '0') + "05");
    CComBSTR hex;
    counters->get_ActiveCountersHex(&hex);
    // The text form puts the highest counter first, so it reads in the opposite byte order to the
    // record.
    EXPECT_EQ(Text(hex), "800001");

    // A short text fills the mask from the low end: ff switches on the first eight counters and
    // clears the one at position 23. Text that is not hex clears the mask instead of keeping the
    // old one.
    counters->put_ActiveCountersHex(CComBSTR("ff"));
    EXPECT_EQ(Streamed(counters).substr(0, 8), "FF000000");
    counters->put_ActiveCountersHex(CComBSTR("zz"));
    EXPECT_EQ(Streamed(counters).substr(0, 8), "00000000");
}

// The flag array is checked and stored before the unit array is checked. A wrong flag array
// therefore changes nothing, but a wrong unit array leaves new flags beside old units. After a
// false result a caller cannot assume the object is unchanged.
TEST(IO24CounterInstruction, SetActiveCounterChecksBothArrays) {
    auto counters = Create<IIO24CounterInstruction>(CLSID_VE24CounterInstruction);
    counters->SetUnitAt(I4(3), CComVariant(static_cast<BYTE>(9)));
    CComVariant result;
    counters->SetActiveCounter(IntArray(23, 1), ByteArray(24, 2), CComBSTR("x"), &result);
    EXPECT_EQ(result.boolVal, VARIANT_FALSE);
    EXPECT_EQ(Streamed(counters).substr(0, 8), "00000000") << "nothing changed";
    counters->SetActiveCounter(IntArray(24, 1), ByteArray(23, 2), CComBSTR("x"), &result);
    EXPECT_EQ(result.boolVal, VARIANT_FALSE);
    CComVariant unit;
    counters->GetUnitAt(I4(3), &unit);
    EXPECT_EQ(unit.bVal, 9) << "the units stay";
    EXPECT_EQ(Streamed(counters).substr(0, 8), "FFFFFF00") << "the flags are stored";
    // Names are cut to 225 bytes and the call still reports success. The 230 letters end as 225,
    // so the record has 28 + 225 = 253 bytes.
    counters->SetActiveCounter(IntArray(24, 0), ByteArray(24, 2), CComBSTR(std::string(230, 'n').c_str()), &result);
    EXPECT_EQ(result.boolVal, VARIANT_TRUE);
    EXPECT_EQ(Streamed(counters).size(), 2 * (28 + 225u));

    auto copy = Create<IIO24CounterInstruction>(CLSID_VE24CounterInstruction);
    EXPECT_TRUE(Build(copy, Streamed(counters)));
    EXPECT_EQ(Streamed(copy), Streamed(counters));
    // 54 digits are 27 bytes, one short of the fixed part.
    EXPECT_FALSE(Build(copy, std::string(54, '0')));
}

TEST(IO24DAInstruction, RecordAndChecks) {
    auto output = Create<IIO24DAInstruction>(CLSID_VE24DAInstruction);
    ASSERT_TRUE(output);
    EXPECT_EQ(Streamed(output), HexText("55 0100 00"));
    output->put_DontUseCalib(CComVariant(static_cast<BYTE>(1)));
    // The record has no fourth byte, so the calibration flag keeps the 1 set just before. For that
    // reason the setter has to run before Build here.
    ASSERT_TRUE(Build(output, "49 0500"));
    EXPECT_EQ(Streamed(output), HexText("49 0500 01"));
    // Neither X nor 2 is accepted, and the record stays the same as before both calls.
    output->put_DAType(CComVariant(static_cast<BYTE>('X')));
    output->put_DontUseCalib(CComVariant(static_cast<BYTE>(2)));
    EXPECT_EQ(Streamed(output), HexText("49 0500 01"));
    EXPECT_FALSE(Build(output, "49 05"));
}

TEST(IO24StateAndSwitchInstructions, Records) {
    auto state = Create<IIO24StateInstruction>(CLSID_VE24StateInstruction);
    ASSERT_TRUE(state);
    // The state instruction has no contents of its own: Build accepts these two bytes and
    // streaming gives nothing back.
    EXPECT_TRUE(Build(state, "0102"));
    EXPECT_EQ(Streamed(state), "");

    auto sw = Create<IIO24SwitchInstruction>(CLSID_VE24SwitchInstruction);
    ASSERT_TRUE(sw);
    // A full record is 15 bytes: flags, a two-byte address and three floats. These 28 digits make
    // 14.
    EXPECT_FALSE(Build(sw, std::string(28, '0')));
    const std::string record = HexText("16 0300 0000003F 0000A040 00002041");
    ASSERT_TRUE(Build(sw, record));
    EXPECT_EQ(Streamed(sw), record);
    // Switching the upper border off also drops its address flag and its value, although true and
    // 3.0 are passed. Flags 16 become 04, and the last float becomes 0.
    sw->SetUpperBorder(CComVariant(false), CComVariant(true), CComVariant(3.0f), nullptr);
    EXPECT_EQ(Streamed(sw), HexText("04 0300 0000003F 0000A040 00000000"));
}

// The bytes are copied into a vector of their own size, and SetFrame is reached through the
// implementing class because the test feeds it raw bytes.
bool Frame(IIO24CounterDataCollection* collection, const std::string& hex) {
    const std::vector<BYTE> bytes = Bytes(hex);
    const std::vector<BYTE> exact(bytes.begin(), bytes.end());
    return Object<CIO24CounterDataCollection>(collection).SetFrame(exact.data(), static_cast<int>(exact.size()));
}

TEST(IO24CounterDataCollection, EntriesFollowTheMask) {
    auto collection = Create<IIO24CounterDataCollection>(CLSID_VE24CounterDataCollection);
    ASSERT_TRUE(collection);
    // channel 0: 7 + 0.5; channel 2: 100 + 0.25
    ASSERT_TRUE(Frame(collection, "050000 07000000 0000003F 64000000 0000803E"));
    CComVariant value;
    collection->get_Value(I4(2), &value);
    EXPECT_DOUBLE_EQ(value.dblVal, 100.25);
    collection->get_Value(I4(0), &value);
    EXPECT_DOUBLE_EQ(value.dblVal, 7.5);
    collection->get_Value(I4(1), &value);
    // An inactive channel gives VT_NULL, which keeps it apart from an active counter standing at
    // 0.
    EXPECT_EQ(value.vt, VT_NULL);
    CComBSTR hex;
    collection->get_ActiveCountersHex(&hex);
    EXPECT_EQ(Text(hex), "000005");
    CComVariant list, result;
    collection->GetChannelList(&list, &result);
    zuk::CIntArray flags;
    ASSERT_TRUE(zuk::CVariantUtilities::CIntArrayFromSafeArray(flags, list.parray));
    EXPECT_EQ(flags.GetSize(), 24);
    EXPECT_EQ(flags.GetAt(2), 1);
    // Two marked channels need 3 + 2 * 8 = 19 bytes, and this frame has 11. The next one ends
    // inside the mask itself.
    EXPECT_FALSE(Frame(collection, "050000 07000000 0000003F"));
    EXPECT_FALSE(Frame(collection, "0500"));
}

TEST(IO24StateDataCollection, MaskOfThreeOrFourBytes) {
    auto collection = Create<IIO24StateDataCollection>(CLSID_VE24StateDataCollection);
    ASSERT_TRUE(collection);
    CComVariant all;
    // Before the first frame there is no state to give, and the call fails instead of reporting
    // all inputs as off.
    EXPECT_EQ(collection->get_AllStates(&all), E_FAIL);
    const std::vector<BYTE> frame = Bytes("01 80 00");
    ASSERT_TRUE(Object<CIO24StateDataCollection>(collection).SetFrame(frame.data(), 3));
    ASSERT_EQ(collection->get_AllStates(&all), S_OK);
    // The mask is read low byte first: 01 80 00 is 0x8001, or 32769. Input 15 is the top bit of
    // the second byte.
    EXPECT_EQ(all.lVal, 32769);
    CComVariant state;
    collection->get_Value(I4(15), &state);
    EXPECT_EQ(state.lVal, 1);
    collection->get_Value(I4(1), &state);
    EXPECT_EQ(state.lVal, 0);
    EXPECT_EQ(collection->get_Value(I4(24), &state), E_INVALIDARG);
    // The same buffer is offered with length 2, so the refusal depends on the stated length alone.
    EXPECT_FALSE(Object<CIO24StateDataCollection>(collection).SetFrame(frame.data(), 2));
}

} // namespace
