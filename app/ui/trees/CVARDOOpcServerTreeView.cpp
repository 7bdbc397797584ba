#include "app/ui/trees/CVARDOOpcServerTreeView.h"

#include "afxwin/controls/CTreeCtrl.h"

IMPLEMENT_DYNCREATE(CVARDOOpcServerTreeView, CTreeView)

BEGIN_MESSAGE_MAP(CVARDOOpcServerTreeView, CTreeView)
END_MESSAGE_MAP()

CVARDOOpcServerTreeView::CVARDOOpcServerTreeView() = default;

CVARDOOpcServerTreeView::~CVARDOOpcServerTreeView() = default;

bool CVARDOOpcServerTreeView::DeleteAllNetworksFromParent() {
    return false;
}

bool CVARDOOpcServerTreeView::AddEntryNetworkCollection(CVARDONetworkCollection*) {
    return false;
}

BOOL CVARDOOpcServerTreeView::UpdateAllChannelFromNetworkWithId(const CString&, CMapStringToPtr&) {
    return FALSE;
}

BOOL CVARDOOpcServerTreeView::UpdateAllChannelFromSubNetworkWithId(const CString&, CMapStringToPtr&) {
    return FALSE;
}

void CVARDOOpcServerTreeView::SetAllDevicesWithDisconectedImage() {}

HTREEITEM CVARDOOpcServerTreeView::GetRootItem() const {
    return GetSafeHwnd() != nullptr ? GetTreeCtrl().GetRootItem() : nullptr;
}

BOOL CVARDOOpcServerTreeView::SetItemText(HTREEITEM item, const CString& text) {
    return GetSafeHwnd() != nullptr && GetTreeCtrl().SetItemText(item, text);
}
