#include "app/ui/framework/CVARDOTreePropSheetBase.h"

#include "afx/AfxResource.h"
#include "afxwin/controls/CTabCtrl.h"
#include "afxwin/dialogs/DialogCodes.h"
#include "afxwin/gdi/GdiTypes.h"
#include "afxwin/window/Cursors.h"
#include "app/core/Guard.h"
#include "app/ui/framework/CVARDOIncrementScope.h"
#include "app/ui/framework/CVARDOPropPageFrameDefault.h"
#include "app/ui/framework/CVARDOTreePropSheetTreeCtrl.h"
#include "app/ui/framework/CVARDOWindowRedrawScope.h"
#include "app/ui/framework/IVARDOTreeSheetOwner.h"

#include <stdexcept>

IMPLEMENT_DYNAMIC(CVARDOTreePropSheetBase, CPropertySheet)

const UINT CVARDOTreePropSheetBase::WMU_ENABLEPAGE = ::RegisterWindowMessage("WMU_TPS_ENABLEPAGE");
const UINT CVARDOTreePropSheetBase::WMU_ENABLETREEITEM = ::RegisterWindowMessage("WMU_TPS_ENABLETREEITEM");

BEGIN_MESSAGE_MAP(CVARDOTreePropSheetBase, CPropertySheet)
ON_WM_DESTROY()
ON_MESSAGE(PSM_ADDPAGE, OnPageListChange)
ON_MESSAGE(PSM_REMOVEPAGE, OnPageListChange)
ON_MESSAGE(PSM_SETCURSEL, OnCurrentPageChange)
ON_MESSAGE(PSM_SETCURSELID, OnCurrentPageChange)
ON_MESSAGE(PSM_ISDIALOGMESSAGE, OnIsDialogMessage)
ON_NOTIFY(TVN_SELCHANGING, CVARDOTreePropSheetBase::kPageTreeId, OnPageTreeSelChanging)
ON_NOTIFY(TVN_SELCHANGED, CVARDOTreePropSheetBase::kPageTreeId, OnPageTreeSelChanged)
ON_REGISTERED_MESSAGE(CVARDOTreePropSheetBase::WMU_ENABLEPAGE, OnEnablePage)
END_MESSAGE_MAP()

namespace {

constexpr DWORD_PTR kNoPage = static_cast<DWORD_PTR>(-1);

// The class library's answer to a factory that makes nothing.
[[noreturn]] void OutOfMemory() {
    throw std::bad_alloc();
}

} // namespace

CVARDOTreePropSheetBase::CVARDOTreePropSheetBase() = default;

CVARDOTreePropSheetBase::CVARDOTreePropSheetBase(UINT nIDCaption, CWnd* pParentWnd, UINT iSelectPage)
    : CPropertySheet(nIDCaption, pParentWnd, iSelectPage) {}

CVARDOTreePropSheetBase::CVARDOTreePropSheetBase(LPCSTR pszCaption, CWnd* pParentWnd, UINT iSelectPage)
    : CPropertySheet(pszCaption, pParentWnd, iSelectPage) {}

CVARDOTreePropSheetBase::~CVARDOTreePropSheetBase() = default;

bool CVARDOTreePropSheetBase::SetTreeMode(bool bUseTree, bool bShowCaption, bool bUseImages) {
    if (GetSafeHwnd() != nullptr)
        return false;
    m_bTreeViewMode = bUseTree;
    if (bUseTree) {
        m_bPageCaption = bShowCaption;
        m_bTreeImages = bUseImages;
    }
    return true;
}

bool CVARDOTreePropSheetBase::SetPageTreeWidth(int nWidth) {
    if (GetSafeHwnd() != nullptr)
        return false;
    m_nPageTreeWidth = nWidth;
    return true;
}

DWORD CVARDOTreePropSheetBase::SetEmptyItemMessageFormat(DWORD dwFormat) {
    const DWORD previous =
        m_pFrame != nullptr ? m_pFrame->GetMessageFormat() : CVARDOPropPageFrame::kDefaultMessageFormat;
    if (m_pFrame != nullptr)
        m_pFrame->SetMessageFormat(dwFormat);
    return previous;
}

int CVARDOTreePropSheetBase::GetPageTreeWidth() const {
    if (m_pwndPageTree == nullptr || m_pwndPageTree->GetSafeHwnd() == nullptr)
        return m_nPageTreeWidth;
    CRect rect;
    m_pwndPageTree->GetWindowRect(&rect);
    return rect.Width();
}

