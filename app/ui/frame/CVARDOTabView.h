// The right-hand tab pane: the programs frame, the configuration, calibration, table and chart
// views and the two variable views, in that order (tab 4 is the chart view). The layout builder
// makes it as a splitter cell. A click on a tab lets the shown page take up its work (the
// configuration and calibration pages reload from the connected device) and stops what belongs
// to the pages left.
#pragma once

#include "app/ui/controls/CVARDOTabWnd.h"

class CMainFrame;
class CVARDOCalibrationFormView;
class CVARDOConfigFormView;
class IVARDOApplication;
class CVARDOManagerView;
class CVARDOProgramFrameWnd;

class CVARDOTabView : public CVARDOTabWnd {
    DECLARE_DYNCREATE(CVARDOTabView)
public:
    static constexpr int kGraphicTab = 4;
    CVARDOTabView();

    // Fits the program frame's tool bars, the zoom box, the value timers and the device pages
    // to the tab in front.
    virtual void UpdateActiveTab();

protected:
    void OnLButtonUp(UINT nFlags, CPoint point);
    DECLARE_MESSAGE_MAP()

private:
    // The pages and the main objects not yet held; false when the frame's objects are missing.
    bool FetchPointers();
    void ShowProgramsTab();
    void LeaveProgramsTab();

    IVARDOApplication* m_pApp = nullptr;
    CMainFrame* m_pMainFrame = nullptr;
    CVARDOProgramFrameWnd* m_pProgramFrame = nullptr;
    CVARDOManagerView* m_pView = nullptr;
    CVARDOConfigFormView* m_pConfigView = nullptr;
    CVARDOCalibrationFormView* m_pCalibrationView = nullptr;
};
