#include "app/ui/dialogs/buses/CVARDOLONBusDlg.h"

#include "afxwin/dialogs/CDataExchange.h"
#include "app/core/Guard.h"
#include "app/core/NumberText.h"
#include "app/core/Vocabulary.h"
#include "app/ui/Resource.h"
#include "app/ui/controls/CTroviListXColumn.h"
#include "app/ui/controls/CTroviListXRow.h"
#include "app/ui/dialogs/buses/CVARDOBusEditorRules.h"
#include "app/ui/dialogs/bustests/CVARDONeuronIdDlg.h"
#include "app/ui/dialogs/buses/CVARDOValueListGrid.h"
#include "app/core/CVARDOComValues.h"
#include "app/ui/framework/IVARDODocument.h"
#include "app/ui/framework/IVARDOProgramView.h"
#include "com/CComVariant.h"
#include "controls/grid/TroviListX_i.h"

#include <cstdlib>

namespace {

constexpr long kLonShares = 17;
constexpr long kLonNameLimit = 10;
constexpr int kLonRecordLimit = 255;

} // namespace

BEGIN_MESSAGE_MAP(CVARDOLONBusDlg, CVARDOInstructionEditorDlg)
ON_WM_DESTROY()
ON_EN_CHANGE(IDC_VARDO_LON_NEURON_ID, OnChangeEditNeuronId)
ON_BN_CLICKED(IDC_VARDO_LON_LAST_ID, OnButtonLastId)
END_MESSAGE_MAP()

BEGIN_EVENTSINK_MAP(CVARDOLONBusDlg, CVARDOInstructionEditorDlg)
ON_EVENT(CVARDOLONBusDlg, IDC_VARDO_LON_LIST, DISPID_TROVILISTXEV_ENTRYNEW, OnNewEntry, VTS_I4 VTS_PBOOL)
ON_EVENT(CVARDOLONBusDlg, IDC_VARDO_LON_LIST, DISPID_TROVILISTXEV_ENTRYDELETE, OnEntryDelete, VTS_I4 VTS_PBOOL)
ON_EVENT(CVARDOLONBusDlg, IDC_VARDO_LON_LIST, DISPID_TROVILISTXEV_ROWINSERTED, OnRowInserted, VTS_I4 VTS_PBOOL)
ON_EVENT(CVARDOLONBusDlg, IDC_VARDO_LON_LIST, DISPID_TROVILISTXEV_ENTRYUPEND, OnEntryUpEnd, VTS_I4 VTS_PBOOL)
ON_EVENT(CVARDOLONBusDlg, IDC_VARDO_LON_LIST, DISPID_TROVILISTXEV_ENTRYDOWNEND, OnEntryDownEnd, VTS_I4 VTS_PBOOL)
ON_EVENT(CVARDOLONBusDlg, IDC_VARDO_LON_LIST, DISPID_TROVILISTXEV_ITEMEDITBEGIN, OnItemEditBegin,
         VTS_I4 VTS_I4 VTS_VARIANT VTS_PBOOL)
ON_EVENT(CVARDOLONBusDlg, IDC_VARDO_LON_LIST, DISPID_TROVILISTXEV_ITEMEDITEND, OnItemEditEnd,
         VTS_I4 VTS_I4 VTS_VARIANT VTS_PBOOL)
END_EVENTSINK_MAP()

CVARDOLONBusDlg::CVARDOLONBusDlg(CWnd* pParent) : CVARDOInstructionEditorDlg(IDD, pParent, "CVARDOLONBusDlg") {
    Create(IDD, pParent);
}

void CVARDOLONBusDlg::DoDataExchange(CDataExchange* pDX) {
    CVARDOInstructionEditorDlg::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_VARDO_LON_LIST, m_troviList);
}

BOOL CVARDOLONBusDlg::OnInitDialog() {
    return vardo::Guarded("CVARDOLONBusDlg::OnInitDialog", FALSE, [&]() -> BOOL {
        if (!CVARDOInstructionEditorDlg::OnInitDialog())
            return FALSE;
        if (!InitListCtrl()) {
            LogEditorFailure("OnInitDialog", "Failed to initialize list control");
            return FALSE;
        }
        return TRUE;
    });
}

// The grid's language, then the SNVT names the type column offers.
BOOL CVARDOLONBusDlg::Initialize() {
    CVARDOValueListGrid::SetLanguage(m_troviList, m_pApp, "CVARDOLONBusDlg::OnInitDialog");
    if (m_pDoc == nullptr) {
        LogEditorFailure("Initialize", "Invalid main document");
        return FALSE;
    }
    CComPtr<IVardo> vardo = m_pDoc->getVardo();
    if (!vardo || !CVARDOValueListGrid::ListNames(*vardo, &IVardo::GetAllSNVTs, m_arrSnvtNames)) {
        LogEditorFailure("Initialize", "Failed to get vardo interface");
        return FALSE;
    }
    return TRUE;
}

