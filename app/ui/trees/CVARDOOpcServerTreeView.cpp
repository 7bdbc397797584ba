/*
 * Shows the document's OPC networks as a tree and carries out the commands on them and on the OPC
 * server program. A root item holds the networks, a network holds its channel groups and its
 * sub-networks, and an item's type and id are the link back to the model object it stands for.
 * m_mapNetwork finds the shown networks by id with plain pointers, so tree, map and collection
 * have to change together when a network is added, renumbered or removed. A timer looks for the
 * server process and keeps the result in m_nServerState, on which the start, stop and status
 * commands depend. OnInitialUpdate has to set the server names before that check or a config file
 * path can use them.
 */
#include "app/ui/trees/CVARDOOpcServerTreeView.h"

#include "app/core/CVARDOComponentVersion.h"
#include "app/core/CVARDOFilePathParts.h"
#include "app/ui/framework/IVARDOApplication.h"
#include "app/core/Guard.h"
#include "app/core/Vocabulary.h"
#include "app/document/CVARDOManagerDoc.h"
#include "app/records/CVARDOChannel.h"
#include "app/model/CVARDOTroviBox.h"
#include "app/model/CVARDOWorkSpace.h"
#include "app/programs/CVARDONetwork.h"
#include "app/programs/CVARDONetworkAttribute.h"
#include "app/programs/CVARDONetworkCollection.h"
#include "app/programs/CVARDOOpcServerInfo.h"
#include "app/programs/CVARDOProgram.h"
#include "app/programs/CVARDOSubNetwork.h"
#include "app/ui/Resource.h"
#include "app/ui/trees/IVARDOOpcServerPane.h"
#include "app/ui/views/IVARDOTreeRegistry.h"
#include "app/ui/views/IVARDOViewsFrame.h"
#include "app/ui/dialogs/opc/CVARDOOpcChannelChoiceDlg.h"
#include "app/ui/dialogs/opc/CVARDOOpcChannelPropertyDlg.h"
#include "app/ui/dialogs/opc/CVARDOOpcServerStatusDlg.h"
#include "app/ui/dialogs/connection/CVARDOSearchTroviBoxDlg.h"
#include "app/ui/dialogs/connection/CVARDOTroviboxNameDlg.h"
#include "app/ui/dialogs/opc/CVARDOUpdateNetworkVariablesDlg.h"
#include "app/ui/framework/CVARDOMessageDlg.h"
#include "app/ui/framework/IVARDOProgramView.h"
#include "app/ui/controls/CVARDOTreeItem.h"

#include "afx/CTime.h"
#include "afxwin/window/CCmdUI.h"
#include "afxwin/window/WaitCursor.h"
#include "com/ComApi.h"
#include "com/Guid.h"
#include "win/CodePage.h"
#include "win/FileInformation.h"
#include "win/FullPathName.h"
#include "win/Locale.h"
#include "zukcommon/CFileUtility.h"

#include <vector>

// Several commands share one update handler, so a change to such a handler affects each of them.
// The commands for the network properties and for the network variables have no update entry here;
// their handlers check the selected item themselves.
IMPLEMENT_DYNCREATE(CVARDOOpcServerTreeView, CVARDOBrowserView)

BEGIN_MESSAGE_MAP(CVARDOOpcServerTreeView, CVARDOBrowserView)
ON_WM_CREATE()
ON_WM_DESTROY()
ON_WM_TIMER()
ON_WM_RBUTTONUP()
ON_WM_LBUTTONDBLCLK()
ON_NOTIFY_REFLECT(TVN_SELCHANGED, OnSelchanged)
ON_NOTIFY_REFLECT(TVN_SELCHANGING, OnSelchanging)
ON_COMMAND(ID_VARDO_TREE_NEW, OnNewElement)
ON_UPDATE_COMMAND_UI(ID_VARDO_TREE_NEW, OnUpdateNewElement)
ON_COMMAND(ID_VARDO_NEW_TCPIP_DEVICE, OnNewTroviboxTcpIp)
ON_UPDATE_COMMAND_UI(ID_VARDO_NEW_TCPIP_DEVICE, OnUpdateNewTroviboxTcpIp)
ON_COMMAND(ID_VARDO_CLEAR, OnClearElement)
ON_UPDATE_COMMAND_UI(ID_VARDO_CLEAR, OnUpdateSelectedItem)
ON_COMMAND(ID_VARDO_CLEAR_ALL, OnClearAllElements)
ON_UPDATE_COMMAND_UI(ID_VARDO_CLEAR_ALL, OnUpdateClearAllElements)
ON_COMMAND(ID_VARDO_OPC_REMOVE_SUBNETWORKS, OnClearAllSubnetworks)
ON_UPDATE_COMMAND_UI(ID_VARDO_OPC_REMOVE_SUBNETWORKS, OnUpdateClearAllSubnetworks)
ON_COMMAND(ID_VARDO_OPC_FIND_NETWORK, OnFindNetwork)
ON_UPDATE_COMMAND_UI(ID_VARDO_OPC_FIND_NETWORK, OnUpdateOpcInstalled)
ON_COMMAND(ID_VARDO_OPC_NEW_NETWORK, OnNewNetwork)
ON_UPDATE_COMMAND_UI(ID_VARDO_OPC_NEW_NETWORK, OnUpdateOpcInstalled)
ON_COMMAND(ID_VARDO_OPC_NETWORKS_FROM_WORKSPACE, OnReadNetworkFromWorkspace)
ON_UPDATE_COMMAND_UI(ID_VARDO_OPC_NETWORKS_FROM_WORKSPACE, OnUpdateReadNetworkFromWorkspace)
ON_COMMAND(ID_VARDO_OPC_IMPORT, OnImportNetworkFromFile)
ON_UPDATE_COMMAND_UI(ID_VARDO_OPC_IMPORT, OnUpdateOpcInstalled)
ON_COMMAND(ID_VARDO_OPC_EXPORT, OnExportNetworksInFile)
ON_UPDATE_COMMAND_UI(ID_VARDO_OPC_EXPORT, OnUpdateExportNetworksInFile)
ON_COMMAND(ID_VARDO_OPC_CHOOSE_CHANNELS, OnTroviBoxOpcChoiceChannel)
ON_UPDATE_COMMAND_UI(ID_VARDO_OPC_CHOOSE_CHANNELS, OnUpdateConnectedRouterSelected)
ON_COMMAND(ID_VARDO_OPC_REMOVE_ALL_CHANNELS, OnTroviBoxOpcRemoveAllChannel)
ON_UPDATE_COMMAND_UI(ID_VARDO_OPC_REMOVE_ALL_CHANNELS, OnUpdateRemoveAllChannel)
ON_COMMAND(ID_VARDO_OPC_CHANNEL_PROPERTIES, OnOpcChannelProperty)
ON_UPDATE_COMMAND_UI(ID_VARDO_OPC_CHANNEL_PROPERTIES, OnUpdateChannelSelected)
ON_COMMAND(ID_VARDO_OPC_SERVER_STATUS, OnOpcServerProperty)
ON_UPDATE_COMMAND_UI(ID_VARDO_OPC_SERVER_STATUS, OnUpdateServerRunning)
ON_COMMAND(ID_VARDO_OPC_SERVER_START_STOP, OnOpcServerStartStop)
ON_UPDATE_COMMAND_UI(ID_VARDO_OPC_SERVER_START_STOP, OnUpdateOpcInstalled)
ON_COMMAND(ID_VARDO_OPC_SERVER_UPDATE_CONFIG, OnOpcServerUpdateConfig)
ON_UPDATE_COMMAND_UI(ID_VARDO_OPC_SERVER_UPDATE_CONFIG, OnUpdateServerRunning)
ON_COMMAND(ID_VARDO_NETWORK_PROPERTIES, OnEditSelectedElementProperty)
ON_COMMAND(ID_VARDO_TREE_CONNECTION, OnConnection)
ON_UPDATE_COMMAND_UI(ID_VARDO_TREE_CONNECTION, OnUpdateNetworkSelected)
ON_COMMAND(ID_VARDO_OPC_NETWORK_ACTIVE, OnNetworkActive)
ON_UPDATE_COMMAND_UI(ID_VARDO_OPC_NETWORK_ACTIVE, OnUpdateNetworkSelected)
ON_COMMAND(ID_VARDO_OPC_UPDATE_NETWORK_VARIABLES, OnNetworkVariablesUpdate)
END_MESSAGE_MAP()

namespace {

// Milliseconds, as SetTimer takes them. A server that starts or ends outside this program is
// therefore noticed up to about six seconds later.
constexpr UINT kServerCheckPeriod = 6000;
// The images of the OPC server strip.
constexpr int kCollectionImage = 0;
// Most images come in pairs, the normal one and the next number for the selected state: a network
// uses 1 and 2, TCP/IP 4 and 5, RS485 6 and 7, a channel 8 and 9, an inactive network 10 and 11. A
// new image in the strip must not split such a pair.
constexpr int kNetworkImage = 1;
// Used for both states of the item, without a second image. It marks a network that is the
// connected device when it is added, and also one that the user has just set active.
constexpr int kNetworkHighlightImage = 3;
constexpr int kTcpIpImage = 4;
constexpr int kRs485Image = 6;
constexpr int kChannelImage = 8;
constexpr int kInactiveImage = 10;
// Stands alone like the highlight image: it is passed for the normal and the selected state alike.
constexpr int kInactiveConnectedImage = 12;
// A program network's sixteen program positions and its sheet.
constexpr int kProgramPositions = 16;
// Eight columns by thirteen rows give 104 cells for one program. With sixteen program positions
// AddGroup makes at most 16 * 104 = 1664 lookups for a network.
constexpr int kSheetColumns = 8;
constexpr int kSheetRows = 13;

// The group items by channel kind: 0 standard, 1 program, 2 network, 3 relay channels.
struct Group {
    // The id of the string resource, loaded again whenever a label is built.
    UINT text;
    // Stored as the item's type in the tree. OnRButtonUp compares it to choose the menu, so it has
    // to be the same constant there.
    const char* type;
    // The first image of a pair; the group's selected image is this number plus one.
    int image;
};
// The position in the table is the channel kind. GroupCount, AddGroup and the kind a channel
// reports in DeleteSelectedChannel use the same numbers, so a row can't be moved or inserted
// without changing those. The order is also the order of the groups below a network.
constexpr Group kGroups[] = {{33416, CVARDOBrowserView::kStandardChannel, 13},
                             {33418, CVARDOBrowserView::kProgramChannel, 15},
                             {33419, CVARDOBrowserView::kNetworkChannels, 17},
                             {33466, CVARDOBrowserView::kRelayChannel, 19}};

// For kind 1 the number is that of the programs and not of their channels: two programs with ten
// channels between them give 2. Any kind other than 0, 1 and 2 is counted as relay channels.
int GroupCount(const CVARDONetwork& network, int kind) {
    switch (kind) {
    case 0:
        return network.GetCountStandardChannels();
    case 1:
        return network.GetCountPrograms();
    case 2:
        return network.GetCountNetworkChannels();
    default:
        return network.GetCountRelayChannels();
    }
}

// The kind indexes kGroups directly and so has to lie between 0 and 3. AddGroup gets it from a
// loop over these values, and DeleteSelectedChannel checks it first. The same label is built when
// a group is created and when its count changes.
CString GroupLabel(int kind, int count) {
    CString label;
    label.Format("%s : %i", vardo::LoadText(kGroups[kind].text).GetString(), count);
    return label;
}

// The server's state texts by the standard's state code.
constexpr UINT kStateTexts[] = {33251, 33252, 33253, 33254, 33255, 33256};

// Turns a file time into a text in local time, in the date and time format of the user's locale.
// The way leads over CTime, which does the conversion to local time, and back into a SYSTEMTIME,
// which the format functions need. If one of them fails, its zeroed buffer stays an empty text.
CString DateAndTime(const FILETIME& time) {
    const CTime local(win::UnixTimeOfFileTime(time));
    SYSTEMTIME parts{};
    parts.wYear = static_cast<WORD>(local.GetYear());
    parts.wMonth = static_cast<WORD>(local.GetMonth());
    parts.wDay = static_cast<WORD>(local.GetDay());
    // CTime counts the weekdays from 1 for Sunday, SYSTEMTIME from 0. A Wednesday is 4 in the one
    // and 3 in the other.
    parts.wDayOfWeek = static_cast<WORD>(local.GetDayOfWeek() - 1);
    parts.wHour = static_cast<WORD>(local.GetHour());
    parts.wMinute = static_cast<WORD>(local.GetMinute());
    parts.wSecond = static_cast<WORD>(local.GetSecond());
    char date[255] = {};
    char clock[255] = {};
    // The size is wanted in characters; sizeof gives the right number only because the buffers are
    // of char.
    GetDateFormat(LOCALE_USER_DEFAULT, DATE_LONGDATE, &parts, nullptr, date, sizeof date);
    GetTimeFormat(LOCALE_USER_DEFAULT, 0, &parts, nullptr, clock, sizeof clock);
    CString text;
    text.Format("%s %s", date, clock);
    return text;
}

// The format must hold exactly one conversion for an int, such as %d or %i. The status record
// takes its numbers as texts, which is why they pass through here.
CString Number(const char* format, int value) {
    CString text;
    text.Format(format, value);
    return text;
}

} // namespace

