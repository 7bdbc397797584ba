/*
 * Turns a pulse count into its reciprocal factor and lets the dialog close with OK only after a
 * calculation has given one. Typing enables the calculate button, the click fills m_strPulses and
 * m_strFactor, and the caller reads them afterwards. Control IDs come from m_fields, so a derived
 * dialog can run the same handlers on another template.
 */
#include "app/ui/dialogs/instructions/CVARDOCurrentCalcDlg.h"

#include "app/core/Guard.h"
#include "app/ui/Resource.h"

#include <cstdlib>

// These entries name fixed control IDs, while the handlers work through m_fields; a template with
// other IDs needs its own entries.
BEGIN_MESSAGE_MAP(CVARDOCurrentCalcDlg, CVARDOBaseDlg)
ON_EN_CHANGE(IDC_VARDO_CURRENT_PULSES, OnChangePulses)
ON_BN_CLICKED(IDC_VARDO_CURRENT_CALCULATE, OnButtonCurrentCalc)
END_MESSAGE_MAP()

CVARDOCurrentCalcDlg::CVARDOCurrentCalcDlg(CWnd* pParent)
    : CVARDOCurrentCalcDlg(IDD_VARDO_CURRENT_CALC_DLG,
                           {IDC_VARDO_CURRENT_PULSES, IDC_VARDO_CURRENT_FACTOR, IDC_VARDO_CURRENT_CALCULATE}, true,
                           pParent) {}

CVARDOCurrentCalcDlg::CVARDOCurrentCalcDlg(UINT templateId, const Fields& fields, bool calculateWithPulsesOnly,
                                           CWnd* pParent)
    : CVARDOBaseDlg(templateId, pParent), m_fields(fields), m_bCalculateWithPulsesOnly(calculateWithPulsesOnly) {}

CString CVARDOCurrentCalcDlg::CalculateFactor(const CString& strPulses) {
    // strtod gives 0 for empty or non-numeric text, so the test below catches both before the
    // division; "75" gives "0.013333".
    const float pulses = static_cast<float>(std::strtod(strPulses.GetString(), nullptr));
    if (pulses == 0.0f)
        return CString();
    CString factor;
    factor.Format("%.6f", static_cast<double>(1.0f / pulses));
    return factor;
}

BOOL CVARDOCurrentCalcDlg::OnInitDialog() {
    return vardo::Guarded("CVARDOCurrentCalcDlg::OnInitDialog", FALSE, [&]() -> BOOL {
        CVARDOBaseDlg::OnInitDialog();
        SetDlgItemText(m_fields.pulses, "");
        SetDlgItemText(m_fields.factor, "");
        GetDlgItem(IDOK)->EnableWindow(FALSE);
        // Set after the texts are cleared, because clearing the pulses can raise EN_CHANGE, whose
        // handler disables this button on an empty text.
        GetDlgItem(m_fields.calculate)->EnableWindow(m_bCalculateWithPulsesOnly ? FALSE : TRUE);
        return TRUE;
    });
}

void CVARDOCurrentCalcDlg::OnChangePulses() {
    vardo::Guarded("CVARDOCurrentCalcDlg::OnChangePulses", [&] {
        GetDlgItemText(m_fields.pulses, m_strPulses);
        GetDlgItem(m_fields.calculate)->EnableWindow(m_strPulses.IsEmpty() ? FALSE : TRUE);
    });
}

// The factor shown is the one handed over: OK waits for it.
void CVARDOCurrentCalcDlg::OnButtonCurrentCalc() {
    vardo::Guarded("CVARDOCurrentCalcDlg::OnButtonCurrentCalc", [&] {
        GetDlgItemText(m_fields.pulses, m_strPulses);
        m_strFactor = CalculateFactor(m_strPulses);
        SetDlgItemText(m_fields.factor, m_strFactor);
        GetDlgItem(IDOK)->EnableWindow(m_strFactor.IsEmpty() ? FALSE : TRUE);
    });
}
