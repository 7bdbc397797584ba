// The text of the device monitor: a read-only rich edit that the view fills with the device's
// debug messages, newest on top, and its context menu (menu 237) to start and stop monitoring,
// copy, save, clear and set the font.
#pragma once

#include "afxwin/controls/CRichEditCtrl.h"

class CVARDOMonitorFormView;

class CVARDOMonitorCtrl : public CRichEditCtrl {
public:
    // Whether the item of menu 237 with this id is offered now.
    bool IsCommandEnabled(UINT id);

    // True while monitoring runs.
    BOOL m_bMonitoring = FALSE;
    CVARDOMonitorFormView* m_pView = nullptr;

protected:
    void OnContextMenu(CWnd* pWnd, CPoint point);
    void OnConnect();
    void OnDisconnect();
    void OnCopy();
    void OnSaveAs();
    void OnClear();
    void OnProperties();
    DECLARE_MESSAGE_MAP()
};
