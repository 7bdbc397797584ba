#include "app/ui/assistant/CVARDOEditTempSensorPropPage.h"

#include "afxwin/window/WaitCursor.h"
#include "app/core/Guard.h"
#include "app/core/NumberText.h"
#include "app/device/CVARDOTempSensorExchange.h"
#include "app/model/CVARDOCalibrationCollection.h"
#include "app/model/CVARDOTempSensor.h"
#include "app/model/CVARDOTempSensorFields.h"
#include "app/ui/Resource.h"
#include "app/ui/assistant/CVARDOAppAssistantDlg.h"

#include <cstdlib>

namespace {

constexpr int kTempInputs = 8;
enum TempColumn {
    kTempName,
    kTempAddress,
    kTempState,
    kTempLength,
    kTempSection,
    kTempOffset,
    kTempValue,
    kTempTime,
    kTempQuality
};
// The cross-sections offered, with the cable's resistance per metre in ohms.
struct CrossSection {
    const char* text;
    double ohmsPerMetre;
};
constexpr CrossSection kCrossSections[] = {{"0.00", 0.0},   {"0.25", 0.164}, {"0.50", 0.078},
                                           {"0.75", 0.052}, {"1.00", 0.039}, {"1.50", 0.0266}};

bool TempValid(double value) {
    return value > CVARDOTempSensorFields::kFailedReading;
}

} // namespace

IMPLEMENT_DYNCREATE(CVARDOEditTempSensorPropPage, CPropertyPage)

BEGIN_MESSAGE_MAP(CVARDOEditTempSensorPropPage, CVARDOAssistantDevicePage)
ON_NOTIFY(NM_CLICK, IDC_VARDO_DEVICE_PAGE_LIST, OnClickList)
END_MESSAGE_MAP()

CVARDOEditTempSensorPropPage::CVARDOEditTempSensorPropPage()
    : CVARDOAssistantDevicePage(RUNTIME_CLASS(CVARDOEditTempSensorPropPage), IDC_VARDO_TEMP_SENSOR_FRAME) {}

std::vector<CVARDOAssistantDevicePage::Column> CVARDOEditTempSensorPropPage::Columns() const {
    CString length, section;
    length.Format("%s [m]", Text(IDS_VARDO_CABLE_LENGTH).GetString());
    section.Format("%s [mm\xB2]", Text(IDS_VARDO_CROSS_SECTION).GetString());
    return {{Text(IDS_VARDO_IO24_COLUMN_INPUT), 8},
            {Text(IDS_VARDO_ADDRESS), 5},
            {Text(IDS_VARDO_STATUS), 5},
            {length, 5},
            {section, 5},
            {Text(IDS_VARDO_OFFSET), 5},
            {Text(IDS_VARDO_COLUMN_VALUE), 5},
            {Text(IDS_VARDO_READOUT), 10},
            {Text(IDS_VARDO_QUALITY), 5}};
}

void CVARDOEditTempSensorPropPage::DeclareColumnKinds() {
    DeclareColumns({.buttons = {kTempName},
                    .readOnly = {kTempAddress, kTempState, kTempValue, kTempTime, kTempQuality},
                    .combos = {kTempLength, kTempSection},
                    .numbers = {kTempOffset}});
}

double CVARDOEditTempSensorPropPage::CableOffset(double length, const CString& crossSection) {
    double ohmsPerMetre = 0.0;
    for (const CrossSection& section : kCrossSections)
        if (crossSection.CompareNoCase(section.text) == 0)
            ohmsPerMetre = section.ohmsPerMetre;
    // Adding zero turns the negated zero of an uncompensated cable into "0.000", not "-0.000".
    return -(length * ohmsPerMetre / CVARDOTempSensorFields::kPt1000OhmPerKelvin) + 0.0;
}

