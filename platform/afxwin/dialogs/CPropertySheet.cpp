/*
 * Runs a property sheet or wizard: it sizes a frame around its largest page, creates each page
 * when first needed and steers page changes, Apply, OK and Cancel by asking the pages through PSN_
 * notifications. Once the window exists, most public members send a PSM_ message to it;
 * DefWindowProc hands that to the matching Do member, the same path a page's own PSM_ messages
 * take. Before that, calls just change the page list and the stored settings, which CreateFrame
 * and OnInitDialog pick up. m_nCurPage is the shown page or -1, and a change normally asks the old
 * page with PSN_KILLACTIVE before ShowPage activates the new one.
 */
#include "afxwin/dialogs/CPropertySheet.h"

#include "afxwin/dialogs/DialogNavigation.h"
#include "afxwin/gdi/DialogUnits.h"
#include "afxwin/resource/DialogBuilder.h"
#include "afxwin/resource/ResourceTypes.h"
#include "afxwin/window/InputState.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CPropertySheet, CDialog)

namespace {

// Has no WS_VISIBLE, so that a sheet can be filled and sized before it is shown.
constexpr DWORD kModalStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;

struct PSHNOTIFY {
    // Must stay the first member: the receiving page reads the address of the whole structure as
    // an NMHDR.
    NMHDR hdr;
    LPARAM lParam;
};

struct SheetButton {
    int id;
    // Some texts in the table are split because a hex escape swallows every hex digit after it:
    // "\xDC" followed directly by "be" would be read as one character code.
    const char* text; // cp1252
    // Picks the row the button belongs to. Cancel and Help are listed once for each kind, and as
    // just one kind is created, the ids stay unique within a sheet.
    bool wizard;
};

// Left to right, as the row reads and the keyboard runs; Finish shares Next's place.
constexpr SheetButton kSheetButtons[] = {
    {IDOK, "OK", false},
    {IDCANCEL, "Abbrechen", false},
    {ID_APPLY_NOW,
     "\xDC"
     "bernehmen",
     false},
    {IDHELP, "Hilfe", false},
    {ID_WIZBACK,
     "< Zur\xFC"
     "ck",
     true},
    {ID_WIZNEXT, "Weiter >", true},
    {ID_WIZFINISH, "Fertigstellen", true},
    {IDCANCEL, "Abbrechen", true},
    {IDHELP, "Hilfe", true},
};

// The first page whose template is found sets the font for the tabs and buttons; a sheet without
// one uses the fallback.
HFONT SheetFont(const std::vector<CPropertyPage*>& pages) {
    for (const CPropertyPage* page : pages)
        if (const afxwin::DialogResource* dialog = afxwin::DialogBuilder::Find(page->GetTemplateId()))
            return afxwin::DialogBuilder::TemplateFont(*dialog);
    static const afxwin::DialogResource fallback{0, 0, 0, 0, 0, 0, nullptr, "MS Shell Dlg", 8, 400, 0, nullptr, 0};
    return afxwin::DialogBuilder::TemplateFont(fallback);
}

// Converts dialog units to pixels for the given font, so distances grow with the font.
CSize Dlu(HFONT font, int cx, int cy) {
    CRect rect(0, 0, cx, cy);
    afxwin::MapDialogRectForFont(font, &rect);
    return CSize(rect.Width(), rect.Height());
}

} // namespace

CPropertySheet::CPropertySheet() : m_dwStyle(kModalStyle) {
    m_psh.dwSize = sizeof m_psh;
}

CPropertySheet::CPropertySheet(UINT nIDCaption, CWnd* pParentWnd, UINT iSelectPage)
    : CDialog(0U, pParentWnd), m_dwStyle(kModalStyle) {
    m_psh.dwSize = sizeof m_psh;
    m_psh.nStartPage = iSelectPage;
    m_strCaption.LoadString(nIDCaption);
}

CPropertySheet::CPropertySheet(LPCSTR pszCaption, CWnd* pParentWnd, UINT iSelectPage)
    : CDialog(0U, pParentWnd), m_strCaption(pszCaption != nullptr ? pszCaption : ""), m_dwStyle(kModalStyle) {
    m_psh.dwSize = sizeof m_psh;
    m_psh.nStartPage = iSelectPage;
}