CString CVARDOTreePropSheetBase::GetPageTreeItemText(int nPage) const {
    const HTREEITEM item = FindPageTreeItem(nPage);
    return item != nullptr ? m_pwndPageTree->GetItemText(item) : CString();
}

CString CVARDOTreePropSheetBase::SplitPageTreePath(CString& path) {
    int start = 0;
    for (;;) {
        const int found = path.Find("::", start);
        if (found < 0) {
            CString whole = path;
            path.Empty();
            return whole;
        }
        int backslashes = 0;
        while (found - backslashes - 1 >= 0 && path[found - backslashes - 1] == '\\')
            ++backslashes;
        if (backslashes % 2 == 1) {
            start = found + 1;
            continue;
        }
        CString component = path.Left(found);
        path = path.Mid(found + 2);
        if (component.IsEmpty() && !path.IsEmpty())
            return SplitPageTreePath(path); // an empty component, as "::" at the start gives, is skipped
        component.Replace("\\::", "::");
        component.Replace("\\\\", "\\");
        return component;
    }
}

CVARDOTreePropSheetBase::CPageInformation* CVARDOTreePropSheetBase::InformationOf(CPropertyPage* pPage) const {
    auto found = m_mapPageInformation.find(pPage);
    return found != m_mapPageInformation.end() ? found->second.get() : nullptr;
}

bool CVARDOTreePropSheetBase::InitPageInformation() {
    CTabCtrl* tab = GetTabControl();
    if (tab == nullptr)
        return false;
    for (int i = 0; i < tab->GetItemCount(); ++i) {
        CPropertyPage* page = GetPage(i);
        if (page == nullptr || InformationOf(page) != nullptr)
            continue;
        auto information = std::make_unique<CPageInformation>();
        information->m_bIsEnabled = i == 0;
        m_mapPageInformation[page] = std::move(information);
    }
    return true;
}

bool CVARDOTreePropSheetBase::RemovePageInformation(CPropertyPage* pPage) {
    return vardo::Guarded("CVARDOTreePropSheetBase::RemovePageInformation", false, [&] {
        m_mapPageInformation.erase(pPage);
        return true;
    });
}

bool CVARDOTreePropSheetBase::RemoveAllPageInformation() {
    return vardo::Guarded("CVARDOTreePropSheetBase::RemoveAllPageInformation", false, [&] {
        m_mapPageInformation.clear();
        return true;
    });
}

bool CVARDOTreePropSheetBase::IsPageEnabled(CPropertyPage* pPage) const {
    const CPageInformation* information = InformationOf(pPage);
    return information != nullptr && information->m_bIsEnabled;
}

bool CVARDOTreePropSheetBase::EnablePage(CPropertyPage* pPage, bool bEnable) {
    CPageInformation* information = InformationOf(pPage);
    if (information == nullptr)
        return false;
    const bool previous = information->m_bIsEnabled;
    if (!bEnable && pPage == GetActivePage()) {
        ActivateNextPage();
        if (pPage == GetActivePage())
            return previous; // the only page that can be reached stays enabled
    }
    information->m_bIsEnabled = bEnable;
    if (pPage->GetSafeHwnd() != nullptr)
        pPage->EnableWindow(bEnable);
    if (m_pwndPageTree != nullptr && m_pwndPageTree->GetSafeHwnd() != nullptr) {
        RefreshTreeItems();
        m_pwndPageTree->Invalidate();
    }
    return previous;
}

BOOL CVARDOTreePropSheetBase::EnablePage(HWND hSheet, CPropertyPage* pPage, BOOL bEnable) {
    return ::SendMessage(hSheet, WMU_ENABLEPAGE, reinterpret_cast<WPARAM>(pPage), bEnable ? 1 : 0) != 0;
}

LRESULT CVARDOTreePropSheetBase::OnEnablePage(WPARAM wParam, LPARAM lParam) {
    EnablePage(reinterpret_cast<CPropertyPage*>(wParam), lParam != 0);
    return 1;
}

CString CVARDOTreePropSheetBase::GenerateEmptyItemMessage(LPCSTR lpszEmptyItemMessage, LPCSTR lpszCaption) {
    CString message;
    message.Format(lpszEmptyItemMessage != nullptr ? lpszEmptyItemMessage : "", lpszCaption);
    return message;
}

CTreeCtrl* CVARDOTreePropSheetBase::CreatePageTreeObject() {
    return new CVARDOTreePropSheetTreeCtrl;
}

