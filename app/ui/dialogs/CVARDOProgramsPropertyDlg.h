// The properties of all programs of the device, on a copy of its program collection that the
// caller takes over on OK.
#pragma once

#include "app/ui/framework/CVARDOBaseDlg.h"
#include "afxwin/controls/CListBox.h"

class CVARDOManagerView;
class CVARDOWorkTableCollection;

class CVARDOProgramsPropertyDlg : public CVARDOBaseDlg {
public:
    // The copy stays the caller's.
    CVARDOProgramsPropertyDlg(CVARDOManagerView* view, CVARDOWorkTableCollection* programs);
    ~CVARDOProgramsPropertyDlg() override;

    BOOL OnInitDialog() override;
    CVARDOWorkTableCollection* GetCollection() const { return m_pPrograms; }
    CVARDOManagerView* GetView() const { return m_pView; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;

private:
    CVARDOManagerView* m_pView;
    CVARDOWorkTableCollection* m_pPrograms;
    CListBox m_programs;
};
