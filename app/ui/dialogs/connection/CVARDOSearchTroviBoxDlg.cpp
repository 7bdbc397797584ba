#include "app/ui/dialogs/connection/CVARDOSearchTroviBoxDlg.h"

#include "afxwin/controls/CHeaderCtrl.h"
#include "afxwin/window/WaitCursor.h"
#include "app/core/NumberText.h"
#include "app/device/CVARDODeviceSession.h"
#include "app/ui/framework/IVARDOApplication.h"
#include "app/ui/framework/IVARDODocument.h"
#include "app/core/Guard.h"
#include "app/core/Vocabulary.h"
#include "app/model/CVARDOBuilding.h"
#include "app/model/CVARDOConfigurationCollection.h"
#include "app/model/CVARDOConnection.h"
#include "app/model/CVARDOTcpIp.h"
#include "app/model/CVARDOWorkSpace.h"
#include "app/programs/CVARDONetwork.h"
#include "app/programs/CVARDONetworkAttribute.h"
#include "app/ui/Resource.h"
#include "app/ui/framework/CVARDOColumnShares.h"
#include "app/device/CVARDOTcpIpSettings.h"
#include "app/ui/dialogs/connection/CVARDODevicePropertyDlg.h"
#include "app/ui/dialogs/connection/CVARDOTcpIpConnectionDlg.h"
#include "app/ui/framework/CVARDOMessageDlg.h"
#include "app/ui/framework/IVARDOOpcServerTree.h"
#include "app/ui/framework/IVARDOProjectTree.h"
#include "com/CComBSTR.h"
#include "com/CComVariant.h"
#include "com/_com_error.h"

namespace {

constexpr char kRouterType[] = "DEVICE_ROUTER";
constexpr int kHeaderImageSize = 16;
constexpr int kWeightSum = 115;

constexpr CVARDOColumnShares::Column kSearchColumns[CVARDOSearchTroviBoxDlg::kColumnCount] = {
    {IDS_VARDO_NUMBER, 5},
    {IDS_VARDO_COLUMN_NAME, 10},
    {IDS_VARDO_COLUMN_DHCP, 10},
    {IDS_VARDO_COLUMN_DOMAIN, 10},
    {IDS_VARDO_COLUMN_DNS_SERVER, 10},
    {IDS_VARDO_COLUMN_ALTERNATIVE_IP, 10},
    {IDS_VARDO_COLUMN_DEFAULT_GATEWAY, 10},
    {IDS_VARDO_COLUMN_SUBNET_MASK, 10},
    {IDS_VARDO_COLUMN_CURRENT_IP, 10},
    {IDS_VARDO_COLUMN_CURRENT_GATEWAY, 10},
    {IDS_VARDO_COLUMN_CURRENT_SUBNET_MASK, 10},
    {IDS_VARDO_COLUMN_MAC, 10},
};
constexpr int kDhcpColumn = 2;

// The cells of a row but the number and the DHCP box, by column.
struct SearchCell {
    int column;
    CString CVARDODevicePropertyDlg::Settings::*value;
};
constexpr SearchCell kSearchCells[] = {
    {1, &CVARDODevicePropertyDlg::Settings::hostName},       {3, &CVARDODevicePropertyDlg::Settings::domain},
    {4, &CVARDODevicePropertyDlg::Settings::nameServer},     {5, &CVARDODevicePropertyDlg::Settings::defaultIp},
    {6, &CVARDODevicePropertyDlg::Settings::defaultRouter},  {7, &CVARDODevicePropertyDlg::Settings::defaultNetmask},
    {8, &CVARDODevicePropertyDlg::Settings::activeIp},       {9, &CVARDODevicePropertyDlg::Settings::activeRouter},
    {10, &CVARDODevicePropertyDlg::Settings::activeNetmask}, {11, &CVARDODevicePropertyDlg::Settings::macAddress},
};

CVARDOTcpIp* TcpIpOf(const CVARDOTroviBox& device) {
    CVARDOConfigurationCollection* configuration = device.GetConfigurationCollection();
    return configuration != nullptr ? configuration->GetTcpIp().get() : nullptr;
}

CString ConnectionIpOf(const CVARDOTroviBox& device) {
    const CVARDOConnection* record = device.GetConnection();
    return record != nullptr ? record->GetIp() : CString();
}

} // namespace

