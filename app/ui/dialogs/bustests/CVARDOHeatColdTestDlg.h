// "Momentanleistungsanzeige" (template 636, on top of other windows) for a heat or cold meter
// entry: once a second it asks the connected device for the instantaneous power of the entry's
// counter input and shows it times the heat capacity, or why no value came. The element page
// opens it modally with the entry and its counter input.
#pragma once

#include "app/ui/framework/CVARDOResizableDlg.h"

class CVARDOHeatColdTestDlg : public CVARDOResizableDlg {
public:
    enum { IDD = 636 };
    static constexpr UINT_PTR kPowerTimer = 1218815;
    static constexpr UINT kPowerPeriod = 1000;

    explicit CVARDOHeatColdTestDlg(CWnd* pParent = nullptr);

    // The counter input (0 to 7), the entry's ADDRESS text.
    CString m_strCounterInput;

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnTimer(UINT_PTR nIDEvent);
    DECLARE_MESSAGE_MAP()

private:
    // The shown power, or the text of the server's code for a failed request.
    CString PowerText(HRESULT code, double power) const;

    UINT_PTR m_nTimer = 0;
    float m_fFactor = 1.0f;
};