BOOL CPropertySheet::Create(CWnd* pParentWnd, DWORD dwStyle, DWORD dwExStyle) {
    m_pParentWnd = pParentWnd;
    // -1 stands for the default style, which here includes WS_VISIBLE. Any other value is taken as
    // it is, so a sheet created without WS_VISIBLE stays hidden.
    m_dwStyle = dwStyle == static_cast<DWORD>(-1) ? kModalStyle | WS_VISIBLE : dwStyle;
    m_dwExStyle = dwExStyle;
    if (!CreateDialogWindow(pParentWnd) || !InitDialogWindow())
        return FALSE;
    // Shown last, when the frame, the buttons and the start page are in place.
    if (m_dwStyle & WS_VISIBLE)
        ShowWindow(SW_SHOW);
    return TRUE;
}

CSize CPropertySheet::PageSize(HFONT font) const {
    CSize size = Dlu(font, 212, 114); // an empty sheet's page area
    for (const CPropertyPage* page : m_pages)
        if (const afxwin::DialogResource* dialog = afxwin::DialogBuilder::Find(page->GetTemplateId())) {
            // Each page is measured in its own template's font, so the comparison has to be in
            // pixels. Width and height are maximised separately: with one common font, pages of
            // 200 x 150 and 250 x 100 units give an area of 250 x 150.
            CSize pageSize = Dlu(afxwin::DialogBuilder::TemplateFont(*dialog), dialog->cx, dialog->cy);
            size.cx = std::max(size.cx, pageSize.cx);
            size.cy = std::max(size.cy, pageSize.cy);
        }
    return size;
}

// Help needs PSH_HASHELP and Apply disappears with PSH_NOAPPLYNOW; any other id counts as shown,
// Finish included, which the callers treat separately.
bool CPropertySheet::ButtonShown(int id) const {
    return !(id == IDHELP && !(m_psh.dwFlags & PSH_HASHELP)) &&
           !(id == ID_APPLY_NOW && (m_psh.dwFlags & PSH_NOAPPLYNOW));
}

