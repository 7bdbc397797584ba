/*
 * Edits a Modbus request's values in a grid, on copies of the host editor's records. Each grid row
 * carries the id of its record, and the event handlers keep the two in step: cells are what the
 * user sees, records are what goes back to the host. After changes to rows, names or types,
 * UpdateConfigurationState refreshes the status from the records and enables OK by a length check
 * on the grid. Handlers that add, copy or delete rows renumber them, because the status query
 * finds records by their number. OnOK hands copies to the host, and OnDestroy releases the
 * dialog's own.
 */
#include "app/ui/dialogs/buses/CVARDOModBusConfigDlg.h"

#include "afxwin/dialogs/CDataExchange.h"
#include "app/core/Guard.h"
#include "app/core/NumberText.h"
#include "app/core/Vocabulary.h"
#include "app/model/instructions/CVARDOModBusValueConfig.h"
#include "app/ui/Resource.h"
#include "app/ui/controls/CTroviListXColumn.h"
#include "app/ui/controls/CTroviListXRow.h"
#include "app/ui/dialogs/buses/CVARDOModBusChecks.h"
#include "app/ui/dialogs/buses/CVARDOValueListGrid.h"
#include "app/core/CVARDOComValues.h"
#include "com/CComVariant.h"
#include "controls/grid/TroviListX_i.h"

#include <cstdlib>
#include <stdexcept>

namespace {

// The device takes the instruction while 3 × values + the names' length stays below this.
constexpr long kModBusListStreamLimit = 244;
// Must equal the sum of kModBusListColumnShares: 3 + 10 + 10 + 5 + 3 = 31.
constexpr long kModBusListShares = 31;
constexpr double kModBusListFactorLimit = 15;
// ONE_BIT has to stay first: Initialize offers just the first entry for coil reads. The texts are
// stored in the records as they stand and turned into server types by GetValueTypeFromText, so
// they must match the names known there.
constexpr const char* kModBusListTypes[] = {"ONE_BIT",       "SIGNED_BYTE",  "UNSIGNED_BYTE",  "SIGNED_WORD",
                                            "UNSIGNED_WORD", "SIGNED_DWORD", "UNSIGNED_DWORD", "EN_VAL_32BIT_FLOAT"};

// A null parent is refused too, since dynamic_cast of a null pointer gives null.
CVARDOModBusBase* ModBusListHost(CWnd* parent) {
    auto* host = dynamic_cast<CVARDOModBusBase*>(parent);
    if (host == nullptr)
        throw std::invalid_argument("invalid base class");
    return host;
}

} // namespace

// OnRowInserted, OnEntryUpEnd and OnEntryDownEnd in the event map below are inherited from
// CVARDOValueListDlg; the other handlers belong to this class. ReNum is overridden here, which
// gives the shared code this list's way of numbering.
BEGIN_MESSAGE_MAP(CVARDOModBusConfigDlg, CVARDOValueListDlg)
ON_WM_DESTROY()
END_MESSAGE_MAP()

BEGIN_EVENTSINK_MAP(CVARDOModBusConfigDlg, CVARDOValueListDlg)
ON_EVENT(CVARDOModBusConfigDlg, IDC_VARDO_MODBUS_CONFIG_LIST, DISPID_TROVILISTXEV_ENTRYNEW, OnNewEntry,
         VTS_I4 VTS_PBOOL)
ON_EVENT(CVARDOModBusConfigDlg, IDC_VARDO_MODBUS_CONFIG_LIST, DISPID_TROVILISTXEV_ENTRYDELETE, OnEntryDelete,
         VTS_I4 VTS_PBOOL)
ON_EVENT(CVARDOModBusConfigDlg, IDC_VARDO_MODBUS_CONFIG_LIST, DISPID_TROVILISTXEV_ROWINSERTED, OnRowInserted,
         VTS_I4 VTS_PBOOL)
ON_EVENT(CVARDOModBusConfigDlg, IDC_VARDO_MODBUS_CONFIG_LIST, DISPID_TROVILISTXEV_ENTRYUPEND, OnEntryUpEnd,
         VTS_I4 VTS_PBOOL)
