/*
 * Carries the values between the instruction, which holds them as text, the members and the
 * controls. UpdateEditField parses the texts into the members and then shows them; ReadEditField
 * goes the other way, first controls to members, then members to text. The pressure radios decide
 * whether the pressure's chooser button is enabled, and the table given to the base class ties
 * each chooser button to the member it fills.
 */
#include "app/ui/dialogs/instructions/NYXDlgHxCalc.h"

#include "afxwin/dialogs/CDataExchange.h"
#include "app/core/Guard.h"
#include "app/core/NumberText.h"
#include "app/model/instructions/CVARDOHxCalcInstruction.h"
#include "app/ui/Resource.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// The critical humidity as the device's tools write it: two significant digits, fixed with a
// trailing point while at most two digits stand before it ("80.", "86.", "7.2"), otherwise in
// exponent notation with three exponent digits ("1e+002").
CString HxHumidityText(float value) {
    char digits[32];
    // %.2g rounds to two significant digits and turns to exponent notation once the rounded value
    // reaches 100: 80 gives "80", 85.7 gives "86", 99.6 gives "1e+02".
    std::snprintf(digits, sizeof digits, "%.2g", static_cast<double>(value));
    const char* exponent = std::strchr(digits, 'e');
    if (exponent == nullptr) {
        CString text(digits);
        // %g drops trailing zeros together with the point, so "80" becomes "80." here while "7.2"
        // stays as it is.
        if (text.Find('.') < 0)
            text += ".";
        return text;
    }
    CString mantissa(digits, static_cast<int>(exponent - digits));
    // The exponent is read back as a number to widen it to three digits: "1e+02" splits into "1"
    // and 2 and becomes "1e+002". The sign is written apart from the magnitude, so that %03d pads
    // digits only.
    const int power = std::atoi(exponent + 1);
    CString text;
    text.Format("%se%c%03d", mantissa.GetString(), power < 0 ? '-' : '+', std::abs(power));
    return text;
}

} // namespace

// The pressure kind's radios lie among the chooser buttons' ids and are routed before them.
BEGIN_MESSAGE_MAP(NYXDlgHxCalc, CVARDODataExchangeEditorDlg)
ON_BN_CLICKED(IDC_NYX_HX_PRESSURE_VALUE, OnPressureKind)
ON_BN_CLICKED(IDC_NYX_HX_PRESSURE_REFERENCE, OnPressureKind)
ON_CONTROL_RANGE(BN_CLICKED, IDC_NYX_HX_TEMP_INSIDE_CHOOSE, IDC_NYX_HX_PRESSURE_CHOOSE, OnChoose)
END_MESSAGE_MAP()

NYXDlgHxCalc::NYXDlgHxCalc(CWnd* pParent)
    : CVARDODataExchangeEditorDlg(IDD, pParent, "NYXDlgHxCalc",
                                  {{IDC_NYX_HX_TEMP_INSIDE_CHOOSE, &m_nTempInside},
                                   {IDC_NYX_HX_HUMIDITY_INSIDE_CHOOSE, &m_nHumidityInside},
                                   {IDC_NYX_HX_TEMP_OUTSIDE_CHOOSE, &m_nTempOutside},
                                   {IDC_NYX_HX_HUMIDITY_OUTSIDE_CHOOSE, &m_nHumidityOutside},
                                   {IDC_NYX_HX_PRESSURE_CHOOSE, &m_nPressure}}) {
    // Created in the constructor's body, when the member initialisers have run and virtual calls
    // already reach this class's overrides, so that an exchange during creation finds the
    // defaults, such as 80 for the humidity.
    Create(IDD, pParent);
}

