/*
 * Copies the OPC server's status record into the dialog's texts and shows them. One table,
 * kStatusFields, drives both the copying in Initialize and the exchange with the controls, so the
 * two cannot drift apart. The opener must set m_pOpcServerInfo before the dialog opens. An update
 * walks from the application through the main frame to the server tree, takes the record it
 * returns and runs Initialize again.
 */
#include "app/ui/dialogs/opc/CVARDOOpcServerStatusDlg.h"

#include "afxwin/dialogs/CDataExchange.h"
#include "afxwin/window/WaitCursor.h"
#include "app/ui/framework/IVARDOApplication.h"
#include "app/core/Guard.h"
#include "app/programs/CVARDOOpcServerInfo.h"
#include "app/ui/Resource.h"
#include "app/ui/framework/IVARDOMainFrame.h"
#include "app/ui/framework/IVARDOOpcServerTree.h"

BEGIN_MESSAGE_MAP(CVARDOOpcServerStatusDlg, CVARDOBaseDlg)
ON_BN_CLICKED(IDC_VARDO_OPC_STATUS_UPDATE, OnButtonUpdate)
ON_BN_CLICKED(IDC_VARDO_OPC_STATUS_TEST, OnButtonTest)
END_MESSAGE_MAP()

namespace {

// The record's fields in the dialog's order; the reserved field has no control.
struct StatusField {
    // 0 marks a field without a control: its text is still filled from the record, but
    // DoDataExchange skips it.
    UINT id;
    // Pointers to members, so a row belongs to no particular dialog or record; they are applied
    // with ->* to the current dialog and record. The texts must stay public for the table to name
    // them.
    CString CVARDOOpcServerStatusDlg::*text;
    CString (CVARDOOpcServerInfo::*get)() const;
};

constexpr StatusField kStatusFields[] = {
    {IDC_VARDO_OPC_STATUS_NAME, &CVARDOOpcServerStatusDlg::m_strName, &CVARDOOpcServerInfo::GetName},
    {IDC_VARDO_OPC_STATUS_START_TIME, &CVARDOOpcServerStatusDlg::m_strStartTime, &CVARDOOpcServerInfo::GetStartTime},
    {IDC_VARDO_OPC_STATUS_CURRENT_TIME, &CVARDOOpcServerStatusDlg::m_strCurrentTime,
     &CVARDOOpcServerInfo::GetCurrentTime},
    {IDC_VARDO_OPC_STATUS_LAST_UPDATE, &CVARDOOpcServerStatusDlg::m_strLastUpdateTime,
     &CVARDOOpcServerInfo::GetLastUpdateTime},
    {IDC_VARDO_OPC_STATUS_STATE, &CVARDOOpcServerStatusDlg::m_strServerState, &CVARDOOpcServerInfo::GetServerState},
    {IDC_VARDO_OPC_STATUS_GROUPS, &CVARDOOpcServerStatusDlg::m_strGroupCount, &CVARDOOpcServerInfo::GetGroupCount},
    {IDC_VARDO_OPC_STATUS_BAND_WIDTH, &CVARDOOpcServerStatusDlg::m_strBandWidth, &CVARDOOpcServerInfo::GetBandWidth},
    {IDC_VARDO_OPC_STATUS_MAJOR, &CVARDOOpcServerStatusDlg::m_strMajorVersion, &CVARDOOpcServerInfo::GetMajorVersion},
    {IDC_VARDO_OPC_STATUS_MINOR, &CVARDOOpcServerStatusDlg::m_strMinorVersion, &CVARDOOpcServerInfo::GetMinorVersion},
    {IDC_VARDO_OPC_STATUS_BUILD, &CVARDOOpcServerStatusDlg::m_strBuildNumber, &CVARDOOpcServerInfo::GetBuildNumber},
    {IDC_VARDO_OPC_STATUS_VENDOR, &CVARDOOpcServerStatusDlg::m_strVendorInfo, &CVARDOOpcServerInfo::GetVendorInfo},
    {0, &CVARDOOpcServerStatusDlg::m_strReserved, &CVARDOOpcServerInfo::GetReserved},
};

} // namespace