CVARDOPropPageFrame* CVARDOTreePropSheetBase::CreatePageFrame() {
    return new CVARDOPropPageFrameDefault;
}

bool CVARDOTreePropSheetBase::SetDefaultTreeImages(CImageList& images) {
    if (images.GetImageCount() != 2)
        return false;
    m_DefaultImages.DeleteImageList();
    if (!m_DefaultImages.Create(&images))
        return false;
    if (GetSafeHwnd() != nullptr)
        RefillPageTree();
    return true;
}

bool CVARDOTreePropSheetBase::SetDefaultTreeImages(UINT nBitmapID, int cx, COLORREF crMask) {
    CImageList images;
    return images.Create(nBitmapID, cx, 1, crMask) && SetDefaultTreeImages(images);
}

bool CVARDOTreePropSheetBase::SetPageIcon(CPropertyPage* pPage, HICON hIcon) {
    if (pPage == nullptr)
        return false;
    pPage->m_psp.dwFlags |= PSP_USEHICON;
    pPage->m_psp.hIcon = hIcon;
    return true;
}

bool CVARDOTreePropSheetBase::SetPageIcon(CPropertyPage* pPage, UINT nIconID) {
    HICON icon = ::LoadIcon(AfxGetResourceHandle(), MAKEINTRESOURCE(nIconID));
    return icon != nullptr && SetPageIcon(pPage, icon);
}

bool CVARDOTreePropSheetBase::SetPageIcon(CPropertyPage* pPage, CImageList& images, int nImage) {
    HICON icon = images.ExtractIcon(nImage);
    return icon != nullptr && SetPageIcon(pPage, icon);
}

bool CVARDOTreePropSheetBase::DestroyPageIcon(CPropertyPage* pPage) {
    if (pPage == nullptr || !(pPage->m_psp.dwFlags & PSP_USEHICON) || pPage->m_psp.hIcon == nullptr)
        return false;
    ::DestroyIcon(pPage->m_psp.hIcon);
    pPage->m_psp.hIcon = nullptr;
    pPage->m_psp.dwFlags &= ~PSP_USEHICON;
    return true;
}

BOOL CVARDOTreePropSheetBase::OnInitDialog() {
    if (m_bTreeViewMode && !IsWizardMode()) {
        // The tab row is hidden behind the tree: one row keeps the page frame where the tab
        // control's display area is.
        EnableStackedTabs(FALSE);
        // The tree's images are as large as the default images, else the small icon size.
        int cx = 16;
        int cy = 16;
        if (m_DefaultImages.GetSafeHandle() != nullptr)
            ImageList_GetIconSize(m_DefaultImages, &cx, &cy);
        m_Images.DeleteImageList();
        m_Images.Create(cx, cy, ILC_COLOR32 | ILC_MASK, 0, 1);
    }
    BOOL result = FALSE;
    {
        CVARDOIncrementScope refilling(m_nRefillingPageTreeContent);
        result = CPropertySheet::OnInitDialog();
    }
    CTabCtrl* tab = GetTabControl();
    if (IsWizardMode() || tab == nullptr || !m_bTreeViewMode)
        return result;
    tab->ShowWindow(SW_HIDE);
    tab->EnableWindow(FALSE);
    CRect frame;
    tab->GetWindowRect(&frame);
    ScreenToClient(&frame);

    m_pFrame.reset(CreatePageFrame());
    if (m_pFrame == nullptr)
        OutOfMemory();
    m_pFrame->CreateFrameWindow(WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, frame, this, kFrameId);
    m_pFrame->SetCaptionVisible(m_bPageCaption);
    // The frame lies under the pages it surrounds.
    ::SetWindowPos(m_pFrame->GetFrameWindow()->GetSafeHwnd(), HWND_BOTTOM, 0, 0, 0, 0,
                   SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);

    // Room for the tree at the left: the sheet grows by its width and its children move right.
    CRect sheet;
    GetWindowRect(&sheet);
    SetWindowPos(nullptr, 0, 0, sheet.Width() + m_nPageTreeWidth, sheet.Height(), SWP_NOMOVE | SWP_NOZORDER);
    CenterWindow();
    ShiftChildren(m_nPageTreeWidth, 0);
    CRect tree = frame;
    tree.right = tree.left + m_nPageTreeWidth - m_nSeparatorWidth;

    // The caption band is as high as a tab's item.
    CTabCtrl measure;
    int captionHeight = 0;
    if (measure.Create(WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, frame, this, 0x1234)) {
        measure.InsertItem(0, "");
        CRect item;
        measure.GetItemRect(0, &item);
        captionHeight = item.Height();
        measure.DestroyWindow();
    }
    m_pFrame->SetCaptionBandHeight(captionHeight);
    if (!m_bPageCaption) {
        CWnd* frameWnd = m_pFrame->GetFrameWindow();
        CRect rect;
        frameWnd->GetWindowRect(&rect);
        ScreenToClient(&rect);
        frameWnd->MoveWindow(rect.left, rect.top + captionHeight, rect.Width(), rect.Height() - captionHeight);
        // The band's room goes: everything moves up into it and the sheet loses its height.
        ShiftChildren(0, -captionHeight);
        tree.bottom -= captionHeight;
        GetWindowRect(&rect);
        if (CWnd* parent = GetParent())
            parent->ScreenToClient(&rect);
        MoveWindow(rect.left, rect.top + captionHeight / 2, rect.Width(), rect.Height() - captionHeight);
        CenterWindow();
    }

    m_pwndPageTree.reset(CreatePageTreeObject());
    if (m_pwndPageTree == nullptr)
        OutOfMemory();
    m_pwndPageTree->CreateEx(WS_EX_CLIENTEDGE | WS_EX_NOPARENTNOTIFY, "SysTreeView32", "PageTree",
                             WS_CHILD | WS_VISIBLE | WS_TABSTOP | TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT |
                                 TVS_SHOWSELALWAYS | TVS_TRACKSELECT,
                             tree, this, kPageTreeId);
    m_pwndPageTree->SetFont(GetFont(), FALSE); // its texts as the pages', also where they are recoloured
    if (m_bTreeImages) {
        m_pwndPageTree->SetImageList(&m_Images, TVSIL_NORMAL);
        m_pwndPageTree->SetImageList(&m_Images, TVSIL_STATE);
    }
    {
        CVARDOWindowRedrawScope redraw(m_pwndPageTree.get(), true);
        InitPageInformation();
        RefillPageTree();
        if (m_bAutoExpandTree)
            ExpandTreeItems();
        if (tab->GetCurSel() >= 0)
            SelectPageTreeItem(tab->GetCurSel());
    }
    return result;
}

