// The windows of the layout tests: views, a window of no layout kind, a view that cannot be
// created, a tab window that refuses chosen tabs, a form view on the tests' own template, a
// recording monitor, and a frame that passes its keys to its builder first.
#pragma once

#include "app/ui/views/CVARDOFormView.h"
#include "app/ui/dataviews/CVARDOMonitorFormView.h"
#include "app/ui/controls/CVARDOTabWnd.h"
#include "app/ui/frame/CVARDOViewFrame.h"

#include "afxwin/docview/CCreateContext.h"
#include "afxwin/docview/CFrameWnd.h"
#include "afxwin/docview/CView.h"

#include <set>
#include <string>
#include <vector>

namespace layouttest {

class PlainView : public CView {
    DECLARE_DYNCREATE(PlainView)
protected:
    void OnDraw(CDC*) override {}
};

class OtherView : public CView {
    DECLARE_DYNCREATE(OtherView)
protected:
    void OnDraw(CDC*) override {}
};

// Neither a tab window, a view nor a frame: a page of no layout kind.
class PlainWnd : public CWnd {
    DECLARE_DYNCREATE(PlainWnd)
};

// Its window is never made.
class FailingView : public CView {
    DECLARE_DYNCREATE(FailingView)
public:
    BOOL PreCreateWindow(CREATESTRUCT&) override { return FALSE; }

protected:
    void OnDraw(CDC*) override {}
};

// Refuses the tabs in `refused` (shared by all of them, set by the test that needs it).
class RefusingTabs : public CVARDOTabWnd {
    DECLARE_DYNCREATE(RefusingTabs)
public:
    BOOL SetActivePane(int nIndex, BOOL bFrameUpdate) override;
    static std::set<int> refused;
};

class TestForm : public CVARDOFormView {
    DECLARE_DYNCREATE(TestForm)
public:
    TestForm();
    // The class library's initial update reaches the view's update.
    void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) override;
    int updates = 0;
};

// A form view that counts the WM_SETFOCUS it gets.
class FocusForm : public TestForm {
    DECLARE_DYNCREATE(FocusForm)
public:
    int focused = 0;

protected:
    void OnSetFocus(CWnd* pOldWnd);
    DECLARE_MESSAGE_MAP()
};

class RecordingMonitor : public CVARDOMonitorFormView {
    DECLARE_DYNCREATE(RecordingMonitor)
public:
    // A plain window: the recording stands in for the monitor without its form and text.
    BOOL Create(LPCSTR lpszClassName, LPCSTR lpszWindowName, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd,
                UINT nID, LPVOID lpParam) override {
        return CWnd::Create(lpszClassName, lpszWindowName, dwStyle, rect, pParentWnd, nID, lpParam);
    }
    void RemoveOldMonitoring() override { calls.emplace_back("remove"); }
    void StopMonitoring() override { calls.emplace_back("stop"); }
    BOOL EnableMonitorWindow(BOOL bEnable) override {
        calls.emplace_back(bEnable ? "enable" : "disable");
        return TRUE;
    }
    int StartMonitoring() override {
        calls.emplace_back("start");
        return startResult;
    }
    std::vector<std::string> calls;
    static int startResult;
};

class LayoutFrame : public CFrameWnd {
public:
    BOOL Open();
    BOOL PreTranslateMessage(MSG* pMsg) override;
    // The tests hold the frame by value.
    void PostNcDestroy() override {}
    CVARDOViewFrame builder;
    CCreateContext context;
};

} // namespace layouttest
