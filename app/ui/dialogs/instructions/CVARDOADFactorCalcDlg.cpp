/*
 * Calculates offset and slope of an analogue input from two pairs of bounds typed by the user. The
 * four range texts live both in the edit fields and in the members, and ReadRanges carries them
 * from the fields to the members. Any edit clears the results and locks OK, and a calculation
 * fills them and unlocks it, so OK can be pressed only while the results belong to the ranges
 * shown.
 */
#include "app/ui/dialogs/instructions/CVARDOADFactorCalcDlg.h"

#include "app/core/Guard.h"
#include "app/ui/Resource.h"

#include <cstdlib>

namespace {

// The order is that of the arrays in OnInitDialog and ReadRanges, which pair fields and members by
// index.
constexpr int kRangeFields[] = {IDC_VARDO_AD_MEASURE_FROM, IDC_VARDO_AD_MEASURE_TO, IDC_VARDO_AD_VALUE_FROM,
                                IDC_VARDO_AD_VALUE_TO};

// The text is taken by value, so the replacement does not touch the caller's string. "2,5" gives
// 2.5; strtod returns 0 for a text that does not start with a number.
double RangeValue(CString text) {
    text.Replace(',', '.');
    return std::strtod(text.GetString(), nullptr);
}

CString SixDecimals(double value) {
    CString text;
    text.Format("%.6f", value);
    return text;
}

} // namespace

BEGIN_MESSAGE_MAP(CVARDOADFactorCalcDlg, CVARDOBaseDlg)
ON_EN_CHANGE(IDC_VARDO_AD_MEASURE_FROM, OnChangeRange)
ON_EN_CHANGE(IDC_VARDO_AD_MEASURE_TO, OnChangeRange)
ON_EN_CHANGE(IDC_VARDO_AD_VALUE_FROM, OnChangeRange)
ON_EN_CHANGE(IDC_VARDO_AD_VALUE_TO, OnChangeRange)
ON_BN_CLICKED(IDC_VARDO_AD_CALCULATE, OnButtonCalculate)
END_MESSAGE_MAP()

CVARDOADFactorCalcDlg::CVARDOADFactorCalcDlg(CWnd* pParent) : CVARDOBaseDlg(IDD_VARDO_AD_FACTOR_CALC_DLG, pParent) {}

BOOL CVARDOADFactorCalcDlg::Calculate(const CString& strMeasureFrom, const CString& strMeasureTo,
                                      const CString& strValueFrom, const CString& strValueTo, CString& strOffset,
                                      CString& strSlope) {
    const double measureFrom = RangeValue(strMeasureFrom);
    const double measureTo = RangeValue(strMeasureTo);
    const double valueFrom = RangeValue(strValueFrom);
    const double valueTo = RangeValue(strValueTo);
    // Slope is the value span per unit measured, and the offset is chosen so that measureFrom
    // lands on valueFrom. For 4 to 20 mapped to 0 to 100, the slope is 100 / 16 = 6.25 and the
    // offset 0 / 6.25 - 4 = -4; a measured 12 then gives (12 - 4) * 6.25 = 50.
    const double slope = measureTo == measureFrom ? 0.0 : (valueTo - valueFrom) / (measureTo - measureFrom);
    const double offset = slope == 0.0 ? 0.0 : valueFrom / slope - measureFrom;
    strOffset = SixDecimals(offset);
    strSlope = SixDecimals(slope);
    return TRUE;
}

BOOL CVARDOADFactorCalcDlg::OnInitDialog() {
    return vardo::Guarded("CVARDOADFactorCalcDlg::OnInitDialog", FALSE, [&]() -> BOOL {
        CVARDOBaseDlg::OnInitDialog();
        const CString ranges[] = {m_strMeasureFrom, m_strMeasureTo, m_strValueFrom, m_strValueTo};
        for (int index = 0; index < 4; ++index)
            SetDlgItemText(kRangeFields[index], ranges[index]);
        SetDlgItemText(IDC_VARDO_AD_MEASURE_UNIT, "[" + m_strMeasureUnit + "]");
        SetDlgItemText(IDC_VARDO_AD_VALUE_UNIT, "[" + m_strValueUnit + "]");
        SetDlgItemText(IDC_VARDO_AD_OFFSET, "");
        SetDlgItemText(IDC_VARDO_AD_SLOPE, "");
        GetDlgItem(IDOK)->EnableWindow(FALSE);
        GetDlgItem(IDC_VARDO_AD_CALCULATE)->EnableWindow(TRUE);
        // Setting the text of an edit field reports a change. Armed any earlier, OnChangeRange
        // would read fields not filled yet and empty the members preset by the caller.
        m_bArmed = TRUE;
        return TRUE;
    });
}

void CVARDOADFactorCalcDlg::ReadRanges() {
    CString* ranges[] = {&m_strMeasureFrom, &m_strMeasureTo, &m_strValueFrom, &m_strValueTo};
    for (int index = 0; index < 4; ++index)
        GetDlgItemText(kRangeFields[index], *ranges[index]);
}

// A changed range makes the results stale: they go until "Berechnen" runs again.
void CVARDOADFactorCalcDlg::OnChangeRange() {
    vardo::Guarded("CVARDOADFactorCalcDlg::OnChangeRange", [&] {
        if (!m_bArmed)
            return;
        ReadRanges();
        m_strOffset.Empty();
        m_strSlope.Empty();
        SetDlgItemText(IDC_VARDO_AD_OFFSET, "");
        SetDlgItemText(IDC_VARDO_AD_SLOPE, "");
        GetDlgItem(IDOK)->EnableWindow(FALSE);
        // Calculating is possible only with four texts; whether they are numbers is not checked
        // here.
        const bool complete = !m_strMeasureFrom.IsEmpty() && !m_strMeasureTo.IsEmpty() && !m_strValueFrom.IsEmpty() &&
                              !m_strValueTo.IsEmpty();
        GetDlgItem(IDC_VARDO_AD_CALCULATE)->EnableWindow(complete ? TRUE : FALSE);
    });
}

void CVARDOADFactorCalcDlg::OnButtonCalculate() {
    vardo::Guarded("CVARDOADFactorCalcDlg::OnButtonCalculate", [&] {
        ReadRanges();
        // The results go to the members as well as to the fields, as the caller reads them from
        // there after IDOK.
        Calculate(m_strMeasureFrom, m_strMeasureTo, m_strValueFrom, m_strValueTo, m_strOffset, m_strSlope);
        SetDlgItemText(IDC_VARDO_AD_OFFSET, m_strOffset);
        SetDlgItemText(IDC_VARDO_AD_SLOPE, m_strSlope);
        GetDlgItem(IDOK)->EnableWindow(TRUE);
    });
}
