/*
 * Fills and serves a tree of read data: projects, buildings and devices below the workspace root,
 * each device's programs with their channels, and the network and global variables of the
 * connected device. A full rebuild empties the tree and descends through the AddEntry methods,
 * while the UpdateFrom methods replace one kind of child below the connected device. Programs and
 * variables find their device item again by id, so that item must be inserted before them. The
 * commands work on the selected item's id and pass the work to the form views, the document or the
 * model.
 */
#include "app/ui/trees/CVARDODataTreeView.h"

#include "app/core/NumberText.h"
#include "app/ui/framework/IVARDOApplication.h"
#include "app/core/Guard.h"
#include "app/core/Vocabulary.h"
#include "app/document/CVARDOManagerDoc.h"
#include "app/model/CVARDOBuilding.h"
#include "app/records/CVARDOChannel.h"
#include "app/records/CVARDOData.h"
#include "app/model/CVARDOProject.h"
#include "app/model/CVARDOTroviBox.h"
#include "app/model/CVARDOWorkSpace.h"
#include "app/ui/Resource.h"
#include "app/ui/dataviews/CVARDOGlobalVariableFormView.h"
#include "app/ui/dataviews/CVARDONetworkVariableFormView.h"
#include "app/ui/dataviews/CVARDOTableFormView.h"
#include "app/ui/views/IVARDOTreeRegistry.h"
#include "app/ui/views/IVARDOViewsFrame.h"
#include "app/ui/dataviews/CVARDOGraphicFormView.h"
#include "app/ui/controls/CVARDOTreeItem.h"

#include "afxwin/window/CCmdUI.h"
#include "afxwin/window/WaitCursor.h"

// Lets MFC create the view through its runtime class. In the map below, three property commands
// share one handler. ID_VARDO_CHANNEL_GRAPHIC_PROPERTIES has no update handler, so MFC leaves it
// enabled and the handler itself must check that a channel is selected.
IMPLEMENT_DYNCREATE(CVARDODataTreeView, CVARDOBrowserView)

BEGIN_MESSAGE_MAP(CVARDODataTreeView, CVARDOBrowserView)
ON_WM_CREATE()
ON_WM_DESTROY()
ON_WM_RBUTTONUP()
ON_WM_LBUTTONDBLCLK()
ON_NOTIFY_REFLECT(TVN_SELCHANGED, OnSelchanged)
ON_NOTIFY_REFLECT(TVN_SELCHANGING, OnSelchanging)
ON_NOTIFY_REFLECT(TVN_ITEMEXPANDED, OnItemexpanded)
ON_COMMAND(ID_VARDO_READ_MEASURED_DATA, OnDeviceMeasuredDataRead)
ON_UPDATE_COMMAND_UI(ID_VARDO_READ_MEASURED_DATA, DeviceMeasuredDataRead)
ON_COMMAND(ID_VARDO_READ_NETWORK_VARIABLES, OnDeviceNetworkVariableRead)
ON_UPDATE_COMMAND_UI(ID_VARDO_READ_NETWORK_VARIABLES, OnUpdateConnectedDeviceSelected)
ON_COMMAND(ID_VARDO_READ_GLOBAL_VARIABLES, OnDeviceGlobalVariableRead)
ON_UPDATE_COMMAND_UI(ID_VARDO_READ_GLOBAL_VARIABLES, OnUpdateConnectedDeviceSelected)
ON_COMMAND(ID_VARDO_REMOVE_READ_DATA, OnDeviceRemoveReadData)
ON_UPDATE_COMMAND_UI(ID_VARDO_REMOVE_READ_DATA, OnUpdateConnectedDeviceWithPrograms)
ON_COMMAND(ID_VARDO_DATA_IN_TABLE_VIEW, OnDataInTableView)
ON_UPDATE_COMMAND_UI(ID_VARDO_DATA_IN_TABLE_VIEW, OnUpdateDataInTableView)
ON_COMMAND(ID_VARDO_DATA_IN_GRAPHIC_VIEW, OnViewDataInGraphicView)
ON_UPDATE_COMMAND_UI(ID_VARDO_DATA_IN_GRAPHIC_VIEW, OnUpdateDataInGraphicView)
ON_COMMAND(ID_VARDO_CHANNEL_GRAPHIC_PROPERTIES, OnViewSelectedChannelProperty)
ON_COMMAND(ID_VARDO_TREE_PROPERTIES, OnViewSelectedChannelProperty)
ON_UPDATE_COMMAND_UI(ID_VARDO_TREE_PROPERTIES, OnUpdateChannelSelected)
ON_COMMAND(ID_VARDO_PROPERTIES, OnViewSelectedChannelProperty)
ON_UPDATE_COMMAND_UI(ID_VARDO_PROPERTIES, OnUpdateChannelSelected)
ON_COMMAND(ID_VARDO_CLEAR, OnEditClear)
ON_UPDATE_COMMAND_UI(ID_VARDO_CLEAR, OnUpdateSelectedItem)
ON_COMMAND(ID_VARDO_CLEAR_ALL, OnEditClearAll)
ON_UPDATE_COMMAND_UI(ID_VARDO_CLEAR_ALL, OnUpdateEditClearAll)
END_MESSAGE_MAP()

namespace {

// Indexes into the image strip that CreateWorkspaceTree loads. They count positions in the bitmap,
// so a picture inserted into the strip shifts the later ones, including the numbers written
// directly in LookOfChannel.
constexpr int kDataProjectImage = 1;
constexpr int kDataBuildingImage = 2;
constexpr int kDataDeviceImage = 3;
constexpr int kDataProgramImage = 4;
// Must differ from kConnectedImage (8): SetDeviceImage derives the connected flag from the
// selected image, and 7 therefore stands for a device without connection.
constexpr int kDataDeviceSelectedImage = 7;
constexpr int kDataGlobalCollectionImage = 19;
constexpr int kDataGlobalVariableImage = 20;
constexpr int kDataNetworkCollectionImage = 22;
constexpr int kDataNetworkVariableImage = 23;
// The grid of a program sheet.
constexpr int kDataColumns = 8;
// With 8 columns this gives 104 positions per sheet, x from 0 to 7 and y from 0 to 12.
// AddEntryProgram asks for a channel at each of them, so a channel placed outside this grid gets
// no item.
constexpr int kDataRows = 13;

// The bus channels: their data is read by the bus instructions, not logged.
constexpr const char* kBusTypes[] = {"DEF_READ_MBUS", "DEF_MBUS_SYNC",    "DEF_READ_MODBUS", "DEF_MODBUSTCP",
                                     "DEF_READ_FIELD", "DEF_LONBUS",      "DEF_SBUS",        "DEF_CLBUS",
                                     "DEF_VE24COUNTER", "DEF_VE24STATE",  "DEF_UNDEFINED"};
// Each entry also stands in kBusTypes, so a channel listed with sub-channels has the bus images. A
// type added here but not there would give its sub-channels the images for logged data instead.
constexpr const char* kSubChannelTypes[] = {"DEF_READ_MODBUS", "DEF_MODBUSTCP",   "DEF_READ_FIELD", "DEF_SBUS",
                                            "DEF_VE24COUNTER", "DEF_VE24STATE",   "DEF_LONBUS"};
// What the graphic view cannot show: the bus channels but S-Bus.
constexpr const char* kNoGraphicTypes[] = {"DEF_READ_MBUS",  "DEF_MBUS_SYNC",  "DEF_READ_MODBUS", "DEF_MODBUSTCP",
                                           "DEF_READ_FIELD", "DEF_LONBUS",     "DEF_CLBUS",       "DEF_VE24COUNTER",
                                           "DEF_VE24STATE",  "DEF_UNDEFINED"};

// The array is taken by reference so that its length N is deduced and the lists above can grow
// without a separate count. Case is ignored in the comparison.
template <std::size_t N> bool IsOneOf(const CString& type, const char* const (&types)[N]) {
    for (const char* each : types)
        if (type.CompareNoCase(each) == 0)
            return true;
    return false;
}

} // namespace

