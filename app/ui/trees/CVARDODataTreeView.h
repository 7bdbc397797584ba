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
    // The connected device's active and flash channels shown again after its programs were
    // read. The data tree's own work fills it in; until then the tree shows no channels and
    // there is nothing to update.
    virtual BOOL UpdateFromConnectedDeviceAllPrograms() { return TRUE; }

protected:
    DECLARE_MESSAGE_MAP()
};
