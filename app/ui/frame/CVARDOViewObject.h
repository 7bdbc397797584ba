// A node of the layout tree: what window it becomes (a splitter, a view in a splitter cell, a
// nested splitter, a tab window, a tab page, a frame's single view) and what that window needs.
// The layout builder owns the nodes it holds and records each node's window in it.
#pragma once

#include "afx/CObject.h"
#include "afx/CPtrList.h"
#include "afx/CSize.h"
#include "afx/CString.h"
#include "afx/CTypedPtrList.h"
#include "afxwin/window/WinHandles.h"

class CVARDOViewFrame;
class CWnd;
struct CCreateContext;

class CVARDOViewObject : public CObject {
public:
    enum Kind { Splitter = 1, SplitterView = 2, SplitterSplitter = 3, TabWnd = 4, TabView = 5, View = 6, TabViewFrame = 7 };
    enum TabStyle { TabsAtTop = 1, TabsAtBottom = 2, ActivateInParent = 4 };

    // A splitter in a frame window or as a tab page.
    CVARDOViewObject(int nId, LPCSTR lpszCaption, int nRows, int nColumns, CCreateContext* pContext, int nTabStyle = 0);
    // A view in cell (row, column) of the parent splitter.
    CVARDOViewObject(int nId, int nRow, int nColumn, CCreateContext* pContext, CRuntimeClass* pClass, int cx, int cy,
                     int nTabStyle = 0);
    // A splitter nested in cell (row, column) of the parent splitter.
    CVARDOViewObject(int nId, int nRow, int nColumn, int nRows, int nColumns, CCreateContext* pContext,
                     int nTabStyle = 0);
    // A page of the parent tab window; the class decides the kind.
    CVARDOViewObject(int nId, LPCSTR lpszCaption, CCreateContext* pContext, CRuntimeClass* pClass, int nTabStyle = 0);
    // The single view of the parent frame window.
    CVARDOViewObject(int nId, CCreateContext* pContext, CRuntimeClass* pClass);
    ~CVARDOViewObject() override;

    int GetId() const { return m_nId; }
    int GetKind() const { return m_nKind; }
    CString GetCaption() const { return m_strCaption; }
    CString GetUniqueId() const { return m_strUniqueId; }
    CWnd* GetWnd() const { return m_pWnd; }
    CWnd* GetParentWnd() const { return m_pParentWnd; }
    HICON GetIcon() const { return m_hIcon; }
    CVARDOViewObject* GetParentObject() const { return m_pParentObject; }

    void SetPaneKey(char key) { m_cPaneKey = key; }
    void SetText(LPCSTR lpszText) { m_strText = lpszText; }
    // A 16 × 16 icon from the current resource module; 0 clears it. FALSE when one is held.
    BOOL SetIcon(UINT nResourceId);
    // The caption again from the string table (of the current language) by the node's id.
    BOOL Redraw();
    // A live window that is neither a splitter nor a tab window.
    BOOL CanFocus() const;
    // Lets go of the node's window object, destroying its window first when asked.
    void Destroy(BOOL bDestroyWindow);

    BOOL SetActive();
    BOOL ActivateTabInParent();
    BOOL Enable(BOOL bEnable);
    BOOL EnableTab(BOOL bEnable);
    BOOL ShowTab(BOOL bShow);
    BOOL IsEnabled(BOOL& bEnabled);
    BOOL IsTabEnabled(BOOL& bEnabled);
    BOOL IsTabVisible(BOOL& bVisible);

    BOOL IsParentTabWnd() const;
    BOOL IsTabWnd() const;
    BOOL IsParentSplitter() const;
    BOOL IsSplitter() const;
    BOOL IsView() const;

private:
    friend class CVARDOViewFrame;
    void drawUniqueId();

    int m_nRows = 0;
    int m_nColumns = 0;
    int m_nRow = 0;
    int m_nColumn = 0;
    CSize m_size{0, 0};
    BOOL m_bEnabled = TRUE;
    char m_cPaneKey = 0;
    HICON m_hIcon = nullptr;
    int m_nId = 0;
    int m_nTabStyle = 0;
    CString m_strCaption;
    CString m_strText;
    CWnd* m_pWnd = nullptr;
    CWnd* m_pParentWnd = nullptr;
    CCreateContext* m_pContext = nullptr;
    CRuntimeClass* m_pClass = nullptr;
    int m_nKind = 0;
    CVARDOViewObject* m_pParentObject = nullptr;
    CVARDOViewFrame* m_pBuilder = nullptr;
    CTypedPtrList<CPtrList, CVARDOViewObject*> m_children;
    CString m_strUniqueId;
};
