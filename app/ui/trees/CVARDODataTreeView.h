// The tree on the tab "Daten": the workspace down to the devices, as the project tree shows it,
// and below each device what the program knows from it: its programs with their channels (whose
// image tells whether data was read for them) and, for the connected device, its network and
// global variables. It reads nothing itself: readers fill the model and have it rebuild the
// affected branch. Its commands start the form views' readers for the selected device or
// channel. What the document asks of it is virtual, so that tests put a recording tree in its
// place.
#pragma once

#include "app/core/NYXAutoRelease.h"
#include "app/ui/dataviews/IVARDODataTreeRefill.h"
#include "app/ui/trees/CVARDOBrowserView.h"

class CCmdUI;
class CVARDOBuilding;
class CVARDOChannel;
class CVARDOGlobalVariable;
class CVARDOGlobalVariableFormView;
class CVARDOGraphicFormView;
class CVARDONetworkVariable;
class CVARDONetworkVariableFormView;
class CVARDOProgram;
class CVARDOProject;
class CVARDOTableFormView;
class CVARDOTroviBox;
class CVARDOWorkSpace;

class CVARDODataTreeView : public CVARDOBrowserView, public IVARDODataTreeRefill {
    DECLARE_DYNCREATE(CVARDODataTreeView)
public:
    using Device = NYXAutoRelease<CVARDOTroviBox>;

    CVARDODataTreeView();

    void UpdateAll() override;
    BOOL Initialize() override;

    virtual BOOL UpdateTreeView();
    virtual BOOL DeleteAllItems();
    BOOL UpdateFromConnectedDeviceAllPrograms() override;
    BOOL UpdateFromConnectedDeviceAllNetworkVariables() override;
    BOOL UpdateFromConnectedDeviceAllGlobalVariables() override;
    virtual BOOL SetAllDevicesWithDisconectedImage();
    BOOL DeleteAllProgramsForDeviceWithId(const CString& id);
    BOOL AddEntryWorkspace(CVARDOWorkSpace* workspace);
    BOOL AddEntryProject(HTREEITEM hParent, CVARDOProject* project);
    BOOL AddEntryBuilding(HTREEITEM hParent, CVARDOBuilding* building);
    BOOL AddEntryDevice(HTREEITEM hParent, Device device);
    BOOL AddEntryProgram(const CString& deviceId, CVARDOProgram* program);
    BOOL AddEntryChannel(HTREEITEM hProgram, CVARDOChannel* channel);
    BOOL UpdateNetworkVariables(Device device);
    BOOL UpdateGlobalVariables(Device device);
    BOOL AddEntryNetworkVariableCollection(HTREEITEM hDevice, Device device);
    BOOL AddEntryGlobalVariableCollection(HTREEITEM hDevice, Device device);
    BOOL AddEntryNetworkVariable(HTREEITEM hParent, CVARDONetworkVariable* variable);
    BOOL AddEntryGlobalVariable(HTREEITEM hParent, CVARDOGlobalVariable* variable);
    BOOL DeleteAllNetworkVariablesForDeviceWithId(const CString& id);
    BOOL DeleteAllGlobalVariablesForDeviceWithId(const CString& id);

    // The channel images by type word and read data: bus channels 25/26, channels with read
    // values 5/6, others 17/18; with whether the type has sub-channels.
    struct ChannelLook {
        int image;
        int selectedImage;
        bool subChannels;
    };
    static ChannelLook LookOfChannel(const CVARDOChannel& channel);

    BOOL IsDeviceSelected();
    BOOL IsChannelSelected();
    BOOL IsConnectedDeviceSelected();
    BOOL IsConnectedDeviceWithProgramsSelected();
    BOOL IsChannelWithDataSelected();
    BOOL IsChannelWithGraphicDataSelected();

protected:
    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    void OnInitialUpdate() override;
    void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) override;
    void OnDestroy();
    void OnRButtonUp(UINT nFlags, CPoint point);
    void OnLButtonDblClk(UINT nFlags, CPoint point);
    void OnSelchanged(NMHDR* pNMHDR, LRESULT* pResult);
    void OnSelchanging(NMHDR* pNMHDR, LRESULT* pResult);

    void OnDeviceMeasuredDataRead();
    void OnDeviceNetworkVariableRead();
    void OnDeviceGlobalVariableRead();
    void OnDeviceRemoveReadData();
    void OnDataInTableView();
    void OnViewDataInGraphicView();
    void OnViewSelectedChannelProperty();
    void OnEditClear() {}
    void OnEditClearAll();
    void DeviceMeasuredDataRead(CCmdUI* pCmdUI);
    void OnUpdateConnectedDeviceSelected(CCmdUI* pCmdUI);
    void OnUpdateConnectedDeviceWithPrograms(CCmdUI* pCmdUI);
    void OnUpdateDataInTableView(CCmdUI* pCmdUI);
    void OnUpdateDataInGraphicView(CCmdUI* pCmdUI);
    void OnUpdateChannelSelected(CCmdUI* pCmdUI);
    void OnUpdateSelectedItem(CCmdUI* pCmdUI);
    void OnUpdateEditClearAll(CCmdUI* pCmdUI);
    DECLARE_MESSAGE_MAP()

    CVARDOTableFormView* m_pTableFormView = nullptr;
    CVARDOGraphicFormView* m_pGraphicFormView = nullptr;
    CVARDOGlobalVariableFormView* m_pGlobalVariableFormView = nullptr;
    CVARDONetworkVariableFormView* m_pNetworkVariableFormView = nullptr;

private:
    // The device item of `id` below the root; logs "<where> - Failed to get device item with Id: ".
    HTREEITEM FindDeviceItem(const char* where, const CString& id);
    // Removes the children of the device item of `id` whose type is `type` (with their own).
    BOOL DeleteDeviceChildrenOfType(const char* where, const CString& id, const char* type);
    // The shared steps of the two variable kinds.
    template <class Add> BOOL UpdateVariables(const char* where, Device device, Add&& add);
    template <class Add>
    BOOL UpdateConnectedDeviceVariables(const char* where, const char* kind, const char* type, Add&& add);
    // The device's programs that have channels, each by AddEntryProgram.
    void AddDevicePrograms(const CString& deviceId, CVARDOTroviBox& device);
    // The switch of the right pane; FALSE when it did not switch.
    BOOL ShowMainTab(int index);
    // The channel of the caret item with its id; null when it is none or unknown.
    CVARDOChannel* SelectedChannelWithData(const char* where);
};
