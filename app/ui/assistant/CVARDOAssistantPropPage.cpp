#include "app/ui/assistant/CVARDOAssistantPropPage.h"

#include "afxwin/dialogs/CDataExchange.h"
#include "app/core/Guard.h"
#include "app/ui/Resource.h"
#include "app/ui/assistant/CVARDOAppAssistantDlg.h"
#include "app/ui/assistant/CVARDOAssistantSteps.h"
#include "app/ui/assistant/CVARDOWorkspacePropPage.h"
#include "app/ui/framework/LoggedSteps.h"
#include "app/ui/assistant/CVARDONewWorkSpacePropPage.h"

IMPLEMENT_DYNCREATE(CVARDOAssistantPropPage, CPropertyPage)

BEGIN_MESSAGE_MAP(CVARDOAssistantPropPage, CVARDOAssistantStepPage)
ON_WM_DESTROY()
ON_BN_CLICKED(IDC_VARDO_ASSISTANT_DETAILED, OnButtonDetailed)
ON_BN_CLICKED(IDC_VARDO_ASSISTANT_QUICK, OnButtonQuick)
END_MESSAGE_MAP()

CVARDOAssistantPropPage::CVARDOAssistantPropPage()
    : CVARDOAssistantStepPage(IDD_VARDO_ASSISTANT_START_PAGE, IDI_VARDO_ASSISTANT_START) {}

void CVARDOAssistantPropPage::DoDataExchange(CDataExchange* pDX) {
    CVARDOAssistantStepPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_VARDO_ASSISTANT_DETAILED, m_detailed);
    DDX_Control(pDX, IDC_VARDO_ASSISTANT_QUICK, m_quick);
}

BOOL CVARDOAssistantPropPage::OnInitDialog() {
    return vardo::Guarded("CVARDOAssistantPropPage::OnInitDialog", FALSE, [&]() -> BOOL {
        CVARDOAssistantStepPage::OnInitDialog();
        return vardo::CheckedStep(Initialize(), "CVARDOAssistantPropPage::OnInitDialog", "Failed to initialize dialog");
    });
}

// Both radios show the page's flag, so neither is chosen when the page first shows.
BOOL CVARDOAssistantPropPage::Initialize() {
    return vardo::Guarded("CVARDOAssistantPropPage::Initialize", FALSE, [&]() -> BOOL {
        m_detailed.SetCheck(m_bDetailed);
        m_quick.SetCheck(m_bDetailed);
        AddAnchor(IDC_VARDO_ASSISTANT_QUESTION, AnchorTopCenter);
        AddAnchor(IDC_VARDO_ASSISTANT_DETAILED, AnchorMiddleCenter);
        AddAnchor(IDC_VARDO_ASSISTANT_QUICK, AnchorMiddleCenter);
        return TRUE;
    });
}

BOOL CVARDOAssistantPropPage::OnSetActive() {
    return vardo::Guarded("CVARDOAssistantPropPage::OnSetActive", FALSE, [&]() -> BOOL {
        CVARDOAssistantStepPage::OnSetActive();
        if (m_pAssistantDlg != nullptr)
            m_pAssistantDlg->SetWindowText(CVARDOAssistantSteps::Caption(1));
        return TRUE;
    });
}

void CVARDOAssistantPropPage::OnButtonDetailed() {
    Choose(1);
}

void CVARDOAssistantPropPage::OnButtonQuick() {
    Choose(0);
}

void CVARDOAssistantPropPage::Choose(int detailed) {
    m_bDetailed = detailed;
    m_detailed.SetCheck(detailed == 1 ? BST_CHECKED : BST_UNCHECKED);
    m_quick.SetCheck(detailed == 0 ? BST_CHECKED : BST_UNCHECKED);
    EnableNextPage();
}

BOOL CVARDOAssistantPropPage::EnableNextPage() {
    return vardo::Guarded("CVARDOAssistantPropPage::EnableNextPage", FALSE, [&]() -> BOOL {
        auto* sheet = dynamic_cast<CVARDOTreePropSheetEx*>(GetParent());
        if (sheet == nullptr) {
            vardo::LogFailure("CVARDOAssistantPropPage::EnableNextPage - Failed to get sheet");
            return FALSE;
        }
        m_pSheet = sheet;
        // The assistant owns the pages of the chain, so nothing is appended without it.
        auto* assistant = dynamic_cast<CVARDOAppAssistantDlg*>(sheet->GetOwnerDialog());
        if (assistant == nullptr) {
            vardo::LogFailure("CVARDOAssistantPropPage::EnableNextPage - Failed to get base dialog");
            return FALSE;
        }
        const int active = sheet->GetActiveIndex();
        assistant->RemovePagesAfter(active);
        assistant->AppendPage(m_bDetailed == 0 ? static_cast<CPropertyPage*>(new CVARDONewWorkSpacePropPage)
                                               : static_cast<CPropertyPage*>(new CVARDOWorkspacePropPage));
        CPropertyPage* next = sheet->GetPage(active + 1);
        if (next == nullptr) {
            vardo::LogFailure("CVARDOAssistantPropPage::EnableNextPage - Failed to get next page");
            return FALSE;
        }
        assistant->m_bDetailed = m_bDetailed;
        SendEnablePageMessage(sheet->GetSafeHwnd(), next, TRUE);
        assistant->EnableNextButton(true);
        return TRUE;
    });
}

void CVARDOAssistantPropPage::OnDestroy() {
    DestroyPage("CVARDOAssistantPropPage::OnDestroy");
}
