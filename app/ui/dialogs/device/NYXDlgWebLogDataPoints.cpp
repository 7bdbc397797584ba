/*
 * Shows the device's web-log table in a grid, lets the user change its data points and storage
 * cycle, and writes the result back on OK. Opening the dialog reads the table into the grid and
 * into m_deviceUnits; from then on the grid holds the points, while the members behind the DDX
 * fields hold cycle, memory and duration. An ID typed or chosen in the grid goes through
 * GetIdData, which finds the row's name, unit and type. OK builds a fresh table from the grid,
 * compares it with what the device holds at that moment, and asks before it overwrites a different
 * one.
 */
#include "app/ui/dialogs/device/NYXDlgWebLogDataPoints.h"
#include "app/core/CVARDOVariant.h"

#include "afxwin/dialogs/CDataExchange.h"
#include "afxwin/window/MessageBox.h"
#include "app/core/CVARDOComValues.h"
#include "app/ui/framework/CVARDOGridColumns.h"
#include "app/ui/framework/IVARDOApplication.h"
#include "app/ui/framework/IVARDODocument.h"
#include "app/ui/framework/IVARDOProgramView.h"
#include "app/core/Guard.h"
#include "app/core/Vocabulary.h"
#include "app/model/CVARDOTroviBox.h"
#include "app/programs/CVARDOGlobalVariableCollection.h"
#include "app/programs/CVARDONetworkVariableCollection.h"
#include "app/programs/CVARDOWorkTableCollection.h"
#include "app/programs/CVARDOWorkTableEntry.h"
#include "app/sidefiles/CNYX_RSSFeedConfigToken.h"
#include "app/sidefiles/CRSSFeedConfigCollection.h"
#include "app/ui/Resource.h"
#include "app/ui/controls/CTroviListXRow.h"
#include "app/ui/dialogs/buses/CVARDOChoiceChannelDlg.h"
#include "com/Bstr.h"
#include "com/CComBSTR.h"
#include "com/CComVariant.h"
#include "com/_com_error.h"
#include "controls/grid/TroviListX_i.h"
#include "zukcommon/Log.h"

#include <array>

namespace {

// The values are the positions of the columns in kWebLogColumns, and cells are read and written by
// them, so a new column has to go into both at the same place. AddDataPointRow also counts on the
// visible columns running from kIdColumn to kUnitColumn without a gap.
enum WebLogColumnIndex : long { kIdColumn, kNameColumn, kDisplayColumn, kUnitColumn, kTypeColumn, kValidColumn };
// The type and the found flag travel with the row, hidden by their width 0.
constexpr std::array<CVARDOGridColumns::Column, 6> kWebLogColumns{{
    {IDS_NYX_WEBLOG_COLUMN_ID, 50, DataType_I4, ColumnType_Required | ColumnType_Button},
    {IDS_NYX_WEBLOG_COLUMN_NAME, 165, DataType_BStr, ColumnType_Readonly},
    {IDS_NYX_WEBLOG_COLUMN_DISPLAY, 165, DataType_BStr, 0},
    {IDS_NYX_WEBLOG_COLUMN_UNIT, 50, DataType_BStr, ColumnType_Readonly},
    {IDS_NYX_WEBLOG_COLUMN_TYPE, 0, DataType_UI1, ColumnType_Readonly | ColumnType_Fixedwidth},
    {IDS_NYX_WEBLOG_COLUMN_VALID, 0, DataType_Bool, ColumnType_Readonly | ColumnType_Fixedwidth},
}};

// InitGrid restores the grid's profile from this section and OnOK stores it there, so both must
// use the same name.
constexpr const char* kWebLogProfileSection = "NYXDlgWebLogDataPoints";
// Every logged value takes 4 bytes of the device's web-log memory.
constexpr std::int32_t kBytesPerValue = 4;
// The device keeps the cycle in steps of 2 seconds; below that it takes its default.
constexpr std::int32_t kShortestCycle = 2;
// An ID the lookups do not know is shown in the palette's first colour, set to a dark red.
constexpr long kInvalidIdColour = 0;
constexpr long kInvalidIdRed = 119;

// The table's methods take a position as a VARIANT; the cast to int selects the constructor that
// makes a VT_I4.
CComVariant WebLogPosition(long position) {
    return CComVariant(static_cast<int>(position));
}

long CellNumber(const CTroviListXRow& row, long column) {
    return CVARDOComValues::Number(row.GetCell(column));
}

} // namespace