// Unlike the other item types, a channel's type is a text from the resources and no constant. It
// is compared with CompareNoCase against a freshly loaded text, so loading has to give the same
// text when an item is added and when it is looked at later.
CString CVARDOOpcServerTreeView::ChannelType() {
    return vardo::LoadText(IDS_VARDO_OPC_CHANNEL_TYPE);
}

// The status record exists from the start, and OnDestroy gives it up. GetOpcServerStatus makes a
// new one if it finds none.
CVARDOOpcServerTreeView::CVARDOOpcServerTreeView() : m_pServerInfo(std::make_unique<CVARDOOpcServerInfo>()) {}

// Defined here, where CVARDOOpcServerInfo is a complete type, which the unique_ptr needs to delete
// the record.
CVARDOOpcServerTreeView::~CVARDOOpcServerTreeView() = default;

// Null without a document, so callers check the result. The collection is the document's; this
// view only reads and changes it.
CVARDONetworkCollection* CVARDOOpcServerTreeView::Collection() {
    return m_pDoc != nullptr ? m_pDoc->GetNetworkCollection() : nullptr;
}

// Decides the server's name, its class id and the interface slot together. Without an application
// it answers FALSE, which selects the second edition.
BOOL CVARDOOpcServerTreeView::IsFirstEdition() const {
    return m_pApp == nullptr ? FALSE : m_pApp->IsTBQEdition();
}

// Returns the slot itself and not a copy, so that CreateInstanceFromOpcDaServer can fill it and
// ServerStopped can release it through the same call.
CComPtr<IOPCServer>& CVARDOOpcServerTreeView::EditionServer() {
    return IsFirstEdition() ? m_pFirstServer : m_pSecondServer;
}

// A result of -1 makes the window creation fail, as is usual for this message. The references are
// completed first, because the checks after it read the tree control and the document.
int CVARDOOpcServerTreeView::OnCreate(LPCREATESTRUCT lpCreateStruct) {
    return vardo::Guarded("CVARDOOpcServerTreeView::OnCreate", -1, [&]() -> int {
        CompleteReferences();
        if (m_pTreeCtrl == nullptr) {
            vardo::LogFailure("CVARDOOpcServerTreeView::OnCreate - Failed to get opc tree view control");
            return -1;
        }
        // The image strip is loaded only when OPC is installed; otherwise CreateTree gets 0 in
        // place of a resource.
        const bool installed = m_pDoc != nullptr && m_pDoc->CheckOpcInstalation();
        return CreateTree(lpCreateStruct, installed ? IDB_VARDO_OPC_TREE : 0);
    });
}

// Only the hint that the devices were disconnected has an effect here, and it changes images
// alone. Other hints are ignored and the base class isn't called; the tree is refilled through
// UpdateAll instead.
void CVARDOOpcServerTreeView::OnUpdate(CView*, LPARAM lHint, CObject*) {
    if (IVARDODocument::HintOf(lHint) == IVARDODocument::Hint::DevicesDisconnected)
        SetAllDevicesWithDisconectedImage();
}

void CVARDOOpcServerTreeView::OnInitialUpdate() {
    vardo::Guarded("CVARDOOpcServerTreeView::OnInitialUpdate", [&] {
        CVARDOBrowserView::OnInitialUpdate();
        CompleteReferences();
        // This platform's server program has no extension.
        m_strServerName = IsFirstEdition() || m_pApp == nullptr ? "VavOZEzuvev" : "RozOVAvezed";
        // The condition above picks the first edition's name when there is no application. This
        // sets the second one, so that the name agrees with IsFirstEdition, which answers FALSE in
        // that case.
        if (m_pApp == nullptr)
            m_strServerName = "RozOVAvezed";
        // Two members with the same content but different uses: this one is looked up among the
        // running processes and leads to the server's folder, while m_strServerName names the
        // config file and appears in the status record.
        m_strServerExe = m_strServerName;
        // The pane stays disabled until Initialize finds OPC installed or
        // AddEntryNetworkCollection has a network to show.
        EnableWindow(FALSE);
        // OnDestroy takes this entry back, so that the registry doesn't keep a pointer to a
        // destroyed view.
        if (IVARDOTreeRegistry* trees = IVARDOTreeRegistry::Of(m_pApp))
            trees->SetOpcServerTreeView(this);
    });
}

BOOL CVARDOOpcServerTreeView::Initialize() {
    return vardo::Guarded("CVARDOOpcServerTreeView::Initialize", FALSE, [&]() -> BOOL {
        // The answer is kept for the update handlers, which run often and read only the member.
        // After an installation or removal of OPC, Initialize has to run again before the commands
        // follow; UpdateAll asks the document itself.
        m_bOpcInstalled = m_pDoc != nullptr && m_pDoc->CheckOpcInstalation();
        // Initialize may run when there is no window, before its creation or after its end; then
        // only the member is set.
        if (::IsWindow(GetSafeHwnd()))
            EnableWindow(m_bOpcInstalled);
        return TRUE;
    });
}

// ---- building the tree ----------------------------------------------------------------------

BOOL CVARDOOpcServerTreeView::AddEntryNetworkCollection(CVARDONetworkCollection* collection) {
    // Creates the root item and one branch for each network. It doesn't clear the tree: callers
    // either empty it first, as UpdateAll does, or know that there was no network before, as
    // OnNewNetwork does. The first network that can't be added ends the work with FALSE.
    return vardo::Guarded("CVARDOOpcServerTreeView::AddEntryNetworkCollection", FALSE, [&]() -> BOOL {
        if (collection == nullptr) {
            vardo::LogFailure("CVARDOOpcServerTreeView::AddEntryNetworkCollection - Invalid network collection");
            return FALSE;
        }
        const int count = collection->GetCount();
        // An empty collection is no failure, but it leaves the tree without a root item. That is
        // why the callers that add a single network ask for the earlier count before they use
        // m_hRootItem as a parent.
        if (count == 0)
            return TRUE;
        CString label;
        label.Format("%s: \"%s\"", vardo::LoadText(IDS_VARDO_OPC_NETWORKS).GetString(),
                     collection->GetName().GetString());
        // The pane may still be disabled from OnInitialUpdate. With a network to show it has to
        // accept input, and from here on it gets its lines and expand buttons.
        EnableWindow(TRUE);
        ModifyStyle(0, TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT);
        // The root carries the collection's id and the type kNetworks. DeleteAllNetworksFromParent
        // checks that type before it removes anything.
        SetRootItem(AddItem(TVI_ROOT, label, kCollectionImage, kCollectionImage, kNetworks, collection->GetId()));
        if (m_hRootItem == nullptr) {
            vardo::LogFailure("CVARDOOpcServerTreeView::AddEntryNetworkCollection - Failed to create parent item");
            return FALSE;
        }
        for (int position = 0; position < count; ++position) {
            CVARDONetwork* network = collection->GetNetworkAt(position);
            if (network == nullptr) {
                vardo::LogFailure("CVARDOOpcServerTreeView::AddEntryNetworkCollection - Invalid network");
                return FALSE;
            }
            if (!AddEntryNetwork(m_hRootItem, network)) {
                vardo::LogFailure("CVARDOOpcServerTreeView::AddEntryNetworkCollection - Failed to add network");
                return FALSE;
            }
        }
        return TRUE;
    });
}

// Builds the whole branch of one network: its item, the channel groups, then the sub-networks. Id
// and name must not be empty, since the id is what commands later use to find the network and the
// name is the item's text.
BOOL CVARDOOpcServerTreeView::AddEntryNetwork(HTREEITEM hParent, CVARDONetwork* network) {
    return vardo::Guarded("CVARDOOpcServerTreeView::AddEntryNetwork", FALSE, [&]() -> BOOL {
        if (network == nullptr || network->GetId().IsEmpty()) {
            vardo::LogFailure("CVARDOOpcServerTreeView::AddEntryNetwork - Empty network ID");
            return FALSE;
        }
        if (network->GetName().IsEmpty()) {
            vardo::LogFailure("CVARDOOpcServerTreeView::AddEntryNetwork - Empty network name");
            return FALSE;
        }
        const CString id = network->GetId();
        HTREEITEM item = AddItem(hParent, network->GetName(), kNetworkImage, kNetworkImage + 1, kDeviceRouter, id);
        if (GetProgramView() == nullptr) {
            vardo::LogFailure("CVARDOOpcServerTreeView::AddEntryNetwork - Invalid view");
            return FALSE;
        }
        // Only the image tells the connected network from the others.
        // SetAllDevicesWithDisconectedImage sets it back when the devices are disconnected.
        if (IsConnectedDevice(id))
            SetDeviceImage(item, kNetworkHighlightImage, kNetworkHighlightImage);
        if (!UpdateEntryNetwork(item, network)) {
            vardo::LogFailure(
                "CVARDOOpcServerTreeView::AddEntryNetwork - Failed to update all entries from network with ID: " + id);
            return FALSE;
        }
        // Two passes over the same list put the RS485 sub-networks before the TCP/IP ones,
        // whatever their order in the model. A network with TCP/IP, RS485, TCP/IP is shown as
        // RS485, TCP/IP, TCP/IP. A sub-network of another type gets no item.
        for (const char* kind : {kDeviceViaRs485, kDeviceViaTcpIp})
            for (int position = 0; position < network->GetCountSubNetworks(); ++position) {
                CVARDOSubNetwork* subNetwork = network->GetSubNetworkAt(position);
                if (subNetwork != nullptr && subNetwork->GetNetworkAttribute()->GetType().CompareNoCase(kind) == 0)
                    AddEntrySubNetwork(item, subNetwork);
            }
        m_pTreeCtrl->EnsureVisible(item);
        // Entered last, so GetNetworkWithId finds a network only once its branch has been built.
        // The map stores the pointer and doesn't own the network.
        m_mapNetwork.SetAt(id, network);
        return TRUE;
    });
}

// Adds one group with its channels, or nothing when the network has none of this kind. Group items
// get an empty id, and handlers that need an id from the selected item stop at them for that
// reason.
void CVARDOOpcServerTreeView::AddGroup(HTREEITEM hNetwork, int kind, CVARDONetwork& network) {
    const int count = GroupCount(network, kind);
    if (count <= 0)
        return;
    const Group& group = kGroups[kind];
    HTREEITEM item = AddItem(hNetwork, GroupLabel(kind, count), group.image, group.image + 1, group.type, "");
    // Programs are found by position and their channels by cell, so this group can't be filled by
    // a simple count. All sixteen positions are tried because gaps are allowed: two programs may
    // lie at positions 0 and 9, although the count is 2.
    if (kind == 1) {
        for (int position = 0; position < kProgramPositions; ++position) {
            CVARDOProgram* program = network.GetProgramAt(position);
            if (program == nullptr)
                continue;
            // Goes through the sheet row by row, which lists the channels from left to right and
            // from top to bottom. Column comes before row in the lookup, and the sheet is chosen
            // by the program's own number rather than by its position in the network.
            for (int row = 0; row < kSheetRows; ++row)
                for (int column = 0; column < kSheetColumns; ++column)
                    if (CVARDOChannel* channel =
                            program->GetChannelWithXYZPosition(column, row, program->GetProgramNumber()))
                        AddEntryChannel(item, channel);
        }
    } else {
        // The other kinds lie in plain lists, where the count is the number of entries. Kind 3 is
        // the last branch of the choice, as in GroupCount.
        for (int position = 0; position < count; ++position) {
            CVARDOChannel* channel = kind == 0   ? network.GetStandardChannelAt(position)
                                     : kind == 2 ? network.GetNetworkChannelAt(position)
                                                 : network.GetRelayChannelAt(position);
            if (channel != nullptr)
                AddEntryChannel(item, channel);
        }
    }
    // Scrolls to the group and opens the items above it, so a new group isn't hidden in a closed
    // branch.
    m_pTreeCtrl->EnsureVisible(item);
}

// Adds the four groups and removes nothing, so a second call for the same item would show them
// twice. AddEntryNetwork calls it for a new item, and UpdateAllChannelFromNetworkWithId empties
// the branch first.
BOOL CVARDOOpcServerTreeView::UpdateEntryNetwork(HTREEITEM hNetwork, CVARDONetwork* network) {
    return vardo::Guarded("CVARDOOpcServerTreeView::UpdateEntryNetwork", FALSE, [&]() -> BOOL {
        if (network == nullptr)
            return FALSE;
        for (int kind = 0; kind < 4; ++kind)
            AddGroup(hNetwork, kind, *network);
        return TRUE;
    });
}

