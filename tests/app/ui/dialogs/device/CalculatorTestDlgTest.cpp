// The calculator test against the simulated device through the real server: the server object the
// dialog builds from the entry's operands, the device's answer (245) as it is shown, and a formula
// calculator through its compiled object.
#include "DialogTestSupport.h"
#include "DocumentDeviceFixture.h"

#include "afxwin/testing/ModalResponder.h"
#include "afxwin/testing/WindowTesting.h"
#include "app/model/instructions/CVARDOCalcExCompiler.h"
#include "app/model/instructions/CVARDOCalcValueConfig.h"
#include "app/model/instructions/CVARDOCalculatorInstruction.h"
#include "app/model/instructions/NYXVARDOCalcExInstruction.h"
#include "app/programs/CVARDOWorkTableEntry.h"
#include "app/ui/Resource.h"
#include "app/ui/dialogs/bustests/CVARDOCalculatorTestDlg.h"
#include "com/CComVariant.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

using afxwin::ModalKind;
using dialogtest::Enabled;
using dialogtest::Press;
using dialogtest::Text;

constexpr std::uint16_t kCalculatorTestCode = 245;
constexpr std::uint16_t kCalculatorAnswer = 0xF245;

CVARDOCalcValueConfig* Operand(const char* index, const char* type, const char* value, const char* op) {
    auto* line = new CVARDOCalcValueConfig;
    line->SetIndex(index);
    line->SetType(type);
    line->SetValue(value);
    line->SetOperator(op);
    line->SetFunction("DEF_EMPTY");
    return line;
}

// 2.5 + entry 17 * 4.
std::unique_ptr<CVARDOCalculatorInstruction> ThreeOperands() {
    auto calculator = std::make_unique<CVARDOCalculatorInstruction>();
    calculator->AddValueConfig(Operand("1", "DEF_VALUE", "2.5", "DEF_PLUS"));
    calculator->AddValueConfig(Operand("2", "DEF_REFERENCE", "17", "DEF_MULTIPLIKATION"));
    calculator->AddValueConfig(Operand("3", "DEF_VALUE", "4", "DEF_EMPTY"));
    return calculator;
}

class CalculatorTestDlgTest : public devicedoc::DocumentDevice {
protected:
    void SetUp() override {
        DocumentDevice::SetUp();
        app.SetDocument(&doc);
        ASSERT_TRUE(ConnectTcpIp());
    }
    void TearDown() override {
        app.SetDocument(nullptr);
        DocumentDevice::TearDown();
    }
    void Answer(float value) {
        sim::Bytes bytes(4);
        std::memcpy(bytes.data(), &value, 4);
        device.WithState([&](sim::DeviceState& state) { state.records[kCalculatorAnswer] = bytes; });
    }
    void RunTest(CVARDOWorkTableEntry& entry, const std::function<void(HWND)>& check) {
        CVARDOCalculatorTestDlg dialog(nullptr);
        dialog.m_pTestEntry = &entry;
        dialog.m_strTableId = "30";
        responder.ExpectDriven(ModalKind::Dialog, [&](HWND shown) {
            Press(shown, IDC_VARDO_CALC_TEST_START);
            check(shown);
            Press(shown, IDOK);
        });
        dialog.DoModal();
    }
};

