// The main frame's language switch, the pane tool bars, the options, the setup assistant and the
// handbook: after a switch every window that shows texts of the resources builds them anew from
// the language library the application made current.
#include "app/ui/frame/CMainFrame.h"

#include "afxwin/docview/CWinApp.h"
#include "afxwin/docview/DocViewCodes.h"
#include "afxwin/resource/ResourceLoader.h"
#include "afxwin/window/CCmdUI.h"
#include "afxwin/window/Menu.h"
#include "app/ui/framework/IVARDOProgramView.h"
#include "app/ui/framework/IVARDOApplication.h"
#include "app/core/Guard.h"
#include "app/document/CVARDOManagerDoc.h"
#include "app/ui/Resource.h"
#include "app/ui/framework/LoggedSteps.h"
#include "app/ui/assistant/CVARDOAppAssistantDlg.h"
#include "app/ui/dataviews/CVARDOGlobalVariableFormView.h"
#include "app/ui/dataviews/CVARDOGraphicFormView.h"
#include "app/ui/dataviews/CVARDONetworkVariableFormView.h"
#include "app/ui/dataviews/CVARDOTableFormView.h"
#include "app/ui/views/CVARDOCalibrationFormView.h"
#include "app/ui/views/CVARDOConfigFormView.h"
#include "app/ui/frame/CVARDODataFrameWnd.h"
#include "app/ui/frame/CVARDONetworkFrameWnd.h"
#include "app/ui/frame/CVARDOOpcServerFrameWnd.h"
#include "app/ui/trees/CVARDODataTreeView.h"
#include "app/ui/trees/CVARDOOpcServerTreeView.h"
#include "app/ui/trees/CVARDOProjectTreeView.h"

namespace {

constexpr UINT kIdlePrompt = 57345;

struct LanguageCommand {
    UINT id;
    int index;
    const char* code;
};
constexpr LanguageCommand kLanguageCommands[] = {{ID_VARDO_LANGUAGE_DE, 1, "DE"},
                                                 {ID_VARDO_LANGUAGE_EN, 0, "EN"},
                                                 {ID_VARDO_LANGUAGE_FR, 2, "FR"},
                                                 {ID_VARDO_LANGUAGE_IT, 3, "IT"}};

void LogLanguage(const char* text) {
    vardo::LogFailure(CString("CMainFrame::UpdateAllWithLanguage - ") + text);
}

// The tool bar of the tree pane `find` gives shown as `shown` says; without the pane nothing to do.
template <class Find, class Pane>
BOOL ShowPaneToolBar(const char* where, Find find, void (Pane::*show)(BOOL), BOOL shown) {
    return vardo::Guarded(where, FALSE, [&]() -> BOOL {
        if (Pane* pane = find())
            (pane->*show)(shown);
        return TRUE;
    });
}

} // namespace

void CMainFrame::OnLanguage(UINT nID) {
    vardo::Guarded("CMainFrame::OnLanguage", [&] {
        if (m_pApp == nullptr)
            return;
        for (const LanguageCommand& command : kLanguageCommands)
            if (command.id == nID) {
                m_pApp->SetLanguage(command.index);
                UpdateAllWithLanguage();
            }
    });
}

// German is built in; the others only with their library. The language the profile names is
// checked.
void CMainFrame::OnUpdateLanguage(CCmdUI* pCmdUI) {
    const UINT offset = pCmdUI->m_nID - kLanguageCommands[0].id;
    const int present[] = {1, m_bEnglishLanguage, m_bFrenchLanguage, m_bItalianLanguage};
    pCmdUI->Enable(present[offset] != 0);
    const CString language = m_pApp != nullptr ? m_pApp->ReadProfileText("Language", "") : CString();
    pCmdUI->SetCheck(language.CompareNoCase(kLanguageCommands[offset].code) == 0 ? 1 : 0);
}

BOOL CMainFrame::UpdateAllWithLanguage() {
    return vardo::Guarded("CMainFrame::UpdateAllWithLanguage", FALSE, [&]() -> BOOL {
        const HMENU current = GetMenuHandle();
        if (current == nullptr) {
            LogLanguage("Failed to get current menu");
            return FALSE;
        }
        if (!RemoveAllCreatedMenus()) {
            LogLanguage("Failed to remove all created menus");
            return FALSE;
        }
        const HMENU fresh = ::LoadMenu(AfxGetResourceHandle(), IDR_MAINFRAME);
        SetMenu(fresh);
        // The default menu stays for the frame's end; a menu of an earlier switch goes.
        if (current != m_hDefaultMenu)
            ::DestroyMenu(current);
        m_hDynamicMenu = fresh;
        DrawMenuBar();
        SetMessageText(kIdlePrompt);
        m_hAccelTable = LoadAccelerators(AfxGetResourceHandle(), IDR_MAINFRAME);
        if (m_hAccelTable == nullptr) {
            vardo::LogFailure("CVARDOManagerApp::UpdateAllWithLanguage - Failed to load acceleration table");
            return FALSE;
        }
        SetConnectionStatus();
        if (m_pApp != nullptr && ::IsWindow(m_wndStatusBar.m_hWnd))
            m_wndStatusBar.SetLanguage(m_pApp->GetLanguageFromProfile());
        m_viewFrame.RedrawAllObjects();
        UpdateAllCustomViews();
        if (IVARDOProgramView* view = ProgramView()) {
            view->DeselectAll();
            if (!view->UpdateCommandsTemplateDlgWithLanguage()) {
                LogLanguage("Failed to update commands template dialog with language");
                return FALSE;
            }
        }
        for (CVARDOBrowserView* tree : {static_cast<CVARDOBrowserView*>(GetNetworkTreeView()),
                                        static_cast<CVARDOBrowserView*>(GetDataTreeView()),
                                        static_cast<CVARDOBrowserView*>(GetOpcServerTreeView())})
            if (tree != nullptr)
                tree->UpdateAll();
        if (m_pDoc != nullptr)
            if (CComPtr<IVardo> vardo = m_pDoc->getVardo())
                vardo->UpdateLanguage();
        return CreateDynamicMenus();
    });
}

