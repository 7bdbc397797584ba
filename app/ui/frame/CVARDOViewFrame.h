// The layout builder: holds the tree of layout nodes, creates every splitter, tab window and
// view from it once, and afterwards serves as the index of the created windows (panes to
// activate, tabs to show and hide, captions to re-read after a language change).
#pragma once

#include "afx/CMapStringToPtr.h"
#include "afx/CPtrList.h"
#include "afx/CString.h"
#include "afx/CTypedPtrList.h"
#include "afx/CTypedPtrMap.h"
#include "afxwin/window/CCmdTarget.h"

class CFont;
class CFrameWnd;
class CSplitterWnd;
class CVARDOTabItem;
class CVARDOTabWnd;
class CVARDOViewObject;
class CWnd;
struct MSG;

class CVARDOViewFrame : public CCmdTarget {
    DECLARE_DYNCREATE(CVARDOViewFrame)
public:
    CVARDOViewFrame();
    ~CVARDOViewFrame() override;

    virtual BOOL Create(CFrameWnd* pOwner);
    virtual BOOL Destroy();
    virtual CSplitterWnd* CreateSplitterObject(int nId);
    // Keyboard handling for panes and tabs (Ctrl+Tab, Ctrl+Shift+Tab, Alt with a pane key), for
    // a frame that calls it from its message pre-translation; TRUE when the message was used.
    virtual BOOL ProcessMessage(MSG* pMsg);

    // The builder owns an added node; a null node or one whose unique id is held is refused.
    BOOL Add(CVARDOViewObject* pObject);
    BOOL Add(CVARDOViewObject* pParent, CVARDOViewObject* pObject);

    BOOL SetActivePane(CVARDOViewObject* pObject);
    BOOL Enable(CVARDOViewObject* pObject, BOOL bEnable);
    BOOL EnableTab(CVARDOViewObject* pObject, BOOL bEnable);
    BOOL ShowTab(CVARDOViewObject* pObject, BOOL bShow);
    BOOL IsEnabled(CVARDOViewObject* pObject, BOOL& bEnabled);
    BOOL IsTabEnabled(CVARDOViewObject* pObject, BOOL& bEnabled);
    BOOL IsTabVisible(CVARDOViewObject* pObject, BOOL& bVisible);
    BOOL ActivateTabInParent(CVARDOViewObject* pObject);

    CVARDOViewObject* Get(int nId) const;
    // The node's live window, made now when it is a tab page that waits for its first showing;
    // null when there is none. A page that cannot be made is forgotten by its node.
    CWnd* MakeWindow(CVARDOViewObject* pObject);
    // The node is a tab page whose window waits for its first showing: it holds nothing yet.
    static bool IsWindowWaiting(const CVARDOViewObject* pObject);
    CVARDOViewObject* GetObjectWithDwordId(const int* pId) const;
    CVARDOViewObject* findObject(LPCSTR lpszUniqueId) const;
    CVARDOViewObject* findObject(CWnd* pWnd) const;
    CVARDOTabItem* GetTabItemWithId(LPCSTR lpszKey) const;
    // Enters a tab item that the owner made (the left pane's pages).
    void AddTabItem(LPCSTR lpszKey, CVARDOTabItem* pItem);
    CVARDOViewObject* GetActiveObject() const;
    CVARDOViewObject* GetActiveTabObject(CVARDOViewObject* pObject) const;

    BOOL RedrawAllObjects();
    void SetFont(CFont* pFont);
    void SetTabKeys(BOOL bOn) { m_bTabKeys = bOn; }
    int GetObjectCount() const;
    CFrameWnd* GetOwner() const;
    BOOL RemoveAllSpliters();

private:
    friend class CVARDOViewObject;
    // Takes a splitter out of the builder's keeping without deleting it.
    void releaseSplitter(CSplitterWnd* pSplitter);
    BOOL add(CVARDOViewObject* pParent, CVARDOViewObject* pObject);
    BOOL execCreate(CWnd* pParentWnd, CVARDOViewObject* pObject);
    BOOL execCreateSplitter(CWnd* pParentWnd, CVARDOViewObject* pObject);
    BOOL execCreateSplitterView(CWnd* pParentWnd, CVARDOViewObject* pObject);
    BOOL execCreateSplitterSplitter(CWnd* pParentWnd, CVARDOViewObject* pObject);
    BOOL execCreateTabWnd(CWnd* pParentWnd, CVARDOViewObject* pObject);
    BOOL execCreateTabView(CWnd* pParentWnd, CVARDOViewObject* pObject);
    BOOL execCreateTabViewFrame(CWnd* pParentWnd, CVARDOViewObject* pObject);
    // A page of the parent tab window from the node's class; failures logged under `operation`.
    BOOL createTabPage(const char* operation, CWnd* pParentWnd, CVARDOViewObject* pObject);
    BOOL execCreateView(CWnd* pParentWnd, CVARDOViewObject* pObject);
    // The children of a node with its window as their parent window; FALSE at a null entry
    // when `failure` names it, null entries skipped otherwise.
    BOOL createChildren(CVARDOViewObject* pObject, const char* failure);
    void setTabWndProperties(CVARDOViewObject* pObject);
    void keepTabItem(CVARDOViewObject* pObject, CVARDOTabItem* pItem);
    // The parent window as a tab window with the node's index in it; null when it is none.
    CVARDOTabWnd* parentTabs(CVARDOViewObject* pObject, int* pIndex) const;
    BOOL cycleTabs(CWnd* pWnd, BOOL bBackwards);
    // The first node of the node map, in the map's own order, that `match` takes; null when none.
    template <typename Match> CVARDOViewObject* findFirst(Match&& match) const;

    CFont* m_pFont = nullptr;
    CFrameWnd* m_pOwner = nullptr;
    CTypedPtrList<CPtrList, CVARDOViewObject*> m_topObjects;
    CTypedPtrMap<CMapStringToPtr, CString, CVARDOViewObject*> m_objects;
    BOOL m_bTabKeys = TRUE;
    CTypedPtrMap<CMapStringToPtr, CString, CVARDOTabItem*> m_tabItems;
    CTypedPtrMap<CMapStringToPtr, CString, CSplitterWnd*> m_splitters;
};