// The buttons of the sheet's kind, ending at `right`; answers the row's bottom.
int CPropertySheet::CreateButtons(HFONT font, int top, int right) {
    const CSize button = Dlu(font, 50, 14);
    const CSize gap = Dlu(font, 4, 4);
    std::vector<const SheetButton*> row;
    for (const SheetButton& kind : kSheetButtons)
        if (kind.wizard == IsWizard())
            row.push_back(&kind);
    // Counts the places that take up width. Finish is left out because it lies on top of Next.
    int places = 0;
    for (const SheetButton* kind : row)
        places += ButtonShown(kind->id) && kind->id != ID_WIZFINISH ? 1 : 0;
    // With right = 300, buttons 75 wide, gaps of 6 and three places, x starts at 300 - 225 - 12 =
    // 63; the buttons stand at 63, 144 and 225, and the last one ends at 300.
    int x = right - places * button.cx - (places - 1) * gap.cx;
    for (const SheetButton* kind : row) {
        const bool shown = ButtonShown(kind->id);
        // Buttons that aren't shown are still created, just without WS_VISIBLE, so GetDlgItem
        // finds them later.
        DWORD style = WS_CHILD | WS_TABSTOP | (shown && kind->id != ID_WIZFINISH ? WS_VISIBLE : 0);
        style |= kind->id == IDOK || kind->id == ID_WIZNEXT ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON;
        // Apply stays disabled until a page reports a change through PSM_CHANGED.
        style |= kind->id == ID_APPLY_NOW ? WS_DISABLED : 0;
        // When Finish is reached, x has already moved past Next, so one step back gives Next's
        // place: in a row starting at 63, x is 225 and Finish goes to 144.
        const int place = kind->id == ID_WIZFINISH ? x - button.cx - gap.cx : x;
        HWND created =
            ::CreateWindowEx(0, "Button", kind->text, style, place, top, button.cx, button.cy, m_hWnd,
                             reinterpret_cast<HMENU>(static_cast<UINT_PTR>(kind->id)), AfxGetInstanceHandle(), nullptr);
        ::SendMessage(created, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
        // A hidden button must not advance x, or it would leave a hole in the row.
        if (shown && kind->id != ID_WIZFINISH)
            x += button.cx + gap.cx;
    }
    return top + button.cy;
}

void CPropertySheet::CreateFrame(HFONT font) {
    const CSize margin = Dlu(font, 7, 7);
    const CSize page = PageSize(font);
    // Starts hidden and without a size. The tabs have to be in before AdjustRect is asked, since
    // their row takes part in the result.
    m_tabCtrl.Create(WS_CHILD | WS_CLIPSIBLINGS | TCS_MULTILINE, CRect(0, 0, 0, 0), this, AFX_IDC_TAB_CONTROL);
    m_tabCtrl.SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    for (int i = 0; i < GetPageCount(); ++i)
        InsertTab(i);
    // The tab control is as large as its display area needs to hold the largest page; a
    // wizard's page has no tab row above it.
    m_rectPage = CRect(CPoint(0, 0), page);
    CRect tabRect = m_rectPage;
    // Goes from display area to window size. If a page of (0, 0, 300, 200) gives (-4, -24, 304,
    // 204), margins of 10 make the offset (14, 34): the tab control lands at (10, 10) and the page
    // area at (14, 34). In a wizard the top becomes -4 as well, so the page starts at (14, 14).
    m_tabCtrl.AdjustRect(TRUE, &tabRect);
    if (IsWizard())
        tabRect.top = tabRect.left;
    const CPoint offset(margin.cx - tabRect.left, margin.cy - tabRect.top);
    tabRect.OffsetRect(offset);
    // Both rectangles move by the same offset, which keeps the page area where the tab control
    // displays it.
    m_rectPage.OffsetRect(offset);
    m_tabCtrl.SetWindowPos(nullptr, tabRect.left, tabRect.top, tabRect.Width(), tabRect.Height(), SWP_NOZORDER);
    if (!IsWizard())
        m_tabCtrl.ShowWindow(SW_SHOW);
    const int bottom = CreateButtons(font, tabRect.bottom + margin.cy, tabRect.right);
    SetWindowPos(nullptr, 0, 0, tabRect.right + margin.cx, bottom + margin.cy, SWP_NOMOVE | SWP_NOZORDER);
    // Applies the button state that SetWizardButtons may have stored before the window existed.
    if (IsWizard())
        DoSetWizardButtons(m_dwWizButtons);
}

BOOL CPropertySheet::CreateDialogWindow(CWnd* pParentWnd) {
    HFONT font = SheetFont(m_pages);
    CRect place(0, 0, 100, 100);
    // The 100 x 100 size is provisional, as CreateFrame sets the real one. WS_VISIBLE is held back
    // so that the building isn't seen.
    if (!CreateEx(m_dwExStyle, "#32770", m_strCaption, m_dwStyle & ~WS_VISIBLE, place, pParentWnd, 0))
        return FALSE;
    SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    CreateFrame(font);
    // Centring needs the final size, so it follows CreateFrame. A child sheet stays where its
    // parent places it.
    if (!(m_dwStyle & WS_CHILD))
        CenterWindow();
    return TRUE;
}

BOOL CPropertySheet::OnInitDialog() {
    // The tab control is created with several rows allowed; an unstacked sheet goes back to one
    // row before the first page is placed.
    if (!m_bStacked)
        if (CTabCtrl* tab = GetTabControl())
            tab->ModifyStyle(TCS_MULTILINE, 0);
    // A start page beyond the last one falls back to the first: with three pages, 3 becomes 0.
    const int start = static_cast<int>(m_psh.nStartPage) < GetPageCount() ? static_cast<int>(m_psh.nStartPage) : 0;
    // Direction 1 lets a later page take over when the start page refuses to be activated.
    if (GetPageCount() > 0 && !ShowPage(start, 1))
        return TRUE;
    // The focus starts on the page, where the tab order of a sheet begins.
    if (CPropertyPage* page = GetActivePage())
        if (HWND first = afxwin::DialogNavigation::NextTabItem(page->m_hWnd, nullptr, false)) {
            afxwin::DialogNavigation::Focus(first);
            // FALSE tells the dialog code that the focus has been set here and must not be moved
            // to a default control.
            return FALSE;
        }
    return TRUE;
}

void CPropertySheet::InsertTab(int nPage) {
    const CPropertyPage* page = m_pages[static_cast<std::size_t>(nPage)];
    // -1 means a tab without an image.
    int image = -1;
    if ((page->m_psp.dwFlags & PSP_USEHICON) && page->m_psp.hIcon != nullptr) {
        // The image list is made when the first page with an icon arrives, so sheets without icons
        // have none.
        if (m_pageIcons.GetSafeHandle() == nullptr && m_pageIcons.Create(16, 16, ILC_COLOR32 | ILC_MASK, 0, 1))
            m_tabCtrl.SetImageList(&m_pageIcons);
        image = m_pageIcons.Add(page->m_psp.hIcon);
    }
    m_tabCtrl.InsertItem(TCIF_TEXT | TCIF_IMAGE, nPage, page->GetTabTitle(), image, 0);
}

LRESULT CPropertySheet::NotifyPage(CPropertyPage* pPage, UINT code) const {
    // A page without a window hasn't been shown yet and can't object; callers read the 0 as
    // consent.
    if (pPage == nullptr || pPage->m_hWnd == nullptr)
        return 0;
    // The structure may live on the stack because SendMessage returns only after the page has
    // handled it.
    PSHNOTIFY notify{{m_hWnd, static_cast<UINT_PTR>(GetDlgCtrlID()), code}, 0};
    return pPage->SendMessage(WM_NOTIFY, notify.hdr.idFrom, reinterpret_cast<LPARAM>(&notify));
}

// TRUE means the active page may be left. A sheet without an active page has nobody to ask.
BOOL CPropertySheet::KillActivePage() {
    CPropertyPage* page = GetActivePage();
    return page == nullptr || page->m_hWnd == nullptr || NotifyPage(page, PSN_KILLACTIVE) == 0;
}

CRect CPropertySheet::PageRect() {
    // A wizard's tab control is hidden and its rectangle leaves no room for a tab row, so the area
    // worked out in CreateFrame is used. Otherwise the area is measured afresh, as the tab rows
    // may have changed since.
    if (IsWizard())
        return m_rectPage;
    CRect rect;
    m_tabCtrl.GetWindowRect(&rect);
    ScreenToClient(&rect);
    m_tabCtrl.AdjustRect(FALSE, &rect);
    return rect;
}

// Creates the page when it is first shown; a page that answers -1 to PSN_SETACTIVE is passed
// over in `direction` (a wizard's skip), or refused.
BOOL CPropertySheet::ShowPage(int nPage, int direction) {
    // Leaving the loop at either end means no page accepted; m_nCurPage and the visible page are
    // then unchanged.
    for (int index = nPage; index >= 0 && index < GetPageCount(); index += direction) {
        CPropertyPage* page = m_pages[static_cast<std::size_t>(index)];
        if (page->m_hWnd == nullptr) {
            if (!page->Create(page->GetTemplateId(), this))
                return FALSE;
            const CRect place = PageRect();
            // Placed before PSN_SETACTIVE, so the page has its final size when its handler runs.
            page->MoveWindow(&place, FALSE);
        }
        // For example, ShowPage(1, 1) goes on to page 2 if page 1 answers -1. The refusing page
        // keeps its window, hidden, and is asked again next time.
        if (NotifyPage(page, PSN_SETACTIVE) == -1)
            continue;
        // Must be read before m_nCurPage changes, as GetActivePage depends on it.
        CPropertyPage* previous = GetActivePage();
        m_nCurPage = index;
        page->ShowWindow(SW_SHOW);
        if (previous != nullptr && previous != page && previous->m_hWnd != nullptr) {
            // The focus does not stay in a page that goes out of sight.
            const bool focusLeaves = ::GetFocus() != nullptr && previous->IsChild(CWnd::GetFocus());
            previous->ShowWindow(SW_HIDE);
            if (focusLeaves)
                afxwin::DialogNavigation::Focus(afxwin::DialogNavigation::NextTabItem(page->m_hWnd, nullptr, false));
        }
        // Brings the tab in line with the page really shown, which differs from the requested one
        // after a skip.
        m_tabCtrl.SetCurSel(index);
        return TRUE;
    }
    return FALSE;
}

BOOL CPropertySheet::DoSetCurSel(int nPage) {
    if (nPage < 0 || nPage >= GetPageCount())
        return FALSE;
    // Selecting the page already shown succeeds without any notification to it.
    if (nPage == m_nCurPage)
        return TRUE;
    if (!KillActivePage())
        return FALSE;
    const int previous = m_nCurPage;
    // The search for a willing page continues in the direction of travel: from page 3 to page 1 it
    // would try 0 next, not 2.
    if (ShowPage(nPage, nPage >= previous ? 1 : -1))
        return TRUE;
    // No page accepted, so the tab goes back to the page still on display.
    m_tabCtrl.SetCurSel(previous);
    return FALSE;
}

// Just the pointer is stored, so the page object has to live as long as it is in the sheet.
// Without a window the tab comes later, from CreateFrame.
void CPropertySheet::DoAddPage(CPropertyPage* pPage) {
    m_pages.push_back(pPage);
    if (m_hWnd != nullptr)
        InsertTab(GetPageCount() - 1);
}

void CPropertySheet::DoRemovePage(int nPage) {
    if (nPage < 0 || nPage >= GetPageCount())
        return;
    CPropertyPage* page = m_pages[static_cast<std::size_t>(nPage)];
    if (nPage == m_nCurPage) {
        // Cleared first, so that ShowPage doesn't treat the page being removed as the previous
        // one. The neighbour after it takes over, or the one before it if it was last. The removed
        // page isn't asked with PSN_KILLACTIVE and so can't object.
        m_nCurPage = -1;
        if (GetPageCount() > 1)
            ShowPage(nPage + 1 < GetPageCount() ? nPage + 1 : nPage - 1, nPage + 1 < GetPageCount() ? 1 : -1);
    }
    if (page->m_hWnd != nullptr)
        page->DestroyWindow();
    m_changed.erase(page);
    m_pages.erase(m_pages.begin() + nPage);
    // Pages behind the gap move down by one. Removing active page 1 of three shows page 2, whose
    // index then becomes 1.
    if (m_nCurPage > nPage)
        --m_nCurPage;
    m_tabCtrl.DeleteItem(nPage);
    m_tabCtrl.SetCurSel(m_nCurPage);
}

// m_changed holds the pages with unapplied changes, so Apply stays enabled until the last of them
// is unchanged. The set ignores repeated reports from the same page.
void CPropertySheet::DoChanged(HWND page, bool changed) {
    for (const CPropertyPage* candidate : m_pages)
        if (candidate->m_hWnd == page) {
            if (changed)
                m_changed.insert(candidate);
            else
                m_changed.erase(candidate);
        }
    // A wizard has no Apply button, hence the test.
    if (CWnd* apply = GetDlgItem(ID_APPLY_NOW))
        apply->EnableWindow(!m_changed.empty());
}

// PSN_APPLY to every page that exists; a page that refuses becomes the active one.
BOOL CPropertySheet::ApplyPages() {
    // The active page's controls must reach its members before any page is told to apply.
    if (!KillActivePage())
        return FALSE;
    for (int i = 0; i < GetPageCount(); ++i) {
        CPropertyPage* page = m_pages[static_cast<std::size_t>(i)];
        // A page that was never shown has no window and no edited values to apply.
        if (page->m_hWnd == nullptr)
            continue;
        // The first refusal ends the round. Pages before it have already applied their values, and
        // m_changed is left as it was, so Apply keeps its state.
        if (NotifyPage(page, PSN_APPLY) != PSNRET_NOERROR) {
            if (i != m_nCurPage)
                ShowPage(i, 1);
            return FALSE;
        }
    }
    m_changed.clear();
    if (CWnd* apply = GetDlgItem(ID_APPLY_NOW))
        apply->EnableWindow(FALSE);
    return TRUE;
}

void CPropertySheet::OnOK() {
    OnOkButton();
}

void CPropertySheet::OnCancel() {
    OnCancelButton();
}

// The sheet stays open if any page refuses. DoPressButton calls this as well, so the button and
// PSBTN_OK behave alike.
void CPropertySheet::OnOkButton() {
    if (ApplyPages())
        EndDialog(IDOK);
}

void CPropertySheet::OnCancelButton() {
    // Just the active page can veto the cancel; after that each page with a window gets PSN_RESET,
    // and no veto is possible any more.
    if (NotifyPage(GetActivePage(), PSN_QUERYCANCEL) != 0)
        return;
    for (CPropertyPage* page : m_pages)
        NotifyPage(page, PSN_RESET);
    EndDialog(IDCANCEL);
}

// Back and Next: the page may name the page to go to by template id, or -1 to stay.
void CPropertySheet::OnWizardStep(UINT code, int direction) {
    const LRESULT answer = NotifyPage(GetActivePage(), code);
    if (answer == -1)
        return;
    // An answer of 0 keeps this neighbour, and so does an id that matches no page.
    int target = m_nCurPage + direction;
    if (answer != 0)
        for (int i = 0; i < GetPageCount(); ++i)
            if (m_pages[static_cast<std::size_t>(i)]->GetTemplateId() == static_cast<UINT>(answer))
                target = i;
    // The page is asked twice: first where to go, then through PSN_KILLACTIVE whether it may be
    // left. Back on the first page and Next on the last end here without the second question.
    if (target < 0 || target >= GetPageCount() || !KillActivePage())
        return;
    ShowPage(target, direction);
}

// TRUE says that the button is known, not that its action succeeded: a refused OK or Apply answers
// TRUE too.
BOOL CPropertySheet::DoPressButton(int nButton) {
    switch (nButton) {
    case PSBTN_BACK:
        OnWizardStep(PSN_WIZBACK, -1);
        return TRUE;
    case PSBTN_NEXT:
        OnWizardStep(PSN_WIZNEXT, 1);
        return TRUE;
    case PSBTN_FINISH:
        // Finish asks the active page alone and sends neither PSN_KILLACTIVE nor PSN_APPLY. The
        // dialog result is ID_WIZFINISH, not IDOK.
        if (NotifyPage(GetActivePage(), PSN_WIZFINISH) == 0)
            EndDialog(ID_WIZFINISH);
        return TRUE;
    case PSBTN_OK:
        OnOkButton();
        return TRUE;
    case PSBTN_APPLYNOW:
        ApplyPages();
        return TRUE;
    case PSBTN_CANCEL:
        OnCancelButton();
        return TRUE;
    case PSBTN_HELP:
        NotifyPage(GetActivePage(), PSN_HELP);
        return TRUE;
    default:
        return FALSE;
    }
}

void CPropertySheet::DoSetWizardButtons(DWORD dwFlags) {
    m_dwWizButtons = dwFlags;
    // Either Finish flag swaps Next for Finish in their shared place. PSWIZB_BACK |
    // PSWIZB_DISABLEDFINISH, for instance, enables Back, hides Next and shows Finish greyed.
    const bool finish = (dwFlags & (PSWIZB_FINISH | PSWIZB_DISABLEDFINISH)) != 0;
    if (CWnd* back = GetDlgItem(ID_WIZBACK))
        back->EnableWindow((dwFlags & PSWIZB_BACK) != 0);
    if (CWnd* next = GetDlgItem(ID_WIZNEXT)) {
        next->ShowWindow(finish ? SW_HIDE : SW_SHOW);
        next->EnableWindow((dwFlags & PSWIZB_NEXT) != 0);
    }
    if (CWnd* done = GetDlgItem(ID_WIZFINISH)) {
        done->ShowWindow(finish ? SW_SHOW : SW_HIDE);
        done->EnableWindow((dwFlags & PSWIZB_FINISH) != 0);
    }
    // The Enter key has to follow the swap, or it would still aim at the hidden button.
    SetDefID(finish ? ID_WIZFINISH : ID_WIZNEXT);
}

// Ctrl+Tab (with Shift backwards), Ctrl+Page Down and Ctrl+Page Up change the page; the rest
// is the dialog manager's.
BOOL CPropertySheet::DoIsDialogMessage(MSG* pMsg) {
    const afxwin::InputState& input = afxwin::InputState::Instance();
    // A negative key state means the key is down.
    if (pMsg->message == WM_KEYDOWN && input.KeyState(VK_CONTROL) < 0 && GetPageCount() > 0) {
        int step = 0;
        if (pMsg->wParam == VK_TAB)
            step = input.KeyState(VK_SHIFT) < 0 ? -1 : 1;
        else if (pMsg->wParam == VK_NEXT || pMsg->wParam == VK_PRIOR)
            step = pMsg->wParam == VK_NEXT ? 1 : -1;
        if (step != 0) {
            // Adding the count keeps the sum from going negative: from page 0 of 3 backwards, (0 -
            // 1 + 3) % 3 = 2. The key counts as handled even if the active page refuses to be
            // left.
            SetActivePage((m_nCurPage + step + GetPageCount()) % GetPageCount());
            return TRUE;
        }
    }
    return ::IsDialogMessage(m_hWnd, pMsg);
}

LRESULT CPropertySheet::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case PSM_ADDPAGE:
        DoAddPage(reinterpret_cast<CPropertyPage*>(lParam));
        return TRUE;
    case PSM_REMOVEPAGE: {
        // A page pointer in lParam takes precedence over the index in wParam. An unknown page
        // yields -1, which DoRemovePage ignores.
        int index = lParam != 0 ? GetPageIndex(reinterpret_cast<CPropertyPage*>(lParam)) : static_cast<int>(wParam);
        DoRemovePage(index);
        return 0;
    }
    case PSM_SETCURSEL:
        return DoSetCurSel(lParam != 0 ? GetPageIndex(reinterpret_cast<CPropertyPage*>(lParam))
                                       : static_cast<int>(wParam));
    case PSM_SETCURSELID:
        // The first page with this template id wins; without a match nothing changes.
        for (int i = 0; i < GetPageCount(); ++i)
            if (m_pages[static_cast<std::size_t>(i)]->GetTemplateId() == static_cast<UINT>(lParam))
                return DoSetCurSel(i);
        return FALSE;
    case PSM_CHANGED:
    case PSM_UNCHANGED:
        DoChanged(reinterpret_cast<HWND>(wParam), message == PSM_CHANGED);
        return 0;
    case PSM_SETWIZBUTTONS:
        DoSetWizardButtons(static_cast<DWORD>(lParam));
        return 0;
    case PSM_SETFINISHTEXT:
        if (CWnd* done = GetDlgItem(ID_WIZFINISH))
            done->SetWindowText(reinterpret_cast<LPCSTR>(lParam));
        return 0;
    case PSM_PRESSBUTTON:
        return DoPressButton(static_cast<int>(wParam));
    case PSM_GETTABCONTROL:
        return reinterpret_cast<LRESULT>(::GetDlgItem(m_hWnd, AFX_IDC_TAB_CONTROL));
    case PSM_GETCURRENTPAGEHWND: {
        CPropertyPage* page = GetActivePage();
        return reinterpret_cast<LRESULT>(page != nullptr ? page->m_hWnd : nullptr);
    }
    case PSM_ISDIALOGMESSAGE:
        return DoIsDialogMessage(reinterpret_cast<MSG*>(lParam));
    default:
        return CDialog::DefWindowProc(message, wParam, lParam);
    }
}