// The six form views take their texts anew from the language library that is now current.
BOOL CMainFrame::UpdateAllCustomViews() {
    return vardo::Guarded("CMainFrame::UpdateAllCustomViews", FALSE, [&]() -> BOOL {
        const char* const where = "CMainFrame::UpdateAllCustomViews";
        HINSTANCE resources = nullptr;
        CVARDOConfigFormView* config = nullptr;
        CVARDOCalibrationFormView* calibration = nullptr;
        CVARDOTableFormView* table = nullptr;
        CVARDOGraphicFormView* graphic = nullptr;
        CVARDONetworkVariableFormView* network = nullptr;
        CVARDOGlobalVariableFormView* global = nullptr;
        const bool found =
            vardo::CheckedStep(m_pApp != nullptr, where, "Failed to get config form view") &&
            vardo::Kept(resources, AfxGetResourceHandle(), where, "Failed to get application instance") &&
            vardo::Kept(config, GetConfigFormView(), where, "Failed to get config form view") &&
            vardo::Kept(calibration, GetCalibrationFormView(), where, "Failed to get calibration form view") &&
            vardo::Kept(table, GetTableFormView(), where, "Failed to get table form view") &&
            vardo::Kept(graphic, GetGraphicFormView(), where, "Failed to get graphic form view") &&
            vardo::Kept(network, GetNetworkVariableFormView(), where, "Failed to get network form view") &&
            vardo::Kept(global, GetGlobalVariableFormView(), where, "Failed to get global variable form view");
        if (!found)
            return FALSE;
        table->UpdateAllPages(resources);
        config->UpdateAllPages(resources);
        graphic->UpdateAllPages(resources);
        network->UpdateAllPages(resources);
        calibration->UpdateAllPages(resources);
        global->UpdateAllPages(resources);
        return TRUE;
    });
}

// ---- The pane tool bars ----

BOOL CMainFrame::ViewNetworkToolBar() {
    return ShowPaneToolBar("CMainFrame::ViewNetworkToolBar", [this] { return GetNetworkFrameWnd(); },
                           &CVARDONetworkFrameWnd::ViewNetworkToolBar, m_bViewNetworkToolbar);
}

BOOL CMainFrame::ViewDataToolBar() {
    return ShowPaneToolBar("CMainFrame::ViewDataToolBar", [this] { return GetDataFrameWnd(); },
                           &CVARDODataFrameWnd::ViewDataToolBar, m_bViewDataToolbar);
}

BOOL CMainFrame::ViewOpcServerToolBar() {
    return ShowPaneToolBar("CMainFrame::ViewOpcServerToolBar", [this] { return GetOpcServerFrameWnd(); },
                           &CVARDOOpcServerFrameWnd::ViewOpcServerToolBar, m_bViewOpcServerToolbar);
}

void CMainFrame::OnViewNetworkToolbar() {
    m_bViewNetworkToolbar = m_bViewNetworkToolbar ? 0 : 1;
    ViewNetworkToolBar();
}

void CMainFrame::OnViewDataToolbar() {
    m_bViewDataToolbar = m_bViewDataToolbar ? 0 : 1;
    ViewDataToolBar();
}

void CMainFrame::OnViewOpcServerToolbar() {
    m_bViewOpcServerToolbar = m_bViewOpcServerToolbar ? 0 : 1;
    ViewOpcServerToolBar();
}

void CMainFrame::OnUpdatePaneToolbar(CCmdUI* pCmdUI) {
    const int on = pCmdUI->m_nID == ID_VARDO_VIEW_NETWORK_TOOLBAR ? m_bViewNetworkToolbar
                   : pCmdUI->m_nID == ID_VARDO_VIEW_DATA_TOOLBAR  ? m_bViewDataToolbar
                                                                  : m_bViewOpcServerToolbar;
    pCmdUI->Enable(TRUE);
    pCmdUI->SetCheck(on != 0 ? 1 : 0);
}

// ---- The assistant and the handbook ----

BOOL CMainFrame::StartApplicationAssistant() {
    return vardo::Guarded("CMainFrame::StartApplicationAssistant", FALSE, [&]() -> BOOL {
        CVARDOAppAssistantDlg assistant(this);
        if (assistant.DoModal() == IDOK)
            OpenWorkspaceFromFile(assistant.m_strWorkSpacePath);
        return TRUE;
    });
}

void CMainFrame::OnApplicationAssistant() {
    if (!StartApplicationAssistant())
        vardo::LogFailure("CMainFrame::OnApplicationAssistant - Failed to start application assistant");
}

void CMainFrame::OnHelpHandBook() {
    vardo::Guarded("CMainFrame::OnHelpHandBook", [&] { WinHelp(0, HELP_CONTEXT); });
}

void CMainFrame::OnUpdateHelpHandBook(CCmdUI* pCmdUI) {
    pCmdUI->Enable(IsHelpHandBookExist());
}

void CMainFrame::WinHelp(DWORD_PTR dwData, UINT nCmd) {
    if (m_pApp != nullptr)
        m_pApp->WinHelp(dwData, nCmd);
}
