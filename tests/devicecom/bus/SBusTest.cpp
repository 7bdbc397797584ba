// The S-Bus instruction and the collection of one PCD answer.
#include "BusTestSupport.h"
#include "devicecom/objects/CSBusDataCollection.h"

using namespace bustest;

namespace {

TEST(SBusInstruction, RecordLengthFollowsTheValues) {
    auto sbus = Create<ISBusInstruction>(CLSID_SBusInstruction);
    ASSERT_TRUE(sbus);
    EXPECT_EQ(Streamed(sbus), HexText("20 0000000000000000000000"));
    // Raising the count creates entries with default contents: the factor starts at 1000, not 0.
    // Valid positions are 0 to 2, so position 3 is refused.
    sbus->put_m_ucValueCnt(CComVariant(static_cast<BYTE>(3)));
    CComVariant factor;
    sbus->get_m_FactorAt(CComVariant(static_cast<BYTE>(0)), &factor);
    EXPECT_EQ(factor.iVal, 1000);
    EXPECT_EQ(sbus->get_m_FactorAt(CComVariant(static_cast<BYTE>(3)), &factor), E_INVALIDARG);

    // Twelve fixed bytes end with the value count 01. The one value then has offset 1, factor 1000
    // as E8 03, and a name of length 2, P1.
    const std::string record = HexText("20 00 05 06 0A00 04 00 0000 00 01 0100 E803 07 02 5031");
    auto copy = Create<ISBusInstruction>(CLSID_SBusInstruction);
    ASSERT_TRUE(Build(copy, record));
    EXPECT_EQ(Streamed(copy), record);
    // The length must match exactly. One byte too many is refused just like one too few; two hex
    // digits make one byte.
    EXPECT_FALSE(Build(copy, record + "00"));
    EXPECT_FALSE(Build(copy, record.substr(0, record.size() - 2)));
}

// An empty value list doubles as the sign that the answer must be refused, so a case cannot expect
// success with no values.
struct SBusCase {
    const char* hex;
    std::vector<std::int32_t> values;
};

class SBusAnswer : public testing::TestWithParam<SBusCase> {};

TEST_P(SBusAnswer, DecodesByCommand) {
    const SBusCase& a = GetParam();
    auto collection = Create<ISBusDataCollection>(CLSID_SBusDataCollection);
    const std::vector<BYTE> bytes = Bytes(a.hex);
    const std::vector<BYTE> exact(bytes.begin(), bytes.end());
    EXPECT_EQ(Object<CSBusDataCollection>(collection).SetSBusData(exact.data(), static_cast<int>(exact.size())),
              !a.values.empty());
    std::vector<std::int32_t> values;
    CComVariant count;
    // The count is read after a refusal as well, so a refused answer must leave the collection
    // empty.
    collection->get_DataCount(&count);
    for (int i = 0; i < count.lVal; ++i) {
        CComVariant value;
        EXPECT_EQ(collection->get_GetSBusDataAt(I4(i), &value), S_OK);
        values.push_back(value.lVal);
    }
    EXPECT_EQ(values, a.values) << a.hex;
}

// The first byte picks the decoding. Under 06, 00 00 01 00 is 256, high byte first. Under 02, 0A
// announces ten bits, lowest first: 05 gives 1 0 1 0 0 0 0 0 and 03 gives 1 1. Under 04, the BCD
// digits 24 12 31 become three numbers. 02 0A 05 is refused because ten bits need two bytes.
INSTANTIATE_TEST_SUITE_P(
    Commands, SBusAnswer,
    testing::Values(SBusCase{"06 02 00000100 0000002A", {256, 42}}, SBusCase{"02 0A 05 03", {1, 0, 1, 0, 0, 0, 0, 0, 1, 1}},
                    SBusCase{"04 03 241231 0000000000", {24, 12, 31}}, SBusCase{"00 01 2A000000", {42}},
                    SBusCase{"02 0A 05", {}}, SBusCase{"04 09 241231 0000000000", {}}, SBusCase{"08 01 2A000000", {}},
                    SBusCase{"06 00", {}}),
    [](const testing::TestParamInfo<SBusCase>& info) { return "Answer" + std::to_string(info.index); });

} // namespace
