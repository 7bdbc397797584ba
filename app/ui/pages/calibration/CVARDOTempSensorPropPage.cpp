#include "app/ui/pages/calibration/CVARDOTempSensorPropPage.h"

#include "app/core/Guard.h"
#include "app/core/Vocabulary.h"
#include "app/ui/pages/calibration/CalibrationPageHelpers.h"
#include "app/model/CVARDOCalibrationCollection.h"
#include "app/model/CVARDOTempSensor.h"
#include "app/model/CVARDOTempSensorFields.h"
#include "app/ui/Resource.h"
#include "app/ui/framework/CVARDOComboEntries.h"
#include "app/ui/framework/CVARDOComboTexts.h"

#include "afxwin/dialogs/CDataExchange.h"
#include "app/ui/framework/IVARDOProgramView.h"
#include "app/ui/framework/PageActivation.h"
#include "app/ui/framework/ViewRead.h"

#include <cmath>
#include <cstdlib>
#include <numbers>

IMPLEMENT_DYNCREATE(CVARDOTempSensorPropPage, CVARDOResizablePage)

BEGIN_MESSAGE_MAP(CVARDOTempSensorPropPage, CVARDOBasePropPage)
ON_BN_CLICKED(IDC_VARDO_TEMP_READ1, OnButtonTemp1Read)
ON_BN_CLICKED(IDC_VARDO_TEMP_READ2, OnButtonTemp2Read)
ON_BN_CLICKED(IDC_VARDO_TEMP_READ3, OnButtonTemp3Read)
ON_BN_CLICKED(IDC_VARDO_TEMP_READ4, OnButtonTemp4Read)
ON_BN_CLICKED(IDC_VARDO_TEMP_READ5, OnButtonTemp5Read)
ON_BN_CLICKED(IDC_VARDO_TEMP_READ6, OnButtonTemp6Read)
ON_BN_CLICKED(IDC_VARDO_TEMP_READ7, OnButtonTemp7Read)
ON_BN_CLICKED(IDC_VARDO_TEMP_READ8, OnButtonTemp8Read)
ON_BN_CLICKED(IDC_VARDO_TEMP_READ_ALL, OnButtonAllTempSensorValueRead)
ON_BN_CLICKED(IDC_VARDO_TEMP_APPLY, OnButtonTempsensorFill)
ON_BN_CLICKED(IDC_VARDO_TEMP_RESET, OnButtonRestartInputTemp)
ON_CONTROL_RANGE(CBN_EDITCHANGE, IDC_VARDO_TEMP_LENGTH1, IDC_VARDO_TEMP_DIAMETER8, OnLengthEdited)
ON_CONTROL_RANGE(CBN_SELCHANGE, IDC_VARDO_TEMP_LENGTH1, IDC_VARDO_TEMP_DIAMETER8, OnSelectionChanged)
ON_CONTROL(CBN_DROPDOWN, IDC_VARDO_TEMP_LENGTH1, OnUpdateComboInput1Long)
ON_CONTROL(CBN_DROPDOWN, IDC_VARDO_TEMP_LENGTH2, OnUpdateComboInput2Long)
ON_CONTROL(CBN_DROPDOWN, IDC_VARDO_TEMP_LENGTH3, OnUpdateComboInput3Long)
ON_CONTROL(CBN_DROPDOWN, IDC_VARDO_TEMP_LENGTH4, OnUpdateComboInput4Long)
ON_CONTROL(CBN_DROPDOWN, IDC_VARDO_TEMP_LENGTH5, OnUpdateComboInput5Long)
ON_CONTROL(CBN_DROPDOWN, IDC_VARDO_TEMP_LENGTH6, OnUpdateComboInput6Long)
ON_CONTROL(CBN_DROPDOWN, IDC_VARDO_TEMP_LENGTH7, OnUpdateComboInput7Long)
ON_CONTROL(CBN_DROPDOWN, IDC_VARDO_TEMP_LENGTH8, OnUpdateComboInput8Long)
ON_WM_DESTROY()
END_MESSAGE_MAP()

