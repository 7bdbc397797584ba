#include "app/ui/dialogs/workspace/CVARDOTrovimoduleConfigDlg.h"

#include "app/ui/framework/IVARDOApplication.h"
#include "app/ui/framework/IVARDODocument.h"
#include "app/core/Guard.h"
#include "app/core/Vocabulary.h"
#include "app/ui/Resource.h"
#include "app/ui/framework/CVARDOGridColumns.h"
#include "com/ComApi.h"

BEGIN_MESSAGE_MAP(CVARDOTrovimoduleConfigDlg, CVARDOBaseDlg)
ON_WM_CLOSE()
END_MESSAGE_MAP()

CVARDOTrovimoduleConfigDlg::CVARDOTrovimoduleConfigDlg(CWnd* pParent)
    : CVARDOBaseDlg(IDD_VARDO_TROVIMODULE_CONFIG_DLG, pParent) {}

BOOL CVARDOTrovimoduleConfigDlg::OnInitDialog() {
    CVARDOBaseDlg::OnInitDialog();
    // The control takes the place of the template's frame; without its server the wrapper logs
    // the layer's reason and the frame tells the user why it stays empty.
    if (CWnd* place = GetDlgItem(IDC_VARDO_TROVIMODULE_PLACE)) {
        CRect rect;
        place->GetWindowRect(&rect);
        ScreenToClient(&rect);
        if (m_control.Create("", WS_CHILD | WS_VISIBLE | WS_TABSTOP, rect, this, IDC_VARDO_TROVIMODULE_CONTROL)) {
            place->ShowWindow(SW_HIDE);
        } else {
            constexpr int kTextMargin = 8;
            rect.DeflateRect(kTextMargin, kTextMargin);
            m_missing.Create(vardo::LoadText(IDS_VARDO_TROVIMODULE_CONTROL_MISSING), WS_CHILD | WS_VISIBLE | SS_LEFT,
                             rect, this);
            m_missing.SetFont(GetFont());
        }
    }
    if (!Initialize()) {
        vardo::LogFailure("CVARDOTrovimoduleConfigDlg::OnInitDialog - Failed to initialize");
        return FALSE;
    }
    vardo::Guarded("CVARDOTrovimoduleConfigDlg::OnInitDialog", [&] {
        if (::IsWindow(m_control.m_hWnd) && m_pApp != nullptr)
            m_control.SetLanguage(CVARDOGridColumns::Locale(m_pApp));
    });
    return TRUE;
}

BOOL CVARDOTrovimoduleConfigDlg::Initialize() {
    return vardo::Guarded("CVARDOTrovimoduleConfigDlg::Initialize", FALSE, [&]() -> BOOL {
        if (::IsWindow(m_control.m_hWnd) && m_pDoc != nullptr)
            m_pConnection = m_pDoc->GetConnection();
        if (m_pConnection == nullptr)
            return TRUE;
        if (FAILED(CoCreateInstance(CLSID_StdGlobalInterfaceTable, nullptr, CLSCTX_INPROC_SERVER,
                                    IID_IGlobalInterfaceTable, reinterpret_cast<void**>(&m_pGlobalTable)))) {
            vardo::LogFailure("CVARDOTrovimoduleConfigDlg::Initialize - Failed to create instance from GIT interface");
            return FALSE;
        }
        if (FAILED(m_pGlobalTable->RegisterInterfaceInGlobal(m_pConnection, IID_IVardoConnection, &m_dwCookie))) {
            m_dwCookie = 0;
            vardo::LogFailure(
                "CVARDOTrovimoduleConfigDlg::Initialize - Failed to register connection interface in global table");
            return FALSE;
        }
        m_control.SetConnectionCookie(static_cast<LONG>(m_dwCookie));
        return TRUE;
    });
}

BOOL CVARDOTrovimoduleConfigDlg::RevokeConnectionInterfaceFromGlobalTable() {
    return vardo::Guarded("CVARDOTrovimoduleConfigDlg::RevokeConnectionInterfaceFromGlobalTable", FALSE, [&]() -> BOOL {
        if (m_pGlobalTable == nullptr || m_dwCookie == 0)
            return TRUE;
        const HRESULT revoked = m_pGlobalTable->RevokeInterfaceFromGlobal(m_dwCookie);
        m_dwCookie = 0;
        m_pGlobalTable.Release();
        if (SUCCEEDED(revoked))
            return TRUE;
        vardo::LogFailure("CVARDOTrovimoduleConfigDlg::RevokeConnectionInterfaceFromGlobalTable - Failed to revoke "
                          "connection interface from global table");
        return FALSE;
    });
}

void CVARDOTrovimoduleConfigDlg::Revoke(const char* failure) {
    if (!RevokeConnectionInterfaceFromGlobalTable())
        vardo::LogFailure(failure);
}

void CVARDOTrovimoduleConfigDlg::OnOK() {
    vardo::Guarded("CVARDOTrovimoduleConfigDlg::OnOK", [&] {
        Revoke("CVARDOTrovimoduleConfigDlg::OnOK - Failed to revoke connection interface from global table");
    });
    CVARDOBaseDlg::OnOK();
}

void CVARDOTrovimoduleConfigDlg::OnCancel() {
    vardo::Guarded("CVARDOTrovimoduleConfigDlg::OnCancel", [&] {
        Revoke("CVARDOTrovimoduleConfigDlg::OnCancel - Failed to revoke connection interface from global table");
    });
    CVARDOBaseDlg::OnCancel();
}

void CVARDOTrovimoduleConfigDlg::OnClose() {
    vardo::Guarded("CVARDOTrovimoduleConfigDlg::OnClose", [&] {
        Revoke("CVARDOTrovimoduleConfigDlg::OnClose - Failed to revoke connection interface from global table");
    });
    CVARDOBaseDlg::OnClose();
}
