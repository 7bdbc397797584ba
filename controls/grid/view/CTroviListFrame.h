// The frame of the grid's hosted list: the list view's parent, with the button bar of the five
// entry commands docked at its bottom edge, and the place where help requests become the
// control's HtmlHelp event.
#pragma once

#include "afxwin/docview/CFrameWnd.h"

#include <memory>

class CToolBar;
class CTroviListXCtrl;

class CTroviListFrame : public CFrameWnd {
    DECLARE_DYNCREATE(CTroviListFrame)
public:
    CTroviListFrame();
    ~CTroviListFrame() override;

    void SetControl(CTroviListXCtrl* control) { m_pControl = control; }
    // Creates and docks the bar, or removes it; twice the same does nothing more.
    void ShowToolBar(BOOL show);
    // The bar, or null while it is hidden.
    CToolBar* GetToolBar() const { return m_pButtonBar.get(); }
    // The frame opens no help: the host hears of the request.
    void WinHelp(DWORD_PTR dwData, UINT nCmd) override;

protected:
    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    void OnDestroy();
    DECLARE_MESSAGE_MAP()

private:
    std::unique_ptr<CToolBar> m_pButtonBar;
    CTroviListXCtrl* m_pControl = nullptr;
};
