/*
 * Draws a strip of program tabs and turns clicks, drags and menu commands into WM_NOTIFY records
 * for the parent window. Those commands leave the tabs themselves alone; the owner changes them
 * through the item methods, and the ones that alter a caption or the tab list lay the strip out
 * again. Tabs are laid out in unscrolled coordinates, and scrolling is only an offset derived from
 * the first visible tab, which painting and hit testing both apply. Renaming is different: the
 * strip edits the caption in place and hands the new name straight to the program view.
 */
#include "app/ui/controls/ButtonFaceWindowClass.h"
#include "app/ui/controls/CVARDOFolderTabCtrl.h"

#include "app/ui/Resource.h"
#include "app/ui/framework/IVARDOApplication.h"
#include "app/ui/framework/IVARDODocument.h"
#include "app/ui/framework/IVARDOProgramView.h"
#include "app/core/Guard.h"
#include "app/core/NumberText.h"
#include "app/core/Vocabulary.h"
#include "app/programs/CVARDOWorkTable.h"
#include "app/ui/framework/CVARDOMemDC.h"
#include "afxwin/controls/CEdit.h"
#include "afxwin/gdi/CBrush.h"
#include "afxwin/gdi/CClientDC.h"
#include "afxwin/gdi/CPaintDC.h"
#include "afxwin/gdi/CPen.h"
#include "afxwin/window/CCmdUI.h"
#include "afxwin/window/CMenu.h"
#include "afxwin/window/Cursors.h"
#include "afxwin/window/MessageBox.h"

namespace {

constexpr LPCSTR kClassName = "VARDOFolderTab";
// The paste command is greyed at this many tabs; AddItem itself does not look at the limit.
constexpr UINT kMaxTabs = 16;
constexpr int kRenameLimit = 40;

struct MenuItem {
    UINT text; // 0: a separator
    UINT command;
};
constexpr MenuItem kMenu[] = {{IDS_VARDO_NEW_PROGRAM, ID_VARDO_TAB_NEW_PROGRAM},
                              {0, 0},
                              {IDS_VARDO_COPY_PROGRAM, ID_VARDO_TAB_COPY_PROGRAM},
                              {IDS_VARDO_PASTE_PROGRAM, ID_VARDO_TAB_PASTE_PROGRAM},
                              {IDS_VARDO_DELETE_PROGRAM, ID_VARDO_TAB_DELETE_PROGRAM},
                              {0, 0},
                              {IDS_VARDO_PRINT_PROGRAM, ID_VARDO_TAB_PRINT_PROGRAM},
                              {IDS_VARDO_EXPORT_PROGRAM, ID_VARDO_TAB_EXPORT_PROGRAM},
                              {0, 0},
                              {IDS_VARDO_DELETE_ALL_PROGRAMS, ID_VARDO_TAB_DELETE_ALL_PROGRAMS},
                              {IDS_VARDO_REFRESH_ALL_PROGRAMS, ID_VARDO_TAB_REFRESH_ALL_PROGRAMS},
                              {0, 0},
                              {IDS_VARDO_PROPERTIES, ID_VARDO_TAB_PROPERTIES}};

// GDI leaves out the end point of a line, so the pixel at x2, y2 is not drawn.
void Line(CDC* dc, int x1, int y1, int x2, int y2) {
    dc->MoveTo(x1, y1);
    dc->LineTo(x2, y2);
}

} // namespace

// 1 to 4 are the control IDs OnCreate gives the scroll buttons. Their handlers run for a real
// click and for each repeat a held button sends.
BEGIN_MESSAGE_MAP(CVARDOFolderTabCtrl, CWnd)
ON_WM_CREATE()
ON_WM_SIZE()
ON_WM_PAINT()
ON_WM_ERASEBKGND()
ON_WM_LBUTTONDOWN()
ON_WM_LBUTTONUP()
ON_WM_LBUTTONDBLCLK()
ON_WM_RBUTTONDOWN()
ON_WM_MOUSEMOVE()
ON_WM_DESTROY()
ON_BN_CLICKED(1, OnFirstTab)
ON_BN_CLICKED(2, OnPrevTab)
ON_BN_CLICKED(3, OnNextTab)
ON_BN_CLICKED(4, OnLastTab)
ON_COMMAND(ID_VARDO_TAB_PROPERTIES, OnProperties)
ON_COMMAND(ID_VARDO_TAB_NEW_PROGRAM, OnNewProgram)
ON_COMMAND(ID_VARDO_TAB_DELETE_PROGRAM, OnDeleteProgram)
ON_COMMAND(ID_VARDO_TAB_COPY_PROGRAM, OnCopyProgram)
ON_COMMAND(ID_VARDO_TAB_PASTE_PROGRAM, OnPasteProgram)
ON_UPDATE_COMMAND_UI(ID_VARDO_TAB_PASTE_PROGRAM, OnUpdatePasteProgram)
ON_COMMAND(ID_VARDO_TAB_DELETE_ALL_PROGRAMS, OnDeleteAllPrograms)
ON_COMMAND(ID_VARDO_TAB_REFRESH_ALL_PROGRAMS, OnRefreshAllPrograms)
ON_COMMAND(ID_VARDO_TAB_EXPORT_PROGRAM, OnExportProgram)
ON_COMMAND(ID_VARDO_TAB_PRINT_PROGRAM, OnPrintProgramCommand)
ON_COMMAND(ID_VARDO_TAB_RENAME, OnRename)
ON_EN_KILLFOCUS(kRenameEditId, OnRenameKillFocus)
END_MESSAGE_MAP()

CVARDOFolderTabCtrl::CVARDOFolderTabCtrl() {
    Initialize();
}