namespace {

using TempRowIds = std::array<int, CVARDOTempSensorPropPage::kInputs>;

constexpr TempRowIds kTempReadIds = {IDC_VARDO_TEMP_READ1, IDC_VARDO_TEMP_READ2, IDC_VARDO_TEMP_READ3,
                                     IDC_VARDO_TEMP_READ4, IDC_VARDO_TEMP_READ5, IDC_VARDO_TEMP_READ6,
                                     IDC_VARDO_TEMP_READ7, IDC_VARDO_TEMP_READ8};
constexpr TempRowIds kTempLengthIds = {IDC_VARDO_TEMP_LENGTH1, IDC_VARDO_TEMP_LENGTH2, IDC_VARDO_TEMP_LENGTH3,
                                       IDC_VARDO_TEMP_LENGTH4, IDC_VARDO_TEMP_LENGTH5, IDC_VARDO_TEMP_LENGTH6,
                                       IDC_VARDO_TEMP_LENGTH7, IDC_VARDO_TEMP_LENGTH8};
constexpr TempRowIds kTempDiameterIds = {IDC_VARDO_TEMP_DIAMETER1, IDC_VARDO_TEMP_DIAMETER2, IDC_VARDO_TEMP_DIAMETER3,
                                         IDC_VARDO_TEMP_DIAMETER4, IDC_VARDO_TEMP_DIAMETER5, IDC_VARDO_TEMP_DIAMETER6,
                                         IDC_VARDO_TEMP_DIAMETER7, IDC_VARDO_TEMP_DIAMETER8};
constexpr TempRowIds kTempOffsetIds = {IDC_VARDO_TEMP_OFFSET1, IDC_VARDO_TEMP_OFFSET2, IDC_VARDO_TEMP_OFFSET3,
                                       IDC_VARDO_TEMP_OFFSET4, IDC_VARDO_TEMP_OFFSET5, IDC_VARDO_TEMP_OFFSET6,
                                       IDC_VARDO_TEMP_OFFSET7, IDC_VARDO_TEMP_OFFSET8};
constexpr TempRowIds kTempValueIds = {IDC_VARDO_TEMP_VALUE1, IDC_VARDO_TEMP_VALUE2, IDC_VARDO_TEMP_VALUE3,
                                      IDC_VARDO_TEMP_VALUE4, IDC_VARDO_TEMP_VALUE5, IDC_VARDO_TEMP_VALUE6,
                                      IDC_VARDO_TEMP_VALUE7, IDC_VARDO_TEMP_VALUE8};
constexpr std::initializer_list<int> kTempCommandIds = {IDC_VARDO_TEMP_APPLY, IDC_VARDO_TEMP_RESET};

constexpr const char* kTempDiameterPresets[] = {"0.00", "0.60", "0.80"};

// A reading below this is the device's mark of a failed measurement, shown as "Fehler".
constexpr double kTempLowestReading = CVARDOTempSensorFields::kFailedReading;
// Copper: 0.039 ohm mm²/m.
constexpr double kCableResistivity = 0.039;

CString TempFormatted(const char* format, double value) {
    CString text;
    text.Format(format, value);
    return text;
}

} // namespace

CVARDOTempSensorPropPage::CVARDOTempSensorPropPage()
    : CVARDOCalibrationRecordPropPage(IDD_VARDO_TEMP_SENSOR_PAGE, "CVARDOTempSensorPropPage",
                                      "Failed to get temperature sensor", &CVARDOTempSensorPropPage::m_pTempSensor) {
    m_strDiameter.fill("0");
}

double CVARDOTempSensorPropPage::CableOffset(double metres, double millimetres) {
    if (metres <= 0 || millimetres <= 0)
        return 0.0;
    const double crossSection = millimetres * millimetres / 4 * std::numbers::pi;
    return -(metres * kCableResistivity / crossSection) / CVARDOTempSensorFields::kPt1000OhmPerKelvin;
}

void CVARDOTempSensorPropPage::DoDataExchange(CDataExchange* pDX) {
    CVARDOBasePropPage::DoDataExchange(pDX);
    for (int i = 0; i < kInputs; ++i) {
        DDX_Control(pDX, kTempLengthIds[i], m_length[i]);
        DDX_Control(pDX, kTempDiameterIds[i], m_diameter[i]);
        DDX_Control(pDX, kTempOffsetIds[i], m_offset[i]);
        DDX_Control(pDX, kTempValueIds[i], m_value[i]);
        DDX_CBString(pDX, kTempDiameterIds[i], m_strDiameter[i]);
    }
}

BOOL CVARDOTempSensorPropPage::OnInitDialog() {
    vardo::Guarded("CVARDOTempSensorPropPage::OnInitDialog", [&] {
        CVARDOBasePropPage::OnInitDialog();
        for (int i = 0; i < kInputs; ++i) {
            m_offset[i].SetType(EDT_DECIMAL, 6);
            m_length[i].SetAttributes(m_length[i].GetAttributes() | MCA_NOLABEL);
            m_length[i].SetType(MCT_COMBO);
        }
        Initialize();
    });
    return TRUE;
}