// The two unit buttons and the number field share one handler, since the duration depends on both.
BEGIN_MESSAGE_MAP(NYXDlgWebLogDataPoints, CDialog)
ON_BN_CLICKED(IDC_NYX_WEBLOG_MINUTES, OnCycleChanged)
ON_BN_CLICKED(IDC_NYX_WEBLOG_SECONDS, OnCycleChanged)
ON_EN_CHANGE(IDC_NYX_WEBLOG_CYCLE, OnCycleChanged)
END_MESSAGE_MAP()

BEGIN_EVENTSINK_MAP(NYXDlgWebLogDataPoints, CDialog)
ON_EVENT(NYXDlgWebLogDataPoints, IDC_NYX_WEBLOG_GRID, DISPID_TROVILISTXEV_BUTTONPRESSED, OnButtonPressed,
         VTS_I4 VTS_I4 VTS_PBOOL)
ON_EVENT(NYXDlgWebLogDataPoints, IDC_NYX_WEBLOG_GRID, DISPID_TROVILISTXEV_ROWINSERTED, OnRowInserted, VTS_I4 VTS_PBOOL)
ON_EVENT(NYXDlgWebLogDataPoints, IDC_NYX_WEBLOG_GRID, DISPID_TROVILISTXEV_ITEMEDITEND, OnItemEditEnd,
         VTS_I4 VTS_I4 VTS_VARIANT VTS_PBOOL)
ON_EVENT(NYXDlgWebLogDataPoints, IDC_NYX_WEBLOG_GRID, DISPID_TROVILISTXEV_ENTRYDELETEEND, OnEntryDeleteEnd,
         VTS_I4 VTS_PBOOL)
END_EVENTSINK_MAP()

NYXDlgWebLogDataPoints::NYXDlgWebLogDataPoints(CComPtr<IVardoConnection> connection,
                                               CVARDOWorkTableCollection* programs, CWnd* pParent)
    : CDialog(IDD, pParent), m_pConnection(connection), m_pPrograms(programs) {}

// A cycle that is not a whole number of minutes stays in seconds, so nothing is lost: 90 gives 90
// seconds, 120 gives 2 minutes. A cycle of 0 comes out as 0 minutes.
void NYXDlgWebLogDataPoints::CycleFields(std::uint32_t seconds, int& unit, std::uint32_t& value) {
    if (seconds % 60 != 0) {
        unit = kSeconds;
        value = seconds;
        return;
    }
    unit = kMinutes;
    value = seconds / 60;
}

// Reverses CycleFields: 2 minutes give 120, and 90 seconds stay 90. A unit other than kSeconds is
// taken as minutes.
std::uint32_t NYXDlgWebLogDataPoints::CycleSeconds(int unit, std::uint32_t value) {
    return unit == kSeconds ? value : value * 60;
}

// Both divisions round down, so a cycle that does not fit completely is not counted: 4000 bytes
// hold 1000 values, which 3 points share for 333 cycles. A count of 0 or less gives 0 instead of
// dividing by it.
std::int32_t NYXDlgWebLogDataPoints::CyclesInMemory(std::int32_t memoryBytes, std::int32_t points) {
    return points > 0 ? memoryBytes / kBytesPerValue / points : 0;
}

