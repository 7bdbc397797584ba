/*
 * Lets the connected device compute a calculator entry once and shows the number or an error. The
 * connection is taken when the dialog opens, but whether it is up is asked again at each Start. A
 * formula calculator brings its own server object, while for other instructions BuildCalculator
 * makes and fills a new one for each test. Both ways end in ShowResult, which turns the device's
 * variant into status and result text.
 */
#include "app/ui/dialogs/bustests/CVARDOCalculatorTestDlg.h"

#include "afxwin/window/WaitCursor.h"
#include "app/core/Guard.h"
#include "app/core/NumberText.h"
#include "app/core/Vocabulary.h"
#include "app/model/instructions/CVARDOCalculatorInstruction.h"
#include "app/model/instructions/NYXVARDOCalcExInstruction.h"
#include "app/programs/CVARDOWorkTableEntry.h"
#include "app/ui/Resource.h"
#include "app/ui/framework/IVARDODocument.h"
#include "app/ui/framework/IVARDOProgramView.h"
#include "com/CComVariant.h"
#include "com/_com_error.h"

BEGIN_MESSAGE_MAP(CVARDOCalculatorTestDlg, CVARDOEntryTestDlg)
ON_BN_CLICKED(IDC_VARDO_CALC_TEST_START, OnCalculatorTest)
END_MESSAGE_MAP()

CVARDOCalculatorTestDlg::CVARDOCalculatorTestDlg(CWnd* pParent)
    : CVARDOEntryTestDlg(IDD_VARDO_CALCULATOR_TEST_DLG, pParent,
                         {IDC_VARDO_CALC_TEST_ID, IDC_VARDO_CALC_TEST_NAME, IDC_VARDO_CALC_TEST_UNIT,
                          IDC_VARDO_CALC_TEST_STATUS, IDC_VARDO_CALC_TEST_RESULT, IDC_VARDO_CALC_TEST_READ_TIME}) {}

// The result of Initialize is not used: the dialog opens without a connection too, and the failure
// is only logged.
BOOL CVARDOCalculatorTestDlg::OnInitDialog() {
    CVARDOEntryTestDlg::OnInitDialog();
    Initialize();
    return TRUE;
}

// The connection is taken once, when the dialog opens.
bool CVARDOCalculatorTestDlg::Initialize() {
    return vardo::Guarded("CVARDOCalculatorTestDlg::Initialize", false, [&] {
        m_pConnection = m_pDoc != nullptr ? m_pDoc->GetConnection() : nullptr;
        if (!IsDeviceConnected()) {
            vardo::LogFailure("CVARDOCalculatorTestDlg::Initialize - Invalid connection");
            return false;
        }
        return true;
    });
}

bool CVARDOCalculatorTestDlg::IsDeviceConnected() {
    return m_pConnection && IVARDOProgramView::IsConnectionUp(m_pConnection);
}

// A build failure leaves "Start" disabled: the dialog can only be closed then.
void CVARDOCalculatorTestDlg::OnCalculatorTest() {
    try {
        CVARDOInstruction* instruction = m_pTestEntry != nullptr ? m_pTestEntry->GetInstruction() : nullptr;
        CComPtr<ICalculatorInstruction> plain;
        CComPtr<ICalculatorExInstruction> extended;
        if (auto* formula = dynamic_cast<NYXVARDOCalcExInstruction*>(instruction)) {
            extended = formula->GetCalcExInterface();
        } else {
            // Disabled before the build, so that the early return below leaves it so. An exception
            // from the build ends in the handler, which enables it again.
            GetDlgItem(IDC_VARDO_CALC_TEST_START)->EnableWindow(FALSE);
            CWaitCursor wait;
            plain = BuildCalculator();
            if (!plain)
                return;
        }
        if (IsDeviceConnected()) {
            CComVariant result;
            // At most one of the two pointers is set. A formula instruction without a server
            // object has neither, and E_POINTER then takes it to the handler like a failed call.
            if (plain)
                com::ThrowIfFailed(m_pConnection->TestCalculator(plain, &result));
            else if (extended)
                com::ThrowIfFailed(m_pConnection->TestExCalculator(extended, &result));
            else
                com::ThrowIfFailed(E_POINTER);
            ShowResult(result);
        }
        GetDlgItem(IDC_VARDO_CALC_TEST_START)->EnableWindow(TRUE);
    } catch (...) {
        vardo::LogFailure("CVARDOCalculatorTestDlg::OnCalculatorTest - unknown exception caught");
        GetDlgItem(IDC_VARDO_CALC_TEST_START)->EnableWindow(TRUE);
    }
}

// The instruction's own properties are brought up to date before the server object is created and
// filled from them.
CComPtr<ICalculatorInstruction> CVARDOCalculatorTestDlg::BuildCalculator() {
    CComPtr<ICalculatorInstruction> calculator;
    auto* instruction = m_pTestEntry != nullptr ? dynamic_cast<CVARDOCalculatorInstruction*>(m_pTestEntry->GetInstruction())
                                                : nullptr;
    if (instruction == nullptr) {
        vardo::LogFailure("CVARDOCalculatorTestDlg::OnCalculatorTest - Failed to get calculator instruction");
        return calculator;
    }
    if (!instruction->UpdateAllValueConfigProperties()) {
        vardo::LogFailure("CVARDOCalculatorTestDlg::OnCalculatorTest - Failed to update all instruction properties");
        return calculator;
    }
    if (FAILED(calculator.CoCreateInstance(CLSID_CalculatorInstruction, nullptr, CLSCTX_SERVER)) || !calculator) {
        vardo::LogFailure("CVARDOCalculatorTestDlg::OnCalculatorTest - Failed to create calculator instruction interface");
        return CComPtr<ICalculatorInstruction>();
    }
    // FillCalculator gives 0 on success, else the index of the value configuration it lacked. A
    // partly filled calculator is dropped, so the caller gets a complete one or null.
    if (const int missing = instruction->FillCalculator(*calculator); missing != 0) {
        vardo::LogFailure("CVARDOCalculatorTestDlg::OnCalculatorTest - Failed to get value config with index: " +
                          vardo::DecimalText(missing));
        return CComPtr<ICalculatorInstruction>();
    }
    return calculator;
}

void CVARDOCalculatorTestDlg::ShowResult(const VARIANT& result) {
    CComVariant value;
    // VT_EMPTY needs its own test because its conversion to VT_R4 succeeds with 0, and a missing
    // result would show as 0.000000.
    if (result.vt == VT_EMPTY || FAILED(value.ChangeType(VT_R4, &result))) {
        ShowOutcome(vardo::LoadText(IDS_VARDO_ERROR), CString());
        return;
    }
    CString shown;
    // Single precision holds about seven significant digits, so the last decimals of a larger
    // number are not exact: 1234.567 shows as 1234.567017.
    shown.Format("%.6f", static_cast<double>(value.fltVal));
    ShowOutcome(vardo::LoadText(IDS_VARDO_NO_ERRORS), shown);
}