BOOL CPropertySheet::PreTranslateMessage(MSG* pMsg) {
    // Messages outside the keyboard range go on untouched, as do all when the sheet doesn't
    // navigate itself.
    if (pMsg->message < WM_KEYDOWN || pMsg->message > WM_SYSCHAR || !NavigatesItself())
        return FALSE;
    return static_cast<BOOL>(SendMessage(PSM_ISDIALOGMESSAGE, 0, reinterpret_cast<LPARAM>(pMsg)));
}

BOOL CPropertySheet::OnCommand(WPARAM wParam, LPARAM lParam) {
    // Maps a control id to the PSBTN_ code, so clicks and PressButton calls end in the same
    // DoPressButton.
    struct Press {
        int id;
        int button;
    };
    static constexpr Press kPresses[] = {{ID_APPLY_NOW, PSBTN_APPLYNOW},
                                         {IDHELP, PSBTN_HELP},
                                         {ID_WIZBACK, PSBTN_BACK},
                                         {ID_WIZNEXT, PSBTN_NEXT},
                                         {ID_WIZFINISH, PSBTN_FINISH}};
    // A derived sheet's own handlers come first; OK and Cancel reach OnOK and OnCancel.
    if (CWnd::OnCommand(wParam, lParam))
        return TRUE;
    // Other notification codes from the buttons, such as focus changes, must not press them.
    if (HIWORD(wParam) != BN_CLICKED)
        return FALSE;
    for (const Press& press : kPresses)
        if (press.id == LOWORD(wParam))
            return PressButton(press.button);
    return FALSE;
}

