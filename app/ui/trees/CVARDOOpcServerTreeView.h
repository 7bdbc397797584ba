// The tree on the tab "OPC-Server": the document's network collection that the OPC server
// program publishes, with each network's data points grouped by kind and its sub-networks; it
// follows additions and removals, offers the lookups of the document, the main frame and the
// device search, and controls the OPC server program. On this platform there is no OPC server
// program and no OPC Data Access: starting is refused with the program's message, the process
// check and the stop work on processes of the server's program name, and the configuration
// file is exported and imported as the server would read it. What the document asks of it is
// virtual, so that tests put a recording tree in its place.
#pragma once

#include "afx/CMapStringToPtr.h"
#include "afx/CMapStringToString.h"
#include "app/core/CVARDOProcessDiagnostic.h"
#include "app/ui/framework/IVARDOOpcServerTree.h"
#include "app/ui/trees/CVARDOBrowserView.h"
#include "app/ui/trees/OpcDataAccess.h"
#include "com/CComPtr.h"
#include "win/Process.h"

#include <memory>

class CCmdUI;
class CVARDOChannel;
class CVARDONetwork;
class CVARDONetworkCollection;
class CVARDOOpcServerInfo;
class CVARDOSubNetwork;

class CVARDOOpcServerTreeView : public CVARDOBrowserView, public IVARDOOpcServerTree {
    DECLARE_DYNCREATE(CVARDOOpcServerTreeView)
public:
    // The data point type word (IDS_VARDO_OPC_CHANNEL_TYPE).
    static CString ChannelType();

    CVARDOOpcServerTreeView();
    ~CVARDOOpcServerTreeView() override;

    void UpdateAll() override;
    // Each time the tab is shown: whether the OPC server program is installed.
    BOOL Initialize() override;

    BOOL DeleteAllNetworksFromParent() override;
    BOOL AddEntryNetworkCollection(CVARDONetworkCollection* collection) override;
    BOOL UpdateAllChannelFromNetworkWithId(const CString& networkId, CMapStringToPtr& channels) override;
    BOOL UpdateAllChannelFromSubNetworkWithId(const CString& subNetworkId, CMapStringToPtr& channels) override;
    // The root item and its text, as the tree's own members give and set them.
    HTREEITEM NetworksRoot() const override { return GetRootItem(); }
    void SetNetworksCaption(const CString& text) override { SetItemText(GetRootItem(), text); }
    virtual BOOL SetAllDevicesWithDisconectedImage();
    // A network item's entry in the network map moves to the new id too.
    void SetNewItemID(HTREEITEM hItem, const CString& id) override;
    void AddNetworkFromSearch(CVARDONetwork* network) override;
    BOOL ReplaceNetwork(CVARDONetwork* network) override;
    CVARDONetwork* GetNetworkWithMac(const CString& mac) override;
    CVARDONetwork* GetNetworkWithId(const CString& id);

    BOOL UpdateTreeViewFromWorkSpace();
    BOOL DeleteAllNetworks();
    BOOL DeleteSelectedItems();
    BOOL DeleteFromSelectedNetworkAllSubNetworks();
    BOOL DeleteAllChannelFromNetworkWithId(const CString& networkId);
    BOOL DeleteAllChannelFromSubNetworkWithId(const CString& subNetworkId);
    BOOL DeleteAllChannelTreeItemsFromNetworkWithId(const CString& networkId);
    BOOL AddEntryNetwork(HTREEITEM hParent, CVARDONetwork* network);
    BOOL UpdateEntryNetwork(HTREEITEM hNetwork, CVARDONetwork* network);
    BOOL AddEntrySubNetwork(HTREEITEM hParent, CVARDOSubNetwork* subNetwork);
    BOOL AddEntryChannel(HTREEITEM hParent, CVARDOChannel* channel);

    BOOL IsNetworksSelected();
    BOOL IsTroviBoxRouterSelected();
    BOOL IsTroviBoxViaTcpIpSelected();
    BOOL IsTroviBoxViaRs485Selected();
    BOOL IsChannelSelected();
    BOOL IsConnectedTroviBoxRouterSelected();
    BOOL IsTroviBoxRouterSelectedWithSubnetworks();
    BOOL IsSelectedItemHasChild();
    BOOL IsSelectedItemHasChildChannel();
    // No workspace, or one without a router device.
    BOOL IsWorkspaceEmpty();
    // An active network of the map with at least one data point of any kind.
    BOOL IsNetworksForExport();
    // Data point id -> label of every data point one level below the children of `hItem`;
    // FALSE without an item.
    BOOL GetFromSelectedNetworkAllChannelId(HTREEITEM hItem, CMapStringToString& ids);