CVARDOFolderTabCtrl::~CVARDOFolderTabCtrl() {
    // The window has to go while this is still a complete strip: OnDestroy is reached through this
    // class's message map, which the base class destructor could no longer use.
    if (m_hWnd != nullptr)
        DestroyWindow();
    m_pPrintProgram.reset();
    RemoveAllItems();
}

BOOL CVARDOFolderTabCtrl::Initialize() {
    return vardo::Guarded("CVARDOFolderTabCtrl::Initialize", FALSE, [&]() -> BOOL {
        // The constructor comes through here before there is a window; RecomputeLayout then
        // returns at once.
        if (!RemoveAllItems()) {
            vardo::LogFailure("CVARDOFolderTabCtrl::Initialize - Failed to remove all items");
            return FALSE;
        }
        // Emptied first, so that a second call does not leave every letter in the array twice.
        m_arrRowLetters.RemoveAll();
        for (char letter = 'A'; letter <= 'M'; ++letter)
            m_arrRowLetters.Add(CString(letter));
        m_pApp = IVARDOApplication::Running();
        if (m_pApp == nullptr) {
            vardo::LogFailure("CVARDOFolderTabCtrl::Initialize - Failed to get main application");
            return FALSE;
        }
        return TRUE;
    });
}

BOOL CVARDOFolderTabCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID, DWORD dwFlags) {
    return vardo::Guarded("CVARDOFolderTabCtrl::Create", FALSE, [&]() -> BOOL {
        // Both members are set before CreateEx because OnCreate runs inside that call and reads
        // m_dwStyle to decide on the scroll buttons.
        m_dwStyle = dwFlags;
        m_pNotifyParent = pParentWnd;
        if (!vardo::RegisterButtonFaceWindowClass(kClassName)) {
            vardo::LogFailure("CVARDOFolderTabCtrl::Create - Failed to register class");
            return FALSE;
        }
        if (!CreateEx(0, kClassName, "", dwStyle, rect, pParentWnd, nID)) {
            vardo::LogFailure("CVARDOFolderTabCtrl::Create - Failed to create folder tab");
            return FALSE;
        }
        return TRUE;
    });
}

BOOL CVARDOFolderTabCtrl::CreateFromStatic(UINT nID, CWnd* pParentWnd) {
    return vardo::Guarded("CVARDOFolderTabCtrl::CreateFromStatic", FALSE, [&]() -> BOOL {
        CWnd* placeholder = pParentWnd != nullptr ? pParentWnd->GetDlgItem(static_cast<int>(nID)) : nullptr;
        if (placeholder == nullptr) {
            vardo::LogFailure("CVARDOFolderTabCtrl::CreateFromStatic - Invalid ID");
            return FALSE;
        }
        CRect rect;
        // The place is read before the placeholder is destroyed. The strip then takes over its ID,
        // so the parent goes on finding a control under that number.
        placeholder->GetWindowRect(&rect);
        pParentWnd->ScreenToClient(&rect);
        placeholder->DestroyWindow();
        // Left, top and width come from the placeholder; the height is that of a horizontal scroll
        // bar, the same height RecomputeLayout gives the tabs.
        rect.bottom = rect.top + GetSystemMetrics(SM_CYHSCROLL);
        // Flags of 0 mean a strip without scroll buttons and without a frame.
        return Create(WS_CHILD | WS_VISIBLE, rect, pParentWnd, nID, 0);
    });
}

BOOL CVARDOFolderTabCtrl::Load(UINT nStringId) {
    return vardo::Guarded("CVARDOFolderTabCtrl::Load", FALSE, [&]() -> BOOL {
        CString text;
        if (!text.LoadString(nStringId))
            return FALSE;
        int start = 0;
        // One tab for each line of the string. The test includes the length itself, so text after
        // the last line break is taken too: "A\nB" has length 3 and gives A from 0 to 1 and B from
        // 2 to 3, then start is 4 and the loop ends.
        while (start <= text.GetLength()) {
            int end = text.Find('\n', start);
            if (end < 0)
                end = text.GetLength();
            AddItem(text.Mid(start, end - start));
            start = end + 1;
        }
        return TRUE;
    });
}

int CVARDOFolderTabCtrl::AddItem(const char* text) {
    return vardo::Guarded("CVARDOFolderTabCtrl::AddItem", -1, [&]() -> int {
        m_listTabs.push_back(std::make_unique<CVARDOFolderTab>(text));
        // The selection stays as it was; a caller who wants the new tab selected passes the
        // returned index to SetCurSel.
        RecomputeLayout();
        return GetItemCount() - 1;
    });
}

BOOL CVARDOFolderTabCtrl::RemoveItem(int index) {
    return vardo::Guarded("CVARDOFolderTabCtrl::RemoveItem", FALSE, [&]() -> BOOL {
        if (index < 0 || index >= GetItemCount())
            return FALSE;
        m_listTabs.erase(m_listTabs.begin() + index);
        // Removing the last tab while it is selected selects the one before it; with no tab left
        // the result is -1, no selection. The first visible index stops at 0 instead.
        if (m_nCurSel >= GetItemCount())
            m_nCurSel = GetItemCount() - 1;
        if (m_nFirstVisible >= GetItemCount())
            m_nFirstVisible = std::max(0, GetItemCount() - 1);
        RecomputeLayout();
        return TRUE;
    });
}

BOOL CVARDOFolderTabCtrl::RemoveItemWithProgramId(CString programId) {
    // The first match wins and case does not count. Returning straight from the loop matters,
    // because RemoveItem shifts the indexes behind the removed tab.
    for (int index = 0; index < GetItemCount(); ++index)
        if (Tab(index)->GetProgramId().CompareNoCase(programId) == 0)
            return RemoveItem(index);
    return FALSE;
}