// Every item down to the deepest folder, not only the top level.
void CVARDOTreePropSheetBase::ExpandTreeItems(HTREEITEM hItem) {
    for (HTREEITEM item = hItem == TVI_ROOT ? m_pwndPageTree->GetRootItem() : m_pwndPageTree->GetChildItem(hItem);
         item != nullptr; item = m_pwndPageTree->GetNextSiblingItem(item)) {
        m_pwndPageTree->Expand(item, TVE_EXPAND);
        ExpandTreeItems(item);
    }
}

void CVARDOTreePropSheetBase::ShiftChildren(int dx, int dy) {
    for (CWnd* child = GetWindow(GW_CHILD); child != nullptr; child = child->GetWindow(GW_HWNDNEXT)) {
        CRect rect;
        child->GetWindowRect(&rect);
        ScreenToClient(&rect);
        child->MoveWindow(rect.left + dx, rect.top + dy, rect.Width(), rect.Height());
    }
}

void CVARDOTreePropSheetBase::RefillPageTree() {
    if (GetSafeHwnd() == nullptr || m_pwndPageTree == nullptr)
        return;
    CVARDOIncrementScope refilling(m_nRefillingPageTreeContent);
    m_pwndPageTree->DeleteAllItems();
    CTabCtrl* tab = GetTabControl();
    if (tab == nullptr)
        return;
    if (m_bTreeImages)
        RefillTreeImages(tab);
    const int images = m_Images.GetImageCount();
    for (int page = 0; page < tab->GetItemCount(); ++page) {
        char text[261] = {};
        TCITEM item{};
        item.mask = TCIF_TEXT | TCIF_IMAGE;
        item.pszText = text;
        item.cchTextMax = sizeof text - 1;
        if (!tab->GetItem(page, &item))
            break;
        const HTREEITEM tree = CreatePageTreeItem(text);
        if (tree == nullptr)
            continue;
        m_pwndPageTree->SetItemData(tree, static_cast<DWORD_PTR>(page));
        if (m_bTreeImages) {
            const bool own = item.iImage >= 0 && item.iImage < images;
            const int image = own ? item.iImage : m_DefaultImages.GetSafeHandle() != nullptr ? images - 1 : -1;
            m_pwndPageTree->SetItemImage(tree, image, image);
        }
        if (CPropertyPage* shown = GetPage(page); shown != nullptr && !IsPageEnabled(shown))
            m_pwndPageTree->SendMessage(WMU_ENABLETREEITEM, reinterpret_cast<WPARAM>(tree),
                                        static_cast<LPARAM>(::GetSysColor(COLOR_GRAYTEXT)));
    }
}