CVARDODataTreeView::CVARDODataTreeView() {
    SetRootItem(nullptr);
}

int CVARDODataTreeView::OnCreate(LPCREATESTRUCT lpCreateStruct) {
    return CreateWorkspaceTree("CVARDODataTreeView", lpCreateStruct);
}

BOOL CVARDODataTreeView::Initialize() {
    return EnableWorkspaceTree("CVARDODataTreeView");
}

// The base's OnUpdate is not called: CView's default invalidates the whole window for each hint. A
// disconnection changes only the device images, so the items and their expansion stay as they are.
void CVARDODataTreeView::OnUpdate(CView*, LPARAM lHint, CObject*) {
    if (IVARDODocument::HintOf(lHint) == IVARDODocument::Hint::DevicesDisconnected)
        SetAllDevicesWithDisconectedImage();
}

// Starts the tree in a fixed order: window and references first, then the registration, then the
// form views, and the first fill last. A missing main frame or form view ends the start before the
// fill.
void CVARDODataTreeView::OnInitialUpdate() {
    vardo::Guarded("CVARDODataTreeView::OnInitialUpdate", [&] {
        StartWorkspaceTree();
        // Registered before the early returns below, so that a tree which cannot fill itself yet
        // can still be found and filled later.
        if (IVARDOTreeRegistry* trees = IVARDOTreeRegistry::Of(m_pApp))
            trees->SetDataTreeView(this);
        if (m_pMainFrame == nullptr)
            return;
        // Without the four form views of the right pane the tree waits for the project tree's
        // rebuild, which fills it.
        struct Fetch {
            bool found;
            const char* failure;
        };
        m_pGraphicFormView = m_pMainFrame->GetGraphicFormView();
        m_pTableFormView = m_pMainFrame->GetTableFormView();
        m_pNetworkVariableFormView = m_pMainFrame->GetNetworkVariableFormView();
        m_pGlobalVariableFormView = m_pMainFrame->GetGlobalVariableFormView();
        // All four pointers are already stored when the checks start, so one missing view does not
        // keep the others from being remembered. The table's order decides which failure is logged
        // when several are missing.
        const Fetch fetched[] = {{m_pGraphicFormView != nullptr, "Failed to get graphic view"},
                                 {m_pTableFormView != nullptr, "Failed to get table view"},
                                 {m_pNetworkVariableFormView != nullptr, "Failed to get network variable view"},
                                 {m_pGlobalVariableFormView != nullptr, "Failed to get global variable view"}};
        // Stops at the first missing view: with both the table view and the global variable view
        // absent, only the table view's message is logged.
        for (const Fetch& fetch : fetched)
            if (!fetch.found) {
                vardo::LogFailure(CString("CVARDODataTreeView::OnInitialUpdate - ") + fetch.failure);
                return;
            }
        UpdateTreeView();
    });
}

void CVARDODataTreeView::UpdateAll() {
    RebuildWorkspaceTree("CVARDODataTreeView", [&] { UpdateTreeView(); });
}

// The full rebuild behind UpdateAll, the first fill and the removal of read data. Item handles
// obtained before this call are invalid afterwards; callers that need an item again must look it
// up by id.
BOOL CVARDODataTreeView::UpdateTreeView() {
    return vardo::Guarded("CVARDODataTreeView::UpdateTreeView", FALSE, [&]() -> BOOL {
        // A request before the initial update counts as success and changes nothing, because the
        // window and references may not be ready. The fill then comes with OnInitialUpdate or a
        // later rebuild.
        if (!m_bInitialUpdate)
            return TRUE;
        if (!DeleteAllItems()) {
            vardo::LogFailure("CVARDODataTreeView::UpdateTreeView - Failed to delete all items");
            return FALSE;
        }
        // Without a workspace the tree stays empty and has no root, which the methods that test
        // m_hRootItem rely on. With one, AddEntryWorkspace makes a new root.
        SetRootItem(nullptr);
        CVARDOWorkSpace* workspace = m_pDoc != nullptr ? m_pDoc->GetWorkSpace() : nullptr;
        if (workspace != nullptr)
            AddEntryWorkspace(workspace);
        return TRUE;
    });
}

BOOL CVARDODataTreeView::DeleteAllItems() {
    return EmptyWorkspaceTree("CVARDODataTreeView");
}

// Returns FALSE when the root cannot be made. Failures further down are logged where they occur
// and do not change this result, since the callback ignores what AddEntryProject returns.
BOOL CVARDODataTreeView::AddEntryWorkspace(CVARDOWorkSpace* workspace) {
    return vardo::Guarded("CVARDODataTreeView::AddEntryWorkspace", FALSE, [&]() -> BOOL {
        // The callback reads m_hRootItem when it runs, not when it is created. By then the base
        // has made the root, so the projects get the new item as parent and not the null set
        // before.
        return AddWorkspaceWithProjects("CVARDODataTreeView", workspace,
                                        [&](CVARDOProject* project) { AddEntryProject(m_hRootItem, project); });
    });
}

// Adds the project and then descends into its buildings. A building that is refused is logged and
// left out, while its siblings are still added.
BOOL CVARDODataTreeView::AddEntryProject(HTREEITEM hParent, CVARDOProject* project) {
    return vardo::Guarded("CVARDODataTreeView::AddEntryProject", FALSE, [&]() -> BOOL {
        // The conditions are tested from top to bottom and stop at the first that holds, so the
        // null test must stand before the calls on the project. A project with neither id nor name
        // is reported for its empty id only.
        const char* failure = hParent == nullptr                ? "Invalid parent item"
                              : project == nullptr              ? "Invalid project"
                              : project->GetId().IsEmpty()      ? "Empty project ID"
                              : project->GetName().IsEmpty()    ? "Empty project name"
                                                                : nullptr;
        if (Refused("CVARDODataTreeView::AddEntryProject - ", failure))
            return FALSE;
        // The label shows the model's count, not the number of items made. If a project has 3
        // buildings and one has an empty name, the label still says 3 above two items.
        const int buildings = project->GetCountBuildings();
        HTREEITEM item = AddItem(hParent, CountLabel(project->GetName(), buildings, IDS_VARDO_BUILDINGS),
                                 kDataProjectImage, kDataProjectImage, kProject, project->GetId());
        for (int position = 0; position < buildings; ++position)
            if (CVARDOBuilding* building = project->GetBuildingWithPos(position))
                AddEntryBuilding(item, building);
        // Sorted once after the loop, because SortChildren orders only the children present at the
        // call. The labels begin with the building's name, so the order follows the names and not
        // the model's positions.
        m_pTreeCtrl->SortChildren(item);
        return TRUE;
    });
}