bool CVARDOLONBusDlg::InitListCtrl() {
    m_troviList.SetButtonCopy(FALSE);
    const CVARDOValueListGrid::Column columns[] = {
        {IDS_VARDO_NUMBER, 2, DataType_BStr, ColumnType_Readonly | ColumnType_Fixedwidth, nullptr},
        {IDS_VARDO_HKV_INDEX, 2, DataType_I2, ColumnType_Required, nullptr},
        {IDS_VARDO_TYPE, 6, DataType_StrictOption, ColumnType_Required, &m_arrSnvtNames},
        {IDS_VARDO_COLUMN_NAME, 0, DataType_BStr, ColumnType_Required, nullptr},
    };
    if (!CVARDOValueListGrid::InsertColumns(m_troviList, columns, kLonShares, true, "CVARDOLONBusDlg::InitListCtrl"))
        return false;
    CTroviListXColumn index(m_troviList.GetColumn(kIndexColumn));
    CTroviListXColumn name(m_troviList.GetColumn(kNameColumn));
    if (!index.IsValid() || !name.IsValid())
        return false;
    index.SetDataType(DataType_I2);
    index.SetMinValue(0);
    index.SetMaxValue(CVARDOLONBusInstruction::kHighestIndex);
    name.SetMaxValue(kLonNameLimit);
    return true;
}

BOOL CVARDOLONBusDlg::UpdateEditField() {
    return vardo::Guarded("CVARDOLONBusDlg::UpdateEditField", FALSE, [&]() -> BOOL {
        if (!LoadValueList([&] { return InitValues(); }, [&] { return InitValuesConfig(); }))
            return FALSE;
        return TRUE;
    });
}

bool CVARDOLONBusDlg::InitValues() {
    if (m_bInitialized)
        return true;
    m_pInstruction = EntryInstruction<CVARDOLONBusInstruction>("Failed to get LON-Bus instruction");
    if (m_pInstruction == nullptr)
        return false;
    m_strNeuronId = m_pInstruction->GetNeuronId();
    SetDlgItemText(IDC_VARDO_LON_NEURON_ID, m_strNeuronId);
    GetDlgItem(IDC_VARDO_LON_LAST_ID)->EnableWindow(m_pDoc != nullptr && m_pDoc->IsDeviceConnected());
    m_bInitialized = true;
    return true;
}

bool CVARDOLONBusDlg::InitValuesConfig() {
    m_values.Clear();
    if (m_pView == nullptr)
        return false;
    for (int position = 0; position < m_pInstruction->GetValueConfigCount(); ++position) {
        CVARDOLONBusValueConfig* stored = m_pInstruction->GetValueConfigFromPosition(vardo::DecimalText(position));
        if (stored == nullptr)
            continue;
        AddEntry(m_values.Keep(std::unique_ptr<CVARDOLONBusValueConfig>(m_pView->GetCloneLONBusValueConfig(stored))));
    }
    return true;
}

bool CVARDOLONBusDlg::AddEntry(const CVARDOLONBusValueConfig* config) {
    if (config == nullptr) {
        LogEditorFailure("AddEntry", "Invalid config data");
        return false;
    }
    CTroviListXRow row = CTroviListXRow::AppendTo(m_troviList);
    if (!row.IsValid()) {
        LogEditorFailure("AddEntry", "Failed to create item");
        return false;
    }
    row.SetRowId(config->GetId());
    row.SetValue(kNumberColumn, CComVariant(static_cast<LPCSTR>(vardo::DecimalText(m_troviList.GetRowCount()))));
    row.SetValue(kIndexColumn, CComVariant(static_cast<short>(std::atoi(config->GetIndex()))));
    row.SetValue(kTypeColumn, CComVariant(static_cast<LPCSTR>(config->GetSnvtType())));
    row.SetValue(kNameColumn, CComVariant(static_cast<LPCSTR>(config->GetName())));
    return true;
}

void CVARDOLONBusDlg::OnChangeEditNeuronId() {
    vardo::Guarded("CVARDOLONBusDlg::OnChangeEditNeuronId", [&] {
        if (!m_bInitialized)
            return;
        GetDlgItemText(IDC_VARDO_LON_NEURON_ID, m_strNeuronId);
        if (m_pInstruction != nullptr) {
            CString trimmed = m_strNeuronId;
            m_pInstruction->SetNeuronId(trimmed.Trim());
        }
    });
}

