/*
 * Shows the document's workspace as a tree of projects, buildings, routers and sub-devices, and
 * turns selections and commands into calls on the document, the main frame and the program view.
 * UpdateTreeView empties this tree and the data tree, then the AddEntry methods go down level by
 * level and give AddItem a type and an ID for the new item. Commands work back from that pair:
 * they read the selected item's type and ID and hand them on. While a connection exists, selecting
 * a device can also redirect it, with sub-address 0 for the router and the network number for a
 * sub-device.
 */
#include "app/ui/trees/CVARDOProjectTreeView.h"

#include "app/ui/framework/IVARDOApplication.h"
#include "app/core/CVARDOVariant.h"
#include "app/core/Guard.h"
#include "app/core/Vocabulary.h"
#include "app/document/CVARDOManagerDoc.h"
#include "app/model/CVARDOBuilding.h"
#include "app/model/CVARDOProject.h"
#include "app/model/CVARDOTroviBox.h"
#include "app/model/CVARDOWorkSpace.h"
#include "app/ui/Resource.h"
#include "app/ui/dialogs/connection/CVARDOSearchTroviBoxDlg.h"
#include "app/ui/views/IVARDOTreeRegistry.h"
#include "app/ui/views/IVARDOViewsFrame.h"
#include "app/ui/views/CVARDOCalibrationFormView.h"
#include "app/ui/views/CVARDOConfigFormView.h"
#include "app/ui/framework/IVARDOProgramView.h"
#include "app/ui/trees/CVARDODataTreeView.h"
#include "app/ui/controls/CVARDOTreeItem.h"

#include "afxwin/window/CCmdUI.h"
#include "afxwin/window/WaitCursor.h"
#include "com/_com_error.h"

#include <cstdlib>

// MFC creates the view through its runtime class and can pass no arguments, so the class must keep
// a constructor without parameters.
IMPLEMENT_DYNCREATE(CVARDOProjectTreeView, CVARDOBrowserView)

BEGIN_MESSAGE_MAP(CVARDOProjectTreeView, CVARDOBrowserView)
ON_WM_CREATE()
ON_WM_DESTROY()
ON_WM_RBUTTONUP()
ON_WM_LBUTTONDBLCLK()
ON_NOTIFY_REFLECT(TVN_SELCHANGED, OnSelchanged)
ON_NOTIFY_REFLECT(TVN_SELCHANGING, OnSelchanging)
ON_NOTIFY_REFLECT(TVN_ITEMEXPANDED, OnItemexpanded)
ON_COMMAND(ID_VARDO_TREE_NEW, OnNewElement)
ON_UPDATE_COMMAND_UI(ID_VARDO_TREE_NEW, OnUpdateItemSelected)
ON_COMMAND(ID_VARDO_NEW_BUILDING, OnNewBuilding)
ON_UPDATE_COMMAND_UI(ID_VARDO_NEW_BUILDING, OnUpdateProjectSelected)
ON_COMMAND(ID_VARDO_NEW_DEVICE, OnNewDevice)
ON_UPDATE_COMMAND_UI(ID_VARDO_NEW_DEVICE, OnUpdateBuildingSelected)
ON_COMMAND(ID_VARDO_TREE_PROPERTIES, OnProperties)
ON_UPDATE_COMMAND_UI(ID_VARDO_TREE_PROPERTIES, OnUpdateItemSelected)
ON_COMMAND(ID_VARDO_PROPERTIES, OnProperties)
ON_UPDATE_COMMAND_UI(ID_VARDO_PROPERTIES, OnUpdateItemSelected)
ON_COMMAND(ID_VARDO_NETWORK_PROPERTIES, OnProperties)
ON_COMMAND(ID_VARDO_CLEAR, OnClearElement)
ON_UPDATE_COMMAND_UI(ID_VARDO_CLEAR, OnUpdateItemSelected)
ON_COMMAND(ID_VARDO_REMOVE_BUILDING, OnRemoveBuilding)
ON_UPDATE_COMMAND_UI(ID_VARDO_REMOVE_BUILDING, OnUpdateBuildingSelected)
ON_COMMAND(ID_VARDO_REMOVE_DEVICE, OnRemoveDevice)
ON_UPDATE_COMMAND_UI(ID_VARDO_REMOVE_DEVICE, OnUpdateDeviceRouterSelected)
ON_COMMAND(ID_VARDO_CLEAR_ALL, OnClearAllElements)
ON_UPDATE_COMMAND_UI(ID_VARDO_CLEAR_ALL, OnUpdateClearAllElements)
ON_COMMAND(ID_VARDO_FIND_DEVICE, OnFindDevice)
ON_UPDATE_COMMAND_UI(ID_VARDO_FIND_DEVICE, OnUpdateItemSelected)
ON_COMMAND(ID_VARDO_DEVICE_SEARCH, OnFindDevice)
ON_UPDATE_COMMAND_UI(ID_VARDO_DEVICE_SEARCH, OnUpdateFindDevice)
ON_COMMAND(ID_VARDO_TREE_CONNECTION, OnConnection)
ON_UPDATE_COMMAND_UI(ID_VARDO_TREE_CONNECTION, OnUpdateConnection)
ON_COMMAND(ID_VARDO_ROUTER_READ_PROGRAMS, OnDeviceRouterReadProgram)
ON_UPDATE_COMMAND_UI(ID_VARDO_ROUTER_READ_PROGRAMS, OnUpdateDeviceRouterReadProgram)
ON_COMMAND(ID_VARDO_TCPIP_READ_PROGRAMS, OnDeviceViaTcpIpReadProgram)
ON_UPDATE_COMMAND_UI(ID_VARDO_TCPIP_READ_PROGRAMS, OnUpdateDeviceViaTcpIpReadProgram)
ON_COMMAND(ID_VARDO_RS485_READ_PROGRAMS, OnDeviceViaRS485ReadProgram)
ON_UPDATE_COMMAND_UI(ID_VARDO_RS485_READ_PROGRAMS, OnUpdateDeviceViaRs485ReadProgram)
ON_COMMAND(ID_VARDO_CLOSE_WORKSPACE, OnCloseWorkspace)
ON_UPDATE_COMMAND_UI(ID_VARDO_CLOSE_WORKSPACE, OnUpdateCloseWorkspace)
ON_COMMAND(ID_VARDO_NEW_TCPIP_DEVICE, OnNewTroviboxTcpIp)
ON_UPDATE_COMMAND_UI(ID_VARDO_NEW_TCPIP_DEVICE, OnUpdateNever)
ON_COMMAND(ID_VARDO_SEARCH_TCPIP_DEVICES, OnSearchDevicesViaTcpIp)
ON_UPDATE_COMMAND_UI(ID_VARDO_SEARCH_TCPIP_DEVICES, OnUpdateNever)
END_MESSAGE_MAP()