// Works as AddEntryProject does, one level lower, and also restores the building's stored
// expansion once its devices are in place.
BOOL CVARDODataTreeView::AddEntryBuilding(HTREEITEM hParent, CVARDOBuilding* building) {
    return vardo::Guarded("CVARDODataTreeView::AddEntryBuilding", FALSE, [&]() -> BOOL {
        const char* failure = hParent == nullptr                ? "Invalid parent item"
                              : building == nullptr             ? "Invalid building"
                              : building->GetId().IsEmpty()     ? "Empty building ID"
                              : building->GetName().IsEmpty()   ? "Empty building name"
                                                                : nullptr;
        if (Refused("CVARDODataTreeView::AddEntryBuilding - ", failure))
            return FALSE;
        const int devices = building->GetCountDeviceRouter();
        HTREEITEM item = AddItem(hParent, CountLabel(building->GetName(), devices, IDS_VARDO_DEVICE),
                                 kDataBuildingImage, kDataBuildingImage, kBuilding, building->GetId());
        // The holder is declared in the condition's initializer and so keeps the device for the
        // whole AddEntryDevice call. Positions without a device are skipped.
        for (int position = 0; position < devices; ++position)
            if (const Device device = building->GetDeviceWithPos(position); device.get() != nullptr)
                AddEntryDevice(item, device);
        m_pTreeCtrl->SortChildren(item);
        // Must follow the device loop: EnsureVisible in AddEntryDevice opens the building for each
        // device added, so an earlier collapse would be undone by the next device.
        if (!building->IsExpanded())
            m_pTreeCtrl->Expand(item, TVE_COLLAPSE);
        return TRUE;
    });
}

// Used both by the full rebuild and after a new reading of programs. It takes the device's id and
// no item, because AddEntryProgram looks up the parent itself; the device item must already be in
// the tree.
void CVARDODataTreeView::AddDevicePrograms(const CString& deviceId, CVARDOTroviBox& device) {
    const int programs = device.GetCountPrograms();
    for (int position = 1; position <= programs; ++position) {
        // Program positions count from 1 and are passed as decimal text: for three programs the
        // calls ask for "1", "2" and "3".
        CVARDOProgram* program = device.getProgramWithPosition(vardo::DecimalText(position));
        // A program without channels has no data to show and gets no item, so the tree may list
        // fewer programs than the device counts.
        if (program != nullptr && program->GetCountChannels() > 0)
            AddEntryProgram(deviceId, program);
    }
}

// Adds the device, then its programs, and for the connected device also its variables. The caller
// ignores the result, so a device that fails partway keeps the items already added and the next
// device follows.
BOOL CVARDODataTreeView::AddEntryDevice(HTREEITEM hParent, Device device) {
    return vardo::Guarded("CVARDODataTreeView::AddEntryDevice", FALSE, [&]() -> BOOL {
        if (hParent == nullptr) {
            vardo::LogFailure("CVARDODataTreeView::AddEntryDevice - Invalid parent item for device");
            return FALSE;
        }
        if (!device) {
            vardo::LogFailure("CVARDODataTreeView::AddEntryDevice - Invalid device");
            return FALSE;
        }
        HTREEITEM item =
            AddItem(hParent, device->GetName(), kDataDeviceImage, kDataDeviceSelectedImage, kDeviceRouter, device->GetId());
        if (item == nullptr) {
            vardo::LogFailure("CVARDODataTreeView::AddEntryDevice - Failed to add device");
            return FALSE;
        }
        // Expands the ancestors so that the new device can be seen. The building's own stored
        // state is applied later, in AddEntryBuilding.
        m_pTreeCtrl->EnsureVisible(item);
        // Possible only now that AddItem has mapped the device's id; AddEntryProgram would
        // otherwise find no parent and refuse each program.
        AddDevicePrograms(device->GetId(), *device.get());
        // The item was inserted with the images of an unconnected device; a match of ids replaces
        // them with image 8 and thereby sets the connected-image flag too.
        if (IsConnectedDevice(device->GetId())) {
            SetDeviceImage(item, kConnectedImage, kConnectedImage);
            // Network variables come before global ones, and a failure here leaves the global
            // variables out. An empty collection is no failure, but a missing collection is.
            if (!UpdateNetworkVariables(device)) {
                vardo::LogFailure("CVARDODataTreeView::AddEntryDevice - Failed to update network variables");
                return FALSE;
            }
            if (!UpdateGlobalVariables(device)) {
                vardo::LogFailure("CVARDODataTreeView::AddEntryDevice - Failed to update global variables");
                return FALSE;
            }
        }
        return TRUE;
    });
}

// The search starts at the root and covers all levels. `where` is the calling method's name, so
// the log names the operation that missed the item and callers need no message of their own.
HTREEITEM CVARDODataTreeView::FindDeviceItem(const char* where, const CString& id) {
    HTREEITEM item = FindItemById(m_hRootItem, id, TRUE);
    if (item == nullptr)
        vardo::LogFailure(vardo::Where("CVARDODataTreeView", where) + " - Failed to get device item with Id: " + id);
    return item;
}

// Inserts the program below its device and then the channels of its sheet. The result tells only
// whether the program item was made; a channel that fails is logged and the remaining ones are
// still tried.
BOOL CVARDODataTreeView::AddEntryProgram(const CString& deviceId, CVARDOProgram* program) {
    return vardo::Guarded("CVARDODataTreeView::AddEntryProgram", FALSE, [&]() -> BOOL {
        if (deviceId.IsEmpty()) {
            vardo::LogFailure("CVARDODataTreeView::AddEntryProgram - Empty device ID");
            return FALSE;
        }
        if (program == nullptr) {
            vardo::LogFailure("CVARDODataTreeView::AddEntryProgram - Invalid program");
            return FALSE;
        }
        HTREEITEM device = FindDeviceItem("AddEntryProgram", deviceId);
        if (device == nullptr)
            return FALSE;
        CString label;
        label.Format("%s: \"%s\"", vardo::LoadText(IDS_VARDO_PROGRAM_TITLE).GetString(),
                     program->GetName().GetString());
        HTREEITEM item = AddItem(device, label, kDataProgramImage, kDataProgramImage, kProgram, program->GetId());
        if (item == nullptr) {
            vardo::LogFailure("CVARDODataTreeView::AddEntryProgram - Failed to add program");
            return FALSE;
        }
        // The program's number serves as the sheet coordinate z, and the loops vary only x and y
        // within that sheet.
        const long z = program->GetProgramNumber();
        // Rows form the outer loop, so channels are visited from left to right and then downwards:
        // (7, 0) comes directly before (0, 1). Empty positions return null and are skipped.
        for (int y = 0; y < kDataRows; ++y)
            for (int x = 0; x < kDataColumns; ++x)
                if (CVARDOChannel* channel = program->GetChannelWithXYZPosition(x, y, z))
                    AddEntryChannel(item, channel);
        return TRUE;
    });
}

