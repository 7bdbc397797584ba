/*
 * Shows and edits the calibration of eight analogue inputs, one row each with signal kind, range,
 * unit, offset, slope and measured value. Initialize prepares the page, and InitValues then fills
 * it from the A/D converter record, once, until Initialize or EmptyPage clears m_bInitialized.
 * Edits stay in the controls until the apply button copies them into the record and sends it to
 * the device; the calculator and the reading of all inputs write to the record earlier. Index i
 * means the same input in the control arrays, the ID tables and the record.
 */
#include "app/ui/pages/calibration/CVARDOADConverterPropPage.h"

#include "app/core/Guard.h"
#include "app/core/Vocabulary.h"
#include "app/model/CVARDOADConverter.h"
#include "app/model/CVARDOADConverterFields.h"
#include "app/model/CVARDOCalibrationCollection.h"
#include "app/ui/Resource.h"
#include "app/ui/framework/CVARDOInputUnitText.h"
#include "app/ui/dialogs/instructions/CVARDOADFactorCalcDlg.h"
#include "app/ui/framework/CVARDOComboEntries.h"
#include "app/ui/framework/CVARDOBaseDlg.h"
#include "app/ui/framework/CVARDOComboTexts.h"
#include "app/ui/framework/IVARDODocument.h"
#include "app/ui/framework/IVARDOProgramView.h"
#include "app/ui/framework/LoggedSteps.h"
#include "app/ui/framework/PageActivation.h"
#include "app/ui/framework/ViewRead.h"
#include "app/ui/pages/calibration/CalibrationPageHelpers.h"

#include "afxwin/dialogs/CDataExchange.h"
#include "afxwin/window/WaitCursor.h"

#include <cstdlib>

IMPLEMENT_DYNCREATE(CVARDOADConverterPropPage, CVARDOResizablePage)

BEGIN_MESSAGE_MAP(CVARDOADConverterPropPage, CVARDOBasePropPage)
ON_BN_CLICKED(IDC_VARDO_AD_READ1, OnButtonInput1AdRead)
ON_BN_CLICKED(IDC_VARDO_AD_READ2, OnButtonInput2AdRead)
ON_BN_CLICKED(IDC_VARDO_AD_READ3, OnButtonInput3AdRead)
ON_BN_CLICKED(IDC_VARDO_AD_READ4, OnButtonInput4AdRead)
ON_BN_CLICKED(IDC_VARDO_AD_READ5, OnButtonInput5AdRead)
ON_BN_CLICKED(IDC_VARDO_AD_READ6, OnButtonInput6AdRead)
ON_BN_CLICKED(IDC_VARDO_AD_READ7, OnButtonInput7AdRead)
ON_BN_CLICKED(IDC_VARDO_AD_READ8, OnButtonInput8AdRead)
ON_CONTROL_RANGE(BN_CLICKED, IDC_VARDO_AD_VOLTAGE1, IDC_VARDO_AD_CURRENT8, OnSignalKindClicked)
ON_BN_CLICKED(IDC_VARDO_AD_CALC1, OnButtonInput1Calc)
ON_BN_CLICKED(IDC_VARDO_AD_CALC2, OnButtonInput2Calc)
ON_BN_CLICKED(IDC_VARDO_AD_CALC3, OnButtonInput3Calc)
ON_BN_CLICKED(IDC_VARDO_AD_CALC4, OnButtonInput4Calc)
ON_BN_CLICKED(IDC_VARDO_AD_CALC5, OnButtonInput5Calc)
ON_BN_CLICKED(IDC_VARDO_AD_CALC6, OnButtonInput6Calc)
ON_BN_CLICKED(IDC_VARDO_AD_CALC7, OnButtonInput7Calc)
ON_BN_CLICKED(IDC_VARDO_AD_CALC8, OnButtonInput8Calc)
ON_BN_CLICKED(IDC_VARDO_AD_READ_ALL, OnButtonAllAdRead)
ON_BN_CLICKED(IDC_VARDO_AD_APPLY, OnButtonADConverterFill)
ON_BN_CLICKED(IDC_VARDO_AD_RESET, OnButtonADConverterRestart)
ON_WM_DESTROY()
END_MESSAGE_MAP()

