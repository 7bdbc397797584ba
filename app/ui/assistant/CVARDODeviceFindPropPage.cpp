#include "app/ui/assistant/CVARDODeviceFindPropPage.h"

#include "afxwin/controls/ListViewCodes.h"
#include "afxwin/dialogs/CDataExchange.h"
#include "afxwin/window/WaitCursor.h"
#include "app/core/Guard.h"
#include "app/core/NumberText.h"
#include "app/core/Vocabulary.h"
#include "app/model/CVARDOBuilding.h"
#include "app/model/CVARDOConfigurationCollection.h"
#include "app/model/CVARDOConnection.h"
#include "app/model/CVARDOTcpIp.h"
#include "app/ui/Resource.h"
#include "app/ui/assistant/CVARDOAppAssistantDlg.h"
#include "app/ui/assistant/CVARDOAssistantNetwork.h"
#include "app/ui/assistant/CVARDODevicePropPage.h"
#include "app/ui/framework/CVARDOColumnShares.h"
#include "app/ui/framework/CVARDOMessageDlg.h"
#include "app/ui/framework/CVARDOTreePropSheetEx.h"
#include "app/ui/framework/IVARDODocument.h"
#include "app/ui/framework/LoggedSteps.h"
#include "app/ui/pages/newelement/NewElementPageParts.h"
#include "com/CComBSTR.h"

IMPLEMENT_DYNCREATE(CVARDODeviceFindPropPage, CPropertyPage)

BEGIN_MESSAGE_MAP(CVARDODeviceFindPropPage, CVARDOAssistantStepPage)
ON_WM_CREATE()
ON_WM_SIZE()
ON_WM_DESTROY()
ON_BN_CLICKED(IDC_VARDO_FIND_DEVICE_NAME, OnButtonDeviceName)
ON_CBN_SELCHANGE(IDC_VARDO_FIND_DEVICE_NAME, OnSelChangeDeviceName)
ON_EN_CHANGE(IDC_VARDO_FIND_DEVICE_NAME, OnChangeEditName)
ON_EN_CHANGE(IDC_VARDO_FIND_DEVICE_ADDRESS, OnChangeEditIPAddress)
ON_NOTIFY(NM_CLICK, IDC_VARDO_FIND_DEVICE_LIST, OnClickDeviceList)
ON_NOTIFY(NM_DBLCLK, IDC_VARDO_FIND_DEVICE_LIST, OnDblClkDeviceList)
END_MESSAGE_MAP()

namespace {

constexpr const char* kDeviceElement = "DEVICE_ROUTER";
constexpr UINT kHeadings[] = {IDS_VARDO_NUMBER,
                              IDS_VARDO_COLUMN_NAME,
                              IDS_VARDO_COLUMN_CURRENT_IP,
                              IDS_VARDO_COLUMN_CURRENT_GATEWAY,
                              IDS_VARDO_COLUMN_CURRENT_SUBNET_MASK,
                              IDS_VARDO_COLUMN_MAC};
constexpr DWORD kReadOnly = 1;
constexpr DWORD kButtonNoLabel = 24;
constexpr const char* kNoAddress = "0.0.0.0";

std::vector<CString> Headings() {
    std::vector<CString> headings;
    for (UINT heading : kHeadings)
        headings.push_back(vardo::LoadText(heading));
    return headings;
}

CString CellText(const CString& text) {
    return " " + text;
}

CString Trimmed(CString text) {
    text.Trim();
    return text;
}

// Both the active IP and the name are known.
bool HasNetworkIdentity(const CVARDOTroviBox& device, CString& activeIp) {
    const NYXAutoRelease<CVARDOTcpIp> tcpIp = device.GetConfigurationCollection()->GetTcpIp();
    if (tcpIp.get() == nullptr)
        return false;
    activeIp = tcpIp->GetActiveIP();
    return !activeIp.IsEmpty() && !device.GetName().IsEmpty();
}

} // namespace

CVARDODeviceFindPropPage::CVARDODeviceFindPropPage()
    : CVARDOAssistantStepPage(IDD_VARDO_ASSISTANT_DEVICE_FIND_PAGE, IDI_VARDO_ASSISTANT_SEARCH) {}