BEGIN_MESSAGE_MAP(CVARDOSearchTroviBoxDlg, CVARDOResizableDlg)
ON_WM_CREATE()
ON_WM_SIZE()
ON_WM_DESTROY()
ON_BN_CLICKED(IDC_VARDO_SEARCH_START, OnButtonSearch)
ON_BN_CLICKED(IDC_VARDO_SEARCH_APPLY, OnButtonTroviboxFill)
ON_NOTIFY(NM_CLICK, IDC_VARDO_SEARCH_LIST, OnClickListDevices)
ON_NOTIFY(NM_DBLCLK, IDC_VARDO_SEARCH_LIST, OnDblclkListDevices)
END_MESSAGE_MAP()

CVARDOSearchTroviBoxDlg::CVARDOSearchTroviBoxDlg(CObject* owner)
    : CVARDOResizableDlg(IDD_VARDO_SEARCH_TROVIBOX_DLG, nullptr) {
    if (owner != nullptr && owner->IsKindOf(RUNTIME_CLASS(CVARDOTcpIpConnectionDlg)))
        m_pConnectionPage = static_cast<CVARDOTcpIpConnectionDlg*>(owner);
}

CVARDOSearchTroviBoxDlg::CVARDOSearchTroviBoxDlg(CWnd* pParent, int projectMode)
    : CVARDOResizableDlg(IDD_VARDO_SEARCH_TROVIBOX_DLG, pParent), m_nProjectMode(projectMode) {}

void CVARDOSearchTroviBoxDlg::StopSearch() {
    m_bStopSearch = TRUE;
    m_nSearchPosition = kSearchStart;
}

std::vector<int> CVARDOSearchTroviBoxDlg::ColumnWidths(int listWidth, bool lastTakesRest) {
    return CVARDOColumnShares::Widths(kSearchColumns, kWeightSum, listWidth - 3, lastTakesRest);
}

