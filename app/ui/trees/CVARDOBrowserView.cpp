#include "app/ui/trees/CVARDOBrowserView.h"

#include "app/ui/framework/CVARDOWindowRedrawScope.h"
#include "app/ui/framework/LoggedSteps.h"
#include "app/ui/framework/IVARDOApplication.h"
#include "app/core/Guard.h"
#include "app/core/Vocabulary.h"
#include "app/document/CVARDOManagerDoc.h"
#include "app/model/CVARDOBuilding.h"
#include "app/model/CVARDOProject.h"
#include "app/model/CVARDOTroviBox.h"
#include "app/model/CVARDOWorkSpace.h"
#include "app/ui/Resource.h"
#include "app/ui/views/IVARDOTreeRegistry.h"
#include "app/ui/views/IVARDOViewsFrame.h"
#include "app/ui/framework/IVARDOProgramView.h"
#include "app/ui/controls/CVARDOTreeItem.h"

#include "afxwin/docview/CFrameWnd.h"
#include "afxwin/gdi/GlobalMemory.h"
#include "afxwin/ole/COleDataSource.h"
#include "afxwin/window/CMenu.h"

#include <cstring>

IMPLEMENT_DYNCREATE(CVARDOBrowserView, CTreeView)

BEGIN_MESSAGE_MAP(CVARDOBrowserView, CTreeView)
ON_WM_LBUTTONDOWN()
ON_WM_RBUTTONDOWN()
ON_WM_SETFOCUS()
ON_WM_DESTROY()
ON_NOTIFY_REFLECT(TVN_BEGINDRAG, OnBeginDrag)
END_MESSAGE_MAP()

namespace {

// The key of an element's id in the tree's map of items.
std::string ItemKey(const CString& id) {
    return std::string(id.GetString(), static_cast<std::size_t>(id.GetLength()));
}

// The project and data trees' strips: 16-pixel images on pure green.
constexpr int kStripImageWidth = 16;
constexpr COLORREF kStripMask = RGB(0, 255, 0);
// What a drag's memory block grows by.
constexpr SIZE_T kDragBlockStep = 4096;

} // namespace

CVARDOBrowserView::CVARDOBrowserView() {
    CVARDOBrowserView::Initialize();
}

CVARDOBrowserView::~CVARDOBrowserView() {
    ResetRecords();
}

void CVARDOBrowserView::UpdateAll() {}

BOOL CVARDOBrowserView::IsDropSource(HTREEITEM hItem) {
    return vardo::Guarded("CVARDOBrowserView::IsDropSource", FALSE, [&]() -> BOOL {
        const CString type = GetItemType(hItem);
        return HasTypeNoCase(type, kDeviceRouter) || HasTypeNoCase(type, kDeviceViaTcpIp) ||
               HasTypeNoCase(type, kDeviceViaRs485) || HasTypeNoCase(type, kChannel);
    });
}

BOOL CVARDOBrowserView::Initialize() {
    return vardo::Guarded("CVARDOBrowserView::Initialize", FALSE, [&]() -> BOOL {
        ResetMapItem();
        ResetRecords();
        if (!vardo::Kept(m_pApp, IVARDOApplication::Running(), "CVARDOBrowserView::Initialize",
                         "Failed to get main application"))
            return FALSE;
        if (!vardo::Kept(m_pDoc, CVARDOManagerDoc::Of(m_pApp), "CVARDOBrowserView::Initialize",
                         "Failed to get main document"))
            return FALSE;
        if (!vardo::Kept(m_pView, CVARDOManagerView::OfDocument(m_pDoc), "CVARDOBrowserView::Initialize",
                         "Failed to get main view"))
            return FALSE;
        m_pTreeCtrl = &GetTreeCtrl();
        return vardo::Kept(m_pMainFrame, IVARDOViewsFrame::Of(m_pApp->MainFrame()), "CVARDOBrowserView::Initialize",
                           "Failed to get main frame");
    });
}

