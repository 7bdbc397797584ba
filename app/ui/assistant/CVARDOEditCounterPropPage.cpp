#include "app/ui/assistant/CVARDOEditCounterPropPage.h"

#include "app/core/Guard.h"
#include "app/core/NumberText.h"
#include "app/device/CVARDOCounterExchange.h"
#include "app/model/CVARDOCalibrationCollection.h"
#include "app/model/CVARDOCounter.h"
#include "app/model/CVARDOCounterFields.h"
#include "app/ui/Resource.h"
#include "app/ui/framework/CVARDOInputUnitText.h"
#include "app/ui/assistant/CVARDOAppAssistantDlg.h"
#include "app/ui/dialogs/instructions/CVARDOCurrentCalcDlg.h"
#include "app/ui/dialogs/instructions/CVARDOWaterGasCalcDlg.h"
#include "app/ui/framework/IVARDODocument.h"

#include <cstdlib>
#include <memory>

namespace {

using CounterFields = CVARDOCounterFields;

constexpr int kCounterInputs = CounterFields::kInputs;
constexpr int kCounterFlags = CVARDOCounterExchange::kTypeFlags;
enum CounterColumn {
    kCounterName,
    kCounterAddress,
    kCounterState,
    kCounterType,
    kCounterHelp,
    kCounterFactor,
    kCounterUnit,
    kCounterValue,
    kCounterTime,
    kCounterQuality
};

} // namespace

IMPLEMENT_DYNCREATE(CVARDOEditCounterPropPage, CPropertyPage)

BEGIN_MESSAGE_MAP(CVARDOEditCounterPropPage, CVARDOAssistantInputPage)
ON_NOTIFY(NM_CLICK, IDC_VARDO_DEVICE_PAGE_LIST, OnClickList)
END_MESSAGE_MAP()

CVARDOEditCounterPropPage::CVARDOEditCounterPropPage()
    : CVARDOAssistantInputPage(RUNTIME_CLASS(CVARDOEditCounterPropPage), IDC_VARDO_COUNTER_FRAME) {}

std::vector<CVARDOAssistantDevicePage::Column> CVARDOEditCounterPropPage::Columns() const {
    return {{Text(IDS_VARDO_IO24_COLUMN_INPUT), 8},
            {Text(IDS_VARDO_ADDRESS), 5},
            {Text(IDS_VARDO_STATUS), 5},
            {Text(IDS_VARDO_TYPE), 5},
            {Text(IDS_VARDO_HELP), 3},
            {Text(IDS_VARDO_IO24_COLUMN_FACTOR), 5},
            {Text(IDS_VARDO_COLUMN_UNIT), 5},
            {Text(IDS_VARDO_COLUMN_VALUE), 5},
            {Text(IDS_VARDO_READOUT), 10},
            {Text(IDS_VARDO_QUALITY), 5}};
}

void CVARDOEditCounterPropPage::DeclareColumnKinds() {
    DeclareColumns({.buttons = {kCounterName, kCounterHelp},
                    .readOnly = {kCounterAddress, kCounterState, kCounterValue, kCounterTime, kCounterQuality},
                    .combos = {kCounterType, kCounterUnit},
                    .numbers = {kCounterFactor}});
}

CString CVARDOEditCounterPropPage::TypeOfRow(int row) const {
    const CounterFields::TypedInput* input = CounterFields::TypedInputOf(row);
    if (input == nullptr)
        return CString();
    return Text(input->type == CounterFields::Type::Synchron ? IDS_VARDO_SYNCHRONOUS : IDS_VARDO_TARIFF);
}

CString CVARDOEditCounterPropPage::UnitOfType(const CString& type) const {
    CString trimmed = type;
    trimmed.Trim();
    if (trimmed.CompareNoCase(Text(IDS_VARDO_TARIFF)) == 0)
        return "kWh";
    if (trimmed.CompareNoCase(Text(IDS_VARDO_SYNCHRONOUS)) == 0)
        return "1";
    return CString();
}

bool CVARDOEditCounterPropPage::FlagOfRow(int row) const {
    return CounterFields::IsTyped(*m_pCounter, row);
}

bool CVARDOEditCounterPropPage::ReadValue(int channel, double& value) {
    return CVARDOCounterExchange(*m_pConnection).ReadValue(channel, value);
}

double CVARDOEditCounterPropPage::RecordValue(int row) const {
    return m_pCounter->GetInputValue(row);
}