BOOL CVARDOFolderTabCtrl::RemoveItemWithPosition(CString position) {
    for (int index = 0; index < GetItemCount(); ++index)
        if (Tab(index)->GetPosition().CompareNoCase(position) == 0)
            return RemoveItem(index);
    return FALSE;
}

BOOL CVARDOFolderTabCtrl::RemoveAllItems() {
    return vardo::Guarded("CVARDOFolderTabCtrl::RemoveAllItems", FALSE, [&]() -> BOOL {
        m_listTabs.clear();
        m_nCurSel = -1;
        m_nFirstVisible = 0;
        RecomputeLayout();
        return TRUE;
    });
}

// The range check the item methods share: an index outside the list, including the -1 for no
// selection or no hit, gives null. The strip keeps ownership, and the pointer is good only until
// that tab is removed.
CVARDOFolderTab* CVARDOFolderTabCtrl::Tab(int index) const {
    return index >= 0 && index < GetItemCount() ? m_listTabs[static_cast<size_t>(index)].get() : nullptr;
}

// Changes the selection without telling the parent, which is why OnLButtonDown sends its own
// notification. Answers -1 and changes nothing for an index out of range.
int CVARDOFolderTabCtrl::SetCurSel(int index) {
    if (index < 0 || index >= GetItemCount())
        return -1;
    if (index == m_nCurSel)
        return index;
    // The old and the new tab both change fill and font, so both are repainted; with no earlier
    // selection the first call does nothing.
    InvalidateTab(m_nCurSel, TRUE);
    m_nCurSel = index;
    InvalidateTab(m_nCurSel, TRUE);
    return index;
}

CString CVARDOFolderTabCtrl::GetItemText(int index) const {
    const CVARDOFolderTab* tab = Tab(index);
    return tab != nullptr ? tab->GetText() : CString();
}

BOOL CVARDOFolderTabCtrl::SetItemText(int index, const CString& text) {
    CVARDOFolderTab* tab = Tab(index);
    if (tab == nullptr)
        return FALSE;
    tab->SetText(text);
    // A new caption changes the tab's width and so moves all tabs after it.
    RecomputeLayout();
    return TRUE;
}

CString CVARDOFolderTabCtrl::GetItemPosition(int index) const {
    const CVARDOFolderTab* tab = Tab(index);
    return tab != nullptr ? tab->GetPosition() : CString();
}

BOOL CVARDOFolderTabCtrl::SetItemPosition(int index, const CString& position) {
    CVARDOFolderTab* tab = Tab(index);
    if (tab == nullptr)
        return FALSE;
    // The position is not drawn, so neither a layout nor a repaint follows; the same goes for the
    // program ID.
    tab->SetPosition(position);
    return TRUE;
}

CString CVARDOFolderTabCtrl::GetItemProgramId(int index) const {
    const CVARDOFolderTab* tab = Tab(index);
    return tab != nullptr ? tab->GetProgramId() : CString();
}

BOOL CVARDOFolderTabCtrl::SetItemProgramId(int index, const CString& programId) {
    CVARDOFolderTab* tab = Tab(index);
    if (tab == nullptr)
        return FALSE;
    tab->SetProgramId(programId);
    return TRUE;
}

BOOL CVARDOFolderTabCtrl::SetItemTextWithPosition(const CString& position, const CString& text) {
    for (int index = 0; index < GetItemCount(); ++index)
        if (Tab(index)->GetPosition().CompareNoCase(position) == 0)
            return SetItemText(index, text);
    return FALSE;
}

void CVARDOFolderTabCtrl::SetDragCursors(HCURSOR hCursorMove, HCURSOR hCursorCopy) {
    // The cursors are the caller's (loaded from the program's resources); the strip only shows them.
    m_hCursorMove = hCursorMove;
    m_hCursorCopy = hCursorCopy;
}

void CVARDOFolderTabCtrl::SetFonts(CFont* pFontNormal, CFont* pFontSelected) {
    vardo::Guarded("CVARDOFolderTabCtrl::SetFonts", [&] {
        // The strip builds its own fonts from the description of the caller's, so it does not
        // depend on how long those live. For a null pointer the old font is still dropped, and
        // drawing falls back on the font already in the device context.
        LOGFONT font{};
        m_fontNormal.DeleteObject();
        m_fontSelected.DeleteObject();
        if (pFontNormal != nullptr && pFontNormal->GetLogFont(&font) != 0)
            m_fontNormal.CreateFontIndirect(&font);
        if (pFontSelected != nullptr && pFontSelected->GetLogFont(&font) != 0)
            m_fontSelected.CreateFontIndirect(&font);
        RecomputeLayout();
    });
}

// What to add to a layout x to get a window x. With tabs starting at 83 and the first visible tab
// laid out at 120, the offset is -37, which puts that tab's left edge at 83.
int CVARDOFolderTabCtrl::ScrollOffset() const {
    const CVARDOFolderTab* first = Tab(m_nFirstVisible);
    return m_nTabsLeft - (first != nullptr ? first->GetRect().left : 0);
}

// The tab's place in the window, scrolling included, whereas the tab's own GetRect is the
// unscrolled place.
CRect CVARDOFolderTabCtrl::GetItemRect(int index) const {
    const CVARDOFolderTab* tab = Tab(index);
    if (tab == nullptr)
        return CRect(0, 0, 0, 0);
    CRect rect = tab->GetRect();
    rect.OffsetRect(ScrollOffset(), 0);
    return rect;
}