// Seconds left over after the last full minute are dropped: 93784 splits into 1 day, 2 h and 3
// min, and the remaining 4 seconds go. Anything below 60 gives an empty text.
CString NYXDlgWebLogDataPoints::DurationText(std::int64_t seconds) {
    const std::int64_t days = seconds / 86400;
    const std::int64_t hours = seconds % 86400 / 3600;
    const std::int64_t minutes = seconds % 3600 / 60;
    CString text, part;
    if (days > 0) {
        // Format takes variable arguments, so it needs a plain char pointer for %s and a long long
        // for %lld. The temporary text from LoadText lives until the call has returned.
        part.Format("%lld %s ", static_cast<long long>(days),
                    vardo::LoadText(days == 1 ? IDS_NYX_WEBLOG_DAY : IDS_NYX_WEBLOG_DAYS).GetString());
        text += part;
    }
    if (hours > 0) {
        part.Format("%lld h ", static_cast<long long>(hours));
        text += part;
    }
    if (minutes > 0) {
        part.Format("%lld min", static_cast<long long>(minutes));
        text += part;
    }
    return text;
}

void NYXDlgWebLogDataPoints::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_NYX_WEBLOG_GRID, m_grid);
    // DDX_Radio stores the index of the checked button within its group, starting at the minutes
    // button, so the values of CycleUnit have to follow the order of the buttons.
    DDX_Radio(pDX, IDC_NYX_WEBLOG_MINUTES, m_nCycleUnit);
    DDX_Text(pDX, IDC_NYX_WEBLOG_CYCLE, m_nCycleValue);
    DDX_Text(pDX, IDC_NYX_WEBLOG_MEMORY, m_nMemoryTotal);
    DDX_Text(pDX, IDC_NYX_WEBLOG_CYCLES, m_nCycles);
    DDX_Text(pDX, IDC_NYX_WEBLOG_DURATION, m_strDuration);
}

// The base call runs DoDataExchange, which attaches m_grid to its control; hence the window check
// right after it and before InitGrid. When the read fails, the fields are not filled and m_bShown
// stays false, so OnCycleChanged does nothing.
BOOL NYXDlgWebLogDataPoints::OnInitDialog() {
    CDialog::OnInitDialog();
    if (m_grid.GetSafeHwnd() == nullptr)
        return FALSE;
    const bool read = vardo::Guarded("NYXDlgWebLogDataPoints::OnInitDialog", false, [&] {
        InitGrid();
        return ReadDeviceTable();
    });
    if (!read)
        return FALSE;
    UpdateData(FALSE);
    // Set last, so that change notifications arriving while the dialog is still being filled do
    // not make OnCycleChanged read half-filled fields back into the members.
    m_bShown = true;
    return TRUE;
}

// The columns go in before the profile is restored, so that it finds the columns it applies to.
// The palette entry is set here because AddDataPointRow later marks unknown IDs by the index
// kInvalidIdColour, not by a colour value.
void NYXDlgWebLogDataPoints::InitGrid() {
    m_grid.SetLocaleID(CVARDOGridColumns::Locale(IVARDOApplication::Running()));
    CVARDOGridColumns::Insert(m_grid, kWebLogColumns);
    m_grid.ChangeColor(kInvalidIdColour, kInvalidIdRed, 0, 0);
    m_grid.RestoreProfile(kWebLogProfileSection);
    m_grid.SetEditRow(FALSE);
}

