// The column chooser: a list of the engine's hidden columns (each line a column's header text,
// its item data the sub-item), refilled whenever columns are inserted, changed, removed,
// reordered or bound.
#pragma once

#include "afxwin/controls/CListBox.h"

class CReportCtrl;

class CReportSubItemListCtrl : public CListBox {
public:
    CReportSubItemListCtrl();

    // Binds the engine and empties the list; FALSE for no engine.
    BOOL SetReportCtrl(CReportCtrl* pReportCtrl);
    CReportCtrl* GetReportCtrl() const { return m_pReportCtrl; }
    BOOL UpdateList();

    virtual BOOL IsSubItemListed(int iSubItem);
    virtual BOOL IsSubItemDisabled(int iSubItem);

private:
    CReportCtrl* m_pReportCtrl = nullptr;
    int m_iSubItem = -1;
};