BOOL CPropertySheet::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    if (CDialog::OnNotify(wParam, lParam, pResult))
        return TRUE;
    if (header == nullptr || header->idFrom != AFX_IDC_TAB_CONTROL)
        return FALSE;
    // Comes before the tab changes: a non-zero result keeps the old tab when the active page
    // refuses to be left.
    if (header->code == TCN_SELCHANGING) {
        *pResult = !KillActivePage();
        return TRUE;
    }
    // The tab control has already switched and PSN_KILLACTIVE was settled in TCN_SELCHANGING, so
    // the page is shown directly. If no page accepts, the old tab is selected again.
    if (header->code == TCN_SELCHANGE) {
        const int previous = m_nCurPage;
        const int chosen = static_cast<int>(::SendMessage(header->hwndFrom, TCM_GETCURSEL, 0, 0));
        if (!ShowPage(chosen, chosen >= previous ? 1 : -1))
            ::SendMessage(header->hwndFrom, TCM_SETCURSEL, static_cast<WPARAM>(previous), 0);
        *pResult = 0;
        return TRUE;
    }
    return FALSE;
}

void CPropertySheet::AddPage(CPropertyPage* pPage) {
    if (pPage == nullptr)
        return;
    if (m_hWnd != nullptr)
        SendMessage(PSM_ADDPAGE, 0, reinterpret_cast<LPARAM>(pPage));
    else
        DoAddPage(pPage);
}