HTREEITEM CVARDOTreePropSheetBase::CreatePageTreeItem(LPCSTR lpszPath, HTREEITEM hParent) {
    CString path = lpszPath;
    const CString name = SplitPageTreePath(path);
    HTREEITEM item = hParent == TVI_ROOT ? m_pwndPageTree->GetRootItem() : m_pwndPageTree->GetChildItem(hParent);
    while (item != nullptr && m_pwndPageTree->GetItemText(item) != name)
        item = m_pwndPageTree->GetNextSiblingItem(item);
    if (item == nullptr) {
        item = m_pwndPageTree->InsertItem(name, hParent, TVI_LAST);
        if (item == nullptr)
            return nullptr;
        m_pwndPageTree->SetItemData(item, kNoPage);
        if (!path.IsEmpty() && m_bTreeImages && m_DefaultImages.GetSafeHandle() != nullptr) {
            const int folder = m_Images.GetImageCount() - 2;
            m_pwndPageTree->SetItemImage(item, folder, folder);
        }
    }
    return path.IsEmpty() ? item : CreatePageTreeItem(path, item);
}

void CVARDOTreePropSheetBase::RefillTreeImages(CTabCtrl* pTab) {
    for (int image = m_Images.GetImageCount() - 1; image >= 0; --image)
        m_Images.Remove(image);
    const auto addCopy = [&](CImageList& from, int image) {
        HICON icon = from.ExtractIcon(image);
        if (icon == nullptr)
            return;
        m_Images.Add(icon);
        ::DestroyIcon(icon);
    };
    if (CImageList* tabImages = pTab->GetImageList())
        for (int image = 0; image < tabImages->GetImageCount(); ++image)
            addCopy(*tabImages, image);
    if (m_DefaultImages.GetSafeHandle() != nullptr) {
        addCopy(m_DefaultImages, 0);
        addCopy(m_DefaultImages, 1);
    }
}

HTREEITEM CVARDOTreePropSheetBase::FindPageTreeItem(int nPage, HTREEITEM hParent) const {
    if (m_pwndPageTree == nullptr || m_pwndPageTree->GetSafeHwnd() == nullptr || nPage < 0 || nPage >= GetPageCount())
        return nullptr;
    for (HTREEITEM item = hParent == TVI_ROOT ? m_pwndPageTree->GetRootItem() : m_pwndPageTree->GetChildItem(hParent);
         item != nullptr; item = m_pwndPageTree->GetNextSiblingItem(item)) {
        if (m_pwndPageTree->GetItemData(item) == static_cast<DWORD_PTR>(nPage))
            return item;
        if (const HTREEITEM found = FindPageTreeItem(nPage, item))
            return found;
    }
    return nullptr;
}

void CVARDOTreePropSheetBase::RefreshTreeItems(HTREEITEM hItem) {
    for (HTREEITEM item = hItem == TVI_ROOT ? m_pwndPageTree->GetRootItem() : hItem; item != nullptr;
         item = m_pwndPageTree->GetNextSiblingItem(item)) {
        RefreshTreeItem(item);
        if (const HTREEITEM child = m_pwndPageTree->GetChildItem(item))
            RefreshTreeItems(child);
    }
}

void CVARDOTreePropSheetBase::RefreshTreeItem(HTREEITEM hItem) {
    const DWORD_PTR page = m_pwndPageTree->GetItemData(hItem);
    if (page == kNoPage)
        return;
    // The tree's own text colour is its default here (-1): the item is drawn as window text.
    const COLORREF colour =
        IsPageEnabled(GetPage(static_cast<int>(page))) ? static_cast<COLORREF>(-1) : ::GetSysColor(COLOR_GRAYTEXT);
    m_pwndPageTree->SendMessage(WMU_ENABLETREEITEM, reinterpret_cast<WPARAM>(hItem), static_cast<LPARAM>(colour));
}

bool CVARDOTreePropSheetBase::IsItemNavigable(HTREEITEM hItem) const {
    const DWORD_PTR page = m_pwndPageTree->GetItemData(hItem);
    if (page == kNoPage)
        return m_bSkipEmptyPages;
    return IsPageEnabled(GetPage(static_cast<int>(page)));
}