namespace {

// The images of the project tree's strip.
constexpr int kProjectProjectImage = 1;
constexpr int kProjectBuildingImage = 2;
constexpr int kProjectDeviceImage = 3;
// A tree item has one image for the normal state and one for the selected state. Routers change
// from 3 to 7 when selected, while projects and buildings pass the same index for both states.
constexpr int kProjectDeviceSelectedImage = 7;
constexpr int kProjectTcpIpImage = 9;
constexpr int kProjectTcpIpSelectedImage = 10;
constexpr int kProjectRs485Image = 11;
constexpr int kProjectRs485SelectedImage = 12;

// By the selection's type: the question of OnClearElement, that of OnClearAllElements and the
// context menu; a type without a row has none of them.
struct TypeTexts {
    // Compared without regard to case. Projects, buildings and routers get these constants as
    // their item type; a sub-device's item gets the text that the device's own GetType returns.
    const char* type;
    UINT removeQuestion;
    UINT removeAllQuestion;
    UINT contextMenu;
};
// The three device rows share both questions and differ in the menu. An item type added to the
// tree needs a row here: without one OnClearElement does nothing for it and a right click opens no
// menu.
constexpr TypeTexts kTypeTexts[] = {
    {CVARDOBrowserView::kWorkspace, IDS_VARDO_DELETE_WORKSPACE_QUESTION, IDS_VARDO_DELETE_ALL_PROJECTS_QUESTION,
     IDR_VARDO_MENU_WORKSPACE},
    {CVARDOBrowserView::kProject, IDS_VARDO_DELETE_PROJECT_QUESTION, IDS_VARDO_DELETE_ALL_BUILDINGS_QUESTION,
     IDR_VARDO_MENU_PROJECT},
    {CVARDOBrowserView::kBuilding, IDS_VARDO_DELETE_BUILDING_QUESTION, IDS_VARDO_REMOVE_ALL_DEVICES_QUESTION,
     IDR_VARDO_MENU_BUILDING},
    {CVARDOBrowserView::kDeviceRouter, IDS_VARDO_REMOVE_DEVICE_QUESTION, IDS_VARDO_REMOVE_ALL_DEVICES_QUESTION,
     IDR_VARDO_MENU_DEVICE_ROUTER},
    {CVARDOBrowserView::kDeviceViaTcpIp, IDS_VARDO_REMOVE_DEVICE_QUESTION, IDS_VARDO_REMOVE_ALL_DEVICES_QUESTION,
     IDR_VARDO_MENU_DEVICE_TCPIP},
    {CVARDOBrowserView::kDeviceViaRs485, IDS_VARDO_REMOVE_DEVICE_QUESTION, IDS_VARDO_REMOVE_ALL_DEVICES_QUESTION,
     IDR_VARDO_MENU_DEVICE_RS485},
};

// The `text` column of the row of `type`; 0 for a type without a row.
UINT TextForType(const CString& type, UINT TypeTexts::*text) {
    // `text` is a pointer to a member, so one loop serves the three columns: kProject with
    // &TypeTexts::contextMenu gives IDR_VARDO_MENU_PROJECT.
    for (const TypeTexts& row : kTypeTexts)
        if (type.CompareNoCase(row.type) == 0)
            return row.*text;
    // Callers test for 0 before they ask a question or open a menu, so no row may use 0 as a real
    // resource ID.
    return 0;
}

// The sub-address of a sub-device: the leading decimal digits of its network ID.
long LeadingNumber(const CString& text) {
    // strtol stops at the first character that is not part of the number: "12/3" gives 12, a text
    // without leading digits gives 0, and a number too large for long is clamped to the limit of
    // the type.
    return std::strtol(text.GetString(), nullptr, 10);
}

} // namespace

CVARDOProjectTreeView::CVARDOProjectTreeView() = default;

int CVARDOProjectTreeView::OnCreate(LPCREATESTRUCT lpCreateStruct) {
    return CreateWorkspaceTree("CVARDOProjectTreeView", lpCreateStruct);
}

BOOL CVARDOProjectTreeView::Initialize() {
    return EnableWorkspaceTree("CVARDOProjectTreeView");
}

void CVARDOProjectTreeView::OnUpdate(CView*, LPARAM lHint, CObject*) {
    // A hint without a case here leaves the tree as it is. WorkSpaceChanged rebuilds the tree from
    // the document, while DevicesDisconnected goes no further than the device images.
    switch (IVARDODocument::HintOf(lHint)) {
    case IVARDODocument::Hint::DevicesDisconnected:
        SetAllDevicesWithDisconectedImage();
        break;
    case IVARDODocument::Hint::WorkSpaceChanged:
        UpdateTreeView();
        break;
    case IVARDODocument::Hint::WorkSpaceClosed:
        // CloseWorkspace empties the tree before it calls RemoveWorkSpace, so a close hint that
        // arrives after that point finds no items and does not start a second closing.
        if (GetCount() > 0)
            CloseWorkspace();
        break;
    default:
        break;
    }
}

void CVARDOProjectTreeView::OnInitialUpdate() {
    vardo::Guarded("CVARDOProjectTreeView::OnInitialUpdate", [&] {
        // The first fill comes last: UpdateTreeView builds nothing while m_bInitialUpdate is
        // false. The registry may be null, and then the view simply works without being
        // registered.
        StartWorkspaceTree();
        if (IVARDOTreeRegistry* trees = IVARDOTreeRegistry::Of(m_pApp))
            trees->SetProjectTreeView(this);
        UpdateTreeView();
    });
}

void CVARDOProjectTreeView::UpdateAll() {
    // UpdateTreeView is passed as the step that refills the tree, so the content comes from the
    // same code as for a WorkSpaceChanged hint.
    RebuildWorkspaceTree("CVARDOProjectTreeView", [&] { UpdateTreeView(); });
}