void CVARDOFolderTabCtrl::RecomputeLayout() {
    vardo::Guarded("CVARDOFolderTabCtrl::RecomputeLayout", [&] {
        // Measuring needs a window, so tabs added before it exists get their place from a later
        // call.
        if (m_hWnd == nullptr)
            return;
        CClientDC dc(this);
        CFont* old = m_fontNormal.m_hObject != nullptr ? dc.SelectObject(&m_fontNormal) : nullptr;
        int x = 0;
        const int height = GetSystemMetrics(SM_CYHSCROLL);
        // Neighbours overlap by 8, the width of the slanted left side: a first tab 62 wide makes
        // the second start at 54. Widths are measured in the normal font, for the selected tab as
        // well.
        for (auto& tab : m_listTabs)
            x += tab->ComputeRgn(&dc, x, height) - 8;
        // The font member must not stay selected in a device context that is about to be released.
        if (old != nullptr)
            dc.SelectObject(old);
        Invalidate();
    });
}

void CVARDOFolderTabCtrl::InvalidateTab(int index, BOOL bErase) {
    if (m_hWnd == nullptr || Tab(index) == nullptr)
        return;
    CRect rect = GetItemRect(index);
    InvalidateRect(&rect, bErase);
}

int CVARDOFolderTabCtrl::HitTest(CPoint point) const {
    return vardo::Guarded("CVARDOFolderTabCtrl::HitTest", -1, [&]() -> int {
        CRect area;
        GetClientRect(&area);
        // Tabs scrolled to the left lie under the scroll buttons; cutting that area off keeps them
        // from being hit there.
        area.left += m_nTabsLeft;
        if (!area.PtInRect(point))
            return -1;
        // The reverse of GetItemRect: the outlines are in layout coordinates, so the point is
        // moved to them.
        point.x -= ScrollOffset();
        // Where two slanted sides overlap, the tab with the lower index takes the hit.
        for (int index = 0; index < GetItemCount(); ++index)
            if (Tab(index)->HitTest(point))
                return index;
        return -1;
    });
}

// The argument is an index into the strip, not a program ID. A point on the scroll buttons or
// outside the window never counts as being after the tab.
BOOL CVARDOFolderTabCtrl::IsPointAfterTabWithId(int index, CPoint point) const {
    const CVARDOFolderTab* tab = Tab(index);
    if (tab == nullptr)
        return FALSE;
    CRect area;
    GetClientRect(&area);
    area.left += m_nTabsLeft;
    return area.PtInRect(point) && point.x - ScrollOffset() > tab->GetRect().right;
}

BOOL CVARDOFolderTabCtrl::IsPointAfterLastTab(CPoint point) const {
    // With no tabs the index is -1, for which the answer is FALSE.
    return IsPointAfterTabWithId(GetItemCount() - 1, point);
}

int CVARDOFolderTabCtrl::GetLastViewItem() const {
    return vardo::Guarded("CVARDOFolderTabCtrl::GetLastViewItem", -1, [&]() -> int {
        CRect client;
        GetClientRect(&client);
        int sum = 0;
        int last = -1;
        // Adds up tab widths from the first visible one: with a client width of 250 and tabs 2, 3
        // and 4 each 100 wide, the sums are 100, 200 and 300, so the answer is 3. If even the
        // first does not fit it is -1.
        for (int index = m_nFirstVisible; index < GetItemCount(); ++index) {
            sum += Tab(index)->GetRect().Width();
            if (sum > client.Width())
                break;
            last = index;
        }
        return last;
    });
}

void CVARDOFolderTabCtrl::NextTab() {
    // Scrolling can go on until the last tab is the first visible one. OnMouseMove uses this step
    // as well when a drag reaches the edge of the view.
    if (m_nFirstVisible < GetItemCount() - 1)
        ++m_nFirstVisible;
    Invalidate();
    UpdateButtons();
}

void CVARDOFolderTabCtrl::PrevTab() {
    if (m_nFirstVisible > 0)
        --m_nFirstVisible;
    Invalidate();
    UpdateButtons();
}

void CVARDOFolderTabCtrl::OnFirstTab() {
    m_nFirstVisible = 0;
    Invalidate();
    UpdateButtons();
}

void CVARDOFolderTabCtrl::OnPrevTab() {
    PrevTab();
}

void CVARDOFolderTabCtrl::OnNextTab() {
    NextTab();
}

void CVARDOFolderTabCtrl::OnLastTab() {
    // The outer call keeps the index at 0 when the strip is empty.
    m_nFirstVisible = std::max(0, GetItemCount() - 1);
    Invalidate();
    UpdateButtons();
}

void CVARDOFolderTabCtrl::UpdateButtons() {
    for (auto& button : m_buttons)
        if (button.m_hWnd != nullptr)
            button.EnableWindow(TRUE);
}

int CVARDOFolderTabCtrl::OnCreate(LPCREATESTRUCT lpCreateStruct) {
    return vardo::Guarded("CVARDOFolderTabCtrl::OnCreate", -1, [&]() -> int {
        if (CWnd::OnCreate(lpCreateStruct) == -1)
            return -1;
        if (m_dwStyle & kScrollButtons) {
            for (UINT id = 1; id <= 4; ++id)
                if (!m_buttons[id - 1].Create("", WS_CHILD | WS_VISIBLE | BS_OWNERDRAW, CRect(0, 0, 0, 0), this, id))
                    return -1;
            // Room for four buttons and a gap: with a scroll bar width of 17 the tabs start at 83.
            m_nTabsLeft = 4 * GetSystemMetrics(SM_CXVSCROLL) + 15;
        }
        return 0;
    });
}