namespace {

using ADRowIds = std::array<int, CVARDOADConverterPropPage::kInputs>;

// The ID tables must keep the same order: entry i belongs to the control numbered i + 1, so READ3
// stands at index 2. Listing each ID keeps the rows from depending on consecutive resource
// numbers.
constexpr ADRowIds kADReadIds = {IDC_VARDO_AD_READ1, IDC_VARDO_AD_READ2, IDC_VARDO_AD_READ3, IDC_VARDO_AD_READ4,
                                 IDC_VARDO_AD_READ5, IDC_VARDO_AD_READ6, IDC_VARDO_AD_READ7, IDC_VARDO_AD_READ8};
// OnSignalKindClicked is mapped to the span from VOLTAGE1 to CURRENT8, so the resource numbers of
// the voltage and current buttons must lie within it; a button outside would no longer answer
// clicks.
constexpr ADRowIds kADVoltageIds = {IDC_VARDO_AD_VOLTAGE1, IDC_VARDO_AD_VOLTAGE2, IDC_VARDO_AD_VOLTAGE3,
                                    IDC_VARDO_AD_VOLTAGE4, IDC_VARDO_AD_VOLTAGE5, IDC_VARDO_AD_VOLTAGE6,
                                    IDC_VARDO_AD_VOLTAGE7, IDC_VARDO_AD_VOLTAGE8};
constexpr ADRowIds kADCurrentIds = {IDC_VARDO_AD_CURRENT1, IDC_VARDO_AD_CURRENT2, IDC_VARDO_AD_CURRENT3,
                                    IDC_VARDO_AD_CURRENT4, IDC_VARDO_AD_CURRENT5, IDC_VARDO_AD_CURRENT6,
                                    IDC_VARDO_AD_CURRENT7, IDC_VARDO_AD_CURRENT8};
constexpr ADRowIds kADCalcIds = {IDC_VARDO_AD_CALC1, IDC_VARDO_AD_CALC2, IDC_VARDO_AD_CALC3, IDC_VARDO_AD_CALC4,
                                 IDC_VARDO_AD_CALC5, IDC_VARDO_AD_CALC6, IDC_VARDO_AD_CALC7, IDC_VARDO_AD_CALC8};
constexpr ADRowIds kADRangeIds = {IDC_VARDO_AD_RANGE1, IDC_VARDO_AD_RANGE2, IDC_VARDO_AD_RANGE3, IDC_VARDO_AD_RANGE4,
                                  IDC_VARDO_AD_RANGE5, IDC_VARDO_AD_RANGE6, IDC_VARDO_AD_RANGE7, IDC_VARDO_AD_RANGE8};
constexpr ADRowIds kADUnitIds = {IDC_VARDO_AD_UNIT1, IDC_VARDO_AD_UNIT2, IDC_VARDO_AD_UNIT3, IDC_VARDO_AD_UNIT4,
                                 IDC_VARDO_AD_UNIT5, IDC_VARDO_AD_UNIT6, IDC_VARDO_AD_UNIT7, IDC_VARDO_AD_UNIT8};
constexpr ADRowIds kADOffsetIds = {IDC_VARDO_AD_OFFSET1, IDC_VARDO_AD_OFFSET2, IDC_VARDO_AD_OFFSET3,
                                   IDC_VARDO_AD_OFFSET4, IDC_VARDO_AD_OFFSET5, IDC_VARDO_AD_OFFSET6,
                                   IDC_VARDO_AD_OFFSET7, IDC_VARDO_AD_OFFSET8};
constexpr ADRowIds kADSlopeIds = {IDC_VARDO_AD_SLOPE1, IDC_VARDO_AD_SLOPE2, IDC_VARDO_AD_SLOPE3, IDC_VARDO_AD_SLOPE4,
                                  IDC_VARDO_AD_SLOPE5, IDC_VARDO_AD_SLOPE6, IDC_VARDO_AD_SLOPE7, IDC_VARDO_AD_SLOPE8};
constexpr ADRowIds kADValueIds = {IDC_VARDO_AD_VALUE1, IDC_VARDO_AD_VALUE2, IDC_VARDO_AD_VALUE3, IDC_VARDO_AD_VALUE4,
                                  IDC_VARDO_AD_VALUE5, IDC_VARDO_AD_VALUE6, IDC_VARDO_AD_VALUE7, IDC_VARDO_AD_VALUE8};
// The buttons withheld from guest access and kept off until InitValues has shown a record.
constexpr std::initializer_list<int> kADCommandIds = {IDC_VARDO_AD_APPLY, IDC_VARDO_AD_RESET};

using ADFields = CVARDOADConverterFields;

// "%f" writes six decimals, so 0.5 becomes "0.500000"; this matches the decimals set for the edit
// fields and the fixed texts in EmptyPage and the reset.
CString ADFormatted(double value) {
    CString text;
    text.Format("%f", value);
    return text;
}

// The position of `unit` in `units`, whole text ignoring case; -1 for none.
// The ranges of one signal kind, in the order of its range list.
void ADFillList(CStringArray& list, bool current) {
    list.RemoveAll();
    for (const ADFields::Kind& kind : ADFields::KindsOf(current))
        list.Add(kind.range);
}

} // namespace

