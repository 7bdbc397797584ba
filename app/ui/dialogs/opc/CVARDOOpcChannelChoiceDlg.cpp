/*
 * Lists a device's channels in a grid and hands the ticked ones that have a value to the document.
 * Channels live in separate maps for standard inputs, programs, network variables and relays, and
 * the list rows refer to them by ID. The fill functions add rows through FillChannel, which skips
 * IDs already shown; only the standard fill empties the list, so a refill starts with it. OnOK
 * goes back from the rows to the channels, and OnDestroy empties the maps. The view, application,
 * document and network details must be set before the dialog opens.
 */
#include "app/ui/dialogs/opc/CVARDOOpcChannelChoiceDlg.h"

#include "afx/CMapStringToPtr.h"
#include "afxwin/controls/CButton.h"
#include "afxwin/controls/CComboBox.h"
#include "afxwin/dialogs/CDataExchange.h"
#include "app/ui/framework/IVARDOApplication.h"
#include "app/ui/framework/IVARDODocument.h"
#include "app/ui/framework/IVARDOProgramView.h"
#include "app/core/Guard.h"
#include "app/core/NumberText.h"
#include "app/core/Vocabulary.h"
#include "app/records/CVARDOChannel.h"
#include "app/model/CVARDOConfigurationCollection.h"
#include "app/model/CVARDOInfo.h"
#include "app/programs/CVARDOProgram.h"
#include "app/ui/Resource.h"
#include "app/ui/framework/CVARDOColumnShares.h"
#include "app/ui/framework/CVARDOComboTexts.h"

// Clicks in the rows and on the column headings share one handler, since either may change the
// ticks on which the OK button depends.
BEGIN_MESSAGE_MAP(CVARDOOpcChannelChoiceDlg, CVARDOResizableDlg)
ON_WM_CREATE()
ON_WM_SIZE()
ON_WM_DESTROY()
ON_NOTIFY(NM_CLICK, IDC_VARDO_OPC_CHANNEL_LIST, OnClickList)
ON_NOTIFY(LVN_COLUMNCLICK, IDC_VARDO_OPC_CHANNEL_LIST, OnClickList)
ON_BN_CLICKED(IDC_VARDO_OPC_READ_PROGRAMS, OnButtonProgramRead)
ON_BN_CLICKED(IDC_VARDO_OPC_READ_NETWORK_VARIABLES, OnButtonNetworkValuesRead)
ON_BN_CLICKED(IDC_VARDO_OPC_READ_RELAYS, OnButtonRelaysRead)
ON_BN_CLICKED(IDC_VARDO_OPC_READ_VALUES, OnButtonValueRead)
ON_BN_CLICKED(IDC_VARDO_OPC_ALL_PROGRAMS, OnCheckAllProgram)
ON_BN_CLICKED(IDC_VARDO_OPC_ALL_TYPES, OnCheckAllChannel)
ON_CBN_SELCHANGE(IDC_VARDO_OPC_PROGRAM_NAMES, OnEditchangeComboProgramName)
ON_CBN_SELCHANGE(IDC_VARDO_OPC_TYPES, OnEditchangeComboChannelType)
END_MESSAGE_MAP()

namespace {

// The filter that lets every channel type through; Passes compares with it.
constexpr const char* kAnyType = "DEF_UNDEFINED";
// The same type text is given to every row this dialog adds.
constexpr const char* kRowType = "CHANNEL";
constexpr int kHeaderImageSize = 16;
// The index of the empty box in the header image strip, where index 0 is the blank one.
constexpr int kEmptyCheckImage = 1;
// The lowest firmware number at which Initialize enables reading relays.
constexpr int kRelayFirmware = 2021;

// The order fixes the column indexes, and FillChannel writes to 2 through 8 as plain numbers.
// Inserting or moving a column therefore means changing those numbers, as well as kExportColumn,
// kValueColumn and kReadoutColumn.
constexpr CVARDOColumnShares::Column kListColumns[] = {
    {IDS_VARDO_NUMBER, 7},          {IDS_VARDO_EXPORT, 10},       {IDS_VARDO_COLUMN_NAME, 20}, {IDS_VARDO_ITEM, 7},
    {IDS_VARDO_ADDRESS, 11},        {IDS_VARDO_COLUMN_UNIT, 10},  {IDS_VARDO_TYPE, 25},        {IDS_VARDO_STATUS, 10},
    {IDS_VARDO_PROGRAM_COLUMN, 20}, {IDS_VARDO_COLUMN_VALUE, 10}, {IDS_VARDO_READOUT, 20}};
// The sum of the shares above: 7+10+20+7+11+10+25+10+20+10+20. It must change along with them; the
// name column's 20 stands for 20/150 of the width.
constexpr int kListShares = 150;

// The name cell's colours of the kinds that are not standard channels: network variables,
// relays; program channels keep the list's own.
constexpr COLORREF kNetworkText = RGB(255, 0, 0);
constexpr COLORREF kNetworkBack = RGB(255, 255, 0);
constexpr COLORREF kRelayText = RGB(0, 0, 0);
constexpr COLORREF kRelayBack = RGB(255, 128, 64);

// Gives null for a missing control and for one that is not a combo box, so callers check before
// use.
CComboBox* Combo(CWnd& dialog, UINT id) {
    return dynamic_cast<CComboBox*>(dialog.GetDlgItem(id));
}

// A control that does not exist is passed over silently.
void Enable(CWnd& dialog, UINT id, BOOL enable) {
    if (CWnd* item = dialog.GetDlgItem(id))
        item->EnableWindow(enable);
}

} // namespace