CVARDOOpcServerStatusDlg::CVARDOOpcServerStatusDlg(CWnd* pParent)
    : CVARDOBaseDlg(IDD_VARDO_OPC_SERVER_STATUS_DLG, pParent) {}

void CVARDOOpcServerStatusDlg::DoDataExchange(CDataExchange* pDX) {
    CVARDOBaseDlg::DoDataExchange(pDX);
    // Runs in both directions, from texts to controls and back, depending on pDX.
    for (const StatusField& field : kStatusFields)
        if (field.id != 0)
            DDX_Text(pDX, field.id, this->*field.text);
}

BOOL CVARDOOpcServerStatusDlg::OnInitDialog() {
    return vardo::Guarded("CVARDOOpcServerStatusDlg::OnInitDialog", FALSE, [&]() -> BOOL {
        CVARDOBaseDlg::OnInitDialog();
        if (Initialize())
            return TRUE;
        // Returning FALSE does not close the dialog; it tells Windows not to set the default
        // focus. The dialog then stays open with its texts unfilled until an update succeeds.
        vardo::LogFailure("CVARDOOpcServerStatusDlg::OnInitDialog - Failed to initialize");
        return FALSE;
    });
}

BOOL CVARDOOpcServerStatusDlg::Initialize() {
    return vardo::Guarded("CVARDOOpcServerStatusDlg::Initialize", FALSE, [&]() -> BOOL {
        // Tested before any text is touched, so a missing record leaves the previous texts on
        // screen.
        if (m_pOpcServerInfo == nullptr) {
            vardo::LogFailure("CVARDOOpcServerStatusDlg::Initialize - Invalid OPC-Server info");
            return FALSE;
        }
        for (const StatusField& field : kStatusFields)
            this->*field.text = (m_pOpcServerInfo->*field.get)();
        // Pushes the new texts into the controls; without it the members would change but the
        // display would not.
        UpdateData(FALSE);
        if (CWnd* test = GetDlgItem(IDC_VARDO_OPC_STATUS_TEST))
            test->EnableWindow(FALSE);
        // Reads the controls back, so the members end up holding exactly what the fields show.
        UpdateData(TRUE);
        return TRUE;
    });
}

void CVARDOOpcServerStatusDlg::OnButtonUpdate() {
    vardo::Guarded("CVARDOOpcServerStatusDlg::OnButtonUpdate", [&] {
        CWaitCursor wait;
        IVARDOApplication* app = IVARDOApplication::Running();
        if (app == nullptr) {
            vardo::LogFailure("CVARDOOpcServerStatusDlg::OnButtonUpdate - Invalid main application");
            return;
        }
        IVARDOMainFrame* frame = app->MainFrame();
        if (frame == nullptr) {
            vardo::LogFailure("CVARDOOpcServerStatusDlg::OnButtonUpdate - Failed to get main frame");
            return;
        }
        IVARDOOpcServerTree* tree = frame->OpcServerTree();
        if (tree == nullptr) {
            vardo::LogFailure("CVARDOOpcServerStatusDlg::OnButtonUpdate - Failed to get OPC-Server tree view");
            return;
        }
        // Replaces the pointer even when the tree returns null; Initialize then fails, is logged
        // and the old texts stay. If one of the checks above returns early, the previous record
        // stays set. The dialog never deletes the record.
        m_pOpcServerInfo = tree->GetOpcServerStatus();
        if (!Initialize())
            vardo::LogFailure("CVARDOOpcServerStatusDlg::OnButtonUpdate - Failed to initialize");
    });
}

// "Testen" is hidden and kept disabled; it does nothing.
void CVARDOOpcServerStatusDlg::OnButtonTest() {}