// A missing connection and a failing call take the same path: both throw, are logged and give
// false. Errors in the later calls are not caught here but by the guard in OnInitDialog, which
// also turns them into false.
bool NYXDlgWebLogDataPoints::ReadDeviceTable() {
    CComPtr<IWeblogdatapoints> table;
    try {
        if (m_pConnection == nullptr)
            com::ThrowIfFailed(E_POINTER);
        com::ThrowIfFailed(m_pConnection->GetWebLogDataPoints(&table));
    } catch (const _com_error& error) {
        vardo::LogFailure(CString("NYXDlgWebLogDataPoints::OnInitDialog - GetWebLogDataPoints failed: ") +
                          error.ErrorMessage());
        return false;
    }
    // A successful call without a table counts as an empty one: the dialog opens with no rows and
    // a count of 0.
    if (table == nullptr)
        return true;
    CComVariant count, cycle, memory;
    com::ThrowIfFailed(table->get_Count(&count));
    com::ThrowIfFailed(table->get_Logcycle(&cycle));
    com::ThrowIfFailed(table->get_WebLogMemSize(&memory));
    // The table hands out VARIANTs, and a union member such as lVal may be read only once the type
    // is known, hence the conversions before the first access.
    com::ThrowIfFailed(count.ChangeType(VT_I4));
    com::ThrowIfFailed(cycle.ChangeType(VT_UI4));
    com::ThrowIfFailed(memory.ChangeType(VT_I4));
    m_nDataPointCount = count.lVal;
    std::uint32_t value = 0;
    CycleFields(cycle.ulVal, m_nCycleUnit, value);
    m_nCycleValue = value;
    if (memory.lVal != 0)
        m_nMemoryTotal = memory.lVal;
    // Count, unit, cycle and memory must be in their members by now, as the number of cycles and
    // the duration are derived from them.
    UpdateMemoryInfo();
    for (long position = 0; position < count.lVal; ++position)
        AddDataPointRow(table, position);
    return true;
}

// Unit and type in the row come from the device, while the name comes from GetIdData. A row that
// nobody touches therefore returns the device's own type in BuildTable and, through m_deviceUnits,
// its own unit code.
void NYXDlgWebLogDataPoints::AddDataPointRow(IWeblogdatapoints* table, long position) {
    CComVariant id, unitCode, type;
    CComBSTR display;
    com::ThrowIfFailed(table->GetDataPointAt(WebLogPosition(position), &id, &unitCode, &type, &display));
    com::ThrowIfFailed(id.ChangeType(VT_I4));
    com::ThrowIfFailed(type.ChangeType(VT_UI1));
    com::ThrowIfFailed(unitCode.ChangeType(VT_UI1));
    CString idText, name, foundUnit;
    idText.Format("%ld", static_cast<long>(id.lVal));
    BYTE foundType = 0;
    const bool found = GetIdData(idText, name, foundUnit, foundType);
    CComBSTR unit;
    com::ThrowIfFailed(m_pConnection->GetUnit(CVARDOVariant().FromUnitCode(unitCode), &unit));
    const CString unitText = com::Cp1252FromBstr(unit).c_str();
    // Remembered with the same text that goes into the unit column, because UnitCode later
    // compares the two texts to find this code again.
    m_deviceUnits.push_back({id.lVal, unitText, unitCode.bVal});
    CTroviListXRow row = CTroviListXRow::AppendTo(m_grid);
    if (!row.IsValid())
        return;
    row.SetValue(kIdColumn, id);
    row.SetValue(kNameColumn,
                 CComVariant(found ? name.GetString() : vardo::LoadText(IDS_NYX_WEBLOG_INVALID_ID).GetString()));
    row.SetValue(kDisplayColumn, CComVariant(com::Cp1252FromBstr(display).c_str()));
    row.SetValue(kUnitColumn, CComVariant(unitText.GetString()));
    row.SetValue(kTypeColumn, type);
    row.SetValue(kValidColumn, CComVariant(found));
    if (found)
        return;
    // Marks the four visible cells of a point whose ID was not found; the hidden type and valid
    // columns need no colour.
    for (long column = kIdColumn; column <= kUnitColumn; ++column)
        com::ThrowIfFailed(CTroviListXRow::PutIndexed(row.Get(), DISPID_TROVIROW_TEXTCOLOR, column,
                                                      CComVariant(static_cast<int>(kInvalidIdColour))));
}

