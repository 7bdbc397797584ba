// The row of trapezoid sheet tabs under the program view, one tab per device program. It scrolls
// its tabs with four arrow buttons, lets a tab be dragged to another place, offers the program
// commands in a context menu, renames a tab in place and reports every user action to the
// window it was created for as WM_NOTIFY; the parent rebuilds the tabs, the strip never
// reorders them itself. It also prints one program as a table.
#pragma once

#include "app/ui/controls/CVARDOFolderButton.h"
#include "app/ui/controls/CVARDOFolderTab.h"

#include "afx/CStringArray.h"
#include "afxwin/gdi/CFont.h"
#include "afxwin/window/CWnd.h"

#include <array>
#include <memory>
#include <vector>

class CDC;
class CEdit;
class CPrintInfo;
class CVARDOWorkTable;
class IVARDOApplication;
class IVARDODocument;
class IVARDOProgramView;

// What the strip sends: the header with the strip's window, ID and code, two tab indexes and a
// text, as the code uses them.
struct NMFOLDERTAB {
    NMHDR hdr;
    int nItem;
    int nItem2;
    CString strData;
};

class CVARDOFolderTabCtrl : public CWnd {
public:
    enum Notification : UINT {
        kSelectionChanged = 1,
        kProperties = 2,
        kNewProgram = 4,
        kDeleteProgram = 5,
        kDeleteAllPrograms = 6,
        kMoveProgram = 7,
        kCopyProgram = 8,
        kPasteProgram = 9,
        kExportProgram = 10,
        kRefreshAllPrograms = 11,
        kPrintProgram = 12,
    };
    // Creation flags: a black frame around the strip, and the four scroll buttons.
    static constexpr DWORD kFrame = 1;
    static constexpr DWORD kScrollButtons = 2;
    static constexpr UINT kRenameEditId = 32810;
    static constexpr int kNoDrag = -5;

    CVARDOFolderTabCtrl();
    ~CVARDOFolderTabCtrl() override;

    // Printing (one program as a table).
    virtual void OnPrint(CDC* pDC, CPrintInfo* pInfo);
    virtual void PrintHeader(CDC* pDC, CPrintInfo* pInfo);
    virtual void PrintFooter(CDC* pDC, CPrintInfo* pInfo);
    virtual void OnEndPrinting(CDC* pDC, CPrintInfo* pInfo);
    virtual void OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo);
    virtual void PrintColumnHeadings(CDC* pDC, CPrintInfo* pInfo, CRect* pRect);

    virtual BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID, DWORD dwFlags);
    // One tab per line ("\n") of string `nStringId`; FALSE when there is no such string.
    virtual BOOL Load(UINT nStringId);

    BOOL CreateFromStatic(UINT nID, CWnd* pParentWnd);
    BOOL Initialize();

    int AddItem(const char* text);
    BOOL RemoveItem(int index);
    BOOL RemoveItemWithProgramId(CString programId);
    BOOL RemoveItemWithPosition(CString position);
    BOOL RemoveAllItems();

    int GetItemCount() const { return static_cast<int>(m_listTabs.size()); }
    int GetCurSel() const { return m_nCurSel; }
    int SetCurSel(int index);
    CString GetItemText(int index) const;
    BOOL SetItemText(int index, const CString& text);
    CString GetItemPosition(int index) const;
    BOOL SetItemPosition(int index, const CString& position);
    CString GetItemProgramId(int index) const;
    BOOL SetItemProgramId(int index, const CString& programId);
    CString GetCurSelPosition() const { return GetItemPosition(m_nCurSel); }
    CString GetCurSelProgramId() const { return GetItemProgramId(m_nCurSel); }
    BOOL SetCurSelPosition(const CString& position) { return SetItemPosition(m_nCurSel, position); }
    BOOL SetCurSelProgramId(const CString& programId) { return SetItemProgramId(m_nCurSel, programId); }
    BOOL SetItemTextWithPosition(const CString& position, const CString& text);

    void SetDragCursors(HCURSOR hCursorMove, HCURSOR hCursorCopy);
    void SetFonts(CFont* pFontNormal, CFont* pFontSelected);
    void SetPopupMenu(BOOL enabled) { m_bPopupMenu = enabled; }
    const CString& GetCopiedProgramId() const { return m_strCopiedProgramId; }
    void SetCopiedProgramId(const CString& id) { m_strCopiedProgramId = id; }

    int HitTest(CPoint point) const;
    BOOL IsPointAfterLastTab(CPoint point) const;
    BOOL IsPointAfterTabWithId(int index, CPoint point) const;
    int GetLastViewItem() const;
    int GetFirstVisible() const { return m_nFirstVisible; }
    int GetTabsLeft() const { return m_nTabsLeft; }
    CRect GetItemRect(int index) const;
    void InvalidateTab(int index, BOOL bErase = TRUE);
    void RecomputeLayout();
    void NextTab();
    void PrevTab();
    void UpdateButtons();
    BOOL MoveItem(int source, int target);
    BOOL CopyItem(int source, int destination);
    CEdit* GetRenameEdit() const { return m_pRenameEdit.get(); }
    CVARDOFolderButton& GetButton(int index) { return m_buttons[static_cast<size_t>(index)]; }

    // Prints the program as a table on the printer the user chooses; owns `program` from then on.
    void PrintProgram(CVARDOWorkTable* program);

    // The table's geometry in logical units, as pure functions: the widths of the 12 columns
    // over a heading row `width` wide, and the pages that `rows` entry rows need when a page has
    // room for `pageHeight`.
    static std::array<int, 12> ColumnWidths(int width);
    static int CountPages(int rows, int firstRow, int pageHeight);
    // The page on which row `row` is the first, by the same walk; 1 for the first rows.
    static int FirstRowOfPage(int rows, int firstRow, int pageHeight, int page);

    static constexpr int kTableWidth = 600;
    static constexpr int kHeadingHeight = 12;
    static constexpr int kRowHeight = 8;