HTREEITEM CVARDOTreePropSheetBase::FindNextNavigableItem(HTREEITEM hItem) const {
    HTREEITEM candidate = m_pwndPageTree->ItemHasChildren(hItem) ? m_pwndPageTree->GetChildItem(hItem)
                                                                 : m_pwndPageTree->GetNextSiblingItem(hItem);
    for (; candidate != nullptr; candidate = m_pwndPageTree->GetNextSiblingItem(candidate)) {
        if (IsItemNavigable(candidate))
            return candidate;
        // Inside a candidate that cannot be reached, the walk goes on from its first child:
        // past it, into that child's children or on to its siblings.
        if (m_pwndPageTree->ItemHasChildren(candidate))
            if (const HTREEITEM inside = FindNextNavigableItem(m_pwndPageTree->GetChildItem(candidate)))
                return inside;
    }
    return nullptr;
}

// The walks wrap around the tree and end where they started when nothing else can be reached.
bool CVARDOTreePropSheetBase::SelectNextNavigableItem(HTREEITEM hItem) {
    for (HTREEITEM item = hItem;;) {
        HTREEITEM next = m_pwndPageTree->GetChildItem(item);
        for (HTREEITEM up = item; next == nullptr && up != nullptr; up = m_pwndPageTree->GetParentItem(up))
            next = m_pwndPageTree->GetNextSiblingItem(up);
        item = next != nullptr ? next : m_pwndPageTree->GetRootItem();
        if (item == nullptr || item == hItem)
            return false;
        if (IsItemNavigable(item))
            return m_pwndPageTree->SelectItem(item) != FALSE;
    }
}

bool CVARDOTreePropSheetBase::SelectPreviousNavigableItem(HTREEITEM hItem) {
    const auto deepestLast = [&](HTREEITEM item) {
        while (item != nullptr && m_pwndPageTree->ItemHasChildren(item)) {
            item = m_pwndPageTree->GetChildItem(item);
            for (HTREEITEM next = item; next != nullptr; next = m_pwndPageTree->GetNextSiblingItem(next))
                item = next;
        }
        return item;
    };
    for (HTREEITEM item = hItem;;) {
        if (const HTREEITEM previous = m_pwndPageTree->GetPrevSiblingItem(item)) {
            item = deepestLast(previous);
        } else if (const HTREEITEM parent = m_pwndPageTree->GetParentItem(item)) {
            item = parent;
        } else {
            HTREEITEM last = m_pwndPageTree->GetRootItem();
            for (HTREEITEM next = last; next != nullptr; next = m_pwndPageTree->GetNextSiblingItem(next))
                last = next;
            item = deepestLast(last);
        }
        if (item == nullptr || item == hItem)
            return false;
        if (IsItemNavigable(item))
            return m_pwndPageTree->SelectItem(item) != FALSE;
    }
}

void CVARDOTreePropSheetBase::ActivateNextPage() {
    vardo::Guarded("CVARDOTreePropSheetBase::ActivateNextPage", [&] {
        if (GetSafeHwnd() == nullptr || GetPageCount() == 0)
            return;
        if (m_pwndPageTree != nullptr && m_pwndPageTree->GetSafeHwnd() != nullptr) {
            if (const HTREEITEM selected = m_pwndPageTree->GetSelectedItem())
                SelectNextNavigableItem(selected);
            return;
        }
        SetActivePage((GetActiveIndex() + 1) % GetPageCount());
    });
}

void CVARDOTreePropSheetBase::ActivatePreviousPage() {
    vardo::Guarded("CVARDOTreePropSheetBase::ActivatePreviousPage", [&] {
        if (GetSafeHwnd() == nullptr || GetPageCount() == 0)
            return;
        if (m_pwndPageTree != nullptr && m_pwndPageTree->GetSafeHwnd() != nullptr) {
            if (const HTREEITEM selected = m_pwndPageTree->GetSelectedItem())
                SelectPreviousNavigableItem(selected);
            return;
        }
        SetActivePage((GetActiveIndex() + GetPageCount() - 1) % GetPageCount());
    });
}

bool CVARDOTreePropSheetBase::SelectPageTreeItem(int nPage) {
    const HTREEITEM item = FindPageTreeItem(nPage);
    return item != nullptr && m_pwndPageTree->SelectItem(item) != FALSE;
}

