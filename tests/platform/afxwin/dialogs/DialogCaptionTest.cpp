// A dialog whose template has a caption but no WS_SYSMENU shows its title only: neither the
// system menu nor the close button; with WS_SYSMENU the caption keeps its usual buttons.
#include "DialogsResource.h"

#include "afxwin/dialogs/CDialog.h"
#include "afxwin/testing/ModalResponder.h"
#include "afxwin/testing/WindowTesting.h"

#include <QWidget>
#include <gtest/gtest.h>

namespace {

using afxwin::ModalKind;
using afxwin::testing::ModalResponder;

Qt::WindowFlags ShownFlags(UINT id) {
    Qt::WindowFlags shown;
    ModalResponder responder;
    responder.ExpectDriven(ModalKind::Dialog, [&](HWND dialog) {
        shown = afxwin::testing::WidgetOf(dialog)->windowFlags();
        ::PostMessage(dialog, WM_COMMAND, IDOK, 0);
    });
    CDialog dialog(id);
    EXPECT_EQ(dialog.DoModal(), IDOK);
    return shown;
}

TEST(DialogCaption, WithoutSystemMenuShowsNeitherMenuNorCloseButton) {
    const Qt::WindowFlags titleOnly = ShownFlags(IDD_NO_SYSTEM_MENU);
    EXPECT_TRUE(titleOnly.testFlag(Qt::WindowTitleHint));
    EXPECT_TRUE(titleOnly.testFlag(Qt::CustomizeWindowHint)) << "the decoration is chosen, not the default";
    EXPECT_FALSE(titleOnly.testFlag(Qt::WindowSystemMenuHint));
    EXPECT_FALSE(titleOnly.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(titleOnly.testFlag(Qt::FramelessWindowHint));

    const Qt::WindowFlags withMenu = ShownFlags(IDD_OWNER_MODAL);
    EXPECT_FALSE(withMenu.testFlag(Qt::CustomizeWindowHint)) << "the default decoration has the close button";
    EXPECT_FALSE(withMenu.testFlag(Qt::FramelessWindowHint));
}

} // namespace