ON_EVENT(CVARDOModBusConfigDlg, IDC_VARDO_MODBUS_CONFIG_LIST, DISPID_TROVILISTXEV_ENTRYDOWNEND, OnEntryDownEnd,
         VTS_I4 VTS_PBOOL)
ON_EVENT(CVARDOModBusConfigDlg, IDC_VARDO_MODBUS_CONFIG_LIST, DISPID_TROVILISTXEV_ENTRYCOPYEND, OnEntryCopyEnd,
         VTS_I4 VTS_PBOOL)
ON_EVENT(CVARDOModBusConfigDlg, IDC_VARDO_MODBUS_CONFIG_LIST, DISPID_TROVILISTXEV_ITEMEDITBEGIN, OnItemEditBegin,
         VTS_I4 VTS_I4 VTS_VARIANT VTS_PBOOL)
ON_EVENT(CVARDOModBusConfigDlg, IDC_VARDO_MODBUS_CONFIG_LIST, DISPID_TROVILISTXEV_ITEMEDITEND, OnItemEditEnd,
         VTS_I4 VTS_I4 VTS_VARIANT VTS_PBOOL)
END_EVENTSINK_MAP()

namespace {

// The columns' shares of the grid's width, in column order.
constexpr long kModBusListColumnShares[] = {3, 10, 10, 5, 3};

} // namespace

// The host is resolved in the initialiser list, so an unsuitable parent makes construction throw
// and no dialog object comes into being.
CVARDOModBusConfigDlg::CVARDOModBusConfigDlg(CWnd* pParent)
    : CVARDOValueListDlg(IDD, pParent, "CVARDOModBusConfigDlg", IDC_VARDO_MODBUS_CONFIG_LIST, kModBusListColumnShares,
                         kModBusListShares),
      m_pHost(ModBusListHost(pParent)) {}

// UpdateConfigurationState writes to both of these controls, so they have to be attached before it
// runs.
void CVARDOModBusConfigDlg::DoDataExchange(CDataExchange* pDX) {
    CVARDOValueListDlg::DoDataExchange(pDX);
    DDX_Control(pDX, IDOK, m_ok);
    DDX_Control(pDX, IDC_VARDO_MODBUS_CONFIG_STATUS, m_status);
}

BOOL CVARDOModBusConfigDlg::OnInitDialog() {
    return vardo::Guarded("CVARDOModBusConfigDlg::OnInitDialog", FALSE, [&]() -> BOOL {
        CVARDOValueListDlg::OnInitDialog();
        if (m_pHost == nullptr) {
            vardo::LogFailure("CVARDOModBusConfigDlg::OnInitDialog - Failed to get parent dialog");
            return FALSE;
        }
        // The order of the steps matters: Initialize fills the type list that InitListCtrl hands
        // to the type column, and InitValues needs the columns to be there, as AddEntry fetches
        // the factor column for each row.
        if (!Initialize()) {
            vardo::LogFailure("CVARDOModBusConfigDlg::OnInitDialog - Failed to initialize dialog");
            return FALSE;
        }
        if (!InitListCtrl()) {
            vardo::LogFailure("CVARDOModBusConfigDlg::OnInitDialog - Failed to initialize trovilist control");
            return FALSE;
        }
        CVARDOValueListGrid::SetLanguage(m_troviList, m_pApp, "CVARDOModBusConfigDlg::OnInitDialog");
        if (!InitValues()) {
            vardo::LogFailure("CVARDOModBusConfigDlg::OnInitDialog - Failed to initialize dialog values");
            return FALSE;
        }
        // AddEntry has already done this for each row, but with an empty host set no row was
        // added, and this call alone sets the status and the OK button.
        UpdateConfigurationState();
        AnchorControls({IDC_VARDO_MODBUS_CONFIG_STATUS_LABEL, IDC_VARDO_MODBUS_CONFIG_STATUS}, "VARDOModBusConfigDlg");
        return TRUE;
    });
}

bool CVARDOModBusConfigDlg::Initialize() {
    m_arrTypes.RemoveAll();
    // Function codes 1 and 2 read coils, whose values are single bits, so the loop stops after
    // ONE_BIT. Function 3, for example, gets all eight types.
    const bool coils = m_nFunction == 1 || m_nFunction == 2;
    for (const char* type : kModBusListTypes) {
        m_arrTypes.Add(type);
        if (coils)
            break;
    }
    return CVARDOValueListDlg::Initialize();
}