    // ---- the OPC server program ----
    BOOL OpcServerStartTimer();
    BOOL OpcServerStopTimer();
    BOOL OpcServerStart();
    BOOL OpcServerStop();
    BOOL OpcStartStopAVI(BOOL bPlay);
    BOOL CreateInstanceFromOpcDaServer();
    CVARDOOpcServerInfo* GetOpcServerStatus() override;
    // The record's twelve fields from a status block; `stateText` takes the state's text and
    // keeps the previous one for a state the standard does not name.
    static void FillStatusRecord(const OPCSERVERSTATUS& status, const CString& serverName, CVARDOOpcServerInfo& record,
                                 CString& stateText);
    // The configuration file beside the server program: "<folder><server name>.config.xml";
    // empty (logged with `where`) when the folder does not exist.
    CString ConfigFilePath(const char* where);

    int GetServerState() const { return m_nServerState; }
    BOOL IsServerCheckRunning() const { return m_nTimer != 0; }
    const CString& GetServerName() const { return m_strServerName; }
    BOOL IsOpcInstalled() const { return m_bOpcInstalled; }

protected:
    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    void OnInitialUpdate() override;
    void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) override;
    void OnDestroy();
    void OnTimer(UINT_PTR nIDEvent);
    void OnRButtonUp(UINT nFlags, CPoint point);
    void OnLButtonDblClk(UINT nFlags, CPoint point);
    void OnSelchanged(NMHDR* pNMHDR, LRESULT* pResult);
    void OnSelchanging(NMHDR* pNMHDR, LRESULT* pResult);

    void OnNewElement();
    void OnNewTroviboxTcpIp();
    void OnClearElement();
    void OnClearAllElements();
    void OnClearAllSubnetworks();
    void OnFindNetwork();
    void OnNewNetwork();
    void OnReadNetworkFromWorkspace();
    void OnImportNetworkFromFile();
    void OnExportNetworksInFile();
    void OnTroviBoxOpcChoiceChannel();
    void OnTroviBoxOpcRemoveAllChannel();
    void OnOpcChannelProperty();
    void OnOpcServerProperty();
    void OnOpcServerStartStop();
    void OnOpcServerUpdateConfig();
    void OnEditSelectedElementProperty();
    void OnConnection();
    void OnNetworkActive();
    void OnNetworkVariablesUpdate();
    void OnUpdateNewElement(CCmdUI* pCmdUI);
    void OnUpdateNewTroviboxTcpIp(CCmdUI* pCmdUI);
    void OnUpdateSelectedItem(CCmdUI* pCmdUI);
    void OnUpdateClearAllElements(CCmdUI* pCmdUI);
    void OnUpdateClearAllSubnetworks(CCmdUI* pCmdUI);
    void OnUpdateOpcInstalled(CCmdUI* pCmdUI);
    void OnUpdateReadNetworkFromWorkspace(CCmdUI* pCmdUI);
    void OnUpdateExportNetworksInFile(CCmdUI* pCmdUI);
    void OnUpdateConnectedRouterSelected(CCmdUI* pCmdUI);
    void OnUpdateRemoveAllChannel(CCmdUI* pCmdUI);
    void OnUpdateChannelSelected(CCmdUI* pCmdUI);
    void OnUpdateServerRunning(CCmdUI* pCmdUI);
    void OnUpdateNetworkSelected(CCmdUI* pCmdUI);
    DECLARE_MESSAGE_MAP()

    UINT_PTR m_nTimer = 0;
    DWORD m_dwServerProcessId = 0;
    std::unique_ptr<CVARDOOpcServerInfo> m_pServerInfo;
    CVARDOProcessDiagnostic m_processDiagnostic;
    CString m_strServerState;
    CString m_strServerName;
    CString m_strServerExe;
    int m_nServerState = 0;
    BOOL m_bOpcInstalled = FALSE;
    CComPtr<IOPCServer> m_pSecondServer;
    CComPtr<IOPCServer> m_pFirstServer;
    CMapStringToPtr m_mapNetwork{10};

private:
    CVARDONetworkCollection* Collection();
    // The group item of one kind with its data points; nothing for an empty kind.
    void AddGroup(HTREEITEM hNetwork, int kind, CVARDONetwork& network);
    // The data point children of `hItem`, each with its own.
    void RemoveChannelChildren(HTREEITEM hItem);
    // The sub-network that holds the data point `hChannel`: its parent when that is a
    // sub-network item, else its grandparent; null for a data point of a network group.
    HTREEITEM SubNetworkItemOfChannel(HTREEITEM hChannel);
    // The selected data point in the (sub-)network that holds it, with that network's name and
    // connection type; null, with the step that failed logged, when it is not found.
    CVARDOChannel* SelectedChannelOfNetwork(CString& networkName, CString& networkType);
    BOOL DeleteSelectedChannel(HTREEITEM hChannel, const CString& id);
    BOOL IsTypeSelected(const CString& type);
    CComPtr<IOPCServer>& EditionServer();
    BOOL IsFirstEdition() const;
    // The process check of the timer: state and animation follow whether the server runs.
    void CheckServerProcess();
    // Ends the server process that runs under the user, found by its exact program name.
    BOOL EndServerProcess();
    void ServerStopped();
};
