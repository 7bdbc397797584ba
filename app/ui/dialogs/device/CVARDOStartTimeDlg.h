// The start time of a measured-data read (template 360): the caller sets the time before
// DoModal and reads it back after IDOK, to the second.
#pragma once

#include "afx/COleDateTime.h"
#include "afxwin/controls/CDateTimeCtrl.h"
#include "app/ui/framework/CVARDOBaseDlg.h"

class CVARDOStartTimeDlg : public CVARDOBaseDlg {
public:
    explicit CVARDOStartTimeDlg(CWnd* pParent = nullptr);

    // The start time with its status.
    COleDateTime m_StartTime;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnCloseUpStartTime(NMHDR* pNMHDR, LRESULT* pResult);
    void OnOK() override;

    DECLARE_MESSAGE_MAP()

private:
    // The picker's time into the value.
    void TakeTime();

    CDateTimeCtrl m_picker;
};