CVARDOOpcChannelChoiceDlg::CVARDOOpcChannelChoiceDlg(CWnd* pParent)
    : CVARDOResizableDlg(IDD_VARDO_OPC_CHANNEL_CHOICE_DLG, pParent) {}

CVARDOOpcChannelChoiceDlg::~CVARDOOpcChannelChoiceDlg() = default;

void CVARDOOpcChannelChoiceDlg::DoDataExchange(CDataExchange* pDX) {
    CVARDOResizableDlg::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_VARDO_OPC_DEVICE_NAME, m_strName);
    DDX_Text(pDX, IDC_VARDO_OPC_DEVICE_FIRMWARE, m_strFirmware);
    DDX_Text(pDX, IDC_VARDO_OPC_DEVICE_MANUFACTURER, m_strManufacturer);
    DDX_Text(pDX, IDC_VARDO_OPC_DEVICE_SERIAL, m_strSerialNumber);
    // Attaches m_progress to its control in the first exchange; the member has no window before
    // that.
    DDX_Control(pDX, IDC_VARDO_OPC_PROGRESS, m_progress);
}

// Creates the list by hand, because it is not part of the dialog template. The template's controls
// do not exist yet at this point, so the list gets a token size of 10 by 10, and OnInitDialog
// moves it into place. Returning -1 stops the creation of the dialog.
int CVARDOOpcChannelChoiceDlg::OnCreate(LPCREATESTRUCT lpCreateStruct) {
    if (CVARDOResizableDlg::OnCreate(lpCreateStruct) == -1)
        return -1;
    return vardo::Guarded("CVARDOOpcChannelChoiceDlg::OnCreate", -1, [&] {
        if (!m_list.CreateEx(WS_EX_CLIENTEDGE, "SysListView32", "",
                             WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | LVS_REPORT | LVS_SHOWSELALWAYS,
                             CRect(0, 0, 10, 10), this, IDC_VARDO_OPC_CHANNEL_LIST))
            return -1;
        m_list.SetFont(GetFont());
        // Adds to the extended styles already set instead of replacing them.
        m_list.SetExtendedStyle(m_list.GetExtendedStyle() | LVS_EX_GRIDLINES);
        // Blank, empty, ticked and greyed check box; the list shows no header images without them.
        if (m_list.m_imageList.Create(IDB_VARDO_HEADER_CHECKS, kHeaderImageSize, 4, RGB(255, 0, 255)))
            m_list.GetHeaderCtrl()->SetImageList(&m_list.m_imageList);
        // Reached without the header images too; failing to load them does not stop the dialog.
        return 0;
    });
}