// Chooses the normal and selected image and whether sub-channels are listed. DEF_SBUS gives {25,
// 26, true}; a type in neither list gives {5, 6, false} with data and {17, 18, false} without.
CVARDODataTreeView::ChannelLook CVARDODataTreeView::LookOfChannel(const CVARDOChannel& channel) {
    const CString type = channel.GetType();
    const bool subChannels = IsOneOf(type, kSubChannelTypes);
    // The bus test comes first because these channels keep their own images whether or not they
    // hold data. DEF_CLBUS, for instance, gets 25 and 26 but lists no sub-channels.
    if (IsOneOf(type, kBusTypes))
        return {25, 26, subChannels};
    // A data object with a count of zero is treated like a missing one, so the images for data
    // appear only when there is at least one value.
    const CVARDOData* data = channel.GetData();
    if (data != nullptr && data->GetCount() > 0)
        return {5, 6, subChannels};
    return {17, 18, subChannels};
}

// Adds one channel and, for the types that list them, its sub-channels one level below. A null
// channel is refused without a log entry, unlike the other AddEntry methods.
BOOL CVARDODataTreeView::AddEntryChannel(HTREEITEM hProgram, CVARDOChannel* channel) {
    return vardo::Guarded("CVARDODataTreeView::AddEntryChannel", FALSE, [&]() -> BOOL {
        if (channel == nullptr)
            return FALSE;
        const ChannelLook look = LookOfChannel(*channel);
        auto label = [](const CVARDOChannel& each) {
            CString text;
            text.Format("%s [%s]", each.GetName().GetString(), each.GetUnit().GetString());
            return text;
        };
        HTREEITEM item =
            AddItem(hProgram, label(*channel), look.image, look.selectedImage, kChannel, channel->GetId());
        if (item == nullptr) {
            vardo::LogFailure("CVARDODataTreeView::AddEntryChannel - Failed to add channel");
            return FALSE;
        }
        // Other types end here successfully, even if the model holds sub-channels for them.
        if (!look.subChannels)
            return TRUE;
        // Sub-channels lie in a single row, so only x runs and y and z stay 0. With a count of 3
        // the positions are (0, 0, 0), (1, 0, 0) and (2, 0, 0).
        for (int x = 0; x < channel->GetCountSubChannels(); ++x) {
            CVARDOChannel* sub = channel->GetSubChannelWithXYZPosition(x, 0, 0);
            // Sub-channels take the parent's images instead of their own look, and they have the
            // type word CHANNEL too, so the channel commands apply to them. A null position is
            // skipped, while a failed insertion ends the loop.
            if (sub != nullptr &&
                AddItem(item, label(*sub), look.image, look.selectedImage, kChannel, sub->GetId()) == nullptr) {
                vardo::LogFailure("CVARDODataTreeView::AddEntryChannel - Failed to add subchannel");
                return FALSE;
            }
        }
        return TRUE;
    });
}

// The common start of the two variable updates: it checks the device and the root, finds the item
// and hands it to `add` with the log prefix and the id. `add` does the replacement and its result
// is returned.
template <class Add>
BOOL CVARDODataTreeView::UpdateVariables(const char* where, Device device, Add&& add) {
    const CString prefix = vardo::Where("CVARDODataTreeView", where) + " - ";
    // The holder is tested before its id is read. The root is tested here as well, so that a tree
    // without workspace is logged as such and not as a missing device.
    const char* failure = !device                      ? "Invalid device"
                          : m_hRootItem == nullptr      ? "Invalid workspace item"
                          : device->GetId().IsEmpty()   ? "Empty device ID"
                                                        : nullptr;
    if (Refused(prefix, failure))
        return FALSE;
    const CString id = device->GetId();
    HTREEITEM item = FindDeviceItem(where, id);
    if (item == nullptr)
        return FALSE;
    return add(item, device, prefix, id);
}

// Replaces the device's network variables. Repeating the call does not double them, because the
// old collection item goes first.
BOOL CVARDODataTreeView::UpdateNetworkVariables(Device device) {
    return vardo::Guarded("CVARDODataTreeView::UpdateNetworkVariables", FALSE, [&]() -> BOOL {
        return UpdateVariables("UpdateNetworkVariables", device,
                               [&](HTREEITEM item, Device& each, const CString& prefix, const CString& id) -> BOOL {
                                   // Deletion must precede the insertion: it removes children by
                                   // their type word and would take the new collection along with
                                   // the old one.
                                   if (!DeleteAllNetworkVariablesForDeviceWithId(id)) {
                                       vardo::LogFailure(prefix + "Failed to delete all network variables from device item with Id: " + id);
                                       return FALSE;
                                   }
                                   if (!AddEntryNetworkVariableCollection(item, each)) {
                                       vardo::LogFailure(prefix + "Failed to add network variables collection to device item with Id: " + id);
                                       return FALSE;
                                   }
                                   return TRUE;
                               });
    });
}

// The counterpart of UpdateNetworkVariables for the other type word. Each of the two leaves the
// other's collection and the programs below the device untouched.
BOOL CVARDODataTreeView::UpdateGlobalVariables(Device device) {
    return vardo::Guarded("CVARDODataTreeView::UpdateGlobalVariables", FALSE, [&]() -> BOOL {
        return UpdateVariables("UpdateGlobalVariables", device,
                               [&](HTREEITEM item, Device& each, const CString& prefix, const CString& id) -> BOOL {
                                   if (!DeleteAllGlobalVariablesForDeviceWithId(id)) {
                                       vardo::LogFailure(prefix + "Failed to delete all global variables from device item with Id: " + id);
                                       return FALSE;
                                   }
                                   if (!AddEntryGlobalVariableCollection(item, each)) {
                                       vardo::LogFailure(prefix + "Failed to add global variables collection to device item with Id: " + id);
                                       return FALSE;
                                   }
                                   return TRUE;
                               });
    });
}

// A variable collection item with its variables by index 1 to n; nothing for an empty one.
template <class Collection, class AddVariable>
static BOOL AddDataTreeVariableCollection(CVARDOBrowserView& tree, const char* where, HTREEITEM hDevice,
                                          const CString& deviceId, Collection* collection, HTREEITEM (*insert)(CVARDOBrowserView&, HTREEITEM, Collection&),
                                          AddVariable&& addVariable) {
    const CString prefix = vardo::Where("CVARDODataTreeView", where) + " - ";
    // The collection is used without a null test here; both callers have already refused a null
    // one. Its id is needed for the item's map entry.
    const char* failure = collection->GetId().IsEmpty() ? "Empty collection ID"
                          : deviceId.IsEmpty()            ? "Empty device ID"
                                                          : nullptr;
    if (CVARDOBrowserView::Refused(prefix, failure))
        return FALSE;
    const int count = collection->GetCount();
    // Success without an item: a device whose collection is empty shows no childless entry. After
    // a deletion this is also how a collection that has become empty disappears from the tree.
    if (count == 0)
        return TRUE;
    HTREEITEM item = insert(tree, hDevice, *collection);
    // Variables are asked for by index as text, starting at "1" and including `count`. A gap in
    // the indexes yields null and is skipped, so the following variables still appear.
    for (int index = 1; index <= count; ++index)
        if (auto* variable = collection->GetVariableWitIndex(vardo::DecimalText(index)))
            addVariable(item, variable);
    return TRUE;
}