// The channels hang directly below the sub-network, without groups in between.
// SubNetworkItemOfChannel relies on this difference to tell whose channel an item is. The
// sub-network must not be null; AddEntryNetwork checks that.
BOOL CVARDOOpcServerTreeView::AddEntrySubNetwork(HTREEITEM hParent, CVARDOSubNetwork* subNetwork) {
    return vardo::Guarded("CVARDOOpcServerTreeView::AddEntrySubNetwork", FALSE, [&]() -> BOOL {
        const CString type = subNetwork->GetNetworkAttribute()->GetType();
        // Only two images exist here, and whatever isn't RS485 takes the TCP/IP pair. The item's
        // type is the text from the attribute, so the later type checks find it again.
        const int image = type.CompareNoCase(kDeviceViaRs485) == 0 ? kRs485Image : kTcpIpImage;
        HTREEITEM item = AddItem(hParent, subNetwork->GetName(), image, image + 1, type, subNetwork->GetId());
        for (int position = 0; position < subNetwork->GetCountChannels(); ++position)
            AddEntryChannel(item, subNetwork->GetChannelAt(position));
        m_pTreeCtrl->EnsureVisible(item);
        return TRUE;
    });
}

// A null channel or one with an empty id is refused, because the id is the item's only link to the
// channel. The sub-network update uses this result to decide whether a copy may go into the
// document.
BOOL CVARDOOpcServerTreeView::AddEntryChannel(HTREEITEM hParent, CVARDOChannel* channel) {
    return vardo::Guarded("CVARDOOpcServerTreeView::AddEntryChannel", FALSE, [&]() -> BOOL {
        if (channel == nullptr) {
            vardo::LogFailure("CVARDOOpcServerTreeView::AddEntryChannel - Invalid channel");
            return FALSE;
        }
        if (channel->GetId().IsEmpty()) {
            vardo::LogFailure("CVARDOOpcServerTreeView::AddEntryChannel - Empty channel ID");
            return FALSE;
        }
        if (AddItem(hParent, channel->GetName(), kChannelImage, kChannelImage + 1, ChannelType(), channel->GetId()) ==
            nullptr) {
            vardo::LogFailure("CVARDOOpcServerTreeView::AddEntryChannel - Failed to add channel to tree");
            return FALSE;
        }
        return TRUE;
    });
}

// Rebuilds the tree from the collection and leaves the model alone. It is the way back to a
// consistent view after networks were removed from the document, for example by
// DeleteSelectedItems.
void CVARDOOpcServerTreeView::UpdateAll() {
    vardo::Guarded("CVARDOOpcServerTreeView::UpdateAll", [&] {
        if (GetTree() == nullptr) {
            vardo::LogFailure("CVARDOOpcServerTreeView::UpdateAll - Invalid tree control");
            return;
        }
        if (m_pDoc == nullptr || !m_pDoc->CheckOpcInstalation())
            return;
        // Asks for the first item again after each removal, since the previous handle is gone. The
        // break is needed: if an item can't be removed, the next question would return the same
        // one without end.
        for (HTREEITEM top = m_pTreeCtrl->GetRootItem(); top != nullptr; top = m_pTreeCtrl->GetRootItem())
            if (!RemoveItem(top))
                break;
        // The pointers in the map may belong to networks the document no longer has.
        // AddEntryNetwork enters the present ones again.
        m_mapNetwork.RemoveAll();
        // The handle belongs to an item that has just been removed. With an empty collection no
        // new root follows, and then null has to say so.
        SetRootItem(nullptr);
        CVARDONetworkCollection* collection = Collection();
        if (collection == nullptr) {
            vardo::LogFailure("CVARDOOpcServerTreeView::UpdateAll - Invalid network collection");
            return;
        }
        if (!AddEntryNetworkCollection(collection)) {
            vardo::LogFailure("CVARDOOpcServerTreeView::UpdateAll - Failed to add network collection");
            return;
        }
        Invalidate(TRUE);
    });
}

// Replaces what is shown by the networks of the workspace. The order matters: the old networks
// leave tree, document and map first, then the document builds its collection anew, and only then
// are items created from it. Each step stops the rest when it fails.
BOOL CVARDOOpcServerTreeView::UpdateTreeViewFromWorkSpace() {
    return vardo::Guarded("CVARDOOpcServerTreeView::UpdateTreeViewFromWorkSpace", FALSE, [&]() -> BOOL {
        const CString prefix = "CVARDOOpcServerTreeView::UpdateTreeViewFromWorkSpace - ";
        if (!DeleteAllNetworks()) {
            vardo::LogFailure(prefix + "Failed to delete all networks");
            return FALSE;
        }
        if (m_pDoc == nullptr || !m_pDoc->UpdateNetworkCollectionFromWorkSpace()) {
            vardo::LogFailure(prefix + "Failed to update all networks from workspace");
            return FALSE;
        }
        CVARDONetworkCollection* collection = Collection();
        if (collection == nullptr) {
            vardo::LogFailure(prefix + "Failed to get network collection");
            return FALSE;
        }
        if (!AddEntryNetworkCollection(collection)) {
            vardo::LogFailure(prefix + "Failed to add network collection to tree");
            return FALSE;
        }
        return TRUE;
    });
}

// Empties tree, document and map together. A tree without a root is a success too, so
// UpdateTreeViewFromWorkSpace can begin with this step on its first run. The document's networks
// are removed only when the root really is the networks item.
BOOL CVARDOOpcServerTreeView::DeleteAllNetworksFromParent() {
    return vardo::Guarded("CVARDOOpcServerTreeView::DeleteAllNetworksFromParent", FALSE, [&]() -> BOOL {
        if (m_hRootItem != nullptr && HasTypeNoCase(GetItemType(m_hRootItem), kNetworks)) {
            RemoveItem(m_hRootItem);
            if (m_pDoc != nullptr)
                m_pDoc->RemoveAllNetwork();
            m_mapNetwork.RemoveAll();
            SetRootItem(nullptr);
        }
        return TRUE;
    });
}

BOOL CVARDOOpcServerTreeView::DeleteAllNetworks() {
    return vardo::Guarded("CVARDOOpcServerTreeView::DeleteAllNetworks", FALSE, [&]() -> BOOL {
        if (!DeleteAllNetworksFromParent()) {
            vardo::LogFailure("CVARDOOpcServerTreeView::DeleteAllNetworks - Failed to delete all networks from parent");
            return FALSE;
        }
        // Clears the root handle also when the step before it had nothing to remove because the
        // root was of another type.
        SetRootItem(nullptr);
        return TRUE;
    });
}

// ---- removal --------------------------------------------------------------------------------

BOOL CVARDOOpcServerTreeView::DeleteSelectedItems() {
    // Deletes the object behind the selected item, in the model and in the tree, by the item's
    // type. The user's consent is obtained by the caller, OnClearElement. A group item has an
    // empty id and ends at the check below; any other unknown type changes nothing and returns
    // TRUE.
    return vardo::Guarded("CVARDOOpcServerTreeView::DeleteSelectedItems", FALSE, [&]() -> BOOL {
        const CString prefix = "CVARDOOpcServerTreeView::DeleteSelectedItems - ";
        HTREEITEM caret = GetSelectedItem();
        if (caret == nullptr) {
            vardo::LogFailure(prefix + "Failed to get selected items");
            return FALSE;
        }
        const CString id = GetIDFromItem(caret);
        const CString type = GetItemType(caret);
        if (id.IsEmpty() || type.IsEmpty()) {
            vardo::LogFailure(prefix + (id.IsEmpty() ? "Empty selected item ID" : "Empty selected item type"));
            return FALSE;
        }
        if (HasTypeNoCase(type, kNetworks)) {
            m_mapNetwork.RemoveAll();
            m_pDoc->RemoveAllNetwork();
            RemoveItem(caret);
            UpdateAll();
        } else if (HasTypeNoCase(type, kDeviceRouter) || HasTypeNoCase(type, kDeviceViaTcpIp) ||
                   HasTypeNoCase(type, kDeviceViaRs485)) {
            // The map holds only networks, so for a sub-network's id this removes nothing.
            m_mapNetwork.RemoveKey(id);
            if (HasTypeNoCase(type, kDeviceRouter))
                m_pDoc->deleteNetworkWithId(id);
            else
                m_pDoc->deleteSubNetworkWithId(id);
            RemoveItem(caret);
            // Rebuilds the whole tree from the document instead of repairing the branch. Handles
            // obtained before this call, the caret included, are no longer usable after it.
            UpdateAll();
        } else if (type.CompareNoCase(ChannelType()) == 0) {
            // A channel removes just its own item and renews its group's label. The tree isn't
            // rebuilt, so the other branches stay open as they are.
            return DeleteSelectedChannel(caret, id);
        }
        return TRUE;
    });
}

// Tells whether a channel belongs to a sub-network and returns that sub-network's item, or null
// for a channel of a network. In network, group, channel the grandparent is the network and the
// result is null; in sub-network, channel the parent is the result. A channel in a group whose
// parent isn't a network gets the grandparent.
HTREEITEM CVARDOOpcServerTreeView::SubNetworkItemOfChannel(HTREEITEM hChannel) {
    HTREEITEM parent = m_pTreeCtrl->GetParentItem(hChannel);
    const CString parentType = GetItemType(parent);
    if (HasTypeNoCase(parentType, kDeviceViaTcpIp) || HasTypeNoCase(parentType, kDeviceViaRs485))
        return parent;
    HTREEITEM grandparent = parent != nullptr ? m_pTreeCtrl->GetParentItem(parent) : nullptr;
    return grandparent != nullptr && !HasTypeNoCase(GetItemType(grandparent), kDeviceRouter) ? grandparent : nullptr;
}

// Deletes a channel from its sub-network or from its network; the two need different document
// calls and find their owner on different levels of the tree. The log texts name
// DeleteSelectedItems, the method that calls this one.
BOOL CVARDOOpcServerTreeView::DeleteSelectedChannel(HTREEITEM hChannel, const CString& id) {
    const CString prefix = "CVARDOOpcServerTreeView::DeleteSelectedItems - ";
    HTREEITEM parent = m_pTreeCtrl->GetParentItem(hChannel);
    if (parent == nullptr) {
        vardo::LogFailure(prefix + "Failed to get parent item from channel");
        return FALSE;
    }
    // A data point directly below a sub-network belongs to that sub-network: its parent is the
    // sub-network's item, not a group of the network.
    if (HTREEITEM subNetwork = SubNetworkItemOfChannel(hChannel)) {
        // If the document refuses, the item stays, so the tree goes on showing a channel that
        // still exists.
        if (!m_pDoc->deleteChannelFromSubNetworkWithId(GetIDFromItem(subNetwork), id))
            return FALSE;
        return RemoveItem(hChannel);
    }
    HTREEITEM grandparent = m_pTreeCtrl->GetParentItem(parent);
    if (grandparent == nullptr) {
        vardo::LogFailure(prefix + "Failed to get parent item from channel parent item");
        return FALSE;
    }
    const CString networkId = GetIDFromItem(grandparent);
    CVARDONetwork* network = GetNetworkWithId(networkId);
    CVARDOChannel* channel = network != nullptr ? network->GetChannelWithId(id) : nullptr;
    if (channel != nullptr) {
        // Read before the deletion, because the channel must not be touched once the document has
        // deleted it.
        const int kind = channel->GetChannelKind();
        m_pDoc->deleteChannelFromNetworkWithId(networkId, id);
        // Counts again after the deletion, so a standard group with 5 channels now shows 4. In the
        // program group the number counts programs and need not change. The check keeps a kind
        // outside the table from being used as an index.
        if (kind >= 0 && kind < 4)
            SetItemText(parent, GroupLabel(kind, GroupCount(*network, kind)));
    }
    // The item goes even if the network or the channel wasn't found, as then nothing in the model
    // stands behind it.
    return RemoveItem(hChannel);
}

// Removes the sub-networks below the selected item and leaves the channel groups alone. The
// command is enabled only for a network that has sub-networks.
BOOL CVARDOOpcServerTreeView::DeleteFromSelectedNetworkAllSubNetworks() {
    return vardo::Guarded("CVARDOOpcServerTreeView::DeleteFromSelectedNetworkAllSubNetworks", FALSE, [&]() -> BOOL {
        HTREEITEM caret = GetSelectedItem();
        if (caret == nullptr)
            return FALSE;
        for (HTREEITEM child = m_pTreeCtrl->GetChildItem(caret); child != nullptr;) {
            // Taken before the child can be removed, because a removed item has no next sibling to
            // ask for.
            HTREEITEM next = m_pTreeCtrl->GetNextSiblingItem(child);
            const CString type = GetItemType(child);
            if (HasTypeNoCase(type, kDeviceViaTcpIp) || HasTypeNoCase(type, kDeviceViaRs485)) {
                // The document is told first, as the id has to be read from the item while it
                // still exists.
                m_pDoc->deleteSubNetworkWithId(GetIDFromItem(child));
                RemoveItem(child);
            }
            child = next;
        }
        return TRUE;
    });
}