// The steps build on one another: data and controls first, then the list's position, its columns,
// its rows and at last the anchors. When a step fails the dialog still opens, but without what the
// later steps would have set up.
BOOL CVARDOOpcChannelChoiceDlg::OnInitDialog() {
    return vardo::Guarded("CVARDOOpcChannelChoiceDlg::OnInitDialog", FALSE, [&]() -> BOOL {
        CVARDOResizableDlg::OnInitDialog();
        if (!Initialize()) {
            vardo::LogFailure("CVARDOOpcChannelChoiceDlg::OnInitDialog - Failed to initialise");
            return TRUE;
        }
        // The frame control only marks where the list belongs. Its rectangle comes in screen
        // coordinates and is converted, since MoveWindow on a child expects the parent's client
        // coordinates.
        if (CWnd* frame = GetDlgItem(IDC_VARDO_OPC_LIST_FRAME)) {
            frame->GetWindowRect(&m_listRect);
            ScreenToClient(&m_listRect);
            frame->ShowWindow(SW_HIDE);
        }
        // Has to come before the rows are filled, because FillListCtrlWithStandardChannels looks
        // up each input in m_standardChannels and gives up at the first one missing.
        if (!InitStandardChannel()) {
            vardo::LogFailure("CVARDOOpcChannelChoiceDlg::OnInitDialog - Failed to initialise standard channel");
            return TRUE;
        }
        if (::IsWindow(m_list.m_hWnd)) {
            // The move comes before the columns, whose widths are worked out from the list's
            // actual width.
            m_list.MoveWindow(&m_listRect);
            InitProgramListCtrl();
            FillListCtrlWithStandardChannels(kAnyType);
        }
        // Anchors are set once the list has its final place. Controls with two corners stretch
        // with the dialog, those with one keep their size and move with that corner.
        for (UINT id : {IDC_VARDO_OPC_DEVICE_GROUP, IDC_VARDO_OPC_PROGRAM_GROUP, IDC_VARDO_OPC_PROGRAM_NAMES})
            AddAnchor(id, AnchorTopLeft, AnchorTopRight);
        for (UINT id : {IDC_VARDO_OPC_TYPE_GROUP, IDC_VARDO_OPC_ALL_TYPES, IDC_VARDO_OPC_TYPES,
                        IDC_VARDO_OPC_READ_PROGRAMS, IDC_VARDO_OPC_READ_RELAYS, IDC_VARDO_OPC_READ_NETWORK_VARIABLES})
            AddAnchor(id, AnchorTopRight);
        AddAnchor(IDC_VARDO_OPC_ALL_PROGRAMS, AnchorTopLeft);
        AddAnchor(IDC_VARDO_OPC_READ_VALUES, AnchorBottomLeft);
        AddAnchor(IDOK, AnchorBottomRight);
        AddAnchor(IDCANCEL, AnchorBottomRight);
        AddAnchor(IDC_VARDO_OPC_LIST_FRAME, AnchorTopLeft, AnchorBottomRight);
        AddAnchor(m_list.m_hWnd, AnchorTopLeft, AnchorBottomRight);
        AddAnchor(IDC_VARDO_OPC_PROGRESS, AnchorBottomLeft, AnchorBottomRight);
        LimitToDesktop(false);
        EnableSaveRestore("VARDOOpcChannelChoiceDlg");
        // Sets the OK button by the rows just filled, after Initialize has switched it off.
        EnableAccept();
        return TRUE;
    });
}

