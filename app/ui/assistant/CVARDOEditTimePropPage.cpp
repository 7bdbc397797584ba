/*
 * Shows and edits a device's clock settings: drift, correction and summer-time switches, time zone
 * and a four-row table of time servers. Initialize reads the record from the device, copies it
 * into page members and controls and starts the timer for the PC time. Edits live in the controls
 * and members while the CVARDOTime record keeps the old state, so GetChangedStatus finds changes
 * by comparing the two, after TakeCells has pulled in boxes and cells. ApplyPageProperty sends the
 * edits to the device and then moves them into the record. Both need the successful read that
 * m_bRead marks.
 */
#include "app/ui/assistant/CVARDOEditTimePropPage.h"

#include "afx/COleDateTime.h"
#include "afxwin/dialogs/CDataExchange.h"
#include "app/ui/framework/IVARDOApplication.h"
#include "app/ui/framework/IVARDODocument.h"
#include "app/core/CVARDOTimeZoneInfoManager.h"
#include "app/core/Guard.h"
#include "app/core/NumberText.h"
#include "app/device/CVARDOTimeExchange.h"
#include "app/model/CVARDOConfigurationCollection.h"
#include "app/model/CVARDOTime.h"
#include "app/model/CVARDOTimeFields.h"
#include "app/ui/Resource.h"
#include "app/ui/dialogs/device/CVARDOPCTimeSynchroniseDlg.h"
#include "app/ui/framework/LoggedSteps.h"
#include "app/ui/pages/config/CVARDOTimeServerTable.h"
#include "com/CComBSTR.h"
#include "com/CComVariant.h"
#include "com/_com_error.h"
#include "zukcommon/CStringUtility.h"

#include <cstdlib>

namespace {

constexpr LCID kTimeLocale = 1031;
constexpr const char* kDeviceTimeFormat = "%d.%m.%Y %H:%M:%S";
// Typed into an address cell, it empties that cell; in ItemTest it fails the test without the
// device being asked.
constexpr const char* kNoServer = "0.0.0.0";
constexpr const char* kDefaultProtocol = "RFC-1305";
// The position is the protocol number less one: RFC-867 is 1, RFC-868 is 2 and RFC-1305 is 3.
// ProtocolNameOf and ProtocolNumberOf both rely on this order and the record stores the numbers,
// so a reordered list would give stored servers another protocol.
constexpr const char* kProtocolNames[] = {"RFC-867", "RFC-868", kDefaultProtocol};
// The times of the last corrections exist from this firmware number on.
constexpr int kFirstFirmwareWithCorrectionTimes = 1511;
constexpr UINT kTimeCheckBoxes[] = {IDC_VARDO_ASSISTANT_TIME_CORRECT, IDC_VARDO_TIME_SUMMER,
                                    IDC_VARDO_ASSISTANT_TIME_ADAPTIVE};

} // namespace

IMPLEMENT_DYNCREATE(CVARDOEditTimePropPage, CPropertyPage)

BEGIN_MESSAGE_MAP(CVARDOEditTimePropPage, CVARDOAssistantDevicePage)
ON_WM_CREATE()
ON_WM_TIMER()
ON_WM_DESTROY()
ON_BN_CLICKED(IDC_VARDO_ASSISTANT_TIME_READ, OnButtonReadDeviceTime)
ON_BN_CLICKED(IDC_VARDO_ASSISTANT_TIME_SET_DEVICE, OnButtonDeviceSynchronize)
ON_BN_CLICKED(IDC_VARDO_ASSISTANT_TIME_PC_SYNC, OnButtonPCSynchronize)
ON_CBN_SELCHANGE(IDC_VARDO_TIME_ZONE, OnEditChangeComboTimeZone)
ON_EN_CHANGE(IDC_VARDO_ASSISTANT_TIME_DRIFT, OnChangeDrift)
ON_BN_CLICKED(IDC_VARDO_ASSISTANT_TIME_CORRECT, OnCheckBox)
ON_BN_CLICKED(IDC_VARDO_TIME_SUMMER, OnCheckBox)
ON_BN_CLICKED(IDC_VARDO_ASSISTANT_TIME_ADAPTIVE, OnCheckBox)
ON_NOTIFY(ACN_CHECKCHANGED, IDC_VARDO_DEVICE_PAGE_LIST, OnListStatusUpdate)
END_MESSAGE_MAP()

