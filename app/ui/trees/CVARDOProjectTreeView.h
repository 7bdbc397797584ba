// The tree on the tab "Netzwerk": workspace, projects, buildings, devices and their sub-devices,
// rebuilt from the document's workspace after every change, with the commands that create,
// remove, edit and connect these elements. While a device is connected, selecting the connected
// router or one of its direct sub-devices switches the connection's sub-address and the device
// the program view works on. What the document asks of it is virtual, so that tests put a
// recording tree in its place.
#pragma once

#include "app/core/NYXAutoRelease.h"
#include "app/ui/framework/IVARDOProjectTree.h"
#include "app/ui/trees/CVARDOBrowserView.h"

class CCmdUI;
class CVARDOBuilding;
class CVARDODataTreeView;
class CVARDOProject;
class CVARDOTroviBox;
class CVARDOWorkSpace;

class CVARDOProjectTreeView : public CVARDOBrowserView, public IVARDOProjectTree {
    DECLARE_DYNCREATE(CVARDOProjectTreeView)
public:
    using Device = NYXAutoRelease<CVARDOTroviBox>;

    CVARDOProjectTreeView();

    void UpdateAll() override;
    BOOL Initialize() override;

    // Rebuilds this tree and the data tree from the document's workspace.
    BOOL UpdateTreeView() override;
    // Asks about saving a modified workspace, empties the tree and the program view's sheets,
    // has the document remove the workspace and disconnects a connected device.
    virtual BOOL CloseWorkspace();
    BOOL DeleteAllItems();
    // The workspace device of the same id, and its item, take the given device's name; FALSE when the
    // tree holds no item of it.
    virtual BOOL ReplaceDevice(Device device);
    BOOL SelectDevicesWithId(const CString& deviceId) override;
    virtual BOOL SetAllDevicesWithDisconectedImage();
    void OnNewElement();

    BOOL IsItemSelected() override;
    BOOL IsWorkspaceSelected() override;
    BOOL IsProjectSelected();
    BOOL IsBuildingSelected() override;
    BOOL IsConnectedDeviceRouterSelected() override;
    BOOL IsParentItemIsConnectedDeviceRouter(HTREEITEM hItem);
    BOOL IsConnectedDeviceViaTcpIpSelected();
    BOOL IsConnectedDeviceViaRs485Selected();
    BOOL IsSelectedItemHasChild();

    BOOL AddEntryWorkspace(CVARDOWorkSpace* workspace);
    BOOL AddEntryProject(HTREEITEM hParent, CVARDOProject* project);
    BOOL AddEntryBuilding(HTREEITEM hParent, CVARDOBuilding* building);
    BOOL AddEntryDevice(HTREEITEM hParent, Device device);
    BOOL AddEntrySubDevice(HTREEITEM hParent, Device device);
    BOOL DeleteSelectedItems();
    BOOL DeleteFromSelectedWorkSpaceAllProjects();
    BOOL DeleteFromSelectedProjectAllBuildings();
    BOOL DeleteFromSelectedBuildingAllDevicees();
    BOOL DeleteFromSelectedDeviceAllSubDevicees();
    void RouterReadProgram();
    void DeviceRead();

protected:
    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    void OnInitialUpdate() override;
    void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) override;
    void OnDestroy();
    void OnRButtonUp(UINT nFlags, CPoint point);
    void OnLButtonDblClk(UINT nFlags, CPoint point);
    void OnSelchanged(NMHDR* pNMHDR, LRESULT* pResult);
    void OnSelchanging(NMHDR* pNMHDR, LRESULT* pResult);

    void OnNewBuilding();
    void OnNewDevice();
    void OnProperties();
    void OnClearElement();
    void OnClearAllElements();
    void OnRemoveBuilding();
    void OnRemoveDevice();
    void OnFindDevice();
    void OnConnection();
    void OnDeviceRouterReadProgram();
    void OnDeviceViaTcpIpReadProgram();
    void OnDeviceViaRS485ReadProgram();
    void OnCloseWorkspace();
    void OnNewTroviboxTcpIp() {}
    void OnSearchDevicesViaTcpIp() {}

    void OnUpdateItemSelected(CCmdUI* pCmdUI);
    void OnUpdateProjectSelected(CCmdUI* pCmdUI);
    void OnUpdateBuildingSelected(CCmdUI* pCmdUI);
    void OnUpdateDeviceRouterSelected(CCmdUI* pCmdUI);
    void OnUpdateClearAllElements(CCmdUI* pCmdUI);
    void OnUpdateFindDevice(CCmdUI* pCmdUI);
    void OnUpdateConnection(CCmdUI* pCmdUI);
    void OnUpdateDeviceRouterReadProgram(CCmdUI* pCmdUI);
    void OnUpdateDeviceViaTcpIpReadProgram(CCmdUI* pCmdUI);
    void OnUpdateDeviceViaRs485ReadProgram(CCmdUI* pCmdUI);
    void OnUpdateCloseWorkspace(CCmdUI* pCmdUI);
    void OnUpdateNever(CCmdUI* pCmdUI);
    DECLARE_MESSAGE_MAP()

    // Sets the connection's sub-address; TRUE when the device answered success.
    BOOL SetSubAddress(long address, int routeLine);

    int m_nDeviceCount = 0;
    CVARDODataTreeView* m_pDataTreeView = nullptr;
    HTREEITEM m_hLastSelection = nullptr;

private:
    // The sub-devices of `device` of one kind, each by AddEntrySubDevice.
    BOOL AddSubDevicesOfKind(HTREEITEM hParent, CVARDOTroviBox* device, const char* kind, const char* where);
    // Switches the program view to the selected router or sub-device (OnSelchanged's steps 5, 6).
    void SwitchToSelectedRouter(const CString& id);
    void SwitchToSelectedSubDevice(HTREEITEM hItem, const CString& id, const CString& label);
    void RefreshFormViews();
    // Reads the programs of the caret item's device through `read`; `where` names the caller in logs.
    void ReadCaretPrograms(const char* where, BOOL (IVARDOProgramView::*read)(CString));
    // Removes each child of the selection that `remove` accepts, after `remove` has run.
    template <class Remove> BOOL DeleteChildren(const char* type, Remove&& remove);
};