BOOL CVARDOLONBusDlg::ReadEditField() {
    return vardo::Guarded("CVARDOLONBusDlg::ReadEditField", FALSE, [&]() -> BOOL {
        OnChangeEditNeuronId();
        if (!SetValuesConfig()) {
            LogEditorFailure("ReadEditField", "Failed to set values config");
            return FALSE;
        }
        return TRUE;
    });
}

// An empty list empties the instruction too, as the field bus editor's does: the user deleted
// every value, and keeping the old ones would send what the list no longer shows.
bool CVARDOLONBusDlg::SetValuesConfig() {
    if (m_pInstruction == nullptr || m_pView == nullptr)
        return false;
    m_pInstruction->RemoveAllValueConfigs();
    for (const auto& [id, config] : m_values) {
        if (config == nullptr) {
            LogEditorFailure("SetValuesConfig", "Failed to get entry from map");
            return false;
        }
        m_pInstruction->AddValueConfig(m_pView->GetCloneLONBusValueConfig(config.get()));
    }
    return true;
}

BOOL CVARDOLONBusDlg::TestProperty() {
    return vardo::Guarded("CVARDOLONBusDlg::TestProperty", FALSE, [&]() -> BOOL {
        GetDlgItemText(IDC_VARDO_LON_NEURON_ID, m_strNeuronId);
        m_strNeuronId.Trim();
        if (CVARDOBusEditorRules::IsValidNeuronId(m_strNeuronId))
            return TRUE;
        CVARDOValueListGrid::Tell(this, IDS_VARDO_INVALID_NEURON_ID);
        return FALSE;
    });
}

void CVARDOLONBusDlg::OnButtonLastId() {
    vardo::Guarded("CVARDOLONBusDlg::OnButtonLastId", [&] {
        if (m_pDoc == nullptr || !m_pDoc->IsDeviceConnected()) {
            GetDlgItem(IDC_VARDO_LON_LAST_ID)->EnableWindow(FALSE);
            LogEditorFailure("OnButtonLastId", "Invalid connection");
            return;
        }
        CVARDONeuronIdDlg last(this);
        if (last.DoModal() != IDOK)
            return;
        m_strNeuronId = last.m_strNeuronId;
        SetDlgItemText(IDC_VARDO_LON_NEURON_ID, m_strNeuronId);
    });
}

void CVARDOLONBusDlg::OnOK() {
    EnterAfter([&] { ReadEditField(); });
}

CVARDOLONBusValueConfig* CVARDOLONBusDlg::GetValueConfigWithId(const CString& id) const {
    return m_values.WithId(id);
}

bool CVARDOLONBusDlg::RemoveValuesConfigWithId(const CString& id) {
    return m_values.RemoveNoCase(id);
}

CString CVARDOLONBusDlg::RowId(long position, const char* where) {
    return CVARDOValueListGrid::RowId(CTroviListXRow(m_troviList.GetRow(position)),
                                      vardo::Where(m_className, where));
}

bool CVARDOLONBusDlg::IsPossibleLength() {
    const long rows = m_troviList.GetRowCount();
    int total = 2 * static_cast<int>(rows) + 11;
    for (long position = 0; position < rows; ++position) {
        CTroviListXRow row(m_troviList.GetRow(position));
        if (!row.IsValid()) {
            LogEditorFailure("IsPossibleLength", "Failed to get row");
            return false;
        }
        total += row.GetValue(kNameColumn).GetLength() + 1;
    }
    return total < kLonRecordLimit;
}

bool CVARDOLONBusDlg::ReNum() {
    for (long position = 0; position < m_troviList.GetRowCount(); ++position) {
        const CString id = RowId(position, "ReNum");
        CVARDOLONBusValueConfig* config = id.IsEmpty() ? nullptr : GetValueConfigWithId(id);
        if (config == nullptr) {
            if (!id.IsEmpty())
                LogEditorFailure("ReNum", "Failed to get config with ID: " + id);
            return false;
        }
        CTroviListXRow(m_troviList.GetRow(position))
            .SetValue(kNumberColumn, CComVariant(static_cast<int>(position + 1)));
        config->SetPosition(vardo::DecimalText(static_cast<int>(position)));
    }
    return true;
}

