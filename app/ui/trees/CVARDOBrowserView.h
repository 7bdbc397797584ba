// The common base of the three trees of the left pane. Each item carries a record with its type
// word and the id of the model object it shows; two maps find an object's item and record by
// id, so that callers keep ids and never handles across rebuilds. Devices and channels are
// dragged as their id in CF_TEXT. The base builds no tree: the derived views insert through
// AddItem and rebuild in UpdateAll.
#pragma once

#include "app/core/NYXAutoRelease.h"
#include "afx/CString.h"
#include "afxwin/controls/CImageList.h"
#include "afxwin/docview/CTreeView.h"
#include "app/ui/framework/IVARDOBrowserTree.h"

#include <functional>
#include <set>
#include <string>
#include <unordered_map>

class IVARDOViewsFrame;
class CVARDOProject;
class CVARDOWorkSpace;
class IVARDOApplication;
class CVARDOManagerDoc;
class CVARDOManagerView;
class CVARDOTreeItem;
class CVARDOTroviBox;
class IVARDOProgramView;

class CVARDOBrowserView : public CTreeView, public virtual IVARDOBrowserTree {
    DECLARE_DYNCREATE(CVARDOBrowserView)
public:
    // The item type words.
    static constexpr const char* kWorkspace = "WORKSPACE";
    static constexpr const char* kProject = "PROJECT";
    static constexpr const char* kBuilding = "BUILDING";
    static constexpr const char* kDeviceRouter = "DEVICE_ROUTER";
    static constexpr const char* kDeviceViaTcpIp = "DEVICE_VIA_TCPIP";
    static constexpr const char* kDeviceViaRs485 = "DEVICE_VIA_RS485";
    static constexpr const char* kChannel = "CHANNEL";
    static constexpr const char* kProgram = "PROGRAM";
    static constexpr const char* kGlobalVariables = "GLOBAL_VARIABLES";
    static constexpr const char* kGlobalVariable = "GLOBAL_VARIABLE";
    static constexpr const char* kNetworkVariables = "NETWORK_VARIABLES";
    static constexpr const char* kNetworkVariable = "NETWORK_VARIABLE";
    static constexpr const char* kNetworks = "NETWORKS";
    static constexpr const char* kStandardChannel = "STANDARD_CHANNEL";
    static constexpr const char* kProgramChannel = "PROGRAM_CHANNEL";
    static constexpr const char* kNetworkChannels = "NETWORK_CHANNELS";
    static constexpr const char* kRelayChannel = "RELAY_CHANNEL";
    // The selected image that marks the connected device.
    static constexpr int kConnectedImage = 8;

    CVARDOBrowserView();
    ~CVARDOBrowserView() override;

    // Rebuilds the tree from the model; nothing in the base.
    virtual void UpdateAll();
    // Devices and channels may be dragged (type words without regard to case).
    virtual BOOL IsDropSource(HTREEITEM hItem);
    // Fetches application, document, program view, tree control and main frame.
    virtual BOOL Initialize();

    HTREEITEM AddItem(HTREEITEM hParent, const CString& text, int nImage, int nSelectedImage, const CString& type,
                      const CString& id);
    BOOL RemoveItem(HTREEITEM hItem);
    // The mapped item while the control still knows it; otherwise a walk from hStart.
    HTREEITEM FindItemById(HTREEITEM hStart, const CString& id, BOOL bRecursive);
    HTREEITEM GetMapItem(const CString& id) const;
    HTREEITEM FindItemByType(HTREEITEM hStart, const CString& type, BOOL bRecursive);
    BOOL RemoveItemWithId(const CString& id);
    BOOL SelectItem(HTREEITEM hItem) override;
    BOOL SelectItemWithId(const CString& id);
    // The caret item loses its selected state; it stays the caret.
    void DeselectAll() override;
    CString GetIDFromItem(HTREEITEM hItem) override;
    CString GetItemType(HTREEITEM hItem);
    // Gives the item's record the new id, and moves the item's map entries to it.
    virtual void SetNewItemID(HTREEITEM hItem, const CString& id);
    CString GetItemText(HTREEITEM hItem);
    virtual void SetItemText(HTREEITEM hItem, const CString& text);
    void SetItemImage(HTREEITEM hItem, int nImage, int nSelectedImage);
    // As SetItemImage; the connected-image flag follows whether the selected image is 8.
    void SetDeviceImage(HTREEITEM hItem, int nImage, int nSelectedImage);
    virtual UINT GetCount();
    HTREEITEM GetSelectedItem() override;
    // -1 for a null parent.
    int CountChildItem(HTREEITEM hParent);
    void ResetMapItem();
    void ResetRecords();
    void BeginDrag(HTREEITEM hItem);