// The base gets a pointer to the member rather than the record itself, which isn't known yet at
// construction.
CVARDOADConverterPropPage::CVARDOADConverterPropPage()
    : CVARDOCalibrationRecordPropPage(IDD_VARDO_AD_CONVERTER_PAGE, "CVARDOADConverterPropPage",
                                      "Failed to get AD converter", &CVARDOADConverterPropPage::m_pADConverter) {}

void CVARDOADConverterPropPage::DoDataExchange(CDataExchange* pDX) {
    CVARDOBasePropPage::DoDataExchange(pDX);
    // The arrays follow the fields only when the page exchanges its data; the apply button reads
    // the window texts directly and doesn't rely on them.
    for (int i = 0; i < kInputs; ++i) {
        DDX_DecimalText(pDX, kADOffsetIds[i], m_dOffset[i]);
        DDX_DecimalText(pDX, kADSlopeIds[i], m_dSlope[i]);
    }
    // Attaches the member controls to the row's windows; until this has run, calls on m_range,
    // m_unit and the others have no window to act on.
    for (int i = 0; i < kInputs; ++i) {
        DDX_Control(pDX, kADVoltageIds[i], m_voltage[i]);
        DDX_Control(pDX, kADCurrentIds[i], m_current[i]);
        DDX_Control(pDX, kADRangeIds[i], m_range[i]);
        DDX_Control(pDX, kADUnitIds[i], m_unit[i]);
        DDX_Control(pDX, kADValueIds[i], m_value[i]);
        DDX_Control(pDX, kADOffsetIds[i], m_offset[i]);
        DDX_Control(pDX, kADSlopeIds[i], m_slope[i]);
    }
}

BOOL CVARDOADConverterPropPage::OnInitDialog() {
    vardo::Guarded("CVARDOADConverterPropPage::OnInitDialog", [&] {
        // The base call runs the first data exchange, which attaches the edit controls; SetType
        // and Initialize work on them and must follow it.
        CVARDOBasePropPage::OnInitDialog();
        for (int i = 0; i < kInputs; ++i) {
            m_offset[i].SetType(EDT_DECIMAL, 6);
            m_slope[i].SetType(EDT_DECIMAL, 6);
        }
        Initialize();
    });
    return TRUE;
}

void CVARDOADConverterPropPage::EnableFields(BOOL enable) {
    for (int i = 0; i < kInputs; ++i)
        EnableControls({kADVoltageIds[i], kADCurrentIds[i], kADRangeIds[i], kADUnitIds[i], kADOffsetIds[i],
                        kADSlopeIds[i], kADValueIds[i], kADReadIds[i], kADCalcIds[i]},
                       enable);
}

void CVARDOADConverterPropPage::EnableCommands(BOOL enable) {
    EnableControls({IDC_VARDO_AD_READ_ALL}, enable);
    // Under guest access reading stays possible, while apply and reset stay off even when enable
    // is TRUE.
    EnableControls(kADCommandIds, enable && !IsGuestAccess());
}

