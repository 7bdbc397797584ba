#include "app/ui/dialogs/buses/CVARDOFieldConfigDlg.h"

#include "app/core/Guard.h"
#include "app/core/NumberText.h"
#include "app/model/instructions/CVARDOFieldInstruction.h"
#include "app/model/instructions/CVARDOFieldValueConfig.h"
#include "app/programs/CVARDOWorkTableEntry.h"
#include "app/ui/Resource.h"
#include "app/ui/controls/CTroviListXColumn.h"
#include "app/ui/controls/CTroviListXRow.h"
#include "app/ui/dialogs/buses/CVARDOFieldDlg.h"
#include "app/ui/dialogs/buses/CVARDOValueListGrid.h"
#include "app/core/CVARDOComValues.h"
#include "app/ui/framework/IVARDOProgramView.h"
#include "com/CComVariant.h"
#include "controls/grid/TroviListX_i.h"

#include <cstdlib>

namespace {

constexpr long kFieldListShares = 17;
constexpr long kFieldListColumnShares[] = {2, 5, 3, 3, 3};
constexpr long kFieldListPlaces = 3;
constexpr double kFieldListLimit = 32.7;

CString FieldListNumber(double value) {
    CString text;
    text.Format("%.3f", value);
    return text;
}

void FieldListRealColumn(CTroviListXColumn& column) {
    column.SetDataType(DataType_R8);
    column.SetColumnType(ColumnType_Required);
    column.SetDecimalPlace(kFieldListPlaces);
    column.SetMinValue(-kFieldListLimit);
    column.SetMaxValue(kFieldListLimit);
}

} // namespace

BEGIN_MESSAGE_MAP(CVARDOFieldConfigDlg, CVARDOValueListDlg)
ON_WM_DESTROY()
END_MESSAGE_MAP()

BEGIN_EVENTSINK_MAP(CVARDOFieldConfigDlg, CVARDOValueListDlg)
ON_EVENT(CVARDOFieldConfigDlg, IDC_VARDO_FIELD_CONFIG_LIST, DISPID_TROVILISTXEV_ENTRYNEW, OnNewEntry, VTS_I4 VTS_PBOOL)
ON_EVENT(CVARDOFieldConfigDlg, IDC_VARDO_FIELD_CONFIG_LIST, DISPID_TROVILISTXEV_ENTRYDELETE, OnEntryDelete,
         VTS_I4 VTS_PBOOL)
ON_EVENT(CVARDOFieldConfigDlg, IDC_VARDO_FIELD_CONFIG_LIST, DISPID_TROVILISTXEV_ROWINSERTED, OnRowInserted,
         VTS_I4 VTS_PBOOL)
ON_EVENT(CVARDOFieldConfigDlg, IDC_VARDO_FIELD_CONFIG_LIST, DISPID_TROVILISTXEV_ENTRYUPEND, OnEntryUpEnd,
         VTS_I4 VTS_PBOOL)
ON_EVENT(CVARDOFieldConfigDlg, IDC_VARDO_FIELD_CONFIG_LIST, DISPID_TROVILISTXEV_ENTRYDOWNEND, OnEntryDownEnd,
         VTS_I4 VTS_PBOOL)
ON_EVENT(CVARDOFieldConfigDlg, IDC_VARDO_FIELD_CONFIG_LIST, DISPID_TROVILISTXEV_ENTRYCOPYEND, OnEntryCopyEnd,
         VTS_I4 VTS_PBOOL)
ON_EVENT(CVARDOFieldConfigDlg, IDC_VARDO_FIELD_CONFIG_LIST, DISPID_TROVILISTXEV_ITEMEDITBEGIN, OnItemEditBegin,
         VTS_I4 VTS_I4 VTS_VARIANT VTS_PBOOL)
ON_EVENT(CVARDOFieldConfigDlg, IDC_VARDO_FIELD_CONFIG_LIST, DISPID_TROVILISTXEV_ITEMEDITEND, OnItemEditEnd,
         VTS_I4 VTS_I4 VTS_VARIANT VTS_PBOOL)
END_EVENTSINK_MAP()

