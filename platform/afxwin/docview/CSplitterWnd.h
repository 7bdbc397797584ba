// A static splitter: rows × columns of panes with movable borders (over QSplitter). Pane
// (row, col) is the child window of id AFX_IDW_PANE_FIRST + row * 16 + col; CreateView makes a
// view there, and a nested splitter created with that id becomes the pane.
#pragma once

#include "afxwin/docview/DocViewCodes.h"
#include "afxwin/window/CWnd.h"

#include <memory>

struct CCreateContext;

class CSplitterWnd : public CWnd {
    DECLARE_DYNAMIC(CSplitterWnd)
public:
    CSplitterWnd();
    ~CSplitterWnd() override;

    virtual BOOL CreateStatic(CWnd* pParentWnd, int nRows, int nCols, DWORD dwStyle = WS_CHILD | WS_VISIBLE,
                              UINT nID = AFX_IDW_PANE_FIRST);
    virtual BOOL CreateView(int row, int col, CRuntimeClass* pViewClass, SIZE sizeInit, CCreateContext* pContext);

    int GetRowCount() const { return m_nRows; }
    int GetColumnCount() const { return m_nCols; }
    CWnd* GetPane(int row, int col) const;
    int IdFromRowCol(int row, int col) const { return AFX_IDW_PANE_FIRST + row * 16 + col; }
    BOOL IsChildPane(CWnd* pWnd, int* pRow, int* pCol);

    // Ideal sizes take effect at the next RecalcLayout; the current ones are the panes' own.
    void SetRowInfo(int row, int cyIdeal, int cyMin);
    void GetRowInfo(int row, int& cyCur, int& cyMin) const;
    void SetColumnInfo(int col, int cxIdeal, int cxMin);
    void GetColumnInfo(int col, int& cxCur, int& cxMin) const;
    virtual void RecalcLayout();

    // The pane that is its frame's active view.
    CWnd* GetActivePane(int* pRow = nullptr, int* pCol = nullptr);
    void SetActivePane(int row, int col, CWnd* pWnd = nullptr);

protected:
    void OnSize(UINT nType, int cx, int cy);

    int m_nRows = 0;
    int m_nCols = 0;

    DECLARE_MESSAGE_MAP()

private:
    struct Impl;
    void PlacePanes();

    std::unique_ptr<Impl> m_impl;
};