// Searches from the cheapest source to the dearest: the program entries passed to the constructor,
// then the connected device's global variables, its network variables and finally its RSS feed
// tokens. The first hit wins. False means that the ID is unknown, that no device is connected or
// that an exception was caught by the guard.
bool NYXDlgWebLogDataPoints::GetIdData(const CString& id, CString& name, CString& unit, BYTE& type) {
    const char* where = "NYXDlgWebLogDataPoints::GetIdData";
    return vardo::Guarded(where, false, [&] {
        if (m_pPrograms != nullptr) {
            if (CVARDOWorkTableEntry* entry = m_pPrograms->getEntryWithTableId(id)) {
                name = entry->GetName();
                unit = entry->GetUnit();
                type = static_cast<BYTE>(entry->getWorkTableType());
                return true;
            }
        }
        IVARDOApplication* app = IVARDOApplication::Running();
        IVARDODocument* document = app != nullptr ? app->Document() : nullptr;
        IVARDOProgramView* view = document != nullptr ? document->GetView() : nullptr;
        IVARDOProgramView::Device device = view != nullptr ? view->GetConnectedTroviBox() : nullptr;
        if (!device) {
            vardo::LogFailure("NYXDlgWebLogDataPoints::GetIdData - Failed to receive connected device");
            return false;
        }
        CVARDOGlobalVariableCollection* globals = device->GetGlobalVariableCollection();
        if (globals == nullptr) {
            vardo::LogFailure("NYXDlgWebLogDataPoints::GetIdData - Failed to get global variable collection");
            return false;
        }
        // Points found below this line are no program entries and share type 0. It is set before
        // the lookups, so a search that fails later has already changed the caller's variable.
        type = 0;
        if (CVARDOGlobalVariable* global = globals->GetVariableWithId(id)) {
            name = global->GetName();
            // A global variable gives no unit here, so whatever the caller's string held before is
            // cleared.
            unit.Empty();
            return true;
        }
        // An empty collection is treated like one not loaded yet and is fetched from the device.
        // The pointer is taken again afterwards, since it may have been null before the load.
        CVARDONetworkVariableCollection* network = device->GetNetworkVariableCollection();
        if (network == nullptr || network->GetCount() == 0) {
            view->GetFromConnectedDeviceNetworkVariables();
            network = device->GetNetworkVariableCollection();
        }
        if (network == nullptr) {
            vardo::LogFailure("NYXDlgWebLogDataPoints::GetIdData - Failed to get network variable Collection");
            return false;
        }
        if (CVARDONetworkVariable* variable = network->GetVariableWithId(id)) {
            name = variable->GetName();
            unit = variable->GetUnit();
            return true;
        }
        // The feeds are fetched from the device whenever a search gets this far, so an ID that is
        // unknown everywhere costs a device access on every lookup.
        view->GetFromConnectedDeviceRssFeedCollection();
        CRSSFeedConfigCollection* feeds = device->GetRssFeedCollection();
        CNYX_RSSFeedConfigToken* token = feeds != nullptr ? feeds->GetTokenWithID(id) : nullptr;
        if (token == nullptr)
            return false;
        name = token->GetToken();
        unit = token->GetUnit();
        return true;
    });
}

// Derives m_nCycles and m_strDuration from the members alone; callers pass them to the controls
// with UpdateData(FALSE). Without data points there is no duration, so its text stays empty.
void NYXDlgWebLogDataPoints::UpdateMemoryInfo() {
    m_strDuration.Empty();
    m_nCycles = CyclesInMemory(m_nMemoryTotal, m_nDataPointCount);
    if (m_nDataPointCount <= 0)
        return;
    // The product is formed in 64 bits: an hourly cycle with 1250000 cycles lasts 4500000000
    // seconds, more than 32 bits can hold.
    const std::int64_t seconds = static_cast<std::int64_t>(CycleSeconds(m_nCycleUnit, m_nCycleValue)) * m_nCycles;
    m_strDuration = DurationText(seconds);
}

void NYXDlgWebLogDataPoints::OnCycleChanged() {
    if (!m_bShown)
        return;
    // Reading first brings unit and number into the members, then the figures are calculated and
    // shown. The reverse order would write the old number over the one just typed.
    UpdateData(TRUE);
    UpdateMemoryInfo();
    UpdateData(FALSE);
}

