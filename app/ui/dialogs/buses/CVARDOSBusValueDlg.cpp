#include "app/ui/dialogs/buses/CVARDOSBusValueDlg.h"

#include "app/core/Guard.h"
#include "app/core/NumberText.h"
#include "app/ui/Resource.h"
#include "app/ui/controls/CTroviListXColumn.h"
#include "app/ui/controls/CTroviListXRow.h"
#include "app/ui/dialogs/buses/CVARDOValueListGrid.h"
#include "app/core/CVARDOComValues.h"
#include "com/CComVariant.h"
#include "controls/grid/TroviListX_i.h"

#include <cstdlib>

namespace {

constexpr long kSBusListShares = 31;
constexpr long kSBusListColumnShares[] = {3, 10, 10, 5, 3};
constexpr long kSBusListPlaces = 3;

CString SBusListNumber(double value) {
    CString text;
    text.Format("%.3f", value);
    return text;
}

void SBusListRealColumn(CTroviListXColumn& column) {
    column.SetDecimalPlace(kSBusListPlaces);
    column.SetDataType(DataType_R8);
    column.SetColumnType(ColumnType_Required);
}

// The value's contents from the cells of `row`; its index stays.
void SBusListFromRow(const CTroviListXRow& row, CVARDOSBusInstructionValue& value) {
    using Dlg = CVARDOSBusValueDlg;
    value.SetName(row.GetValue(Dlg::kNameColumn));
    value.SetOffset(SBusListNumber(CVARDOComValues::Real(row.GetCell(Dlg::kOffsetColumn))));
    value.SetFactor(SBusListNumber(CVARDOComValues::Real(row.GetCell(Dlg::kFactorColumn))));
    value.SetUnit(row.GetValue(Dlg::kUnitColumn));
}

} // namespace

BEGIN_EVENTSINK_MAP(CVARDOSBusValueDlg, CVARDOValueListDlg)
ON_EVENT(CVARDOSBusValueDlg, IDC_VARDO_SBUS_VALUE_LIST, DISPID_TROVILISTXEV_ENTRYNEW, OnNewEntry, VTS_I4 VTS_PBOOL)
ON_EVENT(CVARDOSBusValueDlg, IDC_VARDO_SBUS_VALUE_LIST, DISPID_TROVILISTXEV_ENTRYDELETE, OnEntryDelete,
         VTS_I4 VTS_PBOOL)
ON_EVENT(CVARDOSBusValueDlg, IDC_VARDO_SBUS_VALUE_LIST, DISPID_TROVILISTXEV_ROWINSERTED, OnRowInserted,
         VTS_I4 VTS_PBOOL)
ON_EVENT(CVARDOSBusValueDlg, IDC_VARDO_SBUS_VALUE_LIST, DISPID_TROVILISTXEV_ENTRYUPEND, OnEntryUpEnd, VTS_I4 VTS_PBOOL)
ON_EVENT(CVARDOSBusValueDlg, IDC_VARDO_SBUS_VALUE_LIST, DISPID_TROVILISTXEV_ENTRYDOWNEND, OnEntryDownEnd,
         VTS_I4 VTS_PBOOL)
ON_EVENT(CVARDOSBusValueDlg, IDC_VARDO_SBUS_VALUE_LIST, DISPID_TROVILISTXEV_ENTRYCOPYEND, OnEntryCopyEnd,
         VTS_I4 VTS_PBOOL)
ON_EVENT(CVARDOSBusValueDlg, IDC_VARDO_SBUS_VALUE_LIST, DISPID_TROVILISTXEV_ITEMEDITBEGIN, OnItemEditBegin,
         VTS_I4 VTS_I4 VTS_VARIANT VTS_PBOOL)
ON_EVENT(CVARDOSBusValueDlg, IDC_VARDO_SBUS_VALUE_LIST, DISPID_TROVILISTXEV_ITEMEDITEND, OnItemEditEnd,
         VTS_I4 VTS_I4 VTS_VARIANT VTS_PBOOL)
