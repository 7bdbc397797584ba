#include "app/ui/assistant/CVARDOEditADConverterPropPage.h"

#include "afxwin/window/WaitCursor.h"
#include "app/core/Guard.h"
#include "app/core/NumberText.h"
#include "app/core/Vocabulary.h"
#include "app/device/CVARDOADConverterExchange.h"
#include "app/model/CVARDOADConverter.h"
#include "app/model/CVARDOADConverterFields.h"
#include "app/model/CVARDOCalibrationCollection.h"
#include "app/ui/Resource.h"
#include "app/ui/framework/CVARDOInputUnitText.h"
#include "app/ui/assistant/CVARDOAppAssistantDlg.h"
#include "app/ui/dialogs/instructions/CVARDOADFactorCalcDlg.h"
#include "app/ui/framework/IVARDODocument.h"

#include <cstdlib>
#include <cstring>

namespace {

constexpr int kADInputs = 8;
enum ADColumn {
    kADName,
    kADAddress,
    kADState,
    kADType,
    kADHelp,
    kADRange,
    kADUnit,
    kADOffset,
    kADSlope,
    kADValue,
    kADTime,
    kADQuality
};

using ADFields = CVARDOADConverterFields;

CString ADKindText(bool current) {
    return vardo::LoadText(current ? IDS_VARDO_CURRENT : IDS_VARDO_VOLTAGE);
}

const ADFields::Kind* ADKindOf(const CString& typeText, const CString& range) {
    for (const bool current : {false, true})
        if (typeText.CompareNoCase(ADKindText(current)) == 0)
            return ADFields::KindOf(current, range);
    return nullptr;
}

} // namespace

IMPLEMENT_DYNCREATE(CVARDOEditADConverterPropPage, CPropertyPage)

BEGIN_MESSAGE_MAP(CVARDOEditADConverterPropPage, CVARDOAssistantInputPage)
ON_NOTIFY(NM_CLICK, IDC_VARDO_DEVICE_PAGE_LIST, OnClickList)
END_MESSAGE_MAP()

CVARDOEditADConverterPropPage::CVARDOEditADConverterPropPage()
    : CVARDOAssistantInputPage(RUNTIME_CLASS(CVARDOEditADConverterPropPage), IDC_VARDO_AD_CONVERTER_FRAME) {}

std::vector<CVARDOAssistantDevicePage::Column> CVARDOEditADConverterPropPage::Columns() const {
    return {{Text(IDS_VARDO_IO24_COLUMN_INPUT), 8},
            {Text(IDS_VARDO_ADDRESS), 5},
            {Text(IDS_VARDO_STATUS), 5},
            {Text(IDS_VARDO_TYPE), 5},
            {Text(IDS_VARDO_HELP), 3},
            {Text(IDS_VARDO_MEASURING_RANGE), 5},
            {Text(IDS_VARDO_COLUMN_UNIT), 5},
            {Text(IDS_VARDO_OFFSET), 5},
            {Text(IDS_VARDO_SLOPE), 5},
            {Text(IDS_VARDO_COLUMN_VALUE), 5},
            {Text(IDS_VARDO_READOUT), 10},
            {Text(IDS_VARDO_QUALITY), 5}};
}

void CVARDOEditADConverterPropPage::DeclareColumnKinds() {
    DeclareColumns({.buttons = {kADName, kADHelp},
                    .readOnly = {kADAddress, kADState, kADValue, kADTime, kADQuality},
                    .combos = {kADType, kADRange, kADUnit},
                    .numbers = {kADOffset, kADSlope}});
}

CString CVARDOEditADConverterPropPage::TypeTextOf(const CString& recordType) {
    if (recordType.CompareNoCase(ADFields::kCurrent) == 0 || recordType.CompareNoCase(ADKindText(true)) == 0)
        return ADKindText(true);
    if (recordType.CompareNoCase(ADFields::kVoltage) == 0 || recordType.CompareNoCase(ADKindText(false)) == 0)
        return ADKindText(false);
    return CString();
}