void CVARDOTempSensorPropPage::EnableInputs(BOOL enable) {
    for (int i = 0; i < kInputs; ++i) {
        m_length[i].EnableControl(enable);
        m_length[i].EnableWindow(enable);
        EnableControls({kTempDiameterIds[i], kTempOffsetIds[i], kTempValueIds[i], kTempReadIds[i]}, enable);
    }
}

void CVARDOTempSensorPropPage::EnableCommands() {
    EnableControls(kTempCommandIds, !IsGuestAccess());
    EnableControls({IDC_VARDO_TEMP_READ_ALL}, TRUE);
}

BOOL CVARDOTempSensorPropPage::Initialize() {
    return vardo::Guarded("CVARDOTempSensorPropPage::Initialize", FALSE, [&]() -> BOOL {
        m_bInitialized = FALSE;
        const auto lengths = CVARDOTempSensorFields::CableLengths();
        m_lengthPresets.assign(lengths.begin(), lengths.end());
        m_diameterPresets.assign(std::begin(kTempDiameterPresets), std::end(kTempDiameterPresets));
        if (m_hWnd == nullptr)
            return TRUE;
        EnableInputs(TRUE);
        EnableCommands();
        return TRUE;
    });
}

void CVARDOTempSensorPropPage::FillLengthPresets(int input) {
    m_length[input].ResetContent();
    for (const CString& preset : m_lengthPresets)
        m_length[input].AddListItem(preset);
}

BOOL CVARDOTempSensorPropPage::TempOffsetRead() {
    return vardo::ViewRead(m_pView, &IVARDOProgramView::GetFromConnectedDeviceAllTempSensorOffsets,
                           "CVARDOTempSensorPropPage::TempOffsetRead", "Failed to get temperature offsets");
}

BOOL CVARDOTempSensorPropPage::InitValues() {
    return vardo::Guarded("CVARDOTempSensorPropPage::InitValues", FALSE, [&]() -> BOOL {
        if (m_bInitialized)
            return TRUE;
        if (m_device.get() == nullptr || m_pTempSensor == nullptr) {
            vardo::LogFailure("CVARDOTempSensorPropPage::InitValues - Invalid connected device");
            return FALSE;
        }
        for (int i = 0; i < kInputs; ++i) {
            FillLengthPresets(i);
            CVARDOComboTexts::Fill(m_diameter[i], m_diameterPresets);
        }
        if (!m_device->IsSettingsRead())
            TempOffsetRead();
        const CVARDOTempSensor& sensor = *m_pTempSensor;
        for (int i = 0; i < kInputs; ++i) {
            CString length;
            length.Format("%i", static_cast<int>(sensor.GetCableLongAt(i)));
            m_length[i].SetValueText(length);
            m_diameter[i].SetCurSel(
                CVARDOComboEntries::BeginningWith(m_diameter[i], TempFormatted("%.2f", sensor.GetCableWidthAt(i))));
            SetSelectedInputOffset(i, TempFormatted("%.6f", sensor.GetInputCableOffset(i)));
            if (sensor.GetMeasuredValueAt(i) != CVARDOTempSensor::kNoReading)
                m_value[i].SetWindowText(TempFormatted("%.2f", sensor.GetMeasuredValueAt(i)));
        }
        for (int i = 0; i < kInputs; ++i)
            EnableControls({kTempValueIds[i], kTempReadIds[i]}, TRUE);
        EnableCommands();
        m_bInitialized = TRUE;
        return TRUE;
    });
}

BOOL CVARDOTempSensorPropPage::EmptyPage() {
    return vardo::Guarded("CVARDOTempSensorPropPage::EmptyPage", FALSE, [&]() -> BOOL {
        m_bInitialized = FALSE;
        if (m_hWnd == nullptr)
            return TRUE;
        for (int i = 0; i < kInputs; ++i) {
            m_length[i].ResetContent();
            m_length[i].SetValueText("");
            m_diameter[i].ResetContent();
            m_offset[i].SetWindowText("0.000");
            m_value[i].SetWindowText("");
        }
        EnableInputs(FALSE);
        EnableControls(kTempCommandIds, FALSE);
        EnableControls({IDC_VARDO_TEMP_READ_ALL}, FALSE);
        return TRUE;
    });
}

