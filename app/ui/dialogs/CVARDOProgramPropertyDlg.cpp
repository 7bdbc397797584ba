#include "app/ui/dialogs/CVARDOProgramPropertyDlg.h"

#include "afxwin/dialogs/CDataExchange.h"
#include "app/programs/CVARDOWorkTable.h"
#include "app/programs/CVARDOWorkTableCollection.h"
#include "app/ui/Resource.h"

CVARDOProgramPropertyDlg::CVARDOProgramPropertyDlg(CVARDOManagerView* view, const CString& programId,
                                                   CVARDOWorkTableCollection* programs)
    : CVARDOBaseDlg(IDD_VARDO_PROGRAM_PROPERTY_DLG, nullptr), m_pView(view), m_strProgramId(programId),
      m_pPrograms(programs) {}

CVARDOProgramPropertyDlg::~CVARDOProgramPropertyDlg() = default;

void CVARDOProgramPropertyDlg::DoDataExchange(CDataExchange* pDX) {
    CVARDOBaseDlg::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_VARDO_PROGRAM_NAME, m_strName);
    DDX_Text(pDX, IDC_VARDO_PROGRAM_POSITION, m_strPosition);
    DDX_Text(pDX, IDC_VARDO_PROGRAM_PRIORITY, m_strPriority);
}

BOOL CVARDOProgramPropertyDlg::OnInitDialog() {
    if (const CVARDOWorkTable* program = m_pPrograms != nullptr ? m_pPrograms->GetProgramWithId(m_strProgramId) : nullptr) {
        m_strName = program->GetName();
        m_strPosition = program->GetId();
        m_strPriority = program->GetPriority();
    }
    return CVARDOBaseDlg::OnInitDialog();
}

void CVARDOProgramPropertyDlg::OnOK() {
    const CString name = m_strName;
    const CString priority = m_strPriority;
    if (!UpdateData(TRUE))
        return;
    m_bNameOrPriorityChanged = m_strName != name || m_strPriority.CompareNoCase(priority) != 0;
    CVARDOBaseDlg::OnOK();
}
