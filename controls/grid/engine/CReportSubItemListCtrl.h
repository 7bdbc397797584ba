// The column chooser: a drag list of the engine's hidden columns (each line a column's header
// text, its item data the sub-item), refilled whenever columns are inserted, changed, removed,
// reordered or bound. A line dragged onto the engine's header shows its column where the
// header's drop mark stands.
#pragma once

#include "afxwin/controls/CDragListBox.h"
#include "afxwin/controls/HeaderCodes.h"

class CReportCtrl;
class CFHDragWnd;

class CReportSubItemListCtrl : public CDragListBox {
public:
    CReportSubItemListCtrl();

    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

    // Binds the engine and empties the list; FALSE for no engine.
    BOOL SetReportCtrl(CReportCtrl* pReportCtrl);
    CReportCtrl* GetReportCtrl() const { return m_pReportCtrl; }
    BOOL UpdateList();

    virtual BOOL IsSubItemListed(int iSubItem);
    virtual BOOL IsSubItemDisabled(int iSubItem);

    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;
    BOOL BeginDrag(CPoint pt) override;
    void CancelDrag(CPoint pt) override;
    UINT Dragging(CPoint pt) override;
    void Dropped(int nSrcIndex, CPoint pt) override;

protected:
    void PreSubclassWindow() override;

private:
    void TakeLineHeight();
    void EndDrag();

    CReportCtrl* m_pReportCtrl = nullptr;
    int m_iSubItem = -1; // the column being dragged
    HDITEM m_hditem{};   // the drag image's header item
    char m_szHdrText[80]{};
    CFHDragWnd* m_pDragWnd = nullptr;
    CRect m_rcDragWnd;     // one list line
    CRect m_rcDropTarget1; // the list, on the screen
    CRect m_rcDropTarget2; // the engine's header, on the screen
    int m_iDropIndex = -1; // the header divider under the cursor
};