END_EVENTSINK_MAP()

CVARDOSBusValueDlg::CVARDOSBusValueDlg(CWnd* pParent)
    : CVARDOValueListDlg(IDD, pParent, "CVARDOSBusValueDlg", IDC_VARDO_SBUS_VALUE_LIST, kSBusListColumnShares,
                         kSBusListShares) {}

BOOL CVARDOSBusValueDlg::OnInitDialog() {
    return vardo::Guarded("CVARDOSBusValueDlg::OnInitDialog", FALSE, [&]() -> BOOL {
        CVARDOValueListDlg::OnInitDialog();
        if (!Initialize()) {
            vardo::LogFailure("CVARDOSBusValueDlg::OnInitDialog - Failed to initialize dialog");
            return FALSE;
        }
        if (!InitListCtrl()) {
            vardo::LogFailure("CVARDOSBusValueDlg::OnInitDialog - Failed to initialize trovilist control");
            return FALSE;
        }
        FillListCtrl();
        CVARDOValueListGrid::SetLanguage(m_troviList, m_pApp, "CVARDOSBusValueDlg::OnInitDialog");
        if (!UpdateConfigurationState())
            vardo::LogFailure("CVARDOSBusValueDlg::Initialize - Failed to update configuration state");
        AnchorControls({IDC_VARDO_SBUS_VALUE_STATUS_LABEL, IDC_VARDO_SBUS_VALUE_STATUS}, "VARDOSBusValueDlg");
        return TRUE;
    });
}

BOOL CVARDOSBusValueDlg::UpdateConfigurationState() {
    return TRUE;
}

bool CVARDOSBusValueDlg::InitListCtrl() {
    const long* share = kSBusListColumnShares;
    const CVARDOValueListGrid::Column columns[] = {
        {IDS_VARDO_NUMBER, share[0], DataType_BStr, ColumnType_Readonly | ColumnType_Fixedwidth, nullptr},
        {IDS_VARDO_COLUMN_NAME, share[1], DataType_BStr, ColumnType_Required, nullptr},
        {IDS_VARDO_OFFSET, share[2], DataType_R8, ColumnType_Required, nullptr},
        {IDS_VARDO_IO24_COLUMN_FACTOR, share[3], DataType_R8, ColumnType_Required, nullptr},
        {IDS_VARDO_COLUMN_UNIT, share[4], DataType_StrictOption, ColumnType_Required, &m_arrUnits},
    };
    return CVARDOValueListGrid::InsertColumns(m_troviList, columns, kSBusListShares, true,
                                              "CVARDOSBusValueDlg::InitListCtrl");
}

void CVARDOSBusValueDlg::FillListCtrl() {
    while (m_troviList.GetRowCount() > 0)
        m_troviList.DeleteRow(0);
    for (int position = 0; position < m_config.GetCountValues(); ++position)
        if (const CVARDOSBusInstructionValue* value = m_config.getValueConfigWithIndex(position))
            AddEntry(value);
}

bool CVARDOSBusValueDlg::AddEntry(const CVARDOSBusInstructionValue* value) {
    if (value == nullptr) {
        vardo::LogFailure("CVARDOSBusValueDlg::AddEntry - Invalid config data");
        return false;
    }
    CTroviListXRow row = CTroviListXRow::AppendTo(m_troviList);
    if (!row.IsValid()) {
        vardo::LogFailure("CVARDOSBusValueDlg::AddEntry - Failed to create item");
        return false;
    }
    row.SetRowId(value->GetIndex());
    for (long position : {kOffsetColumn, kFactorColumn}) {
        CTroviListXColumn column(m_troviList.GetColumn(position));
        if (!column.IsValid()) {
            vardo::LogFailure(position == kOffsetColumn ? "CVARDOSBusValueDlg::AddEntry - Failed to get offset column"
                                                        : "CVARDOSBusValueDlg::AddEntry - Failed to get factor column");
            return false;
        }
        column.SetDecimalPlace(kSBusListPlaces);
    }
    row.SetValue(kNumberColumn, CComVariant(static_cast<LPCSTR>(value->GetIndex())));
    row.SetValue(kNameColumn, CComVariant(static_cast<LPCSTR>(value->GetName())));
    row.SetValue(kOffsetColumn, CComVariant(std::atof(value->GetOffset())));
    row.SetValue(kFactorColumn, CComVariant(std::atof(value->GetFactor())));
    row.SetValue(kUnitColumn, CComVariant(static_cast<LPCSTR>(value->GetUnit())));
    UpdateConfigurationState();
    return true;
}