// The operands at positions 1 to 3, the operators between them at 0 and 1, the reference as an ID.
TEST(CalculatorServerObject, OperandsAndOperatorsTakeTheirPositions) {
    CComPtr<ICalculatorInstruction> object;
    ASSERT_EQ(object.CoCreateInstance(CLSID_CalculatorInstruction, nullptr, CLSCTX_SERVER), S_OK);
    auto calculator = ThreeOperands();
    ASSERT_TRUE(calculator->UpdateAllValueConfigProperties());
    EXPECT_EQ(calculator->FillCalculator(*object), 0);
    CComVariant count, plus, times;
    object->get_OperantsCount(&count);
    object->get_Operator(CComVariant(0), &plus);
    object->get_Operator(CComVariant(1), &times);
    EXPECT_EQ(count.lVal, 3);
    EXPECT_EQ(plus.bVal, '+');
    EXPECT_EQ(times.bVal, '*');
    const std::pair<double, bool> operands[] = {{2.5, false}, {17, true}, {4, false}};
    for (int position = 1; position <= 3; ++position) {
        CComVariant value, isId;
        EN_CALC_FUNC function{};
        ASSERT_EQ(object->GetValue(CComVariant(position), &value, &isId, &function), S_OK);
        CComVariant number;
        number.ChangeType(VT_R8, &value);
        EXPECT_DOUBLE_EQ(number.dblVal, operands[position - 1].first) << position;
        EXPECT_EQ(isId.boolVal != VARIANT_FALSE, operands[position - 1].second) << position;
    }
}

TEST_F(CalculatorTestDlgTest, TheDevicesResultShowsWithSixDecimals) {
    CVARDOWorkTableEntry entry(26);
    entry.SetInstruction(ThreeOperands().release());
    Answer(12.5f);
    RunTest(entry, [](HWND shown) {
        EXPECT_EQ(Text(shown, IDC_VARDO_CALC_TEST_RESULT), "12.500000");
        EXPECT_EQ(Text(shown, IDC_VARDO_CALC_TEST_STATUS), "Keine Fehler");
        EXPECT_FALSE(Text(shown, IDC_VARDO_CALC_TEST_READ_TIME).IsEmpty());
        EXPECT_TRUE(Enabled(shown, IDC_VARDO_CALC_TEST_START));
        afxwin::testing::SaveScreenshot(shown, "CVARDOCalculatorTestDlg");
    });
    EXPECT_EQ(Received(kCalculatorTestCode).size(), 1u);
}

TEST_F(CalculatorTestDlgTest, ADeviceThatDoesNotComputeShowsFehler) {
    CVARDOWorkTableEntry entry(26);
    entry.SetInstruction(ThreeOperands().release());
    RunTest(entry, [](HWND shown) {
        EXPECT_EQ(Text(shown, IDC_VARDO_CALC_TEST_RESULT), "");
        EXPECT_EQ(Text(shown, IDC_VARDO_CALC_TEST_STATUS), "Fehler");
    });
}

// A gap among the operands stops the test before anything is sent; "Start" stays disabled.
TEST_F(CalculatorTestDlgTest, AMissingOperandStopsTheTest) {
    auto calculator = std::make_unique<CVARDOCalculatorInstruction>();
    calculator->AddValueConfig(Operand("1", "DEF_VALUE", "2.5", "DEF_PLUS"));
    calculator->AddValueConfig(Operand("3", "DEF_VALUE", "4", "DEF_EMPTY"));
    CVARDOWorkTableEntry entry(26);
    entry.SetInstruction(calculator.release());
    RunTest(entry, [](HWND shown) { EXPECT_FALSE(Enabled(shown, IDC_VARDO_CALC_TEST_START)); });
    EXPECT_TRUE(Received(kCalculatorTestCode).empty());
}

TEST_F(CalculatorTestDlgTest, AFormulaCalculatorGoesThroughItsCompiledObject) {
    CComPtr<ICalculatorExInstruction> compiled;
    ASSERT_EQ(compiled.CoCreateInstance(CLSID_CalculatorExInstruction, nullptr, CLSCTX_SERVER), S_OK);
    ASSERT_TRUE(CVARDOCalcExCompiler::CompileCalcExTerm("2*3", compiled, true).empty());
    auto* formula = new NYXVARDOCalcExInstruction;
    formula->ReadFromInstruction(compiled.Detach());
    CVARDOWorkTableEntry entry(58);
    entry.SetInstruction(formula);
    Answer(6.0f);
    RunTest(entry, [](HWND shown) { EXPECT_EQ(Text(shown, IDC_VARDO_CALC_TEST_RESULT), "6.000000"); });
    EXPECT_EQ(Received(kCalculatorTestCode).size(), 1u);
}

} // namespace