// Adds only and does not look for an existing collection item; callers that refresh a device must
// delete the old one first.
BOOL CVARDODataTreeView::AddEntryNetworkVariableCollection(HTREEITEM hDevice, Device device) {
    return vardo::Guarded("CVARDODataTreeView::AddEntryNetworkVariableCollection", FALSE, [&]() -> BOOL {
        // A null device and a device without a collection take the same path and are logged with
        // the same message.
        CVARDONetworkVariableCollection* collection = device.get() != nullptr ? device->GetNetworkVariableCollection() : nullptr;
        if (collection == nullptr) {
            vardo::LogFailure("CVARDODataTreeView::AddEntryNetworkVariableCollection - Failed to get network variable collection");
            return FALSE;
        }
        // The plus sign before the first lambda turns it into a function pointer. Without it the
        // template could not deduce Collection from that argument, since deduction considers no
        // conversion of a lambda. The cast inside holds because `*this` is the tree passed in.
        return AddDataTreeVariableCollection(
            *this, "AddEntryNetworkVariableCollection", hDevice, device->GetId(), collection,
            +[](CVARDOBrowserView& tree, HTREEITEM parent, CVARDONetworkVariableCollection& each) {
                return static_cast<CVARDODataTreeView&>(tree).AddItem(
                    parent, vardo::LoadText(IDS_VARDO_NETWORK_VARIABLE_TAB), kDataNetworkCollectionImage,
                    kDataNetworkCollectionImage, kNetworkVariables, each.GetId());
            },
            [&](HTREEITEM item, CVARDONetworkVariable* variable) { AddEntryNetworkVariable(item, variable); });
    });
}

// As for the network variables, with the global collection's title, images and type word. The type
// word is what DeleteAllGlobalVariablesForDeviceWithId later searches for.
BOOL CVARDODataTreeView::AddEntryGlobalVariableCollection(HTREEITEM hDevice, Device device) {
    return vardo::Guarded("CVARDODataTreeView::AddEntryGlobalVariableCollection", FALSE, [&]() -> BOOL {
        CVARDOGlobalVariableCollection* collection = device.get() != nullptr ? device->GetGlobalVariableCollection() : nullptr;
        if (collection == nullptr) {
            vardo::LogFailure("CVARDODataTreeView::AddEntryGlobalVariableCollection - Failed to get global variable collection");
            return FALSE;
        }
        return AddDataTreeVariableCollection(
            *this, "AddEntryGlobalVariableCollection", hDevice, device->GetId(), collection,
            +[](CVARDOBrowserView& tree, HTREEITEM parent, CVARDOGlobalVariableCollection& each) {
                return static_cast<CVARDODataTreeView&>(tree).AddItem(
                    parent, vardo::LoadText(IDS_VARDO_GLOBAL_VARIABLE_TAB), kDataGlobalCollectionImage,
                    kDataGlobalCollectionImage, kGlobalVariables, each.GetId());
            },
            [&](HTREEITEM item, CVARDOGlobalVariable* variable) { AddEntryGlobalVariable(item, variable); });
    });
}

// The parent is the collection item, not the device, so deleting that one item removes its
// variables with it. The caller ignores the result and goes on with the next variable.
BOOL CVARDODataTreeView::AddEntryNetworkVariable(HTREEITEM hParent, CVARDONetworkVariable* variable) {
    return vardo::Guarded("CVARDODataTreeView::AddEntryNetworkVariable", FALSE, [&]() -> BOOL {
        if (hParent == nullptr || variable == nullptr) {
            vardo::LogFailure(hParent == nullptr ? "CVARDODataTreeView::AddEntryNetworkVariable - Invalid parent item"
                                                 : "CVARDODataTreeView::AddEntryNetworkVariable - Invalid network variable");
            return FALSE;
        }
        CString label;
        // Gives name, id and unit: a variable "Flow" with id 7 and unit "l/h" reads "Flow 7
        // [l/h]". The selected image is the next in the strip, 24 after 23.
        label.Format("%s %s [%s]", variable->GetName().GetString(), variable->GetId().GetString(),
                     variable->GetUnit().GetString());
        if (AddItem(hParent, label, kDataNetworkVariableImage, kDataNetworkVariableImage + 1, kNetworkVariable,
                    variable->GetId()) == nullptr) {
            vardo::LogFailure("CVARDODataTreeView::AddEntryNetworkVariable - Failed to add network variable");
            return FALSE;
        }
        return TRUE;
    });
}

// Differs from the network variable in its label and images (20 and 21). A failure is logged here
// and leaves out just this variable.
BOOL CVARDODataTreeView::AddEntryGlobalVariable(HTREEITEM hParent, CVARDOGlobalVariable* variable) {
    return vardo::Guarded("CVARDODataTreeView::AddEntryGlobalVariable", FALSE, [&]() -> BOOL {
        if (hParent == nullptr || variable == nullptr) {
            vardo::LogFailure(hParent == nullptr ? "CVARDODataTreeView::AddEntryGlobalVariable - Invalid parent item"
                                                 : "CVARDODataTreeView::AddEntryGlobalVariable - Invalid global variable");
            return FALSE;
        }
        CString label;
        // The label carries the id in place of a unit: "Flow" with id 7 becomes "Flow [ID: 7]".
        label.Format("%s [ID: %s]", variable->GetName().GetString(), variable->GetId().GetString());
        if (AddItem(hParent, label, kDataGlobalVariableImage, kDataGlobalVariableImage + 1, kGlobalVariable,
                    variable->GetId()) == nullptr) {
            vardo::LogFailure("CVARDODataTreeView::AddEntryGlobalVariable - Failed to add global variable");
            return FALSE;
        }
        return TRUE;
    });
}

// Removes the device's direct children of one type, whatever their number: usually one collection
// item, but one item per program. FALSE means the root or the device was not found; having nothing
// to remove is a success.
BOOL CVARDODataTreeView::DeleteDeviceChildrenOfType(const char* where, const CString& id, const char* type) {
    CWaitCursor wait;
    if (m_hRootItem == nullptr) {
        vardo::LogFailure(vardo::Where("CVARDODataTreeView", where) + " - Invalid workspace item");
        return FALSE;
    }
    HTREEITEM device = FindDeviceItem(where, id);
    if (device == nullptr)
        return FALSE;
    // An id that leads to an item of another type deletes nothing and still counts as success.
    // AddEntryDevice gives its items exactly this type word.
    if (!HasTypeNoCase(GetItemType(device), kDeviceRouter))
        return TRUE;
    for (HTREEITEM child = m_pTreeCtrl->GetChildItem(device); child != nullptr;) {
        // The sibling is fetched before the removal, since a deleted item's handle can no longer
        // be asked for its neighbour.
        HTREEITEM next = m_pTreeCtrl->GetNextSiblingItem(child);
        if (HasTypeNoCase(GetItemType(child), type))
            RemoveItem(child);
        child = next;
    }
    return TRUE;
}

