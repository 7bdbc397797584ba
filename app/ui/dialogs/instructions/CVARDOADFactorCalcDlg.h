// "Hilfe zum AD Wandler" (template 420): the offset and slope of an analogue input from its
// measuring range and the value range it maps to, so that a measured x gives (x + offset) * slope.
// The caller presets the ranges and units and reads offset and slope after IDOK.
#pragma once

#include "afx/CString.h"
#include "app/ui/framework/CVARDOBaseDlg.h"

class CVARDOADFactorCalcDlg : public CVARDOBaseDlg {
public:
    explicit CVARDOADFactorCalcDlg(CWnd* pParent = nullptr);

    // "Berechnen"'s step on the four texts, a ',' read as '.'; equal measuring bounds give a
    // slope of 0, a slope of 0 an offset of 0. Both results "%.6f".
    static BOOL Calculate(const CString& strMeasureFrom, const CString& strMeasureTo, const CString& strValueFrom,
                          const CString& strValueTo, CString& strOffset, CString& strSlope);

    CString m_strMeasureFrom;
    CString m_strMeasureTo;
    CString m_strValueFrom;
    CString m_strValueTo;
    CString m_strOffset;
    CString m_strSlope;
    CString m_strMeasureUnit;
    CString m_strValueUnit;

protected:
    BOOL OnInitDialog() override;
    void OnChangeRange();
    void OnButtonCalculate();
    DECLARE_MESSAGE_MAP()

private:
    void ReadRanges();

    BOOL m_bArmed = FALSE;
};