// Prepares the device details, the buttons and the two combo boxes. Returning FALSE makes
// OnInitDialog stop before the list is set up.
BOOL CVARDOOpcChannelChoiceDlg::Initialize() {
    return vardo::Guarded("CVARDOOpcChannelChoiceDlg::Initialize", FALSE, [&]() -> BOOL {
        if (m_pView == nullptr) {
            vardo::LogFailure("CVARDOOpcChannelChoiceDlg::Initialize - invalid view");
            return FALSE;
        }
        // The name to show unless the device turns out to be the connected one, whose own name
        // then replaces it.
        m_strName = m_strDeviceName;
        const NYXAutoRelease<CVARDOTroviBox> connected = m_pView->GetConnectedTroviBox();
        // Live reading needs the network entry to be the device now connected; the IDs are
        // compared without regard to case.
        const BOOL ownDevice = connected.get() != nullptr && connected->GetId().CompareNoCase(m_strNetworkId) == 0;
        if (ownDevice) {
            m_device = connected;
            m_pView->GetFromConnectedDeviceInfoSettings();
            CVARDOConfigurationCollection* configuration = m_device->GetConfigurationCollection();
            CVARDOInfo* info = configuration != nullptr ? configuration->GetInfo() : nullptr;
            if (info == nullptr) {
                vardo::LogFailure("CVARDOOpcChannelChoiceDlg::Initialize - Failed to get connected trovibox info");
                return FALSE;
            }
            m_strName = m_device->GetName();
            m_strFirmware = info->GetInfoText4();
            m_strManufacturer = info->GetInfoText7();
            m_strSerialNumber = info->GetInfoText8();
            // Shows the details before the program collection is checked, so they are visible even
            // if that check fails.
            UpdateData(FALSE);
            m_pProgramCollection = m_pView->GetWorkTableCollection();
            if (m_pProgramCollection == nullptr) {
                vardo::LogFailure("CVARDOOpcChannelChoiceDlg::Initialize - Failed to get program collection");
                return FALSE;
            }
        } else {
            // Drops a device held from before, so that m_device is set only when it is the
            // connected one.
            m_device = NYXAutoRelease<CVARDOTroviBox>();
            UpdateData(FALSE);
        }
        // Programs, values and network variables can be read only from the connected device
        // itself.
        for (UINT id : {IDC_VARDO_OPC_READ_PROGRAMS, IDC_VARDO_OPC_READ_VALUES, IDC_VARDO_OPC_READ_NETWORK_VARIABLES})
            Enable(*this, id, ownDevice);
        // Relays depend on the view's firmware number and not on ownDevice: 2021 enables the
        // button, 2020 does not.
        Enable(*this, IDC_VARDO_OPC_READ_RELAYS, m_pView->GetFirmwareNumber() >= kRelayFirmware);
        Enable(*this, IDC_VARDO_OPC_ALL_PROGRAMS, FALSE);
        Enable(*this, IDOK, FALSE);
        // Both boxes start ticked, in step with the unfiltered first fill and the disabled combo
        // boxes below.
        CheckDlgButton(IDC_VARDO_OPC_ALL_PROGRAMS, BST_CHECKED);
        CheckDlgButton(IDC_VARDO_OPC_ALL_TYPES, BST_CHECKED);
        // m_types holds the texts shown and m_defTypes the type names to filter by. They are
        // parallel: the index chosen in the combo box is used on m_defTypes, so additions must go
        // into both in the same order.
        if (m_pApp == nullptr || !m_pApp->GetAllCommmandTypesAsCStringArray(m_types)) {
            vardo::LogFailure("CVARDOOpcChannelChoiceDlg::Initialize - Failed to get all command types");
            return FALSE;
        }
        if (!m_pApp->GetAllDefCommmandTypesAsCStringArray(m_defTypes)) {
            vardo::LogFailure("CVARDOOpcChannelChoiceDlg::Initialize - Failed to get all def command types");
            return FALSE;
        }
        // The two extra kinds follow the application's own types at the end of both arrays,
        // network variables before relays, which keeps the indexes in step.
        m_types.Add(vardo::LoadText(IDS_VARDO_NETWORK_VARIABLE_TAB));
        m_types.Add(vardo::LoadText(IDS_VARDO_RELAY_KIND));
        m_defTypes.Add("DEF_NETWORK_VARIABLE");
        m_defTypes.Add("DEF_RELAY");
        CComboBox* programs = Combo(*this, IDC_VARDO_OPC_PROGRAM_NAMES);
        CComboBox* types = Combo(*this, IDC_VARDO_OPC_TYPES);
        if (programs == nullptr || types == nullptr)
            return FALSE;
        programs->ResetContent();
        CVARDOComboTexts::Fill(*types, m_types);
        // Disabled until the user unticks the matching "all" box.
        programs->EnableWindow(FALSE);
        types->EnableWindow(FALSE);
        m_prefixes.RemoveAll();
        m_units.RemoveAll();
        // With the inputs 0 to 7 these prefixes make the 32 standard IDs, T0 to T7 up to S0 to S7.
        for (const char* prefix : {"T", "A", "D", "S"})
            m_prefixes.Add(prefix);
        // The degree sign is written as a Latin-1 byte. The literal is split after it because C is
        // a hexadecimal digit and would otherwise be read as part of the escape.
        for (const char* unit : {"\xB0"
                                 "C",
                                 "V", "kWh", "I/O"})
            m_units.Add(unit);
        return TRUE;
    });
}

// Called once, after the list has its place; a second call would insert the columns again.
BOOL CVARDOOpcChannelChoiceDlg::InitProgramListCtrl() {
    return vardo::Guarded("CVARDOOpcChannelChoiceDlg::InitProgramListCtrl", FALSE, [&]() -> BOOL {
        CRect rect;
        m_list.GetWindowRect(&rect);
        const std::vector<int> widths = CVARDOColumnShares::Widths(kListColumns, kListShares, rect.Width() - 1, true);
        const int last = static_cast<int>(std::size(kListColumns)) - 1;
        // The last column is aligned left, the others are centred.
        for (int column = 0; column <= last; ++column)
            m_list.InsertColumn(column, vardo::LoadText(kListColumns[column].heading),
                                column < last ? LVCFMT_CENTER : LVCFMT_LEFT, widths[static_cast<std::size_t>(column)]);
        // Gives the export column's heading an empty check box to start with.
        m_list.SetHeaderCheckedState(kExportColumn, kEmptyCheckImage);
        return TRUE;
    });
}

// Spreads the columns over the new width. The base class comes first, as it moves the anchored
// list, whose rectangle is then measured.
void CVARDOOpcChannelChoiceDlg::OnSize(UINT nType, int cx, int cy) {
    CVARDOResizableDlg::OnSize(nType, cx, cy);
    vardo::Guarded("CVARDOOpcChannelChoiceDlg::OnSize", [&] {
        // Size messages can arrive before the list is created or has columns, and minimising
        // reports a size that is of no use for widths; all these are ignored.
        if (nType == SIZE_MINIMIZED || cx == 0 || cy == 0 || !::IsWindow(m_list.m_hWnd) || m_list.GetColumnCount() == 0)
            return;
        CRect rect;
        m_list.GetWindowRect(&rect);
        const std::vector<int> widths = CVARDOColumnShares::Widths(kListColumns, kListShares, rect.Width() - 1, false);
        for (int column = 0; column < static_cast<int>(widths.size()); ++column)
            m_list.SetColumnWidth(column, widths[static_cast<std::size_t>(column)]);
    });
}

