#include "app/ui/dialogs/buses/CVARDOIO24CounterDlg.h"

#include "afxwin/dialogs/CDataExchange.h"
#include "afxwin/window/WaitCursor.h"
#include "app/core/Guard.h"
#include "app/core/NumberText.h"
#include "app/model/CVARDOCalibrationCollection.h"
#include "app/model/CVARDOIO24CounterCollection.h"
#include "app/model/CVARDOTroviBox.h"
#include "app/model/instructions/CVARDOIO24CounterInstruction.h"
#include "app/ui/Resource.h"
#include "app/ui/controls/CTroviListXColumn.h"
#include "app/ui/controls/CTroviListXRow.h"
#include "app/ui/dialogs/buses/CVARDOValueListGrid.h"
#include "app/core/CVARDOComValues.h"
#include "com/CComVariant.h"
#include "controls/grid/TroviListX_i.h"

namespace {

enum IO24CounterColumn : long { kCounterInputColumn, kCounterFlashColumn, kCounterNameColumn, kCounterUnitColumn };
constexpr long kCounterColumnShares = 16;
constexpr double kCounterNameLength = 8;

constexpr CVARDOValueListGrid::Column kCounterColumns[] = {
    {IDS_VARDO_IO24_COLUMN_INPUT, 3, DataType_BStr, ColumnType_Readonly | ColumnType_Fixedwidth, nullptr},
    {IDS_VARDO_IO24_COLUMN_FLASH, 4, DataType_Bool, ColumnType_Required | ColumnType_Fixedwidth, nullptr},
    {IDS_VARDO_IO24_COLUMN_NAME, 4, DataType_BStr, ColumnType_Required, nullptr},
    {IDS_VARDO_IO24_COLUMN_UNIT, 5, DataType_BStr, ColumnType_Readonly | ColumnType_Required, nullptr},
};

CString Trimmed(CString text) {
    text.Trim();
    return text;
}

} // namespace

CVARDOIO24CounterDlg::CVARDOIO24CounterDlg(CWnd* pParent)
    : CVARDOInstructionEditorDlg(IDD, pParent, "CVARDOIO24CounterDlg") {
    Create(IDD, pParent);
}

void CVARDOIO24CounterDlg::DoDataExchange(CDataExchange* pDX) {
    CVARDOInstructionEditorDlg::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_VARDO_IO24_COUNTER_LIST, m_list);
}

BOOL CVARDOIO24CounterDlg::OnInitDialog() {
    if (!CVARDOInstructionEditorDlg::OnInitDialog())
        return FALSE;
    CVARDOValueListGrid::SetLanguage(m_list, m_pApp, "CVARDOIO24CounterDlg::OnInitDialog");
    return TRUE;
}

BOOL CVARDOIO24CounterDlg::UpdateEditField() {
    return vardo::Guarded("CVARDOIO24CounterDlg::UpdateEditField", FALSE, [&]() -> BOOL {
        if (m_bFilled)
            return TRUE;
        TakeConnectedDevice();
        if (!InitValues()) {
            LogEditorFailure("UpdateEditField", "Failed to init values");
            return FALSE;
        }
        if (!InitListCtrl()) {
            LogEditorFailure("UpdateEditField", "Failed to initialise list control");
            return FALSE;
        }
        if (!FillListCtrl()) {
            LogEditorFailure("UpdateEditField", "Failed to fill list control");
            return FALSE;
        }
        m_bFilled = true;
        return TRUE;
    });
}

// The connected device's counter settings give the units; without a device they stay as stored.
bool CVARDOIO24CounterDlg::InitValues() {
    m_pInstruction = EntryInstruction<CVARDOIO24CounterInstruction>("Invalid ve24 counter instruction");
    if (m_pInstruction == nullptr)
        return false;
    if (m_device.get() == nullptr)
        return true;
    CVARDOCalibrationCollection* calibration = m_device->GetCalibrationCollection();
    CVARDOIO24CounterCollection* deviceCounters =
        calibration != nullptr ? calibration->GetVE24CounterCollection() : nullptr;
    if (deviceCounters == nullptr)
        return true;
    for (int position = 0; position < CVARDOIO24CounterCollection::kCount; ++position) {
        CVARDOIO24Counter* counter = m_pInstruction->GetCounterAt(position);
        const CVARDOIO24Counter* deviceCounter = deviceCounters->GetVE24CounterWitIndex(vardo::DecimalText(position));
        if (counter != nullptr && deviceCounter != nullptr)
            counter->SetUnit(deviceCounter->GetUnit());
    }
    return true;
}