BOOL CVARDOProjectTreeView::UpdateTreeView() {
    return vardo::Guarded("CVARDOProjectTreeView::UpdateTreeView", FALSE, [&]() -> BOOL {
        // A call before the view has been set up is not an error: it reports success and leaves
        // both trees alone.
        if (!m_bInitialUpdate)
            return TRUE;
        if (!DeleteAllItems()) {
            vardo::LogFailure("CVARDOProjectTreeView::UpdateTreeView - Failed to delete all items");
            return FALSE;
        }
        // The data tree view is looked up on first need and then kept. If it cannot be found, the
        // method fails with the project tree already emptied, so nothing of an earlier workspace
        // stays on show.
        if (m_pDataTreeView == nullptr && m_pMainFrame != nullptr)
            m_pDataTreeView = m_pMainFrame->GetDataTreeView();
        if (m_pDataTreeView == nullptr) {
            vardo::LogFailure("CVARDOProjectTreeView::UpdateTreeView - Failed to get data tree view");
            return FALSE;
        }
        if (!m_pDataTreeView->DeleteAllItems()) {
            vardo::LogFailure("CVARDOProjectTreeView::UpdateTreeView - Failed to delete all items");
            return FALSE;
        }
        // No document, or a document without a workspace, is a normal state: both trees stay empty
        // and the result is TRUE.
        if (m_pDoc == nullptr)
            return TRUE;
        if (CVARDOWorkSpace* workspace = m_pDoc->GetWorkSpace()) {
            // This tree is filled before the data tree. The result is not passed on, so a project
            // that could not be added does not keep the data tree from being updated.
            AddEntryWorkspace(workspace);
            m_pDataTreeView->UpdateTreeView();
        }
        return TRUE;
    });
}

BOOL CVARDOProjectTreeView::DeleteAllItems() {
    return EmptyWorkspaceTree("CVARDOProjectTreeView");
}

BOOL CVARDOProjectTreeView::AddEntryWorkspace(CVARDOWorkSpace* workspace) {
    return vardo::Guarded("CVARDOProjectTreeView::AddEntryWorkspace", FALSE, [&]() -> BOOL {
        // Clears the root handle first, because a handle from the previous filling means nothing
        // once its items are deleted.
        SetRootItem(nullptr);
        // The lambda reads m_hRootItem when it runs, not when it is created, so a root item set
        // inside AddWorkspaceWithProjects is the one the projects are placed under.
        return AddWorkspaceWithProjects("CVARDOProjectTreeView", workspace,
                                        [&](CVARDOProject* project) { AddEntryProject(m_hRootItem, project); });
    });
}

BOOL CVARDOProjectTreeView::AddEntryProject(HTREEITEM hParent, CVARDOProject* project) {
    return vardo::Guarded("CVARDOProjectTreeView::AddEntryProject", FALSE, [&]() -> BOOL {
        // The null test has to stay first, since the later conditions dereference the project. The
        // first condition that holds supplies the text for the log, and nullptr means that the
        // project can be added.
        const char* failure = project == nullptr                ? "Invalid project"
                              : project->GetId().IsEmpty()      ? "Empty project ID"
                              : project->GetName().IsEmpty()    ? "Empty project name"
                                                                : nullptr;
        if (Refused("CVARDOProjectTreeView::AddEntryProject - ", failure))
            return FALSE;
        const int buildings = project->GetCountBuildings();
        HTREEITEM item = AddItem(hParent, CountLabel(project->GetName(), buildings, IDS_VARDO_BUILDINGS),
                                 kProjectProjectImage, kProjectProjectImage, kProject, project->GetId());
        m_pTreeCtrl->EnsureVisible(item);
        for (int position = 0; position < buildings; ++position) {
            CVARDOBuilding* building = project->GetBuildingWithPos(position);
            // A missing building ends this project early: the buildings already added stay in the
            // tree, but the sorting below is skipped.
            if (building == nullptr) {
                vardo::LogFailure("CVARDOProjectTreeView::AddEntryProject - Failed to get building");
                return FALSE;
            }
            // Starts the count for this building with its routers. AddEntryBuilding reads
            // m_nDeviceCount for the label and AddEntrySubDevice raises it, so it has to be set
            // again before the next building or the counts would run on.
            m_nDeviceCount = building->GetCountDeviceRouter();
            AddEntryBuilding(item, building);
        }
        // Sorted after the loop, when the buildings already have their final labels with the full
        // device count.
        m_pTreeCtrl->SortChildren(item);
        m_pTreeCtrl->EnsureVisible(item);
        return TRUE;
    });
}

BOOL CVARDOProjectTreeView::AddEntryBuilding(HTREEITEM hParent, CVARDOBuilding* building) {
    return vardo::Guarded("CVARDOProjectTreeView::AddEntryBuilding", FALSE, [&]() -> BOOL {
        // As with projects, the order matters: the null test protects the calls after it. A null
        // parent is refused too, because the tree control would take it as the root level and show
        // the building beside the workspace.
        const char* failure = building == nullptr               ? "Invalid building"
                              : building->GetId().IsEmpty()     ? "Empty building ID"
                              : building->GetName().IsEmpty()   ? "Empty building name"
                              : hParent == nullptr              ? "Invalid parent item"
                                                                : nullptr;
        if (Refused("CVARDOProjectTreeView::AddEntryBuilding - ", failure))
            return FALSE;
        const int devices = building->GetCountDeviceRouter();
        // The first label can count no more than the routers, because the sub-devices are found
        // while the devices are being added. It remains if the loop below ends early.
        HTREEITEM item = AddItem(hParent, CountLabel(building->GetName(), m_nDeviceCount, IDS_VARDO_DEVICE),
                                 kProjectBuildingImage, kProjectBuildingImage, kBuilding, building->GetId());
        // Making an item visible also expands its parents, so this opens the project above the
        // building.
        m_pTreeCtrl->EnsureVisible(item);
        for (int position = 0; position < devices; ++position) {
            const Device device = building->GetDeviceWithPos(position);
            if (!device) {
                vardo::LogFailure("CVARDOProjectTreeView::AddEntryBuilding - Failed to get device");
                return FALSE;
            }
            AddEntryDevice(item, device);
        }
        m_pTreeCtrl->SortChildren(item);
        // m_nDeviceCount now includes the sub-devices of every depth that were added. A building
        // with 2 routers, one of which has 3 sub-devices, starts with 2 in its label and ends with
        // 5.
        SetItemText(item, CountLabel(building->GetName(), m_nDeviceCount, IDS_VARDO_DEVICE));
        // Must come after the devices are added: EnsureVisible in AddEntryDevice opens the
        // building each time, and this puts back the state stored in the model. Done earlier, a
        // collapsed building would end up open.
        m_pTreeCtrl->Expand(item, building->IsExpanded() ? TVE_EXPAND : TVE_COLLAPSE);
        return TRUE;
    });
}

