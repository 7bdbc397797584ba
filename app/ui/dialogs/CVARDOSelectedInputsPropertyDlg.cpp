#include "app/ui/dialogs/CVARDOSelectedInputsPropertyDlg.h"

#include "afxwin/dialogs/CDataExchange.h"
#include "app/programs/CVARDOWorkTableEntry.h"
#include "app/ui/Resource.h"

CVARDOSelectedInputsPropertyDlg::CVARDOSelectedInputsPropertyDlg(std::vector<CVARDOWorkTableEntry*> entries,
                                                                 CWnd* pParent)
    : CVARDOBaseDlg(IDD_VARDO_SELECTED_INPUTS_DLG, pParent), m_entries(std::move(entries)) {
    if (!m_entries.empty() && m_entries.front() != nullptr) {
        const CVARDOWorkTableEntry* first = m_entries.front();
        m_bActive = first->IsActive() ? TRUE : FALSE;
        m_bFlash = first->IsFlash() ? TRUE : FALSE;
        m_strCycle = first->GetCycle();
        m_strMicroCycle = first->GetMicroCycle();
    }
}

CVARDOSelectedInputsPropertyDlg::~CVARDOSelectedInputsPropertyDlg() = default;

void CVARDOSelectedInputsPropertyDlg::DoDataExchange(CDataExchange* pDX) {
    CVARDOBaseDlg::DoDataExchange(pDX);
    DDX_Check(pDX, IDC_VARDO_SELECTED_INPUTS_ACTIVE, m_bActive);
    DDX_Check(pDX, IDC_VARDO_SELECTED_INPUTS_FLASH, m_bFlash);
    DDX_Text(pDX, IDC_VARDO_SELECTED_INPUTS_CYCLE, m_strCycle);
    DDX_Text(pDX, IDC_VARDO_SELECTED_INPUTS_MICROCYCLE, m_strMicroCycle);
}

void CVARDOSelectedInputsPropertyDlg::OnOK() {
    if (!UpdateData(TRUE))
        return;
    for (CVARDOWorkTableEntry* entry : m_entries) {
        if (entry == nullptr)
            continue;
        entry->SetActive(m_bActive);
        entry->SetFlash(m_bFlash);
        entry->SetCycle(m_strCycle);
        entry->SetMicroCycle(m_strMicroCycle);
    }
    CVARDOBaseDlg::OnOK();
}
