#include "app/ui/dialogs/buses/CVARDOWriteFieldDlg.h"

#include "afxwin/dialogs/CDataExchange.h"
#include "app/core/Guard.h"
#include "app/model/instructions/CVARDOWriteFieldInstruction.h"
#include "app/ui/Resource.h"

BEGIN_MESSAGE_MAP(CVARDOWriteFieldDlg, CVARDOInstructionEditorDlg)
ON_EN_CHANGE(IDC_VARDO_WRITE_FIELD_ID, OnChangeId)
ON_BN_CLICKED(IDC_VARDO_WRITE_FIELD_CHOOSE, OnButtonChoose)
END_MESSAGE_MAP()

CVARDOWriteFieldDlg::CVARDOWriteFieldDlg(CWnd* pParent)
    : CVARDOInstructionEditorDlg(IDD, pParent, "CVARDOWriteFieldDlg") {
    Create(IDD, pParent);
}

void CVARDOWriteFieldDlg::DoDataExchange(CDataExchange* pDX) {
    CVARDOInstructionEditorDlg::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_VARDO_WRITE_FIELD_ID, m_editId);
    DDX_Control(pDX, IDC_VARDO_WRITE_FIELD_NAME, m_editName);
    DDX_Control(pDX, IDC_VARDO_WRITE_FIELD_CHOOSE, m_buttonChoose);
}

bool CVARDOWriteFieldDlg::InitValues() {
    if (!CheckMainObjects())
        return false;
    m_pInstruction = EntryInstruction<CVARDOWriteFieldInstruction>("Invalid write field instruction");
    return m_pInstruction != nullptr;
}

// Loading shows the stored signal and writes nothing: the stored name may be that of a network
// or global variable, which a lookup among the program entries alone would not find.
BOOL CVARDOWriteFieldDlg::UpdateEditField() {
    return vardo::Guarded("CVARDOWriteFieldDlg::UpdateEditField", FALSE, [&]() -> BOOL {
        TakeConnectedDevice();
        if (!InitValues())
            return FALSE;
        m_strID = m_keptId = m_pInstruction->GetSignalId();
        m_strName = m_keptName = m_pInstruction->GetSignalName();
        m_bLoading = true;
        m_editId.SetWindowText(m_strID);
        m_editName.SetWindowText(m_strName);
        m_bLoading = false;
        return TRUE;
    });
}

void CVARDOWriteFieldDlg::OnChangeId() {
    vardo::Guarded("CVARDOWriteFieldDlg::OnChangeId", [&] {
        if (m_bLoading)
            return;
        m_editId.GetWindowText(m_strID);
        if (m_pInstruction == nullptr)
            return;
        m_strName = ReferenceName(m_strID, m_keptId, m_keptName);
        m_editName.SetWindowText(m_strName);
        m_pInstruction->SetSignalName(m_strName);
        m_pInstruction->SetSignalId(m_strID);
    });
}

void CVARDOWriteFieldDlg::OnButtonChoose() {
    vardo::Guarded("CVARDOWriteFieldDlg::OnButtonChoose", [&] {
        CString id = m_strID;
        CString name = m_strName;
        if (!ChooseDataPoint(id, name))
            return;
        m_keptId = id;
        m_keptName = name;
        m_editId.SetWindowText(id);
        m_strID = id;
        m_strName = name;
        m_editName.SetWindowText(name);
        if (m_pInstruction != nullptr) {
            m_pInstruction->SetSignalId(id);
            m_pInstruction->SetSignalName(name);
        }
    });
}

void CVARDOWriteFieldDlg::OnOK() {
    EnterAfter([&] { ReadEditField(); });
}
