#include "app/ui/dialogs/device/CVARDOEstimatedFlashReachDlg.h"

#include "afxwin/dialogs/CDataExchange.h"
#include "app/core/Guard.h"
#include "app/ui/Resource.h"
#include "app/ui/framework/IVARDOProgramView.h"
#include "com/CComPtr.h"

#include <cstdlib>

namespace {

constexpr const char* kDefaultMemory = "2000.0";

} // namespace

BEGIN_MESSAGE_MAP(CVARDOEstimatedFlashReachDlg, CVARDOBaseDlg)
ON_EN_CHANGE(IDC_VARDO_FLASH_REACH_MEMORY, OnChangeEditMemory)
ON_BN_CLICKED(IDC_VARDO_FLASH_REACH_CALCULATE, OnButtonCalculate)
END_MESSAGE_MAP()

CVARDOEstimatedFlashReachDlg::CVARDOEstimatedFlashReachDlg(CWnd* pParent)
    : CVARDOBaseDlg(IDD_VARDO_ESTIMATED_FLASH_REACH_DLG, pParent) {}

void CVARDOEstimatedFlashReachDlg::DoDataExchange(CDataExchange* pDX) {
    CVARDOBaseDlg::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_VARDO_FLASH_REACH_MEMORY, m_strMemory);
    DDX_Text(pDX, IDC_VARDO_FLASH_REACH_DAYS, m_strResult);
}

BOOL CVARDOEstimatedFlashReachDlg::OnInitDialog() {
    return vardo::Guarded("CVARDOEstimatedFlashReachDlg::OnInitDialog", FALSE, [&]() -> BOOL {
        if (!CVARDOBaseDlg::OnInitDialog() || !InitializeFields()) {
            vardo::LogFailure("CVARDOEstimatedFlashReachDlg::OnInitDialog - FAiled to initialise dialog");
            return FALSE;
        }
        return TRUE;
    });
}

BOOL CVARDOEstimatedFlashReachDlg::InitializeFields() {
    return vardo::Guarded("CVARDOEstimatedFlashReachDlg::Initialize", FALSE, [&]() -> BOOL {
        if (!m_memory.SubclassDlgItem(IDC_VARDO_FLASH_REACH_MEMORY, this, EDT_DECIMAL) ||
            !m_result.SubclassDlgItem(IDC_VARDO_FLASH_REACH_DAYS, this, EDT_DECIMAL))
            return FALSE;
        m_memory.SetType(EDT_DECIMAL, kDecimalPlaces);
        m_result.SetType(EDT_DECIMAL, kDecimalPlaces);
        m_strMemory = kDefaultMemory;
        m_strResult.Empty();
        UpdateData(FALSE);
        return TRUE;
    });
}

void CVARDOEstimatedFlashReachDlg::OnChangeEditMemory() {
    vardo::Guarded("CVARDOEstimatedFlashReachDlg::OnChangeEditMemory", [&] {
        m_strResult.Empty();
        SetDlgItemText(IDC_VARDO_FLASH_REACH_DAYS, m_strResult);
    });
}

void CVARDOEstimatedFlashReachDlg::OnButtonCalculate() {
    vardo::Guarded("CVARDOEstimatedFlashReachDlg::OnButtonCalculate", [&] {
        UpdateData(TRUE);
        if (m_pView == nullptr) {
            vardo::LogFailure("CVARDOEstimatedFlashReachDlg::OnButtonCalculate - unknown exception caught");
            return;
        }
        float memory = static_cast<float>(std::atof(m_strMemory.GetString()));
        double days = 0;
        CComPtr<IWorkingTableSet> set;
        m_strResult.Empty();
        if (m_pView->CalculateEstimatedFlashMemoryInDays(&memory, &days, set))
            m_strResult.Format("%.1f", days);
        else
            vardo::LogFailure("CVARDOEstimatedFlashReachDlg::OnButtonCalculate - Failed to calculate estimated flash "
                              "memory in days");
        SetDlgItemText(IDC_VARDO_FLASH_REACH_DAYS, m_strResult);
    });
}
