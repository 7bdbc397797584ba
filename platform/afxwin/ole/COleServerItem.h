// The item by which a server document is embedded elsewhere, and the item of a document-object
// server. Nothing embeds a document on this platform: the items give their extent and draw for
// whoever asks, and nothing else.
#pragma once

#include "afx/CRect.h"
#include "afxwin/ole/OleDataTypes.h"
#include "afxwin/window/CCmdTarget.h"

class COleServerDoc;
class CDC;

class COleServerItem : public CCmdTarget {
    DECLARE_DYNAMIC(COleServerItem)
public:
    COleServerItem(COleServerDoc* pServerDoc, BOOL bAutoDelete);
    ~COleServerItem() override;

    COleServerDoc* GetDocument() const { return m_pDocument; }
    // An item is embedded here, never linked.
    BOOL IsLinkedItem() const { return FALSE; }
    // FALSE: the base knows no extent.
    virtual BOOL OnGetExtent(DWORD nDrawAspect, CSize& rSize);
    virtual BOOL OnDraw(CDC* pDC, CSize& rSize) = 0;

    BOOL m_bAutoDelete;

private:
    COleServerDoc* m_pDocument;
};

class CDocObjectServerItem : public COleServerItem {
    DECLARE_DYNAMIC(CDocObjectServerItem)
public:
    CDocObjectServerItem(COleServerDoc* pServerDoc, BOOL bAutoDelete);
    ~CDocObjectServerItem() override;
};