// Compares type names without regard to case: a channel passes if its type equals the filter or
// the filter is kAnyType.
bool CVARDOOpcChannelChoiceDlg::Passes(const CVARDOChannel& channel, const CString& filter) {
    return filter.CompareNoCase(kAnyType) == 0 || filter.CompareNoCase(channel.GetType()) == 0;
}

// Adds one row and returns FALSE for a null channel, an ID already listed or a failed insertion.
// The ID test lets the fill functions run again over a filled list without doubling rows; it also
// means that the first channel with an ID wins.
BOOL CVARDOOpcChannelChoiceDlg::FillChannel(CVARDOChannel* channel) {
    return vardo::Guarded("CVARDOOpcChannelChoiceDlg::FillChannel", FALSE, [&]() -> BOOL {
        if (channel == nullptr || m_list.IsAddItemWithId(channel->GetId()))
            return FALSE;
        // The index counts from 0 and the number shown from 1, so the first row reads "1". The ID
        // is stored with the row, and OnOK uses it to find the channel again.
        const int row = m_list.AddItem(m_nRowCount, vardo::DecimalText(m_nRowCount + 1), kRowType, channel->GetId());
        if (row < 0)
            return FALSE;
        CString unused;
        // The tick comes from m_mapChannelIds: an ID found there is ticked. The value looked up
        // does not matter.
        m_list.SetCheckbox(row, kExportColumn, m_mapChannelIds.Lookup(channel->GetId(), unused) ? 1 : 0);
        m_list.SetItemText(row, 2, channel->GetName());
        m_list.SetItemText(row, 3, channel->GetId());
        m_list.SetItemText(row, 4, channel->GetAddress());
        m_list.SetItemText(row, 5, channel->GetUnit());
        // Shows the type as the application words it; without an application the cell stays empty.
        m_list.SetItemText(row, 6, m_pApp != nullptr ? m_pApp->GetTypeFromDefinedCommandType(channel->GetType()) : "");
        m_list.SetItemText(row, 7, vardo::LoadText(IDS_VARDO_ACTIVE));
        m_list.SetItemText(row, 8, channel->GetProgramName());
        // Colours the name cell by kind; a standard channel gets the colours of its type.
        switch (channel->GetChannelKind()) {
        case CVARDOChannel::STANDARD:
            m_list.SetItemColor(row, 2, IVARDOProgramView::GetTextColorOfCommandType(channel->GetType()),
                                IVARDOProgramView::GetColorOfCommandType(channel->GetType()));
            break;
        case CVARDOChannel::NETWORK:
            m_list.SetItemColor(row, 2, kNetworkText, kNetworkBack);
            break;
        case CVARDOChannel::RELAY:
            m_list.SetItemColor(row, 2, kRelayText, kRelayBack);
            break;
        default:
            break;
        }
        // While values are being read, the channel is refreshed first, so that the value and
        // readout cells below show the new reading.
        if (m_bValuesReading)
            ReadChannelValue(channel);
        m_list.SetItemText(row, kValueColumn, channel->GetValue());
        m_list.SetItemText(row, kReadoutColumn, channel->GetReadout());
        // Counts up only once the row is complete, so skipped channels leave no gap in the
        // numbering.
        ++m_nRowCount;
        return TRUE;
    });
}

// Empties the list and restarts the numbering, so it has to run before the other fill functions;
// called after them it would remove their rows.
BOOL CVARDOOpcChannelChoiceDlg::FillListCtrlWithStandardChannels(const CString& filter) {
    return vardo::Guarded("CVARDOOpcChannelChoiceDlg::FillListCtrlWithStandardChannels", FALSE, [&]() -> BOOL {
        m_list.DeleteAllItems();
        m_nRowCount = 0;
        for (int prefix = 0; prefix < m_prefixes.GetSize(); ++prefix) {
            // Goes through prefixes and inputs in a fixed order, so the rows run T0, T1 and so on,
            // whatever order the map has.
            for (int input = 0; input < 8; ++input) {
                CString id;
                id.Format("%s%d", m_prefixes[prefix].GetString(), input);
                const auto found = m_standardChannels.find(id.GetString());
                // A missing standard channel ends the fill at once, and the rows added so far
                // remain.
                if (found == m_standardChannels.end()) {
                    vardo::LogFailure("CVARDOOpcChannelChoiceDlg::FillListCtrlWithStandardChannels - Failed to get "
                                      "channel with ID: " +
                                      id);
                    return FALSE;
                }
                if (Passes(*found->second, filter))
                    FillChannel(found->second.get());
            }
        }
        RedrawWindow();
        return TRUE;
    });
}