void CPropertySheet::RemovePage(CPropertyPage* pPage) {
    RemovePage(GetPageIndex(pPage));
}

void CPropertySheet::RemovePage(int nPage) {
    // A negative index survives the trip through WPARAM, because the receiver casts it back to int
    // before the range check.
    if (m_hWnd != nullptr)
        SendMessage(PSM_REMOVEPAGE, static_cast<WPARAM>(nPage), 0);
    else if (nPage >= 0 && nPage < GetPageCount())
        m_pages.erase(m_pages.begin() + nPage);
}

int CPropertySheet::GetPageCount() const {
    return static_cast<int>(m_pages.size());
}

CPropertyPage* CPropertySheet::GetPage(int nPage) const {
    return nPage >= 0 && nPage < GetPageCount() ? m_pages[static_cast<std::size_t>(nPage)] : nullptr;
}

int CPropertySheet::GetPageIndex(const CPropertyPage* pPage) const {
    auto found = std::find(m_pages.begin(), m_pages.end(), pPage);
    return found != m_pages.end() ? static_cast<int>(found - m_pages.begin()) : -1;
}

CPropertyPage* CPropertySheet::GetActivePage() const {
    return GetPage(m_nCurPage);
}

int CPropertySheet::GetActiveIndex() const {
    // Before any page is shown, the answer is the page the sheet is set to start with.
    return m_nCurPage >= 0 ? m_nCurPage : static_cast<int>(m_psh.nStartPage);
}