bool CVARDOSBusValueDlg::ReNum() {
    return CVARDOValueListGrid::NumberRows(
        m_troviList, kNumberColumn, "CVARDOSBusValueDlg::ReNum",
        [&](long position, const CString&) { return m_config.getValueConfigWithIndex(static_cast<int>(position)); },
        [](long, CTroviListXRow& row, CVARDOSBusInstructionValue& value) { SBusListFromRow(row, value); });
}

// A change the device record cannot hold is refused where it is made, so that what the grid
// shows and what the configuration holds never part.
bool CVARDOSBusValueDlg::TakeIfFits(const CVARDOSBusInstructionConfig& changed) {
    if (changed.GetInstructionSize() >= kRecordLimit) {
        CVARDOValueListGrid::Tell(this, IDS_VARDO_INSTRUCTION_TOO_LARGE);
        return false;
    }
    m_config = changed;
    return true;
}

bool CVARDOSBusValueDlg::AddIfFits(const CVARDOSBusInstructionValue& value) {
    CVARDOSBusInstructionConfig changed;
    changed = m_config;
    changed.ValueAdd(value);
    return TakeIfFits(changed);
}

void CVARDOSBusValueDlg::OnNewEntry(LONG, BOOL* result) {
    CVARDOValueListGrid::GuardedEvent("CVARDOSBusValueDlg::OnNewEntry", result, [&] {
        *result = FALSE;
        const int number = static_cast<int>(m_troviList.GetRowCount()) + 1;
        CVARDOSBusInstructionValue value;
        value.SetIndex(vardo::DecimalText(number));
        value.SetName(CVARDOValueListGrid::NewName(number));
        value.SetOffset("0");
        value.SetFactor("1");
        value.SetUnit(FirstUnit());
        if (!AddIfFits(value)) {
            *result = TRUE;
            return;
        }
        *result = AddEntry(m_config.getValueConfigWithIndex(number - 1)) ? TRUE : FALSE;
    });
}

void CVARDOSBusValueDlg::OnEntryCopyEnd(LONG position, BOOL* result) {
    CVARDOValueListGrid::GuardedEvent("CVARDOSBusValueDlg::OnEntryCopyEnd", result, [&] {
        CTroviListXRow row = EventRow(position, "OnEntryCopyEnd", result);
        if (!row.IsValid())
            return;
        CVARDOSBusInstructionValue value;
        value.SetIndex(vardo::DecimalText(static_cast<int>(m_troviList.GetRowCount())));
        SBusListFromRow(row, value);
        if (!AddIfFits(value)) {
            m_troviList.DeleteRow(position);
            *result = TRUE;
            return;
        }
        row.SetRowId(value.GetIndex());
        ReNum();
        if (!UpdateConfigurationState())
            vardo::LogFailure("CVARDOSBusValueDlg::OnEntryCopyEnd - Failed to update configuration state");
    });
}

bool CVARDOSBusValueDlg::RemoveAndClose(int index) {
    const int count = m_config.GetCountValues();
    if (!m_config.ValueRemove(vardo::DecimalText(index)))
        return false;
    for (int higher = index + 1; higher <= count; ++higher) {
        const CVARDOSBusInstructionValue* stored = m_config.getValueConfigWithIndex(higher - 1);
        if (stored == nullptr)
            continue;
        CVARDOSBusInstructionValue moved = *stored;
        moved.SetIndex(vardo::DecimalText(higher - 1));
        m_config.ValueRemove(vardo::DecimalText(higher));
        m_config.ValueAdd(moved);
    }
    return true;
}