BOOL CVARDOEditTempSensorPropPage::Initialize() {
    return vardo::Guarded(Where("Initialize"), FALSE, [&]() -> BOOL {
        m_cableLengths.RemoveAll();
        for (const char* text : CVARDOTempSensorFields::CableLengths())
            m_cableLengths.Add(text);
        m_crossSections.RemoveAll();
        for (const CrossSection& section : kCrossSections)
            m_crossSections.Add(section.text);
        if (!InitializeCommon(true))
            return FALSE;
        if (!Kept(m_pTempSensor, m_device->GetCalibrationCollection()->GetTempSensor(),
                  "Failed to get temperature sensor"))
            return FALSE;
        CVARDOTempSensorExchange exchange(*m_pConnection);
        zuk::CDoubleArray offsets;
        if (!CheckedAt(exchange.ReadOffsets(offsets), "Initialize", "temperature offsets failed"))
            return FALSE;
        TakeReadTime();
        for (int channel = 0; channel < offsets.GetSize(); ++channel)
            SetValueForItem(Number("%.2f", exchange.ReadValue(channel)), vardo::DecimalText(channel));
        if (!CheckedAt(offsets.GetSize() >= kTempInputs, "Initialize", "temperature offsets failed"))
            return FALSE;
        CVARDOTempSensorExchange::Store(offsets, *m_pTempSensor);
        return TRUE;
    });
}

BOOL CVARDOEditTempSensorPropPage::FillListCtrl() {
    return vardo::Guarded(Where("FillListCtrl"), FALSE, [&]() -> BOOL {
        m_listCtrl.DeleteAllItems();
        const CString time = ReadTimeText();
        for (int row = 0; row < kTempInputs; ++row) {
            const double value = m_pTempSensor->GetMeasuredValueAt(row);
            const CString length = vardo::DecimalText(static_cast<int>(m_pTempSensor->GetCableLongAt(row)));
            AddInputRow(row, "TEMPSENSOR", kTempAddress, kTempState,
                        TempValid(value) ? IDS_VARDO_ACTIVE : IDS_VARDO_INACTIVE);
            m_listCtrl.SetItemText(row, kTempLength, length);
            m_listCtrl.SetItemText(row, kTempSection, Number("%.2f", m_pTempSensor->GetCableWidthAt(row)));
            m_listCtrl.SetItemText(row, kTempOffset, Number("%.3f", m_pTempSensor->GetInputCableOffset(row)));
            m_listCtrl.SetItemText(row, kTempValue, Number("%.2f", value));
            m_listCtrl.SetItemText(row, kTempTime, time);
            m_listCtrl.SetItemText(row, kTempQuality, Text(TempValid(value) ? IDS_VARDO_GOOD : IDS_VARDO_BAD));
        }
        m_listCtrl.Invalidate();
        return TRUE;
    });
}

void CVARDOEditTempSensorPropPage::OnCellEdited(int row, int column, const CString& text) {
    if (column == kTempLength) {
        SetCableLengthForItem(text, row);
        SetCalculatedOffset(row);
    } else if (column == kTempSection) {
        SetCrossSectionForItem(text, row);
        SetCalculatedOffset(row);
    } else if (column == kTempOffset) {
        m_listCtrl.SetItemText(row, kTempOffset, text);
        RefreshFillButton();
    }
}

// A cell's trimmed text shown and, for an input's row, stored through `store`.
BOOL CVARDOEditTempSensorPropPage::SetCableCell(const char* operation, CString text, int row, int column,
                                                const std::function<void(const CString&)>& store) {
    return vardo::Guarded(Where(operation), FALSE, [&]() -> BOOL {
        text.Trim();
        if (row >= 0 && row < kTempInputs)
            store(text);
        m_listCtrl.SetItemText(row, column, text);
        m_listCtrl.Invalidate();
        return TRUE;
    });
}

BOOL CVARDOEditTempSensorPropPage::SetCableLengthForItem(CString text, int row) {
    return SetCableCell("SetCableLengthForItem", text, row, kTempLength,
                        [&](const CString& value) { m_pTempSensor->SetCableLongAt(row, std::atol(value)); });
}

BOOL CVARDOEditTempSensorPropPage::SetCrossSectionForItem(CString text, int row) {
    return SetCableCell("SetCrossSectionForItem", text, row, kTempSection,
                        [&](const CString& value) { m_pTempSensor->SetCableWidthAt(row, std::atof(value)); });
}

BOOL CVARDOEditTempSensorPropPage::SetOffsetForItem(CString text, int row) {
    return SetCableCell("SetOffsetForItem", text, row, kTempOffset,
                        [&](const CString& value) { m_pTempSensor->SetCableOffsetAt(row, std::atof(value)); });
}

