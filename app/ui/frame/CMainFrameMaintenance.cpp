// The main frame's maintenance of the device: the hidden administrator mode, entered with a key
// sequence while a device is connected, and the flash formatting it allows once.
#include "app/ui/frame/CMainFrame.h"

#include "afxwin/window/Cursors.h"
#include "afxwin/window/WinUserCodes.h"
#include "app/core/Guard.h"
#include "app/core/Vocabulary.h"
#include "app/document/CVARDOManagerDoc.h"
#include "app/ui/Resource.h"
#include "app/ui/framework/IVARDOProgramView.h"

#include <optional>

BOOL CMainFrame::PreTranslateMessage(MSG* pMsg) {
    const std::optional<bool> taken = vardo::Guarded("CMainFrame::PreTranslateMessage", std::optional<bool>(false),
                                                     [&]() -> std::optional<bool> {
        if (pMsg == nullptr) {
            vardo::LogFailure("CMainFrame::PreTranslateMessage - Invalid message");
            return false;
        }
        if (pMsg->message != WM_KEYDOWN)
            return std::nullopt;
        const bool ctrl = ::GetAsyncKeyState(VK_CONTROL) != 0;
        if (IVARDOProgramView* view = ProgramView(); pMsg->wParam == VK_ESCAPE && view != nullptr) {
            view->StopCurrentValueTimer();
            view->StopCurrentNetworkValueTimer();
            view->StopCurrentGlobalVariableValueTimer();
        }
        const vardo::frame::AdminKeySequence::Step step = m_adminKeys.Key(static_cast<unsigned>(pMsg->wParam), ctrl);
        if (step.complete)
            SetAdminMode();
        return step.consumed ? std::optional<bool>(true) : std::nullopt;
    });
    if (taken.has_value())
        return *taken ? TRUE : FALSE;
    return CFrameWnd::PreTranslateMessage(pMsg);
}

void CMainFrame::SetAdminMode() {
    vardo::Guarded("CMainFrame::SetAdminMode", [&] {
        if (m_pDoc == nullptr || !m_pDoc->GetConnection())
            return;
        m_bAdminMode = TRUE;
        m_pDoc->SetTitle(m_pDoc->GetTitle() + " ( ***" + vardo::LoadText(IDS_ADMIN_MODE) + "*** )");
    });
}

// The mode serves one formatting and ends with it.
void CMainFrame::OnTroviboxFlashInitialize() {
    vardo::Guarded("CMainFrame::OnTroviboxFlashInitialize", [&] {
        m_bAdminMode = FALSE;
        m_adminKeys.Reset();
        if (m_pDoc != nullptr)
            m_pDoc->InitializeConnectedTroviboxFlash();
    });
}