// Adds to the rows present without clearing them. The programs are looked up under the keys "1" to
// the number of programs, so three programs must have the keys "1", "2" and "3" to be found.
BOOL CVARDOOpcChannelChoiceDlg::FillListCtrlWithPrograms(const CString& filter) {
    return vardo::Guarded("CVARDOOpcChannelChoiceDlg::FillListCtrlWithPrograms", FALSE, [&]() -> BOOL {
        for (int n = 1; n <= static_cast<int>(m_programs.size()); ++n) {
            CVARDOProgram* program = GetProgramWithKey(vardo::DecimalText(n));
            if (program == nullptr)
                continue;
            for (long y = 0; y < CVARDOProgram::kRows; ++y)
                for (long x = 0; x < CVARDOProgram::kColumns; ++x) {
                    // A program's channels sit on a grid of rows and columns, with the program
                    // number as the third coordinate. Empty places give null and are skipped.
                    CVARDOChannel* channel = program->GetChannelWithXYZPosition(x, y, program->GetProgramNumber());
                    if (channel != nullptr && Passes(*channel, filter))
                        FillChannel(channel);
                }
        }
        return TRUE;
    });
}

// Fetches the channels by position, from 0 to one less than their number, and not in the order of
// the map.
BOOL CVARDOOpcChannelChoiceDlg::FillListCtrlWithNetworkVariables(const CString& filter) {
    return vardo::Guarded("CVARDOOpcChannelChoiceDlg::FillListCtrlWithNetworkVariables", FALSE, [&]() -> BOOL {
        for (long i = 0; i < static_cast<long>(m_networkChannels.size()); ++i) {
            CVARDOChannel* channel = GetNetworkVariableWithPosition(i);
            if (channel != nullptr && Passes(*channel, filter))
                FillChannel(channel);
        }
        RedrawWindow();
        return TRUE;
    });
}

// Adds the relays that pass the filter, leaving the rows of the other kinds in place.
BOOL CVARDOOpcChannelChoiceDlg::FillListCtrlWithRelays(const CString& filter) {
    return vardo::Guarded("CVARDOOpcChannelChoiceDlg::FillListCtrlWithRelays", FALSE, [&]() -> BOOL {
        for (const auto& [id, channel] : m_relayChannels)
            if (Passes(*channel, filter))
                FillChannel(channel.get());
        RedrawWindow();
        return TRUE;
    });
}

// Rebuilds the list for one type. The standard channels come first because that call empties the
// list. The results are not checked, so a failed fill does not keep the other kinds from being
// listed.
void CVARDOOpcChannelChoiceDlg::RefillWithFilter(const CString& filter) {
    m_strTypeFilter = filter;
    FillListCtrlWithStandardChannels(filter);
    FillListCtrlWithPrograms(filter);
    FillListCtrlWithNetworkVariables(filter);
    FillListCtrlWithRelays(filter);
    // The rebuilt rows may have other ticks and values, so the OK button is worked out again.
    EnableAccept();
}

void CVARDOOpcChannelChoiceDlg::OnCheckAllChannel() {
    vardo::Guarded("CVARDOOpcChannelChoiceDlg::OnCheckAllChannel", [&] {
        CComboBox* types = Combo(*this, IDC_VARDO_OPC_TYPES);
        if (types == nullptr)
            return;
        // Ticked means no filter: the combo box is disabled, its choice removed and the list
        // filled with every type.
        if (IsDlgButtonChecked(IDC_VARDO_OPC_ALL_TYPES) == BST_CHECKED) {
            types->EnableWindow(FALSE);
            types->SetCurSel(-1);
            RefillWithFilter(kAnyType);
            return;
        }
        if (m_strTypeFilter.IsEmpty() && m_defTypes.GetSize() > 0)
            m_strTypeFilter = m_defTypes[0];
        types->EnableWindow(TRUE);
        types->SetCurSel(0);
        // Called directly, because selecting an entry from code sends no change notification to
        // the dialog.
        OnEditchangeComboChannelType();
    });
}

// No choice, or an index beyond m_defTypes, leaves the list as it is.
void CVARDOOpcChannelChoiceDlg::OnEditchangeComboChannelType() {
    vardo::Guarded("CVARDOOpcChannelChoiceDlg::OnEditchangeComboChannelType", [&] {
        CComboBox* types = Combo(*this, IDC_VARDO_OPC_TYPES);
        const int index = types != nullptr ? types->GetCurSel() : -1;
        if (index >= 0 && index < m_defTypes.GetSize())
            RefillWithFilter(m_defTypes[index]);
    });
}