void CVARDODeviceFindPropPage::DoDataExchange(CDataExchange* pDX) {
    CVARDOAssistantStepPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_VARDO_FIND_DEVICE_LIST_PLACE, m_listPlace);
    DDX_Control(pDX, IDC_VARDO_FIND_DEVICE_NAME, m_name);
    DDX_Control(pDX, IDC_VARDO_FIND_DEVICE_ADDRESS, m_address);
}

int CVARDODeviceFindPropPage::OnCreate(LPCREATESTRUCT lpCreateStruct) {
    if (CVARDOAssistantStepPage::OnCreate(lpCreateStruct) == -1)
        return -1;
    return vardo::Guarded("CVARDODeviceFindPropPage::OnCreate", -1, [&] {
        const DWORD style =
            WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_GROUP | LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS;
        if (!m_deviceList.Create(style, CRect(0, 0, 0, 0), this, IDC_VARDO_FIND_DEVICE_LIST))
            return -1;
        m_deviceList.ModifyStyleEx(0, WS_EX_CLIENTEDGE);
        m_deviceList.SetFont(GetFont());
        m_deviceList.SetExtendedStyle(LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
        return 0;
    });
}

BOOL CVARDODeviceFindPropPage::OnInitDialog() {
    return vardo::Guarded("CVARDODeviceFindPropPage::OnInitDialog", FALSE, [&]() -> BOOL {
        CVARDOAssistantStepPage::OnInitDialog();
        if (!vardo::CheckedStep(Initialize(), "CVARDODeviceFindPropPage::OnInitDialog", "Failed to initialise dialog"))
            return FALSE;
        CRect place;
        m_listPlace.GetWindowRect(&place);
        ScreenToClient(&place);
        m_listPlace.ShowWindow(SW_HIDE);
        if (m_deviceList.GetSafeHwnd() != nullptr) {
            m_deviceList.MoveWindow(&place);
            InitListCtrl();
            FillListCtrl();
        }
        if (!vardo::CheckedStep(AddAnchors(), "CVARDODeviceFindPropPage::OnInitDialog", "Failed to add anchors"))
            return FALSE;
        m_bInitialised = true;
        return TRUE;
    });
}

BOOL CVARDODeviceFindPropPage::Initialize() {
    return vardo::Guarded("CVARDODeviceFindPropPage::Initialize", FALSE, [&]() -> BOOL {
        if (!FindHost("CVARDODeviceFindPropPage"))
            return FALSE;
        if (!FindVardo("CVARDODeviceFindPropPage"))
            return FALSE;
        m_address.EnableWindow(FALSE);
        m_name.SetValueText("");
        const CVARDOBuilding* building = m_pAssistantDlg->GetBuilding();
        const int count = building != nullptr ? building->GetCountDeviceRouter() : 0;
        if (count > 0) {
            m_name.SetType(MCT_DROPLIST, 0, 0);
            m_name.SetAttributes(m_name.GetAttributes() | kButtonNoLabel);
            for (int position = 0; position < count; ++position) {
                const NYXAutoRelease<CVARDOTroviBox> device = building->GetDeviceWithPos(position);
                if (device.get() == nullptr)
                    continue;
                const NYXAutoRelease<CVARDOTcpIp> tcpIp = device->GetConfigurationCollection()->GetTcpIp();
                m_name.AddListItemWithData(device->GetName(), tcpIp.get() != nullptr ? tcpIp->GetMacAddress() : "");
            }
            return TRUE;
        }
        m_name.SetType(MCT_EDIT, 0, 0);
        if (building != nullptr || m_pAssistantDlg->m_bDetailed != 0) {
            m_name.SetAttributes(m_name.GetAttributes() | kButtonNoLabel | kReadOnly);
            return TRUE;
        }
        return vardo::CheckedStep(DeselectAllDevices(), "CVARDODeviceFindPropPage::Initialize",
                                  "Failed to deselect all devices");
    });
}

BOOL CVARDODeviceFindPropPage::AddAnchors() {
    return vardo::Guarded("CVARDODeviceFindPropPage::AddAnchors", FALSE, [&]() -> BOOL {
        AddAnchor(IDC_VARDO_FIND_DEVICE_NAME, AnchorTopLeft, AnchorTopRight);
        AddAnchor(IDC_VARDO_FIND_DEVICE_LIST, AnchorTopLeft, AnchorBottomRight);
        newelement::LimitTrackSizes(*this);
        return TRUE;
    });
}

BOOL CVARDODeviceFindPropPage::OnSetActive() {
    return ActivateAtStep("CVARDODeviceFindPropPage::OnSetActive", 5, 3);
}

void CVARDODeviceFindPropPage::InitListCtrl() {
    CRect frame;
    m_deviceList.GetWindowRect(&frame);
    const int width = frame.Width() - 1;
    int used = 0;
    constexpr int kColumns = static_cast<int>(std::size(kWeights));
    std::vector<int> widths;
    for (int column = 0; column < kColumns; ++column) {
        widths.push_back(column + 1 < kColumns ? width * kWeights[column] / kWeightSum : width - used - 2);
        used += widths.back();
    }
    const std::vector<CString> headings = Headings();
    m_columnShares.KeepHeadingsWhole(m_deviceList, widths, headings, kWeights, width, false);
    for (int column = 0; column < kColumns; ++column)
        m_deviceList.InsertColumn(column, headings[column], LVCFMT_LEFT, widths[column]);
}

void CVARDODeviceFindPropPage::ResizeListCtrl() {
    CRect frame;
    m_deviceList.GetWindowRect(&frame);
    const int width = frame.Width() - 1;
    CHeaderCtrl* header = m_deviceList.GetHeaderCtrl();
    const int columns = header != nullptr ? header->GetItemCount() : 0;
    std::vector<int> widths;
    for (int weight : kWeights)
        widths.push_back(width * weight / kWeightSum);
    m_columnShares.KeepHeadingsWhole(m_deviceList, widths, Headings(), kWeights, width, false);
    for (int column = 0; column < columns && column < static_cast<int>(widths.size()); ++column)
        m_deviceList.SetColumnWidth(column, widths[column]);
}

void CVARDODeviceFindPropPage::OnSize(UINT nType, int cx, int cy) {
    CVARDOAssistantStepPage::OnSize(nType, cx, cy);
    if (nType != SIZE_MINIMIZED && cx != 0 && cy != 0 && m_deviceList.GetSafeHwnd() != nullptr)
        ResizeListCtrl();
}

void CVARDODeviceFindPropPage::FillListCtrl() {
    for (const auto& [id, device] : m_foundDevices)
        if (device.get() != nullptr && !AddDevice(device)) {
            vardo::LogFailure("CVARDODeviceFindPropPage::FillListCtrl - Failed to add device");
            return;
        }
    // A host name or address wider than its column widens it.
    CRect frame;
    m_deviceList.GetWindowRect(&frame);
    m_columnShares.FitToContents(m_deviceList, Headings(), kWeights, frame.Width() - 1, false);
}

BOOL CVARDODeviceFindPropPage::AddDevice(const NYXAutoRelease<CVARDOTroviBox>& device) {
    return vardo::Guarded("CVARDODeviceFindPropPage::AddDevice", FALSE, [&]() -> BOOL {
        const int row = m_deviceList.GetItemCount();
        if (device.get() == nullptr) {
            vardo::LogFailure("CVARDODeviceFindPropPage::AddDevice - Invalid device");
            return FALSE;
        }
        const NYXAutoRelease<CVARDOTcpIp> tcpIp = device->GetConfigurationCollection()->GetTcpIp();
        if (tcpIp.get() == nullptr) {
            vardo::LogFailure("CVARDODeviceFindPropPage::AddDevice - Failed to get device TCP/IP configuration");
            return FALSE;
        }
        m_deviceList.AddItem(row, CellText(vardo::DecimalText(row + 1)), kDeviceElement, device->GetId());
        m_deviceList.SetItemText(row, 1, CellText(tcpIp->GetHostName()));
        m_deviceList.SetItemText(row, 2, CellText(tcpIp->GetActiveIP()));
        m_deviceList.SetItemText(row, 3, CellText(tcpIp->GetActiveRouter()));
        m_deviceList.SetItemText(row, 4, CellText(tcpIp->GetActiveNetmask()));
        m_deviceList.SetItemText(row, 5, CellText(tcpIp->GetMacAddress()));
        return TRUE;
    });
}

BOOL CVARDODeviceFindPropPage::RemoveAllDevices() {
    return vardo::Guarded("CVARDODeviceFindPropPage::RemoveAllDevices", FALSE, [&]() -> BOOL {
        m_foundDevices.clear();
        return TRUE;
    });
}

BOOL CVARDODeviceFindPropPage::FindDevices() {
    return vardo::Guarded("CVARDODeviceFindPropPage::FindDevices", FALSE, [&]() -> BOOL {
        CWaitCursor wait;
        m_deviceList.DeleteAllItems();
        RemoveAllDevices();
        CComPtr<IDeviceList> list;
        com::ThrowIfFailed(SearchAll(list));
        if (list == nullptr) {
            if (SearchStopped())
                return TRUE;
            vardo::LogFailure("CVARDODeviceFindPropPage::FindDevices - invalid device list");
            return FALSE;
        }
        const int count = CVARDOAssistantNetwork::CountOf(*list);
        for (int index = 0; index < count; ++index)
            if (!TakeAnswer(*list, index))
                return FALSE;
        return TRUE;
    });
}

bool CVARDODeviceFindPropPage::TakeAnswer(IDeviceList& list, int index) {
    const CComPtr<IDeviceInfo> answer =
        CVARDOAssistantNetwork::AnswerAt(list, index, "CVARDODeviceFindPropPage::FindDevices");
    if (answer == nullptr)
        return true;
    NYXAutoRelease<CVARDOTroviBox> device(new CVARDOTroviBox);
    device->SetElementName(kDeviceElement);
    const NYXAutoRelease<CVARDOTcpIp> tcpIp = device->GetConfigurationCollection()->GetTcpIp();
    if (tcpIp.get() == nullptr) {
        vardo::LogFailure("CVARDODeviceFindPropPage::FindDevices - Failed to get device TCP/IP configuration");
        return false;
    }
    if (device->GetConnection() == nullptr) {
        vardo::LogFailure("CVARDODeviceFindPropPage::FindDevices - Failed to get device connection configuration");
        return false;
    }
    CVARDOAssistantNetwork::ReadAnswer(*answer, *tcpIp.get());
    device->SetName(tcpIp->GetHostName());
    device->GetConnection()->SetIP(tcpIp->GetActiveIP());
    if (device->GetId().IsEmpty()) {
        vardo::LogFailure("CVARDODeviceFindPropPage::FindDevices - Empty device ID");
        return false;
    }
    m_foundDevices[device->GetId()] = device;
    if (!AddDevice(device)) {
        vardo::LogFailure("CVARDODeviceFindPropPage::FindDevices - Failed to add device");
        return false;
    }
    return true;
}

void CVARDODeviceFindPropPage::OnButtonDeviceName() {
    vardo::Guarded("CVARDODeviceFindPropPage::OnButtonDeviceName", [&] {
        if (!FindDevices()) {
            vardo::LogFailure("CVARDODeviceFindPropPage::OnButtonDeviceName - Failed to find devices");
            CVARDOMessageDlg::Tell(vardo::LoadText(IDS_VARDO_SEARCH_FAILED), this);
        } else if (m_foundDevices.empty() && !SearchStopped()) {
            CVARDOMessageDlg::Tell(vardo::LoadText(IDS_VARDO_SEARCH_NO_DEVICE_ANSWERED), this);
        }
    });
}

bool CVARDODeviceFindPropPage::ShowChosenDevice(const NYXAutoRelease<CVARDOTroviBox>& device) {
    CString activeIp;
    if (!HasNetworkIdentity(*device.get(), activeIp))
        return true;
    if (!CVARDOIPAddressCtrl::ParseAddress(activeIp)) {
        vardo::LogFailure("CVARDODeviceFindPropPage::OnSelChangeDeviceName - Invalid selected device IP address");
        return false;
    }
    m_pAssistantDlg->SetDevice(device);
    Quietly([&] {
        m_name.SetType(MCT_EDIT, 0, 0);
        m_name.SetAttributes(m_name.GetAttributes() | kButtonNoLabel | kReadOnly);
        m_name.SetValueText(device->GetName());
        m_address.SetAddress(activeIp);
        m_address.EnableWindow(FALSE);
    });
    return true;
}

BOOL CVARDODeviceFindPropPage::SelectDevice() {
    return vardo::Guarded("CVARDODeviceFindPropPage::SelectDevice", FALSE, [&]() -> BOOL {
        if (m_deviceList.GetSelectedCount() != 1) {
            m_device = nullptr;
            return FALSE;
        }
        const int row = m_deviceList.GetSelectedItem();
        const auto found = m_foundDevices.find(m_deviceList.GetItemID(row));
        m_device = found != m_foundDevices.end() ? found->second : NYXAutoRelease<CVARDOTroviBox>();
        if (m_device.get() == nullptr) {
            if (!DeselectAllDevices())
                vardo::LogFailure("CVARDODeviceFindPropPage::SelectDevice - Failed to deselect device");
            return FALSE;
        }
        return ShowChosenDevice(m_device) ? TRUE : FALSE;
    });
}

BOOL CVARDODeviceFindPropPage::DeselectAllDevices() {
    return vardo::Guarded("CVARDODeviceFindPropPage::DeselectAllDevices", FALSE, [&]() -> BOOL {
        m_device = nullptr;
        if (m_deviceList.GetSafeHwnd() != nullptr)
            m_deviceList.UnselectAllItems();
        const bool initialised = m_bInitialised;
        m_bInitialised = false;
        m_address.EnableWindow(TRUE);
        m_address.SetAddress(kNoAddress);
        m_name.SetAttributes(kButtonNoLabel);
        m_name.SetValueText(vardo::LoadText(IDS_VARDO_UNNAMED));
        m_bInitialised = initialised;
        m_pAssistantDlg->SetDevice(NYXAutoRelease<CVARDOTroviBox>());
        return TRUE;
    });
}

void CVARDODeviceFindPropPage::OnListClick(NMHDR* pNMHDR, LRESULT* pResult) {
    *pResult = 0;
    const auto* click = reinterpret_cast<const NMITEMACTIVATE*>(pNMHDR);
    if (click->iItem == -1)
        DeselectAllDevices();
    else if (m_deviceList.GetItemCount() > 0)
        SelectDevice();
    OnUpdateEditField();
    RefreshFillButton();
}

void CVARDODeviceFindPropPage::OnClickDeviceList(NMHDR* pNMHDR, LRESULT* pResult) {
    vardo::Guarded("CVARDODeviceFindPropPage::OnClickDeviceList", [&] { OnListClick(pNMHDR, pResult); });
}

void CVARDODeviceFindPropPage::OnDblClkDeviceList(NMHDR* pNMHDR, LRESULT* pResult) {
    vardo::Guarded("CVARDODeviceFindPropPage::OnDblClkDeviceList", [&] { OnListClick(pNMHDR, pResult); });
}

void CVARDODeviceFindPropPage::OnSelChangeDeviceName() {
    WhenInitialised("CVARDODeviceFindPropPage::OnSelChangeDeviceName", [&] {
        const int selected = m_name.GetCurSel();
        const CVARDOBuilding* building = m_pAssistantDlg != nullptr ? m_pAssistantDlg->GetBuilding() : nullptr;
        const CString mac = selected != -1 ? m_name.GetIDFromItem(selected) : CString();
        if (building == nullptr || mac.IsEmpty())
            return;
        const NYXAutoRelease<CVARDOTroviBox> device = building->GetDeviceWithMac(mac);
        if (device.get() == nullptr)
            return;
        CString activeIp;
        if (HasNetworkIdentity(*device.get(), activeIp)) {
            if (!CVARDOIPAddressCtrl::ParseAddress(activeIp)) {
                vardo::LogFailure(
                    "CVARDODeviceFindPropPage::OnSelChangeDeviceName - Invalid selected device IP address");
                return;
            }
            Quietly([&] {
                m_address.SetAddress(activeIp);
                m_name.SetValueText(device->GetName());
            });
            m_device = device;
            m_pAssistantDlg->SetDevice(device);
        }
        OnUpdateEditField();
    });
}

void CVARDODeviceFindPropPage::OnChangeEditName() {
    WhenInitialised("CVARDODeviceFindPropPage::OnChangeEditName", [&] {
        const CString typed = Trimmed(m_name.GetValueText());
        bool matched = false;
        for (int row = 0; row < m_deviceList.GetItemCount() && !matched; ++row) {
            if (typed.CompareNoCase(Trimmed(m_deviceList.GetItemText(row, 1))) != 0)
                continue;
            matched = true;
            Quietly([&] { m_address.SetAddress(Trimmed(m_deviceList.GetItemText(row, 2))); });
            m_deviceList.SelectItem(row);
        }
        if (!matched && m_deviceList.GetItemCount() > 0) {
            Quietly([&] { m_address.SetAddress(kNoAddress); });
            m_deviceList.UnselectAllItems();
        }
        OnUpdateEditField();
        RefreshFillButton();
    });
}

void CVARDODeviceFindPropPage::OnChangeEditIPAddress() {
    WhenInitialised("CVARDODeviceFindPropPage::OnChangeEditIPAddress", [&] {
        OnUpdateEditField();
        RefreshFillButton();
    });
}

void CVARDODeviceFindPropPage::OnUpdateEditField() {
    vardo::Guarded("CVARDODeviceFindPropPage::OnUpdateEditField", [&] {
        if (m_pAssistantDlg == nullptr)
            return;
        CString address;
        m_address.GetWindowText(address);
        const CString name = m_name.GetValueText();
        if (m_pAssistantDlg->m_bDetailed != 0) {
            EnableNextPage(m_device.get() != nullptr ? TRUE : FALSE);
            return;
        }
        CString parsed = address;
        const bool usable = !name.IsEmpty() && !address.IsEmpty() && address.CompareNoCase(kNoAddress) != 0 &&
                            CVARDOIPAddressCtrl::ParseAddress(parsed);
        EnableNextPage(usable ? TRUE : FALSE);
    });
}

BOOL CVARDODeviceFindPropPage::GetChangedStatus() {
    return vardo::Guarded("CVARDODeviceFindPropPage::GetChangedStatus", FALSE, [&]() -> BOOL {
        CString address;
        m_address.GetWindowText(address);
        const bool same = address.CompareNoCase(m_strAppliedAddress) == 0 &&
                          m_name.GetValueText().CompareNoCase(m_strAppliedName) == 0;
        return same ? FALSE : TRUE;
    });
}

BOOL CVARDODeviceFindPropPage::ApplyPageProperty() {
    return vardo::Guarded("CVARDODeviceFindPropPage::ApplyPageProperty", FALSE, [&]() -> BOOL {
        m_address.GetWindowText(m_strAppliedAddress);
        m_strAppliedName = m_name.GetValueText();
        return TRUE;
    });
}

bool CVARDODeviceFindPropPage::CutChainForOtherDevice() {
    CPropertyPage* next = m_pSheet->GetPage(m_pSheet->GetActiveIndex() + 1);
    if (next == nullptr) {
        vardo::LogFailure("CVARDODeviceFindPropPage::CheckPageData - Failed to get device page");
        return false;
    }
    auto* devicePage = dynamic_cast<CVARDODevicePropPage*>(next);
    if (devicePage == nullptr)
        return true;
    const NYXAutoRelease<CVARDOTroviBox> shown = devicePage->GetDevice();
    if (shown.get() != nullptr && shown.get() != m_device.get()) {
        m_pAssistantDlg->DropConnection();
        RemovePagesBehindActive();
        WithdrawAddedDevice();
    }
    return true;
}

// The chosen device joins the assistant's building. A device of the building with the same MAC
// address is the same unit: it takes the network identity found and stands for the chosen one, so
// that the building never holds the unit twice.
void CVARDODeviceFindPropPage::PlaceChosenDeviceInBuilding() {
    CVARDOBuilding* building = m_pAssistantDlg->GetBuilding();
    const NYXAutoRelease<CVARDOTcpIp> found = m_device->GetConfigurationCollection()->GetTcpIp();
    if (building == nullptr || found.get() == nullptr)
        return;
    const NYXAutoRelease<CVARDOTroviBox> held = building->GetDeviceWithMac(found->GetMacAddress());
    if (held.get() == m_device.get())
        return;
    if (held.get() == nullptr) {
        m_device->SetParentId(building->GetId());
        m_device->SetParentType("BUILDING");
        if (building->AddDevice(m_device))
            m_strAddedDeviceId = m_device->GetId();
        return;
    }
    const NYXAutoRelease<CVARDOTcpIp> tcpIp = held->GetConfigurationCollection()->GetTcpIp();
    if (tcpIp.get() == nullptr)
        return;
    CVARDOAssistantNetwork::Copy(*found.get(), *tcpIp.get());
    if (held->GetConnection() != nullptr)
        held->GetConnection()->SetIP(tcpIp->GetActiveIP());
    m_device = held;
    m_pAssistantDlg->SetDevice(held);
}

// A device this page put into the building leaves it again when the user goes on with another.
void CVARDODeviceFindPropPage::WithdrawAddedDevice() {
    CVARDOBuilding* building = m_pAssistantDlg->GetBuilding();
    if (building != nullptr && !m_strAddedDeviceId.IsEmpty())
        building->RemoveDeviceWithId(m_strAddedDeviceId);
    m_strAddedDeviceId.Empty();
}

bool CVARDODeviceFindPropPage::AppendDevicePage() {
    return AppendSuccessor(new CVARDODevicePropPage);
}

BOOL CVARDODeviceFindPropPage::ChooseTypedDevice() {
    ApplyPageProperty();
    m_device = new CVARDOTroviBox;
    const NYXAutoRelease<CVARDOTcpIp> tcpIp = m_device->GetConfigurationCollection()->GetTcpIp();
    if (tcpIp.get() == nullptr) {
        vardo::LogFailure("CVARDODeviceFindPropPage::CheckPageData - Failed to get device TCP/IP configuration");
        return FALSE;
    }
    tcpIp->SetHostName(m_strAppliedName);
    tcpIp->SetDefaultIP(m_strAppliedAddress);
    if (m_device->GetConnection() == nullptr) {
        vardo::LogFailure("CVARDODeviceFindPropPage::CheckPageData - Failed to get device connection");
        return FALSE;
    }
    m_device->GetConnection()->SetIP(m_strAppliedAddress);
    m_pAssistantDlg->SetDevice(m_device);
    AppendDevicePage();
    return TRUE;
}

BOOL CVARDODeviceFindPropPage::CheckPageData() {
    return vardo::Guarded("CVARDODeviceFindPropPage::CheckPageData", FALSE, [&]() -> BOOL {
        if (m_pSheet == nullptr || m_pAssistantDlg == nullptr)
            return FALSE;
        const bool detailed = m_pAssistantDlg->m_bDetailed != 0;
        if (m_device.get() == nullptr)
            return IsLastPage() && !detailed ? ChooseTypedDevice() : TRUE;
        if (!IsLastPage() && !CutChainForOtherDevice())
            return FALSE;
        if (!IsLastPage())
            return TRUE;
        if (detailed)
            PlaceChosenDeviceInBuilding();
        ApplyPageProperty();
        AppendDevicePage();
        if (detailed)
            m_pAssistantDlg->SetFurthestPage(m_pSheet->GetActiveIndex());
        return TRUE;
    });
}

void CVARDODeviceFindPropPage::OnDestroy() {
    DestroyPage("CVARDODeviceFindPropPage::OnDestroy", [&] { RemoveAllDevices(); });
}