// Looks at direct children only and leaves items of other types in place. This fits a sub-network
// and a group, whose channels lie directly below them. The next sibling is fetched before the
// removal for the same reason as elsewhere: the removed handle can't be asked.
void CVARDOOpcServerTreeView::RemoveChannelChildren(HTREEITEM hItem) {
    for (HTREEITEM child = m_pTreeCtrl->GetChildItem(hItem); child != nullptr;) {
        HTREEITEM next = m_pTreeCtrl->GetNextSiblingItem(child);
        if (GetItemType(child).CompareNoCase(ChannelType()) == 0)
            RemoveItem(child);
        child = next;
    }
}

// Clears the branch below the network in the tree; the model keeps its channels. That lets
// UpdateAllChannelFromNetworkWithId draw the branch again from the model, while
// DeleteAllChannelFromNetworkWithId empties the model before it calls this.
BOOL CVARDOOpcServerTreeView::DeleteAllChannelTreeItemsFromNetworkWithId(const CString& networkId) {
    return vardo::Guarded("CVARDOOpcServerTreeView::DeleteAllChannelTreeItemsFromNetworkWithId", FALSE, [&]() -> BOOL {
        const CString prefix = "CVARDOOpcServerTreeView::DeleteAllChannelTreeItemsFromNetworkWithId";
        if (m_hRootItem == nullptr || m_pDoc == nullptr) {
            vardo::LogFailure(prefix + (m_hRootItem == nullptr ? " - Invalid parent item" : " - Invalid document"));
            return FALSE;
        }
        HTREEITEM network = FindItemById(m_hRootItem, networkId, TRUE);
        if (network == nullptr) {
            vardo::LogFailure(prefix + " - Failed to find item with ID: " + networkId);
            return FALSE;
        }
        for (HTREEITEM child = m_pTreeCtrl->GetChildItem(network); child != nullptr;) {
            HTREEITEM next = m_pTreeCtrl->GetNextSiblingItem(child);
            RemoveChannelChildren(child);
            RemoveItem(child);
            child = next;
        }
        Invalidate(TRUE);
        return TRUE;
    });
}

// The model comes first here: if the document can't remove the channels, the tree still shows
// them.
BOOL CVARDOOpcServerTreeView::DeleteAllChannelFromNetworkWithId(const CString& networkId) {
    return vardo::Guarded("CVARDOOpcServerTreeView::DeleteAllChannelFromNetworkWithId", FALSE, [&]() -> BOOL {
        const CString prefix = "CVARDOOpcServerTreeView::DeleteAllChannelFromNetworkWithId - ";
        if (m_pDoc == nullptr || !m_pDoc->deleteAllChannelFromNetworkWithId(networkId)) {
            vardo::LogFailure(prefix + "Failed to remove all channels from network with ID: " + networkId);
            return FALSE;
        }
        if (!DeleteAllChannelTreeItemsFromNetworkWithId(networkId)) {
            vardo::LogFailure(prefix + "Failed to remove all channel tree items from network with ID: " + networkId);
            return FALSE;
        }
        return TRUE;
    });
}

// The counterpart for a sub-network. Its channels are direct children of its item, so one call
// clears them, and the sub-network's own item stays.
BOOL CVARDOOpcServerTreeView::DeleteAllChannelFromSubNetworkWithId(const CString& subNetworkId) {
    return vardo::Guarded("CVARDOOpcServerTreeView::DeleteAllChannelFromSubNetworkWithId", FALSE, [&]() -> BOOL {
        const CString prefix = "CVARDOOpcServerTreeView::DeleteAllChannelFromSubNetworkWithId - ";
        HTREEITEM item = FindItemById(m_hRootItem, subNetworkId, TRUE);
        if (m_pDoc == nullptr) {
            vardo::LogFailure(prefix + "Invalid document");
            return FALSE;
        }
        if (item == nullptr) {
            vardo::LogFailure(prefix + "Failed to find item with ID: " + subNetworkId);
            return FALSE;
        }
        RemoveChannelChildren(item);
        if (!m_pDoc->deleteAllChannelFromSubNetworkWithId(subNetworkId)) {
            vardo::LogFailure(prefix + "FAiled to remove all channel from network with ID: " + subNetworkId);
            return FALSE;
        }
        Invalidate(TRUE);
        return TRUE;
    });
}

// Merges the given channels into a network and draws its groups again. The map's values have to be
// CVARDOChannel pointers. The network receives copies, so the caller's channels remain the
// caller's. Channels already in the network that aren't in the map are kept: a network with A and
// B given a new B and C ends with A, the new B and C.
BOOL CVARDOOpcServerTreeView::UpdateAllChannelFromNetworkWithId(const CString& networkId, CMapStringToPtr& channels) {
    return vardo::Guarded("CVARDOOpcServerTreeView::UpdateAllChannelFromNetworkWithId", FALSE, [&]() -> BOOL {
        const CString prefix = "CVARDOOpcServerTreeView::UpdateAllChannelFromNetworkWithId - ";
        if (m_hRootItem == nullptr) {
            vardo::LogFailure(prefix + "Invalid root item");
            return FALSE;
        }
        // Makes sure that the network is shown before its branch is cleared; the model's object is
        // fetched from the document further down.
        if (GetNetworkWithId(networkId) == nullptr) {
            vardo::LogFailure(prefix + "Failed to get network with ID: " + networkId);
            return FALSE;
        }
        HTREEITEM item = FindItemById(m_hRootItem, networkId, TRUE);
        if (item == nullptr) {
            vardo::LogFailure(prefix + "Failed to get network tree item with ID: " + networkId);
            return FALSE;
        }
        if (!DeleteAllChannelTreeItemsFromNetworkWithId(networkId)) {
            vardo::LogFailure(prefix +
                              "Failed to remove all channel tree items from network with with ID: " + networkId);
            return FALSE;
        }
        CVARDONetwork* network = m_pDoc->getNetworkWithId(networkId);
        if (network == nullptr) {
            vardo::LogFailure(prefix + "Failed to get network from document with ID: " + networkId);
            return FALSE;
        }
        IVARDOProgramView* view = GetProgramView();
        CString key;
        void* value = nullptr;
        // The order of a map isn't defined, so the channels may be added in any order.
        // GetNextAssoc moves the position on itself, which is why the loop has no step of its own.
        for (POSITION position = channels.GetStartPosition(); position != nullptr;) {
            channels.GetNextAssoc(position, key, value);
            CVARDOChannel* copy = value != nullptr && view != nullptr
                                      ? view->GetChannelClone(static_cast<CVARDOChannel*>(value))
                                      : nullptr;
            // An entry without a channel is passed over and the others are still added. Without a
            // program view no copies are made, and the groups are drawn again from what the
            // network already has.
            if (copy == nullptr)
                continue;
            // Removes a channel with the same id first, so the id occurs only once in the network
            // and the new copy takes the old one's place.
            network->RemoveChannelWithId(copy->GetId());
            network->AddChannel(copy);
        }
        // Done once after all changes, so the counts in the group labels are those of the finished
        // model.
        if (!UpdateEntryNetwork(item, network)) {
            vardo::LogFailure(prefix + "Failed to update all entries from network with ID: " + networkId);
            return FALSE;
        }
        return TRUE;
    });
}

BOOL CVARDOOpcServerTreeView::UpdateAllChannelFromSubNetworkWithId(const CString& subNetworkId,
                                                                   CMapStringToPtr& channels) {
    // Unlike the update of a network, this replaces the whole set: what isn't in the given map is
    // gone afterwards. An empty map therefore leaves a sub-network without channels.
    return vardo::Guarded("CVARDOOpcServerTreeView::UpdateAllChannelFromSubNetworkWithId", FALSE, [&]() -> BOOL {
        const CString prefix = "CVARDOOpcServerTreeView::UpdateAllChannelFromSubNetworkWithId - ";
        HTREEITEM item = FindItemById(m_hRootItem, subNetworkId, TRUE);
        IVARDOProgramView* view = GetProgramView();
        // The checks are ranked: document, view, item. The first one that fails supplies the text
        // for the log.
        const char* failure = m_pDoc == nullptr ? "Invalid document"
                              : view == nullptr ? "Invalid view"
                              : item == nullptr ? "Failed to find item with ID: "
                                                : nullptr;
        if (failure != nullptr) {
            vardo::LogFailure(prefix + failure + (item == nullptr && view != nullptr ? subNetworkId : CString()));
            return FALSE;
        }
        // Clears tree and model before the copies come in; otherwise the old channels would stay
        // beside the new ones.
        DeleteAllChannelFromSubNetworkWithId(subNetworkId);
        CString key;
        void* value = nullptr;
        for (POSITION position = channels.GetStartPosition(); position != nullptr;) {
            channels.GetNextAssoc(position, key, value);
            if (value == nullptr) {
                vardo::LogFailure(prefix + "Failed to get channel from collection");
                return FALSE;
            }
            CVARDOChannel* copy = view->GetChannelClone(static_cast<CVARDOChannel*>(value));
            // The item is created first, because AddEntryChannel refuses a missing copy or one
            // with an empty id. Only a copy that passed goes on to the document below.
            if (!AddEntryChannel(item, copy)) {
                vardo::LogFailure(prefix + "Failed to add channel with ID: " + key);
                return FALSE;
            }
            m_pDoc->AddChannelInSubNetworkWithId(subNetworkId, copy);
        }
        return TRUE;
    });
}

// ---- the search dialog's and the frame's operations -----------------------------------------

void CVARDOOpcServerTreeView::AddNetworkFromSearch(CVARDONetwork* network) {
    // Takes a found network into the collection and shows it. The tree needs a different step for
    // the first network than for later ones, since there is no root item while the collection is
    // empty.
    vardo::Guarded("CVARDOOpcServerTreeView::AddNetworkFromSearch", [&] {
        const CString prefix = "CVARDOOpcServerTreeView::AddNetworkFromSearch - ";
        if (network == nullptr) {
            vardo::LogFailure(prefix + "Invalid network");
            return;
        }
        CVARDONetworkCollection* collection = Collection();
        if (collection == nullptr) {
            vardo::LogFailure(prefix + "Failed to get network collection");
            return;
        }
        const int before = collection->GetCount();
        // Asked before the network is added and by MAC, not by id, so a device that is already in
        // the tree under another id doesn't get a second item.
        const bool shown = GetNetworkWithMac(network->GetMac()) != nullptr;
        collection->AddNetwork(network);
        if (before > 0) {
            if (!shown && !AddEntryNetwork(m_hRootItem, network))
                vardo::LogFailure(prefix + "Failed to add network");
            return;
        }
        // Reached only when the collection was empty. The placeholder name is needed now, as
        // AddEntryNetworkCollection puts it into the root's label.
        collection->SetName(vardo::LoadText(IDS_VARDO_UNNAMED));
        if (!AddEntryNetworkCollection(collection))
            vardo::LogFailure(prefix + "Failed to add network collection to tree");
    });
}

// Gives a known network the id and name of a newly found device with the same MAC. Only these two
// change; the known object and its channels stay, and the network passed in is only read.
BOOL CVARDOOpcServerTreeView::ReplaceNetwork(CVARDONetwork* network) {
    return vardo::Guarded("CVARDOOpcServerTreeView::ReplaceNetwork", FALSE, [&]() -> BOOL {
        const CString prefix = "CVARDOOpcServerTreeView::ReplaceNetwork - ";
        CVARDONetworkCollection* collection = Collection();
        if (collection == nullptr) {
            vardo::LogFailure(prefix + "Failed to get network collection");
            return FALSE;
        }
        if (network == nullptr || network->GetMac().IsEmpty()) {
            vardo::LogFailure(prefix + "Empty network MAC");
            return FALSE;
        }
        CVARDONetwork* known = collection->GetNetworkWithMac(network->GetMac());
        if (known == nullptr) {
            vardo::LogFailure(prefix + "Failed to get network with MAC: " + network->GetMac());
            return FALSE;
        }
        // Copied before the change, since the tree item is still found under the old id and the
        // collection needs both ids for the exchange.
        const CString oldId = known->GetId();
        HTREEITEM item = m_hRootItem != nullptr ? FindItemById(m_hRootItem, oldId, TRUE) : nullptr;
        if (item == nullptr)
            return FALSE;
        // Tree, network map and model take the found device's id together, so that the network
        // can be found, removed and deleted under it.
        known->SetName(network->GetName());
        // The collection decides: if it refuses the new id, the tree item and the map keep the old
        // one.
        if (!collection->ChangeNetworkId(oldId, network->GetId()))
            return FALSE;
        // Changes the map as well as the item, through the version of SetNewItemID in this class.
        SetNewItemID(item, network->GetId());
        SetItemText(item, network->GetName());
        return TRUE;
    });
}

