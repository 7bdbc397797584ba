// The properties of one program, on a copy of the device's program collection: its name and
// priority, its position shown. It tells whether the name or priority and whether entries of the
// copy were changed; the caller applies them.
#pragma once

#include "afx/CString.h"
#include "app/ui/framework/CVARDOBaseDlg.h"

class CVARDOManagerView;
class CVARDOWorkTableCollection;

class CVARDOProgramPropertyDlg : public CVARDOBaseDlg {
public:
    // The copy stays the caller's.
    CVARDOProgramPropertyDlg(CVARDOManagerView* view, const CString& programId, CVARDOWorkTableCollection* programs);
    ~CVARDOProgramPropertyDlg() override;

    BOOL OnInitDialog() override;
    CVARDOWorkTableCollection* GetCollection() const { return m_pPrograms; }
    CVARDOManagerView* GetView() const { return m_pView; }

    CString m_strName;
    CString m_strPosition;
    CString m_strPriority;
    BOOL m_bNameOrPriorityChanged = FALSE;
    // Set by whoever changes entries of the copy while the dialog is open.
    BOOL m_bEntriesChanged = FALSE;

protected:
    void OnOK() override;
    void DoDataExchange(CDataExchange* pDX) override;

private:
    CVARDOManagerView* m_pView;
    CString m_strProgramId;
    CVARDOWorkTableCollection* m_pPrograms;
};
