// The tree property sheet with a splitter bar between the page tree and the page frame and with
// anchor-based resizing of the whole sheet: the sheet gets a sizing frame, its tree keeps its
// width (unless it is set to resize with the sheet) while the frame and the page follow, and the
// buttons keep to the bottom-right corner.
#pragma once

#include "app/ui/framework/CVARDOTreePropSheetBase.h"

#include <memory>

class CVARDOTreePropSheetResizableLibHook;
class CVARDOTreePropSheetSplitter;

class CVARDOTreePropSheetEx : public CVARDOTreePropSheetBase {
    DECLARE_DYNAMIC(CVARDOTreePropSheetEx)
public:
    // What the sheet does with WM_CONTEXTMENU.
    enum ContextMenuMode { kContextMenuDefault = 0, kContextMenuNotOverTreeOrFrame = 1, kContextMenuNone = 2 };

    CVARDOTreePropSheetEx();
    explicit CVARDOTreePropSheetEx(UINT nIDCaption, CWnd* pParentWnd = nullptr, UINT iSelectPage = 0);
    explicit CVARDOTreePropSheetEx(LPCSTR pszCaption, CWnd* pParentWnd = nullptr, UINT iSelectPage = 0);
    ~CVARDOTreePropSheetEx() override;

    // Settings made before the window exists; false, with nothing changed, afterwards.
    bool SetResizable(bool bResizable);
    bool IsResizable() const { return m_bResizable; }
    bool SetPaneMinimumSize(int nSize) { return SetPaneMinimumSizes(nSize, nSize); }
    bool SetPaneMinimumSizes(int nTree, int nFrame);
    // The common minimum of both panes; -1 when they differ.
    int GetPaneMinimumSize() const { return m_nPaneMinimumTree == m_nPaneMinimumFrame ? m_nPaneMinimumTree : -1; }
    void GetPaneMinimumSizes(int* pTree, int* pFrame) const;
    bool SetSplitterBarWidth(int nWidth);
    int GetSplitterBarWidth() const { return m_nSplitterBarWidth; }
    // Accepted before the window exists, or at any time while the sheet is resizable.
    bool SetPageTreeWidth(int nWidth) override;

    // Settings taken at any time.
    void SetMinimumSize(CSize size);
    CSize GetMinimumSize() const { return m_sizeMinimum; }
    void SetMaximumSize(CSize size);
    CSize GetMaximumSize() const { return m_sizeMaximum; }
    void SetSplitterDraggable(bool bDraggable);
    bool IsSplitterDraggable() const { return m_bSplitterDraggable; }
    void SetTreeResizesWithSheet(bool bResizes);
    bool GetTreeResizesWithSheet() const { return m_bTreeResizesWithSheet; }
    void SetLiveSplitter(bool bLive);
    bool IsLiveSplitter() const { return m_bLiveSplitter; }
    void SetContextMenuMode(int nMode) { m_nContextMenuMode = nMode; }
    int GetContextMenuMode() const { return m_nContextMenuMode; }

    // The folder of the workspace that the setup assistant's workspace page chose, for the pages
    // after it; empty until then.
    CString GetWorkSpacePath() const { return m_strWorkSpacePath; }
    void SetWorkSpacePath(const CString& path) { m_strWorkSpacePath = path; }

    virtual CVARDOTreePropSheetSplitter* CreateSplitter();
    virtual const CVARDOTreePropSheetSplitter* GetSplitter() const { return m_pSplitter.get(); }
    virtual CVARDOTreePropSheetSplitter* GetSplitter() { return m_pSplitter.get(); }
    virtual CVARDOTreePropSheetResizableLibHook* CreateResizableHook();
    virtual CVARDOTreePropSheetResizableLibHook* GetResizableHook() { return m_pResizableHook.get(); }

protected:
    BOOL OnInitDialog() override;
    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    LRESULT OnContextMenu(WPARAM wParam, LPARAM lParam);
    LRESULT OnHelp(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    void Defaults();
    void CreateSplitterOverTreeAndFrame();
    void ApplyTrackSizes();
    // Whether the point (screen coordinates) lies over the window.
    static bool IsOver(CWnd* pWnd, CPoint point);

    bool m_bResizable = true;
    bool m_bSplitterDraggable = true;
    bool m_bTreeResizesWithSheet = false;
    bool m_bLiveSplitter = true;
    int m_nContextMenuMode = kContextMenuNotOverTreeOrFrame;
    CSize m_sizeMinimum{-1, -1};
    CSize m_sizeMaximum{-1, -1};
    int m_nSplitterBarWidth = 5;
    int m_nPaneMinimumTree = 148;
    int m_nPaneMinimumFrame = 148;
    std::unique_ptr<CVARDOTreePropSheetSplitter> m_pSplitter;
    std::unique_ptr<CVARDOTreePropSheetResizableLibHook> m_pResizableHook;
    CString m_strWorkSpacePath;
};