bool CVARDOModBusConfigDlg::InitListCtrl() {
    // The entries below must stand in the order of the Column enum, because cells are addressed by
    // those constants and the widths by the same positions.
    const long* share = kModBusListColumnShares;
    // The factor is made a real column and turned into a whole number with its limits below.
    const CVARDOValueListGrid::Column columns[] = {
        {IDS_VARDO_NUMBER, share[0], DataType_BStr, ColumnType_Readonly | ColumnType_Fixedwidth, nullptr},
        {IDS_VARDO_COLUMN_NAME, share[1], DataType_BStr, ColumnType_Required, nullptr},
        {IDS_VARDO_TYPE, share[2], DataType_StrictOption, ColumnType_Required, &m_arrTypes},
        {IDS_VARDO_COLUMN_UNIT, share[3], DataType_StrictOption, ColumnType_Required, &m_arrUnits},
        {IDS_VARDO_IO24_COLUMN_FACTOR, share[4], DataType_R8, ColumnType_Required, nullptr},
    };
    if (!CVARDOValueListGrid::InsertColumns(m_troviList, columns, kModBusListShares, true,
                                            "CVARDOModBusConfigDlg::InitListCtrl"))
        return false;
    CTroviListXColumn factor(m_troviList.GetColumn(kFactorColumn));
    if (!factor.IsValid())
        return false;
    factor.SetDataType(DataType_I4);
    factor.SetMinValue(-kModBusListFactorLimit);
    factor.SetMaxValue(kModBusListFactorLimit);
    factor.SetDecimalPlace(0);
    return true;
}

bool CVARDOModBusConfigDlg::InitValues() {
    // Starting from an empty set keeps records of an earlier fill from mixing with the new copies.
    RemoveAllValuesConfig();
    const CVARDOModBusChecks::ValueCloner clone{m_pView};
    for (int position = 1; position <= m_pHost->GetValuesConfigCount(); ++position) {
        const CVARDOModBusValueConfig* config = m_pHost->GetValueConfigWithIndex(position);
        if (config == nullptr)
            continue;
        CVARDOModBusValueConfig* copy = clone(*config);
        // Covers both a failed clone and a refused record. In either case the copy still belongs
        // to this function, and deleting null does nothing.
        if (copy == nullptr || !AddValuesConfig(copy->GetId(), copy)) {
            delete copy;
            return false;
        }
        // The record is filed before its row appears, because AddEntry refreshes the status and
        // that query reads the set.
        AddEntry(copy);
    }
    return true;
}

bool CVARDOModBusConfigDlg::AddEntry(CVARDOModBusValueConfig* config) {
    if (config == nullptr) {
        vardo::LogFailure("CVARDOModBusConfigDlg::AddEntry - Invalid config data");
        return false;
    }
    CTroviListXRow row = CTroviListXRow::AppendTo(m_troviList);
    if (!row.IsValid()) {
        vardo::LogFailure("CVARDOModBusConfigDlg::AddEntry - Failed to create item");
        return false;
    }
    // The id is the link between row and record: RowValue and ReNum use it to find the record
    // again, whatever position the row moves to.
    row.SetRowId(config->GetId());
    CTroviListXColumn factor(m_troviList.GetColumn(kFactorColumn));
    if (!factor.IsValid()) {
        vardo::LogFailure("CVARDOModBusConfigDlg::AddEntry - Failed to get factor column");
        return false;
    }
    factor.SetDecimalPlace(0);
    row.SetValue(kNumberColumn, CComVariant(static_cast<LPCSTR>(config->GetIndex())));
    row.SetValue(kNameColumn, CComVariant(static_cast<LPCSTR>(config->GetName())));
    row.SetValue(kTypeColumn, CComVariant(static_cast<LPCSTR>(config->GetType())));
    row.SetValue(kUnitColumn, CComVariant(static_cast<LPCSTR>(config->GetUnit())));
    // Records keep the factor as text while the column holds whole numbers. atoi turns "12" into
    // 12 and text without a leading number into 0.
    row.SetValue(kFactorColumn, CComVariant(static_cast<int>(std::atoi(config->GetFactor()))));
    // The row stands whatever the state says: the state only decides OK.
    UpdateConfigurationState();
    return true;
}

