// Program names and priorities, program and network values, instruction tests on the device and
// the unit lists, each checked against the bytes the simulated device received or gave.
#include "ProgramFixture.h"
#include "devicecom/objects/CCalculatorInstruction.h"
#include "devicecom/objects/CMsgOnCondInstruction.h"
#include "zukcommon/CStringUtility.h"
#include "zukcommon/CVariantUtilities.h"

#include <cstring>

namespace apitest {
namespace {

sim::SimReply ValuesReply(std::int16_t code, sim::Bytes payload = {}) {
    return sim::SimReply{static_cast<std::uint16_t>(code), std::move(payload)};
}

sim::Bytes FloatBytes(float value) {
    sim::Bytes bytes(4);
    std::memcpy(bytes.data(), &value, 4);
    return bytes;
}

CComVariant NameList(const std::vector<std::string>& names) {
    CStringArray texts;
    for (const std::string& name : names)
        texts.Add(CString(name.c_str()));
    CComVariant list;
    zuk::CStringUtility::VariantFromCStringArray(list, texts);
    return list;
}

std::vector<std::string> Names(const VARIANT& list) {
    CStringArray texts;
    EXPECT_TRUE(zuk::CStringUtility::CStringArrayFromVariant(texts, list));
    std::vector<std::string> names;
    for (INT_PTR i = 0; i < texts.GetSize(); ++i)
        names.emplace_back(texts[i].GetString());
    return names;
}

SAFEARRAY* IntArray(const std::vector<int>& values) {
    zuk::CIntArray array;
    for (int value : values)
        array.Add(value);
    SAFEARRAY* made = nullptr;
    EXPECT_TRUE(zuk::CVariantUtilities::SafeArrayFromCIntArray(&made, array));
    return made;
}

class ProgramValues : public ProgramConnection {};

struct NamesCase {
    const char* what;
    std::vector<std::string> names;
    std::string area; // the joined names the device gets; empty: refused without an exchange
};

TEST_F(ProgramValues, SetWorkingTableNames_JoinsSixteenNamesIntoTheBlock) {
    const std::string semicolons15(15, ';');
    const NamesCase cases[] = {
        {"16 x 14 characters fit", std::vector<std::string>(16, std::string(14, 'n')),
         [] {
             std::string joined;
             for (int i = 0; i < 16; ++i)
                 joined += std::string(14, 'n') + (i < 15 ? ";" : "");
             return joined;
         }()},
        {"16 x 15 characters are too long", std::vector<std::string>(16, std::string(15, 'n')), ""},
        {"semicolons are removed", {"a;b"}, "ab" + semicolons15},
        {"three names and thirteen empty ones", {"x", "y", "z"}, "x;y;z" + std::string(13, ';')},
        {"a seventeenth name is dropped",
         {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13", "14", "15", "16", "17"},
         "1;2;3;4;5;6;7;8;9;10;11;12;13;14;15;16"},
    };
    for (const NamesCase& c : cases) {
        SCOPED_TRACE(c.what);
        SetRecord(sim::kProgramNamesRecord, {});
        CComVariant names = NameList(c.names);
        CComVariant result;
        ASSERT_EQ(connection->SetWorkingTableNames(&names, &result), S_OK);
        EXPECT_EQ(result.boolVal, c.area.empty() ? VARIANT_FALSE : VARIANT_TRUE);
        sim::Bytes expected;
        if (!c.area.empty()) {
            expected = Bytes(c.area);
            expected.resize(252, 0);
        }
        EXPECT_EQ(Record(sim::kProgramNamesRecord), expected);
    }
}

TEST_F(ProgramValues, NamesWithPriorities_RoundTripThroughTheDevice) {
    CComVariant names = NameList({"Heating", "Cooling"});
    SAFEARRAY* priorities = IntArray({1, 2, 15, 0});
    CComVariant result;
    ASSERT_EQ(connection->SetWorkingTableNamesWithPriorities(&names, priorities, &result), S_OK);
    SafeArrayDestroy(priorities);
    EXPECT_EQ(result.boolVal, VARIANT_TRUE);
    const sim::Bytes block = Record(sim::kProgramNamesRecord);
    ASSERT_EQ(block.size(), 252u);
    EXPECT_EQ(sim::Bytes(block.begin() + 244, block.end()), (sim::Bytes{0x12, 0xF0, 0, 0, 0, 0, 0, 0}));

    CComVariant readNames;
    SAFEARRAY* readPriorities = nullptr;
    ASSERT_EQ(connection->GetWorkingTableNamesWithPriorities(&readNames, &readPriorities, &result), S_OK);
    EXPECT_EQ(result.boolVal, VARIANT_TRUE);
    std::vector<std::string> expectedNames(16);
    expectedNames[0] = "Heating";
    expectedNames[1] = "Cooling";
    EXPECT_EQ(Names(readNames), expectedNames);
    zuk::CIntArray values;
    ASSERT_TRUE(zuk::CVariantUtilities::CIntArrayFromSafeArray(values, readPriorities));
    VARTYPE type = VT_EMPTY;
    SafeArrayGetVartype(readPriorities, &type);
    EXPECT_EQ(type, VT_I4);
    SafeArrayDestroy(readPriorities);
    std::vector<int> read(values.GetData(), values.GetData() + values.GetSize());
    std::vector<int> expected(16, 0);
    expected[0] = 1, expected[1] = 2, expected[2] = 15;
    EXPECT_EQ(read, expected);
}

// A priority of more than four bits would land in its neighbour's half of the byte.
TEST_F(ProgramValues, NamesWithPriorities_PriorityOutsideFourBitsIsRefused) {
    for (const int priority : {16, -1}) {
        CComVariant names = NameList({"a"});
        SAFEARRAY* priorities = IntArray({priority});
        CComVariant result;
        ASSERT_EQ(connection->SetWorkingTableNamesWithPriorities(&names, priorities, &result), S_OK);
        SafeArrayDestroy(priorities);
        EXPECT_EQ(result.boolVal, VARIANT_FALSE);
        EXPECT_TRUE(Received(414).empty());
    }
}

TEST_F(ProgramValues, NamesWithPriorities_OldFirmwareGivesNamesOnly) {
    SetRecord(sim::kProgramNamesRecord, [] {
        sim::Bytes block = Bytes("one;two");
        block.resize(244, 0);
        block.resize(252, 0x11);
        return block;
    }());
    SetFirmware(1410);
    CComVariant names;
    SAFEARRAY* priorities = nullptr;
    CComVariant result;
    ASSERT_EQ(connection->GetWorkingTableNamesWithPriorities(&names, &priorities, &result), S_OK);
    EXPECT_EQ(result.boolVal, VARIANT_FALSE);
    EXPECT_EQ(priorities, nullptr);
    EXPECT_EQ(Names(names)[1], "two");
}

struct ValueCase {
    sim::Bytes reply;
    std::int16_t code;
    HRESULT hr;
    double value; // checked when hr is S_OK
};

TEST_F(ProgramValues, WorkingTableValue_DecodesTheReplyKinds) {
    sim::Bytes big = {0x00, 0x28, 0x6B, 0xEE}; // 4000000000
    const sim::Bytes quarter = FloatBytes(0.25f);
    big.insert(big.end(), quarter.begin(), quarter.end());
    const ValueCase cases[] = {
        {FloatBytes(-12.5f), 1, S_OK, -12.5},
        {big, 1, S_OK, 4000000000.25},
        {{1, 2, 3, 4, 5, 6}, 1, QVIE_INVALID_ANSWER, 0},
        {{}, 2, QVIE_INVALID_VALUE, 0},
        {{}, -4, QVIE_UNKNOWN_ERROR, 0},
    };
    for (const ValueCase& c : cases) {
        SCOPED_TRACE(c.reply.size());
        device.SetHandler(247, [c](const sim::SimFrame&, sim::DeviceState&) {
            return std::optional<sim::SimReply>(ValuesReply(c.code, c.reply));
        });
        CComVariant value;
        EXPECT_EQ(connection->WorkingTableValue(CComVariant(1234), &value), c.hr);
        if (c.hr == S_OK) {
            EXPECT_EQ(value.vt, VT_R8);
            EXPECT_DOUBLE_EQ(value.dblVal, c.value);
        } else {
            EXPECT_EQ(value.vt, VT_BOOL);
            EXPECT_EQ(value.boolVal, VARIANT_FALSE);
        }
    }
    EXPECT_EQ(Received(247).back(), Bytes("1234"));
}

TEST_F(ProgramValues, SetNetworkTableValue_SendsIdAndFloat) {
    CComVariant result;
    ASSERT_EQ(connection->SetNetworkTableValue(CComVariant(0x0102), CComVariant(2.5), &result), S_OK);
    EXPECT_EQ(result.boolVal, VARIANT_TRUE);
    sim::Bytes expected = {0x02, 0x01};
    const sim::Bytes value = FloatBytes(2.5f);
    expected.insert(expected.end(), value.begin(), value.end());
    EXPECT_EQ(Record(sim::kNetworkValueRecord), expected);
}

TEST_F(ProgramValues, TestCalculator_GivesTheDevicesFloat) {
    SetRecord(sim::kCalculatorRecord, FloatBytes(7.75f));
    CComObject<CCalculatorInstruction>* created = nullptr;
    ASSERT_EQ(CComObject<CCalculatorInstruction>::CreateInstance(&created), S_OK);
    CComPtr<ICalculatorInstruction> calculator(created);
    CComVariant result;
    ASSERT_EQ(connection->TestCalculator(calculator, &result), S_OK);
    EXPECT_EQ(result.vt, VT_R4);
    EXPECT_FLOAT_EQ(result.fltVal, 7.75f);
    zuk::DString record;
    ASSERT_TRUE(created->stream(record));
    EXPECT_EQ(Received(245).back(), ToBytes(record));

    SetRecord(sim::kCalculatorRecord, {1, 2});
    CComVariant failed;
    ASSERT_EQ(connection->TestCalculator(calculator, &failed), S_OK);
    EXPECT_EQ(failed.vt, VT_EMPTY);
}

TEST_F(ProgramValues, SendTestMessage_BuildsTheRequestAndMapsTheAnswer) {
    CComObject<CMsgOnCondInstruction>* created = nullptr;
    ASSERT_EQ(CComObject<CMsgOnCondInstruction>::CreateInstance(&created), S_OK);
    CComPtr<IMsgOnCondInstruction> condition(created);
    zuk::DString record;
    ASSERT_TRUE(created->stream(record));

    struct Answer {
        std::int16_t code;
        VARTYPE type;
        std::int32_t value; // VT_I4 value; VT_BOOL results are false
    };
    const Answer answers[] = {{1, VT_I4, 1}, {0, VT_I4, 2}, {-2, VT_I4, -1}, {9, VT_BOOL, 0}};
    for (const Answer& answer : answers) {
        SCOPED_TRACE(answer.code);
        device.SetHandler(222, [code = answer.code](const sim::SimFrame&, sim::DeviceState&) {
            return std::optional<sim::SimReply>(ValuesReply(code));
        });
        CComVariant result;
        ASSERT_EQ(connection->SendTestMessage(condition, CComBSTR("Alarm"), CComVariant(0x0304), CComVariant(0x0506),
                                              &result),
                  S_OK);
        EXPECT_EQ(result.vt, answer.type);
        EXPECT_EQ(answer.type == VT_I4 ? result.lVal : result.boolVal, answer.value);
    }
    sim::Bytes golden = Bytes("Alarm");
    golden.resize(18, 0);
    golden.insert(golden.end(), {0x06, 0x05, 0x04, 0x03});
    const sim::Bytes body = ToBytes(record);
    golden.insert(golden.end(), body.begin(), body.end());
    EXPECT_EQ(Received(222).back(), golden);
}

TEST_F(ProgramValues, SendTestMessage_NameLongerThanItsFieldIsRefused) {
    CComObject<CMsgOnCondInstruction>* created = nullptr;
    ASSERT_EQ(CComObject<CMsgOnCondInstruction>::CreateInstance(&created), S_OK);
    CComPtr<IMsgOnCondInstruction> condition(created);
    CComVariant result;
    ASSERT_EQ(connection->SendTestMessage(condition, CComBSTR(std::string(19, 'm').c_str()), CComVariant(1),
                                          CComVariant(1), &result),
              S_OK);
    EXPECT_EQ(result.vt, VT_I4);
    EXPECT_EQ(result.lVal, 0);
    EXPECT_TRUE(Received(222).empty());
}

TEST_F(ProgramValues, UnitLists_AnswerWithoutTheDevice) {
    CComVariant texts;
    SAFEARRAY* codes = nullptr;
    ASSERT_EQ(connection->GetAllMBusUnits(&texts, &codes), S_OK);
    ASSERT_NE(codes, nullptr);
    zuk::DString codeBytes;
    ASSERT_TRUE(zuk::CVariantUtilities::DStringFromSafeArray(codeBytes, codes));
    SafeArrayDestroy(codes);
    const std::vector<std::string> names = Names(texts);
    ASSERT_EQ(static_cast<long>(names.size()), codeBytes.laenge());
    ASSERT_FALSE(names.empty());
    CComBSTR unit;
    ASSERT_EQ(connection->GetUnit(CComVariant(static_cast<int>(static_cast<BYTE>(codeBytes[0L]))), &unit), S_OK);
    EXPECT_EQ(Text(unit), names[0]);

    CComBSTR none;
    ASSERT_EQ(connection->GetUnit(CComVariant(60), &none), S_OK);
    EXPECT_EQ(Text(none), "");
    CComBSTR tooLarge;
    EXPECT_TRUE(FAILED(connection->GetUnit(CComVariant(200), &tooLarge)));
}

} // namespace
} // namespace apitest
