// "Strom Zähler" (template 215): the factor of an electricity counter input from its revolutions
// or pulses per kWh. The caller reads the factor text after IDOK; "Übernehmen" is possible only
// while a factor is shown. The gas/water calculator is the same dialog on its own template.
#pragma once

#include "afx/CString.h"
#include "app/ui/framework/CVARDOBaseDlg.h"

class CVARDOCurrentCalcDlg : public CVARDOBaseDlg {
public:
    explicit CVARDOCurrentCalcDlg(CWnd* pParent = nullptr);

    // 1 / p with p held in single precision, "%.6f"; pulses that read as 0, or none, give no
    // factor (an empty text).
    static CString CalculateFactor(const CString& strPulses);

    CString m_strPulses;
    CString m_strFactor;

protected:
    struct Fields {
        UINT pulses;
        UINT factor;
        UINT calculate;
    };
    // `calculateWithPulsesOnly`: the calculate button waits for a pulses text.
    CVARDOCurrentCalcDlg(UINT templateId, const Fields& fields, bool calculateWithPulsesOnly, CWnd* pParent);

    BOOL OnInitDialog() override;
    void OnChangePulses();
    void OnButtonCurrentCalc();
    DECLARE_MESSAGE_MAP()

private:
    Fields m_fields;
    bool m_bCalculateWithPulsesOnly;
};
