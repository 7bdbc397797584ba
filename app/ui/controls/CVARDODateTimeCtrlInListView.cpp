/*
 * Writes a timer cell's new value back to the list's parent the moment the picker changes. The
 * change arrives in OnDateTimeChangeNotify, the base takes it into m_value, and SetChange formats
 * that value and sends it on as an end-of-label-edit message. The list must be the editor's parent
 * and the dialog the list's parent, since both are found through GetParent.
 */
#include "app/ui/controls/CVARDODateTimeCtrlInListView.h"

#include "app/core/Guard.h"
#include "app/core/NumberText.h"
#include "afxwin/controls/ListViewCodes.h"
#include "zukcommon/CDateTime.h"

#include <string>

namespace {

// Fixes a day cell's text to one locale, whatever the user's regional settings are.
constexpr LCID kGerman = 1031;

} // namespace

// Text in single quotes is literal; HH is the 24-hour hour, MM the month and mm the minute, so the
// case matters.
const char* const CVARDODateTimeCtrlInListView::kDayFormat = "dd'.'MM'.'yyyy' 'HH':'mm':'ss";
const char* const CVARDODateTimeCtrlInListView::kWeekFormat = "HH':'mm':'ss";

BEGIN_MESSAGE_MAP(CVARDODateTimeCtrlInListView, CVARDODateTimeCtrl)
ON_WM_CREATE()
ON_WM_KILLFOCUS()
END_MESSAGE_MAP()

CVARDODateTimeCtrlInListView::CVARDODateTimeCtrlInListView(const CString& text, const CString& leftText, int row,
                                                           int column, const COleDateTime& start, BOOL dayTimer)
    : m_text(text), m_leftText(leftText), m_row(row), m_column(column), m_dayTimer(dayTimer), m_start(start) {}

int CVARDODateTimeCtrlInListView::OnCreate(LPCREATESTRUCT lpCreateStruct) {
    return vardo::Guarded("CVARDODateTimeCtrlInListView::OnCreate", -1, [&]() -> int {
        if (CVARDODateTimeCtrl::OnCreate(lpCreateStruct) == -1)
            return -1;
        // Format and value need the picker's window, so they are set here and not in the
        // constructor.
        SetFormat(m_dayTimer ? kDayFormat : kWeekFormat);
        SetTime(m_start);
        SetFocus();
        return 0;
    });
}

BOOL CVARDODateTimeCtrlInListView::OnDateTimeChangeNotify(NMHDR* pNMHDR, LRESULT* pResult) {
    return vardo::Guarded("CVARDODateTimeCtrlInListView::OnDateTimeChangeNotify", FALSE, [&]() -> BOOL {
        // The base goes first because SetChange reads m_value, which must already hold the new
        // time.
        CVARDODateTimeCtrl::OnDateTimeChangeNotify(pNMHDR, pResult);
        if (SetChange())
            return TRUE; // the dialog sees the list's end of edit, not the picker's change
        vardo::LogFailure("CVARDODateTimeCtrlInListView::OnDateTimeChangeNotify - Failed to set change");
        return FALSE;
    });
}

CString CVARDODateTimeCtrlInListView::CellText(const COleDateTime& value, BOOL dayTimer) {
    if (dayTimer)
        return zuk::CDateTime(value.m_dt).Format(kGerman, 0);
    CString text;
    // Format takes variable arguments, so each CString is cast to a plain pointer; 7:05:09 gives
    // 07:05:09.
    text.Format("%s:%s:%s", static_cast<const char*>(vardo::TwoDigitText(value.GetHour())),
                static_cast<const char*>(vardo::TwoDigitText(value.GetMinute())),
                static_cast<const char*>(vardo::TwoDigitText(value.GetSecond())));
    return text;
}

BOOL CVARDODateTimeCtrlInListView::SetChange() {
    return vardo::Guarded("CVARDODateTimeCtrlInListView::SetChange", FALSE, [&]() -> BOOL {
        CWnd* list = GetParent();
        if (list == nullptr) {
            vardo::LogFailure("CVARDODateTimeCtrlInListView::SetChange - Failed to get parent window");
            return FALSE;
        }
        CWnd* dialog = list->GetParent();
        if (dialog == nullptr) {
            vardo::LogFailure("CVARDODateTimeCtrlInListView::SetChange - Failed to get parent window from parent");
            return FALSE;
        }
        m_start = m_value;
        const CString cell = CellText(m_value, m_dayTimer);
        // A writable copy, because pszText is not const; it lives until SendMessage has returned,
        // so the receiver must copy the text to keep it.
        std::string text(cell.GetString());
        NMLVDISPINFO info{};
        info.hdr.hwndFrom = list->m_hWnd;
        info.hdr.idFrom = static_cast<UINT_PTR>(GetDlgCtrlID());
        info.hdr.code = LVN_ENDLABELEDIT;
        info.item.mask = LVIF_TEXT | LVIF_PARAM;
        info.item.iItem = m_row;
        info.item.iSubItem = m_column;
        info.item.pszText = text.data();
        info.item.cchTextMax = static_cast<int>(text.size());
        dialog->SendMessage(WM_NOTIFY, static_cast<WPARAM>(list->GetDlgCtrlID()), reinterpret_cast<LPARAM>(&info));
        return TRUE;
    });
}

void CVARDODateTimeCtrlInListView::OnKillFocus(CWnd* pNewWnd) {
    try {
        CWnd* list = GetParent();
        if (list == nullptr) {
            vardo::LogFailure("CVARDODateTimeCtrlInListView::OnKillFocus - Failed to get parent window");
            return;
        }
        // Posted and not sent, so the window is closed only after this focus change has been
        // handled.
        PostMessage(WM_CLOSE);
        list->SetFocus();
    } catch (...) {
        vardo::LogFailure("CVARDODateTimeCtrlInListView::OnKillFocus - unknown exception caught");
    }
    CVARDODateTimeCtrl::OnKillFocus(pNewWnd);
}
