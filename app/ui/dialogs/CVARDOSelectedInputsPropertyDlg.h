// The recording settings given to several program entries at once. Only the active and flash
// flags and the storage and measuring cycles are here; the cycle units, the value-change
// threshold, the start time and the moving average come with the dialog's own work.
#pragma once

#include "afx/CString.h"
#include "app/ui/framework/CVARDOBaseDlg.h"

#include <vector>

class CVARDOWorkTableEntry;

class CVARDOSelectedInputsPropertyDlg : public CVARDOBaseDlg {
public:
    // The dialog shows the first entry's settings; OK writes them into every entry.
    explicit CVARDOSelectedInputsPropertyDlg(std::vector<CVARDOWorkTableEntry*> entries, CWnd* pParent = nullptr);
    ~CVARDOSelectedInputsPropertyDlg() override;

    BOOL m_bActive = FALSE;
    BOOL m_bFlash = FALSE;
    CString m_strCycle;
    CString m_strMicroCycle;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;

private:
    std::vector<CVARDOWorkTableEntry*> m_entries;
};
