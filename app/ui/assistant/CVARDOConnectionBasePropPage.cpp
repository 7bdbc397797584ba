#include "app/ui/assistant/CVARDOConnectionBasePropPage.h"

#include "app/core/Guard.h"
#include "app/ui/Resource.h"
#include "app/core/Vocabulary.h"
#include "app/model/CVARDOConnection.h"
#include "app/ui/assistant/CVARDOAppAssistantDlg.h"
#include "app/ui/assistant/CVARDODeviceInfoPropPage.h"
#include "app/ui/framework/CVARDOTreePropSheetEx.h"
#include "app/ui/framework/IVARDODocument.h"
#include "app/ui/framework/IVARDOProgramView.h"
#include "app/ui/framework/LoggedSteps.h"
#include "app/ui/pages/newelement/NewElementPageParts.h"
#include "com/CComBSTR.h"
#include "zukcommon/CStringUtility.h"

#include <cstdlib>

IMPLEMENT_DYNAMIC(CVARDOConnectionBasePropPage, CPropertyPage)

BEGIN_MESSAGE_MAP(CVARDOConnectionBasePropPage, CVARDOAssistantStepPage)
ON_WM_DESTROY()
END_MESSAGE_MAP()

CVARDOConnectionBasePropPage::CVARDOConnectionBasePropPage(UINT nIDTemplate)
    : CVARDOAssistantStepPage(nIDTemplate, IDI_VARDO_CONNECTED) {}

int CVARDOConnectionBasePropPage::NumberOf(const CString& text) {
    return std::atoi(text);
}

BOOL CVARDOConnectionBasePropPage::OnInitDialog() {
    const CString where = Where("OnInitDialog");
    return vardo::Guarded(where, FALSE, [&]() -> BOOL {
        CVARDOAssistantStepPage::OnInitDialog();
        if (!vardo::CheckedStep(Initialize(), where, "Failed to initialize") ||
            !vardo::CheckedStep(AddAnchors(), where, "Failed to add anchors"))
            return FALSE;
        m_bInitialised = true;
        return TRUE;
    });
}

BOOL CVARDOConnectionBasePropPage::AddAnchors() {
    return vardo::Guarded(Where("OnInitDialog"), FALSE, [&]() -> BOOL {
        for (CWnd* child = GetWindow(GW_CHILD); child != nullptr; child = child->GetWindow(GW_HWNDNEXT))
            AddAnchor(child->GetSafeHwnd(), AnchorTopLeft, AnchorTopRight);
        newelement::LimitTrackSizes(*this);
        return TRUE;
    });
}

BOOL CVARDOConnectionBasePropPage::Initialize() {
    return vardo::Guarded(Where("Initialize"), FALSE, [&]() -> BOOL {
        const char* owner = GetRuntimeClass()->m_lpszClassName;
        return FindHost(owner) && FindVardo(owner) && FindDevice(owner) && PrepareFields() ? TRUE : FALSE;
    });
}

BOOL CVARDOConnectionBasePropPage::OnSetActive() {
    return ActivateAtStep(Where("OnSetActive"), 7, 5);
}

void CVARDOConnectionBasePropPage::OnChangeField() {
    WhenInitialised(Where("OnUpdateEditField"), [&] {
        ReadFields();
        OnUpdateEditField();
    });
}

void CVARDOConnectionBasePropPage::OnUpdateEditField() {
    vardo::Guarded(Where("OnUpdateEditField"), [&] { EnableNextPage(HasKeyMembers() ? TRUE : FALSE); });
}

BOOL CVARDOConnectionBasePropPage::EnableCurrentPage(BOOL bEnable) {
    return vardo::Guarded(Where("EnableCurrentPage"), FALSE, [&]() -> BOOL {
        if (m_pSheet == nullptr || m_pAssistantDlg == nullptr)
            return TRUE;
        SendEnablePageMessage(m_pSheet->GetSafeHwnd(), this, bEnable);
        m_pAssistantDlg->EnableNextButton(bEnable != FALSE);
        return TRUE;
    });
}

bool CVARDOConnectionBasePropPage::Connected() {
    // A connection the assistant dropped (its watch found the device silent) is of no more use:
    // let it go so that this "Weiter >" connects again.
    if (m_pConnection != nullptr && !m_pAssistantDlg->IsDeviceConnected())
        m_pConnection.Release();
    if (m_pConnection == nullptr && m_pVardo != nullptr) {
        m_pConnection = Connect();
        m_pAssistantDlg->SetConnection(m_pConnection);
    }
    return m_pAssistantDlg->IsDeviceConnected();
}

CComPtr<IVardoConnection>
CVARDOConnectionBasePropPage::ConnectOnSession(const CString& target, const CString& port, bool overTcpIp,
                                               std::function<HRESULT(IVardoConnection** connection)> call) {
    m_bConnectCancelled = false;
    if (m_pDoc == nullptr)
        return CComPtr<IVardoConnection>();
    return m_pDoc->ConnectForWindow(target, port, overTcpIp, std::move(call), m_bConnectCancelled);
}

void CVARDOConnectionBasePropPage::ShowConnectFailure() {
    // The device server's own text, and after it what the document found out about the link.
    CComBSTR error;
    m_pVardo->GetLastError(&error);
    CString text = zuk::CStringUtility::bstrToCString(error);
    const CString cause = m_pDoc != nullptr ? m_pDoc->GetLastConnectFailure() : CString();
    if (!cause.IsEmpty())
        text += (text.IsEmpty() ? "" : "\r\n") + cause;
    if (text.IsEmpty())
        text = vardo::LoadText(IDS_VARDO_NO_CONNECTION);
    IVARDOProgramView::ShowNotice(text, this);
}

BOOL CVARDOConnectionBasePropPage::CheckPageData() {
    return vardo::Guarded(Where("CheckPageData"), FALSE, [&]() -> BOOL {
        if (m_pAssistantDlg == nullptr || m_pSheet == nullptr)
            return FALSE;
        ReadFields();
        if (!HasRequiredMembers())
            return FALSE;
        if (!Connected()) {
            if (m_pVardo == nullptr)
                return FALSE;
            if (!m_bConnectCancelled)
                ShowConnectFailure();
            EnableCurrentPage(TRUE);
            return FALSE;
        }
        if (CVARDOConnection* record = m_device->GetConnection())
            WriteRecord(*record);
        // Both paths go on to the device information page, whatever the kind: without it the
        // quick path never reaches its programming page.
        if (IsLastPage())
            AppendSuccessor(new CVARDODeviceInfoPropPage);
        return TRUE;
    });
}

void CVARDOConnectionBasePropPage::OnDestroy() {
    DestroyPage(Where("OnDestroy"), [&] { OnDestroyFields(); });
}
