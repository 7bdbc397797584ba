// A tool bar in a window that is no frame (a dialog or property page): no idle pass reaches it,
// so the window drives the bar's update pass with itself as the target. The buttons then follow
// the window's update handlers, and a button without a handler is disabled.
#include "afxwin/docview/CToolBar.h"
#include "afxwin/window/CCmdUI.h"
#include "DocGalleryResource.h"

#include <gtest/gtest.h>

namespace {

constexpr UINT kEnabledButton = 33825;
constexpr UINT kDisabledButton = 32941;
constexpr UINT kUnhandledButton = 33389;

// A top-level window with the update handlers of two of the bar's three commands.
class PageLikeHost : public CWnd {
public:
    PageLikeHost() { CreateEx(0, nullptr, "Seite", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 10, 10, 500, 200, nullptr, nullptr); }
    void OnUpdateEnabled(CCmdUI* pCmdUI) { pCmdUI->Enable(TRUE); }
    void OnUpdateDisabled(CCmdUI* pCmdUI) { pCmdUI->Enable(m_secondEnabled); }
    void OnCommandEnabled() {}
    BOOL m_secondEnabled = FALSE;
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(PageLikeHost, CWnd)
ON_COMMAND(kEnabledButton, OnCommandEnabled)
ON_UPDATE_COMMAND_UI(kEnabledButton, OnUpdateEnabled)
ON_UPDATE_COMMAND_UI(kDisabledButton, OnUpdateDisabled)
END_MESSAGE_MAP()

TEST(ToolBarUpdateTarget, AWindowThatIsNoFrameDrivesTheButtonsStates) {
    PageLikeHost host;
    ASSERT_NE(host.m_hWnd, nullptr);
    CToolBar bar;
    ASSERT_TRUE(bar.CreateEx(&host, TBSTYLE_FLAT, WS_CHILD | WS_VISIBLE | CBRS_TOP));
    ASSERT_TRUE(bar.LoadToolBar(IDR_MAINFRAME));
    const UINT ids[] = {kEnabledButton, ID_SEPARATOR, kDisabledButton, kUnhandledButton};
    ASSERT_TRUE(bar.SetButtons(ids, 4));
    ASSERT_EQ(bar.GetParentFrame(), nullptr) << "no frame's idle pass reaches this bar";
    bar.OnUpdateCmdUI(&host, TRUE);
    EXPECT_TRUE(bar.IsButtonEnabled(kEnabledButton));
    EXPECT_FALSE(bar.IsButtonEnabled(kDisabledButton));
    EXPECT_FALSE(bar.IsButtonEnabled(kUnhandledButton)) << "no handler";
    host.m_secondEnabled = TRUE;
    bar.OnUpdateCmdUI(&host, TRUE);
    EXPECT_TRUE(bar.IsButtonEnabled(kDisabledButton)) << "the states follow the handlers";
    // Without disabling, a button without handler keeps its state.
    bar.OnUpdateCmdUI(&host, FALSE);
    EXPECT_FALSE(bar.IsButtonEnabled(kUnhandledButton));
    bar.DestroyWindow();
    host.DestroyWindow();
}

} // namespace
