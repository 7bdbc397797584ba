#include "app/ui/trees/CVARDOProjectTreeView.h"

#include "afxwin/controls/CTreeCtrl.h"
#include "app/model/CVARDOTroviBox.h"

IMPLEMENT_DYNCREATE(CVARDOProjectTreeView, CTreeView)

BEGIN_MESSAGE_MAP(CVARDOProjectTreeView, CTreeView)
END_MESSAGE_MAP()

CVARDOProjectTreeView::CVARDOProjectTreeView() = default;

CVARDOProjectTreeView::~CVARDOProjectTreeView() = default;

void CVARDOProjectTreeView::CloseWorkspace() {}

BOOL CVARDOProjectTreeView::SelectDevicesWithId(const CString&) {
    return FALSE;
}

void CVARDOProjectTreeView::SetAllDevicesWithDisconectedImage() {}

void CVARDOProjectTreeView::UpdateTreeView() {}

BOOL CVARDOProjectTreeView::ReplaceDevice(NYXAutoRelease<CVARDOTroviBox>) {
    return FALSE;
}

UINT CVARDOProjectTreeView::GetItemCount() const {
    return GetSafeHwnd() != nullptr ? GetTreeCtrl().GetCount() : 0;
}

BOOL CVARDOProjectTreeView::HasSelectedItem() const {
    return GetSafeHwnd() != nullptr && GetTreeCtrl().GetSelectedItem() != nullptr;
}