void CVARDOBrowserView::CompleteReferences() {
    m_pTreeCtrl = &GetTreeCtrl();
    if (m_pApp == nullptr)
        m_pApp = IVARDOApplication::Running();
    if (m_pApp == nullptr)
        return;
    if (m_pDoc == nullptr)
        m_pDoc = CVARDOManagerDoc::Of(m_pApp);
    if (m_pMainFrame == nullptr)
        m_pMainFrame = IVARDOViewsFrame::Of(m_pApp->MainFrame());
    GetProgramView();
}

IVARDOProgramView* CVARDOBrowserView::GetProgramView() {
    if (m_pView == nullptr && m_pDoc != nullptr)
        m_pView = CVARDOManagerView::OfDocument(m_pDoc);
    return m_pView != nullptr && m_pDoc != nullptr ? m_pDoc->GetProgramView() : nullptr;
}

NYXAutoRelease<CVARDOTroviBox> CVARDOBrowserView::ConnectedDevice() {
    return GetProgramView() != nullptr ? m_pDoc->GetConnectedUnit().GetDevice() : NYXAutoRelease<CVARDOTroviBox>();
}

BOOL CVARDOBrowserView::IsConnectedDevice(const CString& id) {
    const NYXAutoRelease<CVARDOTroviBox> device = ConnectedDevice();
    return device.get() != nullptr && device->GetId().CompareNoCase(id) == 0;
}

CTreeCtrl* CVARDOBrowserView::GetTree() const {
    return m_pTreeCtrl != nullptr && ::IsWindow(m_pTreeCtrl->GetSafeHwnd()) ? m_pTreeCtrl : nullptr;
}

void CVARDOBrowserView::OnInitialUpdate() {
    vardo::Guarded("CVARDOBrowserView::OnInitialUpdate", [&] {
        CTreeView::OnInitialUpdate();
        m_bInitialUpdate = TRUE;
    });
}

void CVARDOBrowserView::OnUpdate(CView*, LPARAM, CObject*) {}