void CVARDOSBusValueDlg::OnEntryDelete(LONG position, BOOL* result) {
    CVARDOValueListGrid::GuardedEvent("CVARDOSBusValueDlg::OnEntryDelete", result, [&] {
        *result = FALSE;
        CTroviListXRow row = EventRow(position, "OnEntryDelete", result);
        if (!row.IsValid())
            return;
        if (CVARDOValueListGrid::DeleteDeclined(this, result))
            return;
        if (row.GetRowId().IsEmpty()) {
            vardo::LogFailure("CVARDOSBusValueDlg::OnEntryDelete - Empty row ID");
            return;
        }
        const int index = static_cast<int>(position) + 1;
        if (!RemoveAndClose(index)) {
            vardo::LogFailure("CVARDOSBusValueDlg::OnEntryDelete - failed to remove config with ID: " +
                              vardo::DecimalText(index));
            return;
        }
        m_troviList.DeleteRow(position);
        ReNum();
        UpdateConfigurationState();
        *result = TRUE;
    });
}

void CVARDOSBusValueDlg::OnRowInserted(LONG, BOOL* result) {
    CVARDOValueListGrid::GuardedEvent("CVARDOSBusValueDlg::ReNum", result, [&] { ReNum(); });
}

void CVARDOSBusValueDlg::OnItemEditBegin(LONG position, LONG column, const VARIANT*, BOOL* result) {
    CVARDOValueListGrid::GuardedEvent("CVARDOSBusValueDlg::OnItemEditBegin", result, [&] {
        CTroviListXColumn shown = EditedColumn(position, column, result);
        if (shown.IsValid() && (column == kOffsetColumn || column == kFactorColumn))
            SBusListRealColumn(shown);
    });
}

void CVARDOSBusValueDlg::OnItemEditEnd(LONG position, LONG column, const VARIANT* value, BOOL* result) {
    CVARDOValueListGrid::GuardedEvent("CVARDOSBusValueDlg::OnItemEditEnd", result, [&] {
        CTroviListXRow row(m_troviList.GetRow(position));
        if (!row.IsValid() || value == nullptr)
            return CVARDOValueListGrid::Refuse(result, "CVARDOSBusValueDlg::OnItemEditEnd - Failed to get row");
        if (!CTroviListXColumn(m_troviList.GetColumn(column)).IsValid())
            return CVARDOValueListGrid::Refuse(result, "CVARDOSBusValueDlg::OnItemEditEnd - Failed to get column");
        const CString id = row.GetRowId();
        if (id.IsEmpty()) {
            vardo::LogFailure("CVARDOSBusValueDlg::OnItemEditEnd - Empty row ID");
            return;
        }
        CVARDOSBusInstructionConfig changed;
        changed = m_config;
        CVARDOSBusInstructionValue* edited = changed.getValueConfigWithIndex(static_cast<int>(position));
        if (edited == nullptr) {
            vardo::LogFailure("CVARDOSBusValueDlg::OnItemEditEnd - Failed to get config wit ID: " + id);
            return;
        }
        switch (column) {
        case kNameColumn:
            edited->SetName(CVARDOComValues::Text(*value));
            break;
        case kOffsetColumn:
            edited->SetOffset(SBusListNumber(CVARDOComValues::Real(*value)));
            break;
        case kFactorColumn:
            edited->SetFactor(SBusListNumber(CVARDOComValues::Real(*value)));
            break;
        case kUnitColumn:
            edited->SetUnit(CVARDOComValues::Text(*value));
            break;
        default:
            return;
        }
        if (!TakeIfFits(changed))
            *result = TRUE;
    });
}
