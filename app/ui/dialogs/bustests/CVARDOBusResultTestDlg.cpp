#include "app/ui/dialogs/bustests/CVARDOBusResultTestDlg.h"

#include "afxwin/dialogs/CDataExchange.h"
#include "app/core/Vocabulary.h"
#include "app/ui/Resource.h"

BEGIN_MESSAGE_MAP(CVARDOBusResultTestDlg, CVARDOBusTestDlg)
ON_BN_CLICKED(IDC_VARDO_BUS_RESULT_TEST_START, OnButtonStart)
END_MESSAGE_MAP()

CVARDOBusResultTestDlg::CVARDOBusResultTestDlg(UINT nIDTemplate, CWnd* pParent, const char* className,
                                               const char* section)
    : CVARDOBusTestDlg(nIDTemplate, pParent, className, section) {
    m_pEntry = nullptr;
}

void CVARDOBusResultTestDlg::DoDataExchange(CDataExchange* pDX) {
    CVARDOBusTestDlg::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_VARDO_BUS_RESULT_TEST_RESULT, m_resultField);
    DDX_Control(pDX, IDC_VARDO_BUS_RESULT_TEST_STATUS, m_statusField);
    DDX_Control(pDX, IDC_VARDO_BUS_RESULT_TEST_TIME, m_readTimeField);
    DDX_Control(pDX, IDC_VARDO_BUS_RESULT_TEST_START, m_startButton);
}

BOOL CVARDOBusResultTestDlg::OnInitDialog() {
    CVARDOBusTestDlg::OnInitDialog();
    AddAnchor(IDOK, AnchorBottomRight);
    AddAnchor(IDC_VARDO_BUS_RESULT_TEST_START, AnchorBottomRight);
    AddAnchor(IDC_VARDO_BUS_RESULT_TEST_FRAME, AnchorTopLeft, AnchorBottomRight);
    AddAnchor(IDC_VARDO_BUS_RESULT_TEST_TIME, AnchorTopLeft, AnchorTopRight);
    AddAnchor(IDC_VARDO_BUS_RESULT_TEST_STATUS, AnchorTopLeft, AnchorTopRight);
    AddAnchor(IDC_VARDO_BUS_RESULT_TEST_RESULT, AnchorTopLeft, AnchorBottomRight);
    KeepWidthAndPlacement();
    return TRUE;
}

// No connection check and no disabled button: the test itself reports a missing connection.
void CVARDOBusResultTestDlg::OnButtonStart() {
    TakeReadTime();
    m_statusField.SetWindowText(vardo::LoadText(Initialize() ? IDS_VARDO_NO_ERRORS : IDS_VARDO_ERROR));
    m_readTimeField.SetWindowText(m_strReadTime);
}

bool CVARDOBusResultTestDlg::TakeEntryAndConnection(const char* where) {
    if (m_pEntry == nullptr) {
        LogStep(where, "Invalid entry");
        return false;
    }
    if (m_pDoc == nullptr) {
        LogStep(where, "Invalid document");
        return false;
    }
    m_pConnection = TakeConnection(where);
    return static_cast<bool>(m_pConnection);
}
