#include "app/ui/assistant/CVARDOAssistantStepPage.h"

#include "app/device/CVARDODeviceSession.h"

#include "app/core/Guard.h"
#include "app/ui/assistant/CVARDOAppAssistantDlg.h"
#include "app/ui/assistant/CVARDOAssistantSteps.h"
#include "app/ui/framework/CVARDOTreePropSheetEx.h"
#include "app/ui/framework/IVARDODocument.h"
#include "app/ui/framework/LoggedSteps.h"

CVARDOAssistantStepPage::CVARDOAssistantStepPage(UINT nIDTemplate, UINT nIconID)
    : CVARDOAssistantBasePropPage(nIDTemplate) {
    m_psp.dwFlags &= ~PSP_HASHELP;
    if (nIconID != 0 && CVARDOTreePropSheetBase::SetPageIcon(this, nIconID))
        m_hIcon = m_psp.hIcon;
}

bool CVARDOAssistantStepPage::FindHost(const char* owner) {
    const CString where = vardo::Where(owner, "Initialize");
    if (!vardo::Kept(m_pSheet, dynamic_cast<CVARDOTreePropSheetEx*>(GetParent()), where,
                     "Failed to get parent sheet") ||
        !vardo::Kept(m_pAssistantDlg, dynamic_cast<CVARDOAppAssistantDlg*>(m_pSheet->GetOwnerDialog()), where,
                     "Failed to get sheet base dialog"))
        return false;
    m_pOwner = m_pSheet;
    return true;
}

bool CVARDOAssistantStepPage::FindVardo(const char* owner) {
    return vardo::Kept(m_pVardo, m_pDoc != nullptr ? m_pDoc->getVardo() : CComPtr<IVardo>(),
                       vardo::Where(owner, "Initialize"), "Failed to get vardo interface");
}

HRESULT CVARDOAssistantStepPage::SearchAll(CComPtr<IDeviceList>& list) {
    CString caption;
    GetWindowText(caption);
    // A search the user stopped found nothing: no failure to tell.
    const HRESULT hr = m_pDoc->SearchForWindow(caption, CString(), CString(), list);
    m_bSearchStopped = hr == CVARDODeviceSession::kAbandoned;
    return m_bSearchStopped ? S_FALSE : hr;
}

bool CVARDOAssistantStepPage::FindDevice(const char* owner) {
    m_device = m_pAssistantDlg->GetDevice();
    return vardo::CheckedStep(m_device.get() != nullptr, vardo::Where(owner, "Initialize"), "Invalid device") != FALSE;
}

BOOL CVARDOAssistantStepPage::EnableNextPage(BOOL bEnable) {
    if (m_pSheet == nullptr || m_pAssistantDlg == nullptr)
        return TRUE;
    const int active = m_pSheet->GetActiveIndex();
    if (CPropertyPage* next = m_pSheet->GetPage(active + 1))
        SendEnablePageMessage(m_pSheet->GetSafeHwnd(), next, bEnable);
    m_pAssistantDlg->EnableNextButton(bEnable != FALSE);
    return TRUE;
}

CString CVARDOAssistantStepPage::Where(const char* operation) const {
    return vardo::Where(GetRuntimeClass()->m_lpszClassName, operation);
}

bool CVARDOAssistantStepPage::IsLastPage() const {
    return m_pSheet != nullptr && m_pSheet->GetPageCount() == m_pSheet->GetActiveIndex() + 1;
}

bool CVARDOAssistantStepPage::AppendSuccessor(CPropertyPage* page) {
    if (m_pAssistantDlg == nullptr || !m_pAssistantDlg->AppendPage(page))
        return false;
    EnableNextPage(TRUE);
    return true;
}

void CVARDOAssistantStepPage::RemovePagesBehindActive() {
    if (m_pSheet != nullptr && m_pAssistantDlg != nullptr)
        m_pAssistantDlg->RemovePagesAfter(m_pSheet->GetActiveIndex());
}

void CVARDOAssistantStepPage::ShowStep(int detailedStep, int quickStep) {
    if (m_pAssistantDlg == nullptr)
        return;
    const int detailed = m_pAssistantDlg->m_bDetailed;
    m_pAssistantDlg->SetWindowText(CVARDOAssistantSteps::Caption(detailed != 0 ? detailedStep : quickStep,
                                                                 CVARDOAssistantSteps::StepCount(detailed)));
}

void CVARDOAssistantStepPage::ShowDetailedStep(int step) {
    if (m_pAssistantDlg != nullptr)
        m_pAssistantDlg->SetWindowText(CVARDOAssistantSteps::Caption(step, CVARDOAssistantSteps::kDetailedSteps));
}

BOOL CVARDOAssistantStepPage::ActivateAtStep(const char* where, int detailedStep, int quickStep) {
    return vardo::Guarded(where, FALSE, [&]() -> BOOL {
        CVARDOAssistantBasePropPage::OnSetActive();
        if (quickStep == kOnlyDetailed)
            ShowDetailedStep(detailedStep);
        else
            ShowStep(detailedStep, quickStep);
        return TRUE;
    });
}

void CVARDOAssistantStepPage::DestroyTabIcon() {
    if (CVARDOTreePropSheetBase::DestroyPageIcon(this))
        m_hIcon = nullptr;
}

void CVARDOAssistantStepPage::DestroyPage(const char* where, const std::function<void()>& release) {
    vardo::Guarded(where, [&] {
        DestroyTabIcon();
        RemoveAllAnchors();
        if (release)
            release();
    });
    CVARDOAssistantBasePropPage::OnDestroy();
}

void CVARDOAssistantStepPage::WhenInitialised(const char* where, const std::function<void()>& handler) {
    if (m_bInitialised)
        vardo::Guarded(where, handler);
}

void CVARDOAssistantStepPage::RefreshFillButton() {
    if (m_pAssistantDlg != nullptr)
        m_pAssistantDlg->EnableFillButton(GetChangedStatus() != FALSE);
}

void CVARDOAssistantStepPage::Quietly(const std::function<void()>& writes) {
    m_bInitialised = false;
    writes();
    m_bInitialised = true;
}
