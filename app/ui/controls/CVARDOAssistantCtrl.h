// The assistant's report list that edits a table in place. What stands here is what its
// in-place editors need of it: the end of an edit written into the cell and passed on to the
// parent, the press of a cell's button reported to the notify window, and removing the editors.
#pragma once

#include "afxwin/controls/CListCtrl.h"

class CVARDOAssistantCtrl : public CListCtrl {
public:
    // To the parent, after an edit ended and the cell text was set: the list's id and the
    // LVN_ENDLABELEDIT record.
    static constexpr UINT WMU_ASSISTANT_ENDEDIT = 0x83FD;
    // The code of the button-press notification to the notify window.
    static constexpr UINT kButtonPressed = 1;

    // The notification of a pressed cell button: the header, then the cell.
    struct ItemReadNotification {
        NMHDR hdr;
        int row;
        int column;
    };

    void SetNotifyDialog(CWnd* notifyWindow) { m_notifyWindow = notifyWindow; }
    // Removes every editor; the button only once its own message handling has ended.
    void OnItemRead(CPoint point);
    BOOL DeleteAllInstances();
    BOOL DeleteAllButtonInstances();

protected:
    void OnEndLabelEdit(NMHDR* pNMHDR, LRESULT* pResult);
    LRESULT OnDeleteButton(WPARAM wParam, LPARAM lParam);

    DECLARE_MESSAGE_MAP()

private:
    static constexpr UINT kDeleteButtonMessage = 0x8000 + 1022; // WM_APP + 1022, the list's own
    CWnd* m_notifyWindow = nullptr;
};
