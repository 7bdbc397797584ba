// A dialog of style DS_SYSMODAL is modal for the whole program and stands above its windows; a
// plain modal dialog only disables its owner and keeps its place among the windows.
#include "DialogsResource.h"

#include "afxwin/dialogs/CDialog.h"
#include "afxwin/testing/ModalResponder.h"
#include "afxwin/testing/WindowTesting.h"
#include "afxwin/docview/CFrameWnd.h"

#include <QApplication>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

using afxwin::ModalKind;
using afxwin::testing::ModalResponder;

struct ModalPlacement {
    bool topmost = false;
    bool staysOnTop = false;
    bool blocksAll = false;
    bool otherEnabled = false;
};

// Runs the template `id` over a frame with a second frame beside it.
ModalPlacement RunModalOver(UINT id) {
    // Frames delete themselves with their windows.
    auto* owner = new CFrameWnd;
    EXPECT_TRUE(owner->Create(nullptr, "Besitzer"));
    auto* other = new CFrameWnd;
    EXPECT_TRUE(other->Create(nullptr, "Anderes Fenster"));
    owner->ShowWindow(SW_SHOW);
    other->ShowWindow(SW_SHOW);
    ModalPlacement shown;
    ModalResponder responder;
    responder.ExpectDriven(ModalKind::Dialog, [&](HWND dialog) {
        shown.topmost = (GetWindowLong(dialog, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0;
        QWidget* widget = afxwin::testing::WidgetOf(dialog);
        shown.staysOnTop = widget->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
        shown.blocksAll = widget->windowModality() == Qt::ApplicationModal;
        shown.otherEnabled = ::IsWindowEnabled(other->m_hWnd) != FALSE;
        ::PostMessage(dialog, WM_COMMAND, IDOK, 0);
    });
    CDialog dialog(id, owner);
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_TRUE(::IsWindowEnabled(owner->m_hWnd)) << "the owner comes back";
    other->DestroyWindow();
    owner->DestroyWindow();
    return shown;
}

TEST(SystemModalDialog, StandsAboveAndBlocksEveryWindowOfTheProgram) {
    const ModalPlacement systemWide = RunModalOver(IDD_SYSTEM_MODAL);
    EXPECT_TRUE(systemWide.topmost);
    EXPECT_TRUE(systemWide.staysOnTop);
    EXPECT_TRUE(systemWide.blocksAll);
    const ModalPlacement plain = RunModalOver(IDD_OWNER_MODAL);
    EXPECT_FALSE(plain.topmost);
    EXPECT_FALSE(plain.staysOnTop);
    EXPECT_FALSE(plain.blocksAll);
    EXPECT_TRUE(plain.otherEnabled);
}

} // namespace