    // The tree has a caret item; the caret item is a device of the workspace's kind.
    BOOL IsSelectedItem();
    BOOL IsDeviceRouterSelected();
    BOOL IsDeviceViaTcpIpSelected();
    BOOL IsDeviceViaRs485Selected();

    // Virtual, so that the document's tests put a recording tree in its place.
    virtual HTREEITEM GetRootItem() const { return m_hRootItem; }
    BOOL IsConnectedImage() const { return m_bConnectedImage; }
    BOOL IsInitialUpdateDone() const { return m_bInitialUpdate; }
    // The first failed check of what is to be added, when there is one (`failure` not null):
    // logged as `prefix` followed by it, and true.
    static bool Refused(const CString& prefix, const char* failure);

    // The trees are views of the document for its hints; its commands stay with the frame and
    // the program view, which took them before the trees joined.
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;

protected:
    void OnInitialUpdate() override;
    // A tree follows only the hints it names, and repaints for none of the others.
    void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) override;
    void OnDraw(CDC*) override {}
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnRButtonDown(UINT nFlags, CPoint point);
    void OnSetFocus(CWnd* pOldWnd);
    void OnDestroy();
    void OnBeginDrag(NMHDR* pNMHDR, LRESULT* pResult);
    // A building expanded or collapsed by hand stores the state in the workspace (its value
    // EXPANDED), which the next rebuild applies. The derived views map it.
    void OnItemexpanded(NMHDR* pNMHDR, LRESULT* pResult);
    DECLARE_MESSAGE_MAP()

    // Whatever the constructor could not fetch yet (the main frame and the program view come
    // after the trees' construction at start-up); derived views call it when their window exists.
    void CompleteReferences();
    // The document's program view, fetched once it exists, through its interface.
    IVARDOProgramView* GetProgramView();
    // The device the program view works on (the connected one), or an empty holder.
    NYXAutoRelease<CVARDOTroviBox> ConnectedDevice();
    // That device has the id (without regard to case).
    BOOL IsConnectedDevice(const CString& id);
    // The tree control when its window exists.
    CTreeCtrl* GetTree() const;
    // The item whose icon, label or state icon lies at the point; null elsewhere.
    HTREEITEM ItemAtPoint(CPoint point) const;
    // The caret item's type is `type` (without regard to case).
    BOOL IsSelectedType(const char* type);
    static BOOL HasTypeNoCase(const CString& itemType, const char* type);
    // Makes this view the main frame's active view, so that menu and tool-bar commands reach it.
    void SetActiveFrameView();
    // The first popup of `menuId` at the client point, owned by the main window so that the
    // chosen command is routed through the main frame.
    void TrackContextMenu(UINT menuId, CPoint point);
    // The message dialog's question with "Ja" and "Nein"; TRUE when answered "Ja".
    BOOL Confirm(UINT questionId);
    void SetRootItem(HTREEITEM hItem) { m_hRootItem = hItem; }
    CVARDOTreeItem* GetRecord(HTREEITEM hItem) const;
    // The window's creation with the references and, when `strip` is not 0, the image list of
    // that strip (16-pixel images on RGB(0, 255, 0)) as the normal image list.
    int CreateTree(LPCREATESTRUCT lpCreateStruct, UINT strip);
    // The strip of the project and data trees by edition.
    UINT WorkspaceStrip() const;
    // The tree emptied with its root, maps and records.
    BOOL EmptyTree();
    // The workspace item as the root of the project and data trees, after the checks whose
    // failures are logged as "<className>::AddEntryWorkspace - ..."; null after a failure.
    HTREEITEM AddWorkspaceRoot(const char* className, CVARDOWorkSpace* workspace);
    // That root and below it each project of the workspace through `addProject`; FALSE when the
    // root could not be made.
    BOOL AddWorkspaceWithProjects(const char* className, CVARDOWorkSpace* workspace,
                                  const std::function<void(CVARDOProject*)>& addProject);
    // The members the project and data trees share, each guarded under "<className>::<member>":
    // OnCreate with the workspace strip, Initialize enabling the window once it exists, and
    // UpdateAll's `rebuild` followed by a repaint.
    int CreateWorkspaceTree(const char* className, LPCREATESTRUCT lpCreateStruct);
    // OnInitialUpdate's start in the project and data trees: the base's, then the window enabled
    // and the references completed.
    void StartWorkspaceTree();
    BOOL EnableWorkspaceTree(const char* className);
    void RebuildWorkspaceTree(const char* className, const std::function<void()>& rebuild);
    // DeleteAllItems of the project and data trees: EmptyTree, guarded under "<className>::DeleteAllItems".
    BOOL EmptyWorkspaceTree(const char* className);
    // OnDestroy of the project and data trees, guarded under "<className>::OnDestroy": the application
    // forgets the tree, `deleteAll` empties it and the base's OnDestroy follows; a failed emptying is
    // logged as "<className>::OnDestroy - Failed to delete all items" and ends it there.
    void DestroyWorkspaceTree(const char* className, const std::function<BOOL()>& deleteAll);
    // SetAllDevicesWithDisconectedImage of the project and data trees: each device item of the
    // workspace with the images of a device without connection, after the check of the root
    // logged as "<className>::SetAllDevicesWithDisconectedImage - Invalid workspace item".
    BOOL ShowAllDevicesDisconnected(const char* className, int image, int selectedImage);
    // The workspace item's label: "Arbeitsbereich "<name>": <n> Projekt(e)".
    static CString WorkspaceLabel(const CString& name, int projects);
    // "<name>: <n> <word>", the label of projects and buildings.
    static CString CountLabel(const CString& name, int count, UINT word);
    // `visit` (returning false to stop) with each device item of the workspace tree: the root's
    // projects, their buildings, their devices, each level while the items are of its type;
    // sub-devices are not visited.
    template <class Visit> void ForEachRouterItem(Visit&& visit) {
        CTreeCtrl* tree = GetTree();
        if (tree == nullptr || m_hRootItem == nullptr)
            return;
        auto isType = [&](HTREEITEM item, const char* type) { return HasTypeNoCase(GetItemType(item), type); };
        for (HTREEITEM project = tree->GetChildItem(m_hRootItem); project != nullptr && isType(project, kProject);
             project = tree->GetNextSiblingItem(project))
            for (HTREEITEM building = tree->GetChildItem(project); building != nullptr && isType(building, kBuilding);
                 building = tree->GetNextSiblingItem(building))
                for (HTREEITEM device = tree->GetChildItem(building);
                     device != nullptr && isType(device, kDeviceRouter); device = tree->GetNextSiblingItem(device))
                    if (!visit(device))
                        return;
    }

    CImageList m_ImageList;
    HTREEITEM m_hRootItem = nullptr;
    IVARDOApplication* m_pApp = nullptr;
    CVARDOManagerDoc* m_pDoc = nullptr;
    CVARDOManagerView* m_pView = nullptr;
    IVARDOViewsFrame* m_pMainFrame = nullptr;
    BOOL m_bConnectedImage = FALSE;
    BOOL m_bInitialUpdate = FALSE;
    CTreeCtrl* m_pTreeCtrl = nullptr;
    // The item of each id. A hash map that grows with the tree: a table of fixed size would make
    // the fill of a large workspace cost the square of its elements.
    std::unordered_map<std::string, HTREEITEM> m_mapItem;

private:
    HTREEITEM WalkForId(HTREEITEM hStart, const CString& id, BOOL bRecursive);
    HTREEITEM WalkForType(HTREEITEM hStart, const CString& type, BOOL bRecursive);
    // Whether the control still knows the handle.
    BOOL IsKnownItem(HTREEITEM hItem) const;
    void MapItem(const CString& id, HTREEITEM hItem);
    void ForgetMapEntry(const CString& id, HTREEITEM hItem);
    void DeleteRecord(CVARDOTreeItem* record);

    // Every record this view made and has not deleted: an item map entry may be replaced by a
    // later item with the same id (the OPC tree's group items all have an empty id), so the
    // records are owned here and not through the map.
    std::set<CVARDOTreeItem*> m_records;
};