// Takes the collection item away with its variables; the model's collection is not touched.
BOOL CVARDODataTreeView::DeleteAllNetworkVariablesForDeviceWithId(const CString& id) {
    return vardo::Guarded("CVARDODataTreeView::DeleteAllNetworkVariablesForDeviceWithId", FALSE, [&] {
        return DeleteDeviceChildrenOfType("DeleteAllNetworkVariablesForDeviceWithId", id, kNetworkVariables);
    });
}

BOOL CVARDODataTreeView::DeleteAllGlobalVariablesForDeviceWithId(const CString& id) {
    return vardo::Guarded("CVARDODataTreeView::DeleteAllGlobalVariablesForDeviceWithId", FALSE, [&] {
        return DeleteDeviceChildrenOfType("DeleteAllGlobalVariablesForDeviceWithId", id, kGlobalVariables);
    });
}

BOOL CVARDODataTreeView::DeleteAllProgramsForDeviceWithId(const CString& id) {
    return vardo::Guarded("CVARDODataTreeView::DeleteAllProgramsForDeviceWithId", FALSE,
                          [&] { return DeleteDeviceChildrenOfType("DeleteAllProgramsForDeviceWithId", id, kProgram); });
}

// Refreshes the programs of the connected device without a full rebuild, so the rest of the tree
// keeps its items and expansion. The device's variable collections stay too.
BOOL CVARDODataTreeView::UpdateFromConnectedDeviceAllPrograms() {
    return vardo::Guarded("CVARDODataTreeView::UpdateFromConnectedDeviceAllPrograms", FALSE, [&]() -> BOOL {
        const Device connected = ConnectedDevice();
        // No document, workspace or connected device is not an error: the tree is merely repainted
        // and TRUE returned.
        if (m_pDoc != nullptr && m_pDoc->GetWorkSpace() != nullptr && connected.get() != nullptr) {
            const CString id = connected->GetId();
            if (id.IsEmpty()) {
                vardo::LogFailure("CVARDODataTreeView::UpdateFromConnectedDeviceAllPrograms - Empty connected device ID");
                return FALSE;
            }
            // Needed before AddDevicePrograms, which adds without looking for existing items; each
            // program would otherwise appear twice.
            if (!DeleteAllProgramsForDeviceWithId(id)) {
                vardo::LogFailure("CVARDODataTreeView::UpdateFromConnectedDeviceAllPrograms - Failed to delete all programs from data tree");
                return FALSE;
            }
            AddDevicePrograms(id, *connected.get());
        }
        Invalidate(TRUE);
        return TRUE;
    });
}

// Common path of the two variable refreshes for the connected device. `kind` only completes the
// log text, while `type` decides which children are deleted; both must fit the collection that
// `add` inserts.
template <class Add>
BOOL CVARDODataTreeView::UpdateConnectedDeviceVariables(const char* where, const char* kind, const char* type,
                                                        Add&& add) {
    const Device connected = ConnectedDevice();
    if (m_pDoc != nullptr && m_pDoc->GetWorkSpace() != nullptr && connected.get() != nullptr) {
        const CString prefix = vardo::Where("CVARDODataTreeView", where) + " - ";
        const CString id = connected->GetId();
        if (id.IsEmpty() || m_hRootItem == nullptr) {
            vardo::LogFailure(prefix + (id.IsEmpty() ? "Empty connected device ID" : "Invalid workspace item"));
            return FALSE;
        }
        // Found before the deletion and still valid after it, because only children of this item
        // are removed.
        HTREEITEM item = FindDeviceItem(where, id);
        if (item == nullptr)
            return FALSE;
        // On failure nothing is added and the method ends without the repaint at its end.
        if (!DeleteDeviceChildrenOfType(where, id, type)) {
            vardo::LogFailure(prefix + "Failed to delete all " + kind + " variables from device item with Id: " + id);
            return FALSE;
        }
        if (!add(item, connected)) {
            vardo::LogFailure(prefix + "Failed to add " + kind + " variables collection to device item with Id: " + id);
            return FALSE;
        }
    }
    Invalidate(TRUE);
    return TRUE;
}

// Replaces only the NETWORK_VARIABLES child. The insertion uses the same method as the full
// rebuild, so labels and images agree between the two paths.
BOOL CVARDODataTreeView::UpdateFromConnectedDeviceAllNetworkVariables() {
    return vardo::Guarded("CVARDODataTreeView::UpdateFromConnectedDeviceAllNetworkVariables", FALSE, [&] {
        return UpdateConnectedDeviceVariables(
            "UpdateFromConnectedDeviceAllNetworkVariables", "network", kNetworkVariables,
            [&](HTREEITEM item, Device device) { return AddEntryNetworkVariableCollection(item, device); });
    });
}

BOOL CVARDODataTreeView::UpdateFromConnectedDeviceAllGlobalVariables() {
    return vardo::Guarded("CVARDODataTreeView::UpdateFromConnectedDeviceAllGlobalVariables", FALSE, [&] {
        return UpdateConnectedDeviceVariables(
            "UpdateFromConnectedDeviceAllGlobalVariables", "global", kGlobalVariables,
            [&](HTREEITEM item, Device device) { return AddEntryGlobalVariableCollection(item, device); });
    });
}

// Sets images 3 and 7 on the device items, the pair AddEntryDevice starts with. The items
// themselves stay, including variables listed while the device was connected.
BOOL CVARDODataTreeView::SetAllDevicesWithDisconectedImage() {
    return ShowAllDevicesDisconnected("CVARDODataTreeView", kDataDeviceImage, kDataDeviceSelectedImage);
}

void CVARDODataTreeView::OnSelchanged(NMHDR*, LRESULT* pResult) {
    *pResult = 0;
}

// The zero result matters here: a nonzero answer to TVN_SELCHANGING would forbid the change of
// selection.
void CVARDODataTreeView::OnSelchanging(NMHDR*, LRESULT* pResult) {
    *pResult = 0;
}

// The tree is emptied through this class's DeleteAllItems while the window still exists; the base
// runs its own OnDestroy after that.
void CVARDODataTreeView::OnDestroy() {
    DestroyWorkspaceTree("CVARDODataTreeView", [&] { return DeleteAllItems(); });
}

// ---- commands -------------------------------------------------------------------------------

BOOL CVARDODataTreeView::IsDeviceSelected() {
    // This tree inserts its devices as DEVICE_ROUTER; the two other device types are accepted as
    // well.
    return IsDeviceRouterSelected() || IsDeviceViaTcpIpSelected() || IsDeviceViaRs485Selected();
}

BOOL CVARDODataTreeView::IsChannelSelected() {
    return IsSelectedType(kChannel);
}

BOOL CVARDODataTreeView::IsConnectedDeviceSelected() {
    return vardo::Guarded("CVARDODataTreeView::IsConnectedDeviceSelected", FALSE, [&]() -> BOOL {
        // The device test comes first, so the id comparison is made only for an item that exists
        // and is a device, not for a channel or a missing selection.
        return IsDeviceSelected() && IsConnectedDevice(GetIDFromItem(GetSelectedItem()));
    });
}