void CVARDOModBusConfigDlg::ShowStatus(UINT text, COLORREF background, COLORREF foreground) {
    m_status.SetBkColor(background);
    m_status.SetTextColor(foreground);
    m_status.SetWindowText(vardo::LoadText(text));
}

// The status and the return value answer different questions. The colour shows whether the types
// fill the requested words: grey for no answer, green for 0, red for anything else. The result,
// like the OK button, depends on CheckStreamLong, so a red or grey status does not block OK.
bool CVARDOModBusConfigDlg::UpdateConfigurationState() {
    return vardo::Guarded("CVARDOModBusConfigDlg::UpdateConfigurationState", false, [&] {
        int state = 0;
        if (!GetConfigurationState(state, m_nWordSize, m_nFunction))
            ShowStatus(IDS_VARDO_NO_VALUE_DEFINITION, RGB(192, 192, 192), RGB(0, 0, 0));
        else if (state == 0)
            ShowStatus(IDS_VARDO_VALUE_DEFINITION_OK, RGB(0, 255, 0), RGB(0, 0, 0));
        else
            ShowStatus(IDS_VARDO_TOO_MANY_DATA_TYPES, RGB(255, 0, 0), RGB(255, 255, 0));
        const bool fits = CheckStreamLong();
        m_ok.EnableWindow(fits ? TRUE : FALSE);
        return fits;
    });
}

// Names are taken from the grid and not from the records, which lets OnItemEditEnd test a new name
// before storing it. Each failing call shows the message again, so avoid needless calls.
bool CVARDOModBusConfigDlg::CheckStreamLong() {
    const long rows = m_troviList.GetRowCount();
    long names = 0;
    for (long position = 0; position < rows; ++position) {
        CTroviListXRow row(m_troviList.GetRow(position));
        if (!row.IsValid()) {
            vardo::LogFailure("CVARDOModBusConfigDlg::CheckStreamLong - Failed to get row");
            return false;
        }
        names += row.GetValue(kNameColumn).GetLength();
    }
    // Ten rows whose names total 210 characters give 3 × 10 + 210 = 240 and pass. With 214
    // characters the sum is 244, which is already too long.
    if (3 * rows + names < kModBusListStreamLimit)
        return true;
    CVARDOValueListGrid::Ask(this, IDS_VARDO_INSTRUCTION_TOO_LARGE, 0, IDS_VARDO_OK);
    return false;
}

// Goes from grid position to row id to record. The set keeps ownership of the result, which is
// valid until the record is removed.
CVARDOModBusValueConfig* CVARDOModBusConfigDlg::RowValue(long position, const char* where) {
    const CString id = CVARDOValueListGrid::RowId(CTroviListXRow(m_troviList.GetRow(position)), where);
    if (id.IsEmpty())
        return nullptr;
    CVARDOModBusValueConfig* config = GetValueConfigWithId(id);
    if (config == nullptr)
        vardo::LogFailure(CString(where) + " - Failed to get config wit ID: " + id);
    return config;
}

// Writes the grid order back into the records: the row at position 0 gets INDEX "1". This restores
// the gapless numbering that GetConfigurationState depends on, so call it after rows are added,
// moved or deleted and before the status is refreshed.
bool CVARDOModBusConfigDlg::ReNum() {
    return CVARDOValueListGrid::NumberRows(
        m_troviList, kNumberColumn, "CVARDOModBusConfigDlg::ReNum",
        [&](long, const CString& id) { return GetValueConfigWithId(id); },
        [](long position, CTroviListXRow&, CVARDOModBusValueConfig& config) {
            config.SetIndex(vardo::DecimalText(position + 1));
        });
}