BOOL CVARDOProjectTreeView::AddEntryDevice(HTREEITEM hParent, Device device) {
    return vardo::Guarded("CVARDOProjectTreeView::AddEntryDevice", FALSE, [&]() -> BOOL {
        const char* failure = hParent == nullptr ? "Invalid parent item" : !device ? "Invalid device" : nullptr;
        if (Refused("CVARDOProjectTreeView::AddEntryDevice - ", failure))
            return FALSE;
        HTREEITEM item = AddItem(hParent, device->GetName(), kProjectDeviceImage, kProjectDeviceSelectedImage,
                                 kDeviceRouter, device->GetId());
        // Without an item there is no parent for the sub-devices, and a null parent would put them
        // at the root level.
        if (item == nullptr) {
            vardo::LogFailure("CVARDOProjectTreeView::AddEntryDevice - Invalid current item");
            return FALSE;
        }
        // A rebuild creates new items with the plain images, so the mark of the connected device
        // has to be set again here. It replaces both the normal and the selected image.
        if (IsConnectedDevice(device->GetId()))
            SetDeviceImage(item, kConnectedImage, kConnectedImage);
        m_pTreeCtrl->EnsureVisible(item);
        // Two passes over the same collection put the RS485 devices ahead of the TCP/IP ones. A
        // failure in the first pass skips the second.
        return AddSubDevicesOfKind(item, device.get(), kDeviceViaRs485, "AddEntryDevice") &&
               AddSubDevicesOfKind(item, device.get(), kDeviceViaTcpIp, "AddEntryDevice");
    });
}

// Adds the sub-devices of one kind below hParent. It and AddEntrySubDevice call each other, so
// nesting of any depth is followed until a device has no sub-devices. `where` names the calling
// method for the log.
BOOL CVARDOProjectTreeView::AddSubDevicesOfKind(HTREEITEM hParent, CVARDOTroviBox* device, const char* kind,
                                                const char* where) {
    CVARDOSubTroviboxCollection* subDevices = device->GetSubTroviboxCollection();
    // A device without a collection is a leaf, not a failure.
    if (subDevices == nullptr)
        return TRUE;
    BOOL result = TRUE;
    // ForEachDevice is given no way to stop, so after a failure `result` turns the remaining
    // callbacks into empty calls and keeps the FALSE from being overwritten by a later success.
    subDevices->ForEachDevice([&](const Device& subDevice) {
        if (!result)
            return;
        if (!subDevice) {
            vardo::LogFailure(vardo::Where("CVARDOProjectTreeView", where) + " - Invalid subtrovibox");
            result = FALSE;
            return;
        }
        // Devices of the other kind are passed over without a failure, since the caller makes a
        // separate pass for them.
        if (subDevice->GetType().CompareNoCase(kind) == 0)
            result = AddEntrySubDevice(hParent, subDevice);
    });
    return result;
}

BOOL CVARDOProjectTreeView::AddEntrySubDevice(HTREEITEM hParent, Device device) {
    return vardo::Guarded("CVARDOProjectTreeView::AddEntrySubDevice", FALSE, [&]() -> BOOL {
        if (!device) {
            vardo::LogFailure("CVARDOProjectTreeView::AddEntrySubDevice - Invalid subtrovibox");
            return FALSE;
        }
        // There are two sets of images: a type other than TCP/IP is shown with the RS485 pair. The
        // item still keeps the device's own type, which the menus and selection tests go by.
        const bool tcpIp = device->GetType().CompareNoCase(kDeviceViaTcpIp) == 0;
        HTREEITEM item = AddItem(hParent, device->GetName(), tcpIp ? kProjectTcpIpImage : kProjectRs485Image,
                                 tcpIp ? kProjectTcpIpSelectedImage : kProjectRs485SelectedImage, device->GetType(),
                                 device->GetId());
        // Counted here and not in AddEntryDevice, because the routers are already in the starting
        // value set by AddEntryProject.
        ++m_nDeviceCount;
        return AddSubDevicesOfKind(item, device.get(), kDeviceViaRs485, "AddEntrySubDevice") &&
               AddSubDevicesOfKind(item, device.get(), kDeviceViaTcpIp, "AddEntrySubDevice");
    });
}

// ---- selection ------------------------------------------------------------------------------

void CVARDOProjectTreeView::OnSelchanging(NMHDR*, LRESULT* pResult) {
    *pResult = 0;
}

// Directs the connection and the form views to the selected device. A router is switched to if it
// or one of its direct sub-devices is the connected device; a sub-device is switched to if its
// parent is the connected router.
void CVARDOProjectTreeView::OnSelchanged(NMHDR*, LRESULT* pResult) {
    *pResult = 0;
    vardo::Guarded("CVARDOProjectTreeView::OnSelchanged", [&] {
        HTREEITEM caret = GetSelectedItem();
        // Leaves before m_hLastSelection is set, so an item selected while there was no connection
        // is not remembered as already handled.
        if (m_pDoc == nullptr || !m_pDoc->GetConnection())
            return;
        // Selecting the same item again would repeat the switch, with its traffic to the device
        // and its reset of the form pages.
        if (caret == m_hLastSelection)
            return;
        m_hLastSelection = caret;
        IVARDOProgramView* view = GetProgramView();
        // The views, the frame and the workspace are checked here for the helpers as well:
        // SwitchToSelectedRouter, SwitchToSelectedSubDevice and RefreshFormViews use them without
        // a test, so a new caller has to make the same checks first.
        if (view == nullptr) {
            vardo::LogFailure("CVARDOProjectTreeView::OnSelchanged - Invalid view");
            return;
        }
        if (m_pMainFrame == nullptr || m_pMainFrame->GetCalibrationFormView() == nullptr) {
            vardo::LogFailure("CVARDOProjectTreeView::OnSelchanged - Failed to get calibration form view");
            return;
        }
        if (m_pMainFrame->GetConfigFormView() == nullptr) {
            vardo::LogFailure("CVARDOProjectTreeView::OnSelchanged - Failed to get config form view");
            return;
        }
        if (m_pDoc->GetWorkSpace() == nullptr) {
            vardo::LogFailure("CVARDOProjectTreeView::OnSelchanged - Failed to get workspace");
            return;
        }
        if (caret != nullptr) {
            const CString id = GetIDFromItem(caret);
            if (IsConnectedDeviceRouterSelected())
                SwitchToSelectedRouter(id);
            else if ((IsDeviceViaRs485Selected() || IsDeviceViaTcpIpSelected()) &&
                     IsParentItemIsConnectedDeviceRouter(caret))
                SwitchToSelectedSubDevice(caret, id, GetItemText(caret));
        }
        // Reached for any kind of item and also for an empty selection, so the program view drops
        // its own selection even when no device was switched.
        view->DeselectAll();
    });
}

