#include "app/ui/dialogs/bustests/CVARDOMsgOnCondTestDlg.h"

#include "afxwin/window/WaitCursor.h"
#include "app/core/Guard.h"
#include "app/core/Vocabulary.h"
#include "app/model/instructions/CVARDOMessageOnCondInstruction.h"
#include "app/model/instructions/CVARDONumberReader.h"
#include "app/programs/CVARDOWorkTableEntry.h"
#include "app/ui/Resource.h"
#include "app/ui/framework/IVARDODocument.h"
#include "app/ui/framework/IVARDOProgramView.h"
#include "com/CComBSTR.h"
#include "com/CComVariant.h"
#include "com/_com_error.h"

namespace {

constexpr int kFirmwareAddressBits = 1400;

// The server's answers and the lines they show: the device's own code and its text.
struct Verdict {
    int serverCode;
    int shownCode;
    UINT text;
};
constexpr Verdict kVerdicts[] = {{1, 1, IDS_VARDO_MESSAGE_QUEUED},
                                 {2, 0, IDS_VARDO_MESSAGE_CONDITION_NOT_MET},
                                 {-1, -1, IDS_VARDO_MESSAGE_NOT_TESTED}};
constexpr Verdict kRefused = {-1, -1, IDS_VARDO_MESSAGE_NOT_TESTED};

} // namespace

BEGIN_MESSAGE_MAP(CVARDOMsgOnCondTestDlg, CVARDOEntryTestDlg)
ON_BN_CLICKED(IDC_VARDO_MSG_TEST_START, OnTest)
END_MESSAGE_MAP()

CVARDOMsgOnCondTestDlg::CVARDOMsgOnCondTestDlg(CWnd* pParent)
    : CVARDOEntryTestDlg(IDD_VARDO_MSG_ON_COND_TEST_DLG, pParent,
                         {IDC_VARDO_MSG_TEST_ID, IDC_VARDO_MSG_TEST_NAME, IDC_VARDO_MSG_TEST_UNIT,
                          IDC_VARDO_MSG_TEST_STATUS, IDC_VARDO_MSG_TEST_RESULT, IDC_VARDO_MSG_TEST_READ_TIME}) {}

CString CVARDOMsgOnCondTestDlg::VerdictLine(const VARIANT& answer, bool& queued) {
    Verdict verdict = kRefused;
    CComVariant code;
    if (answer.vt != VT_BOOL && SUCCEEDED(code.ChangeType(VT_I4, &answer)))
        for (const Verdict& known : kVerdicts)
            if (known.serverCode == code.lVal)
                verdict = known;
    queued = verdict.shownCode == 1;
    CString line;
    line.Format("%d: %s", verdict.shownCode, vardo::LoadText(verdict.text).GetString());
    return line;
}

int CVARDOMsgOnCondTestDlg::TargetAddress(int firmware) {
    if (firmware < kFirmwareAddressBits)
        return CVARDONumberReader::ToInt(m_strAddress);
    CStringArray parts;
    return m_conversions.GetAddressBits(m_strAddress, ",", parts);
}

BOOL CVARDOMsgOnCondTestDlg::OnInitDialog() {
    return vardo::Guarded("CVARDOMsgOnCondTestDlg::OnInitDialog", FALSE, [&]() -> BOOL {
        CVARDOEntryTestDlg::OnInitDialog();
        if (!Initialize()) {
            vardo::LogFailure("CVARDOMsgOnCondTestDlg::OnInitDialog - Failed to initialize dialog");
            return FALSE;
        }
        return TRUE;
    });
}

bool CVARDOMsgOnCondTestDlg::Initialize() {
    return vardo::Guarded("CVARDOMsgOnCondTestDlg::Initialize", false, [&] {
        m_pConnection = m_pDoc != nullptr ? m_pDoc->GetConnection() : nullptr;
        if (!m_pConnection) {
            vardo::LogFailure("CVARDOMsgOnCondTestDlg::Initialize - Invalid connection");
            return false;
        }
        return true;
    });
}

// A build failure leaves "Start" disabled: the dialog can only be closed then.
void CVARDOMsgOnCondTestDlg::OnTest() {
    CWaitCursor wait;
    GetDlgItem(IDC_VARDO_MSG_TEST_START)->EnableWindow(FALSE);
    try {
        RunTest();
    } catch (...) {
        vardo::LogFailure("CVARDOMsgOnCondTestDlg::OnTest - unknown exception caught");
        GetDlgItem(IDC_VARDO_MSG_TEST_START)->EnableWindow(TRUE);
    }
}

void CVARDOMsgOnCondTestDlg::RunTest() {
    if (m_pTestEntry == nullptr) {
        vardo::LogFailure("CVARDOMsgOnCondTestDlg::OnTest - Invalid entry");
        return;
    }
    const auto* instruction = dynamic_cast<const CVARDOMessageOnCondInstruction*>(m_pTestEntry->GetInstruction());
    if (instruction == nullptr) {
        vardo::LogFailure("CVARDOMsgOnCondTestDlg::OnTest - Failed to get message on cond instruction");
        return;
    }
    CComPtr<IMsgOnCondInstruction> message;
    if (FAILED(message.CoCreateInstance(CLSID_MsgOnCondInstruction, nullptr, CLSCTX_SERVER)) || !message) {
        vardo::LogFailure("CVARDOMsgOnCondTestDlg::OnTest - Failed to create instruction interface");
        return;
    }
    instruction->FillMessage(*message);
    const int firmware = m_pView != nullptr ? m_pView->GetFirmwareNumber() : 0;
    CComVariant answer;
    if (!m_pConnection)
        com::ThrowIfFailed(E_POINTER);
    com::ThrowIfFailed(m_pConnection->SendTestMessage(
        message, CComBSTR(m_strName.GetString()), CComVariant(static_cast<USHORT>(TargetAddress(firmware))),
        CComVariant(static_cast<USHORT>(CVARDONumberReader::ToInt(m_strTableId))), &answer));
    bool queued = false;
    const CString verdict = VerdictLine(answer, queued);
    ShowOutcome(vardo::LoadText(queued ? IDS_VARDO_NO_ERRORS : IDS_VARDO_ERROR), verdict);
    GetDlgItem(IDC_VARDO_MSG_TEST_START)->EnableWindow(TRUE);
}