bool CVARDOTreePropSheetBase::SelectCurrentPageTreeItem() {
    CTabCtrl* tab = GetTabControl();
    if (tab == nullptr)
        return false;
    const int current = tab->GetCurSel();
    return current >= 0 && current < GetPageCount() && SelectPageTreeItem(current);
}

bool CVARDOTreePropSheetBase::KillActiveCurrentPage() {
    return vardo::Guarded("CVARDOTreePropSheetBase::KillActiveCurrentPage", false, [&] {
        CPropertyPage* page = GetActivePage();
        if (page == nullptr || page->GetSafeHwnd() == nullptr || !page->IsWindowVisible())
            return true;
        // The sheet's notification form: the header, then a value the page does not read here.
        struct {
            NMHDR hdr;
            LPARAM lParam;
        } notify{{m_hWnd, static_cast<UINT_PTR>(GetDlgCtrlID()), PSN_KILLACTIVE}, 0};
        if (page->SendMessage(WM_NOTIFY, notify.hdr.idFrom, reinterpret_cast<LPARAM>(&notify)) != 0)
            return false;
        page->ShowWindow(SW_HIDE);
        return true;
    });
}

void CVARDOTreePropSheetBase::UpdateCaption() {
    if (m_pwndPageTree == nullptr || m_pFrame == nullptr)
        return;
    CPropertyPage* page = GetActivePage();
    const bool visible = page != nullptr && page->GetSafeHwnd() != nullptr && page->IsWindowVisible();
    const HTREEITEM item = m_pwndPageTree->GetSelectedItem();
    if (item == nullptr)
        return;
    const CString text = m_pwndPageTree->GetItemText(item);
    if (!visible)
        m_pFrame->SetMessageText(GenerateEmptyItemMessage(m_strEmptyItemMessage, text));
    if (!m_pFrame->IsCaptionVisible() || GetTabControl() == nullptr)
        return;
    HICON icon = CaptionIcon(item, visible);
    m_pFrame->SetCaptionText(text, icon);
    if (icon != nullptr)
        ::DestroyIcon(icon);
}

HICON CVARDOTreePropSheetBase::CaptionIcon(HTREEITEM hItem, bool bPageVisible) {
    if (m_bTreeImages) {
        int image = -1;
        int selected = -1;
        m_pwndPageTree->GetItemImage(hItem, image, selected);
        return m_Images.ExtractIcon(image);
    }
    CTabCtrl* tab = GetTabControl();
    CImageList* tabImages = tab->GetImageList();
    const DWORD_PTR page = m_pwndPageTree->GetItemData(hItem);
    if (!bPageVisible || tabImages == nullptr || page == kNoPage)
        return nullptr;
    TCITEM item{};
    item.mask = TCIF_IMAGE;
    return tab->GetItem(static_cast<int>(page), &item) ? tabImages->ExtractIcon(item.iImage) : nullptr;
}

void CVARDOTreePropSheetBase::OnPageTreeSelChanging(NMHDR* pNotifyStruct, LRESULT* plResult) {
    *plResult = FALSE;
    if (m_nRefillingPageTreeContent > 0)
        return;
    const auto* change = reinterpret_cast<const NMTREEVIEW*>(pNotifyStruct);
    const HTREEITEM item = change->itemNew.hItem;
    const DWORD_PTR page = m_pwndPageTree->GetItemData(item);
    if (page != kNoPage) {
        if (IsItemNavigable(item)) {
            CVARDOIncrementScope refilling(m_nRefillingPageTreeContent);
            *plResult = SetActivePage(static_cast<int>(page)) ? FALSE : TRUE;
        } else {
            if (const HTREEITEM next = FindNextNavigableItem(item))
                m_pwndPageTree->SelectItem(next);
            *plResult = TRUE;
        }
    } else if (!IsItemNavigable(item)) {
        *plResult = KillActiveCurrentPage() ? FALSE : TRUE;
    } else {
        if (const HTREEITEM next = FindNextNavigableItem(item))
            m_pwndPageTree->SelectItem(next);
        *plResult = TRUE;
    }
    m_pwndPageTree->SetFocus();
}

void CVARDOTreePropSheetBase::OnPageTreeSelChanged(NMHDR*, LRESULT* plResult) {
    *plResult = 0;
    if (m_nRefillingPageTreeContent > 0)
        return;
    UpdateCaption();
}