CVARDOFieldConfigDlg::CVARDOFieldConfigDlg(CWnd* pParent)
    : CVARDOValueListDlg(IDD, pParent, "CVARDOFieldConfigDlg", IDC_VARDO_FIELD_CONFIG_LIST, kFieldListColumnShares,
                         kFieldListShares),
      m_pFieldDlg(dynamic_cast<CVARDOFieldDlg*>(pParent)) {}

CVARDOFieldConfigDlg::~CVARDOFieldConfigDlg() = default;

BOOL CVARDOFieldConfigDlg::OnInitDialog() {
    return vardo::Guarded("CVARDOFieldConfigDlg::OnInitDialog", FALSE, [&]() -> BOOL {
        CVARDOValueListDlg::OnInitDialog();
        if (m_pFieldDlg == nullptr) {
            vardo::LogFailure("CVARDOFieldConfigDlg::OnInitDialog - Failed to get parent dialog");
            return FALSE;
        }
        if (!Initialize() || !InitListCtrl()) {
            vardo::LogFailure("CVARDOFieldConfigDlg::OnInitDialog - Failed to initialize dialog");
            return FALSE;
        }
        CVARDOValueListGrid::SetLanguage(m_troviList, m_pApp, "CVARDOFieldConfigDlg::OnInitDialog");
        if (!InitValues()) {
            vardo::LogFailure("CVARDOFieldConfigDlg::OnInitDialog - Failed to initialize dialog values");
            return FALSE;
        }
        AnchorControls({}, "VARDOFieldConfigDlg");
        return TRUE;
    });
}

bool CVARDOFieldConfigDlg::InitListCtrl() {
    const long* share = kFieldListColumnShares;
    const CVARDOValueListGrid::Column columns[] = {
        {IDS_VARDO_NUMBER, share[0], DataType_BStr, ColumnType_Readonly | ColumnType_Fixedwidth, nullptr},
        {IDS_VARDO_COLUMN_NAME, share[1], DataType_BStr, ColumnType_Required, nullptr},
        {IDS_VARDO_COLUMN_UNIT, share[2], DataType_StrictOption, ColumnType_Required, &m_arrUnits},
        {IDS_VARDO_OFFSET, share[3], DataType_R8, ColumnType_Required, nullptr},
        {IDS_VARDO_IO24_COLUMN_FACTOR, share[4], DataType_R8, ColumnType_Required, nullptr},
    };
    if (!CVARDOValueListGrid::InsertColumns(m_troviList, columns, kFieldListShares, false,
                                            "CVARDOFieldConfigDlg::InitListCtrl"))
        return false;
    for (long position : {kOffsetColumn, kFactorColumn}) {
        CTroviListXColumn column(m_troviList.GetColumn(position));
        if (!column.IsValid()) {
            vardo::LogFailure(position == kOffsetColumn
                                  ? "CVARDOFieldConfigDlg::InitListCtrl - Failed to get offset column"
                                  : "CVARDOFieldConfigDlg::InitListCtrl - Failed to get factor column");
            return false;
        }
        FieldListRealColumn(column);
    }
    return true;
}

bool CVARDOFieldConfigDlg::InitValues() {
    auto* field = m_pEntry != nullptr ? dynamic_cast<CVARDOFieldInstruction*>(m_pEntry->GetInstruction()) : nullptr;
    if (field == nullptr || m_pView == nullptr) {
        vardo::LogFailure(m_pEntry == nullptr ? "CVARDOFieldConfigDlg::InitValues - Invalid entry"
                                              : "CVARDOFieldConfigDlg::InitValues - Invalid field instruction");
        return false;
    }
    RemoveAllValuesConfig();
    for (int position = 1; position <= m_pFieldDlg->GetValuesConfigCount(); ++position) {
        CVARDOFieldValueConfig* config = m_pFieldDlg->GetValueConfigWithIndex(position);
        if (config == nullptr)
            continue;
        CVARDOFieldValueConfig* copy =
            m_values.Keep(std::unique_ptr<CVARDOFieldValueConfig>(m_pView->GetCloneFieldValueConfig(config)));
        if (copy == nullptr || !AddEntry(*copy))
            return false;
    }
    if (m_troviList.GetRowCount() > 3)
        m_troviList.SetSelectedRow(0);
    return true;
}