// Tells the connection which device the following calls are meant for: address 0 with
// NO_ROUTE_LINE for the router itself, otherwise a sub-device's number with the line it is reached
// by.
BOOL CVARDOProjectTreeView::SetSubAddress(long address, int routeLine) {
    CComPtr<IVardoConnection> connection = m_pDoc->GetConnection();
    if (!connection)
        return FALSE;
    CVARDOVariant variant;
    CComVariant result;
    // A failed HRESULT throws and so bypasses the callers' FALSE branches. A call that succeeds
    // still reports its outcome in `result`, and that is what the callers get as TRUE or FALSE.
    com::ThrowIfFailed(connection->SetSubAddress(variant.FromLong(address), variant.FromLong(0),
                                                 static_cast<EN_ROUTE_LINE>(routeLine), &result));
    return variant.ToBool(result);
}

void CVARDOProjectTreeView::SwitchToSelectedRouter(const CString& id) {
    // The address is reset before anything else, because the connection may still point to a
    // sub-device selected earlier.
    if (!SetSubAddress(0, NO_ROUTE_LINE)) {
        vardo::LogFailure("CVARDOProjectTreeView::OnSelchanged - Failed to set null subaddress");
        return;
    }
    const Device device = m_pDoc->GetWorkSpace()->GetDeviceWithId(id);
    if (!device) {
        vardo::LogFailure("CVARDOProjectTreeView::OnSelchanged - Failed to get device with Id: " + id);
        return;
    }
    // The connected device is set before the form views are refreshed, so that their pages are
    // updated with the new device in place.
    GetProgramView()->SetConnectedTroviBox(device);
    RefreshFormViews();
}

// Switches to a sub-device in steps: set its address, check that it answers, read its device info,
// and only then make it the connected device. `label` is the item's text from before the switch.
void CVARDOProjectTreeView::SwitchToSelectedSubDevice(HTREEITEM hItem, const CString& id, const CString& label) {
    IVARDOProgramView* view = GetProgramView();
    const Device device = m_pDoc->GetWorkSpace()->GetDeviceWithId(id);
    if (!device) {
        vardo::LogFailure("CVARDOProjectTreeView::OnSelchanged - Failed to get Subtrovibox with Id: " + id);
        return;
    }
    CVARDONetworkAttribute* attribute = device->GetNetworkAttribute();
    // A device without a network attribute goes on with empty texts, which give address 0 and no
    // route line.
    const CString networkId = attribute != nullptr ? attribute->GetId() : CString();
    const CString type = attribute != nullptr ? attribute->GetType() : CString();
    // A type that is neither gives no route line; the tree shows only these two kinds.
    int routeLine = NO_ROUTE_LINE;
    // The attribute's type is compared with texts loaded from the resources, not with the
    // kDeviceVia constants that the tree items are compared with.
    if (type.CompareNoCase(vardo::LoadText(IDS_VARDO_DEVICE_KIND_TCP_IP)) == 0)
        routeLine = EN_ROUTE_UDP;
    else if (type.CompareNoCase(vardo::LoadText(IDS_VARDO_DEVICE_KIND_RS485)) == 0)
        routeLine = EN_ROUTE_RS485;
    if (!SetSubAddress(LeadingNumber(networkId), routeLine)) {
        vardo::LogFailure("CVARDOProjectTreeView::OnSelchanged - Failed to set subaddress");
        return;
    }
    // Accepting the sub-address does not prove that a device is there, so an echo is requested.
    // Without an answer the address goes back to 0, or later calls would still be sent to the
    // silent device. Either way the switch ends here and the previous device stays the connected
    // one.
    if (!view->IsEcho()) {
        if (SetSubAddress(0, NO_ROUTE_LINE))
            vardo::LogFailure("CVARDOProjectTreeView::OnSelchanged - device with subaddress " + networkId +
                              " is not connected");
        else
            vardo::LogFailure("CVARDOProjectTreeView::OnSelchanged - Failed to set null subaddress");
        return;
    }
    CComPtr<IDeviceInfo> info;
    // Asked after the sub-address is set and the echo has come back, so the request goes out with
    // the sub-device's address in force.
    com::ThrowIfFailed(m_pDoc->GetConnection()->GetIPSettings(&info));
    if (!info) {
        vardo::LogFailure("CVARDOProjectTreeView::OnSelchanged - Failed to get subtrovibox device info");
        return;
    }
    if (!view->SetTroviboxDeviceInfo(device, info)) {
        vardo::LogFailure("CVARDOProjectTreeView::OnSelchanged - Failed to set subtrovibox device info");
        return;
    }
    view->SetConnectedTroviBox(device);
    // The device's name can differ from the text the item had before the switch, and then the item
    // follows it. A difference in upper and lower case alone leaves the text as it is.
    if (device->GetName().CompareNoCase(label) != 0)
        SetItemText(hItem, device->GetName());
    RefreshFormViews();
}

// Resets the pages of both views before it updates either of them, so neither update runs while
// the other view still holds pages from the previous device.
void CVARDOProjectTreeView::RefreshFormViews() {
    CVARDOCalibrationFormView* calibration = m_pMainFrame->GetCalibrationFormView();
    CVARDOConfigFormView* config = m_pMainFrame->GetConfigFormView();
    calibration->ResetAllPages();
    config->ResetAllPages();
    calibration->UpdateActivePage(FALSE);
    config->UpdateActivePage(FALSE);
}

BOOL CVARDOProjectTreeView::IsItemSelected() {
    return GetSelectedItem() != nullptr;
}

BOOL CVARDOProjectTreeView::IsWorkspaceSelected() {
    return IsSelectedType(kWorkspace);
}

BOOL CVARDOProjectTreeView::IsProjectSelected() {
    return IsSelectedType(kProject);
}

BOOL CVARDOProjectTreeView::IsBuildingSelected() {
    return IsSelectedType(kBuilding);
}

BOOL CVARDOProjectTreeView::IsSelectedItemHasChild() {
    HTREEITEM caret = GetSelectedItem();
    return caret != nullptr && m_pTreeCtrl->GetChildItem(caret) != nullptr;
}

// TRUE for the router that is the connected device and also for the router directly above a
// connected sub-device. The second case is what lets OnSelchanged go back from a sub-device to its
// router.
BOOL CVARDOProjectTreeView::IsConnectedDeviceRouterSelected() {
    return vardo::Guarded("CVARDOProjectTreeView::IsConnectedDeviceRouterSelected", FALSE, [&]() -> BOOL {
        HTREEITEM caret = GetSelectedItem();
        const Device current = ConnectedDevice();
        if (caret == nullptr || !IsDeviceRouterSelected() || !current)
            return FALSE;
        if (current->GetId().CompareNoCase(GetIDFromItem(caret)) == 0)
            return TRUE;
        // The parent test limits the match to direct children: for a connected device two levels
        // below the selected router the result is FALSE.
        HTREEITEM item = FindItemById(caret, current->GetId(), TRUE);
        return item != nullptr && m_pTreeCtrl->GetParentItem(item) == caret;
    });
}

