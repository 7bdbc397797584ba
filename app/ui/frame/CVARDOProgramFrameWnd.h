// The frame of the right pane's "Programmierung" tab: the program view in its client area, the
// entry tool bars (the VE24 one in the first edition only) in one row at the top, from which new
// entries are dragged onto a sheet, and the program tool bar with the folder tabs at the bottom.
#pragma once

#include "app/ui/frame/CVARDOBaseFrameWnd.h"
#include "app/ui/frame/CVARDOEntryToolBar.h"
#include "app/ui/frame/CVARDOEntryVE24ToolBar.h"
#include "app/ui/frame/CVARDOProgramToolBar.h"
#include "app/ui/programview/IVARDOProgramsFrame.h"

class CVARDOManagerView;

class CVARDOProgramFrameWnd : public CVARDOBaseFrameWnd, public IVARDOProgramsFrame {
    DECLARE_DYNCREATE(CVARDOProgramFrameWnd)
public:
    CVARDOProgramFrameWnd() = default;

    BOOL OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext) override;
    // Its tab shown: the program view becomes the active view.
    BOOL ActivateInFrame(CFrameWnd* frame) override;
    // Show or hide a tool bar once its window exists.
    void ViewEntryToolBar(BOOL bShow) override;
    void ViewVE24EntryToolBar(BOOL bShow) override;
    // Docks `pBar` in the row of `pLeftOf`, just to its right.
    void DockControlBarLeftOf(CToolBar* pBar, CToolBar* pLeftOf);
    // The VE24 entry tool bar after the entry tool bar, in the first edition.
    void DockEntryControlBars() override;
    void ReleaseEntryButton(bool ve24) override;

    CVARDOManagerView* GetView() const { return m_pView; }
    CVARDOEntryToolBar& GetEntryToolBar() { return m_wndEntryToolBar; }
    CVARDOEntryVE24ToolBar& GetVE24EntryToolBar() { return m_wndVE24EntryToolBar; }
    CVARDOProgramToolBar& GetProgramToolBar() { return m_wndProgramToolBar; }

protected:
    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    void OnSize(UINT nType, int cx, int cy);
    // The class of the view the frame makes; a test's frame makes its own kind of program view.
    virtual CRuntimeClass* ProgramViewClass() const;
    DECLARE_MESSAGE_MAP()

    CVARDOManagerView* m_pView = nullptr;
    CVARDOProgramToolBar m_wndProgramToolBar;
    CVARDOEntryToolBar m_wndEntryToolBar;
    CVARDOEntryVE24ToolBar m_wndVE24EntryToolBar;

private:
    // An entry tool bar from `resource`, named by string `title` and docked at the top.
    BOOL CreateEntryToolBar(CToolBar& toolBar, UINT resource, UINT title, const char* failure);
};