void CVARDOFolderTabCtrl::OnSize(UINT nType, int cx, int cy) {
    CWnd::OnSize(nType, cx, cy);
    if (nType == SIZE_MINIMIZED || cx == 0 || cy == 0 || m_buttons[0].m_hWnd == nullptr)
        return;
    // Each button is a square as high as the strip: at a height of 17 they start at 0, 17, 34 and
    // 51.
    for (int index = 0; index < 4; ++index)
        m_buttons[static_cast<size_t>(index)].MoveWindow(index * cy, 0, cy, cy);
    UpdateButtons();
}

BOOL CVARDOFolderTabCtrl::OnEraseBkgnd(CDC*) {
    return TRUE; // the paint covers the whole client area
}

void CVARDOFolderTabCtrl::DrawTab(CDC* dc, CVARDOFolderTab& tab, BOOL selected) {
    const int dx = ScrollOffset();
    CBrush fill(GetSysColor(selected ? COLOR_WINDOW : COLOR_BTNFACE));
    // The region itself is moved for the fill and moved back afterwards. HitTest relies on it
    // staying in layout coordinates, so the two shifts must cancel out.
    tab.GetRgn().OffsetRgn(dx, 0);
    dc->FillRgn(&tab.GetRgn(), &fill);
    tab.GetRgn().OffsetRgn(-dx, 0);

    CRect rect = tab.GetRect();
    rect.OffsetRect(dx, 0);
    // The bottom corners and the top-right point one pixel higher keep the lines inside the strip.
    const CPoint topLeft(rect.left, rect.top);
    const CPoint bottomLeft(rect.left + 8, rect.bottom - 1);
    const CPoint bottomRight(rect.right - 9, rect.bottom - 1);
    const CPoint topRight(rect.right - 1, rect.top - 1);
    CPen black(PS_SOLID, 1, RGB(0, 0, 0));
    CPen shadow(PS_SOLID, 1, GetSysColor(COLOR_BTNSHADOW));
    CPen* old = dc->SelectObject(&black);
    Line(dc, topLeft.x, topLeft.y, bottomLeft.x, bottomLeft.y);
    dc->SelectObject(&shadow);
    Line(dc, bottomLeft.x, bottomLeft.y, bottomRight.x, bottomRight.y);
    dc->SelectObject(&black);
    Line(dc, bottomRight.x, bottomRight.y, topRight.x, topRight.y);
    // A second line just inside the right edge gives the tabs in the background a shadow.
    if (!selected) {
        dc->SelectObject(&shadow);
        Line(dc, bottomRight.x - 1, bottomRight.y - 1, topRight.x - 1, topRight.y);
    }
    // The pens are destroyed at the end of the method and must not be selected in the device
    // context by then.
    dc->SelectObject(old);

    CFont& font = selected ? m_fontSelected : m_fontNormal;
    CFont* oldFont = font.m_hObject != nullptr ? dc->SelectObject(&font) : nullptr;
    dc->SetBkMode(TRANSPARENT);
    dc->SetTextColor(GetSysColor(selected ? COLOR_WINDOWTEXT : COLOR_BTNTEXT));
    // Of the 22 pixels a tab is wider than its caption, 20 go to these margins: a caption of 40
    // gets a field of 42.
    CRect text(rect.left + 10, rect.top + 1, rect.right - 10, rect.bottom - 1);
    dc->DrawText(tab.GetText(), &text, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    if (oldFont != nullptr)
        dc->SelectObject(oldFont);
}

void CVARDOFolderTabCtrl::DrawDropMark(CDC* dc) {
    const int dx = ScrollOffset();
    int x = 0;
    if (m_bDropAfterLast) {
        x = Tab(GetItemCount() - 1)->GetRect().right - 10;
    } else {
        const CVARDOFolderTab* target = Tab(m_nDragTarget);
        if (target == nullptr)
            return;
        // Moving a tab one place to the right puts it behind its neighbour, so the mark goes to
        // the left edge of the tab after that: source 1 and target 2 mark tab 3, if there is one.
        if (m_nDragTarget == m_nDragSource + 1 && Tab(m_nDragTarget + 1) != nullptr)
            target = Tab(m_nDragTarget + 1);
        x = target->GetRect().left + 2;
    }
    x += dx;
    CPen black(PS_SOLID, 1, RGB(0, 0, 0));
    CPen* old = dc->SelectObject(&black);
    dc->MoveTo(x, 1);
    // Draws rows of 7, 5 and 3 pixels, each one lower and one further right; the single pixel
    // after the loop completes a triangle pointing down.
    for (int i = 0; i < 3; ++i) {
        dc->LineTo(x + 7 - i, i + 1);
        dc->MoveTo(x + i + 1, i + 2);
    }
    dc->LineTo(x + 4, 4);
    dc->SelectObject(old);
}

void CVARDOFolderTabCtrl::OnPaint() {
    vardo::Guarded("CVARDOFolderTabCtrl::OnPaint", [&] {
        CPaintDC paint(this);
        CRect client;
        GetClientRect(&client);
        // Everything is drawn into a memory device context first, so the window does not flicker
        // between background and tabs.
        CVARDOMemDC dc(&paint, &client);
        dc.FillSolidRect(&client, GetSysColor(COLOR_BTNFACE));
        // The selected tab is left for last, because its slanted sides overlap both neighbours and
        // have to lie on top.
        for (int index = 0; index < GetItemCount(); ++index)
            if (index != m_nCurSel)
                DrawTab(&dc, *Tab(index), FALSE);
        if (CVARDOFolderTab* selected = Tab(m_nCurSel))
            DrawTab(&dc, *selected, TRUE);

        CPen black(PS_SOLID, 1, RGB(0, 0, 0));
        CPen* old = dc.SelectObject(&black);
        // The line along the top is left open over the selected tab, which makes that tab look
        // joined to the area above.
        if (Tab(m_nCurSel) != nullptr) {
            const CRect selected = GetItemRect(m_nCurSel);
            Line(&dc, client.left, 0, selected.left, 0);
            Line(&dc, selected.right, 0, client.right, 0);
        } else {
            Line(&dc, client.left, 0, client.right, 0);
        }
        if (m_dwStyle & kFrame) {
            dc.MoveTo(client.right - 1, 0);
            dc.LineTo(client.right - 1, client.bottom - 1);
            dc.LineTo(client.left, client.bottom - 1);
            dc.LineTo(client.left, 0);
        }
        dc.SelectObject(old);
        // The mark shows only during a drag and only while the pointer still has one of the
        // strip's two drag cursors.
        const HCURSOR cursor = GetCursor();
        if (m_bDragging && (cursor == m_hCursorMove || cursor == m_hCursorCopy))
            DrawDropMark(&dc);
    });
}

// Sends the record synchronously. It lives on the stack, so the parent must copy what it wants to
// keep. The parent may change the tabs before the call returns, so no tab pointer should be held
// across it. Without a parent window the answer is 0.
LRESULT CVARDOFolderTabCtrl::Notify(UINT code, int item, int item2, const CString& data) {
    if (m_pNotifyParent == nullptr || m_pNotifyParent->m_hWnd == nullptr)
        return 0;
    NMFOLDERTAB record{};
    record.hdr.hwndFrom = m_hWnd;
    record.hdr.idFrom = static_cast<UINT_PTR>(GetDlgCtrlID());
    record.hdr.code = code;
    record.nItem = item;
    record.nItem2 = item2;
    record.strData = data;
    return m_pNotifyParent->SendMessage(WM_NOTIFY, static_cast<WPARAM>(GetDlgCtrlID()),
                                        reinterpret_cast<LPARAM>(&record));
}

void CVARDOFolderTabCtrl::OnLButtonDown(UINT, CPoint point) {
    vardo::Guarded("CVARDOFolderTabCtrl::OnLButtonDown", [&] {
        if (GetItemCount() == 0)
            return;
        const int hit = HitTest(point);
        // A press on a tab only prepares a drag, which starts with the first mouse move; with a
        // single tab there is nowhere to move it. Otherwise an open rename is ended here, without
        // the prompt for an empty name.
        if (hit >= 0 && GetItemCount() > 1)
            m_nDragSource = hit;
        else if (m_pRenameEdit != nullptr)
            EndRename(FALSE);
        // Pressing the current tab can still start a drag but sends no selection change.
        if (hit < 0 || hit == m_nCurSel)
            return;
        SetCurSel(hit);
        // The selection has already moved, but EndRename goes by m_nRenameIndex and so still names
        // the right tab.
        if (m_pRenameEdit != nullptr && Tab(m_nRenameIndex) != nullptr)
            EndRename(TRUE);
        Notify(kSelectionChanged, hit);
    });
}

void CVARDOFolderTabCtrl::OnMouseMove(UINT, CPoint point) {
    vardo::Guarded("CVARDOFolderTabCtrl::OnMouseMove", [&] {
        if (m_nDragSource == kNoDrag || GetItemCount() == 0)
            return;
        const int hit = HitTest(point);
        m_bDropAfterLast = FALSE;
        SetCursor(m_hCursorMove);
        m_bDragging = TRUE;
        // Past the last tab there is no hit, so this drop place needs a flag of its own. The last
        // tab is already there, and dragging it that far counts as no drag.
        if (hit < 0 && IsPointAfterLastTab(point)) {
            if (m_nDragSource == GetItemCount() - 1)
                m_bDragging = FALSE;
            else
                m_bDropAfterLast = TRUE;
        }
        // Repaints when the target changes, not at every mouse move over the same tab.
        if (hit != m_nDragTarget || m_bDropAfterLast) {
            m_nDragTarget = hit;
            // Reaching the last tab in view scrolls one on and reaching the first scrolls one
            // back, so a tab can be dragged to a place that was out of sight.
            if (m_nDragTarget == GetLastViewItem() && m_nDragTarget != GetItemCount() - 1)
                NextTab();
            else if (m_nDragTarget >= 0 && m_nDragTarget == m_nFirstVisible)
                PrevTab();
            Invalidate(FALSE);
        }
    });
}

void CVARDOFolderTabCtrl::OnLButtonUp(UINT, CPoint) {
    vardo::Guarded("CVARDOFolderTabCtrl::OnLButtonUp", [&] {
        if (m_bDragging) {
            // MoveItem reads m_bDropAfterLast, so the flag may be cleared only after this call.
            MoveItem(m_nDragSource, m_nDragTarget);
            m_bDragging = FALSE;
        }
        m_bDropAfterLast = FALSE;
        m_nDragSource = kNoDrag;
        m_nDragTarget = kNoDrag;
        Invalidate();
    });
}

BOOL CVARDOFolderTabCtrl::MoveItem(int source, int target) {
    return vardo::Guarded("CVARDOFolderTabCtrl::MoveItem", FALSE, [&]() -> BOOL {
        // A click during which the mouse moved a little ends here: it counts as a success, and the
        // parent is not told.
        if (source == target)
            return TRUE;
        if (Tab(source) == nullptr) {
            vardo::LogFailure("CVARDOFolderTabCtrl::MoveItem - Invalid source item");
            return FALSE;
        }
        int destination = target;
        // Tested before the target, which is -1 for a drop behind the last tab and would be
        // refused below.
        if (m_bDropAfterLast)
            destination = GetItemCount() - 1;
        else if (Tab(target) == nullptr)
            return FALSE;
        else if (target == GetItemCount() - 1)
            destination = target - 1;
        // The tabs keep their order here; carrying out the move is up to the parent.
        Notify(kMoveProgram, source, destination);
        return TRUE;
    });
}

BOOL CVARDOFolderTabCtrl::CopyItem(int source, int destination) {
    return vardo::Guarded("CVARDOFolderTabCtrl::CopyItem", FALSE, [&]() -> BOOL {
        if (Tab(source) == nullptr) {
            vardo::LogFailure("CVARDOFolderTabCtrl::CopyItem - Invalid source item");
            return FALSE;
        }
        if (Tab(destination) == nullptr) {
            vardo::LogFailure("CVARDOFolderTabCtrl::CopyItem - Invalid destination item");
            return FALSE;
        }
        // OnCopyProgram sends the same code without naming source or destination.
        Notify(kCopyProgram, source, destination);
        return TRUE;
    });
}

void CVARDOFolderTabCtrl::OnLButtonDblClk(UINT, CPoint point) {
    vardo::Guarded("CVARDOFolderTabCtrl::OnLButtonDblClk", [&] {
        const int hit = HitTest(point);
        if (hit < 0)
            return;
        SetCurSel(hit);
        OpenContextMenu(point);
    });
}

void CVARDOFolderTabCtrl::OnRButtonDown(UINT, CPoint point) {
    vardo::Guarded("CVARDOFolderTabCtrl::OnRButtonDown", [&] { OpenContextMenu(point); });
}

void CVARDOFolderTabCtrl::OpenContextMenu(CPoint point) {
    if (!m_bPopupMenu)
        return;
    const int hit = HitTest(point);
    // The tab under the pointer is selected first, because the copy and delete handlers work on
    // the current selection.
    if (hit >= 0)
        SetCurSel(hit);
    CMenu menu;
    if (!menu.CreatePopupMenu())
        return;
    for (const MenuItem& item : kMenu) {
        // An empty strip offers only the new program. Separators have command 0 and so are left
        // out with the rest.
        if (GetItemCount() == 0 && item.command != ID_VARDO_TAB_NEW_PROGRAM)
            continue;
        if (item.text == 0) {
            menu.AppendMenu(MF_SEPARATOR);
            continue;
        }
        UINT flags = MF_STRING;
        if (item.command == ID_VARDO_TAB_PASTE_PROGRAM && !MayPaste())
            flags |= MF_GRAYED;
        menu.AppendMenu(flags, item.command, vardo::LoadText(item.text));
    }
    // The point came in client coordinates, while the menu is placed in screen coordinates.
    ClientToScreen(&point);
    menu.TrackPopupMenu(TPM_RIGHTBUTTON, point.x, point.y, this);
    menu.DestroyMenu();
}

void CVARDOFolderTabCtrl::OnProperties() {
    Notify(kProperties);
}

void CVARDOFolderTabCtrl::OnNewProgram() {
    Notify(kNewProgram);
}

void CVARDOFolderTabCtrl::OnDeleteProgram() {
    // A deleted program must not be offered for pasting. The comparison comes before the
    // notification, since the parent may remove the tab while handling it and so change the
    // selection.
    if (GetCurSelProgramId().CompareNoCase(m_strCopiedProgramId) == 0)
        m_strCopiedProgramId.Empty();
    Notify(kDeleteProgram);
}

void CVARDOFolderTabCtrl::OnCopyProgram() {
    // The strip remembers just the ID, which OnPasteProgram later sends along as the record's
    // string. It stays after a paste, so the same program can be pasted again.
    m_strCopiedProgramId = GetCurSelProgramId();
    Notify(kCopyProgram);
}

void CVARDOFolderTabCtrl::OnPasteProgram() {
    Notify(kPasteProgram, 0, 0, m_strCopiedProgramId);
}

// The menu's owner updates its items before it is shown, and an item with a handler would be
// enabled again: the paste item keeps the state the menu was built with.
void CVARDOFolderTabCtrl::OnUpdatePasteProgram(CCmdUI* pCmdUI) {
    pCmdUI->Enable(MayPaste());
}

// A copied program, and room for one more tab.
bool CVARDOFolderTabCtrl::MayPaste() const {
    // With the limit of 16, a strip of 15 tabs still takes a paste and one of 16 does not.
    return !m_strCopiedProgramId.IsEmpty() && GetItemCount() <= static_cast<int>(kMaxTabs) - 1;
}

void CVARDOFolderTabCtrl::OnDeleteAllPrograms() {
    // The copied program is among those to be deleted, so its ID is forgotten.
    m_strCopiedProgramId.Empty();
    Notify(kDeleteAllPrograms);
}

void CVARDOFolderTabCtrl::OnRefreshAllPrograms() {
    m_strCopiedProgramId.Empty();
    Notify(kRefreshAllPrograms);
}

void CVARDOFolderTabCtrl::OnExportProgram() {
    Notify(kExportProgram);
}

void CVARDOFolderTabCtrl::OnPrintProgramCommand() {
    Notify(kPrintProgram);
}

LRESULT CVARDOFolderTabCtrl::RenameEditProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) {
    // A window procedure has no object of its own, so the strip is found as the edit's parent.
    // Until OnRename has stored the edit's original procedure there is nothing to forward to, and
    // the system default handles the message.
    auto* strip = dynamic_cast<CVARDOFolderTabCtrl*>(CWnd::FromHandlePermanent(::GetParent(hWnd)));
    if (strip == nullptr || strip->m_pRenameEditProc == nullptr)
        return ::DefWindowProc(hWnd, message, wParam, lParam);
    // Both keys are kept from the edit, which would beep at them. The close is posted, so that the
    // edit is not destroyed while it is still handling a key.
    if (message == WM_CHAR && (wParam == VK_RETURN || wParam == VK_ESCAPE)) {
        ::PostMessage(hWnd, WM_CLOSE, 0, 0);
        return 0;
    }
    if (message == WM_CLOSE) {
        // Closing hands the focus back to the strip, whose loss-of-focus handling ends the rename.
        strip->SetFocus();
        // Not forwarded: the focus change may already have destroyed the edit and cleared the
        // saved procedure.
        return 0;
    }
    return CallWindowProc(strip->m_pRenameEditProc, hWnd, message, wParam, lParam);
}