BOOL CVARDOADConverterPropPage::Initialize() {
    return vardo::Guarded("CVARDOADConverterPropPage::Initialize", FALSE, [&]() -> BOOL {
        // The range lists are filled even without a window; OnInitDialog calls Initialize again
        // once the window exists, and then the controls are set too.
        ADFillList(m_voltageRanges, false);
        ADFillList(m_currentRanges, true);
        m_bInitialized = FALSE;
        if (m_hWnd == nullptr)
            return TRUE;
        EnableFields(TRUE);
        EnableControls({IDC_VARDO_AD_READ_ALL}, TRUE);
        // Apply and reset wait for a page that shows the record: over an empty page they would
        // send empty ranges and units and a slope of 0, wiping the device's calibration.
        EnableControls(kADCommandIds, FALSE);
        return TRUE;
    });
}

// Leaves the selection to the caller: ShowRecord looks for the record's range, a click on a signal
// kind takes the first.
void CVARDOADConverterPropPage::FillRanges(int input, bool current) {
    const CStringArray& ranges = current ? m_currentRanges : m_voltageRanges;
    CVARDOComboTexts::Fill(m_range[input], ranges);
}

// This read and AllAdSettingsRead log the same failure text, so the operation name tells them
// apart in the log.
void CVARDOADConverterPropPage::AllAdConversionRead() {
    vardo::ViewRead(m_pView, &IVARDOProgramView::GetFromConnectedDeviceADConversions,
                    "CVARDOADConverterPropPage::AllAdConversionRead", "Failed to get AD settings");
}

void CVARDOADConverterPropPage::AllAdSettingsRead() {
    vardo::ViewRead(m_pView, &IVARDOProgramView::GetFromConnectedDeviceADSettings,
                    "CVARDOADConverterPropPage::AllAdSettingsRead", "Failed to get AD settings");
}

BOOL CVARDOADConverterPropPage::InitValues() {
    return vardo::Guarded("CVARDOADConverterPropPage::InitValues", FALSE, [&]() -> BOOL {
        // A filled page isn't filled again, which would overwrite entries the user hasn't applied
        // yet.
        if (m_bInitialized)
            return TRUE;
        // The lists are emptied before the checks, so a page that can't be filled shows no ranges
        // or units of an earlier record. The early exits leave m_bInitialized FALSE, and the next
        // call tries again.
        for (int i = 0; i < kInputs; ++i) {
            m_range[i].ResetContent();
            m_unit[i].ResetContent();
        }
        if (m_device.get() == nullptr || m_pADConverter == nullptr) {
            vardo::LogFailure("CVARDOADConverterPropPage::InitValues - Invalid connected device");
            return FALSE;
        }
        if (!vardo::CalibrationUnitsForType(
                m_pDoc, RUD_READAD, m_units, "CVARDOADConverterPropPage::InitValues",
                {"Invalid interface", "Invalid connection", "Failed to get all units for AD converter"}))
            return FALSE;
        for (int i = 0; i < kInputs; ++i) {
            for (INT_PTR unit = 0; unit < m_units.GetSize(); ++unit)
                m_unit[i].AddString(m_units[unit]);
        }
        // A read that is already complete spares the device both calls. They come before
        // ShowRecord, so whatever they put into the record is on screen at once.
        if (!m_device->IsReadComplete()) {
            AllAdConversionRead();
            AllAdSettingsRead();
        }
        m_bInitialized = TRUE;
        ShowRecord();
        EnableCommands(TRUE);
        return TRUE;
    });
}

void CVARDOADConverterPropPage::ShowRecord() {
    const CVARDOADConverter& record = *m_pADConverter;
    for (int i = 0; i < kInputs; ++i) {
        const CString type = record.GetInputType(i);
        const bool voltage = type.CompareNoCase(ADFields::kVoltage) == 0;
        // A type that is neither text leaves the row's buttons as they are and its range list
        // empty, as InitValues left it; offset, slope, unit and value are still shown.
        if (voltage || type.CompareNoCase(ADFields::kCurrent) == 0) {
            m_voltage[i].SetCheck(voltage ? BST_CHECKED : BST_UNCHECKED);
            m_current[i].SetCheck(voltage ? BST_UNCHECKED : BST_CHECKED);
            FillRanges(i, !voltage);
            m_range[i].SetCurSel(CVARDOComboEntries::BeginningWith(m_range[i], record.GetInputRange(i)));
        }
        m_offset[i].SetWindowText(ADFormatted(record.GetInputOffset(i)));
        m_slope[i].SetWindowText(ADFormatted(record.GetInputFactor(i)));
        CVARDOInputUnitText::Show(m_unit[i], CVARDOInputUnitText::Of(record, i));
        m_value[i].SetWindowText(ADFormatted(record.GetInputMeasuredValue(i)));
    }
}

