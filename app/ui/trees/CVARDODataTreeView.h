// The data tree of the left pane: the data objects of the devices. What the workspace document
// asks of it is virtual, so that tests put a recording tree in its place.
#pragma once

#include "afxwin/docview/CTreeView.h"

class CVARDODataTreeView : public CTreeView {
    DECLARE_DYNCREATE(CVARDODataTreeView)
public:
    CVARDODataTreeView();
    ~CVARDODataTreeView() override;

    virtual void SetAllDevicesWithDisconectedImage();

protected:
    DECLARE_MESSAGE_MAP()
};