// Switches between all programs and a chosen one. The list is not emptied in either case; channels
// already shown are skipped and missing ones added.
void CVARDOOpcChannelChoiceDlg::OnCheckAllProgram() {
    vardo::Guarded("CVARDOOpcChannelChoiceDlg::OnCheckAllProgram", [&] {
        CComboBox* programs = Combo(*this, IDC_VARDO_OPC_PROGRAM_NAMES);
        if (programs == nullptr)
            return;
        if (IsDlgButtonChecked(IDC_VARDO_OPC_ALL_PROGRAMS) == BST_CHECKED) {
            programs->EnableWindow(FALSE);
            programs->SetCurSel(-1);
            m_strProgramName.Empty();
            FillListCtrlWithPrograms(kAnyType);
            EnableAccept();
            return;
        }
        // The first program is the default; a name chosen earlier is kept and selected again.
        if (m_strProgramName.IsEmpty() && m_programNames.GetSize() > 0)
            m_strProgramName = m_programNames[0];
        programs->EnableWindow(TRUE);
        // If the name is not in the box the selection is cleared, and OnEditchangeComboProgramName
        // then returns without doing anything.
        programs->SetCurSel(programs->FindStringExact(-1, m_strProgramName));
        if (!m_strProgramName.IsEmpty())
            OnEditchangeComboProgramName();
    });
}

void CVARDOOpcChannelChoiceDlg::OnEditchangeComboProgramName() {
    vardo::Guarded("CVARDOOpcChannelChoiceDlg::OnEditchangeComboProgramName", [&] {
        CComboBox* programs = Combo(*this, IDC_VARDO_OPC_PROGRAM_NAMES);
        const int index = programs != nullptr ? programs->GetCurSel() : -1;
        if (index < 0 || index >= m_programNames.GetSize())
            return;
        // The chosen name is kept; the list keeps every program's channels.
        m_strProgramName = m_programNames[index];
        FillListCtrlWithPrograms(kAnyType);
        EnableAccept();
    });
}

// Has to follow a change of m_programNames, since the box's index is used on that array.
void CVARDOOpcChannelChoiceDlg::UpdateProgramsName() {
    vardo::Guarded("CVARDOOpcChannelChoiceDlg::UpdateProgramsName", [&] {
        CComboBox* programs = Combo(*this, IDC_VARDO_OPC_PROGRAM_NAMES);
        if (programs == nullptr)
            return;
        CVARDOComboTexts::Fill(*programs, m_programNames);
    });
}

// Searches the standard, network and relay maps by key first and then asks the programs one by
// one, so an ID present in several places gives the earlier one. The channel stays owned by its
// map or program, and the pointer must not be used after those are cleared. An unknown ID gives
// null.
CVARDOChannel* CVARDOOpcChannelChoiceDlg::FindChannelWithId(const CString& id) {
    return vardo::Guarded("CVARDOOpcChannelChoiceDlg::FindChannelWithId", static_cast<CVARDOChannel*>(nullptr),
                          [&]() -> CVARDOChannel* {
                              for (const Channels* channels : {&m_standardChannels, &m_networkChannels, &m_relayChannels}) {
                                  const auto found = channels->find(id.GetString());
                                  if (found != channels->end())
                                      return found->second.get();
                              }
                              for (const auto& [key, program] : m_programs)
                                  if (CVARDOChannel* channel = program->GetChannelWithId(id))
                                      return channel;
                              return nullptr;
                          });
}

BOOL CVARDOOpcChannelChoiceDlg::IsSelectedChannels() {
    return vardo::Guarded("CVARDOOpcChannelChoiceDlg::IsSelectedChannels", FALSE, [&]() -> BOOL {
        // A row counts only if it is ticked and shows a value: a ticked channel that has not been
        // read does not enable OK. OnOK applies the same test to the rows it takes, so the two
        // must stay alike.
        for (int row = 0; row < m_list.GetItemCount(); ++row)
            if (m_list.GetCheckbox(row, kExportColumn) == 1 && !m_list.GetItemText(row, kValueColumn).IsEmpty())
                return TRUE;
        return FALSE;
    });
}

// Has to be called after changes to rows, ticks or values, since the button does not follow them
// by itself.
void CVARDOOpcChannelChoiceDlg::EnableAccept() {
    Enable(*this, IDOK, IsSelectedChannels());
}

void CVARDOOpcChannelChoiceDlg::OnClickList(NMHDR*, LRESULT* pResult) {
    EnableAccept();
    // Zero lets the control go on with its normal handling of the click.
    if (pResult != nullptr)
        *pResult = 0;
}