// Takes the selected device from the workspace and asks it for programs; whether it is connected
// plays no part. OnDeviceRemoveReadData works on the workspace's device in the same way.
BOOL CVARDODataTreeView::IsConnectedDeviceWithProgramsSelected() {
    return vardo::Guarded("CVARDODataTreeView::IsConnectedDeviceWithProgramsSelected", FALSE, [&]() -> BOOL {
        CVARDOWorkSpace* workspace = m_pDoc != nullptr ? m_pDoc->GetWorkSpace() : nullptr;
        if (!IsDeviceSelected() || workspace == nullptr)
            return FALSE;
        const Device device = workspace->GetDeviceWithId(GetIDFromItem(GetSelectedItem()));
        return device.get() != nullptr && device->GetCountPrograms() > 0;
    });
}

// Leads from the selected item to its channel in the model. Null covers a selection that is no
// channel, an unknown device or channel, and a channel without a data object; only the empty id is
// logged. The callers use the pointer at once and do not keep it.
CVARDOChannel* CVARDODataTreeView::SelectedChannelWithData(const char* where) {
    if (!IsChannelSelected())
        return nullptr;
    const CString id = GetIDFromItem(GetSelectedItem());
    if (id.IsEmpty()) {
        vardo::LogFailure(vardo::Where("CVARDODataTreeView", where) + " - Empty channel ID");
        return nullptr;
    }
    CVARDOWorkSpace* workspace = m_pDoc != nullptr ? m_pDoc->GetWorkSpace() : nullptr;
    // The part before the first "::" is the device's id. For "12::3" the separator is at 2 and
    // Left(2) gives "12"; the channel is then looked up with the full id. Without a separator the
    // whole id is tried as the device's.
    const int separator = id.Find("::");
    const Device device = workspace != nullptr ? workspace->GetDeviceWithId(separator >= 0 ? id.Left(separator) : id)
                                               : Device();
    auto* channel = device.get() != nullptr ? dynamic_cast<CVARDOChannel*>(device->getChannelWithId(id)) : nullptr;
    // The data object only has to exist; its count is not examined here, unlike in LookOfChannel.
    return channel != nullptr && channel->GetData() != nullptr ? channel : nullptr;
}

BOOL CVARDODataTreeView::IsChannelWithDataSelected() {
    return vardo::Guarded("CVARDODataTreeView::IsChannelWithDataSelected", FALSE,
                          [&]() -> BOOL { return SelectedChannelWithData("IsChannelWithDataSelected") != nullptr; });
}

// Stricter than the test for the table: the bus types in kNoGraphicTypes are excluded. A DEF_SBUS
// channel with a data object passes both tests, a DEF_LONBUS channel with one passes only the
// table's.
BOOL CVARDODataTreeView::IsChannelWithGraphicDataSelected() {
    return vardo::Guarded("CVARDODataTreeView::IsChannelWithGraphicDataSelected", FALSE, [&]() -> BOOL {
        const CVARDOChannel* channel = SelectedChannelWithData("IsChannelWithGraphicDataSelected");
        return channel != nullptr && !IsOneOf(channel->GetType(), kNoGraphicTypes);
    });
}

void CVARDODataTreeView::OnRButtonUp(UINT, CPoint point) {
    // No default processing: the menu is the whole reaction.
    vardo::Guarded("CVARDODataTreeView::ShowPopupMenu", [&] {
        HTREEITEM item = ItemAtPoint(point);
        // A click beside the items, outside icon, label and state icon, changes no selection and
        // opens no menu.
        if (item == nullptr)
            return;
        DeselectAll();
        m_pTreeCtrl->SelectDropTarget(item);
        // The selected state is set directly, without a call that would move the caret.
        // DeselectAll has just taken that state from the previous item, so two items do not appear
        // selected together.
        m_pTreeCtrl->SetItemState(item, TVIS_SELECTED, TVIS_SELECTED);
        // Devices and channels have different menus. For the remaining types, such as programs or
        // variables, no menu opens.
        if (IsDeviceSelected())
            TrackContextMenu(IDR_VARDO_MENU_DATA_DEVICE, point);
        else if (IsChannelSelected())
            TrackContextMenu(IDR_VARDO_MENU_DATA_CHANNEL, point);
    });
}

// The default processing is left out, so a double click does not expand or collapse an item. On
// anything but a channel it has no effect.
void CVARDODataTreeView::OnLButtonDblClk(UINT, CPoint) {
    OnViewSelectedChannelProperty();
}

void CVARDODataTreeView::OnViewSelectedChannelProperty() {
    vardo::Guarded("CVARDODataTreeView::OnViewSelectedChannelProperty", [&] {
        HTREEITEM caret = GetSelectedItem();
        // The handler tests for a channel itself, because the double click and one of its commands
        // arrive without an update handler's check.
        if (caret != nullptr && IsChannelSelected() && m_pDoc != nullptr)
            m_pDoc->EditSelectedElementProperty(GetIDFromItem(caret), GetItemType(caret));
    });
}

// TRUE implies that the main frame exists. Handlers that stop on FALSE may therefore use
// m_pMainFrame without a further null test.
BOOL CVARDODataTreeView::ShowMainTab(int index) {
    return m_pMainFrame != nullptr && m_pMainFrame->SetActiveMainTabViewWithIndex(index);
}

void CVARDODataTreeView::OnDeviceMeasuredDataRead() {
    vardo::Guarded("CVARDODataTreeView::OnDeviceMeasuredDataRead", [&] {
        // The result is not used: the reading depends on the table view fetched next, and a
        // missing main frame leads to a null table there.
        ShowMainTab(IVARDOMainFrame::TableTab);
        CVARDOTableFormView* table = m_pMainFrame != nullptr ? m_pMainFrame->GetTableFormView() : nullptr;
        if (table == nullptr) {
            vardo::LogFailure("CVARDODataTreeView::OnDeviceMeasuredDataRead - Failed to get table form view");
            return;
        }
        // The main frame exists at this point, since the table came from it. The zoom box is
        // disabled before the reading starts.
        m_pMainFrame->EnableZoomBox(FALSE);
        table->ReadDataFromDataTree();
    });
}

void CVARDODataTreeView::OnDeviceNetworkVariableRead() {
    vardo::Guarded("CVARDODataTreeView::OnDeviceNetworkVariableRead", [&] {
        // Success of the tab change is required here, and it also ensures the main frame used
        // below.
        if (!ShowMainTab(IVARDOMainFrame::NetworkVariableTab)) {
            vardo::LogFailure("CVARDODataTreeView::OnDeviceNetworkVariableRead - Failed to set active network variable view");
            return;
        }
        // The other variable view is cleared before the reading. Either view may be missing
        // without stopping the rest.
        if (CVARDOGlobalVariableFormView* global = m_pMainFrame->GetGlobalVariableFormView())
            global->Remove();
        if (CVARDONetworkVariableFormView* network = m_pMainFrame->GetNetworkVariableFormView())
            network->ReadData();
    });
}