BOOL CVARDOBrowserView::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) {
    return CWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

HTREEITEM CVARDOBrowserView::AddItem(HTREEITEM hParent, const CString& text, int nImage, int nSelectedImage,
                                     const CString& type, const CString& id) {
    return vardo::Guarded("CVARDOBrowserView::AddItem", static_cast<HTREEITEM>(nullptr), [&]() -> HTREEITEM {
        auto* record = new CVARDOTreeItem(type, id);
        if (m_pTreeCtrl == nullptr) {
            delete record;
            return nullptr;
        }
        m_records.insert(record);
        TVINSERTSTRUCT insert{};
        insert.hParent = hParent;
        insert.hInsertAfter = TVI_LAST;
        insert.item.mask = TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE | TVIF_PARAM;
        insert.item.pszText = const_cast<LPSTR>(text.GetString());
        insert.item.cchTextMax = text.GetLength();
        insert.item.iImage = nImage;
        insert.item.iSelectedImage = nSelectedImage;
        insert.item.lParam = reinterpret_cast<LPARAM>(record);
        HTREEITEM item = m_pTreeCtrl->InsertItem(&insert);
        MapItem(id, item);
        return item;
    });
}

CVARDOTreeItem* CVARDOBrowserView::GetRecord(HTREEITEM hItem) const {
    CTreeCtrl* tree = GetTree();
    if (hItem == nullptr || tree == nullptr)
        return nullptr;
    TVITEM item{};
    item.mask = TVIF_HANDLE | TVIF_PARAM;
    item.hItem = hItem;
    if (!tree->GetItem(&item))
        return nullptr;
    auto* record = reinterpret_cast<CVARDOTreeItem*>(item.lParam);
    return m_records.count(record) != 0 ? record : nullptr;
}

BOOL CVARDOBrowserView::IsKnownItem(HTREEITEM hItem) const {
    CTreeCtrl* tree = GetTree();
    if (hItem == nullptr || tree == nullptr)
        return FALSE;
    TVITEM item{};
    item.mask = TVIF_HANDLE;
    item.hItem = hItem;
    return tree->GetItem(&item);
}

void CVARDOBrowserView::MapItem(const CString& id, HTREEITEM hItem) {
    m_mapItem[ItemKey(id)] = hItem;
}

void CVARDOBrowserView::ForgetMapEntry(const CString& id, HTREEITEM hItem) {
    // A later item with the same id keeps its entry.
    const auto mapped = m_mapItem.find(ItemKey(id));
    if (mapped != m_mapItem.end() && mapped->second == hItem)
        m_mapItem.erase(mapped);
}

void CVARDOBrowserView::DeleteRecord(CVARDOTreeItem* record) {
    if (m_records.erase(record) != 0)
        delete record;
}

BOOL CVARDOBrowserView::RemoveItem(HTREEITEM hItem) {
    return vardo::Guarded("CVARDOBrowserView::RemoveItem", FALSE, [&]() -> BOOL {
        if (m_pTreeCtrl == nullptr) {
            vardo::LogFailure("CVARDOBrowserView::RemoveItem - Invalid tree control");
            return FALSE;
        }
        CTreeCtrl* tree = GetTree();
        if (hItem == nullptr || tree == nullptr)
            return TRUE;
        for (HTREEITEM child = tree->GetChildItem(hItem); child != nullptr;) {
            HTREEITEM next = tree->GetNextSiblingItem(child);
            if (!RemoveItem(child))
                return FALSE;
            child = next;
        }
        if (!IsKnownItem(hItem)) {
            tree->DeleteItem(hItem);
            return TRUE;
        }
        if (CVARDOTreeItem* record = GetRecord(hItem)) {
            ForgetMapEntry(record->GetId(), hItem);
            DeleteRecord(record);
        }
        return tree->DeleteItem(hItem);
    });
}

HTREEITEM CVARDOBrowserView::FindItemById(HTREEITEM hStart, const CString& id, BOOL bRecursive) {
    return vardo::Guarded("CVARDOBrowserView::FindItemById", static_cast<HTREEITEM>(nullptr), [&]() -> HTREEITEM {
        if (HTREEITEM mapped = GetMapItem(id)) {
            // A stale entry (its item went without RemoveItem) must not send callers to a
            // handle the control has forgotten.
            if (IsKnownItem(mapped))
                return mapped;
            ForgetMapEntry(id, mapped);
        }
        if (m_pTreeCtrl == nullptr) {
            vardo::LogFailure("CVARDOBrowserView::FindItemById - Invalid tree control");
            return nullptr;
        }
        if (GetTree() == nullptr)
            return nullptr;
        return WalkForId(hStart, id, bRecursive);
    });
}

HTREEITEM CVARDOBrowserView::WalkForId(HTREEITEM hStart, const CString& id, BOOL bRecursive) {
    CTreeCtrl* tree = GetTree();
    for (HTREEITEM item = hStart; item != nullptr; item = tree->GetNextSiblingItem(item)) {
        CVARDOTreeItem* record = GetRecord(item);
        if (record != nullptr && record->HasId(id)) {
            MapItem(id, item);
            return item;
        }
        if (bRecursive && tree->ItemHasChildren(item))
            if (HTREEITEM found = WalkForId(tree->GetChildItem(item), id, TRUE))
                return found;
    }
    return nullptr;
}

HTREEITEM CVARDOBrowserView::GetMapItem(const CString& id) const {
    const auto mapped = m_mapItem.find(ItemKey(id));
    return mapped != m_mapItem.end() ? mapped->second : nullptr;
}

HTREEITEM CVARDOBrowserView::FindItemByType(HTREEITEM hStart, const CString& type, BOOL bRecursive) {
    return vardo::Guarded("CVARDOBrowserView::FindItemByType", static_cast<HTREEITEM>(nullptr), [&]() -> HTREEITEM {
        return GetTree() != nullptr ? WalkForType(hStart, type, bRecursive) : nullptr;
    });
}

HTREEITEM CVARDOBrowserView::WalkForType(HTREEITEM hStart, const CString& type, BOOL bRecursive) {
    CTreeCtrl* tree = GetTree();
    for (HTREEITEM item = hStart; item != nullptr; item = tree->GetNextSiblingItem(item)) {
        CVARDOTreeItem* record = GetRecord(item);
        if (record != nullptr && record->HasType(type))
            return item;
        if (bRecursive && tree->ItemHasChildren(item))
            if (HTREEITEM found = WalkForType(tree->GetChildItem(item), type, TRUE))
                return found;
    }
    return nullptr;
}

BOOL CVARDOBrowserView::RemoveItemWithId(const CString& id) {
    return vardo::Guarded("CVARDOBrowserView::RemoveItemWithId", FALSE, [&]() -> BOOL {
        if (id.IsEmpty()) {
            vardo::LogFailure("CVARDOBrowserView::RemoveItemWithId - Empty item id");
            return FALSE;
        }
        HTREEITEM item = GetMapItem(id);
        return item == nullptr || RemoveItem(item);
    });
}

BOOL CVARDOBrowserView::SelectItem(HTREEITEM hItem) {
    return vardo::Guarded("CVARDOBrowserView::SelectItem", FALSE, [&]() -> BOOL {
        if (hItem == nullptr) {
            vardo::LogFailure("CVARDOBrowserView::SelectItem - Invalid item");
            return FALSE;
        }
        if (GetTree() == nullptr) {
            vardo::LogFailure("CVARDOBrowserView::SelectItem - Invalid tree control");
            return FALSE;
        }
        m_pTreeCtrl->SelectItem(hItem);
        return TRUE;
    });
}

BOOL CVARDOBrowserView::SelectItemWithId(const CString& id) {
    return vardo::Guarded("CVARDOBrowserView::SelectItemWithId", FALSE, [&]() -> BOOL {
        if (id.IsEmpty()) {
            vardo::LogFailure("CVARDOBrowserView::SelectItemWithId - Empty item ID");
            return FALSE;
        }
        if (m_hRootItem == nullptr) {
            vardo::LogFailure("CVARDOBrowserView::SelectItemWithId - Invalid root item");
            return FALSE;
        }
        if (GetTree() == nullptr) {
            vardo::LogFailure("CVARDOBrowserView::SelectItemWithId - Invalid tree control");
            return FALSE;
        }
        HTREEITEM item = FindItemById(m_hRootItem, id, TRUE);
        if (item == nullptr) {
            vardo::LogFailure("CVARDOBrowserView::SelectItemWithId - Failed to find item with ID: " + id);
            return FALSE;
        }
        return SelectItem(item);
    });
}

void CVARDOBrowserView::DeselectAll() {
    vardo::Guarded("CVARDOBrowserView::DeselectAll", [&] {
        HTREEITEM caret = GetSelectedItem();
        if (caret != nullptr && (m_pTreeCtrl->GetItemState(caret, TVIS_SELECTED) & TVIS_SELECTED) != 0)
            m_pTreeCtrl->SetItemState(caret, 0, TVIS_SELECTED);
    });
}

CString CVARDOBrowserView::GetIDFromItem(HTREEITEM hItem) {
    return vardo::Guarded("CVARDOBrowserView::GetIDFromItem", CString(), [&]() -> CString {
        const CVARDOTreeItem* record = GetRecord(hItem);
        return record != nullptr ? record->GetId() : CString();
    });
}

CString CVARDOBrowserView::GetItemType(HTREEITEM hItem) {
    return vardo::Guarded("CVARDOBrowserView::GetItemType", CString(), [&]() -> CString {
        const CVARDOTreeItem* record = GetRecord(hItem);
        return record != nullptr ? record->GetType() : CString();
    });
}

void CVARDOBrowserView::SetNewItemID(HTREEITEM hItem, const CString& id) {
    vardo::Guarded("CVARDOBrowserView::SetNewItemID", [&] {
        CVARDOTreeItem* record = GetRecord(hItem);
        if (record == nullptr)
            return;
        // The maps follow the record: an entry left under the old id would outlive the record
        // once the item is removed by its new id.
        ForgetMapEntry(record->GetId(), hItem);
        record->SetId(id);
        MapItem(id, hItem);
    });
}

CString CVARDOBrowserView::GetItemText(HTREEITEM hItem) {
    return vardo::Guarded("CVARDOBrowserView::GetItemText", CString(), [&]() -> CString {
        return hItem != nullptr && GetTree() != nullptr ? m_pTreeCtrl->GetItemText(hItem) : CString();
    });
}

void CVARDOBrowserView::SetItemText(HTREEITEM hItem, const CString& text) {
    vardo::Guarded("CVARDOBrowserView::SetItemText", [&] {
        if (hItem != nullptr && GetTree() != nullptr)
            m_pTreeCtrl->SetItemText(hItem, text);
    });
}

void CVARDOBrowserView::SetItemImage(HTREEITEM hItem, int nImage, int nSelectedImage) {
    vardo::Guarded("CVARDOBrowserView::SetItemImage", [&] {
        if (hItem != nullptr && GetTree() != nullptr)
            m_pTreeCtrl->SetItemImage(hItem, nImage, nSelectedImage);
    });
}

void CVARDOBrowserView::SetDeviceImage(HTREEITEM hItem, int nImage, int nSelectedImage) {
    vardo::Guarded("CVARDOBrowserView::SetDeviceImage", [&] {
        SetItemImage(hItem, nImage, nSelectedImage);
        m_bConnectedImage = nSelectedImage == kConnectedImage;
    });
}

UINT CVARDOBrowserView::GetCount() {
    return vardo::Guarded("CVARDOBrowserView::GetCount", 0u,
                          [&] { return GetTree() != nullptr ? m_pTreeCtrl->GetCount() : 0u; });
}

HTREEITEM CVARDOBrowserView::GetSelectedItem() {
    return vardo::Guarded("CVARDOBrowserView::GetSelectedItem", static_cast<HTREEITEM>(nullptr), [&] {
        return GetTree() != nullptr ? m_pTreeCtrl->GetSelectedItem() : static_cast<HTREEITEM>(nullptr);
    });
}

int CVARDOBrowserView::CountChildItem(HTREEITEM hParent) {
    return vardo::Guarded("CVARDOBrowserView::CountChildItem", -1, [&]() -> int {
        if (hParent == nullptr) {
            zuk::LogLine(zuk::CMonitor::Warning, "CVARDOBrowserView::CountChildItem - parent not set");
            return -1;
        }
        int count = 0;
        if (CTreeCtrl* tree = GetTree())
            for (HTREEITEM child = tree->GetChildItem(hParent); child != nullptr;
                 child = tree->GetNextSiblingItem(child))
                ++count;
        return count;
    });
}

void CVARDOBrowserView::ResetMapItem() {
    m_mapItem.clear();
}

void CVARDOBrowserView::ResetRecords() {
    // The items that still point to records lose them: a tree is emptied together with its map.
    for (CVARDOTreeItem* record : m_records)
        delete record;
    m_records.clear();
}

void CVARDOBrowserView::BeginDrag(HTREEITEM hItem) {
    vardo::Guarded("CVARDOBrowserView::BeginDrag", [&] {
        if (GetTree() == nullptr)
            return;
        m_pTreeCtrl->SelectItem(hItem);
        if (!IsDropSource(hItem))
            return;
        const CString id = GetIDFromItem(hItem);
        if (id.IsEmpty())
            return;
        const SIZE_T length = static_cast<SIZE_T>(id.GetLength());
        const SIZE_T size = (length / kDragBlockStep + 1) * kDragBlockStep;
        HGLOBAL memory = ::GlobalAlloc(GMEM_SHARE | GMEM_MOVEABLE | GMEM_ZEROINIT, size);
        if (memory == nullptr)
            return;
        std::memcpy(::GlobalLock(memory), id.GetString(), length);
        ::GlobalUnlock(memory);
        auto* source = new COleDataSource;
        source->CacheGlobalData(CF_TEXT, memory);
        source->DoDragDrop(DROPEFFECT_COPY | DROPEFFECT_MOVE | DROPEFFECT_LINK);
        delete source;
    });
}

void CVARDOBrowserView::OnBeginDrag(NMHDR* pNMHDR, LRESULT* pResult) {
    BeginDrag(reinterpret_cast<NMTREEVIEW*>(pNMHDR)->itemNew.hItem);
    *pResult = 0;
}

HTREEITEM CVARDOBrowserView::ItemAtPoint(CPoint point) const {
    CTreeCtrl* tree = GetTree();
    if (tree == nullptr)
        return nullptr;
    UINT flags = 0;
    HTREEITEM item = tree->HitTest(point, &flags);
    return item != nullptr && (flags & TVHT_ONITEM) != 0 ? item : nullptr;
}

void CVARDOBrowserView::OnLButtonDown(UINT nFlags, CPoint point) {
    vardo::Guarded("CVARDOBrowserView::OnLButtonDown", [&] {
        if (m_pTreeCtrl == nullptr) {
            vardo::LogFailure("CVARDOBrowserView::OnLButtonDown - Invalid tree control");
            return;
        }
        HTREEITEM item = ItemAtPoint(point);
        if (item != nullptr && !m_bConnectedImage) {
            m_pTreeCtrl->SelectDropTarget(item);
            m_pTreeCtrl->SelectItem(item);
        }
        CTreeView::OnLButtonDown(nFlags, point);
        SetActiveFrameView();
    });
}

void CVARDOBrowserView::OnRButtonDown(UINT, CPoint point) {
    // No default processing: the control's own right click would move the selection back.
    vardo::Guarded("CVARDOBrowserView::OnRButtonDown", [&] {
        if (m_pTreeCtrl == nullptr) {
            vardo::LogFailure("CVARDOBrowserView::OnRButtonDown - Invalid tree control");
            return;
        }
        if (HTREEITEM item = ItemAtPoint(point)) {
            m_pTreeCtrl->SelectDropTarget(item);
            m_pTreeCtrl->SelectItem(item);
        }
        SetActiveFrameView();
    });
}

void CVARDOBrowserView::OnSetFocus(CWnd* pOldWnd) {
    vardo::Guarded("CVARDOBrowserView::OnSetFocus", [&] {
        CTreeView::OnSetFocus(pOldWnd);
        SetActiveFrameView();
    });
}

void CVARDOBrowserView::SetActiveFrameView() {
    // The main frame as the window that holds this view: a frame that is going (its creation
    // failed) may still hand the focus around while the application names it.
    CWnd* top = GetTopLevelParent();
    auto* frame = dynamic_cast<IVARDOMainFrame*>(top) != nullptr ? dynamic_cast<CFrameWnd*>(top) : nullptr;
    if (frame != nullptr && ::IsWindow(frame->GetSafeHwnd()))
        frame->SetActiveView(this, TRUE);
}

void CVARDOBrowserView::TrackContextMenu(UINT menuId, CPoint point) {
    CMenu menu;
    if (!menu.LoadMenu(menuId))
        return;
    CMenu* popup = menu.GetSubMenu(0);
    if (popup == nullptr)
        return;
    ClientToScreen(&point);
    CWnd* owner = AfxGetMainWnd();
    popup->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, point.x, point.y, owner != nullptr ? owner : this);
}