CVARDOAssistantInputPage::ReadingColumns CVARDOEditCounterPropPage::ReadingColumnsOf() const {
    return {kCounterValue, kCounterTime, kCounterQuality};
}

BOOL CVARDOEditCounterPropPage::Initialize() {
    return vardo::Guarded(Where("Initialize"), FALSE, [&]() -> BOOL {
        m_typeNames.RemoveAll();
        m_typeNames.Add(" ");
        m_typeNames.Add(Text(IDS_VARDO_TARIFF));
        m_typeNames.Add(Text(IDS_VARDO_SYNCHRONOUS));
        if (!InitializeCommon(true))
            return FALSE;
        if (!Kept(m_pCounter, m_device->GetCalibrationCollection()->GetCounter(), "Failed to get counter"))
            return FALSE;
        UnitNamesOf(RUD_READCOUNTER, m_unitNames);
        CVARDOCounterExchange exchange(*m_pConnection);
        CVARDOCounterExchange::Settings read;
        exchange.ReadSettings(read);
        if (!read.accepted || !read.factorsRead || read.factors.GetSize() < kCounterInputs) {
            LogFailureAt("Initialize", "Failed to get counter factors");
            return FALSE;
        }
        CVARDOCounterExchange::StoreFactors(read.factors, *m_pCounter);
        if (!read.unitsRead || read.unitCodes.laenge() < kCounterInputs) {
            LogFailureAt("Initialize", "units failed");
            return FALSE;
        }
        TakeReadTime();
        ReadInputs(kCounterInputs);
        exchange.StoreUnits(read.unitCodes, *m_pCounter);
        if (!read.flagsRead || read.typeFlags.laenge() < kCounterFlags) {
            LogFailureAt("Initialize", "tarifs failed");
            return FALSE;
        }
        CounterFields::StoreTypeFlags(*m_pCounter, read.typeFlags);
        return TRUE;
    });
}

BOOL CVARDOEditCounterPropPage::FillListCtrl() {
    return vardo::Guarded(Where("FillListCtrl"), FALSE, [&]() -> BOOL {
        m_listCtrl.DeleteAllItems();
        for (int row = 0; row < kCounterInputs; ++row) {
            const CString type = FlagOfRow(row) ? TypeOfRow(row) : CString();
            AddInputRow(row, "COUNTER", kCounterAddress, kCounterState, IDS_VARDO_ACTIVE);
            m_listCtrl.SetItemText(row, kCounterType, type);
            m_listCtrl.SetItemText(row, kCounterHelp, "...");
            m_listCtrl.SetItemText(row, kCounterFactor, Number("%.6f", m_pCounter->GetInputFactor(row)));
            // A typed row too shows the unit the device keeps: the type's unit comes only with a
            // type the installer chooses, so that a page only read writes back what it read.
            m_listCtrl.SetItemText(row, kCounterUnit, CVARDOInputUnitText::Of(*m_pCounter, row));
            ShowReading(row);
        }
        m_listCtrl.Invalidate();
        return TRUE;
    });
}

void CVARDOEditCounterPropPage::AddChoices(int column, int row, CStringList& choices) {
    if (column == kCounterType) {
        choices.AddTail(m_typeNames[0]);
        if (!TypeOfRow(row).IsEmpty())
            choices.AddTail(TypeOfRow(row));
    } else if (column == kCounterUnit) {
        const CString forced = row >= 0 ? UnitOfType(Cell(row, kCounterType)) : CString();
        if (!forced.IsEmpty())
            choices.AddTail(forced);
        else
            for (INT_PTR index = 0; index < m_unitNames.GetSize(); ++index)
                choices.AddTail(m_unitNames[index]);
    }
}

void CVARDOEditCounterPropPage::OnCellEdited(int row, int column, const CString& text) {
    if (column != kCounterType && column != kCounterFactor && column != kCounterUnit)
        return;
    m_listCtrl.SetItemText(row, column, text);
    const CString forced = column == kCounterType ? UnitOfType(text) : CString();
    if (!forced.IsEmpty())
        m_listCtrl.SetItemText(row, kCounterUnit, forced);
    RefreshFillButton();
}

void CVARDOEditCounterPropPage::OnButtonCell(int row, int column) {
    CVARDOAssistantInputPage::OnButtonCell(row, column);
    if (column == kCounterHelp)
        OnCalcForItem(row);
}