void CVARDOFolderTabCtrl::OnRename() {
    vardo::Guarded("CVARDOFolderTabCtrl::OnRename", [&] {
        const CVARDOFolderTab* tab = Tab(m_nCurSel);
        // One rename at a time; a second command leaves the open edit as it is.
        if (tab == nullptr || m_pRenameEdit != nullptr)
            return;
        const CRect& rect = tab->GetRect();
        const int dx = ScrollOffset();
        // The edit covers the caption only, 10 in from both slanted sides, and is moved by the
        // scroll offset because it is a child placed in window coordinates.
        CRect edit(rect.left + dx + 10, rect.top + 1, rect.right + dx - 10, rect.bottom - 1);
        m_pRenameEdit = std::make_unique<CEdit>();
        if (!m_pRenameEdit->Create(WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL, edit, this, kRenameEditId)) {
            m_pRenameEdit.reset();
            return;
        }
        m_pRenameEdit->SetWindowText(tab->GetText());
        // The limit holds for typing and does not shorten a longer caption that is already in the
        // edit.
        m_pRenameEdit->LimitText(kRenameLimit);
        if (m_fontSelected.m_hObject != nullptr)
            m_pRenameEdit->SetFont(&m_fontSelected);
        m_pRenameEditProc = reinterpret_cast<WNDPROC>(
            SetWindowLongPtr(m_pRenameEdit->m_hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&RenameEditProc)));
        // Kept apart from the selection, which can move to another tab before the rename ends.
        m_nRenameIndex = m_nCurSel;
        m_pRenameEdit->SetFocus();
        const int end = tab->GetText().GetLength();
        m_pRenameEdit->SetSel(end, end);
    });
}