bool CVARDOFieldConfigDlg::AddEntry(const CVARDOFieldValueConfig& config) {
    CTroviListXRow row = CTroviListXRow::AppendTo(m_troviList);
    if (!row.IsValid()) {
        vardo::LogFailure("CVARDOFieldConfigDlg::AddEntry - Failed to create item");
        return false;
    }
    row.SetRowId(config.GetId());
    for (long position : {kOffsetColumn, kFactorColumn}) {
        CTroviListXColumn column(m_troviList.GetColumn(position));
        if (column.IsValid())
            column.SetDecimalPlace(kFieldListPlaces);
    }
    row.SetValue(kNumberColumn, CComVariant(static_cast<LPCSTR>(config.GetIndex())));
    row.SetValue(kNameColumn, CComVariant(static_cast<LPCSTR>(config.GetName())));
    row.SetValue(kUnitColumn, CComVariant(static_cast<LPCSTR>(config.GetUnit())));
    row.SetValue(kOffsetColumn, CComVariant(std::atof(config.GetOffset())));
    row.SetValue(kFactorColumn, CComVariant(std::atof(config.GetFactor())));
    return true;
}

int CVARDOFieldConfigDlg::GetEntrySize(const CVARDOFieldValueConfig& config) {
    return config.GetName().GetLength() + 6;
}

int CVARDOFieldConfigDlg::GetCurrentConfigSize() const {
    int size = m_nBaseLength + 10;
    for (const auto& [key, config] : m_values)
        size += GetEntrySize(*config);
    return size;
}

bool CVARDOFieldConfigDlg::ReNum() {
    for (long position = 0; position < m_troviList.GetRowCount(); ++position) {
        CTroviListXRow row(m_troviList.GetRow(position));
        CVARDOFieldValueConfig* config = RowConfig(row, "CVARDOFieldConfigDlg::ReNum");
        if (config == nullptr)
            return false;
        row.SetValue(kNumberColumn, CComVariant(static_cast<int>(position + 1)));
        config->SetIndex(vardo::DecimalText(static_cast<int>(position + 1)));
    }
    return true;
}

CVARDOFieldValueConfig* CVARDOFieldConfigDlg::RowConfig(const CTroviListXRow& row, const char* where) const {
    const CString id = CVARDOValueListGrid::RowId(row, where);
    if (id.IsEmpty())
        return nullptr;
    CVARDOFieldValueConfig* config = GetValueConfigWithId(id);
    if (config == nullptr)
        vardo::LogFailure(CString(where) + " - Invalid config data");
    return config;
}

void CVARDOFieldConfigDlg::ShowNoRoom() {
    CVARDOValueListGrid::Tell(this, IDS_VARDO_STORAGE_LIMITED);
}

void CVARDOFieldConfigDlg::OnNewEntry(LONG, BOOL* result) {
    CVARDOValueListGrid::GuardedEvent("CVARDOFieldConfigDlg::OnNewEntry", result, [&] {
        *result = FALSE;
        const int number = static_cast<int>(m_troviList.GetRowCount()) + 1;
        auto config = std::make_unique<CVARDOFieldValueConfig>();
        config->SetIndex(vardo::DecimalText(number));
        config->SetName(CVARDOValueListGrid::NewName(number));
        config->SetUnit(FirstUnit());
        config->SetOffset(FieldListNumber(0.0));
        config->SetFactor(FieldListNumber(1.0));
        if (GetCurrentConfigSize() + GetEntrySize(*config) > kMaxConfigSize) {
            ShowNoRoom();
            *result = TRUE;
            return;
        }
        *result = AddEntry(*m_values.Keep(std::move(config))) ? TRUE : FALSE;
    });
}

// The grid has appended the copy already; one that leaves no room goes again.
void CVARDOFieldConfigDlg::OnEntryCopyEnd(LONG position, BOOL* result) {
    CVARDOValueListGrid::GuardedEvent("CVARDOFieldConfigDlg::OnEntryCopyEnd", result, [&] {
        CTroviListXRow row = EventRow(position, "OnEntryCopyEnd", result);
        if (!row.IsValid())
            return;
        auto config = std::make_unique<CVARDOFieldValueConfig>();
        config->SetIndex(row.GetValue(kNumberColumn));
        config->SetName(row.GetValue(kNameColumn));
        config->SetUnit(row.GetValue(kUnitColumn));
        CString number;
        number.Format("%f", CVARDOComValues::Real(row.GetCell(kOffsetColumn)));
        config->SetOffset(number);
        number.Format("%f", CVARDOComValues::Real(row.GetCell(kFactorColumn)));
        config->SetFactor(number);
        row.SetRowId(config->GetId());
        if (GetCurrentConfigSize() + GetEntrySize(*config) > kMaxConfigSize) {
            m_troviList.DeleteRow(position);
            ReNum();
            ShowNoRoom();
            *result = TRUE;
            return;
        }
        m_values.Keep(std::move(config));
        ReNum();
    });
}