CString CVARDOEditADConverterPropPage::RecordTypeOf(const CString& typeText) {
    if (typeText.CompareNoCase(ADKindText(true)) == 0)
        return ADFields::kCurrent;
    if (typeText.CompareNoCase(ADKindText(false)) == 0)
        return ADFields::kVoltage;
    return CString();
}

int CVARDOEditADConverterPropPage::SettingCodeOf(const CString& typeText, const CString& range) {
    const ADFields::Kind* kind = ADKindOf(typeText, range);
    return kind != nullptr ? kind->code : ADFields::kDefaultCode;
}

bool CVARDOEditADConverterPropPage::KindOfCode(int code, CString& typeText, CString& range) {
    if (const ADFields::Kind* kind = ADFields::KindOfCode(code)) {
        typeText = ADKindText(kind->current);
        range = kind->range;
        return true;
    }
    typeText.Empty();
    range.Empty();
    return false;
}

bool CVARDOEditADConverterPropPage::ReadValue(int channel, double& value) {
    return CVARDOADConverterExchange(*m_pConnection).ReadValue(channel, value);
}

double CVARDOEditADConverterPropPage::RecordValue(int row) const {
    return m_pADConverter->GetInputMeasuredValue(row);
}

CVARDOAssistantInputPage::ReadingColumns CVARDOEditADConverterPropPage::ReadingColumnsOf() const {
    return {kADValue, kADTime, kADQuality};
}

BOOL CVARDOEditADConverterPropPage::Initialize() {
    return vardo::Guarded(Where("Initialize"), FALSE, [&]() -> BOOL {
        m_inputTypeNames.RemoveAll();
        m_inputTypeNames.Add(Text(IDS_VARDO_CURRENT));
        m_inputTypeNames.Add(Text(IDS_VARDO_VOLTAGE));
        m_voltageRanges.RemoveAll();
        m_currentRanges.RemoveAll();
        for (const ADFields::Kind& kind : ADFields::Kinds())
            (kind.current ? m_currentRanges : m_voltageRanges).Add(kind.range);
        if (!InitializeCommon(true))
            return FALSE;
        if (!Kept(m_pADConverter, m_device->GetCalibrationCollection()->GetADConverter(), "Failed to get AD converter"))
            return FALSE;
        UnitNamesOf(RUD_READAD, m_unitNames);
        CVARDOADConverterExchange exchange(*m_pConnection);
        CVARDOADConverterExchange::Settings read;
        exchange.ReadSettings(read);
        const zuk::DString& units = read.unitCodes;
        if (!read.unitsRead) {
            LogFailureAt("Initialize", "ad units failed");
            return FALSE;
        }
        TakeReadTime();
        ReadInputs(static_cast<int>(units.laenge()));
        if (!CheckedAt(units.laenge() >= kADInputs, "Initialize", "ad units failed"))
            return FALSE;
        exchange.StoreSettings(read, *m_pADConverter);
        CVARDOADConverterExchange::Conversions conversions;
        exchange.ReadConversions(conversions);
        if (!conversions.offsetsRead || conversions.offsets.GetSize() < kADInputs) {
            LogFailureAt("Initialize", "offsets failed");
            return FALSE;
        }
        if (!conversions.slopesRead || conversions.slopes.GetSize() < kADInputs) {
            LogFailureAt("Initialize", "factors failed");
            return FALSE;
        }
        CVARDOADConverterExchange::StoreOffsets(conversions.offsets, *m_pADConverter);
        CVARDOADConverterExchange::StoreSlopes(conversions.slopes, *m_pADConverter);
        return TRUE;
    });
}

