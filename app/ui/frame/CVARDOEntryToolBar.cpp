#include "app/ui/frame/CVARDOEntryToolBar.h"

#include "app/ui/framework/IVARDOProgramView.h"
#include "app/ui/framework/LoggedSteps.h"
#include "app/ui/framework/IVARDOApplication.h"
#include "app/core/Guard.h"
#include "app/document/CVARDOManagerDoc.h"

BEGIN_MESSAGE_MAP(CVARDOEntryToolBar, CToolBar)
ON_WM_LBUTTONDOWN()
ON_WM_MOUSEMOVE()
ON_WM_LBUTTONUP()
END_MESSAGE_MAP()

CVARDOEntryToolBar::CVARDOEntryToolBar() {
    Initialize();
}

BOOL CVARDOEntryToolBar::Initialize() {
    return vardo::Guarded("CVARDOEntryToolBar::Initialize", FALSE, [&]() -> BOOL {
        return vardo::Kept(m_pApp, IVARDOApplication::Running(), "CVARDOEntryToolBar::Initialize",
                           "Failed to get main application") &&
               vardo::Kept(m_pDocument, CVARDOManagerDoc::Of(m_pApp), "CVARDOEntryToolBar::Initialize",
                           "Failed to get main document");
    });
}

IVARDOProgramView* CVARDOEntryToolBar::View() {
    if (m_pView == nullptr && m_pDocument != nullptr)
        m_pView = CVARDOManagerView::OfDocument(m_pDocument);
    return m_pView != nullptr && m_pDocument != nullptr ? m_pDocument->GetProgramView() : nullptr;
}

int CVARDOEntryToolBar::ButtonAt(CPoint point) const {
    for (int index = 0; index < GetCount(); ++index) {
        CRect item;
        GetItemRect(index, &item);
        if (item.PtInRect(point))
            return index;
    }
    return -1;
}

// The press never reaches the button itself: it is not drawn pressed and makes no click. A
// press beside the buttons is the bar's own.
void CVARDOEntryToolBar::OnLButtonDown(UINT nFlags, CPoint point) {
    const bool handled = vardo::Guarded("CVARDOEntryToolBar::OnLButtonDown", false, [&] {
        IVARDOProgramView* view = View();
        if (view == nullptr) {
            vardo::LogFailure("CVARDOEntryToolBar::OnLButtonDown - Failed to get main view");
            return true;
        }
        // The commands posted next reach the program view whichever pane has the focus.
        view->ActiveProgramming();
        const int index = ButtonAt(point);
        if (index < 0 || (GetButtonStyle(index) & TBBS_SEPARATOR))
            return false;
        m_bPressed = TRUE;
        PostMessage(WM_COMMAND, MAKELONG(GetItemID(index), 0), 0);
        Invalidate(TRUE);
        return true;
    });
    if (!handled)
        CToolBar::OnLButtonDown(nFlags, point);
}

// The first move after a press starts the drag, whatever its distance.
void CVARDOEntryToolBar::OnMouseMove(UINT nFlags, CPoint point) {
    vardo::Guarded("CVARDOEntryToolBar::OnMouseMove", [&] {
        if (!m_bPressed)
            return;
        PostMessage(WM_COMMAND, MAKELONG(BeginDragCommand(), 0), 0);
        m_bPressed = FALSE;
    });
    CToolBar::OnMouseMove(nFlags, point);
}

void CVARDOEntryToolBar::OnLButtonUp(UINT nFlags, CPoint point) {
    vardo::Guarded(ReleaseOperation(), [&] {
        m_bPressed = FALSE;
        // Only a view known from a press: the release looks none up.
        if (IVARDOProgramView* view = m_pView != nullptr ? View() : nullptr)
            EndDrag(*view);
        Invalidate(TRUE);
    });
    CToolBar::OnLButtonUp(nFlags, point);
}

void CVARDOEntryToolBar::EndDrag(IVARDOProgramView& view) {
    view.EndDragEntry();
}