BOOL CVARDOBrowserView::Confirm(UINT questionId) {
    return IVARDOProgramView::AskYesNo(questionId, this);
}

int CVARDOBrowserView::CreateTree(LPCREATESTRUCT lpCreateStruct, UINT strip) {
    if (CTreeView::OnCreate(lpCreateStruct) == -1)
        return -1;
    CompleteReferences();
    if (strip != 0 && m_ImageList.Create(strip, kStripImageWidth, 1, kStripMask))
        GetTreeCtrl().SetImageList(&m_ImageList, TVSIL_NORMAL);
    return 0;
}

UINT CVARDOBrowserView::WorkspaceStrip() const {
    return m_pApp != nullptr && m_pApp->IsTBQEdition() ? IDB_VARDO_TREE_TBQ : IDB_VARDO_TREE;
}

BOOL CVARDOBrowserView::EmptyTree() {
    if (CTreeCtrl* tree = GetTree())
        tree->DeleteAllItems();
    SetRootItem(nullptr);
    ResetMapItem();
    ResetRecords();
    return TRUE;
}

bool CVARDOBrowserView::Refused(const CString& prefix, const char* failure) {
    if (failure != nullptr)
        vardo::LogFailure(prefix + failure);
    return failure != nullptr;
}

HTREEITEM CVARDOBrowserView::AddWorkspaceRoot(const char* className, CVARDOWorkSpace* workspace) {
    const CString prefix = vardo::Where(className, "AddEntryWorkspace") + " - ";
    const char* failure = workspace == nullptr             ? "Invalid workspace"
                          : workspace->GetId().IsEmpty()   ? "Empty workspace ID"
                          : workspace->GetName().IsEmpty() ? "Empty workspace name"
                                                           : nullptr;
    if (Refused(prefix, failure))
        return nullptr;
    EnableWindow(TRUE);
    ModifyStyle(0, TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT);
    if (m_hRootItem == nullptr)
        SetRootItem(AddItem(TVI_ROOT, WorkspaceLabel(workspace->GetName(), workspace->GetCountProjects()), 0, 0,
                            kWorkspace, workspace->GetId()));
    if (m_hRootItem == nullptr)
        vardo::LogFailure(prefix + "Failed to create workspace item");
    return m_hRootItem;
}