// The parent must be of the router type, so a sub-device nested below another sub-device gives
// FALSE and selecting it does not switch the connection.
BOOL CVARDOProjectTreeView::IsParentItemIsConnectedDeviceRouter(HTREEITEM hItem) {
    return vardo::Guarded("CVARDOProjectTreeView::IsParentItemIsConnectedDeviceRouter", FALSE, [&]() -> BOOL {
        if (hItem == nullptr || GetTree() == nullptr) {
            vardo::LogFailure("CVARDOProjectTreeView::IsParentItemIsConnectedDeviceRouter - Invalid Item");
            return FALSE;
        }
        HTREEITEM parent = m_pTreeCtrl->GetParentItem(hItem);
        const CString parentId = GetIDFromItem(parent);
        return HasTypeNoCase(GetItemType(parent), kDeviceRouter) && !parentId.IsEmpty() && IsConnectedDevice(parentId);
    });
}

BOOL CVARDOProjectTreeView::IsConnectedDeviceViaTcpIpSelected() {
    const CString id = GetIDFromItem(GetSelectedItem());
    // The tests run from left to right, so the program view is asked only when the item has the
    // right type, has an ID and some device is connected.
    return IsDeviceViaTcpIpSelected() && !id.IsEmpty() && ConnectedDevice().get() != nullptr &&
           GetProgramView()->IsSubDeviceConnected(id);
}

BOOL CVARDOProjectTreeView::IsConnectedDeviceViaRs485Selected() {
    const CString id = GetIDFromItem(GetSelectedItem());
    return IsDeviceViaRs485Selected() && !id.IsEmpty() && ConnectedDevice().get() != nullptr &&
           GetProgramView()->IsSubDeviceConnected(id);
}

// ---- commands -------------------------------------------------------------------------------

void CVARDOProjectTreeView::OnNewElement() {
    vardo::Guarded("CVARDOProjectTreeView::OnNewElement", [&] {
        HTREEITEM caret = GetSelectedItem();
        const CString id = GetIDFromItem(caret);
        const CString type = GetItemType(caret);
        // The document decides what to create from the parent's type and ID. The tree is not
        // changed here; a WorkSpaceChanged hint is one way for the new element to show up.
        if (!id.IsEmpty() && !type.IsEmpty() && m_pDoc != nullptr)
            m_pDoc->NewElementFromParent(id, type);
    });
}

void CVARDOProjectTreeView::OnNewBuilding() {
    // The same call as for a new device: the selected parent determines the element, and the
    // update handlers offer this command for a project and the other one for a building.
    OnNewElement();
}

void CVARDOProjectTreeView::OnNewDevice() {
    OnNewElement();
}

void CVARDOProjectTreeView::OnProperties() {
    vardo::Guarded("CVARDOProjectTreeView::OnProperties", [&] {
        HTREEITEM caret = GetSelectedItem();
        const CString id = GetIDFromItem(caret);
        const CString type = GetItemType(caret);
        if (!id.IsEmpty() && !type.IsEmpty() && m_pDoc != nullptr)
            m_pDoc->EditSelectedElementProperty(id, type);
    });
}

void CVARDOProjectTreeView::OnClearElement() {
    vardo::Guarded("CVARDOProjectTreeView::OnClearElement", [&] {
        // The question follows from the item's type. With a type that has no row the result is 0,
        // and nothing is asked or deleted.
        const UINT question = TextForType(GetItemType(GetSelectedItem()), &TypeTexts::removeQuestion);
        if (question != 0 && Confirm(question))
            DeleteSelectedItems();
    });
}

void CVARDOProjectTreeView::OnRemoveBuilding() {
    OnClearElement();
}

void CVARDOProjectTreeView::OnRemoveDevice() {
    OnClearElement();
}

// Deletes the selected element from the tree and the document without asking; OnClearElement asks
// before it calls this.
BOOL CVARDOProjectTreeView::DeleteSelectedItems() {
    return vardo::Guarded("CVARDOProjectTreeView::DeleteSelectedItems", FALSE, [&]() -> BOOL {
        HTREEITEM caret = GetSelectedItem();
        // Type and ID are copied before RemoveItem, since the item and what is stored with it are
        // gone afterwards while the document still needs both.
        const CString type = GetItemType(caret);
        const CString id = GetIDFromItem(caret);
        if (m_pDoc == nullptr)
            return FALSE;
        if (HasTypeNoCase(type, kWorkspace) || HasTypeNoCase(type, kProject) || HasTypeNoCase(type, kBuilding)) {
            RemoveItem(caret);
            if (HasTypeNoCase(type, kWorkspace))
                m_pDoc->deleteWorkSpaceWithId(id);
            else if (HasTypeNoCase(type, kProject))
                m_pDoc->deleteProjectWithId(id);
            else
                m_pDoc->deleteBuildingWithId(id);
        } else if (HasTypeNoCase(type, kDeviceRouter) || HasTypeNoCase(type, kDeviceViaTcpIp) ||
                   HasTypeNoCase(type, kDeviceViaRs485)) {
            // The connection is closed while the device is still in the document, so it does not
            // outlive the device it belongs to.
            if (IsConnectedDevice(id))
                m_pDoc->DisconnectFromDevice();
            RemoveItem(caret);
            m_pDoc->RemoveDeviceWithId(id);
        }
        // Rebuilds the tree so that the counts in the labels above the deleted element are worked
        // out again: a project labelled with 3 buildings shows 2 after one is deleted.
        UpdateAll();
        return TRUE;
    });
}

// Removes the direct children of the selected item, from the document through `remove` and then
// from the tree. With a null `type` children of every type are taken, otherwise those of that type
// alone.
template <class Remove> BOOL CVARDOProjectTreeView::DeleteChildren(const char* type, Remove&& remove) {
    HTREEITEM caret = GetSelectedItem();
    if (caret == nullptr || m_pDoc == nullptr)
        return FALSE;
    for (HTREEITEM child = m_pTreeCtrl->GetChildItem(caret); child != nullptr;) {
        // The next sibling is fetched first, because the handle of a removed item can no longer be
        // used to move on.
        HTREEITEM next = m_pTreeCtrl->GetNextSiblingItem(child);
        if (type == nullptr || HasTypeNoCase(GetItemType(child), type)) {
            // The ID has to be read before RemoveItem, as it is looked up through the item.
            remove(GetIDFromItem(child));
            RemoveItem(child);
        }
        child = next;
    }
    return TRUE;
}