BOOL CVARDOEditADConverterPropPage::FillListCtrl() {
    return vardo::Guarded(Where("FillListCtrl"), FALSE, [&]() -> BOOL {
        m_listCtrl.DeleteAllItems();
        for (int row = 0; row < kADInputs; ++row) {
            AddInputRow(row, "ADCONVERTER", kADAddress, kADState, IDS_VARDO_ACTIVE);
            m_listCtrl.SetItemText(row, kADType, TypeTextOf(m_pADConverter->GetInputType(row)));
            m_listCtrl.SetItemText(row, kADHelp, "...");
            m_listCtrl.SetItemText(row, kADRange, m_pADConverter->GetInputRange(row));
            m_listCtrl.SetItemText(row, kADUnit, CVARDOInputUnitText::Of(*m_pADConverter, row));
            m_listCtrl.SetItemText(row, kADOffset, Number("%.6f", m_pADConverter->GetInputOffset(row)));
            m_listCtrl.SetItemText(row, kADSlope, Number("%.6f", m_pADConverter->GetInputFactor(row)));
            ShowReading(row);
        }
        m_listCtrl.Invalidate();
        return TRUE;
    });
}

void CVARDOEditADConverterPropPage::AddChoices(int column, int row, CStringList& choices) {
    const CStringArray* texts = nullptr;
    if (column == kADType)
        texts = &m_inputTypeNames;
    else if (column == kADUnit)
        texts = &m_unitNames;
    else if (column == kADRange && row >= 0) {
        const CString type = Cell(row, kADType);
        if (type.CompareNoCase(Text(IDS_VARDO_CURRENT)) == 0)
            texts = &m_currentRanges;
        else if (type.CompareNoCase(Text(IDS_VARDO_VOLTAGE)) == 0)
            texts = &m_voltageRanges;
    }
    for (INT_PTR index = 0; texts != nullptr && index < texts->GetSize(); ++index)
        choices.AddTail(texts->GetAt(index));
}

void CVARDOEditADConverterPropPage::OnCellEdited(int row, int column, const CString& text) {
    m_listCtrl.SetItemText(row, column, text);
    if (column == kADType) {
        if (text.CompareNoCase(Text(IDS_VARDO_VOLTAGE)) == 0)
            m_listCtrl.SetItemText(row, kADRange, m_voltageRanges[0]);
        else if (text.CompareNoCase(Text(IDS_VARDO_CURRENT)) == 0)
            m_listCtrl.SetItemText(row, kADRange, m_currentRanges[0]);
    }
    if (column == kADType || column == kADRange || column == kADUnit || column == kADOffset || column == kADSlope)
        RefreshFillButton();
}

void CVARDOEditADConverterPropPage::OnButtonCell(int row, int column) {
    CVARDOAssistantInputPage::OnButtonCell(row, column);
    if (column == kADHelp)
        OnCalcForItem(row);
}

void CVARDOEditADConverterPropPage::OnDoubleClick(int row) {
    if (row >= 0 && row < kADInputs)
        OnCalcForItem(row);
}

void CVARDOEditADConverterPropPage::OnClickList(NMHDR*, LRESULT* pResult) {
    *pResult = 0;
    vardo::Guarded(Where("OnClickList"), [&] { OnUpdateEditField(); });
}

void CVARDOEditADConverterPropPage::OnCalcForItem(int row) {
    vardo::Guarded(Where("OnCalcForItem"), [&] {
        const ADFields::Kind* kind = ADKindOf(Cell(row, kADType), Cell(row, kADRange));
        CVARDOADFactorCalcDlg calculator;
        if (kind != nullptr) {
            calculator.m_strMeasureFrom = kind->measureFrom;
            calculator.m_strMeasureTo = kind->measureTo;
            calculator.m_strMeasureUnit = kind->current ? "mA" : "V";
        }
        calculator.m_strValueFrom = "0";
        calculator.m_strValueTo = "1";
        calculator.m_strValueUnit = Cell(row, kADUnit);
        if (calculator.DoModal() != IDOK)
            return;
        m_listCtrl.SetItemText(row, kADOffset, calculator.m_strOffset);
        m_listCtrl.SetItemText(row, kADSlope, calculator.m_strSlope);
        RefreshFillButton();
    });
}

