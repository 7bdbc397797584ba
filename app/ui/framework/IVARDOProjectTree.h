// The workspace tree as dialogs and pages see it: what is selected in it, and its rebuild after
// they changed the workspace. The workspace tree view derives from it.
#pragma once

#include "app/ui/framework/IVARDOBrowserTree.h"

class IVARDOProjectTree : public virtual IVARDOBrowserTree {
public:
    virtual BOOL UpdateTreeView() = 0;
    virtual BOOL IsItemSelected() = 0;
    // Selects the device's (router's) item.
    virtual BOOL SelectDevicesWithId(const CString& deviceId) = 0;
    virtual BOOL IsWorkspaceSelected() = 0;
    virtual BOOL IsBuildingSelected() = 0;
    virtual BOOL IsConnectedDeviceRouterSelected() = 0;

protected:
    ~IVARDOProjectTree() override = default;
};