BOOL CVARDOADConverterPropPage::EmptyPage() {
    return vardo::Guarded("CVARDOADConverterPropPage::EmptyPage", FALSE, [&]() -> BOOL {
        // The flag and the arrays are reset before the window check, so emptying also works for a
        // page that was never opened.
        m_bInitialized = FALSE;
        m_dOffset.fill(0.0);
        m_dSlope.fill(0.0);
        if (m_hWnd == nullptr)
            return TRUE;
        for (int i = 0; i < kInputs; ++i) {
            m_range[i].ResetContent();
            m_unit[i].ResetContent();
            m_offset[i].SetWindowText("0.000000");
            m_slope[i].SetWindowText("0.000000");
            m_value[i].SetWindowText("");
        }
        // InitValues doesn't turn the fields on again, so after emptying, Initialize has to run
        // before it.
        EnableFields(FALSE);
        EnableControls({IDC_VARDO_AD_READ_ALL, IDC_VARDO_AD_APPLY, IDC_VARDO_AD_RESET}, FALSE);
        return TRUE;
    });
}

void CVARDOADConverterPropPage::OnSignalKindClicked(UINT nID) {
    vardo::Guarded("CVARDOADConverterPropPage::OnSignalKindClicked", [&] {
        // One handler serves both button columns: the ID is sought among the voltage buttons
        // first, and a negative result there means current. CURRENT3 gives a negative voltage and
        // input = 2; an ID found in neither table is ignored.
        const int voltage = vardo::CalibrationInputOf(kADVoltageIds, nID);
        const int input = voltage >= 0 ? voltage : vardo::CalibrationInputOf(kADCurrentIds, nID);
        if (input < 0)
            return;
        FillRanges(input, voltage < 0);
        // A range of the other kind doesn't carry over, so the selection restarts at the first;
        // the choice reaches the record only on apply.
        m_range[input].SetCurSel(0);
        m_voltage[input].SetCheck(voltage >= 0 ? BST_CHECKED : BST_UNCHECKED);
        m_current[input].SetCheck(voltage >= 0 ? BST_UNCHECKED : BST_CHECKED);
    });
}

// The calculator starts from the row's measuring range and the value range 0 to 1 in the row's
// unit; its offset and slope go into the fields and the record, not yet to the device.
void CVARDOADConverterPropPage::InputCalcAs(int input, const char* handler) {
    vardo::Guarded(handler, [&] {
        const bool voltage = m_voltage[input].GetCheck() == BST_CHECKED;
        const bool current = m_current[input].GetCheck() == BST_CHECKED;
        CVARDOADFactorCalcDlg calculator(this);
        const int position = m_range[input].GetCurSel();
        // Only a row with exactly one kind checked hands over a measuring range and unit; with
        // none or both, the dialog keeps its own defaults.
        if (voltage != current) {
            const auto kinds = ADFields::KindsOf(current);
            // The selection indexes the kinds directly because ADFillList took the ranges from
            // KindsOf in the same order; position is -1 when nothing is selected.
            if (position >= 0 && position < static_cast<int>(kinds.size())) {
                calculator.m_strMeasureFrom = kinds[static_cast<std::size_t>(position)].measureFrom;
                calculator.m_strMeasureTo = kinds[static_cast<std::size_t>(position)].measureTo;
            }
            calculator.m_strMeasureUnit = voltage ? "V" : "mA";
        }
        calculator.m_strValueFrom = "0";
        calculator.m_strValueTo = "1";
        calculator.m_strValueUnit = SelectedText(m_unit[input]);
        if (calculator.DoModal() != IDOK)
            return;
        // The fields show the dialog's text unchanged, while the members and the record take the
        // number that atof reads from it. Cancel returns before anything has changed.
        m_dOffset[input] = std::atof(calculator.m_strOffset);
        m_dSlope[input] = std::atof(calculator.m_strSlope);
        m_offset[input].SetWindowText(calculator.m_strOffset);
        m_slope[input].SetWindowText(calculator.m_strSlope);
        if (m_pADConverter != nullptr) {
            m_pADConverter->SetInputOffset(input, m_dOffset[input]);
            m_pADConverter->SetInputFactor(input, m_dSlope[input]);
        }
    });
}