BOOL CVARDOEditADConverterPropPage::SetValueForItem(CString value, const CString& rowId) {
    return StoreReading(value, rowId, "Empty row id",
                        [&](int input, double reading) { m_pADConverter->SetInputMeasuredValue(input, reading); });
}

BOOL CVARDOEditADConverterPropPage::GetChangedStatus() {
    return vardo::Guarded(Where("GetChangedStatus"), FALSE, [&]() -> BOOL {
        if (m_pADConverter == nullptr || m_listCtrl.GetItemCount() < kADInputs)
            return FALSE;
        for (int row = 0; row < kADInputs; ++row) {
            const CString pairs[][2] = {
                {TypeTextOf(m_pADConverter->GetInputType(row)), Cell(row, kADType)},
                {m_pADConverter->GetInputRange(row), Cell(row, kADRange)},
                {m_pADConverter->GetInputUnit(row), Cell(row, kADUnit)},
                {Number("%.6f", m_pADConverter->GetInputOffset(row)), Number("%.6f", std::atof(Cell(row, kADOffset)))},
                {Number("%.6f", m_pADConverter->GetInputFactor(row)), Number("%.6f", std::atof(Cell(row, kADSlope)))}};
            for (const auto& pair : pairs)
                if (pair[0].CompareNoCase(pair[1]) != 0)
                    return TRUE;
        }
        return FALSE;
    });
}

// The device first, each half on its own: the record takes the kinds, ranges and units once the
// device accepted the settings, and the offsets and slopes once it accepted the conversions.
BOOL CVARDOEditADConverterPropPage::ApplyPageProperty() {
    return vardo::Guarded(Where("ApplyPageProperty"), FALSE, [&]() -> BOOL {
        if (!CheckedAt(m_pADConverter != nullptr && m_listCtrl.GetItemCount() >= kADInputs, "ApplyPageProperty",
                       "No inputs to apply"))
            return FALSE;
        if (!Confirmed(IDS_VARDO_AD_APPLY_QUESTION))
            return FALSE;
        CWaitCursor wait;
        CVARDOADConverter edited = *m_pADConverter;
        for (int row = 0; row < kADInputs; ++row) {
            CString range = Cell(row, kADRange), unit = Cell(row, kADUnit);
            edited.SetInputType(row, RecordTypeOf(Cell(row, kADType).Trim()));
            edited.SetInputRange(row, range.Trim());
            edited.SetInputUnit(row, unit.Trim());
            edited.SetInputOffset(row, CVARDOADConverterExchange::SixPlaces(std::atof(Cell(row, kADOffset))));
            edited.SetInputFactor(row, CVARDOADConverterExchange::SixPlaces(std::atof(Cell(row, kADSlope))));
        }
        CVARDOADConverterExchange exchange(*m_pConnection);
        if (!CheckedAt(exchange.WriteSettings(edited,
                                              [&](const CString& unit) { return m_pDoc->GetUnitCodeFromString(unit); }),
                       "ApplyPageProperty", "Failed to set AD converter settings"))
            return FALSE;
        for (int row = 0; row < kADInputs; ++row) {
            m_pADConverter->SetInputType(row, edited.GetInputType(row));
            m_pADConverter->SetInputRange(row, edited.GetInputRange(row));
            m_pADConverter->SetInputUnit(row, edited.GetInputUnit(row));
        }
        if (!CheckedAt(exchange.WriteConversions(edited), "ApplyPageProperty",
                       "Failed to set AD converter conversions"))
            return FALSE;
        for (int row = 0; row < kADInputs; ++row) {
            m_pADConverter->SetInputOffset(row, edited.GetInputOffset(row));
            m_pADConverter->SetInputFactor(row, edited.GetInputFactor(row));
        }
        return TRUE;
    });
}

void CVARDOEditADConverterPropPage::ClearLists() {
    m_inputTypeNames.RemoveAll();
    m_unitNames.RemoveAll();
    m_voltageRanges.RemoveAll();
    m_currentRanges.RemoveAll();
}