void CVARDOTempSensorPropPage::SetSelectedInputOffset(int input, const CString& text) {
    vardo::Guarded("CVARDOTempSensorPropPage::SetSelectedInputOffset", [&] { m_offset[input].SetWindowText(text); });
}

void CVARDOTempSensorPropPage::SetCalculatedOffset(int input, BOOL fromList) {
    vardo::Guarded("CVARDOTempSensorPropPage::SetCalculatedOffset", [&] {
        UpdateData(TRUE);
        CString length = m_length[input].GetValueText();
        if (fromList && m_length[input].GetCurSel() >= 0)
            m_length[input].GetLBText(m_length[input].GetCurSel(), length);
        if (m_pTempSensor != nullptr)
            m_pTempSensor->SetCableLongAt(input, std::atol(length));
        const double offset = CableOffset(std::atof(length), std::atof(m_strDiameter[input]));
        SetSelectedInputOffset(input, offset != 0.0 ? TempFormatted("%.6f", offset) : CString("0.000000"));
    });
}

void CVARDOTempSensorPropPage::OnLengthEdited(UINT nID) {
    vardo::Guarded("CVARDOTempSensorPropPage::OnLengthEdited", [&] {
        const int input = vardo::CalibrationInputOf(kTempLengthIds, nID);
        if (input < 0 || !m_bInitialized)
            return;
        CString corrected;
        if (!m_conversions.IsPositiveIntegerFromMinToMax(m_length[input].GetValueText(), m_nLengthMin, m_nLengthMax,
                                                         corrected))
            m_length[input].SetValueText(corrected);
        SetCalculatedOffset(input, FALSE);
    });
}

void CVARDOTempSensorPropPage::OnSelectionChanged(UINT nID) {
    vardo::Guarded("CVARDOTempSensorPropPage::OnSelectionChanged", [&] {
        if (!m_bInitialized)
            return;
        if (const int input = vardo::CalibrationInputOf(kTempLengthIds, nID); input >= 0)
            SetCalculatedOffset(input, TRUE);
        else if (const int row = vardo::CalibrationInputOf(kTempDiameterIds, nID); row >= 0)
            SetCalculatedOffset(row, FALSE);
    });
}

void CVARDOTempSensorPropPage::UpdateComboInputLongAs(int input, const char* handler) {
    vardo::Guarded(handler, [&] {
        if (m_pTempSensor == nullptr)
            return;
        FillLengthPresets(input);
        CString length;
        length.Format("%i", static_cast<int>(m_pTempSensor->GetCableLongAt(input)));
        m_length[input].SetValueText(length);
    });
}

void CVARDOTempSensorPropPage::OnUpdateComboInput1Long() {
    UpdateComboInputLongAs(0, "CVARDOTempSensorPropPage::OnUpdateComboInput1Long");
}

void CVARDOTempSensorPropPage::OnUpdateComboInput2Long() {
    UpdateComboInputLongAs(1, "CVARDOTempSensorPropPage::OnUpdateComboInput2Long");
}

void CVARDOTempSensorPropPage::OnUpdateComboInput3Long() {
    UpdateComboInputLongAs(2, "CVARDOTempSensorPropPage::OnUpdateComboInput3Long");
}

void CVARDOTempSensorPropPage::OnUpdateComboInput4Long() {
    UpdateComboInputLongAs(3, "CVARDOTempSensorPropPage::OnUpdateComboInput4Long");
}

void CVARDOTempSensorPropPage::OnUpdateComboInput5Long() {
    UpdateComboInputLongAs(4, "CVARDOTempSensorPropPage::OnUpdateComboInput5Long");
}

void CVARDOTempSensorPropPage::OnUpdateComboInput6Long() {
    UpdateComboInputLongAs(5, "CVARDOTempSensorPropPage::OnUpdateComboInput6Long");
}

void CVARDOTempSensorPropPage::OnUpdateComboInput7Long() {
    UpdateComboInputLongAs(6, "CVARDOTempSensorPropPage::OnUpdateComboInput7Long");
}

void CVARDOTempSensorPropPage::OnUpdateComboInput8Long() {
    UpdateComboInputLongAs(7, "CVARDOTempSensorPropPage::OnUpdateComboInput8Long");
}

double CVARDOTempSensorPropPage::ReadInput(int input) {
    int channel = input;
    double reading = 0.0;
    // A read that fails has no temperature to show: the page shows the device's error mark.
    if (m_pDoc == nullptr || !m_pDoc->GetSelectedTroviBoxTempSensorValue(channel, reading))
        reading = CVARDOTempSensor::kNoReading;
    m_value[input].SetWindowText(reading < kTempLowestReading ? vardo::LoadText(IDS_VARDO_ERROR)
                                                              : TempFormatted("%.2f", reading));
    return reading;
}