// The eight handlers differ only in row index and guard name; a plain BN_CLICKED handler has no
// parameter that would tell the rows apart.
void CVARDOADConverterPropPage::OnButtonInput1Calc() {
    InputCalcAs(0, "CVARDOADConverterPropPage::OnButtonInput1Calc");
}

void CVARDOADConverterPropPage::OnButtonInput2Calc() {
    InputCalcAs(1, "CVARDOADConverterPropPage::OnButtonInput2Calc");
}

void CVARDOADConverterPropPage::OnButtonInput3Calc() {
    InputCalcAs(2, "CVARDOADConverterPropPage::OnButtonInput3Calc");
}

void CVARDOADConverterPropPage::OnButtonInput4Calc() {
    InputCalcAs(3, "CVARDOADConverterPropPage::OnButtonInput4Calc");
}

void CVARDOADConverterPropPage::OnButtonInput5Calc() {
    InputCalcAs(4, "CVARDOADConverterPropPage::OnButtonInput5Calc");
}

void CVARDOADConverterPropPage::OnButtonInput6Calc() {
    InputCalcAs(5, "CVARDOADConverterPropPage::OnButtonInput6Calc");
}

void CVARDOADConverterPropPage::OnButtonInput7Calc() {
    InputCalcAs(6, "CVARDOADConverterPropPage::OnButtonInput7Calc");
}

void CVARDOADConverterPropPage::OnButtonInput8Calc() {
    InputCalcAs(7, "CVARDOADConverterPropPage::OnButtonInput8Calc");
}

double CVARDOADConverterPropPage::ReadValue(int input) {
    int channel = input;
    double value = 0.0;
    // A failed read may have changed value, so it is set back to 0; the row then shows "0.000000",
    // just as for a measured zero.
    if (m_pDoc == nullptr || !m_pDoc->GetFromConnectedDeviceADConverterValue(channel, value))
        value = 0.0;
    return value;
}

// Reads one input for display; unlike AllAdValueRead, it doesn't store the value in the record.
void CVARDOADConverterPropPage::InputAdReadAs(int input, const char* handler) {
    vardo::Guarded(handler, [&] { m_value[input].SetWindowText(ADFormatted(ReadValue(input))); });
}

void CVARDOADConverterPropPage::OnButtonInput1AdRead() {
    InputAdReadAs(0, "CVARDOADConverterPropPage::OnButtonInput1AdRead");
}

void CVARDOADConverterPropPage::OnButtonInput2AdRead() {
    InputAdReadAs(1, "CVARDOADConverterPropPage::OnButtonInput2AdRead");
}

void CVARDOADConverterPropPage::OnButtonInput3AdRead() {
    InputAdReadAs(2, "CVARDOADConverterPropPage::OnButtonInput3AdRead");
}

void CVARDOADConverterPropPage::OnButtonInput4AdRead() {
    InputAdReadAs(3, "CVARDOADConverterPropPage::OnButtonInput4AdRead");
}

void CVARDOADConverterPropPage::OnButtonInput5AdRead() {
    InputAdReadAs(4, "CVARDOADConverterPropPage::OnButtonInput5AdRead");
}

void CVARDOADConverterPropPage::OnButtonInput6AdRead() {
    InputAdReadAs(5, "CVARDOADConverterPropPage::OnButtonInput6AdRead");
}

void CVARDOADConverterPropPage::OnButtonInput7AdRead() {
    InputAdReadAs(6, "CVARDOADConverterPropPage::OnButtonInput7AdRead");
}

void CVARDOADConverterPropPage::OnButtonInput8AdRead() {
    InputAdReadAs(7, "CVARDOADConverterPropPage::OnButtonInput8AdRead");
}