void CVARDOFolderTabCtrl::OnRenameKillFocus() {
    vardo::Guarded("CVARDOFolderTabCtrl::OnRenameKillFocus", [&] { EndRename(TRUE); });
}

BOOL CVARDOFolderTabCtrl::EndRename(BOOL bPrompt) {
    // Ending a rename moves the focus, which leads back here through OnRenameKillFocus; these two
    // tests stop that second pass.
    if (m_pRenameEdit == nullptr || m_bRenamePrompt)
        return FALSE;
    CString text;
    m_pRenameEdit->GetWindowText(text);
    if (text.IsEmpty()) {
        if (!bPrompt)
            return FALSE;
        // The prompt takes the focus from the edit once more; that loss must not prompt again.
        m_bRenamePrompt = TRUE;
        AfxMessageBox(IDS_VARDO_ENTER_PROGRAM_NAME, MB_OK);
        m_bRenamePrompt = FALSE;
        // The edit stays open, so the user can still enter a name.
        return FALSE;
    }
    // Copied because CloseRename resets the member to -1, and the index is needed again for the
    // view.
    const int index = m_nRenameIndex;
    if (CVARDOFolderTab* tab = Tab(index))
        tab->SetText(text);
    CloseRename();
    RecomputeLayout();
    if (IVARDOProgramView* view = GetView()) {
        // Positions count from 1: the tab at index 0 is position "1".
        const CString position = vardo::DecimalText(index + 1);
        view->RenameWorkTableNameWithPosition(text, position);
    }
    return TRUE;
}

