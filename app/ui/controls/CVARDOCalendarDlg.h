// "Kalender" (template 556): one day picked on the program's calendar, which the date-time
// control opens in place of its own drop-down calendar. OK is offered from the first click on a
// day other than the one the caller gave; the window keeps its size and place across openings.
#pragma once

#include "afx/COleDateTime.h"
#include "afxwin/controls/CButton.h"
#include "app/ui/controls/CVARDOCalendarCtrl.h"
#include "app/ui/framework/CVARDOResizableDlg.h"

class CVARDOCalendarDlg : public CVARDOResizableDlg {
public:
    explicit CVARDOCalendarDlg(CWnd* pParent = nullptr);

    // Set by the caller before DoModal.
    COleDateTime m_dtInitial;
    // The picked day, valid after IDOK.
    COleDateTime m_dtChosen;

    CVARDOCalendarCtrl& GetCalendar() { return m_calendar; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnButtonToday();
    void OnDatetimechangeCalendar(NMHDR* pNMHDR, LRESULT* pResult);
    void OnOK() override;
    void OnCancel() override;
    void OnDestroy();
    DECLARE_MESSAGE_MAP()

private:
    CButton m_ok;
    CVARDOCalendarCtrl m_calendar;
};