void CVARDOEditTempSensorPropPage::SetCalculatedOffset(int row) {
    vardo::Guarded(Where("SetCalculatedOffset"), [&] {
        const double offset = CableOffset(std::atof(Cell(row, kTempLength)), Cell(row, kTempSection));
        m_listCtrl.SetItemText(row, kTempOffset, Number("%.3f", offset));
        m_listCtrl.Invalidate();
        RefreshFillButton();
    });
}

void CVARDOEditTempSensorPropPage::AddChoices(int column, int, CStringList& choices) {
    const CStringArray* texts = column == kTempLength    ? &m_cableLengths
                                : column == kTempSection ? &m_crossSections
                                                         : nullptr;
    for (INT_PTR index = 0; texts != nullptr && index < texts->GetSize(); ++index)
        choices.AddTail(texts->GetAt(index));
}

BOOL CVARDOEditTempSensorPropPage::ItemRead(int row) {
    return vardo::Guarded(Where("ItemRead"), FALSE, [&]() -> BOOL {
        CWaitCursor wait;
        const CString time = TakeReadTime();
        if (m_pConnection == nullptr)
            return TRUE;
        const double value = CVARDOTempSensorExchange(*m_pConnection).ReadValue(row);
        SetValueForItem(Number("%.2f", value), vardo::DecimalText(row));
        m_listCtrl.SetItemText(row, kTempValue, Number("%.2f", value));
        m_listCtrl.SetItemText(row, kTempTime, time);
        m_listCtrl.SetItemText(row, kTempQuality, Text(TempValid(value) ? IDS_VARDO_GOOD : IDS_VARDO_BAD));
        m_listCtrl.Invalidate();
        return TRUE;
    });
}

BOOL CVARDOEditTempSensorPropPage::SetValueForItem(CString value, const CString& rowId) {
    return StoreReading(value, rowId, "Empty row id",
                        [&](int input, double reading) { m_pTempSensor->SetMeasuredValueAt(input, reading); });
}

// A table without rows (its set-up failed) holds no offsets of its own: nothing has changed.
BOOL CVARDOEditTempSensorPropPage::GetChangedStatus() {
    return vardo::Guarded(Where("GetChangedStatus"), FALSE, [&]() -> BOOL {
        if (m_pTempSensor == nullptr || m_listCtrl.GetItemCount() < kTempInputs)
            return FALSE;
        for (int row = 0; row < kTempInputs; ++row)
            if (Number("%.3f", m_pTempSensor->GetInputCableOffset(row)).CompareNoCase(Cell(row, kTempOffset)) != 0)
                return TRUE;
        return FALSE;
    });
}

// The device first: the record takes the table's offsets only once the device accepted them,
// so that the workspace never holds offsets the device lacks.
BOOL CVARDOEditTempSensorPropPage::ApplyPageProperty() {
    return vardo::Guarded(Where("ApplyPageProperty"), FALSE, [&]() -> BOOL {
        if (!CheckedAt(m_pConnection != nullptr, "ApplyPageProperty", "No connection"))
            return FALSE;
        if (!CheckedAt(m_pTempSensor != nullptr && m_listCtrl.GetItemCount() >= kTempInputs, "ApplyPageProperty",
                       "No offsets to apply"))
            return FALSE;
        CVARDOTempSensor edited = *m_pTempSensor;
        for (int row = 0; row < kTempInputs; ++row)
            edited.SetCableOffsetAt(row, std::atof(Cell(row, kTempOffset)));
        if (!CheckedAt(CVARDOTempSensorExchange(*m_pConnection).Write(edited), "ApplyPageProperty",
                       "Failed to set temp. sensor offsets"))
            return FALSE;
        for (int row = 0; row < kTempInputs; ++row)
            SetOffsetForItem(Cell(row, kTempOffset), row);
        return TRUE;
    });
}

void CVARDOEditTempSensorPropPage::OnClickList(NMHDR*, LRESULT* pResult) {
    *pResult = 0;
    vardo::Guarded(Where("OnUpdateEditField"), [&] { OnUpdateEditField(); });
}

void CVARDOEditTempSensorPropPage::ClearLists() {
    m_cableLengths.RemoveAll();
    m_crossSections.RemoveAll();
}
