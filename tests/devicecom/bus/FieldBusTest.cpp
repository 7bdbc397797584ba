// The field-bus instruction and the collection of one instrument answer.
#include "BusTestSupport.h"
#include "devicecom/objects/CFieldDataCollection.h"

#include <cmath>

using namespace bustest;

namespace {

TEST(FieldInstruction, RecordCarriesCommandTriplesAndNames) {
    auto field = Create<IFieldInstruction>(CLSID_FieldInstruction);
    ASSERT_TRUE(field);
    field->put_Command(CComBSTR("RD"));
    field->put_Checksum(CComVariant(true));
    field->put_Hysteresis(CComVariant(1.5f));
    ASSERT_EQ(field->put_ValueCount(I4(2)), S_OK);
    EXPECT_EQ(field->put_ValueFactorAt(I4(0), CComVariant(1.234f)), S_OK);
    field->put_ValueOffsetAt(I4(1), CComVariant(-0.5f));
    field->put_ValueUnitAt(I4(1), CComVariant(static_cast<BYTE>(9)));
    field->put_ValueNameAt(I4(0), CComBSTR("T1"));
    const std::string record = HexText("20 80 00 DC05 44 00 00 02 5244 00 0000 D204 00 0CFE 0000 09 543100 00");
    EXPECT_EQ(Streamed(field), record);

    auto copy = Create<IFieldInstruction>(CLSID_FieldInstruction);
    ASSERT_TRUE(Build(copy, record));
    EXPECT_EQ(Streamed(copy), record);
    CComVariant factor;
    copy->get_ValueFactorAt(I4(0), &factor);
    EXPECT_FLOAT_EQ(factor.fltVal, 1.234f);
}

TEST(FieldInstruction, ValueCountAbove32IsRefused) {
    auto field = Create<IFieldInstruction>(CLSID_FieldInstruction);
    EXPECT_EQ(field->put_ValueCount(I4(32)), S_OK);
    LogCapture log;
    EXPECT_EQ(field->put_ValueCount(I4(33)), E_INVALIDARG);
    EXPECT_NE(log.text().find("CFieldInstruction::put_ValueCount - invalid value count"), std::string::npos);
    CComVariant count;
    field->get_ValueCount(&count);
    EXPECT_EQ(count.lVal, 32);
    // A record claiming 40 values is taken with none.
    ASSERT_TRUE(Build(field, "20 00 00 0000 44 00 00 28 4142 00"));
    field->get_ValueCount(&count);
    EXPECT_EQ(count.lVal, 0);
    CComBSTR command;
    field->get_Command(&command);
    EXPECT_EQ(Text(command), "");
}

TEST(FieldInstruction, TruncatedRecordsStayInsideTheirBytes) {
    // Command without its zero, triples cut short, a name without its zero: all read within the
    // record (the sanitizer build catches any byte past it).
    for (const char* record : {"20 00 00 0000 44 00 00 02 41 42", "20 00 00 0000 44 00 00 02 4100 0000 E8",
                               "20 00 00 0000 44 00 00 01 4100 0000 E803 00 4E414D"}) {
        auto field = Create<IFieldInstruction>(CLSID_FieldInstruction);
        EXPECT_TRUE(Build(field, record)) << record;
    }
    auto field = Create<IFieldInstruction>(CLSID_FieldInstruction);
    EXPECT_FALSE(Build(field, "20 00 00 0000 44 00 00"));
}

TEST(FieldInstruction, FactorsOutsideTheRangeFallBack) {
    auto field = Create<IFieldInstruction>(CLSID_FieldInstruction);
    field->put_ValueCount(I4(1));
    EXPECT_EQ(field->put_ValueFactorAt(I4(0), CComVariant(40.0f)), E_INVALIDARG);
    CComVariant factor;
    field->get_ValueFactorAt(I4(0), &factor);
    EXPECT_FLOAT_EQ(factor.fltVal, 0.001f) << "the factor falls back to one thousandth";
    EXPECT_EQ(field->put_ValueUnitAt(I4(1), CComVariant(static_cast<BYTE>(1))), E_INVALIDARG);
}

// Both ends of the range are inside it.
TEST(FieldInstruction, FactorAndOffsetRangeIncludesBothEnds) {
    auto field = Create<IFieldInstruction>(CLSID_FieldInstruction);
    field->put_ValueCount(I4(1));
    struct Case {
        double value;
        HRESULT result;
        float factor;
        float offset;
    };
    const Case cases[] = {{32.7, S_OK, 32.7f, 32.7f},
                          {-32.7, S_OK, -32.7f, -32.7f},
                          {32.71, E_INVALIDARG, 0.001f, 0.0f},
                          {-32.71, E_INVALIDARG, 0.001f, 0.0f},
                          {0.5, S_OK, 0.5f, 0.5f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(field->put_ValueFactorAt(I4(0), CComVariant(c.value)), c.result);
        EXPECT_EQ(field->put_ValueOffsetAt(I4(0), CComVariant(c.value)), c.result);
        CComVariant factor, offset;
        field->get_ValueFactorAt(I4(0), &factor);
        field->get_ValueOffsetAt(I4(0), &offset);
        EXPECT_FLOAT_EQ(factor.fltVal, c.factor);
        EXPECT_FLOAT_EQ(offset.fltVal, c.offset);
    }
}

struct Answer {
    const char* text;
    bool accepted;
    std::int32_t errorCode;
    std::vector<double> values;
};

class FieldAnswer : public testing::TestWithParam<Answer> {};

TEST_P(FieldAnswer, DecodesByItsTypeLetter) {
    const Answer& a = GetParam();
    auto collection = Create<IFieldDataCollection>(CLSID_FieldDataCollection);
    ASSERT_TRUE(collection);
    const std::string bytes(a.text);
    // An exact copy: a scan past the answer's end is caught by the sanitizer build.
    std::vector<unsigned char> exact(bytes.begin(), bytes.end());
    EXPECT_EQ(Object<CFieldDataCollection>(collection).SetFrame(exact.data(), static_cast<int>(exact.size()), true),
              a.accepted);
    CComVariant code, count;
    collection->get_ErrorCode(&code);
    collection->get_DataCount(&count);
    EXPECT_EQ(code.lVal, a.errorCode);
    EXPECT_EQ(count.lVal, static_cast<int>(a.values.size()));
    for (std::size_t i = 0; i < a.values.size(); ++i) {
        CComVariant value, valid;
        collection->get_ValueAt(I4(static_cast<int>(i)), &value, &valid);
        EXPECT_NE(valid.boolVal, 0);
        EXPECT_DOUBLE_EQ(value.dblVal, a.values[i]) << a.text << " #" << i;
    }
    CComVariant value, valid;
    collection->get_ValueAt(I4(static_cast<int>(a.values.size())), &value, &valid);
    EXPECT_EQ(valid.boolVal, 0);
}

INSTANTIATE_TEST_SUITE_P(Letters, FieldAnswer,
                         testing::Values(Answer{"A+12.5-3.25", true, 1, {12.5, -3.25}}, Answer{"A+-", true, 1, {0, 0}},
                                         Answer{"D 00A5", true, 1, {1, 0, 1, 0, 0, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0}},
                                         Answer{"d 03", true, 1, {1, 1, 0, 0, 0, 0, 0, 0}},
                                         Answer{"S 42.5", true, 1, {42.5}}, Answer{"S 1234567", false, 0, {1234567}},
                                         Answer{"T  7.25", true, 1, {7.25}}, Answer{"c   1234", true, 1, {1234}},
                                         Answer{"X123", true, 2, {}},
                                         // Not accepted, still counted by the letter.
                                         Answer{"D 1", false, 0, {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
                                         Answer{"w12", false, 0, {0}}),
                         [](const testing::TestParamInfo<Answer>& info) {
                             return "Answer" + std::to_string(info.index);
                         });

TEST(FieldDataCollection, BinaryAnalogueAnswerIsRefusedAndShownAsHex) {
    auto collection = Create<IFieldDataCollection>(CLSID_FieldDataCollection);
    const unsigned char answer[] = {'A', 0x01, '+', '1'};
    // Error code 2 counts as a result: the answer is kept for display.
    EXPECT_TRUE(Object<CFieldDataCollection>(collection).SetFrame(answer, 4, true));
    CComVariant code;
    collection->get_ErrorCode(&code);
    EXPECT_EQ(code.lVal, 2);
    CComBSTR hex;
    collection->get_HexData(&hex);
    EXPECT_EQ(Text(hex), "41 01 2b 31 \r\n");
    const unsigned char unchecked[] = {'?'};
    EXPECT_TRUE(Object<CFieldDataCollection>(collection).SetFrame(unchecked, 1, false));
    collection->get_ErrorCode(&code);
    EXPECT_EQ(code.lVal, 1);
}

TEST(FieldDataCollection, FloatAnswerIsLittleEndianSingle) {
    auto collection = Create<IFieldDataCollection>(CLSID_FieldDataCollection);
    const std::vector<BYTE> answer = Bytes("77 0000C83F"); // 'w', 1.5625f
    ASSERT_TRUE(Object<CFieldDataCollection>(collection).SetFrame(answer.data(), 5, true));
    CComVariant value, valid;
    collection->get_ValueAt(I4(0), &value, &valid);
    EXPECT_DOUBLE_EQ(value.dblVal, 1.5625);
}

} // namespace