void CVARDOEditCounterPropPage::OnClickList(NMHDR*, LRESULT* pResult) {
    *pResult = 0;
    vardo::Guarded(Where("OnUpdateEditField"), [&] { OnUpdateEditField(); });
}

// A calculator that gives no factor (closed before it computed one) leaves the cell as it was.
void CVARDOEditCounterPropPage::OnCalcForItem(int row) {
    vardo::Guarded(Where("OnCalcForItem"), [&] {
        const CString unit = Cell(row, kCounterUnit);
        std::unique_ptr<CVARDOCurrentCalcDlg> calculator;
        if (unit.CompareNoCase("kWh") == 0)
            calculator = std::make_unique<CVARDOCurrentCalcDlg>();
        else if (unit.CompareNoCase("l") == 0)
            calculator = std::make_unique<CVARDOWaterGasCalcDlg>();
        if (calculator != nullptr) {
            if (calculator->DoModal() != IDOK)
                return;
            CString factor = calculator->m_strFactor;
            if (!factor.Trim().IsEmpty())
                m_listCtrl.SetItemText(row, kCounterFactor, factor);
        }
        RefreshFillButton();
    });
}

BOOL CVARDOEditCounterPropPage::SetValueForItem(CString value, const CString& rowId) {
    return StoreReading(value, rowId, "Empty row ID",
                        [&](int input, double reading) { m_pCounter->SetInputValue(input, reading); });
}

BOOL CVARDOEditCounterPropPage::GetChangedStatus() {
    return vardo::Guarded(Where("GetChangedStatus"), FALSE, [&]() -> BOOL {
        if (m_pCounter == nullptr || m_listCtrl.GetItemCount() < kCounterInputs)
            return FALSE;
        for (const CounterFields::TypedInput& input : CounterFields::TypedInputs()) {
            CString shown = Cell(input.row, kCounterType);
            if (shown.Trim().CompareNoCase(FlagOfRow(input.row) ? TypeOfRow(input.row) : CString()) != 0)
                return TRUE;
        }
        for (int row = 0; row < kCounterInputs; ++row) {
            if (Cell(row, kCounterUnit).CompareNoCase(CVARDOInputUnitText::Of(*m_pCounter, row)) != 0)
                return TRUE;
            if (Number("%.6f", std::atof(Cell(row, kCounterFactor)))
                    .CompareNoCase(Number("%.6f", m_pCounter->GetInputFactor(row))) != 0)
                return TRUE;
        }
        return FALSE;
    });
}

// The device first: the record takes factors, units and flags once the device accepted them.
BOOL CVARDOEditCounterPropPage::ApplyPageProperty() {
    return vardo::Guarded(Where("ApplyPageProperty"), FALSE, [&]() -> BOOL {
        if (!CheckedAt(m_pCounter != nullptr && m_listCtrl.GetItemCount() >= kCounterInputs, "ApplyPageProperty",
                       "No inputs to apply"))
            return FALSE;
        if (!Confirmed(IDS_VARDO_CNT_APPLY_QUESTION))
            return FALSE;
        CVARDOCounter edited = *m_pCounter;
        for (int row = 0; row < kCounterInputs; ++row) {
            CString unit = Cell(row, kCounterUnit);
            edited.SetInputFactor(row, std::atof(Cell(row, kCounterFactor)));
            edited.SetInputUnit(row, unit.Trim());
        }
        for (const CounterFields::TypedInput& input : CounterFields::TypedInputs()) {
            CString shown = Cell(input.row, kCounterType);
            (edited.*input.setFlag)(shown.Trim().CompareNoCase(TypeOfRow(input.row)) == 0);
        }
        if (!CheckedAt(CVARDOCounterExchange(*m_pConnection)
                           .Write(edited, [&](const CString& unit) { return m_pDoc->GetUnitCodeFromString(unit); }),
                       "ApplyPageProperty", "Failed to set counter factors"))
            return FALSE;
        for (int row = 0; row < kCounterInputs; ++row) {
            m_pCounter->SetInputFactor(row, CVARDOCounterExchange::SixPlaces(edited.GetInputFactor(row)));
            m_pCounter->SetInputUnit(row, edited.GetInputUnit(row));
        }
        CounterFields::StoreTypeFlags(*m_pCounter, CounterFields::TypeFlags(edited));
        return TRUE;
    });
}

void CVARDOEditCounterPropPage::ClearLists() {
    m_typeNames.RemoveAll();
    m_unitNames.RemoveAll();
}