void CVARDOFieldConfigDlg::OnEntryDelete(LONG position, BOOL* result) {
    CVARDOValueListGrid::GuardedEvent("CVARDOFieldConfigDlg::OnEntryDelete", result, [&] {
        *result = FALSE;
        if (CVARDOValueListGrid::DeleteDeclined(this, result))
            return;
        CTroviListXRow row(m_troviList.GetRow(position));
        CVARDOFieldValueConfig* config = RowConfig(row, "CVARDOFieldConfigDlg::OnEntryDelete");
        if (config == nullptr || !RemoveValuesConfigWithId(config->GetId()))
            return;
        m_troviList.DeleteRow(position);
        ReNum();
        *result = TRUE;
    });
}

void CVARDOFieldConfigDlg::OnItemEditBegin(LONG position, LONG column, const VARIANT*, BOOL* result) {
    CVARDOValueListGrid::GuardedEvent("CVARDOFieldConfigDlg::OnItemEditBegin", result, [&] {
        CTroviListXColumn shown = EditedColumn(position, column, result);
        if (shown.IsValid() && (column == kOffsetColumn || column == kFactorColumn))
            FieldListRealColumn(shown);
    });
}

void CVARDOFieldConfigDlg::OnItemEditEnd(LONG position, LONG column, const VARIANT* value, BOOL* result) {
    CVARDOValueListGrid::GuardedEvent("CVARDOFieldConfigDlg::OnItemEditEnd", result, [&] {
        CTroviListXRow row(m_troviList.GetRow(position));
        if (!row.IsValid() || value == nullptr)
            return CVARDOValueListGrid::Refuse(result, "CVARDOFieldConfigDlg::OnItemEditEnd - Failed to get row");
        CVARDOFieldValueConfig* config = RowConfig(row, "CVARDOFieldConfigDlg::OnItemEditEnd");
        if (config == nullptr)
            return;
        const CString text = CVARDOComValues::Text(*value);
        switch (column) {
        case kNameColumn:
            if (GetCurrentConfigSize() + text.GetLength() - config->GetName().GetLength() > kMaxConfigSize) {
                CVARDOValueListGrid::Tell(this, IDS_VARDO_NAME_SHORTENED);
                *result = TRUE;
                return;
            }
            config->SetName(text);
            break;
        case kUnitColumn:
            config->SetUnit(text);
            break;
        case kOffsetColumn:
            config->SetOffset(FieldListNumber(CVARDOComValues::Real(*value)));
            break;
        case kFactorColumn:
            config->SetFactor(FieldListNumber(CVARDOComValues::Real(*value)));
            break;
        default:
            break;
        }
    });
}

// Every copy for the editor is made before its records are touched: a copy that fails leaves
// the editor's values as they were and the dialog open, instead of a partial list reported as
// accepted.
void CVARDOFieldConfigDlg::OnOK() {
    vardo::Guarded("CVARDOFieldConfigDlg::OnOK", [&] {
        if (m_pFieldDlg == nullptr) {
            vardo::LogFailure("CVARDOFieldConfigDlg::OnOK - Invalid field dialog");
            return;
        }
        CVARDOFieldDlg::ValueCopies copies;
        const auto clone = [&](CVARDOFieldValueConfig& config) {
            return m_pView != nullptr ? m_pView->GetCloneFieldValueConfig(&config) : nullptr;
        };
        if (!m_values.CopyAll(clone, copies)) {
            vardo::LogFailure("CVARDOFieldConfigDlg::OnOK - Failed to copy the value configs");
            return;
        }
        m_pFieldDlg->TakeValuesConfig(std::move(copies));
        EndDialog(IDOK);
    });
}

void CVARDOFieldConfigDlg::OnDestroy() {
    RemoveAllValuesConfig();
    CVARDOValueListDlg::OnDestroy();
}
