// An item of a container document that an embedded object occupies. No object is embedded or
// runs on this platform: the item keeps the extent it was last given (what its object would
// report), is never active in place, draws nothing and does no verb. What a derived item does
// with its position and extent stays its own.
#pragma once

#include "afx/CRect.h"
#include "afxwin/ole/OleDataTypes.h"
#include "afxwin/window/CCmdTarget.h"

class COleServerDoc;
class CDC;
class CView;

enum OLE_NOTIFICATION { OLE_CHANGED, OLE_SAVED, OLE_CLOSED, OLE_RENAMED, OLE_CHANGED_STATE, OLE_CHANGED_ASPECT };

#define OLEMISC_INSIDEOUT 0x00000080u
#define OLEIVERB_HIDE (-3)

class COleClientItem : public CCmdTarget {
    DECLARE_DYNAMIC(COleClientItem)
public:
    // The item joins its container's items (null: none).
    explicit COleClientItem(COleServerDoc* pContainerDoc = nullptr);
    ~COleClientItem() override;

    COleServerDoc* GetDocument() const { return m_pDocument; }
    // FALSE while the item was given no extent.
    BOOL GetExtent(LPSIZE lpSize, DWORD nDrawAspect = DVASPECT_CONTENT) const;
    void SetExtent(const CSize& size, DWORD nDrawAspect = DVASPECT_CONTENT);
    DWORD GetDrawAspect() const { return DVASPECT_CONTENT; }
    // No object tells its status: 0.
    DWORD GetMiscStatus(DWORD nDrawAspect) const;
    BOOL IsInPlaceActive() const { return FALSE; }
    // No object runs a verb: FALSE.
    BOOL DoVerb(LONG nVerb, CView* pView);
    // No object draws: FALSE, nothing drawn.
    BOOL Draw(CDC* pDC, LPCRECT lpBounds, DWORD nDrawAspect = DVASPECT_CONTENT);

    virtual void OnChange(OLE_NOTIFICATION nCode, DWORD dwParam);
    virtual void OnGetItemPosition(CRect& rPosition);
    virtual BOOL OnChangeItemPosition(const CRect& rectPos);
    virtual void OnActivate();
    virtual void OnDeactivateUI(BOOL bUndoable);

private:
    COleServerDoc* m_pDocument;
    CSize m_extent{0, 0};
    bool m_hasExtent = false;
};