CVARDOEditTimePropPage::CVARDOEditTimePropPage()
    : CVARDOAssistantDevicePage(RUNTIME_CLASS(CVARDOEditTimePropPage), IDC_VARDO_ASSISTANT_TIME_FRAME) {
    m_currentTime.SetCurrentTime(true, false);
}

void CVARDOEditTimePropPage::DoDataExchange(CDataExchange* pDX) {
    CVARDOAssistantDevicePage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_VARDO_ASSISTANT_TIME_DRIFT, m_editDrift);
    DDX_Control(pDX, IDC_VARDO_TIME_ZONE, m_comboTimeZone);
}

int CVARDOEditTimePropPage::OnCreate(LPCREATESTRUCT lpCreateStruct) {
    // A -1 from the base makes Windows abandon the window, so it is passed on before anything
    // touches the table.
    if (CVARDOAssistantDevicePage::OnCreate(lpCreateStruct) == -1)
        return -1;
    vardo::Guarded(Where("OnCreate"), [&] {
        // The header does not own the image list it is given, so m_headerImages is a member and
        // lives as long as the page. If the bitmap cannot be loaded, the header goes without its
        // pictures and OnCreate still returns 0. Magenta pixels become transparent.
        if (m_listCtrl.GetSafeHwnd() != nullptr &&
            m_headerImages.Create(IDB_VARDO_HEADER_CHECKS, 16, 4, RGB(255, 0, 255)))
            m_listCtrl.GetHeaderCtrl()->SetImageList(&m_headerImages);
    });
    return 0;
}

std::vector<CVARDOAssistantDevicePage::Column> CVARDOEditTimePropPage::Columns() const {
    // The entries stand in the order of ServerColumn, because that enum's values index the cells
    // in the other methods. The weights add up to 3 + 3 + 10 + 10 + 5 + 3 + 5 = 39, the value
    // WeightDivisor returns, so a changed weight or a new column has to change the divisor too.
    return {{Text(IDS_VARDO_NUMBER), 3},   {" ", 3},
            {Text(IDS_VARDO_ADDRESS), 10}, {Text(IDS_VARDO_IP), 10},
            {Text(IDS_VARDO_PROTOCOL), 5}, {Text(IDS_VARDO_TEST), 3},
            {Text(IDS_VARDO_STATUS), 5}};
}

void CVARDOEditTimePropPage::DeclareColumnKinds() {
    DeclareColumns(
        {.buttons = {kTest}, .readOnly = {kNumber, kStatus}, .checks = {kUse}, .combos = {kName, kProtocol}});
    // The address column gets the IP address editor instead of a combo, and accepts digits and the
    // dot.
    m_listCtrl.SetIPAddressEditColumns(kAddress, TRUE);
    m_listCtrl.SetColumnValidChars(kAddress, "1234567890.");
}

BOOL CVARDOEditTimePropPage::OnInitDialog() {
    const BOOL done = CVARDOAssistantDevicePage::OnInitDialog();
    vardo::Guarded(Where("OnInitDialog"), [&] {
        // The header's box starts ticked whatever the rows hold; the rows' own boxes come from
        // FillListCtrl.
        if (done && m_listCtrl.GetSafeHwnd() != nullptr)
            m_listCtrl.SetHeaderCheckedState(kUse, 1);
    });
    return done;
}

// The server table grows in width only, as the fields above it do.
void CVARDOEditTimePropPage::AnchorControls() {
    for (UINT id :
         std::initializer_list<UINT>{IDC_VARDO_DEVICE_PAGE_LIST, IDC_VARDO_ASSISTANT_TIME_DEVICE, IDC_VARDO_TIME_PC,
                                     IDC_VARDO_ASSISTANT_TIME_DRIFT_UNIT, IDC_VARDO_TIME_ZONE, IDC_VARDO_TIME_PC_ZONE,
                                     IDC_VARDO_ASSISTANT_TIME_LAST_CORRECTION, IDC_VARDO_ASSISTANT_TIME_LAST_SET})
        AddAnchor(id, AnchorTopLeft, AnchorTopRight);
    // These are tied to the right edge alone: they move with it and keep their size.
    for (UINT id : {IDC_VARDO_ASSISTANT_TIME_SET_DEVICE, IDC_VARDO_ASSISTANT_TIME_PC_SYNC,
                    IDC_VARDO_ASSISTANT_TIME_CORRECT, IDC_VARDO_TIME_SUMMER, IDC_VARDO_ASSISTANT_TIME_ADAPTIVE})
        AddAnchor(id, AnchorTopRight);
}