BOOL CPropertySheet::SetActivePage(int nPage) {
    // Without a window the index is just noted for OnInitDialog, and TRUE doesn't mean that such a
    // page exists.
    if (m_hWnd == nullptr) {
        m_psh.nStartPage = static_cast<UINT>(nPage);
        return TRUE;
    }
    return static_cast<BOOL>(SendMessage(PSM_SETCURSEL, static_cast<WPARAM>(nPage), 0));
}

BOOL CPropertySheet::SetActivePage(CPropertyPage* pPage) {
    return SetActivePage(GetPageIndex(pPage));
}

void CPropertySheet::SetTitle(LPCSTR lpszText, UINT) {
    m_strCaption = lpszText != nullptr ? lpszText : "";
    if (m_hWnd != nullptr)
        SetWindowText(m_strCaption);
}

CTabCtrl* CPropertySheet::GetTabControl() const {
    // The control is looked up by handle, and the result is null if no CTabCtrl object belongs to
    // it.
    return dynamic_cast<CTabCtrl*>(
        CWnd::FromHandlePermanent(reinterpret_cast<HWND>(SendMessage(PSM_GETTABCONTROL, 0, 0))));
}

void CPropertySheet::SetWizardMode() {
    // To be called before the window is created, since the buttons and the layout are chosen by
    // IsWizard at that moment.
    m_psh.dwFlags |= PSH_WIZARD;
}

void CPropertySheet::SetWizardButtons(DWORD dwFlags) {
    // Without a window the flags wait in m_dwWizButtons until CreateFrame applies them.
    if (m_hWnd != nullptr)
        SendMessage(PSM_SETWIZBUTTONS, 0, static_cast<LPARAM>(dwFlags));
    else
        m_dwWizButtons = dwFlags;
}

void CPropertySheet::SetFinishText(LPCSTR lpszText) {
    SendMessage(PSM_SETFINISHTEXT, 0, reinterpret_cast<LPARAM>(lpszText));
}

BOOL CPropertySheet::PressButton(int nButton) {
    return static_cast<BOOL>(SendMessage(PSM_PRESSBUTTON, static_cast<WPARAM>(nButton), 0));
}
