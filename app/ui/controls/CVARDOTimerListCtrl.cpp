/*
 * Opens a date-and-time editor over a clicked cell and keeps at most one such editor. A click goes
 * from the row and column lookup through parsing the cell text to ShowDate, which closes the
 * previous editor before it stores the new one in m_editor. The list owns that object and deletes
 * it in CloseEditor or the destructor. m_dayTimer selects the editor's style and format, and
 * m_notifyWindow receives the message for the Delete key.
 */
#include "app/ui/controls/CVARDOTimerListCtrl.h"

#include "app/core/Guard.h"
#include "app/core/Vocabulary.h"
#include "app/ui/Resource.h"
#include "app/ui/controls/CVARDODateTimeCtrlInListView.h"
#include "zukcommon/CDateTime.h"

#include <algorithm>
#include <string>

namespace {

// The Delete notification: a header, then two integers and a text it leaves unset.
struct TimerListNotification {
    NMHDR hdr;
    int first;
    int second;
    char text[1];
};

} // namespace

BEGIN_MESSAGE_MAP(CVARDOTimerListCtrl, CVARDOListCtrl)
ON_WM_LBUTTONDOWN()
ON_WM_KEYDOWN()
ON_NOTIFY_REFLECT(LVN_ENDLABELEDIT, OnEndLabelEdit)
END_MESSAGE_MAP()

CVARDOTimerListCtrl::CVARDOTimerListCtrl() = default;

CVARDOTimerListCtrl::~CVARDOTimerListCtrl() {
    delete m_editor;
}

void CVARDOTimerListCtrl::CloseEditor() {
    if (m_editor == nullptr)
        return;
    // The window can be gone while the object still exists, so the value is reported only from a
    // live window, and before the object is deleted.
    if (::IsWindow(m_editor->m_hWnd))
        m_editor->DoDateTimeChange();
    delete m_editor;
    m_editor = nullptr;
}

void CVARDOTimerListCtrl::OnLButtonDown(UINT nFlags, CPoint point) {
    try {
        m_lastClickedRow = RowAt(point);
        if (m_lastClickedRow == -1) {
            CloseEditor();
            CListCtrl::OnLButtonDown(nFlags, point);
            return;
        }
        const CVARDOListCellData* first = CellData(m_lastClickedRow, 0);
        // A click on a disabled row ends here: the list does not handle it and an open editor
        // stays open, though m_lastClickedRow has already changed.
        if (first == nullptr || !first->m_enabled)
            return;
        m_lastClickedColumn = ColumnAt(m_lastClickedRow, point);
        if (m_lastClickedColumn == 0) {
            CListCtrl::OnLButtonDown(nFlags, point);
            return;
        }
        if (m_lastClickedColumn < 0)
            return;
        const CString text = GetItemText(m_lastClickedRow, m_lastClickedColumn);
        const CString unlimited = vardo::LoadText(IDS_VARDO_UNLIMITED);
        COleDateTime start;
        // The unlimited text holds no time to parse, so the editor starts from the current time.
        // Other text is read by the user's locale; if that fails, no editor opens.
        if (text.CompareNoCase(unlimited) == 0) {
            zuk::CDateTime now;
            now.SetCurrentTime(false, false);
            start = COleDateTime(static_cast<DATE>(now));
        } else if (!start.ParseDateTime(text, 0, LOCALE_USER_DEFAULT)) {
            vardo::LogFailure("CVARDOTimerListCtrl::OnLButtonDown - Invalid date and time");
            return;
        }
        if (ShowDate(m_lastClickedRow, m_lastClickedColumn, start, m_dayTimer) == nullptr)
            vardo::LogFailure(m_dayTimer ? "CVARDOTimerListCtrl::OnLButtonDown - Failed to show date by day timer"
                                         : "CVARDOTimerListCtrl::OnLButtonDown - Failed to show time by week timer");
    } catch (...) {
        vardo::LogFailure("CVARDOTimerListCtrl::OnLButtonDown - unknown exception caught");
    }
}

CVARDODateTimeCtrlInListView* CVARDOTimerListCtrl::ShowDate(int nItem, int nSubItem, const COleDateTime& start,
                                                            BOOL dayTimer) {
    return vardo::Guarded(
        "CVARDOTimerListCtrl::ShowDate", static_cast<CVARDODateTimeCtrlInListView*>(nullptr),
        [&]() -> CVARDODateTimeCtrlInListView* {
            const CString text = GetItemText(nItem, nSubItem);
            // The editor also gets the text of the cell to the left, so nSubItem must be at least
            // 1.
            const CString leftText = GetItemText(nItem, nSubItem - 1);
            if (!EnsureVisible(nItem, TRUE))
                return nullptr;
            CRect cell;
            GetCellRect(nItem, nSubItem, cell);
            CRect client;
            GetClientRect(client);
            // A cell that begins outside the client area is scrolled by its own left offset: at
            // left = -40 the list scrolls by -40 and the rectangle moves by +40, to 0.
            if (cell.left < 0 || cell.left > client.right) {
                SendMessage(LVM_SCROLL, static_cast<WPARAM>(cell.left), 0);
                cell.OffsetRect(-cell.left, 0);
            }
            HDITEM column{};
            column.mask = HDI_WIDTH;
            GetHeaderCtrl()->GetItem(nSubItem, &column);
            // The editor stops at the client edge: left 300, width 120 and a client width of 380
            // give a right edge of 380, not 420.
            cell.right = std::min<LONG>(cell.left + column.cxy, client.right);
            const DWORD style = WS_CHILD | WS_VISIBLE | (dayTimer ? DTS_UPDOWN : DTS_TIMEFORMAT);

            CloseEditor();
            auto* editor = new CVARDODateTimeCtrlInListView(text, leftText, nItem, nSubItem, start, dayTimer);
            if (!editor->Create(style, cell, this, kEditorId)) {
                delete editor;
                vardo::LogFailure("CVARDOTimerListCtrl::ShowDate - Failed to create date time control");
                return nullptr;
            }
            editor->SetFormat(dayTimer ? CVARDODateTimeCtrlInListView::kDayFormat
                                       : CVARDODateTimeCtrlInListView::kWeekFormat);
            editor->SetTime(start);
            // Set only after Create has succeeded; on failure m_editor stays null, as CloseEditor
            // left it.
            m_editor = editor;
            return editor;
        });
}

// The result 0 keeps the list view from storing the label text itself; the edit is left to
// WriteEditedText.
void CVARDOTimerListCtrl::OnEndLabelEdit(NMHDR* pNMHDR, LRESULT* pResult) {
    vardo::Guarded("CVARDOTimerListCtrl::OnEndLabelEdit", [&] { WriteEditedText(pNMHDR); });
    *pResult = 0;
}

void CVARDOTimerListCtrl::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) {
    if (nChar == VK_DELETE && m_notifyWindow != nullptr) {
        // The structure lives on the stack and SendMessage waits for the receiver, so the receiver
        // must not keep the pointer.
        TimerListNotification notification{};
        notification.hdr.hwndFrom = m_hWnd;
        notification.hdr.idFrom = static_cast<UINT_PTR>(GetDlgCtrlID());
        notification.hdr.code = kDeleteNotification;
        m_notifyWindow->SendMessage(WM_NOTIFY, static_cast<WPARAM>(GetDlgCtrlID()),
                                    reinterpret_cast<LPARAM>(&notification));
    }
    CListCtrl::OnKeyDown(nChar, nRepCnt, nFlags);
}
