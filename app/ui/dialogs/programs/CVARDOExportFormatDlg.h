// The format of the measured-data table's export and copy (template 303): separator, precision
// and decimal mark, and whether the ID, name and unit lines are written (all on at every
// opening).
#pragma once

#include "app/ui/dialogs/programs/CVARDOExportFormatBaseDlg.h"

class CVARDOExportFormatDlg : public CVARDOExportFormatBaseDlg {
public:
    explicit CVARDOExportFormatDlg(CWnd* pParent = nullptr);

    int m_bExportId = 1;
    int m_bExportName = 1;
    int m_bExportUnit = 1;

protected:
    BOOL OnInitDialog() override;
    void OnClickName();
    void OnClickUnit();
    void OnClickId();

    DECLARE_MESSAGE_MAP()

private:
    // The flag follows its check box; a third state changes nothing.
    void FollowLine(int box, int& flag);
};
