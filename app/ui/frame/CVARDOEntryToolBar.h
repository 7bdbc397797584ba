// The entry tool bar of the program frame: one button per kind of program entry. Its buttons are
// not clicked but dragged from: a press posts the button's command, which the program view takes
// as the kind to place, and the first mouse move after it posts the command that starts the
// drag in the view, which then holds the mouse until the drop on a sheet.
#pragma once

#include "afxwin/docview/CToolBar.h"
#include "app/ui/Resource.h"

class IVARDOApplication;
class CVARDOManagerDoc;
class CVARDOManagerView;
class IVARDOProgramView;

class CVARDOEntryToolBar : public CToolBar {
public:
    // The command that starts the drag of the kind last pressed.
    static constexpr UINT kBeginDragCommand = ID_VARDO_BEGIN_ENTRY_DRAG;

    CVARDOEntryToolBar();

    // The application and its document; FALSE, with its line, when one is missing.
    BOOL Initialize();
    // Cleared by the program view when it drops an entry.
    void ClearPressed() { m_bPressed = FALSE; }
    BOOL IsPressed() const { return m_bPressed; }

protected:
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnMouseMove(UINT nFlags, CPoint point);
    void OnLButtonUp(UINT nFlags, CPoint point);

    // What tells the two bars apart: the drag command, the end of the drag in the view and the
    // name the release's failure line gives.
    virtual UINT BeginDragCommand() const { return kBeginDragCommand; }
    virtual void EndDrag(IVARDOProgramView& view);
    virtual const char* ReleaseOperation() const { return "CVARDOEntryToolBar::OnLButtonUp"; }

    BOOL m_bPressed = FALSE;
    IVARDOApplication* m_pApp = nullptr;
    CVARDOManagerDoc* m_pDocument = nullptr;
    CVARDOManagerView* m_pView = nullptr;

    DECLARE_MESSAGE_MAP()

private:
    // The view from the document, looked up once, through its interface; null when there is
    // none yet.
    IVARDOProgramView* View();
    // The index of the button under `point`, or -1.
    int ButtonAt(CPoint point) const;
};