void CVARDOLONBusDlg::OnNewEntry(LONG, BOOL* result) {
    CVARDOValueListGrid::GuardedEvent("CVARDOLONBusDlg::OnNewEntry", result, [&] {
        *result = FALSE;
        const long rows = m_troviList.GetRowCount();
        if (rows >= kMostRows) {
            CVARDOValueListGrid::Tell(this, IDS_VARDO_NO_ROOM);
            *result = TRUE;
            return;
        }
        if (m_arrSnvtNames.GetSize() == 0) {
            LogEditorFailure("OnNewEntry", "No SNVT names to give the new value a type");
            return;
        }
        auto config = std::make_unique<CVARDOLONBusValueConfig>();
        const CString position = vardo::DecimalText(static_cast<int>(rows));
        config->SetPosition(position);
        config->SetIndex("0");
        config->SetSnvtType(m_arrSnvtNames.GetAt(0));
        config->SetName(vardo::LoadText(IDS_VARDO_UNNAMED) + position);
        const CString id = config->GetId();
        *result = AddEntry(m_values.Keep(std::move(config))) ? TRUE : FALSE;
        if (!IsPossibleLength()) {
            m_troviList.DeleteRow(rows);
            RemoveValuesConfigWithId(id);
            *result = FALSE;
        }
    });
}

void CVARDOLONBusDlg::OnEntryDelete(LONG position, BOOL* result) {
    CVARDOValueListGrid::GuardedEvent("CVARDOLONBusDlg::OnEntryDelete", result, [&] {
        *result = FALSE;
        if (CVARDOValueListGrid::DeleteDeclined(this, result))
            return;
        const CString id = RowId(position, "OnEntryDelete");
        if (id.IsEmpty())
            return;
        if (!RemoveValuesConfigWithId(id)) {
            LogEditorFailure("OnEntryDelete", "Failed to get config with ID: " + id);
            return;
        }
        m_troviList.DeleteRow(position);
        ReNum();
        *result = TRUE;
    });
}

void CVARDOLONBusDlg::OnRowInserted(LONG, BOOL* result) {
    CVARDOValueListGrid::GuardedEvent("CVARDOLONBusDlg::OnRowInserted", result, [&] {
        if (m_troviList.GetRowCount() < kMostRows)
            ReNum();
    });
}

void CVARDOLONBusDlg::OnEntryUpEnd(LONG, BOOL* result) {
    CVARDOValueListGrid::GuardedEvent("CVARDOLONBusDlg::OnEntryUpEnd", result, [&] { ReNum(); });
}

void CVARDOLONBusDlg::OnEntryDownEnd(LONG, BOOL* result) {
    CVARDOValueListGrid::GuardedEvent("CVARDOLONBusDlg::OnEntryDownEnd", result, [&] { ReNum(); });
}

void CVARDOLONBusDlg::OnItemEditBegin(LONG position, LONG column, const VARIANT*, BOOL* result) {
    CVARDOValueListGrid::GuardedEvent("CVARDOLONBusDlg::OnItemEditBegin", result, [&] {
        if (!CTroviListXRow(m_troviList.GetRow(position)).IsValid()) {
            LogEditorFailure("OnItemEditBegin", "Failed to get row");
            *result = FALSE;
            return;
        }
        if (column != kNameColumn)
            return;
        CTroviListXColumn name(m_troviList.GetColumn(column));
        if (!name.IsValid()) {
            LogEditorFailure("OnItemEditBegin", "Failed to get column");
            *result = FALSE;
            return;
        }
        name.SetMaxValue(kLonNameLimit);
    });
}

void CVARDOLONBusDlg::OnItemEditEnd(LONG position, LONG column, const VARIANT* value, BOOL* result) {
    CVARDOValueListGrid::GuardedEvent("CVARDOLONBusDlg::OnItemEditEnd", result, [&] {
        if (!CTroviListXRow(m_troviList.GetRow(position)).IsValid() || value == nullptr) {
            LogEditorFailure("OnItemEditEnd", "Failed to get row");
            *result = FALSE;
            return;
        }
        const CString id = RowId(position, "OnItemEditEnd");
        CVARDOLONBusValueConfig* config = id.IsEmpty() ? nullptr : GetValueConfigWithId(id);
        if (config == nullptr) {
            if (!id.IsEmpty())
                LogEditorFailure("OnItemEditEnd", "Failed to get config with ID: " + id);
            return;
        }
        switch (column) {
        case kIndexColumn:
            config->SetIndex(vardo::DecimalText(static_cast<short>(CVARDOComValues::Number(*value))));
            break;
        case kTypeColumn:
            config->SetSnvtType(CVARDOComValues::Text(*value));
            break;
        case kNameColumn:
            config->SetName(CVARDOComValues::Text(*value));
            break;
        default:
            break;
        }
    });
}

void CVARDOLONBusDlg::OnDestroy() {
    m_values.Clear();
    m_arrSnvtNames.RemoveAll();
    CVARDOInstructionEditorDlg::OnDestroy();
}
