#include "LayoutWindows.h"

#include "LayoutTestResource.h"

namespace layouttest {

IMPLEMENT_DYNCREATE(PlainView, CView)
IMPLEMENT_DYNCREATE(OtherView, CView)
IMPLEMENT_DYNCREATE(PlainWnd, CWnd)
IMPLEMENT_DYNCREATE(FailingView, CView)
IMPLEMENT_DYNCREATE(RefusingTabs, CVARDOTabWnd)
IMPLEMENT_DYNCREATE(TestForm, CVARDOFormView)
IMPLEMENT_DYNCREATE(RecordingMonitor, CVARDOMonitorFormView)
IMPLEMENT_DYNCREATE(FocusForm, TestForm)

BEGIN_MESSAGE_MAP(FocusForm, TestForm)
ON_WM_SETFOCUS()
END_MESSAGE_MAP()

void FocusForm::OnSetFocus(CWnd* pOldWnd) {
    ++focused;
    TestForm::OnSetFocus(pOldWnd);
}

std::set<int> RefusingTabs::refused;
int RecordingMonitor::startResult = 1;

BOOL RefusingTabs::SetActivePane(int nIndex, BOOL bFrameUpdate) {
    return refused.count(nIndex) != 0 ? FALSE : CVARDOTabWnd::SetActivePane(nIndex, bFrameUpdate);
}

TestForm::TestForm() : CVARDOFormView(IDD_LAYOUT_FORM) {}

void TestForm::OnUpdate(CView*, LPARAM, CObject*) {
    ++updates;
}

BOOL LayoutFrame::Open() {
    return Create(nullptr, "Layout", WS_OVERLAPPEDWINDOW, CRect(0, 0, 900, 640));
}

BOOL LayoutFrame::PreTranslateMessage(MSG* pMsg) {
    return builder.ProcessMessage(pMsg) || CFrameWnd::PreTranslateMessage(pMsg);
}

} // namespace layouttest