// Keeps the network map in step when an item gets another id. The old id has to be read before the
// base class overwrites it, as it is the key under which the map still holds the network.
void CVARDOOpcServerTreeView::SetNewItemID(HTREEITEM hItem, const CString& id) {
    vardo::Guarded("CVARDOOpcServerTreeView::SetNewItemID", [&] {
        const CString oldId = GetIDFromItem(hItem);
        CVARDOBrowserView::SetNewItemID(hItem, id);
        // Only networks are in the map; a sub-network's or channel's item changes its id without
        // any further step.
        CVARDONetwork* network = HasTypeNoCase(GetItemType(hItem), kDeviceRouter) ? GetNetworkWithId(oldId) : nullptr;
        if (network != nullptr) {
            m_mapNetwork.RemoveKey(oldId);
            m_mapNetwork.SetAt(id, network);
        }
    });
}

// The map is ordered by id, so a search by MAC has to go through all its entries. Upper and lower
// case make no difference. It covers the networks shown in the tree, not those that are only in
// the collection.
CVARDONetwork* CVARDOOpcServerTreeView::GetNetworkWithMac(const CString& mac) {
    CString key;
    void* value = nullptr;
    for (POSITION position = m_mapNetwork.GetStartPosition(); position != nullptr;) {
        m_mapNetwork.GetNextAssoc(position, key, value);
        auto* network = static_cast<CVARDONetwork*>(value);
        if (network != nullptr && network->GetMac().CompareNoCase(mac) == 0)
            return network;
    }
    return nullptr;
}

// Finds networks only; for the id of a sub-network, a channel or a group the result is null.
// Callers use that to reject a selection that isn't a network.
CVARDONetwork* CVARDOOpcServerTreeView::GetNetworkWithId(const CString& id) {
    void* value = nullptr;
    return m_mapNetwork.Lookup(id, value) ? static_cast<CVARDONetwork*>(value) : nullptr;
}

// Shows all networks as not connected by giving them the normal pair of images again. An empty
// tree counts as done and returns TRUE.
BOOL CVARDOOpcServerTreeView::SetAllDevicesWithDisconectedImage() {
    return vardo::Guarded("CVARDOOpcServerTreeView::SetAllDevicesWithDisconectedImage", FALSE, [&]() -> BOOL {
        if (GetTree() == nullptr || m_hRootItem == nullptr)
            return TRUE;
        if (!HasTypeNoCase(GetItemType(m_hRootItem), kNetworks)) {
            vardo::LogFailure("CVARDOOpcServerTreeView::SetAllDevicesWithDisconectedImage - Invalid networks item");
            return TRUE;
        }
        // Only the root's direct children are visited, which are the networks. The loop ends at
        // the first child of another type.
        for (HTREEITEM item = m_pTreeCtrl->GetChildItem(m_hRootItem);
             item != nullptr && HasTypeNoCase(GetItemType(item), kDeviceRouter);
             item = m_pTreeCtrl->GetNextSiblingItem(item))
            SetDeviceImage(item, kNetworkImage, kNetworkImage + 1);
        return TRUE;
    });
}

// ---- selection ------------------------------------------------------------------------------

BOOL CVARDOOpcServerTreeView::IsTypeSelected(const CString& type) {
    // For types that aren't constants, such as the channel's loaded text. The questions below
    // about constant types go through IsSelectedType.
    HTREEITEM caret = GetSelectedItem();
    return caret != nullptr && GetItemType(caret).CompareNoCase(type) == 0;
}

BOOL CVARDOOpcServerTreeView::IsNetworksSelected() {
    return IsSelectedType(kNetworks);
}

BOOL CVARDOOpcServerTreeView::IsTroviBoxRouterSelected() {
    return IsSelectedType(kDeviceRouter);
}

BOOL CVARDOOpcServerTreeView::IsTroviBoxViaTcpIpSelected() {
    return IsSelectedType(kDeviceViaTcpIp);
}

BOOL CVARDOOpcServerTreeView::IsTroviBoxViaRs485Selected() {
    return IsSelectedType(kDeviceViaRs485);
}

BOOL CVARDOOpcServerTreeView::IsChannelSelected() {
    return IsTypeSelected(ChannelType());
}

// The selected item has to be a network and the connected device as well. The id is tested for
// being empty first, so that a missing id isn't compared with the connected device's.
BOOL CVARDOOpcServerTreeView::IsConnectedTroviBoxRouterSelected() {
    const CString id = GetIDFromItem(GetSelectedItem());
    return IsTroviBoxRouterSelected() && !id.IsEmpty() && IsConnectedDevice(id);
}

// The map lookup yields null for anything but a network, so the count is asked only of a network
// that is really shown.
BOOL CVARDOOpcServerTreeView::IsTroviBoxRouterSelectedWithSubnetworks() {
    CVARDONetwork* network = GetNetworkWithId(GetIDFromItem(GetSelectedItem()));
    return IsTroviBoxRouterSelected() && network != nullptr && network->GetCountSubNetworks() > 0;
}

BOOL CVARDOOpcServerTreeView::IsSelectedItemHasChild() {
    HTREEITEM caret = GetSelectedItem();
    return caret != nullptr && m_pTreeCtrl->GetChildItem(caret) != nullptr;
}

// Looks two levels deep, because a sub-network has its channels as children and a network has them
// in groups. For the root the two levels are networks and their groups, so the answer there is
// FALSE even if channels lie further down.
BOOL CVARDOOpcServerTreeView::IsSelectedItemHasChildChannel() {
    HTREEITEM caret = GetSelectedItem();
    if (caret == nullptr)
        return FALSE;
    const CString channel = ChannelType();
    for (HTREEITEM child = m_pTreeCtrl->GetChildItem(caret); child != nullptr;
         child = m_pTreeCtrl->GetNextSiblingItem(child)) {
        if (GetItemType(child).CompareNoCase(channel) == 0)
            return TRUE;
        for (HTREEITEM grandchild = m_pTreeCtrl->GetChildItem(child); grandchild != nullptr;
             grandchild = m_pTreeCtrl->GetNextSiblingItem(grandchild))
            if (GetItemType(grandchild).CompareNoCase(channel) == 0)
                return TRUE;
    }
    return FALSE;
}

// Empty here means without a device that can become a network: a workspace with buildings but no
// router device still counts as empty.
BOOL CVARDOOpcServerTreeView::IsWorkspaceEmpty() {
    CVARDOWorkSpace* workspace = m_pDoc != nullptr ? m_pDoc->GetWorkSpace() : nullptr;
    return workspace == nullptr || !workspace->HasDeviceRouter();
}

// One network is enough if it is active and has at least one channel, its own or in a sub-network.
// An inactive network with 20 channels and an active one with none give FALSE together.
BOOL CVARDOOpcServerTreeView::IsNetworksForExport() {
    CString key;
    void* value = nullptr;
    for (POSITION position = m_mapNetwork.GetStartPosition(); position != nullptr;) {
        m_mapNetwork.GetNextAssoc(position, key, value);
        const auto* network = static_cast<CVARDONetwork*>(value);
        if (network != nullptr && network->IsActive() &&
            network->GetCountChannels() + network->GetCountSubNetworkChannels() > 0)
            return TRUE;
    }
    return FALSE;
}

// Moving the selection in this tree drops the selection in the program view. Zero as the result is
// what the notification expects.
void CVARDOOpcServerTreeView::OnSelchanged(NMHDR*, LRESULT* pResult) {
    *pResult = 0;
    if (IVARDOProgramView* view = GetProgramView())
        view->DeselectAll();
}

// Zero allows the change of selection; any other result would keep the old item selected.
void CVARDOOpcServerTreeView::OnSelchanging(NMHDR*, LRESULT* pResult) {
    *pResult = 0;
}

// ---- commands -------------------------------------------------------------------------------

void CVARDOOpcServerTreeView::OnNewElement() {
    vardo::Guarded("CVARDOOpcServerTreeView::OnNewElement", [&] {
        HTREEITEM caret = GetSelectedItem();
        const CString id = GetIDFromItem(caret), type = GetItemType(caret);
        // The document decides from the parent's id and type what is created. A group has an empty
        // id, so nothing happens there.
        if (!id.IsEmpty() && !type.IsEmpty() && m_pDoc != nullptr)
            m_pDoc->NewElementFromParent(id, type);
    });
}

void CVARDOOpcServerTreeView::OnNewTroviboxTcpIp() {
    vardo::Guarded("CVARDOOpcServerTreeView::OnNewTroviboxTcpIp", [&] {
        HTREEITEM caret = GetSelectedItem();
        const CString id = GetIDFromItem(caret), type = GetItemType(caret);
        // The same test as for a new element; the update handler has already limited the command
        // to networks and RS485 sub-networks.
        if (!id.IsEmpty() && !type.IsEmpty() && m_pDoc != nullptr)
            m_pDoc->NewDeviceViaTcpIpFromParent(id, type);
    });
}

void CVARDOOpcServerTreeView::OnClearElement() {
    // Each level has its own question, so that the user sees how much is lost. With a group
    // selected no branch applies and nothing is asked.
    vardo::Guarded("CVARDOOpcServerTreeView::OnClearElement", [&] {
        if (IsNetworksSelected()) {
            if (Confirm(IDS_VARDO_OPC_ALL_NETWORKS_QUESTION))
                DeleteAllNetworks();
        } else if (IsTroviBoxRouterSelected() || IsTroviBoxViaTcpIpSelected() || IsTroviBoxViaRs485Selected()) {
            if (Confirm(IDS_VARDO_OPC_NETWORK_QUESTION))
                DeleteSelectedItems();
        } else if (IsChannelSelected()) {
            if (Confirm(IDS_VARDO_OPC_CHANNEL_QUESTION))
                DeleteSelectedItems();
        }
    });
}

void CVARDOOpcServerTreeView::OnClearAllElements() {
    vardo::Guarded("CVARDOOpcServerTreeView::OnClearAllElements", [&] {
        // The selection is tested before the question, so the user isn't asked for something that
        // wouldn't be done.
        if (IsNetworksSelected() && Confirm(IDS_VARDO_OPC_ALL_NETWORKS_QUESTION))
            DeleteAllNetworks();
    });
}

void CVARDOOpcServerTreeView::OnClearAllSubnetworks() {
    vardo::Guarded("CVARDOOpcServerTreeView::OnClearAllSubnetworks", [&] {
        if (Confirm(IDS_VARDO_OPC_SUBNETWORKS_QUESTION))
            DeleteFromSelectedNetworkAllSubNetworks();
    });
}

void CVARDOOpcServerTreeView::OnFindNetwork() {
    vardo::Guarded("CVARDOOpcServerTreeView::OnFindNetwork", [&] {
        CVARDOSearchTroviBoxDlg search(this, 0);
        search.DoModal();
    });
}

void CVARDOOpcServerTreeView::OnNewNetwork() {
    // Creates a network from a name the user enters. The object is given to the collection first
    // and shown afterwards, because the tree reads from the model.
    vardo::Guarded("CVARDOOpcServerTreeView::OnNewNetwork", [&] {
        const CString prefix = "CVARDOOpcServerTreeView::OnNewNetwork - ";
        CVARDONetworkCollection* collection = Collection();
        if (collection == nullptr) {
            vardo::LogFailure(prefix + "Failed to get network collection");
            return;
        }
        // Remembered before the new network is added: it numbers the suggested name and later
        // tells whether the tree has a root. With two networks the suggestion ends in _3.
        const int count = collection->GetCount();
        CVARDOTroviboxNameDlg dialog(this);
        dialog.m_strName.Format("%s_%i", vardo::LoadText(IDS_VARDO_NETWORK_TAB).GetString(), count + 1);
        if (dialog.DoModal() != IDOK)
            return;
        auto* network = new CVARDONetwork();
        network->SetName(dialog.m_strName);
        // On success the collection takes over the network. If it refuses, nobody else has the
        // object and it has to be deleted here.
        if (!collection->AddNetwork(network)) {
            delete network;
            return;
        }
        if (count > 0) {
            if (!AddEntryNetwork(m_hRootItem, network))
                vardo::LogFailure(prefix + "Failed to add network");
            return;
        }
        // The first network also needs the root item, so the whole collection is added instead of
        // a single branch, as in AddNetworkFromSearch.
        collection->SetName(vardo::LoadText(IDS_VARDO_UNNAMED));
        if (!AddEntryNetworkCollection(collection))
            vardo::LogFailure(prefix + "Failed to add network collection to tree");
    });
}

void CVARDOOpcServerTreeView::OnReadNetworkFromWorkspace() {
    vardo::Guarded("CVARDOOpcServerTreeView::OnReadNetworkFromWorkspace", [&] {
        // The question is about replacing what is shown and is left out when there is nothing to
        // replace.
        if (GetCount() > 0 && !Confirm(IDS_VARDO_OPC_REPLACE_QUESTION))
            return;
        UpdateTreeViewFromWorkSpace();
    });
}

