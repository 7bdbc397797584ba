#include "app/ui/dialogs/bustests/CVARDOHeatColdTestDlg.h"

#include "app/core/Vocabulary.h"
#include "app/model/instructions/CVARDOHCCounterInstruction.h"
#include "app/programs/CVARDOWorkTableEntry.h"
#include "app/ui/Resource.h"
#include "app/ui/framework/IVARDODocument.h"
#include "com/CComVariant.h"

#include <cstdlib>

namespace {

// The server's codes of a failed power request that have a text of their own.
struct HeatColdReason {
    HRESULT code;
    UINT text;
};
constexpr HeatColdReason kHeatColdReasons[] = {
    {0x41004, IDS_VARDO_HEAT_COLD_INDEX_ERROR},
    {0x41005, IDS_VARDO_HEAT_COLD_INVALID_DATA},
    {0x41006, IDS_VARDO_HEAT_COLD_NO_PULSES},
};

} // namespace

BEGIN_MESSAGE_MAP(CVARDOHeatColdTestDlg, CVARDOResizableDlg)
ON_WM_TIMER()
END_MESSAGE_MAP()

CVARDOHeatColdTestDlg::CVARDOHeatColdTestDlg(CWnd* pParent) : CVARDOResizableDlg(IDD, pParent) {}

// Without a connection nothing is asked and the fields stay empty. A stored heat capacity of 0
// is shown as it is, while the power goes unscaled.
BOOL CVARDOHeatColdTestDlg::OnInitDialog() {
    CVARDOResizableDlg::OnInitDialog();
    m_pConnection = m_pDoc != nullptr ? m_pDoc->GetConnection() : nullptr;
    if (!m_pConnection)
        return TRUE;
    m_nTimer = SetTimer(kPowerTimer, kPowerPeriod, nullptr);
    SetDlgItemText(IDC_VARDO_HEATCOLD_TEST_INPUT, m_strCounterInput);
    auto* meter = m_pEntry != nullptr ? dynamic_cast<CVARDOHCCounterInstruction*>(m_pEntry->GetInstruction()) : nullptr;
    const CString capacity = meter != nullptr ? meter->GetHeatCapacity() : CString();
    m_fFactor = static_cast<float>(std::atof(capacity));
    if (m_fFactor == 0.0f)
        m_fFactor = 1.0f;
    SetDlgItemText(IDC_VARDO_HEATCOLD_TEST_FACTOR, capacity);
    if (m_pEntry != nullptr)
        SetDlgItemText(IDC_VARDO_HEATCOLD_TEST_UNIT, m_pEntry->GetUnit());
    return TRUE;
}

void CVARDOHeatColdTestDlg::OnTimer(UINT_PTR nIDEvent) {
    if (nIDEvent != kPowerTimer) {
        CVARDOResizableDlg::OnTimer(nIDEvent);
        return;
    }
    const CComVariant input(static_cast<INT>(std::atol(m_strCounterInput)));
    CComVariant power;
    // The server's code says why no value came; it is read, not thrown.
    const HRESULT code = m_pConnection->ReadCurrentPower(input, &power);
    SetDlgItemText(IDC_VARDO_HEATCOLD_TEST_POWER, PowerText(code, power.vt == VT_R8 ? power.dblVal : 0.0));
}

CString CVARDOHeatColdTestDlg::PowerText(HRESULT code, double power) const {
    if (code == S_OK) {
        CString text;
        text.Format("%f", static_cast<double>(m_fFactor) * power);
        return text;
    }
    for (const HeatColdReason& reason : kHeatColdReasons)
        if (reason.code == code)
            return vardo::LoadText(reason.text);
    return vardo::LoadText(IDS_VARDO_ERROR);
}

void CVARDOHeatColdTestDlg::OnOK() {
    if (m_nTimer != 0)
        KillTimer(m_nTimer);
    m_nTimer = 0;
    CVARDOResizableDlg::OnOK();
}