// Fills what follows from an ID that was found, the hidden cells included. The ID cell is left
// alone; OnButtonPressed writes it before calling this.
void NYXDlgWebLogDataPoints::ShowResolved(CTroviListXRow& row, const CString& name, const CString& unit, BYTE type) {
    row.SetValue(kNameColumn, CComVariant(name.GetString()));
    row.SetValue(kUnitColumn, CComVariant(unit.GetString()));
    row.SetValue(kTypeColumn, CComVariant(type));
    row.SetValue(kValidColumn, CComVariant(true));
}

// A new row starts with ID 0, the mark by which BuildTable leaves a row out. It counts as a data
// point for the memory figures from the moment it is inserted, even while its ID is still 0.
void NYXDlgWebLogDataPoints::OnRowInserted(LONG row, BOOL* result) {
    vardo::Guarded("NYXDlgWebLogDataPoints::OnRowInserted", [&] {
        CTroviListXRow inserted(m_grid.GetRow(row));
        if (!inserted.IsValid()) {
            vardo::LogFailure("NYXDlgWebLogDataPoints::OnRowInserted - Failed to get row");
            *result = FALSE;
            return;
        }
        inserted.SetValue(kIdColumn, CComVariant(0));
        ++m_nDataPointCount;
        UpdateMemoryInfo();
        UpdateData(FALSE);
    });
}

// The counterpart of OnRowInserted: the number of points falls by one, so the same memory lasts
// for more cycles.
void NYXDlgWebLogDataPoints::OnEntryDeleteEnd(LONG, BOOL*) {
    --m_nDataPointCount;
    UpdateMemoryInfo();
    UpdateData(FALSE);
}

// Resolves an ID typed by hand; edits in other columns need no lookup. The name, unit and type
// cells change only if GetIdData knows the ID, otherwise the user gets a warning that names the
// number.
void NYXDlgWebLogDataPoints::OnItemEditEnd(LONG row, LONG column, const VARIANT* value, BOOL* result) {
    if (column != kIdColumn)
        return;
    try {
        CTroviListXRow edited(m_grid.GetRow(row));
        if (!edited.IsValid()) {
            vardo::LogFailure("NYXDlgWebLogDataPoints::OnItemEditEnd - Failed to get row");
            *result = FALSE;
            return;
        }
        CComVariant typed;
        if (value != nullptr)
            typed.Copy(value);
        const long id = CVARDOComValues::Number(typed);
        CString idText, name, unit;
        // The number is formatted again rather than taking the typed text, so that GetIdData gets
        // the ID in the same plain decimal form as in AddDataPointRow.
        idText.Format("%ld", id);
        BYTE type = 0;
        if (GetIdData(idText, name, unit, type)) {
            ShowResolved(edited, name, unit, type);
            return;
        }
        *result = TRUE;
        CString message;
        message.Format(vardo::LoadText(IDS_NYX_WEBLOG_UNKNOWN_ID), static_cast<int>(id));
        AfxMessageBox(message, MB_ICONWARNING);
    } catch (...) {
        *result = TRUE;
        zuk::LogLine(zuk::CMonitor::Error, "NYXDlgWebLogDataPoints::OnItemEditEnd - unknown exception caught");
    }
}