BOOL CVARDOBrowserView::AddWorkspaceWithProjects(const char* className, CVARDOWorkSpace* workspace,
                                                 const std::function<void(CVARDOProject*)>& addProject) {
    if (AddWorkspaceRoot(className, workspace) == nullptr)
        return FALSE;
    // The tree is laid out and painted once, when it is whole: an item made visible while it
    // fills costs a layout of every item inserted so far.
    const CVARDOWindowRedrawScope quiet(m_pTreeCtrl, true);
    for (CVARDOProject* project : workspace->ProjectsInPositionOrder())
        addProject(project);
    return TRUE;
}

int CVARDOBrowserView::CreateWorkspaceTree(const char* className, LPCREATESTRUCT lpCreateStruct) {
    const CString where = vardo::Where(className, "OnCreate");
    return vardo::Guarded(where.GetString(), -1, [&]() -> int { return CreateTree(lpCreateStruct, WorkspaceStrip()); });
}

void CVARDOBrowserView::StartWorkspaceTree() {
    CVARDOBrowserView::OnInitialUpdate();
    EnableWindow(TRUE);
    CompleteReferences();
}

BOOL CVARDOBrowserView::EnableWorkspaceTree(const char* className) {
    const CString where = vardo::Where(className, "Initialize");
    return vardo::Guarded(where.GetString(), FALSE, [&]() -> BOOL {
        if (::IsWindow(GetSafeHwnd()))
            EnableWindow(TRUE);
        return TRUE;
    });
}