BOOL CVARDOProjectTreeView::DeleteFromSelectedWorkSpaceAllProjects() {
    return DeleteChildren(kProject, [&](const CString& id) { m_pDoc->deleteProjectWithId(id); });
}

BOOL CVARDOProjectTreeView::DeleteFromSelectedProjectAllBuildings() {
    return DeleteChildren(kBuilding, [&](const CString& id) { m_pDoc->deleteBuildingWithId(id); });
}

BOOL CVARDOProjectTreeView::DeleteFromSelectedBuildingAllDevicees() {
    return DeleteChildren(kDeviceRouter, [&](const CString& id) { m_pDoc->RemoveDeviceWithId(id); });
}

BOOL CVARDOProjectTreeView::DeleteFromSelectedDeviceAllSubDevicees() {
    // No type is given because a device's children can be of two kinds, RS485 and TCP/IP.
    return DeleteChildren(nullptr, [&](const CString& id) { m_pDoc->RemoveDeviceWithId(id); });
}

void CVARDOProjectTreeView::OnClearAllElements() {
    vardo::Guarded("CVARDOProjectTreeView::OnClearAllElements", [&] {
        const CString type = GetItemType(GetSelectedItem());
        const UINT question = TextForType(type, &TypeTexts::removeAllQuestion);
        // The final branch covers the three device types: only a type with a row in kTypeTexts
        // gives a question, and the other three are handled before it.
        if (question != 0 && Confirm(question)) {
            if (HasTypeNoCase(type, kWorkspace))
                DeleteFromSelectedWorkSpaceAllProjects();
            else if (HasTypeNoCase(type, kProject))
                DeleteFromSelectedProjectAllBuildings();
            else if (HasTypeNoCase(type, kBuilding))
                DeleteFromSelectedBuildingAllDevicees();
            else
                DeleteFromSelectedDeviceAllSubDevicees();
        }
        // Runs whatever the answer was. After a deletion it brings the labels and counts up to
        // date with the document.
        UpdateAll();
    });
}

void CVARDOProjectTreeView::OnFindDevice() {
    vardo::Guarded("CVARDOProjectTreeView::OnFindDevice", [&] {
        // ID_VARDO_FIND_DEVICE is enabled for any selected item, so the handler itself has to make
        // sure that a building is selected.
        if (!IsBuildingSelected())
            return;
        CVARDOSearchTroviBoxDlg search(this, 1);
        search.DoModal();
    });
}

void CVARDOProjectTreeView::OnConnection() {
    vardo::Guarded("CVARDOProjectTreeView::OnConnection", [&] {
        // OnLButtonDblClk calls this directly, without the update handler of the command, so the
        // conditions are tested here again.
        if (IsDeviceRouterSelected() && m_pMainFrame != nullptr)
            m_pMainFrame->Connection();
    });
}

void CVARDOProjectTreeView::OnDeviceRouterReadProgram() {
    RouterReadProgram();
}

void CVARDOProjectTreeView::OnDeviceViaTcpIpReadProgram() {
    DeviceRead();
}

void CVARDOProjectTreeView::OnDeviceViaRS485ReadProgram() {
    DeviceRead();
}

void CVARDOProjectTreeView::RouterReadProgram() {
    // Routers and sub-devices differ only in the program view method that is passed on; finding
    // the item and its ID is shared in ReadCaretPrograms.
    ReadCaretPrograms("CVARDOProjectTreeView::RouterReadProgram", &IVARDOProgramView::ReadSelectedDevicePrograms);
}

void CVARDOProjectTreeView::DeviceRead() {
    ReadCaretPrograms("CVARDOProjectTreeView::DeviceRead", &IVARDOProgramView::ReadSelectedSubDevicePrograms);
}

// `read` is the program view method to call with the selected item's ID. `where` serves both as
// the name for Guarded and as the start of the log text, so it should be the name of the calling
// method.
void CVARDOProjectTreeView::ReadCaretPrograms(const char* where, BOOL (IVARDOProgramView::*read)(CString)) {
    vardo::Guarded(where, [&] {
        HTREEITEM caret = GetSelectedItem();
        IVARDOProgramView* view = caret != nullptr ? GetProgramView() : nullptr;
        if (view == nullptr)
            return;
        const CString id = GetIDFromItem(caret);
        if (id.IsEmpty()) {
            vardo::LogFailure(CString(where) + " - Invalid Device Id");
            return;
        }
        (view->*read)(id);
    });
}

// The frame asks first and ends in CloseWorkspace.
void CVARDOProjectTreeView::OnCloseWorkspace() {
    vardo::Guarded("CVARDOProjectTreeView::OnCloseWorkspace", [&] {
        if (m_pMainFrame != nullptr && !m_pMainFrame->CloseWorkSpace())
            vardo::LogFailure("CVARDOProjectTreeView::OnCloseWorkspace - Failed to close workspace");
    });
}

// Returns TRUE once the workspace is closed, or at once after the tree is emptied if there is no
// document. FALSE means that the save or the emptying of the tree failed, and then the document
// still has its workspace.
BOOL CVARDOProjectTreeView::CloseWorkspace() {
    return vardo::Guarded("CVARDOProjectTreeView::CloseWorkspace", FALSE, [&]() -> BOOL {
        CVARDOWorkSpace* workspace = m_pDoc != nullptr ? m_pDoc->GetWorkSpace() : nullptr;
        // A save the user asked for that fails (the document tells why) keeps the workspace open
        // as it is: the closing would lose the changes.
        if (workspace != nullptr && workspace->IsModified() && Confirm(IDS_VARDO_SAVE_WORKSPACE_QUESTION) &&
            !m_pDoc->SaveAll())
            return FALSE;
        // The items go before RemoveWorkSpace, so the tree holds no IDs of elements that the
        // document has already dropped.
        if (!DeleteAllItems()) {
            vardo::LogFailure("CVARDOProjectTreeView::CloseWorkspace - Failed to delete all items");
            return FALSE;
        }
        // The sheet showed programs of a device of this workspace: they go with it.
        if (IVARDOProgramView* view = GetProgramView()) {
            view->EmptySheet();
            view->SheetReset();
        }
        if (m_pDoc == nullptr)
            return TRUE;
        m_pDoc->RemoveWorkSpace();
        // Updated after RemoveWorkSpace, so the data tree is refreshed from a document without the
        // workspace and does not pick up its entries again.
        if (m_pDataTreeView != nullptr) {
            m_pDataTreeView->DeleteAllItems();
            m_pDataTreeView->UpdateTreeView();
        }
        // The connection is ended last, when the sheet, both trees and the workspace have been
        // dealt with.
        if (m_pDoc->IsDeviceConnected() == 1)
            m_pDoc->EndConnection();
        return TRUE;
    });
}