// Lets the user pick a data point for the row, with the row's present ID as the preset. The row is
// written only after GetIdData has found the choice, so a cancelled or unknown one leaves the ID
// and its texts as they were.
void NYXDlgWebLogDataPoints::OnButtonPressed(LONG row, LONG column, BOOL* result) {
    if (column != kIdColumn)
        return;
    vardo::Guarded("NYXDlgWebLogDataPoints::OnButtonPressed", [&] {
        CTroviListXRow pressed(m_grid.GetRow(row));
        if (!pressed.IsValid()) {
            vardo::LogFailure("NYXDlgWebLogDataPoints::OnButtonPressed - Failed to get row");
            *result = FALSE;
            return;
        }
        CVARDOChoiceChannelDlg chooser(this);
        chooser.m_strID = pressed.GetValue(kIdColumn);
        if (chooser.DoModal() != IDOK) {
            *result = TRUE;
            return;
        }
        CString name, unit;
        BYTE type = 0;
        if (!GetIdData(chooser.m_strID, name, unit, type)) {
            *result = FALSE;
            return;
        }
        pressed.SetValue(kIdColumn, CComVariant(static_cast<int>(atol(chooser.m_strID))));
        ShowResolved(pressed, name, unit, type);
        *result = TRUE;
    });
}

// Turns the grid into a new table object that the device has not seen yet. Null means that the
// object could not be created; a failing call on it throws instead and ends OnOK before anything
// is written.
CComPtr<IWeblogdatapoints> NYXDlgWebLogDataPoints::BuildTable(std::int32_t cycle) {
    CComPtr<IWeblogdatapoints> table;
    if (FAILED(table.CoCreateInstance(CLSID_WeblogDataPoints, nullptr, CLSCTX_ALL)) || table == nullptr) {
        vardo::LogFailure("NYXDlgWebLogDataPoints::OnOK - Failed to create Weblogdatapoints interface");
        return nullptr;
    }
    const long rows = m_grid.GetRowCount();
    // The rows are counted in a pass of their own because the table is given its count before the
    // first point is set.
    std::int32_t valid = 0;
    for (long position = 0; position < rows; ++position)
        if (CellNumber(CTroviListXRow(m_grid.GetRow(position)), kIdColumn) != 0)
            ++valid;
    com::ThrowIfFailed(table->put_Count(CComVariant(valid)));
    com::ThrowIfFailed(table->put_Logcycle(CComVariant(cycle)));
    IVARDOApplication* app = IVARDOApplication::Running();
    IVARDODocument* document = app != nullptr ? app->Document() : nullptr;
    // Counts the points set, not the rows, so the positions have no gaps: rows with the IDs 12, 0
    // and 7 give a count of 2, with 12 at position 0 and 7 at position 1.
    long written = 0;
    for (long position = 0; position < rows; ++position) {
        CTroviListXRow row(m_grid.GetRow(position));
        const long id = CellNumber(row, kIdColumn);
        if (id == 0)
            continue;
        const BYTE unit = UnitCode(document, id, row.GetValue(kUnitColumn));
        CString display = row.GetValue(kDisplayColumn);
        // A point without a display text of its own is stored under its name.
        if (display.IsEmpty())
            display = row.GetValue(kNameColumn);
        com::ThrowIfFailed(table->SetDataPointAt(
            WebLogPosition(written++), CComVariant(static_cast<int>(id)), CComVariant(unit),
            CComVariant(static_cast<BYTE>(CellNumber(row, kTypeColumn))), CComBSTR(display.GetString())));
    }
    return table;
}

// Prefers the code the device gave for this ID and text, because a text shared by several codes
// cannot be turned back reliably. A changed ID or unit text falls through to the document's
// lookup, and without a document the code is 0.
BYTE NYXDlgWebLogDataPoints::UnitCode(IVARDODocument* document, long id, const CString& text) const {
    for (const DeviceUnit& shown : m_deviceUnits)
        if (shown.id == id && shown.text == text)
            return shown.code;
    return document != nullptr ? static_cast<BYTE>(document->GetUnitCodeFromString(text)) : 0;
}