// The steps build on each other: protocol names and zone manager first, then the record, then the
// values read into it, then the display. A failure up to the server read returns before m_bRead is
// set.
BOOL CVARDOEditTimePropPage::Initialize() {
    return vardo::Guarded(Where("Initialize"), FALSE, [&]() -> BOOL {
        m_editDrift.SetType(EDT_DECIMAL, 1);
        // The same limits stand in the unit text that ShowRecord composes, so both have to change
        // together.
        m_editDrift.SetRange(-9.9, 9.9);
        // Both lists are emptied first, so that a repeated call does not add the zones and names
        // twice.
        m_comboTimeZone.ResetContent();
        m_protocolNames.RemoveAll();
        for (const char* name : kProtocolNames)
            m_protocolNames.Add(name);
        if (!InitializeCommon(true))
            return FALSE;
        IVARDOApplication* app = IVARDOApplication::Running();
        if (!vardo::Kept(m_pTimeZoneInfoManager, app != nullptr ? app->GetTimeZoneInfoManager() : nullptr,
                         "CVARDOEditTimePropPage::Initialize", " Failed to get time zone info manager"))
            return FALSE;
        const int firmware = FirmwareNumber();
        if (!Kept(m_pTime, m_device->GetConfigurationCollection()->GetTime(), "Failed to get time"))
            return FALSE;
        if (!ReadTimeServers())
            return FALSE;
        // Set before anything is shown: from here the members hold the device's values, and
        // GetChangedStatus and ApplyPageProperty no longer turn back at once.
        m_bRead = true;
        ShowRecord(firmware);
        // A period well under a second keeps the seconds of the PC time from visibly skipping.
        m_nTimerId = SetTimer(kClockTimer, kClockPeriod, nullptr);
        OnButtonReadDeviceTime();
        // Needs the zone values that ReadTimeServers stored. SetCurSel sends no CBN_SELCHANGE, so
        // preselecting a zone does not run OnEditChangeComboTimeZone and m_bZonePicked stays
        // false. The combo is enabled once its list is complete.
        PopulateTimeZones();
        m_comboTimeZone.EnableWindow(TRUE);
        return TRUE;
    });
}

// A device that gave no answer leaves all seven values empty: that is no reading, and the record
// keeps what it holds.
bool CVARDOEditTimePropPage::ReadTimeServers() {
    if (!CVARDOTimeExchange(*m_pConnection).ReadRecord(*m_pTime, m_deviceZoneByte)) {
        LogFailureAt("Initialize", "Failed to get time servers");
        return false;
    }
    // A fresh read voids an earlier pick, as the zone members come from the record again.
    m_bZonePicked = false;
    m_nTimeZone = m_pTime->GetTimeZone();
    m_bAutoCorrection = m_pTime->IsAutoCorrection() ? 1 : 0;
    m_bSummerTime = m_pTime->IsSummerTime() ? 1 : 0;
    m_nDisplayTimeZone = m_pTime->GetDisplayTimeZone();
    return true;
}

// Nothing reads the times of the last corrections from the unit (its server does not give them):
// a record that never held one shows nothing rather than the zero date 30.12.1899.
CString CVARDOEditTimePropPage::CorrectionTimeText(const zuk::CDateTime& time) {
    return time.GetStatus() == zuk::CDateTime::valid && time.GetDATE() != 0.0 ? time.Format(kTimeLocale, 0) : CString();
}