// Builds the path of the server's config file, which lies beside the server program and bears its
// name. Import and export both use it, so an export writes the file that the next import reads. An
// empty result means failure and is already logged, with the name of the calling command from
// `where`.
CString CVARDOOpcServerTreeView::ConfigFilePath(const char* where) {
    const CVARDOComponentVersion version(m_strServerExe);
    CString found = version.GetFilePath();
    // A path without a slash is only a name and has no folder to take. GetFullPathName completes
    // it from the current directory and doesn't check that the file exists; the folder is checked
    // below.
    if (found.Find('/') < 0) {
        // Found by its name alone, as the loader finds a module: the name's full path.
        char full[MAX_PATH] = {};
        if (GetFullPathName(found.IsEmpty() ? m_strServerExe.GetString() : found.GetString(), MAX_PATH, full, nullptr) >
            0)
            found = full;
    }
    const CVARDOFileSpec spec(found.GetString());
    const CString folder = spec.Directory();
    if (folder.IsEmpty() || !zuk::CFileUtility::existDirectory(folder.GetString())) {
        vardo::LogFailure(vardo::Where("CVARDOOpcServerTreeView", where) + " - Invalid OPC-Server directory");
        return CString();
    }
    CString path;
    // The format puts no separator between folder and name, so the folder has to end with one. A
    // folder "/srv/opc/" and a server named X give "/srv/opc/X.config.xml".
    path.Format("%s%s.config.xml", folder.GetString(), m_strServerName.GetString());
    return path;
}

void CVARDOOpcServerTreeView::OnImportNetworkFromFile() {
    vardo::Guarded("CVARDOOpcServerTreeView::OnImportNetworkFromFile", [&] {
        // Asked before anything is read, since opening the file puts other networks in the place
        // of the present collection.
        if (!Confirm(IDS_VARDO_OPC_IMPORT_QUESTION))
            return;
        const CString path = ConfigFilePath("OnImportNetworkFromFile");
        if (!path.IsEmpty() && m_pDoc != nullptr)
            m_pDoc->OpenNetworkCollectionFromFile(path);
    });
}

void CVARDOOpcServerTreeView::OnExportNetworksInFile() {
    vardo::Guarded("CVARDOOpcServerTreeView::OnExportNetworksInFile", [&] {
        // Asked first, as the export writes to the config file the server is started with.
        if (!Confirm(IDS_VARDO_OPC_EXPORT_QUESTION))
            return;
        const CString path = ConfigFilePath("OnExportNetworksInFile");
        if (!path.IsEmpty() && m_pDoc != nullptr)
            m_pDoc->SaveNetworkCollectionToFile(path);
    });
}

// Collects the ids and texts of the channels exactly two levels below the item: those in a
// network's groups and those in its sub-networks. The map is emptied first, also when the item is
// invalid. An id that occurs twice is kept once, with the text found last.
BOOL CVARDOOpcServerTreeView::GetFromSelectedNetworkAllChannelId(HTREEITEM hItem, CMapStringToString& ids) {
    return vardo::Guarded("CVARDOOpcServerTreeView::GetFromSelectedNetworkAllChannelId", FALSE, [&]() -> BOOL {
        ids.RemoveAll();
        if (hItem == nullptr) {
            vardo::LogFailure("CVARDOOpcServerTreeView::GetFromSelectedNetworkAllChannelId - Invalid network");
            return FALSE;
        }
        const CString channelType = ChannelType();
        for (HTREEITEM child = m_pTreeCtrl->GetChildItem(hItem); child != nullptr;
             child = m_pTreeCtrl->GetNextSiblingItem(child))
            for (HTREEITEM point = m_pTreeCtrl->GetChildItem(child); point != nullptr;
                 point = m_pTreeCtrl->GetNextSiblingItem(point))
                if (GetItemType(point).CompareNoCase(channelType) == 0)
                    ids.SetAt(GetIDFromItem(point), m_pTreeCtrl->GetItemText(point));
        return TRUE;
    });
}

// Opens the dialog for choosing channels with the selected item's id, the device's name and the
// channels the tree already has. The update handler enables the command only for the connected
// network.
void CVARDOOpcServerTreeView::OnTroviBoxOpcChoiceChannel() {
    vardo::Guarded("CVARDOOpcServerTreeView::OnTroviBoxOpcChoiceChannel", [&] {
        const CString prefix = "CVARDOOpcServerTreeView::OnTroviBoxOpcChoiceChannel - ";
        HTREEITEM caret = GetSelectedItem();
        if (caret == nullptr) {
            vardo::LogFailure(prefix + "Failed to get selected item");
            return;
        }
        const CString id = GetIDFromItem(caret);
        if (id.IsEmpty()) {
            vardo::LogFailure(prefix + "Empty selected item ID");
            return;
        }
        if (m_pDoc == nullptr) {
            vardo::LogFailure(prefix + "Invalid main document");
            return;
        }
        CVARDOOpcChannelChoiceDlg dialog;
        dialog.m_strNetworkId = id;
        CVARDOWorkSpace* workspace = m_pDoc != nullptr ? m_pDoc->GetWorkSpace() : nullptr;
        const NYXAutoRelease<CVARDOTroviBox> device =
            workspace != nullptr ? workspace->GetDeviceWithId(id) : NYXAutoRelease<CVARDOTroviBox>();
        // The fallback for a network that isn't in the workspace, for instance one found by a
        // search. The connected device is asked for only when there is a view.
        const NYXAutoRelease<CVARDOTroviBox> connected = m_pView != nullptr && GetProgramView() != nullptr
                                                             ? m_pDoc->GetConnectedUnit().GetDevice()
                                                             : NYXAutoRelease<CVARDOTroviBox>();
        // The workspace's device goes first, and its name and type are used even if a device is
        // connected. With neither, the dialog opens with both texts left as they are.
        if (device.get() != nullptr) {
            dialog.m_strDeviceName = device->GetName();
            if (IsTroviBoxRouterSelected())
                dialog.m_strNetworkType = vardo::LoadText(IDS_VARDO_OPC_NETWORK);
            else if (IsTroviBoxViaTcpIpSelected() || IsTroviBoxViaRs485Selected())
                dialog.m_strNetworkType = vardo::LoadText(IDS_VARDO_OPC_SUBNETWORK);
        } else if (connected.get() != nullptr) {
            dialog.m_strDeviceName = connected->GetName();
            dialog.m_strNetworkType = vardo::LoadText(IDS_VARDO_OPC_NETWORK);
        }
        // Tells the dialog which channels are already chosen. The dialog isn't opened without
        // them.
        if (!GetFromSelectedNetworkAllChannelId(caret, dialog.m_mapChannelIds)) {
            vardo::LogFailure("CVARDOOpcServerTreeView::OnTroviBoxOpcChoiceChannel - Failed to get from selected "
                              "network all channel ID");
            return;
        }
        dialog.DoModal();
    });
}

void CVARDOOpcServerTreeView::OnTroviBoxOpcRemoveAllChannel() {
    vardo::Guarded("CVARDOOpcServerTreeView::OnTroviBoxOpcRemoveAllChannel", [&] {
        // Asked before the selection is examined. An item with an empty id then ends the command
        // without any change.
        if (!Confirm(IDS_VARDO_OPC_ALL_CHANNELS_QUESTION))
            return;
        if (m_pDoc == nullptr) {
            vardo::LogFailure("CVARDOOpcServerTreeView::OnTroviBoxOpcRemoveAllChannel - Invalid document");
            return;
        }
        const CString id = GetIDFromItem(GetSelectedItem());
        if (id.IsEmpty())
            return;
        // Networks and sub-networks need different calls, because only a network keeps its
        // channels in groups and the model deletes them by different functions.
        if (IsTroviBoxRouterSelected())
            DeleteAllChannelFromNetworkWithId(id);
        else if (IsTroviBoxViaTcpIpSelected() || IsTroviBoxViaRs485Selected())
            DeleteAllChannelFromSubNetworkWithId(id);
    });
}

// Finds the channel behind the caret and the name and type of the network or sub-network it
// belongs to. Null means failure, already logged under the name of the calling command; the two
// texts may have been set by then and are of use only with a channel.
CVARDOChannel* CVARDOOpcServerTreeView::SelectedChannelOfNetwork(CString& networkName, CString& networkType) {
    const CString prefix = "CVARDOOpcServerTreeView::OnOpcChannelProperty - ";
    // Logs and returns null in one expression, so that each check below is one statement.
    const auto fail = [&](const CString& text) -> CVARDOChannel* {
        vardo::LogFailure(prefix + text);
        return nullptr;
    };
    HTREEITEM caret = GetSelectedItem();
    if (caret == nullptr)
        return fail("Invalid selected item");
    const CString id = GetIDFromItem(caret);
    if (id.IsEmpty() || GetItemType(caret).IsEmpty())
        return fail("Invalid selected item id or type");
    HTREEITEM parent = m_pTreeCtrl->GetParentItem(caret);
    if (parent == nullptr)
        return fail("Invalid parent item");
    // Required for both cases: a channel lies at least two levels below the top, be it in a group
    // of a network or directly in a sub-network.
    HTREEITEM grandparent = m_pTreeCtrl->GetParentItem(parent);
    if (grandparent == nullptr)
        return fail("Invalid parent parent item");
    // The collection is asked and not m_mapNetwork, as the map doesn't hold sub-networks.
    CVARDONetworkCollection* collection = Collection();
    if (collection == nullptr)
        return fail("Failed to get network collection");
    // A data point directly below a sub-network belongs to that sub-network, as one whose
    // grandparent is a sub-network does; any other lies in a group of its network.
    CVARDOChannel* channel = nullptr;
    if (HTREEITEM subNetworkItem = SubNetworkItemOfChannel(caret)) {
        const CString subNetworkId = GetIDFromItem(subNetworkItem);
        CVARDOSubNetwork* subNetwork = collection->GetSubNetworkWithId(subNetworkId);
        if (subNetwork == nullptr)
            return fail("Failed to get subnetwork with ID: " + subNetworkId);
        networkName = subNetwork->GetName();
        networkType = subNetwork->GetNetworkAttribute()->GetType();
        channel = subNetwork->GetChannelWithId(id);
    } else {
        const CString networkId = GetIDFromItem(grandparent);
        CVARDONetwork* network = collection->GetNetworkWithId(networkId);
        if (network == nullptr)
            return fail("Failed to get network with ID: " + networkId);
        networkName = network->GetName();
        // A network may lack an attribute, which leaves the type empty instead of failing.
        networkType = network->GetNetworkAttribute() != nullptr ? network->GetNetworkAttribute()->GetType() : CString();
        channel = network->GetChannelWithId(id);
    }
    return channel != nullptr ? channel : fail("Failed to get selected channel");
}

// Shows the selected channel's values and writes three of them back: value, scan rate and sampling
// rate. The other fields are only shown.
void CVARDOOpcServerTreeView::OnOpcChannelProperty() {
    vardo::Guarded("CVARDOOpcServerTreeView::OnOpcChannelProperty", [&] {
        CVARDOOpcChannelPropertyDlg dialog;
        CVARDOChannel* channel = SelectedChannelOfNetwork(dialog.m_strNetworkName, dialog.m_strNetworkType);
        if (channel == nullptr)
            return;
        dialog.m_strName = channel->GetName();
        dialog.m_strId = channel->GetId();
        dialog.m_strAddress = channel->GetAddress();
        dialog.m_strUnit = channel->GetUnit();
        dialog.m_strType = channel->GetType();
        if (m_pApp != nullptr)
            dialog.m_strTypeText = m_pApp->GetTypeFromDefinedCommandType(channel->GetType());
        dialog.m_strProgram = channel->GetProgramName();
        dialog.m_strValue = channel->GetValue();
        dialog.m_strScanRate.Format("%ld", channel->GetScanRate());
        dialog.m_strSamplingRate.Format("%ld", channel->GetSamplingRate());
        // Its one button is "Beenden": what was typed counts however it closed.
        dialog.DoModal();
        channel->SetValue(dialog.m_strValue);
        // The text goes through atol, which gives 0 for a text that doesn't begin with a number.
        channel->SetScanRate(std::atol(dialog.m_strScanRate.GetString()));
        const long samplingRate = std::atol(dialog.m_strSamplingRate.GetString());
        channel->SetSamplingRate(samplingRate);
        // The period depends on the sampling rate and has to be set with it: a rate of 5 gives a
        // period of 500.
        channel->SetPeriod(100 * samplingRate);
    });
}

