/*
 * Lets the user pick a date and time: the caller's value goes into the picker when the dialog
 * opens, and the picker's value comes back both when its calendar closes and on OK.
 */
#include "app/ui/dialogs/device/CVARDOStartTimeDlg.h"

#include "afxwin/controls/DateTimeCodes.h"
#include "afxwin/dialogs/CDataExchange.h"
#include "app/core/Guard.h"
#include "app/ui/Resource.h"

BEGIN_MESSAGE_MAP(CVARDOStartTimeDlg, CVARDOBaseDlg)
ON_NOTIFY(DTN_CLOSEUP, IDC_VARDO_START_TIME, OnCloseUpStartTime)
END_MESSAGE_MAP()

CVARDOStartTimeDlg::CVARDOStartTimeDlg(CWnd* pParent) : CVARDOBaseDlg(IDD_VARDO_START_TIME_DLG, pParent) {}

void CVARDOStartTimeDlg::DoDataExchange(CDataExchange* pDX) {
    CVARDOBaseDlg::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_VARDO_START_TIME, m_picker);
}

BOOL CVARDOStartTimeDlg::OnInitDialog() {
    return vardo::Guarded("CVARDOStartTimeDlg::OnInitDialog", FALSE, [&]() -> BOOL {
        CVARDOBaseDlg::OnInitDialog();
        // The quoted dots, blank and colons are literal separators, so the display stays day
        // first, with seconds, whatever the user's regional format.
        m_picker.SetFormat("dd'.'MM'.'yyyy' 'HH':'mm':'ss");
        m_picker.SetTime(m_StartTime);
        return TRUE;
    });
}

void CVARDOStartTimeDlg::TakeTime() {
    m_picker.GetTime(m_StartTime);
}

void CVARDOStartTimeDlg::OnCloseUpStartTime(NMHDR*, LRESULT* pResult) {
    TakeTime();
    *pResult = 0;
}

void CVARDOStartTimeDlg::OnOK() {
    TakeTime();
    EndDialog(IDOK);
}