void CVARDOFolderTabCtrl::CloseRename() {
    if (m_pRenameEdit == nullptr)
        return;
    // The member is emptied before the window goes. Destroying an edit that has the focus makes it
    // report the loss, and EndRename then finds no edit and returns.
    std::unique_ptr<CEdit> edit = std::move(m_pRenameEdit);
    if (edit->m_hWnd != nullptr) {
        // The original procedure goes back in first, so the edit handles its own destruction and
        // RenameEditProc is out of the way.
        SetWindowLongPtr(edit->m_hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(m_pRenameEditProc));
        edit->DestroyWindow();
    }
    m_pRenameEditProc = nullptr;
    m_nRenameIndex = -1;
}

// Looks the view up on first use through application and document. What was found is kept; a
// missing link is not, so the next call tries again. The result can be null, which the caller has
// to check.
IVARDOProgramView* CVARDOFolderTabCtrl::GetView() {
    if (m_pView != nullptr)
        return m_pView;
    if (m_pApp == nullptr)
        m_pApp = IVARDOApplication::Running();
    if (m_pDocument == nullptr && m_pApp != nullptr)
        m_pDocument = m_pApp->Document();
    if (m_pDocument != nullptr)
        m_pView = m_pDocument->GetView();
    return m_pView;
}

void CVARDOFolderTabCtrl::OnDestroy() {
    // Closes an open rename without taking over its text, while the edit's parent window still
    // exists.
    CloseRename();
    m_listTabs.clear();
    m_nCurSel = -1;
    CWnd::OnDestroy();
}