void CVARDOOpcServerTreeView::OnOpcServerProperty() {
    vardo::Guarded("CVARDOOpcServerTreeView::OnOpcServerProperty", [&] {
        CVARDOOpcServerInfo* status = nullptr;
        {
            // The inner block ends the wait cursor before the dialog opens. The first question to
            // the server may start it as a separate process and take a while.
            CWaitCursor wait;
            status = GetOpcServerStatus();
        }
        if (status == nullptr) {
            vardo::LogFailure("CVARDOOpcServerTreeView::OnOpcServerProperty - Failed to get OPC-Server status");
            return;
        }
        CVARDOOpcServerStatusDlg dialog;
        // The record belongs to this view and is only lent to the dialog, which is closed before
        // the handler ends.
        dialog.m_pOpcServerInfo = status;
        dialog.DoModal();
    });
}

void CVARDOOpcServerTreeView::OnEditSelectedElementProperty() {
    vardo::Guarded("CVARDOOpcServerTreeView::OnEditSelectedElementProperty", [&] {
        HTREEITEM caret = GetSelectedItem();
        // The document opens the right dialog by the item's type. An empty id is passed on as it
        // is, so groups come through here as well.
        if (caret != nullptr && m_pDoc != nullptr)
            m_pDoc->EditSelectedNetworkProperty(GetIDFromItem(caret), GetItemType(caret));
    });
}

void CVARDOOpcServerTreeView::OnConnection() {
    vardo::Guarded("CVARDOOpcServerTreeView::OnConnection", [&] {
        const CString prefix = "CVARDOOpcServerTreeView::OnConnection - ";
        if (m_pApp == nullptr) {
            vardo::LogFailure(prefix + "Invalid main application");
            return;
        }
        HTREEITEM caret = GetSelectedItem();
        if (caret == nullptr) {
            vardo::LogFailure(prefix + "Invalid selected item");
            return;
        }
        const CString id = GetIDFromItem(caret);
        if (id.IsEmpty()) {
            vardo::LogFailure(prefix + "Invalid network id");
            return;
        }
        // Looks in the map of networks, so a sub-network's id is rejected here with a log line.
        CVARDONetwork* network = GetNetworkWithId(id);
        if (network == nullptr) {
            vardo::LogFailure(prefix + "Failed to get network with id: " + id);
            return;
        }
        if (m_pMainFrame == nullptr) {
            vardo::LogFailure(prefix + "Invalid main frame");
            return;
        }
        // The frame makes the connection; this view only supplies the network.
        m_pMainFrame->NetworkConnection(network);
    });
}

void CVARDOOpcServerTreeView::OnNetworkActive() {
    vardo::Guarded("CVARDOOpcServerTreeView::OnNetworkActive", [&] {
        HTREEITEM caret = GetSelectedItem();
        const CString id = GetIDFromItem(caret);
        CVARDONetwork* network = id.IsEmpty() ? nullptr : GetNetworkWithId(id);
        if (network == nullptr)
            return;
        // From here on IsActive gives the new state, and the image is chosen by it. A network that
        // was inactive becomes active and gets image 3; switched off again it gets 12 if it is the
        // connected device, otherwise the pair 10 and 11.
        network->SetActive(network->IsActive() ? 0 : 1);
        if (network->IsActive())
            SetDeviceImage(caret, kNetworkHighlightImage, kNetworkHighlightImage);
        else if (IsConnectedDevice(id))
            SetDeviceImage(caret, kInactiveConnectedImage, kInactiveConnectedImage);
        else
            SetDeviceImage(caret, kInactiveImage, kInactiveImage + 1);
    });
}

void CVARDOOpcServerTreeView::OnNetworkVariablesUpdate() {
    vardo::Guarded("CVARDOOpcServerTreeView::OnNetworkVariablesUpdate", [&] {
        // Edits the interval at which a network's variables are updated. The selected item has to
        // lie directly below a network, such as its group of network channels, and the interval is
        // kept in that network's attribute.
        const CString prefix = "CVARDOOpcServerTreeView::OnNetworkVariablesUpdate - ";
        HTREEITEM caret = GetSelectedItem();
        if (caret == nullptr) {
            vardo::LogFailure(prefix + "Invalid selected item");
            return;
        }
        HTREEITEM parent = m_pTreeCtrl->GetParentItem(caret);
        if (parent == nullptr) {
            vardo::LogFailure(prefix + "Invalid parent item");
            return;
        }
        if (Collection() == nullptr) {
            vardo::LogFailure(prefix + "Failed to get network collection");
            return;
        }
        // Any other parent ends the command without a log line, as that is just a selection the
        // command doesn't apply to.
        if (!HasTypeNoCase(GetItemType(parent), kDeviceRouter))
            return;
        CVARDONetwork* network = Collection()->GetNetworkWithId(GetIDFromItem(parent));
        CVARDONetworkAttribute* attribute = network != nullptr ? network->GetNetworkAttribute() : nullptr;
        if (attribute == nullptr)
            return;
        CVARDOUpdateNetworkVariablesDlg dialog;
        // The interval is shown and read back as a whole number; a text that doesn't begin with a
        // number is stored as 0.
        dialog.m_strInterval.Format("%ld", attribute->GetUpdateNetworkVariables());
        if (dialog.DoModal() == IDOK)
            attribute->SetUpdateNetworkVariables(std::atol(dialog.m_strInterval.GetString()));
    });
}

// Chooses the menu by the item under the pointer and not by the selected one. An empty place has a
// menu of its own.
void CVARDOOpcServerTreeView::OnRButtonUp(UINT nFlags, CPoint point) {
    vardo::Guarded("CVARDOOpcServerTreeView::ShowPopupMenu", [&] {
        HTREEITEM item = ItemAtPoint(point);
        UINT menu = IDR_VARDO_MENU_OPC_NONE;
        if (item != nullptr) {
            const CString type = GetItemType(item);
            // Built on each call because the channel's type is a loaded text. A type that isn't in
            // the table leaves the menu at 0, and then none is shown; this is the case for the
            // groups of standard, program and relay channels.
            const struct {
                CString type;
                UINT menu;
            } menus[] = {
                {kNetworks, IDR_VARDO_MENU_OPC_NETWORKS},    {kDeviceRouter, IDR_VARDO_MENU_OPC_NETWORK},
                {kDeviceViaTcpIp, IDR_VARDO_MENU_OPC_TCPIP}, {kDeviceViaRs485, IDR_VARDO_MENU_OPC_RS485},
                {ChannelType(), IDR_VARDO_MENU_OPC_CHANNEL}, {kNetworkChannels, IDR_VARDO_MENU_OPC_NETWORK_CHANNELS}};
            menu = 0;
            for (const auto& row : menus)
                if (type.CompareNoCase(row.type) == 0)
                    menu = row.menu;
        }
        if (menu != 0)
            TrackContextMenu(menu, point);
    });
    // The base class gets the message in any case, after the menu has been closed.
    CVARDOBrowserView::OnRButtonUp(nFlags, point);
}

void CVARDOOpcServerTreeView::OnLButtonDblClk(UINT, CPoint) {
    // No default processing: a double click neither expands nor collapses.
    if (IsTroviBoxRouterSelected())
        OnConnection();
    else if (IsChannelSelected())
        OnOpcChannelProperty();
    else
        OnEditSelectedElementProperty();
}

// ---- the OPC server program -----------------------------------------------------------------

BOOL CVARDOOpcServerTreeView::OpcServerStartTimer() {
    return vardo::Guarded("CVARDOOpcServerTreeView::OpcServerStartTimer", FALSE, [&]() -> BOOL {
        // A second call with the same id replaces the running timer and doesn't add one. Zero
        // means that no timer was created, which the return value reports.
        m_nTimer = SetTimer(ID_VARDO_OPC_SERVER_TIMER, kServerCheckPeriod, nullptr);
        return m_nTimer != 0;
    });
}

BOOL CVARDOOpcServerTreeView::OpcServerStopTimer() {
    return vardo::Guarded("CVARDOOpcServerTreeView::OpcServerStopTimer", FALSE, [&]() -> BOOL {
        // The timer belongs to the window, so without a window there is nothing left to stop and
        // only the member is cleared.
        if (m_nTimer != 0 && ::IsWindow(GetSafeHwnd()))
            KillTimer(ID_VARDO_OPC_SERVER_TIMER);
        m_nTimer = 0;
        return TRUE;
    });
}

void CVARDOOpcServerTreeView::OnTimer(UINT_PTR nIDEvent) {
    vardo::Guarded("CVARDOOpcServerTreeView::OnTimer", [&] {
        // Other timer ids aren't handled here but still reach the base class below.
        if (nIDEvent == ID_VARDO_OPC_SERVER_TIMER)
            CheckServerProcess();
    });
    CVARDOBrowserView::OnTimer(nIDEvent);
}

// Compares the processes with the last known state and acts only on a change. If the checks find
// 0, 1, 1, 0, the animation is started once and stopped once, instead of being started again at
// each check.
void CVARDOOpcServerTreeView::CheckServerProcess() {
    const int running = m_processDiagnostic.IsInProcess(m_strServerExe) ? 1 : 0;
    if (running == m_nServerState)
        return;
    m_nServerState = running;
    OpcStartStopAVI(running);
}

// Since this returns FALSE each time, m_nServerState isn't touched here. It becomes 1 only through
// CheckServerProcess, when a process with the server's name is found.
BOOL CVARDOOpcServerTreeView::OpcServerStart() {
    return vardo::Guarded("CVARDOOpcServerTreeView::OpcServerStart", FALSE, [&]() -> BOOL {
        // There is no OPC server program on this platform: nothing is started, and the user
        // learns why.
        const CString text = vardo::LoadText(IDS_VARDO_OPC_CANNOT_START);
        vardo::LogFailure("CVARDOOpcServerTreeView::OpcServerStart - Failed to create device OPC-Server process: " +
                          text);
        CVARDOMessageDlg::Tell(text, this);
        return FALSE;
    });
}

// Used when the server's process id isn't known. It looks up the processes by name and ends the
// first one that it may open and that lets itself be ended; any further ones keep running.
BOOL CVARDOOpcServerTreeView::EndServerProcess() {
    std::vector<DWORD> ids;
    if (!m_processDiagnostic.GetProcessIDs(m_strServerExe, ids))
        return FALSE;
    for (DWORD id : ids) {
        // Only a process the user may end is the user's own server.
        const HANDLE process = OpenProcess(PROCESS_TERMINATE, FALSE, id);
        if (process == nullptr)
            continue;
        const BOOL ended = TerminateProcess(process, 0);
        // Closed before the result is examined, so the handle is released whether or not the
        // process could be ended.
        CloseHandle(process);
        if (ended)
            return TRUE;
    }
    return FALSE;
}

// Brings everything that depends on a running server back to the stopped state. With
// m_nServerState at 0, the next timer check finds no change and doesn't stop the animation again.
// The interface is released because its process is gone, and the next status question has to
// create a new one.
void CVARDOOpcServerTreeView::ServerStopped() {
    OpcStartStopAVI(FALSE);
    m_dwServerProcessId = 0;
    m_nServerState = 0;
    EditionServer().Release();
}

BOOL CVARDOOpcServerTreeView::OpcServerStop() {
    return vardo::Guarded("CVARDOOpcServerTreeView::OpcServerStop", FALSE, [&]() -> BOOL {
        // A server that isn't known to run counts as stopped, so OnOpcServerUpdateConfig can go
        // straight on to the start.
        if (m_nServerState != 1)
            return TRUE;
        // No process id means that the server wasn't started from here; it was noticed by its name
        // and is ended by it too.
        if (m_dwServerProcessId == 0) {
            if (!EndServerProcess()) {
                vardo::LogFailure(
                    "CVARDOOpcServerTreeView::OpcServerStop - Failed to terminate device OPC-Server process");
                return FALSE;
            }
            ServerStopped();
            return TRUE;
        }
        // The system can give a used id to another program. The id is therefore accepted only
        // together with the server's name; otherwise nothing is ended.
        if (!m_processDiagnostic.IsInProcessWithId(m_strServerExe, m_dwServerProcessId))
            return TRUE;
        const HANDLE process = OpenProcess(PROCESS_ALL_ACCESS, TRUE, m_dwServerProcessId);
        if (process == nullptr) {
            vardo::LogFailure("CVARDOOpcServerTreeView::OpcServerStop - Failed to get device OPC-Server handle");
            return FALSE;
        }
        DWORD code = 0;
        // A process can be opened and yet have ended already; then its exit code differs from
        // STILL_ACTIVE. That case counts as success without a call to TerminateProcess.
        const bool running = GetExitCodeProcess(process, &code) && code == STILL_ACTIVE;
        const bool ended = !running || TerminateProcess(process, STILL_ACTIVE);
        CloseHandle(process);
        if (!ended) {
            vardo::LogFailure("CVARDOOpcServerTreeView::OpcServerStop - Failed to terminate device OPC-Server process");
            return FALSE;
        }
        // The state is reset here only if the process was still running. If it had ended by
        // itself, the next timer check finds that out and updates the state.
        if (running)
            ServerStopped();
        return TRUE;
    });
}

