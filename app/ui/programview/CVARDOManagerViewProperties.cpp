// The program view's property commands, the entry tool bars of its frame and the find.
#include "app/ui/programview/CVARDOManagerView.h"

#include "app/core/CVARDOManagerApp.h"
#include "app/core/Guard.h"
#include "app/ui/frame/CMainFrame.h"
#include "app/ui/frame/CVARDOProgramFrameWnd.h"
#include "afxwin/window/CCmdUI.h"

namespace {

// The program frame of the main frame; null after "<operation> - Failed to get programs frame".
CVARDOProgramFrameWnd* ProgramsFrameOf(CMainFrame* mainFrame, const char* operation) {
    CVARDOProgramFrameWnd* frame = mainFrame != nullptr ? mainFrame->GetProgramsFrame() : nullptr;
    if (frame == nullptr)
        vardo::LogFailure(CString("CVARDOManagerView::") + operation + " - Failed to get programs frame");
    return frame;
}

} // namespace

BOOL CVARDOManagerView::ViewEntryToolBar() {
    return vardo::Guarded("CVARDOManagerView::ViewEntryToolBar", FALSE, [&]() -> BOOL {
        FetchMainObjects("ViewEntryToolBar");
        CVARDOProgramFrameWnd* frame = ProgramsFrameOf(m_pMainFrame, "ViewEntryToolBar");
        if (frame == nullptr)
            return FALSE;
        frame->ViewEntryToolBar(m_bEntryToolBarVisible);
        return TRUE;
    });
}

BOOL CVARDOManagerView::ViewEntryVE24ToolBar() {
    return vardo::Guarded("CVARDOManagerView::ViewEntryVE24ToolBar", FALSE, [&]() -> BOOL {
        FetchMainObjects("ViewEntryVE24ToolBar");
        CVARDOProgramFrameWnd* frame = ProgramsFrameOf(m_pMainFrame, "ViewEntryVE24ToolBar");
        if (frame == nullptr)
            return FALSE;
        frame->ViewVE24EntryToolBar(m_bVE24EntryToolBarVisible);
        return TRUE;
    });
}

BOOL CVARDOManagerView::DockEntryControlBarsToTop() {
    return vardo::Guarded("CVARDOManagerView::DockEntryControlBarsToTop", FALSE, [&]() -> BOOL {
        FetchMainObjects("DockEntryControlBarsToTop");
        CVARDOProgramFrameWnd* frame = ProgramsFrameOf(m_pMainFrame, "DockEntryControlBarsToTop");
        if (frame == nullptr)
            return FALSE;
        frame->DockEntryControlBars();
        return TRUE;
    });
}

void CVARDOManagerView::OnViewEntryToolBar() {
    vardo::Guarded("CVARDOManagerView::OnViewEntryToolBar", [&] {
        m_bEntryToolBarVisible = !m_bEntryToolBarVisible;
        ViewEntryToolBar();
    });
}

void CVARDOManagerView::OnUpdateViewEntryToolBar(CCmdUI* pCmdUI) {
    pCmdUI->Enable(TRUE);
    pCmdUI->SetCheck(m_bEntryToolBarVisible ? 1 : 0);
}

void CVARDOManagerView::OnViewEntryVE24ToolBar() {
    vardo::Guarded("CVARDOManagerView::OnViewEntryVE24ToolBar", [&] {
        m_bVE24EntryToolBarVisible = !m_bVE24EntryToolBarVisible;
        ViewEntryVE24ToolBar();
    });
}

// Without the application object the command is disabled and the flag kept off.
void CVARDOManagerView::OnUpdateViewEntryVE24ToolBar(CCmdUI* pCmdUI) {
    const BOOL enabled = CVARDOManagerApp::Running() != nullptr;
    if (!enabled)
        m_bVE24EntryToolBarVisible = FALSE;
    pCmdUI->Enable(enabled);
    pCmdUI->SetCheck(m_bVE24EntryToolBarVisible ? 1 : 0);
}