void CVARDOTempSensorPropPage::ReadInputAs(int input, const char* handler) {
    vardo::Guarded(handler, [&] { ReadInput(input); });
}

void CVARDOTempSensorPropPage::OnButtonTemp1Read() {
    ReadInputAs(0, "CVARDOTempSensorPropPage::OnButtonTemp1Read");
}

void CVARDOTempSensorPropPage::OnButtonTemp2Read() {
    ReadInputAs(1, "CVARDOTempSensorPropPage::OnButtonTemp2Read");
}

void CVARDOTempSensorPropPage::OnButtonTemp3Read() {
    ReadInputAs(2, "CVARDOTempSensorPropPage::OnButtonTemp3Read");
}

void CVARDOTempSensorPropPage::OnButtonTemp4Read() {
    ReadInputAs(3, "CVARDOTempSensorPropPage::OnButtonTemp4Read");
}

void CVARDOTempSensorPropPage::OnButtonTemp5Read() {
    ReadInputAs(4, "CVARDOTempSensorPropPage::OnButtonTemp5Read");
}

void CVARDOTempSensorPropPage::OnButtonTemp6Read() {
    ReadInputAs(5, "CVARDOTempSensorPropPage::OnButtonTemp6Read");
}

void CVARDOTempSensorPropPage::OnButtonTemp7Read() {
    ReadInputAs(6, "CVARDOTempSensorPropPage::OnButtonTemp7Read");
}

void CVARDOTempSensorPropPage::OnButtonTemp8Read() {
    ReadInputAs(7, "CVARDOTempSensorPropPage::OnButtonTemp8Read");
}

void CVARDOTempSensorPropPage::OnButtonAllTempSensorValueRead() {
    vardo::Guarded("CVARDOTempSensorPropPage::OnButtonAllTempSensorValueRead", [&] {
        for (int i = 0; i < kInputs; ++i) {
            const double reading = ReadInput(i);
            if (reading >= kTempLowestReading && m_pTempSensor != nullptr)
                m_pTempSensor->SetMeasuredValueAt(i, reading);
        }
    });
}

BOOL CVARDOTempSensorPropPage::Confirmed(UINT question) {
    return IVARDOProgramView::AskYesNo(question, this);
}

void CVARDOTempSensorPropPage::OnButtonTempsensorFill() {
    vardo::Guarded("CVARDOTempSensorPropPage::OnButtonTempsensorFill", [&] {
        if (m_pTempSensor == nullptr || !Confirmed(IDS_VARDO_TEMP_APPLY_QUESTION))
            return;
        for (int i = 0; i < kInputs; ++i) {
            m_pTempSensor->SetCableLongAt(i, std::atol(m_length[i].GetValueText()));
            // A stored diameter that no preset matches selects no entry: it stays as it is.
            if (m_diameter[i].GetCurSel() >= 0) {
                CString diameter;
                m_diameter[i].GetLBText(m_diameter[i].GetCurSel(), diameter);
                m_pTempSensor->SetCableWidthAt(i, std::atof(diameter));
            }
            CString offset;
            m_offset[i].GetWindowText(offset);
            m_pTempSensor->SetCableOffsetAt(i, std::atof(offset));
        }
        if (m_pDoc == nullptr || !m_pDoc->SetTempSensorSettingsForConnectedDevice(m_pTempSensor))
            vardo::LogFailure(
                "CVARDOTempSensorPropPage::OnButtonTempsensorFill - Failed to set temp. sensor settings in "
                "connected device");
    });
}

void CVARDOTempSensorPropPage::OnButtonRestartInputTemp() {
    vardo::Guarded("CVARDOTempSensorPropPage::OnButtonRestartInputTemp", [&] {
        if (!Confirmed(IDS_VARDO_TEMP_RESET_QUESTION))
            return;
        for (int i = 0; i < kInputs; ++i) {
            m_length[i].SetCurSel(0);
            m_diameter[i].SetCurSel(0);
            SetSelectedInputOffset(i, "0.000000");
        }
    });
}

void CVARDOTempSensorPropPage::OnDestroy() {
    vardo::Guarded("CVARDOTempSensorPropPage::OnDestroy", [&] {
        m_lengthPresets.clear();
        m_diameterPresets.clear();
    });
    CVARDOBasePropPage::OnDestroy();
}