// Plays or stops the animation in the OPC pane, which is reached through the application's main
// frame. Its callers don't look at the result: a missing pane is logged but doesn't keep the
// server state from changing.
BOOL CVARDOOpcServerTreeView::OpcStartStopAVI(BOOL bPlay) {
    return vardo::Guarded("CVARDOOpcServerTreeView::OpcStartStopAVI", FALSE, [&]() -> BOOL {
        if (m_pApp == nullptr) {
            vardo::LogFailure("CVARDOOpcServerTreeView::OpcStartStopAVI - Invalid main application");
            return FALSE;
        }
        IVARDOViewsFrame* frame = IVARDOViewsFrame::Of(m_pApp->MainFrame());
        if (frame == nullptr) {
            vardo::LogFailure("CVARDOOpcServerTreeView::OpcStartStopAVI - Failed to get main frame");
            return FALSE;
        }
        IVARDOOpcServerPane* opcFrame = frame->OpcServerPane();
        if (opcFrame == nullptr) {
            vardo::LogFailure("CVARDOOpcServerTreeView::OpcStartStopAVI - Failed to get OPC-Server frame");
            return FALSE;
        }
        if (bPlay ? opcFrame->PlayOpcServerAVI() : opcFrame->StopOpcServerAVI())
            return TRUE;
        vardo::LogFailure(bPlay ? "CVARDOOpcServerTreeView::OpcStartStopAVI - Failed to play OPC-Server AVI"
                                : "CVARDOOpcServerTreeView::OpcStartStopAVI - Failed to stop OPC-Server AVI");
        return FALSE;
    });
}

BOOL CVARDOOpcServerTreeView::CreateInstanceFromOpcDaServer() {
    return vardo::Guarded("CVARDOOpcServerTreeView::CreateInstanceFromOpcDaServer", FALSE, [&]() -> BOOL {
        const CString prefix = "CVARDOOpcServerTreeView::CreateInstanceFromOpcDaServer - ";
        // COM also reports success when the thread was already initialized, and each success needs
        // its own CoUninitialize. The failure paths below make that call; on success it is left
        // out, since the interface obtained here stays in use after the return.
        if (FAILED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))) {
            vardo::LogFailure(prefix + "Failed to initialize COM");
            return FALSE;
        }
        CLSID clsid{};
        LPCOLESTR text =
            IsFirstEdition() ? u"{D96B6078-186E-4427-A91B-9042988BF5D0}" : u"{E96B6078-186E-4427-A91B-9042988BF5D0}";
        CComPtr<IUnknown> unknown;
        // The server runs as a process of its own, hence CLSCTX_LOCAL_SERVER. The class id has to
        // be converted before the instance is created, and the order of the conditions ensures
        // that.
        if (FAILED(CLSIDFromString(text, &clsid)) ||
            FAILED(unknown.CoCreateInstance(clsid, nullptr, CLSCTX_LOCAL_SERVER)) || !unknown) {
            vardo::LogFailure(prefix + "Failed to get unknown interface from opc library");
            CoUninitialize();
            return FALSE;
        }
        // The query writes directly into the edition's slot, which GetOpcServerStatus tests to see
        // whether a server is connected.
        CComPtr<IOPCServer>& server = EditionServer();
        if (FAILED(unknown.QueryInterface(&server)) || !server) {
            vardo::LogFailure(prefix + (IsFirstEdition()
                                            ? "Failed to get Ostrel OPC server interface from unknown interface"
                                            : "Failed to get OPC server interface from unknown interface"));
            CoUninitialize();
            return FALSE;
        }
        return TRUE;
    });
}

// Asks the server for its status and returns it as a record of texts. The record belongs to this
// view and is overwritten by the next call; null means that the server couldn't be reached or gave
// no status.
CVARDOOpcServerInfo* CVARDOOpcServerTreeView::GetOpcServerStatus() {
    return vardo::Guarded(
        "CVARDOOpcServerTreeView::GetOpcServerStatus", static_cast<CVARDOOpcServerInfo*>(nullptr),
        [&]() -> CVARDOOpcServerInfo* {
            // The instance is created at the first question and then kept. ServerStopped releases
            // it, after which the next call creates one again.
            if (!EditionServer() && !CreateInstanceFromOpcDaServer()) {
                vardo::LogFailure(
                    IsFirstEdition()
                        ? "CVARDOOpcServerTreeView::GetOpcServerStatus - Failed to create instance from Ostrel OPC DA "
                          "Server"
                        : "CVARDOOpcServerTreeView::GetOpcServerStatus - Failed to create instance from OPC DA Server");
                return nullptr;
            }
            OPCSERVERSTATUS* status = nullptr;
            // Only S_OK is accepted, not every success code, and the block must really be there.
            if (EditionServer()->GetStatus(&status) != S_OK || status == nullptr) {
                vardo::LogFailure("CVARDOOpcServerTreeView::GetOpcServerStatus - Failed to get OPC-Server status");
                return nullptr;
            }
            // OnDestroy gives up the record, so it can be missing here.
            if (!m_pServerInfo)
                m_pServerInfo = std::make_unique<CVARDOOpcServerInfo>();
            // The block is the server's to hand over; this platform's COM has no
            // task allocator to give it back to, and no local server answers.
            FillStatusRecord(*status, m_strServerName, *m_pServerInfo, m_strServerState);
            return m_pServerInfo.get();
        });
}

// Turns the server's status block into texts. It uses nothing but its arguments, so it can be
// called without a running server.
void CVARDOOpcServerTreeView::FillStatusRecord(const OPCSERVERSTATUS& status, const CString& serverName,
                                               CVARDOOpcServerInfo& record, CString& stateText) {
    // The state codes begin at 1 and the table at 0: state 3 takes entry 2, the text 33253. For a
    // code outside the range, stateText keeps the text it came with, and that one goes into the
    // record.
    const int state = static_cast<int>(status.dwServerState);
    if (state >= OPC_STATUS_RUNNING && state <= OPC_STATUS_COMM_FAULT)
        stateText = vardo::LoadText(kStateTexts[state - 1]);
    record.SetName(serverName);
    record.SetStartTime(DateAndTime(status.ftStartTime));
    record.SetCurrentTime(DateAndTime(status.ftCurrentTime));
    record.SetLastUpdateTime(DateAndTime(status.ftLastUpdateTime));
    // The server delivers UTF-16, while the record holds texts in code page 1252. A missing vendor
    // text becomes an empty one.
    record.SetVendorInfo(status.szVendorInfo != nullptr ? CString(win::Utf16ToCp1252(status.szVendorInfo).c_str())
                                                        : CString());
    record.SetBandWidth(Number("%d", static_cast<int>(status.dwBandWidth)));
    record.SetGroupCount(Number("%d", static_cast<int>(status.dwGroupCount)));
    record.SetMajorVersion(Number("%i", status.wMajorVersion));
    record.SetMinorVersion(Number("%i", status.wMinorVersion));
    record.SetBuildNumber(Number("%i", status.wBuildNumber));
    record.SetReserved(Number("%i", status.wReserved));
    record.SetServerState(stateText);
}

void CVARDOOpcServerTreeView::OnOpcServerStartStop() {
    vardo::Guarded("CVARDOOpcServerTreeView::OnOpcServerStartStop", [&] {
        CWaitCursor wait;
        // One command for both directions, decided by the last known state. Only stopping asks the
        // user first, and a refusal isn't logged as a failure because the stop is then not tried.
        if (m_nServerState == 0) {
            if (!OpcServerStart())
                vardo::LogFailure("CVARDOOpcServerTreeView::OnOpcServerStartStop - Failed to start OPC-Server");
        } else if (Confirm(IDS_VARDO_OPC_STOP_QUESTION) && !OpcServerStop()) {
            vardo::LogFailure("CVARDOOpcServerTreeView::OnOpcServerStartStop - Failed to stop OPC-Server");
        }
    });
}

void CVARDOOpcServerTreeView::OnOpcServerUpdateConfig() {
    vardo::Guarded("CVARDOOpcServerTreeView::OnOpcServerUpdateConfig", [&] {
        if (!Confirm(IDS_VARDO_OPC_UPDATE_QUESTION))
            return;
        CWaitCursor wait;
        // The server has to be down before the start, so a failed stop ends the command here and
        // leaves the running server as it is.
        if (!OpcServerStop()) {
            vardo::LogFailure("CVARDOOpcServerTreeView::OnOpcServerUpdateConfig - Failed to stop OPC-Server");
            return;
        }
        // The restart waits for nothing: the start is refused on this platform at once.
        if (!OpcServerStart()) {
            vardo::LogFailure("CVARDOOpcServerTreeView::OnOpcServerUpdateConfig - Failed to start OPC-Server");
            return;
        }
        zuk::LogLine(zuk::CMonitor::Info,
                     "CVARDOOpcServerTreeView::OnOpcServerUpdateConfig - OPC-Server is updated with config file");
    });
}

void CVARDOOpcServerTreeView::OnDestroy() {
    vardo::Guarded("CVARDOOpcServerTreeView::OnDestroy", [&] {
        // Comes while the window still exists, which KillTimer needs.
        OpcServerStopTimer();
        m_pServerInfo.reset();
        // Only the pointers are dropped; the networks belong to the document and outlive the view.
        m_mapNetwork.RemoveAll();
        // Has to happen before the window is gone, so that nobody gets this view from the registry
        // any more.
        if (IVARDOTreeRegistry* trees = IVARDOTreeRegistry::Of(m_pApp))
            trees->ForgetTreeView(this);
    });
    CVARDOBrowserView::OnDestroy();
}

// ---- update handlers ------------------------------------------------------------------------

void CVARDOOpcServerTreeView::OnUpdateNewElement(CCmdUI* pCmdUI) {
    // Needs an installed OPC as well as a selection, since the new element goes below the selected
    // item.
    pCmdUI->Enable(IsSelectedItem() && m_bOpcInstalled);
}

void CVARDOOpcServerTreeView::OnUpdateNewTroviboxTcpIp(CCmdUI* pCmdUI) {
    pCmdUI->Enable(IsTroviBoxRouterSelected() || IsTroviBoxViaRs485Selected());
}

void CVARDOOpcServerTreeView::OnUpdateSelectedItem(CCmdUI* pCmdUI) {
    pCmdUI->Enable(IsSelectedItem());
}

void CVARDOOpcServerTreeView::OnUpdateClearAllElements(CCmdUI* pCmdUI) {
    // Works with the member set by Initialize, so it doesn't ask the document each time the menu
    // is updated.
    pCmdUI->Enable(IsSelectedItemHasChild() && m_bOpcInstalled);
}

void CVARDOOpcServerTreeView::OnUpdateClearAllSubnetworks(CCmdUI* pCmdUI) {
    pCmdUI->Enable(IsTroviBoxRouterSelectedWithSubnetworks());
}

// Shared by commands that don't depend on the selection: find, create and import networks, and
// start or stop the server.
void CVARDOOpcServerTreeView::OnUpdateOpcInstalled(CCmdUI* pCmdUI) {
    pCmdUI->Enable(m_bOpcInstalled);
}

void CVARDOOpcServerTreeView::OnUpdateReadNetworkFromWorkspace(CCmdUI* pCmdUI) {
    // Needs a router device in the workspace; otherwise there would be no network to build from
    // it.
    pCmdUI->Enable(!IsWorkspaceEmpty() && m_bOpcInstalled);
}

void CVARDOOpcServerTreeView::OnUpdateExportNetworksInFile(CCmdUI* pCmdUI) {
    // Goes through the map until it finds an active network with a channel, so an export without
    // content isn't offered.
    pCmdUI->Enable(IsNetworksForExport() && m_bOpcInstalled);
}

void CVARDOOpcServerTreeView::OnUpdateConnectedRouterSelected(CCmdUI* pCmdUI) {
    // Choosing channels is tied to the connected device: another network stays disabled even if it
    // is selected.
    pCmdUI->Enable(IsConnectedTroviBoxRouterSelected());
}

void CVARDOOpcServerTreeView::OnUpdateRemoveAllChannel(CCmdUI* pCmdUI) {
    // Follows the two levels of the child check, so it is enabled for a network, a sub-network or
    // a group with channels, but not for the root.
    pCmdUI->Enable(IsSelectedItemHasChildChannel() && m_bOpcInstalled);
}

void CVARDOOpcServerTreeView::OnUpdateChannelSelected(CCmdUI* pCmdUI) {
    pCmdUI->Enable(IsChannelSelected());
}

void CVARDOOpcServerTreeView::OnUpdateServerRunning(CCmdUI* pCmdUI) {
    // Follows the timer check, so after a start from outside the commands become available with a
    // delay of up to one period.
    pCmdUI->Enable(m_nServerState != 0);
}

// Shared by connecting and by switching a network active, which both look the network up by the
// selected item's id.
void CVARDOOpcServerTreeView::OnUpdateNetworkSelected(CCmdUI* pCmdUI) {
    pCmdUI->Enable(IsTroviBoxRouterSelected());
}