void CVARDOBrowserView::RebuildWorkspaceTree(const char* className, const std::function<void()>& rebuild) {
    const CString where = vardo::Where(className, "UpdateAll");
    vardo::Guarded(where.GetString(), [&] {
        rebuild();
        if (::IsWindow(GetSafeHwnd()))
            Invalidate(TRUE);
    });
}

BOOL CVARDOBrowserView::EmptyWorkspaceTree(const char* className) {
    const CString where = vardo::Where(className, "DeleteAllItems");
    return vardo::Guarded(where.GetString(), FALSE, [&] { return EmptyTree(); });
}

void CVARDOBrowserView::DestroyWorkspaceTree(const char* className, const std::function<BOOL()>& deleteAll) {
    const CString where = vardo::Where(className, "OnDestroy");
    vardo::Guarded(where.GetString(), [&] {
        if (IVARDOTreeRegistry* trees = IVARDOTreeRegistry::Of(m_pApp))
            trees->ForgetTreeView(this);
        if (!deleteAll()) {
            vardo::LogFailure(where + " - Failed to delete all items");
            return;
        }
        CVARDOBrowserView::OnDestroy();
    });
}

BOOL CVARDOBrowserView::ShowAllDevicesDisconnected(const char* className, int image, int selectedImage) {
    const CString where = vardo::Where(className, "SetAllDevicesWithDisconectedImage");
    return vardo::Guarded(where.GetString(), FALSE, [&]() -> BOOL {
        if (GetTree() == nullptr || m_hRootItem == nullptr)
            return TRUE;
        if (!HasTypeNoCase(GetItemType(m_hRootItem), kWorkspace)) {
            vardo::LogFailure(where + " - Invalid workspace item");
            return TRUE;
        }
        ForEachRouterItem([&](HTREEITEM device) {
            SetDeviceImage(device, image, selectedImage);
            return true;
        });
        return TRUE;
    });
}