LRESULT CVARDOTreePropSheetBase::OnIsDialogMessage(WPARAM, LPARAM lParam) {
    const MSG* message = reinterpret_cast<const MSG*>(lParam);
    if (message != nullptr && message->message == WM_KEYDOWN && (::GetKeyState(VK_CONTROL) & 0x8000)) {
        const bool shift = (::GetKeyState(VK_SHIFT) & 0x8000) != 0;
        if ((message->wParam == VK_TAB && !shift) || message->wParam == VK_NEXT)
            ActivateNextPage();
        else if (message->wParam == VK_TAB || message->wParam == VK_PRIOR)
            ActivatePreviousPage();
        return TRUE;
    }
    return Default();
}

BOOL CVARDOTreePropSheetBase::PreTranslateMessage(MSG* pMsg) {
    if (!m_bSkipEmptyPages || m_pwndPageTree == nullptr || pMsg->message != WM_KEYDOWN ||
        pMsg->hwnd != m_pwndPageTree->GetSafeHwnd())
        return CPropertySheet::PreTranslateMessage(pMsg);
    const HTREEITEM selected = m_pwndPageTree->GetSelectedItem();
    if (selected == nullptr)
        return TRUE;
    switch (pMsg->wParam) {
    case VK_DOWN:
        SelectNextNavigableItem(selected);
        return TRUE;
    case VK_UP:
        SelectPreviousNavigableItem(selected);
        return TRUE;
    case VK_LEFT:
        StepOut(selected);
        return TRUE;
    case VK_RIGHT:
        StepIn(selected);
        return TRUE;
    default:
        return CPropertySheet::PreTranslateMessage(pMsg);
    }
}

void CVARDOTreePropSheetBase::StepOut(HTREEITEM hItem) {
    if (m_pwndPageTree->GetItemState(hItem, TVIS_EXPANDED) != 0) {
        m_pwndPageTree->Expand(hItem, TVE_COLLAPSE);
        return;
    }
    for (HTREEITEM up = m_pwndPageTree->GetParentItem(hItem); up != nullptr; up = m_pwndPageTree->GetParentItem(up))
        if (m_pwndPageTree->GetItemData(up) != kNoPage) {
            m_pwndPageTree->SelectItem(up);
            return;
        }
}

void CVARDOTreePropSheetBase::StepIn(HTREEITEM hItem) {
    if (m_pwndPageTree->GetItemState(hItem, TVIS_EXPANDED) == 0) {
        m_pwndPageTree->Expand(hItem, TVE_EXPAND);
        return;
    }
    for (HTREEITEM down = m_pwndPageTree->GetChildItem(hItem); down != nullptr;
         down = m_pwndPageTree->GetChildItem(down))
        if (m_pwndPageTree->GetItemData(down) != kNoPage) {
            m_pwndPageTree->SelectItem(down);
            return;
        }
}

void CVARDOTreePropSheetBase::TellOwner() {
    if (auto* owner = dynamic_cast<IVARDOTreeSheetOwner*>(m_pOwnerDialog))
        owner->UpdateButtonsCheck();
}

void CVARDOTreePropSheetBase::AfterSelectionChange() {
    if (!m_bTreeViewMode)
        return;
    SelectCurrentPageTreeItem();
    UpdateCaption();
    TellOwner();
}

// After a page was added or removed (the default handling first): the tree anew.
LRESULT CVARDOTreePropSheetBase::OnPageListChange(WPARAM, LPARAM) {
    const LRESULT result = Default();
    if (m_bTreeViewMode && m_pwndPageTree != nullptr) {
        CVARDOWindowRedrawScope redraw(m_pwndPageTree.get(), true);
        RefillPageTree();
        SelectCurrentPageTreeItem();
    }
    return result;
}

// After the current page was set, by index or by template (the default handling first).
LRESULT CVARDOTreePropSheetBase::OnCurrentPageChange(WPARAM, LPARAM) {
    const LRESULT result = Default();
    AfterSelectionChange();
    return result;
}

void CVARDOTreePropSheetBase::OnDestroy() {
    if (m_pwndPageTree != nullptr && m_pwndPageTree->GetSafeHwnd() != nullptr)
        m_pwndPageTree->DestroyWindow();
    if (m_pFrame != nullptr && m_pFrame->GetFrameWindow()->GetSafeHwnd() != nullptr)
        m_pFrame->GetFrameWindow()->DestroyWindow();
    m_pwndPageTree.reset();
    m_pFrame.reset();
    m_Images.DeleteImageList();
    RemoveAllPageInformation();
    CPropertySheet::OnDestroy();
}