protected:
    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    void OnSize(UINT nType, int cx, int cy);
    void OnPaint();
    BOOL OnEraseBkgnd(CDC* pDC);
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnLButtonUp(UINT nFlags, CPoint point);
    void OnLButtonDblClk(UINT nFlags, CPoint point);
    void OnRButtonDown(UINT nFlags, CPoint point);
    void OnMouseMove(UINT nFlags, CPoint point);
    void OnDestroy();
    void OnFirstTab();
    void OnPrevTab();
    void OnNextTab();
    void OnLastTab();
    void OnProperties();
    void OnNewProgram();
    void OnDeleteProgram();
    void OnCopyProgram();
    void OnPasteProgram();
    void OnUpdatePasteProgram(CCmdUI* pCmdUI);
    void OnDeleteAllPrograms();
    void OnRefreshAllPrograms();
    void OnExportProgram();
    void OnPrintProgramCommand();
    void OnRename();
    void OnRenameKillFocus();
    DECLARE_MESSAGE_MAP()

private:
    CVARDOFolderTab* Tab(int index) const;
    bool MayPaste() const;
    // The strip's x of the tab area's origin: the buttons' room minus the first visible tab's left.
    int ScrollOffset() const;
    void DrawTab(CDC* dc, CVARDOFolderTab& tab, BOOL selected);
    void DrawDropMark(CDC* dc);
    void OpenContextMenu(CPoint point);
    LRESULT Notify(UINT code, int item = 0, int item2 = 0, const CString& data = CString());
    // The rename edit's text taken over by its tab: FALSE (and the prompt) for an empty text.
    BOOL EndRename(BOOL bPrompt);
    void CloseRename();
    IVARDOProgramView* GetView();

    void DrawFixedCell(CDC* pDC, CRect rect);
    void DrawCell(CDC* pDC, int* pRow, CRect* pRect);
    void SelectPrinterFont(CDC* pDC, CFont& font, int weight, int height);

    static LRESULT RenameEditProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);

    std::vector<std::unique_ptr<CVARDOFolderTab>> m_listTabs;
    int m_nCurSel = -1;
    int m_nFirstVisible = 0;
    int m_nTabsLeft = 0;
    int m_nRenameIndex = -1;
    int m_nDragSource = kNoDrag;
    int m_nDragTarget = kNoDrag;
    BOOL m_bDragging = FALSE;
    BOOL m_bDropAfterLast = FALSE;
    CFont m_fontNormal;
    CFont m_fontSelected;
    HCURSOR m_hCursorMove = nullptr;
    HCURSOR m_hCursorCopy = nullptr;
    std::unique_ptr<CEdit> m_pRenameEdit;
    WNDPROC m_pRenameEditProc = nullptr;
    BOOL m_bRenamePrompt = FALSE;
    std::array<CVARDOFolderButton, 4> m_buttons;
    DWORD m_dwStyle = 0;
    CWnd* m_pNotifyParent = nullptr;
    CString m_strCopiedProgramId;
    BOOL m_bPopupMenu = TRUE;
    IVARDOApplication* m_pApp = nullptr;
    IVARDODocument* m_pDocument = nullptr;
    IVARDOProgramView* m_pView = nullptr;

    std::unique_ptr<CVARDOWorkTable> m_pPrintProgram;
    CFont m_fontPrinter;
    CSize m_sizeChar;
    CSize m_sizeLogicalPage;
    CSize m_sizePaper;
    int m_nPageHeight = 0;
    int m_nFirstRow = 0;
    std::array<CRect, 12> m_arrColumnRects;
    CStringArray m_arrRowLetters;
};