// Despite the name the workspace keeps its own device object: the object with the same ID takes
// over the name of the given one, and its tree item gets the new text.
BOOL CVARDOProjectTreeView::ReplaceDevice(Device device) {
    return vardo::Guarded("CVARDOProjectTreeView::ReplaceDevice", FALSE, [&]() -> BOOL {
        CVARDOWorkSpace* workspace = m_pDoc != nullptr ? m_pDoc->GetWorkSpace() : nullptr;
        if (workspace == nullptr)
            return FALSE;
        if (!device) {
            vardo::LogFailure("CVARDOProjectTreeView::ReplaceDevice - Invalid device");
            return FALSE;
        }
        if (device->GetId().IsEmpty()) {
            vardo::LogFailure("CVARDOProjectTreeView::ReplaceDevice - Empty device ID");
            return FALSE;
        }
        const Device known = workspace->GetDeviceWithId(device->GetId());
        HTREEITEM item = m_hRootItem != nullptr ? FindItemById(m_hRootItem, device->GetId(), TRUE) : nullptr;
        // Both the device and its item must be found before either is changed, so that the model
        // and the tree cannot end up with different names.
        if (!known || item == nullptr)
            return FALSE;
        known->SetName(device->GetName());
        SetItemText(item, device->GetName());
        SetNewItemID(item, device->GetId());
        return TRUE;
    });
}

// Selects the router with this ID. Sub-devices are not searched. If there is no tree or no router
// matches, the result is TRUE all the same, so TRUE does not prove that something was selected.
BOOL CVARDOProjectTreeView::SelectDevicesWithId(const CString& deviceId) {
    return vardo::Guarded("CVARDOProjectTreeView::SelectDevicesWithId", FALSE, [&]() -> BOOL {
        if (GetTree() == nullptr || m_hRootItem == nullptr)
            return TRUE;
        if (!HasTypeNoCase(GetItemType(m_hRootItem), kWorkspace)) {
            vardo::LogFailure("CVARDOProjectTreeView::SelectDevicesWithId - Invalid workspace item");
            return TRUE;
        }
        BOOL result = TRUE;
        // The callback returns true to go on to the next router and false to stop, so the first
        // match ends the search and the outcome of SelectItem becomes the result.
        ForEachRouterItem([&](HTREEITEM device) {
            if (GetIDFromItem(device).CompareNoCase(deviceId) != 0)
                return true;
            result = SelectItem(device);
            return false;
        });
        return result;
    });
}

BOOL CVARDOProjectTreeView::SetAllDevicesWithDisconectedImage() {
    // Passes the same pair of images that AddEntryDevice gives a router that is not connected, so
    // the look matches that of a freshly built tree.
    return ShowAllDevicesDisconnected("CVARDOProjectTreeView", kProjectDeviceImage, kProjectDeviceSelectedImage);
}

// ---- notifications and mouse ----------------------------------------------------------------

void CVARDOProjectTreeView::OnRButtonUp(UINT nFlags, CPoint point) {
    // The menu follows the item under the mouse pointer, not the selected one. A click beside the
    // items or on a type without a row opens none.
    vardo::Guarded("CVARDOProjectTreeView::OnRButtonUp", [&] {
        if (HTREEITEM item = ItemAtPoint(point))
            if (const UINT menu = TextForType(GetItemType(item), &TypeTexts::contextMenu))
                TrackContextMenu(menu, point);
    });
    // Called after the menu and outside the guarded block, so the base class gets the message even
    // if no menu was shown.
    CVARDOBrowserView::OnRButtonUp(nFlags, point);
}

void CVARDOProjectTreeView::OnLButtonDblClk(UINT, CPoint) {
    // No default processing: a double click neither expands nor collapses.
    if (IsDeviceRouterSelected())
        OnConnection();
    else
        OnProperties();
}

void CVARDOProjectTreeView::OnDestroy() {
    // Hands over this class's own DeleteAllItems as the step that empties the tree.
    DestroyWorkspaceTree("CVARDOProjectTreeView", [&] { return DeleteAllItems(); });
}

// ---- update handlers ------------------------------------------------------------------------

void CVARDOProjectTreeView::OnUpdateItemSelected(CCmdUI* pCmdUI) {
    pCmdUI->Enable(IsItemSelected());
}

void CVARDOProjectTreeView::OnUpdateProjectSelected(CCmdUI* pCmdUI) {
    pCmdUI->Enable(IsProjectSelected());
}

void CVARDOProjectTreeView::OnUpdateBuildingSelected(CCmdUI* pCmdUI) {
    pCmdUI->Enable(IsBuildingSelected());
}

void CVARDOProjectTreeView::OnUpdateDeviceRouterSelected(CCmdUI* pCmdUI) {
    pCmdUI->Enable(IsDeviceRouterSelected());
}

void CVARDOProjectTreeView::OnUpdateClearAllElements(CCmdUI* pCmdUI) {
    // Without children the command would ask its question and then find nothing to delete, so it
    // is disabled.
    pCmdUI->Enable(IsItemSelected() && IsSelectedItemHasChild());
}

void CVARDOProjectTreeView::OnUpdateFindDevice(CCmdUI* pCmdUI) {
    pCmdUI->Enable(IsBuildingSelected() || IsConnectedDeviceRouterSelected());
}

void CVARDOProjectTreeView::OnUpdateConnection(CCmdUI* pCmdUI) {
    pCmdUI->Enable(IsItemSelected() && IsDeviceRouterSelected());
}

void CVARDOProjectTreeView::OnUpdateDeviceRouterReadProgram(CCmdUI* pCmdUI) {
    // Stays enabled while one of the router's direct sub-devices is the connected device, as
    // IsConnectedDeviceRouterSelected accepts that case too.
    pCmdUI->Enable(IsConnectedDeviceRouterSelected());
}

void CVARDOProjectTreeView::OnUpdateDeviceViaTcpIpReadProgram(CCmdUI* pCmdUI) {
    pCmdUI->Enable(IsConnectedDeviceViaTcpIpSelected());
}

void CVARDOProjectTreeView::OnUpdateDeviceViaRs485ReadProgram(CCmdUI* pCmdUI) {
    pCmdUI->Enable(IsConnectedDeviceViaRs485Selected());
}

void CVARDOProjectTreeView::OnUpdateCloseWorkspace(CCmdUI* pCmdUI) {
    // The same test as for the WorkSpaceClosed hint in OnUpdate: an empty tree stands for no open
    // workspace.
    pCmdUI->Enable(GetCount() > 0);
}

void CVARDOProjectTreeView::OnUpdateNever(CCmdUI* pCmdUI) {
    pCmdUI->Enable(FALSE);
}
