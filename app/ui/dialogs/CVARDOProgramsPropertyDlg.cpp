#include "app/ui/dialogs/CVARDOProgramsPropertyDlg.h"

#include "afxwin/dialogs/CDataExchange.h"
#include "app/programs/CVARDOWorkTable.h"
#include "app/programs/CVARDOWorkTableCollection.h"
#include "app/ui/Resource.h"

CVARDOProgramsPropertyDlg::CVARDOProgramsPropertyDlg(CVARDOManagerView* view, CVARDOWorkTableCollection* programs)
    : CVARDOBaseDlg(IDD_VARDO_PROGRAMS_PROPERTY_DLG, nullptr), m_pView(view), m_pPrograms(programs) {}

CVARDOProgramsPropertyDlg::~CVARDOProgramsPropertyDlg() = default;

void CVARDOProgramsPropertyDlg::DoDataExchange(CDataExchange* pDX) {
    CVARDOBaseDlg::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_VARDO_PROGRAMS_LIST, m_programs);
}

// One line a program: its position and name.
BOOL CVARDOProgramsPropertyDlg::OnInitDialog() {
    const BOOL result = CVARDOBaseDlg::OnInitDialog();
    for (int index = 0; m_pPrograms != nullptr && index < m_pPrograms->GetProgramCount(); ++index)
        if (const CVARDOWorkTable* program = m_pPrograms->GetProgramAt(index))
            m_programs.AddString(program->GetId() + ": " + program->GetName());
    return result;
}