void CVARDOModBusConfigDlg::OnNewEntry(LONG, BOOL* result) {
    CVARDOValueListGrid::GuardedEvent("CVARDOModBusConfigDlg::OnNewEntry", result, [&] {
        *result = FALSE;
        // This judges the list as it is before the new row. When it is already too long, nothing
        // is created and the result is TRUE.
        if (!UpdateConfigurationState()) {
            ReNum();
            *result = TRUE;
            return;
        }
        // The new row goes to the end, so with three rows present it gets INDEX "4", which
        // continues the numbering without a call to ReNum.
        const int number = static_cast<int>(m_troviList.GetRowCount()) + 1;
        auto* config = new CVARDOModBusValueConfig;
        config->SetIndex(vardo::DecimalText(number));
        config->SetName(CVARDOValueListGrid::NewName(number));
        config->SetType(m_arrTypes.GetSize() > 0 ? m_arrTypes.GetAt(0) : CString());
        config->SetUnit(FirstUnit());
        config->SetFactor("0");
        // The record has its id from construction; it is read here because it serves as the key
        // for filing and again for the lookup that feeds AddEntry.
        const CString id = config->GetId();
        if (!AddValuesConfig(id, config)) {
            // A refused record was not taken over by the set and would otherwise be lost.
            delete config;
            return;
        }
        *result = AddEntry(GetValueConfigWithId(id)) ? TRUE : FALSE;
    });
}

void CVARDOModBusConfigDlg::OnEntryDelete(LONG position, BOOL* result) {
    CVARDOValueListGrid::GuardedEvent("CVARDOModBusConfigDlg::OnEntryDelete", result, [&] {
        *result = FALSE;
        CTroviListXRow row = EventRow(position, "OnEntryDelete", result);
        if (!row.IsValid())
            return;
        if (CVARDOValueListGrid::DeleteDeclined(this, result))
            return;
        // Read while the row still exists; it is needed for the removal and the log text.
        const CString id = row.GetRowId();
        if (id.IsEmpty()) {
            vardo::LogFailure("CVARDOModBusConfigDlg::OnEntryDelete - Empty row ID");
            return;
        }
        // The record goes first. If it cannot be removed, the row stays, and grid and set still
        // agree.
        if (!RemoveValuesConfigWithId(id)) {
            vardo::LogFailure("CVARDOModBusConfigDlg::OnEntryDelete - failed to remove config with ID: " + id);
            return;
        }
        m_troviList.DeleteRow(position);
        // Renumbering has to come before the status. Deleting the second of three rows leaves
        // INDEX 1 and 3 with a count of 2; without ReNum the query would miss position 2 and the
        // status would read as no value definition.
        ReNum();
        UpdateConfigurationState();
        *result = TRUE;
    });
}

void CVARDOModBusConfigDlg::OnEntryCopyEnd(LONG position, BOOL* result) {
    CVARDOValueListGrid::GuardedEvent("CVARDOModBusConfigDlg::OnEntryCopyEnd", result, [&] {
        // The copied row already stands in the grid and is therefore counted, though it has no
        // record of its own yet. When it makes the list too long it is taken out again and the
        // remaining rows are renumbered.
        if (!CheckStreamLong()) {
            m_troviList.DeleteRow(position);
            ReNum();
            *result = TRUE;
            return;
        }
        CTroviListXRow row = EventRow(position, "OnEntryCopyEnd", result);
        if (!row.IsValid())
            return;
        // The new record is built from the cells of the copied row, so it does not depend on the
        // source row's record.
        auto* config = new CVARDOModBusValueConfig;
        config->SetIndex(row.GetValue(kNumberColumn));
        config->SetName(row.GetValue(kNameColumn));
        config->SetType(row.GetValue(kTypeColumn));
        config->SetUnit(row.GetValue(kUnitColumn));
        config->SetFactor(vardo::DecimalText(CVARDOComValues::Number(row.GetCell(kFactorColumn))));
        // Ties the row to its own record, so that later edits and deletion of the copy leave the
        // source record alone.
        row.SetRowId(config->GetId());
        if (!AddValuesConfig(config->GetId(), config)) {
            delete config;
            return;
        }
        // Replaces the number taken over from the cell with the row's real position, which the
        // status query below relies on.
        ReNum();
        UpdateConfigurationState();
    });
}