int CVARDOSearchTroviBoxDlg::OnCreate(LPCREATESTRUCT lpCreateStruct) {
    if (CVARDOResizableDlg::OnCreate(lpCreateStruct) == -1)
        return -1;
    return vardo::Guarded("CVARDOSearchTroviBoxDlg::OnCreate", -1, [&] {
        DWORD style = WS_CHILD | WS_VISIBLE | WS_GROUP | WS_TABSTOP | LVS_REPORT | LVS_SHOWSELALWAYS;
        if (m_pConnectionPage != nullptr)
            style |= LVS_SINGLESEL;
        if (!m_list.CreateEx(WS_EX_CLIENTEDGE, "SysListView32", "", style, CRect(0, 0, 0, 0), this,
                             IDC_VARDO_SEARCH_LIST))
            return -1;
        m_list.SetFont(GetFont());
        m_list.SetExtendedStyle(m_list.GetExtendedStyle() | LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
        if (m_list.m_imageList.Create(IDB_VARDO_HEADER_CHECKS, kHeaderImageSize, 4, RGB(255, 0, 255)))
            m_list.GetHeaderCtrl()->SetImageList(&m_list.m_imageList);
        return 0;
    });
}

BOOL CVARDOSearchTroviBoxDlg::OnInitDialog() {
    return vardo::Guarded("CVARDOSearchTroviBoxDlg::OnInitDialog", FALSE, [&]() -> BOOL {
        CVARDOResizableDlg::OnInitDialog();
        if (!Initialize()) {
            vardo::LogFailure("CVARDOSearchTroviBoxDlg::OnInitDialog - Failed to initialise dialog");
            return FALSE;
        }
        if (::IsWindow(m_list.m_hWnd)) {
            if (CWnd* placeholder = GetDlgItem(IDC_VARDO_SEARCH_PLACEHOLDER)) {
                placeholder->GetWindowRect(&m_listRect);
                ScreenToClient(&m_listRect);
                placeholder->ShowWindow(SW_HIDE);
            }
            m_list.MoveWindow(&m_listRect);
            if (!InitListCtrl()) {
                vardo::LogFailure("CVARDOSearchTroviBoxDlg::OnInitDialog - Failed to initialise list control");
                return FALSE;
            }
            if (!FillListCtrl()) {
                vardo::LogFailure("CVARDOSearchTroviBoxDlg::OnInitDialog - Failed to fill list control with devices");
                return FALSE;
            }
        }
        AddAnchor(IDOK, AnchorBottomRight);
        AddAnchor(IDC_VARDO_SEARCH_START, AnchorBottomLeft);
        AddAnchor(m_list.m_hWnd, AnchorTopLeft, AnchorBottomRight);
        AddAnchor(IDC_VARDO_SEARCH_APPLY, AnchorBottomRight);
        LimitToDesktop(false);
        EnableSaveRestore("VARDOSearchTroviBoxDlg");
        return TRUE;
    });
}

bool CVARDOSearchTroviBoxDlg::IsRouterSetting() const {
    return !m_strConnectionType.IsEmpty() &&
           (m_strConnectionType.CompareNoCase(vardo::LoadText(IDS_VARDO_DEVICE_KIND_TCP_IP)) == 0 ||
            m_strConnectionType.CompareNoCase(vardo::LoadText(IDS_VARDO_DEVICE_KIND_RS485)) == 0);
}

bool CVARDOSearchTroviBoxDlg::Initialize() {
    return vardo::Guarded("CVARDOSearchTroviBoxDlg::Initialize", false, [&] {
        if (m_pConnectionPage == nullptr && m_nProjectMode == 1) {
            IVARDOProjectTree* tree = m_pApp != nullptr ? m_pApp->ProjectTree() : nullptr;
            if (tree == nullptr) {
                vardo::LogFailure("CVARDOSearchTroviBoxDlg::Initialize - Failed to get project tree view");
                return false;
            }
            if (IsRouterSetting()) {
                if (m_pDoc == nullptr) {
                    vardo::LogFailure("CVARDOSearchTroviBoxDlg::Initialize - Invalid document");
                    return false;
                }
                m_pConnection = m_pDoc->GetConnection();
                if (!m_pConnection) {
                    vardo::LogFailure("CVARDOSearchTroviBoxDlg::Initialize - Invalid connection");
                    return false;
                }
                if (tree->IsConnectedDeviceRouterSelected()) {
                    m_hRouterItem = tree->GetSelectedItem();
                    m_strRouterId = tree->GetIDFromItem(m_hRouterItem);
                }
            } else if (m_strConnectionType.IsEmpty() && tree->IsBuildingSelected()) {
                m_hBuildingItem = tree->GetSelectedItem();
                m_strBuildingId = tree->GetIDFromItem(m_hBuildingItem);
            }
        }
        if (CWnd* apply = GetDlgItem(IDC_VARDO_SEARCH_APPLY))
            apply->EnableWindow(FALSE);
        return true;
    });
}

bool CVARDOSearchTroviBoxDlg::InitListCtrl() {
    return vardo::Guarded("CVARDOSearchTroviBoxDlg::InitListCtrl", false, [&] {
        CRect rect;
        m_list.GetWindowRect(&rect);
        const std::vector<int> widths = ColumnWidths(rect.Width(), true);
        for (int column = 0; column < kColumnCount; ++column)
            m_list.InsertColumn(column, vardo::LoadText(kSearchColumns[column].heading), LVCFMT_LEFT,
                                widths[static_cast<size_t>(column)]);
        return true;
    });
}

void CVARDOSearchTroviBoxDlg::OnSize(UINT nType, int cx, int cy) {
    CVARDOResizableDlg::OnSize(nType, cx, cy);
    vardo::Guarded("CVARDOSearchTroviBoxDlg::OnSize", [&] {
        if (nType != SIZE_MINIMIZED && cx != 0 && cy != 0 && ::IsWindow(m_list.m_hWnd))
            ResizeListCtrl();
    });
}

bool CVARDOSearchTroviBoxDlg::ResizeListCtrl() {
    return vardo::Guarded("CVARDOSearchTroviBoxDlg::ResizeListCtrl", false, [&] {
        CRect rect;
        m_list.GetWindowRect(&rect);
        const std::vector<int> widths = ColumnWidths(rect.Width(), false);
        const int columns = std::min(m_list.GetColumnCount(), kColumnCount);
        for (int column = 0; column < columns; ++column)
            m_list.SetColumnWidth(column, widths[static_cast<size_t>(column)]);
        return true;
    });
}

bool CVARDOSearchTroviBoxDlg::FillListCtrl() {
    return vardo::Guarded("CVARDOSearchTroviBoxDlg::FillListCtrlWithTroviBoxs", false, [&] {
        m_list.DeleteAllItems();
        for (const auto& [id, device] : m_devices) {
            if (device.get() != nullptr && !AddDevice(device)) {
                vardo::LogFailure("CVARDOSearchTroviBoxDlg::FillListCtrl - Failed to add device");
                return false;
            }
        }
        CheckTroviBoxListCtrl();
        return true;
    });
}

void CVARDOSearchTroviBoxDlg::OnButtonSearch() {
    vardo::Guarded("CVARDOSearchTroviBoxDlg::OnButtonSearch", [&] {
        m_list.DeleteAllItems();
        if (!Search()) {
            vardo::LogFailure("CVARDOSearchTroviBoxDlg::OnButtonSearch - Failed to search trovibox");
            CVARDOMessageDlg::Tell(vardo::LoadText(IDS_VARDO_SEARCH_FAILED), this);
        } else if (m_devices.empty()) {
            CVARDOMessageDlg::Tell(vardo::LoadText(IDS_VARDO_SEARCH_NO_DEVICE_ANSWERED), this);
        }
    });
}

bool CVARDOSearchTroviBoxDlg::Search() {
    return vardo::Guarded("CVARDOSearchTroviBoxDlg::Search", false, [&] {
        CWaitCursor wait;
        m_devices.clear();
        m_bStopSearch = FALSE;
        CWnd* start = GetDlgItem(IDC_VARDO_SEARCH_START);
        if (start != nullptr)
            start->EnableWindow(FALSE);
        CComPtr<IDeviceList> list;
        // The cleared rows show while the server waits for answers; a progress that comes up
        // names the search as the window's caption does.
        bool stopped = false;
        if (m_pDoc != nullptr) {
            CString caption;
            GetWindowText(caption);
            stopped = m_pDoc->SearchForWindow(caption, m_strSearchAddress, m_strSearchSubnet, list) ==
                      CVARDODeviceSession::kAbandoned;
        }
        // A search the user stopped found nothing and failed at nothing.
        if (stopped)
            return true;
        if (!list) {
            vardo::LogFailure("CVARDOSearchTroviBoxDlg::Search - invalid device list");
            return false;
        }
        CVARDOWorkSpace* workspace = m_pDoc->GetWorkSpace();
        for (long position = 0;; ++position) {
            CComVariant count;
            com::ThrowIfFailed(list->get_Count(&count));
            com::ThrowIfFailed(count.ChangeType(VT_I4));
            if (position >= count.lVal)
                break;
            CComPtr<IDeviceInfo> info;
            list->GetDeviceAt(CComVariant(static_cast<INT>(position)), &info);
            if (!info) {
                vardo::LogFailure("CVARDOSearchTroviBoxDlg::Search - invalid device info object");
                continue;
            }
            Device device(new CVARDOTroviBox());
            const CVARDOTcpIpSettings found = CVARDOTcpIpSettings::Reported(*info);
            device->SetElementName(kRouterType);
            CVARDOTcpIp* tcpIp = TcpIpOf(*device.get());
            if (tcpIp == nullptr) {
                vardo::LogFailure("CVARDOSearchTroviBoxDlg::Search - Failed to get device TCP/IP configuration");
                return false;
            }
            device->SetName(found.hostName);
            found.WriteTo(*tcpIp);
            if (CVARDOConnection* record = device->GetConnection())
                record->SetIp(found.activeIp);
            const CString id = device->GetId();
            if (id.IsEmpty()) {
                vardo::LogFailure("CVARDOSearchTroviBoxDlg::Search - Empty trovibox ID");
                return false;
            }
            m_devices[id] = device;
            if (!AddDevice(device)) {
                vardo::LogFailure("CVARDOSearchTroviBoxDlg::Search - Failed to add router trovibox");
                return false;
            }
        }
        const std::vector<KnownAnswer> changed = ChangedKnownDevices(workspace);
        if (!changed.empty() && AskToTakeFoundValues(changed))
            TakeFoundValues(workspace, changed);
        if (start != nullptr)
            start->EnableWindow(TRUE);
        return true;
    });
}

bool CVARDOSearchTroviBoxDlg::AddDevice(Device device) {
    return vardo::Guarded("CVARDOSearchTroviBoxDlg::AddDevice", false, [&] {
        if (device.get() == nullptr) {
            vardo::LogFailure("CVARDOSearchTroviBoxDlg::AddDevice - Invalid device");
            return false;
        }
        const CVARDOTcpIp* tcpIp = TcpIpOf(*device.get());
        if (tcpIp == nullptr) {
            vardo::LogFailure("CVARDOSearchTroviBoxDlg::AddDevice - Failed to get device TCP/IP configuration");
            return false;
        }
        const int row = m_list.GetItemCount();
        const CString number = vardo::DecimalText(row + 1);
        m_list.AddItem(row, number, kRouterType, device->GetId());
        const CVARDODevicePropertyDlg::Settings settings = CVARDODevicePropertyDlg::Settings::Of(*tcpIp);
        m_list.SetCheckbox(row, kDhcpColumn, settings.dhcp ? 1 : 0);
        for (const SearchCell& cell : kSearchCells)
            m_list.SetItemText(row, cell.column, settings.*cell.value);
        CheckTroviBoxListCtrl();
        return true;
    });
}

CVARDOSearchTroviBoxDlg::Device CVARDOSearchTroviBoxDlg::RowDevice(int row) const {
    const auto found = m_devices.find(m_list.GetItemID(row));
    return found != m_devices.end() ? found->second : Device();
}

bool CVARDOSearchTroviBoxDlg::IsRowChosen(int row) const {
    return m_list.GetItemState(row, LVIS_SELECTED) != 0 && m_list.GetEnabled(row) && RowDevice(row).get() != nullptr;
}

void CVARDOSearchTroviBoxDlg::DisableRow(int row) {
    m_list.SetItemState(row, 0, LVIS_SELECTED);
    m_list.SetEnabled(row, FALSE);
}

void CVARDOSearchTroviBoxDlg::EnableApply() {
    if (CWnd* apply = GetDlgItem(IDC_VARDO_SEARCH_APPLY))
        apply->EnableWindow(m_list.GetSelectedCount() > 0);
}

// Rows of devices that are known already are disabled; what the known devices hold changes only
// when the user took the found values after the search.
void CVARDOSearchTroviBoxDlg::CheckTroviBoxListCtrl() {
    vardo::Guarded("CVARDOSearchTroviBoxDlg::CheckTroviBoxListCtrl", [&] {
        if (m_pConnectionPage != nullptr)
            return;
        const CString prefix = "CVARDOSearchTroviBoxDlg::CheckTroviBoxListCtrl - ";
        if (m_pApp == nullptr) {
            vardo::LogFailure(prefix + "Invalid application");
            return;
        }
        if (m_nProjectMode == 0) {
            IVARDOOpcServerTree* networks = m_pApp->OpcServerTree();
            if (networks == nullptr) {
                vardo::LogFailure(prefix + "Failed to get OPC server tree view");
                return;
            }
            for (int row = 0; row < m_list.GetItemCount(); ++row) {
                if (m_list.GetItemID(row).IsEmpty()) {
                    vardo::LogFailure(prefix + "Empty item ID");
                    return;
                }
                const Device device = RowDevice(row);
                const CVARDOTcpIp* tcpIp = device.get() != nullptr ? TcpIpOf(*device.get()) : nullptr;
                if (tcpIp != nullptr && networks->GetNetworkWithMac(tcpIp->GetMacAddress()) != nullptr)
                    DisableRow(row);
            }
            return;
        }
        if (!HasStoredParent())
            return;
        if (m_pApp->ProjectTree() == nullptr) {
            vardo::LogFailure(prefix + "Failed to get project tree view");
            return;
        }
        CVARDOWorkSpace* workspace = m_pDoc != nullptr ? m_pDoc->GetWorkSpace() : nullptr;
        if (workspace == nullptr) {
            vardo::LogFailure(prefix + "Failed to get current workspace");
            return;
        }
        CVARDOBuilding* building = nullptr;
        Device router;
        if (!m_strBuildingId.IsEmpty()) {
            building = workspace->GetBuildingWithId(m_strBuildingId);
            if (building == nullptr) {
                vardo::LogFailure(prefix + "Failed to get building with Id: " + m_strBuildingId);
                return;
            }
        } else {
            router = workspace->GetDeviceWithId(m_strRouterId);
            if (router.get() == nullptr) {
                vardo::LogFailure(prefix + "Failed to get device router with ID: " + m_strRouterId);
                return;
            }
        }
        for (int row = 0; row < m_list.GetItemCount(); ++row) {
            const Device found = RowDevice(row);
            const CVARDOTcpIp* tcpIp = found.get() != nullptr ? TcpIpOf(*found.get()) : nullptr;
            if (tcpIp == nullptr)
                continue;
            const bool knownById =
                building != nullptr
                    ? building->GetDeviceWithId(found->GetId()).get() != nullptr
                    : router->GetSubTroviboxCollection() != nullptr &&
                          router->GetSubTroviboxCollection()->GetDeviceWithId(found->GetId()).get() != nullptr;
            if (knownById || workspace->GetDeviceWithMac(tcpIp->GetMacAddress()).get() != nullptr)
                DisableRow(row);
        }
    });
}

// The found devices whose MAC address a known one has, with another name or address.
std::vector<CVARDOSearchTroviBoxDlg::KnownAnswer>
CVARDOSearchTroviBoxDlg::ChangedKnownDevices(CVARDOWorkSpace* workspace) const {
    std::vector<KnownAnswer> changed;
    IVARDOOpcServerTree* networks =
        m_nProjectMode == 0 && m_pConnectionPage == nullptr && m_pApp != nullptr ? m_pApp->OpcServerTree() : nullptr;
    for (const auto& [id, found] : m_devices) {
        const CVARDOTcpIp* tcpIp = TcpIpOf(*found.get());
        if (tcpIp == nullptr || tcpIp->GetMacAddress().IsEmpty())
            continue;
        const CString mac = tcpIp->GetMacAddress();
        if (const Device known = workspace != nullptr ? workspace->GetDeviceWithMac(mac) : Device(); known.get()) {
            const CVARDOTcpIp* stored = TcpIpOf(*known.get());
            if (known->GetName() != found->GetName() || ConnectionIpOf(*known.get()) != tcpIp->GetActiveIP() ||
                (stored != nullptr && stored->GetDefaultIP() != tcpIp->GetDefaultIP()))
                changed.push_back({found, known->GetName(), ConnectionIpOf(*known.get())});
        } else if (const CVARDONetwork* network = networks != nullptr ? networks->GetNetworkWithMac(mac) : nullptr) {
            const CString address =
                network->GetNetworkAttribute() != nullptr ? network->GetNetworkAttribute()->GetAddress() : CString();
            if (network->GetName() != found->GetName() || address != tcpIp->GetActiveIP())
                changed.push_back({found, network->GetName(), address});
        }
    }
    return changed;
}

bool CVARDOSearchTroviBoxDlg::AskToTakeFoundValues(const std::vector<KnownAnswer>& answers) {
    CString lines;
    for (const KnownAnswer& answer : answers) {
        CString line;
        line.Format("\n%s (%s) -> %s (%s)", static_cast<LPCSTR>(answer.storedName),
                    static_cast<LPCSTR>(answer.storedAddress), static_cast<LPCSTR>(answer.found->GetName()),
                    static_cast<LPCSTR>(ConnectionIpOf(*answer.found.get())));
        lines += line;
    }
    CVARDOMessageDlg question(this);
    question.m_strText = vardo::LoadText(IDS_VARDO_FOUND_DEVICES_KNOWN_BY_OTHER_NAME) + lines;
    question.m_strOkText = vardo::LoadText(IDS_VARDO_YES);
    question.m_strCancelText = vardo::LoadText(IDS_VARDO_NO);
    question.SetLeftAligned(true);
    return question.DoModal() == IDOK;
}

// The workspace devices with the found MAC address share the found settings, names and
// connection address; an OPC network takes the found name.
void CVARDOSearchTroviBoxDlg::TakeFoundValues(CVARDOWorkSpace* workspace, const std::vector<KnownAnswer>& answers) {
    bool workspaceChanged = false;
    for (const KnownAnswer& answer : answers) {
        const NYXAutoRelease<CVARDOTcpIp> tcpIp = answer.found->GetConfigurationCollection()->GetTcpIp();
        const CString mac = tcpIp->GetMacAddress();
        if (const Device known = workspace != nullptr ? workspace->GetDeviceWithMac(mac) : Device(); known.get()) {
            workspace->SetForAllDevicesWithMacTCPIPSettings(mac, tcpIp);
            if (CVARDOConnection* record = known->GetConnection())
                record->SetIp(tcpIp->GetActiveIP());
            workspaceChanged = true;
        } else if (IVARDOOpcServerTree* networks = m_pApp->OpcServerTree()) {
            if (CVARDONetwork* network = networks->GetNetworkWithMac(mac)) {
                network->SetName(answer.found->GetName());
                if (network->GetNetworkAttribute() != nullptr)
                    network->GetNetworkAttribute()->SetAddress(tcpIp->GetActiveIP());
                networks->ReplaceNetwork(network);
            }
        }
    }
    if (!workspaceChanged)
        return;
    workspace->SetModified(1);
    if (IVARDOProjectTree* tree = m_pApp != nullptr ? m_pApp->ProjectTree() : nullptr)
        tree->UpdateTreeView();
}

void CVARDOSearchTroviBoxDlg::OnClickListDevices(NMHDR*, LRESULT* pResult) {
    vardo::Guarded("CVARDOSearchTroviBoxDlg::OnClickListDevices", [&] {
        if (m_nProjectMode == 1 && m_pConnectionPage == nullptr &&
            (m_list.GetSelectedCount() == 0 || !HasStoredParent()))
            return;
        CheckTroviBoxListCtrl();
        EnableApply();
    });
    if (pResult != nullptr)
        *pResult = 0;
}

void CVARDOSearchTroviBoxDlg::OnDblclkListDevices(NMHDR*, LRESULT* pResult) {
    if (m_list.GetItemCount() > 0)
        OnButtonTroviboxFill();
    if (pResult != nullptr)
        *pResult = 0;
}

void CVARDOSearchTroviBoxDlg::OnButtonTroviboxFill() {
    vardo::Guarded("CVARDOSearchTroviBoxDlg::OnButtonTroviboxFill", [&] {
        if (m_pConnectionPage != nullptr)
            FillConnectionPage();
        else if (m_nProjectMode == 1)
            AddToProject();
        else
            AddOpcNetworks();
    });
}

void CVARDOSearchTroviBoxDlg::FillConnectionPage() {
    for (int row = 0; row < m_list.GetItemCount(); ++row) {
        if (m_list.GetItemState(row, LVIS_SELECTED) == 0)
            continue;
        const Device device = RowDevice(row);
        const CVARDOTcpIp* tcpIp = device.get() != nullptr ? TcpIpOf(*device.get()) : nullptr;
        if (tcpIp == nullptr || tcpIp->GetActiveIP().IsEmpty())
            continue;
        m_pConnectionPage->m_strIpAddress = tcpIp->GetActiveIP();
        m_pConnectionPage->UpdateEditField();
        OnOK();
        return;
    }
}

void CVARDOSearchTroviBoxDlg::AddToProject() {
    const bool router = IsRouterSetting();
    const CString parentId = router ? m_strRouterId : m_strBuildingId;
    if (parentId.IsEmpty() || m_pDoc == nullptr)
        return;
    bool added = false;
    for (int row = 0; row < m_list.GetItemCount(); ++row) {
        if (!IsRowChosen(row))
            continue;
        if (router)
            m_pDoc->AddSubtroviBoxToSelectedRouter(parentId, RowDevice(row));
        else
            m_pDoc->AddTroviBoxToSelectedBuilding(parentId, RowDevice(row));
        DisableRow(row);
        added = true;
    }
    EnableApply();
    IVARDOProjectTree* tree = m_pApp != nullptr ? m_pApp->ProjectTree() : nullptr;
    if (tree == nullptr)
        return;
    if (added)
        tree->UpdateTreeView();
    tree->SelectItem(router ? m_hRouterItem : m_hBuildingItem);
}

void CVARDOSearchTroviBoxDlg::AddOpcNetworks() {
    const CString prefix = "CVARDOSearchTroviBoxDlg::OnButtonTroviboxFill - ";
    if (m_pApp == nullptr) {
        vardo::LogFailure(prefix + "Invalid application");
        return;
    }
    IVARDOOpcServerTree* networks = m_pApp->OpcServerTree();
    if (networks == nullptr) {
        vardo::LogFailure(prefix + "Failed to get OPC server tree view");
        return;
    }
    for (int row = 0; row < m_list.GetItemCount(); ++row) {
        if (IsRowChosen(row)) {
            const Device device = RowDevice(row);
            const CVARDOConnection* record = device->GetConnection();
            if (record == nullptr) {
                vardo::LogFailure(prefix + "Failed to get connection");
                return;
            }
            auto* network = new CVARDONetwork();
            network->SetId(m_list.GetItemID(row));
            network->SetName(device->GetName());
            network->SetMac(TcpIpOf(*device.get()) != nullptr ? TcpIpOf(*device.get())->GetMacAddress() : CString());
            if (network->GetNetworkAttribute() != nullptr)
                network->GetNetworkAttribute()->SetAddress(record->GetIp());
            networks->AddNetworkFromSearch(network);
            DisableRow(row);
        }
        EnableApply();
    }
}

void CVARDOSearchTroviBoxDlg::OnDestroy() {
    vardo::Guarded("CVARDOSearchTroviBoxDlg::OnDestroy", [&] { RemoveAllAnchors(); });
    if (!RemoveAllDevices()) {
        vardo::LogFailure("CVARDOSearchTroviBoxDlg::OnDestroy - Failed to remove all devices");
        return;
    }
    CVARDOResizableDlg::OnDestroy();
}

bool CVARDOSearchTroviBoxDlg::RemoveAllDevices() {
    return vardo::Guarded("CVARDOSearchTroviBoxDlg::RemoveAllDevices", false, [&] {
        m_devices.clear();
        return true;
    });
}
