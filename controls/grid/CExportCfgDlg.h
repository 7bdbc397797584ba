// The small export dialog the header's menu shows: a new workbook, only the selected rows, and
// the title of the export.
#pragma once

#include "afxwin/dialogs/CDialog.h"

class CExportCfgDlg : public CDialog {
public:
    explicit CExportCfgDlg(CWnd* pParent = nullptr);

    BOOL m_bNewWorkbook = FALSE;
    BOOL m_bOnlySelected = FALSE;
    CString m_strTitle;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
};