// Reads the device's table anew rather than relying on what was shown at the start. If it cannot
// be read, it counts as different, so OnOK asks the user instead of silently skipping the write.
bool NYXDlgWebLogDataPoints::DiffersFromDevice(IWeblogdatapoints* table, std::int32_t cycle, std::int32_t count) {
    CComPtr<IWeblogdatapoints> device;
    if (FAILED(m_pConnection->GetWebLogDataPoints(&device)) || device == nullptr)
        return true;
    CComVariant deviceCount, deviceCycle;
    com::ThrowIfFailed(device->get_Count(&deviceCount));
    com::ThrowIfFailed(device->get_Logcycle(&deviceCycle));
    // The counts must match before the loop below, which uses the same positions in both tables.
    if (FAILED(deviceCount.ChangeType(VT_I4)) || FAILED(deviceCycle.ChangeType(VT_I4)) || deviceCycle.lVal != cycle ||
        deviceCount.lVal != count)
        return true;
    for (long position = 0; position < count; ++position) {
        // Index 0 is the device's side and index 1 the grid's. The numbers are brought to VT_I4 on
        // both sides, so that a value delivered in another integer type does not look like a
        // change.
        CComVariant ids[2], units[2], types[2];
        CComBSTR names[2];
        com::ThrowIfFailed(device->GetDataPointAt(WebLogPosition(position), &ids[0], &units[0], &types[0], &names[0]));
        com::ThrowIfFailed(table->GetDataPointAt(WebLogPosition(position), &ids[1], &units[1], &types[1], &names[1]));
        for (int side = 0; side < 2; ++side) {
            com::ThrowIfFailed(ids[side].ChangeType(VT_I4));
            com::ThrowIfFailed(units[side].ChangeType(VT_I4));
            com::ThrowIfFailed(types[side].ChangeType(VT_I4));
        }
        if (ids[0].lVal != ids[1].lVal || units[0].lVal != units[1].lVal || types[0].lVal != types[1].lVal ||
            com::Cp1252FromBstr(names[0]) != com::Cp1252FromBstr(names[1]))
            return true;
    }
    return false;
}

// A changed table, an empty one included, is written only after the user agreed to lose what the
// device already recorded; a write that did not go through is shown, as the dialog has closed.
void NYXDlgWebLogDataPoints::OnOK() {
    UpdateData(TRUE);
    m_grid.StoreProfile(kWebLogProfileSection);
    // EndDialog only tells the modal loop to finish; the window lives until this handler returns,
    // so BuildTable can still read the grid.
    EndDialog(IDOK);
    vardo::Guarded("NYXDlgWebLogDataPoints::OnOK", [&] {
        if (m_pConnection == nullptr)
            return;
        std::int32_t cycle = static_cast<std::int32_t>(CycleSeconds(m_nCycleUnit, m_nCycleValue));
        // Raised before the table is built and compared, so that both steps work with the cycle
        // that would be written.
        if (cycle < kShortestCycle)
            cycle = kShortestCycle;
        CComPtr<IWeblogdatapoints> table = BuildTable(cycle);
        if (table == nullptr)
            return;
        CComVariant count;
        com::ThrowIfFailed(table->get_Count(&count));
        com::ThrowIfFailed(count.ChangeType(VT_I4));
        if (!DiffersFromDevice(table, cycle, count.lVal))
            return;
        if (!IVARDOProgramView::AskYesNo(IDS_NYX_WEBLOG_LOSS_QUESTION))
            return;
        WriteTable(table);
    });
}

// Has two ways to fail, an error code from the call and a result flag that is not set. Both are
// logged and end at the notice below; only success returns early.
void NYXDlgWebLogDataPoints::WriteTable(IWeblogdatapoints* table) {
    try {
        CComVariant result;
        com::ThrowIfFailed(m_pConnection->SetWebLogDataPoints(table, &result));
        if (CVARDOComValues::Flag(result))
            return;
        vardo::LogFailure("NYXDlgWebLogDataPoints::OnOK - SetWebLogDataPoints failed");
    } catch (const _com_error& error) {
        vardo::LogFailure(CString("NYXDlgWebLogDataPoints::OnOK - SetWebLogDataPoints failed: ") +
                          error.ErrorMessage());
    }
    IVARDOProgramView::ShowNotice(vardo::LoadText(IDS_NYX_WEBLOG_NOT_WRITTEN));
}