bool CVARDOIO24CounterDlg::InitListCtrl() {
    if (!CVARDOValueListGrid::InsertColumns(m_list, kCounterColumns, kCounterColumnShares, false,
                                            "CVARDOIO24CounterDlg::InitListCtrl"))
        return false;
    CTroviListXColumn(m_list.GetColumn(kCounterNameColumn)).SetMaxValue(kCounterNameLength);
    return true;
}

bool CVARDOIO24CounterDlg::FillListCtrl() {
    CWaitCursor wait;
    m_list.DeleteAll();
    for (int position = 0; position < CVARDOIO24CounterCollection::kCount; ++position) {
        CString index = vardo::DecimalText(position);
        CString id, name, unit;
        bool flash = false;
        if (const CVARDOIO24Counter* counter = GetCounterAt(position)) {
            index = counter->GetIndex();
            id = counter->GetId();
            name = counter->GetName();
            unit = counter->GetUnit();
            flash = counter->IsFlash();
        }
        CTroviListXRow row = CTroviListXRow::AppendTo(m_list);
        if (!row.IsValid()) {
            LogEditorFailure("FillListCtrl", "Failed to create item");
            return false;
        }
        row.SetRowId(id);
        row.SetValue(kCounterInputColumn, CComVariant(static_cast<LPCSTR>(index)));
        row.SetValue(kCounterFlashColumn, CComVariant(flash));
        row.SetValue(kCounterNameColumn, CComVariant(static_cast<LPCSTR>(name)));
        row.SetValue(kCounterUnitColumn, CComVariant(static_cast<LPCSTR>(unit)));
    }
    m_list.Invalidate();
    return true;
}

CVARDOIO24Counter* CVARDOIO24CounterDlg::GetCounterAt(int position) const {
    if (m_pInstruction == nullptr) {
        LogEditorFailure("GetCounterAt", "Invalid counter instruction");
        return nullptr;
    }
    return m_pInstruction->GetCounterAt(position);
}

// Every counter's INDEX becomes its row's position, whatever the grid showed.
BOOL CVARDOIO24CounterDlg::ReadEditField() {
    return vardo::Guarded("CVARDOIO24CounterDlg::ReadEditField", FALSE, [&]() -> BOOL {
        const long rows = m_list.GetRowCount();
        for (long position = 0; position < rows; ++position) {
            CTroviListXRow row(m_list.GetRow(position));
            if (!row.IsValid()) {
                LogEditorFailure("ReadEditField", "Failed to get row with index: " + vardo::DecimalText(position));
                return FALSE;
            }
            const bool flash = CVARDOComValues::Number(row.GetCell(kCounterFlashColumn)) != 0;
            const CString name = CVARDOComValues::Text(row.GetCell(kCounterNameColumn));
            const CString unit = CVARDOComValues::Text(row.GetCell(kCounterUnitColumn));
            CVARDOIO24Counter* counter = GetCounterAt(position);
            if (counter == nullptr)
                continue;
            SetIndexForItem(*counter, static_cast<int>(position));
            SetNameForItem(*counter, name);
            SetFlashForItem(*counter, flash);
            SetUnitForItem(*counter, unit);
        }
        return TRUE;
    });
}

void CVARDOIO24CounterDlg::SetIndexForItem(CVARDOIO24Counter& counter, int position) {
    counter.SetIndex(vardo::DecimalText(position));
}

void CVARDOIO24CounterDlg::SetNameForItem(CVARDOIO24Counter& counter, const CString& name) {
    counter.SetName(Trimmed(name));
}

void CVARDOIO24CounterDlg::SetFlashForItem(CVARDOIO24Counter& counter, bool flash) {
    counter.SetFlash(flash ? 1 : 0);
}

void CVARDOIO24CounterDlg::SetUnitForItem(CVARDOIO24Counter& counter, const CString& unit) {
    counter.SetUnit(Trimmed(unit));
}

void CVARDOIO24CounterDlg::OnOK() {
    vardo::Guarded("CVARDOIO24CounterDlg::OnOK", [&] {
        if (!ReadEditField()) {
            LogEditorFailure("ReadEditField", "Failed to read all fields");
            return;
        }
        PressSheetOK();
    });
}