void NYXDlgHxCalc::DoDataExchange(CDataExchange* pDX) {
    CVARDODataExchangeEditorDlg::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_NYX_HX_TEMP_INSIDE, m_nTempInside);
    DDX_Text(pDX, IDC_NYX_HX_HUMIDITY_INSIDE, m_nHumidityInside);
    DDX_Text(pDX, IDC_NYX_HX_TEMP_OUTSIDE, m_nTempOutside);
    DDX_Text(pDX, IDC_NYX_HX_HUMIDITY_OUTSIDE, m_nHumidityOutside);
    // The value is the index of the checked button in the group that starts at this control: 0 for
    // the constant, 1 for the data point, -1 when none is checked.
    DDX_Radio(pDX, IDC_NYX_HX_PRESSURE_VALUE, m_nPressureIsId);
    DDX_Text(pDX, IDC_NYX_HX_PRESSURE, m_nPressure);
    DDX_Text(pDX, IDC_NYX_HX_CRITICAL_HUMIDITY, m_fCriticalHumidity);
}

void NYXDlgHxCalc::EnablePressureChooser() {
    // Tests the member, not the radios, so m_nPressureIsId must be current before the call; -1
    // disables the button just as 0 does.
    GetDlgItem(IDC_NYX_HX_PRESSURE_CHOOSE)->EnableWindow(m_nPressureIsId > 0 ? TRUE : FALSE);
}

BOOL NYXDlgHxCalc::UpdateEditField() {
    return vardo::Guarded("NYXDlgHxCalc::UpdateEditField", FALSE, [&] {
        const CVARDOHxCalcInstruction* hx = InstructionAs<CVARDOHxCalcInstruction>();
        // An entry without this kind of instruction counts as success and leaves members and
        // controls as they are.
        if (hx == nullptr)
            return TRUE;
        // atoi and atof give 0 for an empty or non-numeric text, so such a parameter appears as 0.
        m_nTempInside = std::atoi(hx->GetTempInside());
        m_nHumidityInside = std::atoi(hx->GetHumidityInside());
        m_nTempOutside = std::atoi(hx->GetTempOutside());
        m_nHumidityOutside = std::atoi(hx->GetHumidityOutside());
        m_nPressure = std::atoi(hx->GetSystemPress());
        m_nPressureIsId = hx->IsSystemPressId() ? 1 : 0;
        m_fCriticalHumidity = static_cast<float>(std::atof(hx->GetCriticalHumidity()));
        EnablePressureChooser();
        UpdateData(FALSE);
        return TRUE;
    });
}

BOOL NYXDlgHxCalc::ReadEditField() {
    return vardo::Guarded("NYXDlgHxCalc::ReadEditField", FALSE, [&] {
        // Comes first because the setters below take their values from the members.
        UpdateData(TRUE);
        CVARDOHxCalcInstruction* hx = InstructionAs<CVARDOHxCalcInstruction>();
        if (hx == nullptr)
            return TRUE;
        hx->SetTempInside(vardo::DecimalText(m_nTempInside));
        hx->SetTempOutside(vardo::DecimalText(m_nTempOutside));
        hx->SetHumidityInside(vardo::DecimalText(m_nHumidityInside));
        hx->SetHumidityOutside(vardo::DecimalText(m_nHumidityOutside));
        hx->SetSystemPress(vardo::DecimalText(m_nPressure));
        hx->SetSystemPressId(m_nPressureIsId == 1 ? 1 : 0);
        hx->SetCriticalHumidity(HxHumidityText(m_fCriticalHumidity));
        return TRUE;
    });
}

void NYXDlgHxCalc::OnPressureKind() {
    vardo::Guarded("NYXDlgHxCalc::OnPressureKind", [&] {
        // Fetches the radio just clicked into m_nPressureIsId, on which the enabling depends.
        UpdateData(TRUE);
        EnablePressureChooser();
    });
}

// The chooser's answer, or the held value on Cancel, replaces whatever was typed since the last
// read in every field.
void NYXDlgHxCalc::Choose(int& id) {
    vardo::Guarded("NYXDlgHxCalc::Choose", [&] {
        ChooseDataPointId(id);
        UpdateData(FALSE);
    });
}