void CVARDOADConverterPropPage::AllAdValueRead() {
    vardo::Guarded("CVARDOADConverterPropPage::AllAdValueRead", [&] {
        // All inputs are read before the first field changes, so the rows switch over together and
        // an exception during reading leaves the old values standing.
        std::array<double, kInputs> values{};
        for (int i = 0; i < kInputs; ++i)
            values[i] = ReadValue(i);
        for (int i = 0; i < kInputs; ++i) {
            m_value[i].SetWindowText(ADFormatted(values[i]));
            if (m_pADConverter != nullptr)
                m_pADConverter->SetInputMeasuredValue(i, values[i]);
        }
    });
}

void CVARDOADConverterPropPage::OnButtonAllAdRead() {
    vardo::Guarded("CVARDOADConverterPropPage::OnButtonAllAdRead", [&] {
        CWaitCursor wait;
        AllAdValueRead();
    });
}

CString CVARDOADConverterPropPage::SelectedText(const CComboBox& list) {
    CString text;
    // Without a selection GetCurSel gives -1 and the result is an empty text, which apply stores
    // as range or unit.
    if (list.GetCurSel() >= 0)
        list.GetLBText(list.GetCurSel(), text);
    return text;
}

void CVARDOADConverterPropPage::OnButtonADConverterFill() {
    vardo::Guarded("CVARDOADConverterPropPage::OnButtonADConverterFill", [&] {
        // The record is tested first, so no question appears when there is nothing to apply.
        if (m_pADConverter == nullptr || !vardo::CalibrationConfirmed(vardo::LoadText(IDS_VARDO_AD_APPLY_QUESTION)))
            return;
        CVARDOADConverter& record = *m_pADConverter;
        for (int i = 0; i < kInputs; ++i) {
            const bool voltage = m_voltage[i].GetCheck() == BST_CHECKED;
            const bool current = m_current[i].GetCheck() == BST_CHECKED;
            // With none or both buttons checked the record keeps its signal kind.
            if (voltage != current)
                record.SetInputType(i, voltage ? ADFields::kVoltage : ADFields::kCurrent);
            record.SetInputRange(i, SelectedText(m_range[i]));
            CString offset, slope;
            // Taken from the window rather than from m_dOffset and m_dSlope, which may lag behind
            // what was typed. atof stops at the first character that doesn't fit and gives 0 for
            // an empty field.
            m_offset[i].GetWindowText(offset);
            m_slope[i].GetWindowText(slope);
            record.SetInputOffset(i, std::atof(offset));
            record.SetInputFactor(i, std::atof(slope));
            record.SetInputUnit(i, SelectedText(m_unit[i]));
        }
        // The record goes out as a whole after all rows are copied; when sending fails, it still
        // keeps the new values.
        if (m_pDoc == nullptr || !m_pDoc->SetADConverterSettingsForConnectedDevice(m_pADConverter))
            vardo::LogFailure(
                "CVARDOADConverterPropPage::OnButtonADConverterFill - Failed to set AD settings in connected device");
    });
}

void CVARDOADConverterPropPage::OnButtonADConverterRestart() {
    vardo::Guarded("CVARDOADConverterPropPage::OnButtonADConverterRestart", [&] {
        if (!vardo::CalibrationConfirmed(vardo::LoadText(IDS_VARDO_AD_RESET_QUESTION)))
            return;
        // Resets the fields only: record and device keep their calibration until apply. Signal
        // kind, unit and measured value stay as they are.
        for (int i = 0; i < kInputs; ++i) {
            m_range[i].SetCurSel(0);
            m_offset[i].SetWindowText("0.000000");
            m_slope[i].SetWindowText("1.000000");
        }
    });
}

void CVARDOADConverterPropPage::OnDestroy() {
    vardo::Guarded("CVARDOADConverterPropPage::OnDestroy", [&] {
        // A reopened page gets its range lists back from Initialize and its units from InitValues.
        m_units.RemoveAll();
        m_voltageRanges.RemoveAll();
        m_currentRanges.RemoveAll();
    });
    CVARDOBasePropPage::OnDestroy();
}
