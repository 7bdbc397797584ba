// The list of switching times of the timer editor: a click on a time cell opens a date-and-time
// editor exactly over it, whose every change lands in the cell at once; Delete asks the notify
// window to delete the selected switching time. Clicks never toggle check boxes here.
#pragma once

#include "app/ui/controls/CVARDOListCtrl.h"
#include "afx/COleDateTime.h"

class CVARDODateTimeCtrlInListView;

class CVARDOTimerListCtrl : public CVARDOListCtrl {
public:
    // The code of the Delete notification to the notify window.
    enum { kDeleteNotification = 1 };
    enum { kEditorId = 1615 };

    CVARDOTimerListCtrl();
    ~CVARDOTimerListCtrl() override;

    CVARDODateTimeCtrlInListView* ShowDate(int nItem, int nSubItem, const COleDateTime& start, BOOL dayTimer);
    CVARDODateTimeCtrlInListView* GetEditor() const { return m_editor; }

    BOOL m_dayTimer = FALSE;
    CWnd* m_notifyWindow = nullptr;

protected:
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    void OnEndLabelEdit(NMHDR* pNMHDR, LRESULT* pResult);

    DECLARE_MESSAGE_MAP()

private:
    // Reports a still open editor's value and deletes it.
    void CloseEditor();

    CVARDODateTimeCtrlInListView* m_editor = nullptr;
};
