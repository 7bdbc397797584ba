// The project tree of the left pane: workspace, projects, buildings and devices. What the
// workspace document asks of it is virtual, so that tests put a recording tree in its place.
#pragma once

#include "afx/CString.h"
#include "app/core/NYXAutoRelease.h"
#include "afxwin/docview/CTreeView.h"

class CVARDOManagerAppCore;
class CVARDOTroviBox;

class CVARDOProjectTreeView : public CTreeView {
    DECLARE_DYNCREATE(CVARDOProjectTreeView)
public:
    CVARDOProjectTreeView();
    ~CVARDOProjectTreeView() override;

    // Asks about saving a modified workspace, empties the tree and the program view's sheets,
    // has the document remove the workspace and disconnects a connected device.
    virtual void CloseWorkspace();
    // Selects the device's item; FALSE when the workspace item is missing.
    virtual BOOL SelectDevicesWithId(const CString& deviceId);
    virtual void SetAllDevicesWithDisconectedImage();
    // Builds the tree again from the document's workspace.
    virtual void UpdateTreeView();
    // The device's item rebuilt from the device, so that a new name shows; FALSE when the tree
    // holds no item of it.
    virtual BOOL ReplaceDevice(NYXAutoRelease<CVARDOTroviBox> device);
    // The tree control's item count; 0 without a window.
    virtual UINT GetItemCount() const;
    // Whether an item is selected; never without a window.
    virtual BOOL HasSelectedItem() const;

    CVARDOManagerAppCore* m_pApp = nullptr;

protected:
    DECLARE_MESSAGE_MAP()
};
