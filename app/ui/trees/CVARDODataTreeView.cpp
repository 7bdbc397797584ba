#include "app/ui/trees/CVARDODataTreeView.h"

IMPLEMENT_DYNCREATE(CVARDODataTreeView, CTreeView)

BEGIN_MESSAGE_MAP(CVARDODataTreeView, CTreeView)
END_MESSAGE_MAP()

CVARDODataTreeView::CVARDODataTreeView() = default;

CVARDODataTreeView::~CVARDODataTreeView() = default;

void CVARDODataTreeView::SetAllDevicesWithDisconectedImage() {}