// Gives an accepted channel the next free position of its kind, counting from 0, with Y and Z at
// 0. For a standard channel, a network variable and another standard channel the X positions are
// 0, 0 and 1. Program channels keep their place in the program, and a kind outside 0 to 3 is left
// alone, as it has no counter.
void CVARDOOpcChannelChoiceDlg::Renumber(CVARDOChannel& channel, long (&counters)[4]) {
    const int kind = channel.GetChannelKind();
    if (kind == CVARDOChannel::PROGRAM || kind < 0 || kind > 3)
        return;
    channel.SetXPosition(counters[kind]++);
    channel.SetYPosition(0);
    channel.SetZPosition(0);
}

// Collects the accepted channels, passes them to the document and closes the dialog. The rows are
// taken in list order, which also decides the positions Renumber hands out.
void CVARDOOpcChannelChoiceDlg::OnOK() {
    vardo::Guarded("CVARDOOpcChannelChoiceDlg::OnOK", [&] {
        CMapStringToPtr accepted;
        // One counter per channel kind, starting anew at each OK, so that a repeated attempt does
        // not continue the old numbering.
        long counters[4] = {};
        for (int row = 0; row < m_list.GetItemCount(); ++row) {
            if (m_list.GetCheckbox(row, kExportColumn) != 1 || m_list.GetItemText(row, kValueColumn).IsEmpty())
                continue;
            const CString id = m_list.GetItemID(row);
            CVARDOChannel* channel = FindChannelWithId(id);
            // An ID without a channel abandons the whole acceptance: the document is not updated
            // and the dialog stays open.
            if (channel == nullptr) {
                vardo::LogFailure("CVARDOOpcChannelChoiceDlg::OnOK - Failed to get channel with ID: " + id);
                return;
            }
            Renumber(*channel, counters);
            // The map borrows the pointers; the channels still belong to the dialog.
            accepted.SetAt(channel->GetId(), channel);
        }
        // The network type decides which update is called, compared with the localised texts
        // without regard to case. With another type or no document nothing is passed on, and the
        // dialog closes all the same.
        if (m_pDoc != nullptr) {
            if (m_strNetworkType.CompareNoCase(vardo::LoadText(IDS_VARDO_OPC_NETWORK)) == 0)
                m_pDoc->UpdateOpcServerNetworkWithId(m_strNetworkId, accepted);
            else if (m_strNetworkType.CompareNoCase(vardo::LoadText(IDS_VARDO_OPC_SUBNETWORK)) == 0)
                m_pDoc->UpdateOpcServerSubNetworkWithId(m_strNetworkId, accepted);
        }
        // Drops the entries only; the channels behind the pointers are not deleted by this.
        accepted.RemoveAll();
        // Closing comes after the update, because OnDestroy empties the maps that own the
        // channels.
        CVARDOResizableDlg::OnOK();
    });
}

// Clears the standard channels only, in spite of the wider name; the other kinds have their own
// functions.
BOOL CVARDOOpcChannelChoiceDlg::RemoveAllChannels() {
    m_standardChannels.clear();
    return TRUE;
}

BOOL CVARDOOpcChannelChoiceDlg::RemoveAllPrograms() {
    m_programs.clear();
    return TRUE;
}

BOOL CVARDOOpcChannelChoiceDlg::RemoveAllRelays() {
    m_relayChannels.clear();
    return TRUE;
}

BOOL CVARDOOpcChannelChoiceDlg::RemoveAllNetworkVariables() {
    m_networkChannels.clear();
    return TRUE;
}

// Releases the anchors, the lookup lists and then the channels. Pointers obtained from
// FindChannelWithId are invalid afterwards. The last line stops at the first function that returns
// FALSE, so the ones after it would not run.
BOOL CVARDOOpcChannelChoiceDlg::RemoveAll() {
    return vardo::Guarded("CVARDOOpcChannelChoiceDlg::RemoveAll", FALSE, [&]() -> BOOL {
        RemoveAllAnchors();
        m_mapChannelIds.RemoveAll();
        m_types.RemoveAll();
        m_programNames.RemoveAll();
        m_prefixes.RemoveAll();
        m_units.RemoveAll();
        return RemoveAllRelays() && RemoveAllChannels() && RemoveAllPrograms() && RemoveAllNetworkVariables();
    });
}

void CVARDOOpcChannelChoiceDlg::OnDestroy() {
    // Clears up before the base class handles the message; a failure is logged and does not hold
    // up the destruction.
    if (!RemoveAll())
        vardo::LogFailure("CVARDOOpcChannelChoiceDlg::OnDestroy - Failed to remove all");
    CVARDOResizableDlg::OnDestroy();
}