CString CVARDOBrowserView::WorkspaceLabel(const CString& name, int projects) {
    CString label;
    label.Format("%s \"%s\": %i %s", vardo::LoadText(IDS_VARDO_WORKSPACE).GetString(), name.GetString(), projects,
                 vardo::LoadText(projects < 2 ? IDS_VARDO_TREE_PROJECT : IDS_VARDO_TREE_PROJECTS).GetString());
    return label;
}

CString CVARDOBrowserView::CountLabel(const CString& name, int count, UINT word) {
    CString label;
    label.Format("%s: %i %s", name.GetString(), count, vardo::LoadText(word).GetString());
    return label;
}

BOOL CVARDOBrowserView::IsSelectedType(const char* type) {
    HTREEITEM caret = GetSelectedItem();
    return caret != nullptr && HasTypeNoCase(GetItemType(caret), type);
}

BOOL CVARDOBrowserView::IsSelectedItem() {
    return GetSelectedItem() != nullptr;
}

BOOL CVARDOBrowserView::IsDeviceRouterSelected() {
    return IsSelectedType(kDeviceRouter);
}

BOOL CVARDOBrowserView::IsDeviceViaTcpIpSelected() {
    return IsSelectedType(kDeviceViaTcpIp);
}

BOOL CVARDOBrowserView::IsDeviceViaRs485Selected() {
    return IsSelectedType(kDeviceViaRs485);
}