void CVARDOEditTimePropPage::ShowRecord(int firmware) {
    // Firmware 1511 passes and 1510 does not; below the limit both fields are emptied instead of
    // showing a record value.
    const bool withTimes = firmware >= kFirstFirmwareWithCorrectionTimes;
    SetDlgItemText(IDC_VARDO_ASSISTANT_TIME_LAST_CORRECTION,
                   withTimes ? CorrectionTimeText(m_pTime->GetLastTimeCorrection()) : CString());
    SetDlgItemText(IDC_VARDO_ASSISTANT_TIME_LAST_SET,
                   withTimes ? CorrectionTimeText(m_pTime->GetLastTimeSet()) : CString());
    // GetChangedStatus formats the record's drift the same way and compares texts, so a freshly
    // shown drift counts as unchanged. The member is set before the control because SetWindowText
    // raises EN_CHANGE, and OnChangeDrift runs within that call.
    m_strTimeDrift = Number("%.1f", m_pTime->GetSecondsPerDay());
    m_editDrift.SetWindowText(m_strTimeDrift);
    CString unit;
    unit.Format(" %s [s](-9.9...9.9)", Text(IDS_VARDO_PER_DAY).GetString());
    SetDlgItemText(IDC_VARDO_ASSISTANT_TIME_DRIFT_UNIT, unit);
    CheckDlgButton(IDC_VARDO_ASSISTANT_TIME_CORRECT, m_pTime->IsAutoCorrection() ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(IDC_VARDO_TIME_SUMMER, m_pTime->IsSummerTime() ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(IDC_VARDO_ASSISTANT_TIME_ADAPTIVE, BST_UNCHECKED);
}

// The combo holds the list's zones in the list's order, so a combo index is a list index.
void CVARDOEditTimePropPage::PopulateTimeZones() {
    for (int index = 0; index < m_pTimeZoneInfoManager->GetTimeZoneCount(); ++index) {
        const CVARDORegistryTimeZoneInfo* zone = m_pTimeZoneInfoManager->GetRegistryTimeZoneInfoFromIndex(index);
        // Stopping here rather than skipping the gap keeps combo and list indices equal for the
        // zones already added. After a skipped zone, later picks would take a neighbour's bias.
        if (zone == nullptr) {
            LogFailureAt("PopulateTimeZones", "Failed to get time zone");
            break;
        }
        m_comboTimeZone.AddString(zone->m_display);
    }
    m_nPCZone = m_pTimeZoneInfoManager->GetCurrentTimeZone();
    // With a negative index no zone is looked up and the PC's zone field is left empty.
    const CVARDORegistryTimeZoneInfo* pcZone =
        m_nPCZone >= 0 ? m_pTimeZoneInfoManager->GetRegistryTimeZoneInfoFromIndex(m_nPCZone) : nullptr;
    SetDlgItemText(IDC_VARDO_TIME_PC_ZONE, pcZone != nullptr ? CString(pcZone->m_display) : CString());
    m_nMatchedZone = CVARDOTimeFields::ShownZone(m_nDisplayTimeZone, m_nTimeZone, *m_pTimeZoneInfoManager, m_nPCZone);
    // If m_nMatchedZone is -1, SetCurSel clears the selection and the combo shows no zone.
    m_comboTimeZone.SetCurSel(m_nMatchedZone);
}

void CVARDOEditTimePropPage::OnEditChangeComboTimeZone() {
    vardo::Guarded(Where("OnEditChangeComboTimeZone"), [&] {
        const int index = m_comboTimeZone.GetCurSel();
        // GetCurSel gives -1 when nothing is selected.
        if (m_pTimeZoneInfoManager == nullptr || index < 0 || index >= m_pTimeZoneInfoManager->GetCount())
            return;
        const CVARDORegistryTimeZoneInfo* zone = m_pTimeZoneInfoManager->GetRegistryTimeZoneInfoFromIndex(index);
        if (zone == nullptr)
            return;
        // Zone biases count minutes west of UTC, the device minutes east.
        m_nTimeZone = -zone->m_tzi.Bias;
        // For a zone one hour ahead of UTC the bias is -60, so m_nTimeZone is now 60. The index is
        // kept beside it because several zones can share one offset; ApplyPageProperty derives the
        // zone byte from the index.
        m_nDisplayTimeZone = index;
        m_bZonePicked = true;
        RefreshFillButton();
    });
}

void CVARDOEditTimePropPage::OnTimer(UINT_PTR nIDEvent) {
    vardo::Guarded(Where("OnTimer"), [&] {
        // The PC clock is read anew on each tick rather than counted up, so late or merged timer
        // messages delay the display but add no error.
        m_currentTime.SetCurrentTime(false, false);
        SetDlgItemText(IDC_VARDO_TIME_PC, m_currentTime.Format(kTimeLocale, 0));
    });
    CVARDOAssistantDevicePage::OnTimer(nIDEvent);
}

void CVARDOEditTimePropPage::OnButtonReadDeviceTime() {
    vardo::Guarded(Where("OnButtonReadDeviceTime"), [&] {
        // Without a connection there is nothing to ask, and without the record nowhere to store
        // the answer.
        if (m_pConnection == nullptr || m_pTime == nullptr)
            return;
        CComVariant answer = CVARDOTimeExchange(*m_pConnection).ReadClock();
        // An answer that cannot be converted throws here, so the record and the shown time keep
        // their previous values.
        com::ThrowIfFailed(answer.ChangeType(VT_DATE));
        m_pTime->SetDeviceTime(COleDateTime(answer.date));
        m_strDeviceTime = vardo::ClockText(m_pTime->GetDeviceTime(), kDeviceTimeFormat);
        SetDlgItemText(IDC_VARDO_ASSISTANT_TIME_DEVICE, m_strDeviceTime);
    });
}

// The device clock takes the PC's local time as it is, without zone or drift.
void CVARDOEditTimePropPage::OnButtonDeviceSynchronize() {
    vardo::Guarded(Where("OnButtonDeviceSynchronize"), [&] {
        if (m_pConnection == nullptr)
            return;
        zuk::CDateTime now;
        now.SetCurrentTime(true, false);
        CVARDOTimeExchange(*m_pConnection).WriteClock(now.GetDATE());
        // Read back rather than shown from now, so the field displays what the device holds after
        // the write.
        OnButtonReadDeviceTime();
    });
}

void CVARDOEditTimePropPage::OnButtonPCSynchronize() {
    vardo::Guarded(Where("OnButtonPCSynchronize"), [&] {
        CVARDOPCTimeSynchroniseDlg dialog(nullptr);
        // No value goes into the dialog and its result is not used. A changed PC clock appears
        // with the next timer tick.
        dialog.DoModal();
    });
}

void CVARDOEditTimePropPage::OnChangeDrift() {
    vardo::Guarded(Where("OnChangeDrift"), [&] {
        // GetChangedStatus compares this text and not the control's, so it has to follow each
        // edit.
        m_editDrift.GetWindowText(m_strTimeDrift);
        RefreshFillButton();
    });
}

void CVARDOEditTimePropPage::OnCheckBox() {
    // Nothing is stored here: TakeCells reads the boxes when GetChangedStatus or ApplyPageProperty
    // runs.
    vardo::Guarded(Where("OnCheckBox"), [&] { RefreshFillButton(); });
}

void CVARDOEditTimePropPage::OnListStatusUpdate(NMHDR* pNMHDR, LRESULT* pResult) {
    vardo::Guarded(Where("OnListStatusUpdate"), [&] {
        *pResult = 0;
        // The cast relies on the message map, which ties this handler to ACN_CHECKCHANGED from the
        // table. Row -1 is no server row and is passed over, as are changes in columns other than
        // kUse.
        const auto* cell = reinterpret_cast<const NMASSISTANTCTRL*>(pNMHDR);
        if (cell != nullptr && cell->row != -1 && cell->column == kUse)
            RefreshFillButton();
    });
}

BOOL CVARDOEditTimePropPage::ContinueModal() {
    // The refresh is a by-product; whether the modal loop goes on is the base's answer alone.
    vardo::Guarded(Where("ContinueModal"), [&] {
        if (m_pTime != nullptr && m_pAssistantDlg != nullptr)
            RefreshFillButton();
    });
    return CVARDOAssistantDevicePage::ContinueModal();
}

// Turns the record's number text into the name the table shows: "2" picks entry 1, RFC-868. Empty
// or non-numeric text reads as 0 and, like "4", gives an empty name, which keeps the row out of
// the list ApplyPageProperty sends.
CString CVARDOEditTimePropPage::ProtocolNameOf(const CString& number) const {
    const int n = std::atoi(number);
    return n >= 1 && n <= m_protocolNames.GetSize() ? m_protocolNames[n - 1] : CString();
}

// The way back from ProtocolNameOf, ignoring case. The 0 for an unknown or empty name makes
// ItemTest report an error without asking the device.
int CVARDOEditTimePropPage::ProtocolNumberOf(const CString& name) const {
    for (int index = 0; index < m_protocolNames.GetSize(); ++index)
        if (name.CompareNoCase(m_protocolNames[index]) == 0)
            return index + 1;
    return 0;
}

BOOL CVARDOEditTimePropPage::FillListCtrl() {
    return vardo::Guarded(Where("FillListCtrl"), FALSE, [&]() -> BOOL {
        // The table is rebuilt from the record, so server cells typed but not applied are lost
        // here. m_pTime must be set and m_protocolNames filled before, or no protocol number could
        // be turned into a name.
        m_listCtrl.DeleteAllItems();
        const CString addresses[kRows] = {m_pTime->GetSntp1(), m_pTime->GetSntp2(), m_pTime->GetSntp3(),
                                          m_pTime->GetSntp4()};
        const CString numbers[kRows] = {m_pTime->GetSntp1Protocol(), m_pTime->GetSntp2Protocol(),
                                        m_pTime->GetSntp3Protocol(), m_pTime->GetSntp4Protocol()};
        for (int row = 0; row < kRows; ++row) {
            m_rowAddresses[row] = addresses[row];
            m_rowProtocols[row] = ProtocolNameOf(numbers[row]);
            // Whether a row is in use is derived from its address: a stored one ticks the box.
            // GetChangedStatus later compares the live boxes with this value.
            m_bRowUsed[row] = addresses[row].IsEmpty() ? 0 : 1;
            m_listCtrl.AddItem(row, vardo::DecimalText(row + 1), "SNTP", vardo::DecimalText(row));
            m_listCtrl.SetCheckbox(row, kUse, m_bRowUsed[row]);
            m_listCtrl.SetItemText(row, kName, GetServerNameForAddress(addresses[row]));
            m_listCtrl.SetItemText(row, kAddress, addresses[row]);
            m_listCtrl.SetItemText(row, kProtocol, m_rowProtocols[row]);
            m_listCtrl.SetItemText(row, kTest, "...");
            m_listCtrl.SetItemText(row, kStatus, "");
        }
        m_listCtrl.Invalidate();
        return TRUE;
    });
}

void CVARDOEditTimePropPage::AddChoices(int column, int, CStringList& choices) {
    if (column == kName)
        for (int index = 0; index < CVARDOTimeServerTable::Count(); ++index)
            choices.AddTail(CVARDOTimeServerTable::Name(index));
    else if (column == kProtocol)
        for (int index = 0; index < m_protocolNames.GetSize(); ++index)
            choices.AddTail(m_protocolNames[index]);
}

// A built-in server's name brings its address and the default protocol, and the row waits for
// its box to be ticked again.
void CVARDOEditTimePropPage::OnCellEdited(int row, int column, const CString& text) {
    if (column == kName) {
        // The address cell is overwritten in any case: a name for which the lookup gives nothing
        // empties it, and box and protocol then stay as they were.
        const CString address = GetAddressForServerName(text);
        m_listCtrl.SetItemText(row, kName, text);
        m_listCtrl.SetItemText(row, kAddress, address);
        if (!address.IsEmpty()) {
            m_listCtrl.SetCheckbox(row, kUse, 0);
            m_listCtrl.SetItemText(row, kProtocol, kDefaultProtocol);
        }
    } else if (column == kAddress) {
        CString address = text;
        // The no-server address clears the cell. A row without an address is left out by
        // ApplyPageProperty even if its box is ticked.
        if (address.CompareNoCase(kNoServer) == 0) {
            m_listCtrl.SetItemText(row, kAddress, "");
            m_listCtrl.SetItemText(row, kProtocol, kDefaultProtocol);
        } else if (CVARDOTimeServerTable::ParseAddress(address)) {
            // Text that ParseAddress refuses reaches neither branch, so the cell is not written
            // here.
            m_listCtrl.SetItemText(row, kAddress, address);
            m_listCtrl.SetItemText(row, kProtocol, kDefaultProtocol);
        }
    } else if (column == kProtocol) {
        m_listCtrl.SetItemText(row, kProtocol, text);
    } else {
        return;
    }
    RefreshFillButton();
}

void CVARDOEditTimePropPage::OnButtonCell(int row, int column) {
    if (column == kTest)
        ItemTest(row);
}

// Tests what the cells show, not what the record holds, so a server can be tried before it is
// applied. A row without an address gets its status cleared instead of an error.
void CVARDOEditTimePropPage::ItemTest(int row) {
    vardo::Guarded(Where("ItemTest"), [&] {
        const CString address = Cell(row, kAddress);
        const int protocol = ProtocolNumberOf(Cell(row, kProtocol));
        CString status;
        if (!address.IsEmpty()) {
            // The chain stops at the first failed condition, so the device is asked only when the
            // protocol is known and the address is not the no-server one. For RFC-868 it receives
            // "2".
            const bool good = address.CompareNoCase(kNoServer) != 0 && protocol != 0 &&
                              TestSNTPServer(address, vardo::DecimalText(protocol));
            status = Text(good ? IDS_VARDO_OK : IDS_VARDO_ERROR);
        }
        m_listCtrl.SetItemText(row, kStatus, status);
        m_listCtrl.Invalidate();
    });
}

// The device asks the server and answers the time it got; a time before 1900 is none.
BOOL CVARDOEditTimePropPage::TestSNTPServer(const CString& address, const CString& protocol) {
    return vardo::Guarded(Where("TestSNTPServer"), FALSE, [&]() -> BOOL {
        CComVariant answer;
        com::ThrowIfFailed(m_pConnection->TestSNTPServer(CComBSTR(address), CComBSTR(protocol), &answer));
        // A failed call throws above, while an answer that cannot become a date is just a failed
        // test.
        if (answer.vt != VT_DATE && FAILED(answer.ChangeType(VT_DATE)))
            return FALSE;
        const COleDateTime time(answer.date);
        // An empty answer converts to the zero date, whose year is 1899, so it fails here too.
        return time.GetStatus() == COleDateTime::valid && time.GetYear() > 1899;
    });
}

CString CVARDOEditTimePropPage::GetAddressForServerName(const CString& name) {
    return CVARDOTimeServerTable::AddressOf(name);
}

CString CVARDOEditTimePropPage::GetServerNameForAddress(const CString& address) {
    return CVARDOTimeServerTable::NameOf(address);
}

int CVARDOEditTimePropPage::CheckState(UINT id) const {
    // The indeterminate state counts as unticked.
    return IsDlgButtonChecked(id) == BST_CHECKED ? 1 : 0;
}

// Copies boxes and cells over the members. It leaves m_bRowUsed out: GetChangedStatus compares
// that array with the live boxes, and refreshing it here would hide a toggled box.
void CVARDOEditTimePropPage::TakeCells() {
    m_bAutoCorrection = CheckState(IDC_VARDO_ASSISTANT_TIME_CORRECT);
    m_bSummerTime = CheckState(IDC_VARDO_TIME_SUMMER);
    m_bAdaptiveCorrection = CheckState(IDC_VARDO_ASSISTANT_TIME_ADAPTIVE);
    for (int row = 0; row < kRows; ++row) {
        m_rowAddresses[row] = Cell(row, kAddress);
        m_rowProtocols[row] = Cell(row, kProtocol);
    }
}

BOOL CVARDOEditTimePropPage::GetChangedStatus() {
    return vardo::Guarded(Where("GetChangedStatus"), FALSE, [&]() -> BOOL {
        // Without a successful read there is nothing to compare with, so the page reports no
        // change.
        if (m_pTime == nullptr || !m_bRead || m_listCtrl.GetSafeHwnd() == nullptr)
            return FALSE;
        TakeCells();
        // Texts with one decimal are compared, so a record value of 1.24 matches a field showing
        // 1.2, while a field text of "1" differs from "1.0" and counts as a change.
        if (Number("%.1f", m_pTime->GetSecondsPerDay()).CompareNoCase(m_strTimeDrift) != 0 ||
            m_pTime->GetTimeZone() != m_nTimeZone)
            return TRUE;
        if (int(m_pTime->IsAutoCorrection()) != m_bAutoCorrection || int(m_pTime->IsSummerTime()) != m_bSummerTime ||
            int(m_pTime->IsAdaptiveTimeCorrection()) != m_bAdaptiveCorrection)
            return TRUE;
        const CString addresses[kRows] = {m_pTime->GetSntp1(), m_pTime->GetSntp2(), m_pTime->GetSntp3(),
                                          m_pTime->GetSntp4()};
        const CString numbers[kRows] = {m_pTime->GetSntp1Protocol(), m_pTime->GetSntp2Protocol(),
                                        m_pTime->GetSntp3Protocol(), m_pTime->GetSntp4Protocol()};
        // A stored protocol number outside 1 to 3 becomes an empty name here just as in
        // FillListCtrl, so such a row does not look changed by itself.
        for (int row = 0; row < kRows; ++row)
            if (addresses[row].CompareNoCase(m_rowAddresses[row]) != 0 ||
                ProtocolNameOf(numbers[row]).CompareNoCase(m_rowProtocols[row]) != 0 ||
                (m_listCtrl.GetCheckbox(row, kUse) == 1 ? 1 : 0) != m_bRowUsed[row])
                return TRUE;
        return FALSE;
    });
}

// The drift first, then the servers; the record takes each only once the device accepted it. The
// device's own zone byte goes back until the installer picks a zone.
BOOL CVARDOEditTimePropPage::ApplyPageProperty() {
    return vardo::Guarded(Where("ApplyPageProperty"), FALSE, [&]() -> BOOL {
        if (m_pTime == nullptr || !m_bRead || m_pConnection == nullptr)
            return FALSE;
        // Taken from the control once more, so the value sent is the one on screen.
        m_editDrift.GetWindowText(m_strTimeDrift);
        if (m_strTimeDrift.CompareNoCase(Number("%.1f", m_pTime->GetSecondsPerDay())) != 0) {
            const double drift = std::atof(m_strTimeDrift);
            // S_FALSE: the device did not take the drift.
            if (!CheckedAt(CVARDOTimeExchange(*m_pConnection).WriteDrift(static_cast<float>(drift)),
                           "ApplyPageProperty", "Failed to set time drift"))
                return FALSE;
            // Stored before the servers are tried. If they fail and the user applies again, "1.5"
            // in the field equals the record's "1.5" and the drift is not sent a second time.
            m_pTime->SetSecondsPerDay(drift);
        }
        TakeCells();
        CStringArray addresses, protocols, numbers;
        // Ticked rows with both cells filled are packed without gaps: with rows 0 and 2 ticked,
        // their servers become entries 0 and 1. The three arrays are filled together, so one index
        // means the same server in each. An incomplete ticked row is passed over without a
        // message.
        for (int row = 0; row < kRows; ++row) {
            m_bRowUsed[row] = m_listCtrl.GetCheckbox(row, kUse) == 1 ? 1 : 0;
            if (m_bRowUsed[row] == 1 && !m_rowAddresses[row].IsEmpty() && !m_rowProtocols[row].IsEmpty()) {
                addresses.Add(m_rowAddresses[row]);
                protocols.Add(m_rowProtocols[row]);
                // The exchange gets the protocol names, the record their numbers, which
                // ProtocolNameOf turns back into names.
                numbers.Add(vardo::DecimalText(ProtocolNumberOf(m_rowProtocols[row])));
            }
        }
        const BOOL useSntp = addresses.GetSize() > 0 ? TRUE : FALSE;
        // For a picked zone the new byte is made from the list index and the old byte; the offset
        // in minutes goes out separately as m_nTimeZone.
        const std::uint8_t zoneByte = m_bZonePicked
                                          ? IVARDODocument::DisplayTimeZoneByte(m_nDisplayTimeZone, m_deviceZoneByte)
                                          : m_deviceZoneByte;
        if (!CVARDOTimeExchange(*m_pConnection)
                 .WriteServers(m_bAutoCorrection, useSntp, m_bSummerTime ? 1 : 0, addresses, &protocols, m_nTimeZone,
                               zoneByte)) {
            LogFailureAt("ApplyPageProperty", "Failed to set time servers");
            return FALSE;
        }
        m_pTime->SetAutoCorrection(m_bAutoCorrection);
        m_pTime->SetUseSntp(useSntp);
        m_pTime->SetSummerTime(m_bSummerTime);
        m_pTime->SetAdaptiveTimeCorrection(m_bAdaptiveCorrection);
        m_pTime->SetTimeZone(m_nTimeZone);
        m_pTime->SetDisplayTimeZone(m_nDisplayTimeZone);
        m_pTime->SetSntpServers(addresses);
        m_pTime->SetSntpProtocols(numbers);
        // The byte just accepted is the starting point for the next apply.
        m_deviceZoneByte = zoneByte;
        return TRUE;
    });
}

void CVARDOEditTimePropPage::OnDestroy() {
    vardo::Guarded(Where("OnDestroy"), [&] {
        // The id is 0 when Initialize ended before SetTimer or SetTimer failed. The timer is
        // stopped ahead of the base's own clean-up, so no further tick is due for the page.
        if (m_nTimerId != 0)
            KillTimer(m_nTimerId);
        m_nTimerId = 0;
    });
    CVARDOAssistantDevicePage::OnDestroy();
}
