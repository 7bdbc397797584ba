// The dialogs whose program-entry list takes the place of a frame (CVARDOEntryListLayout): the
// frame, the list, and the list's columns kept at their shares while the dialog is sized, once
// they are built.
#pragma once

#include "afxwin/controls/CStatic.h"
#include "app/ui/controls/CVARDOAssistantCtrl.h"
#include "app/ui/framework/CVARDOResizableDlg.h"

class CVARDOEntryListDlg : public CVARDOResizableDlg {
public:
    CVARDOAssistantCtrl& GetListCtrl() { return m_list; }

protected:
    using CVARDOResizableDlg::CVARDOResizableDlg;

    void OnSize(UINT nType, int cx, int cy);
    // Every column its share of the list's width again.
    virtual bool ResizeListCtrl() = 0;

    CStatic m_listPlace;
    CVARDOAssistantCtrl m_list;
    // Set once the columns are inserted: a resize before has none to share the width.
    bool m_bColumnsBuilt = false;

    DECLARE_MESSAGE_MAP()
};
