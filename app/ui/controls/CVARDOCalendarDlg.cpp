#include "app/ui/controls/CVARDOCalendarDlg.h"

#include "afxwin/controls/DateTimeCodes.h"
#include "afxwin/dialogs/CDataExchange.h"
#include "app/core/Guard.h"
#include "app/ui/Resource.h"

namespace {

// Two empty dates are the same date; an empty and a set one are not.
bool IsSameDate(const COleDateTime& first, const COleDateTime& second) {
    const bool firstSet = first.GetStatus() == COleDateTime::valid;
    const bool secondSet = second.GetStatus() == COleDateTime::valid;
    if (firstSet != secondSet)
        return false;
    return !firstSet || first == second;
}

} // namespace

BEGIN_MESSAGE_MAP(CVARDOCalendarDlg, CVARDOResizableDlg)
ON_WM_DESTROY()
ON_BN_CLICKED(IDC_VARDO_CALENDAR_TODAY, OnButtonToday)
ON_NOTIFY(DTN_DATETIMECHANGE, IDC_VARDO_CALENDAR_PLACEHOLDER, OnDatetimechangeCalendar)
END_MESSAGE_MAP()

CVARDOCalendarDlg::CVARDOCalendarDlg(CWnd* pParent) : CVARDOResizableDlg(IDD_VARDO_CALENDAR_DLG, pParent) {}

void CVARDOCalendarDlg::DoDataExchange(CDataExchange* pDX) {
    CVARDOResizableDlg::DoDataExchange(pDX);
    DDX_Control(pDX, IDOK, m_ok);
}

BOOL CVARDOCalendarDlg::OnInitDialog() {
    return vardo::Guarded("CVARDOCalendarDlg::OnInitDialog", FALSE, [&]() -> BOOL {
        CVARDOResizableDlg::OnInitDialog();
        if (CWnd* placeholder = GetDlgItem(IDC_VARDO_CALENDAR_PLACEHOLDER)) {
            m_calendar.CreateFromStatic(placeholder, this, FALSE);
            m_calendar.SetDate(m_dtInitial);
            // One click picks one day.
            m_calendar.SetMultiSelect(FALSE);
        }
        AddAnchor(IDC_VARDO_CALENDAR_TODAY, AnchorBottomLeft);
        AddAnchor(IDCANCEL, AnchorBottomRight);
        AddAnchor(IDOK, AnchorBottomRight);
        AddAnchor(IDC_VARDO_CALENDAR_PLACEHOLDER, AnchorTopLeft, AnchorBottomRight);
        CRect desktop;
        CWnd::GetDesktopWindow()->GetClientRect(&desktop);
        SetMaxTrackSize(desktop.Size());
        m_ok.EnableWindow(FALSE);
        EnableSaveRestore("VARDOCalendarDlg");
        return TRUE;
    });
}

// Once a day other than the given one was picked, OK stays offered, also when the given day is
// picked again.
void CVARDOCalendarDlg::OnDatetimechangeCalendar(NMHDR*, LRESULT* pResult) {
    vardo::Guarded("CVARDOCalendarDlg::OnDatetimechangeCalendar", [&] {
        m_dtChosen = m_calendar.GetDate();
        if (!IsSameDate(m_dtChosen, m_dtInitial))
            m_ok.EnableWindow(TRUE);
    });
    *pResult = 0;
}

void CVARDOCalendarDlg::OnButtonToday() {
    vardo::Guarded("CVARDOCalendarDlg::OnButtonToday", [&] { m_calendar.GoToToday(); });
}

// A released click leaves the day as the calendar's one interval and clears its selection: the
// day last reported then stays the chosen one, where OK would otherwise hand back no date.
void CVARDOCalendarDlg::OnOK() {
    vardo::Guarded("CVARDOCalendarDlg::OnOK", [&] {
        const COleDateTime selected = m_calendar.GetDate();
        if (selected.GetStatus() == COleDateTime::valid)
            m_dtChosen = selected;
        m_calendar.DestroyWindow();
    });
    EndDialog(IDOK);
}

void CVARDOCalendarDlg::OnCancel() {
    vardo::Guarded("CVARDOCalendarDlg::OnCancel", [&] { m_calendar.DestroyWindow(); });
    CVARDOResizableDlg::OnCancel();
}

void CVARDOCalendarDlg::OnDestroy() {
    vardo::Guarded("CVARDOCalendarDlg::OnDestroy", [&] {
        if (m_calendar.m_hWnd != nullptr)
            m_calendar.DestroyWindow();
        RemoveAllAnchors();
    });
    CVARDOResizableDlg::OnDestroy();
}