// Sets the data type and limits of the edited column again before input starts: text for names,
// whole numbers from -15 to 15 for factors. Other columns are left as they are.
void CVARDOModBusConfigDlg::OnItemEditBegin(LONG, LONG column, const VARIANT*, BOOL* result) {
    CVARDOValueListGrid::GuardedEvent("CVARDOModBusConfigDlg::OnItemEditBegin", result, [&] {
        CTroviListXColumn shown(m_troviList.GetColumn(column));
        if (!shown.IsValid()) {
            *result = FALSE;
            return;
        }
        if (column == kNameColumn) {
            shown.SetDataType(DataType_BStr);
            shown.SetColumnType(ColumnType_Required);
        } else if (column == kFactorColumn) {
            shown.SetDataType(DataType_I4);
            shown.SetMinValue(-kModBusListFactorLimit);
            shown.SetMaxValue(kModBusListFactorLimit);
        }
    });
}

// A name is judged with the list as it will be once the new name stands in the row, so that a
// rename which brings the instruction over the device's limit is refused before it is taken.
void CVARDOModBusConfigDlg::OnItemEditEnd(LONG position, LONG column, const VARIANT* value, BOOL* result) {
    CVARDOValueListGrid::GuardedEvent("CVARDOModBusConfigDlg::OnItemEditEnd", result, [&] {
        // The record is looked up before any cell is touched, so a row without one is left
        // unchanged.
        CVARDOModBusValueConfig* config = RowValue(position, "CVARDOModBusConfigDlg::OnItemEditEnd");
        if (config == nullptr || value == nullptr)
            return;
        const CString text = CVARDOComValues::Text(*value);
        switch (column) {
        case kNameColumn: {
            CTroviListXRow row(m_troviList.GetRow(position));
            // The new name has to be in the cell first, because the length check reads the grid.
            // If names of 210 characters in ten rows grow by 4, the sum reaches 244 and the rename
            // is refused.
            row.SetValue(kNameColumn, *value);
            if (!UpdateConfigurationState()) {
                // The record still holds the old name, which makes it the source for undoing the
                // cell. The second refresh then brings the status and the OK button back in line
                // with the restored list.
                row.SetValue(kNameColumn, CComVariant(static_cast<LPCSTR>(config->GetName())));
                UpdateConfigurationState();
                *result = TRUE;
                return;
            }
            config->SetName(text);
            break;
        }
        case kTypeColumn:
            // Stored before the refresh, since the status query reads types from the records and
            // not from the grid.
            config->SetType(text);
            UpdateConfigurationState();
            break;
        // Units and factors do not count towards the length rule, so they are stored without a new
        // check.
        case kUnitColumn:
            config->SetUnit(text);
            break;
        case kFactorColumn:
            config->SetFactor(vardo::DecimalText(CVARDOComValues::Number(*value)));
            break;
        default:
            break;
        }
    });
}

// Every copy for the host is made before the host's set is touched: a copy that fails leaves the
// host's values as they were and the dialog open, instead of a partial list reported as accepted.
void CVARDOModBusConfigDlg::OnOK() {
    vardo::Guarded("CVARDOModBusConfigDlg::OnOK", [&] {
        // Stops on a list that is too long; types that do not match the word count do not keep the
        // dialog open.
        if (!UpdateConfigurationState())
            return;
        // The host receives clones, not this dialog's records, so both sets own their contents
        // separately and OnDestroy can delete the dialog's without touching the host's.
        if (!m_pHost->ReplaceValuesConfig(*this, CVARDOModBusChecks::ValueCloner{m_pView})) {
            vardo::LogFailure("CVARDOModBusConfigDlg::OnOK - Failed to copy the value configs");
            return;
        }
        EndDialog(IDOK);
    });
}

void CVARDOModBusConfigDlg::OnDestroy() {
    m_arrTypes.RemoveAll();
    // Runs on OK and Cancel alike. After Cancel the edits vanish with these copies, and the host's
    // set was never changed.
    if (!RemoveAllValuesConfig())
        vardo::LogFailure("CVARDOModBusConfigDlg::InitValuesConfig - Failed to remove all values config");
    CVARDOValueListDlg::OnDestroy();
}