// Mirrors the network variable command with the roles of the two views exchanged: the network view
// is cleared and the global view reads.
void CVARDODataTreeView::OnDeviceGlobalVariableRead() {
    vardo::Guarded("CVARDODataTreeView::OnDeviceGlobalVariableRead", [&] {
        if (!ShowMainTab(IVARDOMainFrame::GlobalVariableTab)) {
            vardo::LogFailure("CVARDODataTreeView::OnDeviceGlobalVariableRead - Failed to set active global variable view");
            return;
        }
        if (CVARDONetworkVariableFormView* network = m_pMainFrame->GetNetworkVariableFormView())
            network->Remove();
        if (CVARDOGlobalVariableFormView* global = m_pMainFrame->GetGlobalVariableFormView())
            global->ReadData();
    });
}

// Removes the selected device's programs from the model as well as from the tree, after a
// confirmation. The order is views, model, tree items, and then a full rebuild.
void CVARDODataTreeView::OnDeviceRemoveReadData() {
    vardo::Guarded("CVARDODataTreeView::OnDeviceRemoveReadData", [&] {
        if (!Confirm(IDS_VARDO_REMOVE_READ_DATA_QUESTION))
            return;
        CWaitCursor wait;
        // The table and the chart show channels of the programs that go now: they let them go
        // first, also when the tree's deletion then fails.
        if (CVARDOTableFormView* table = m_pMainFrame != nullptr ? m_pMainFrame->GetTableFormView() : nullptr)
            table->Remove();
        if (CVARDOGraphicFormView* graphic = m_pMainFrame != nullptr ? m_pMainFrame->GetGraphicFormView() : nullptr)
            graphic->Remove();
        HTREEITEM caret = GetSelectedItem();
        CVARDOWorkSpace* workspace = m_pDoc != nullptr ? m_pDoc->GetWorkSpace() : nullptr;
        if (caret != nullptr && workspace != nullptr) {
            // The id is copied out while the item exists; from here on the work no longer depends
            // on the caret's handle.
            const CString id = GetIDFromItem(caret);
            const Device device = workspace->GetDeviceWithId(id);
            if (device.get() != nullptr && device->GetCountPrograms() > 0) {
                // The model must lose the programs before the rebuild at the end, which reads them
                // from there and would otherwise list them again.
                device->RemoveAllPrograms();
                if (!DeleteAllProgramsForDeviceWithId(id)) {
                    vardo::LogFailure("CVARDODataTreeView::OnDeviceRemoveReadData - Failed to delete all programs from data tree");
                    return;
                }
            }
        }
        // Also reached when there is no caret or the device has no programs; the tree is then
        // rebuilt from an unchanged model. Only the failed deletion above leaves without it.
        UpdateTreeView();
    });
}

// Adds the selected channel to those already in the table, since nothing is removed first; the
// graphic command replaces its content instead.
void CVARDODataTreeView::OnDataInTableView() {
    vardo::Guarded("CVARDODataTreeView::OnDataInTableView", [&] {
        HTREEITEM caret = GetSelectedItem();
        if (caret == nullptr)
            return;
        const CString id = GetIDFromItem(caret);
        // ShowMainTab is evaluated first, so the main frame is used only after it is known to
        // exist. A failed tab change and a missing view both end in the null test below.
        CVARDOTableFormView* table =
            ShowMainTab(IVARDOMainFrame::TableTab) ? m_pMainFrame->GetTableFormView() : nullptr;
        if (table == nullptr) {
            vardo::LogFailure("CVARDODataTreeView::OnDataInTableView - Failed to set active table view");
            return;
        }
        table->AddChannel(id);
    });
}

void CVARDODataTreeView::OnViewDataInGraphicView() {
    vardo::Guarded("CVARDODataTreeView::OnViewDataInGraphicView", [&] {
        HTREEITEM caret = GetSelectedItem();
        if (caret == nullptr)
            return;
        const CString id = GetIDFromItem(caret);
        CVARDOGraphicFormView* graphic =
            ShowMainTab(IVARDOMainFrame::GraphicTab) ? m_pMainFrame->GetGraphicFormView() : nullptr;
        if (graphic == nullptr) {
            vardo::LogFailure("CVARDODataTreeView::OnViewDataInGraphicView - Failed to set active grapgic view");
            return;
        }
        // The chart is emptied first, so it shows the chosen channel alone. This happens only
        // after the view was found; a failed tab change leaves the old chart as it was.
        graphic->Remove();
        graphic->AddChannel(id);
    });
}

// Clears and refills the tree from the document's workspace. Items return for whatever the model
// still holds, and buildings get their stored expansion again.
void CVARDODataTreeView::OnEditClearAll() {
    UpdateAll();
}

void CVARDODataTreeView::DeviceMeasuredDataRead(CCmdUI* pCmdUI) {
    vardo::Guarded("CVARDODataTreeView::DeviceMeasuredDataRead", [&] {
        const Device connected = ConnectedDevice();
        // No connected device is an ordinary case that disables the command further down. A device
        // with an empty id is logged instead, and the command's state is left unset.
        if (connected.get() != nullptr && connected->GetId().IsEmpty()) {
            vardo::LogFailure("CVARDODataTreeView::DeviceMeasuredDataRead - Empty device ID");
            return;
        }
        // The conditions run from left to right: `connected` is tested before its programs are
        // counted, and the selection must be a device before its id is compared. A connected
        // device without programs leaves the command disabled.
        pCmdUI->Enable(IsDeviceSelected() && connected.get() != nullptr && IsConnectedDevice(GetIDFromItem(GetSelectedItem())) &&
                       connected->GetCountPrograms() > 0);
    });
}

void CVARDODataTreeView::OnUpdateConnectedDeviceSelected(CCmdUI* pCmdUI) {
    pCmdUI->Enable(IsConnectedDeviceSelected());
}

// Enables the removal of read data exactly when the selected device has programs in the workspace,
// so the command is off again once they are removed.
void CVARDODataTreeView::OnUpdateConnectedDeviceWithPrograms(CCmdUI* pCmdUI) {
    pCmdUI->Enable(IsConnectedDeviceWithProgramsSelected());
}

void CVARDODataTreeView::OnUpdateDataInTableView(CCmdUI* pCmdUI) {
    pCmdUI->Enable(IsChannelWithDataSelected());
}

void CVARDODataTreeView::OnUpdateDataInGraphicView(CCmdUI* pCmdUI) {
    pCmdUI->Enable(IsChannelWithGraphicDataSelected());
}

void CVARDODataTreeView::OnUpdateChannelSelected(CCmdUI* pCmdUI) {
    pCmdUI->Enable(IsChannelSelected());
}

void CVARDODataTreeView::OnUpdateSelectedItem(CCmdUI* pCmdUI) {
    pCmdUI->Enable(IsSelectedItem());
}

// Enabled when the caret item has children, whatever its type. The test concerns the caret item
// only, although the command itself rebuilds the whole tree.
void CVARDODataTreeView::OnUpdateEditClearAll(CCmdUI* pCmdUI) {
    HTREEITEM caret = GetSelectedItem();
    pCmdUI->Enable(caret != nullptr && m_pTreeCtrl->GetChildItem(caret) != nullptr);
}
