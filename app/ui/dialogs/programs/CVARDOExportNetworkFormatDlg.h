// The format of the variable lists' export and copy (template 424): separator, precision,
// decimal mark, and all rows or only the selected ones. "Auswahl" can be chosen only when the
// caller says that rows are selected; it is then the choice at opening.
#pragma once

#include "app/ui/dialogs/programs/CVARDOExportFormatBaseDlg.h"

class CVARDOExportNetworkFormatDlg : public CVARDOExportFormatBaseDlg {
public:
    explicit CVARDOExportNetworkFormatDlg(CWnd* pParent = nullptr);

    // 1: all rows; 0: only the selected ones.
    int m_bExportAll = 1;
    // Set by the caller before DoModal when the list has selected rows.
    bool m_bHasSelection = false;

protected:
    BOOL OnInitDialog() override;
    void OnClickSelection();
    void OnClickAll();

    DECLARE_MESSAGE_MAP()

private:
    void ChooseRows(bool all);
};