BOOL CVARDOBrowserView::HasTypeNoCase(const CString& itemType, const char* type) {
    return !itemType.IsEmpty() && itemType.CompareNoCase(type) == 0;
}

void CVARDOBrowserView::OnItemexpanded(NMHDR* pNMHDR, LRESULT* pResult) {
    *pResult = 0;
    const auto* info = reinterpret_cast<NMTREEVIEW*>(pNMHDR);
    const CVARDOTreeItem* record = GetRecord(info->itemNew.hItem);
    if ((info->itemNew.state & TVIS_EXPANDEDONCE) == 0 || record == nullptr || !record->HasType(kBuilding))
        return;
    CVARDOWorkSpace* workspace = m_pDoc != nullptr ? m_pDoc->GetWorkSpace() : nullptr;
    if (CVARDOBuilding* building = workspace != nullptr ? workspace->GetBuildingWithId(record->GetId()) : nullptr)
        building->SetExpanded((info->itemNew.state & TVIS_EXPANDED) != 0);
}

void CVARDOBrowserView::OnDestroy() {
    vardo::Guarded("CVARDOBrowserView::OnDestroy", [&] {
        // The main frame, whose active view this tree made itself, must not keep it.
        if (auto* frame = dynamic_cast<CFrameWnd*>(GetTopLevelParent());
            frame != nullptr && frame->GetActiveView() == this)
            frame->SetActiveView(nullptr, FALSE);
        ResetMapItem();
        ResetRecords();
        if (GetTree() != nullptr)
            m_pTreeCtrl->DeleteAllItems();
        m_ImageList.DeleteImageList();
    });
    CTreeView::OnDestroy();
}
