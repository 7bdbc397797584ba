// Commands of a dialog or a property page that their own maps leave go to the owner (a page's
// through its sheet), commands and their updates alike; a control's id stays with its dialog.
#include "DialogsResource.h"
#include "afxwin/dialogs/CDialog.h"
#include "afxwin/dialogs/CPropertyPage.h"
#include "afxwin/dialogs/CPropertySheet.h"
#include "afxwin/testing/WindowTesting.h"
#include "afxwin/window/CCmdUI.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {

constexpr UINT kOwnerCommand = 0x8400;

// The owner: a modeless dialog that handles a command, its update, and a control id.
class OwnerDialog : public CDialog {
public:
    OwnerDialog() : CDialog(IDD_NAV) {}
    int commands = 0;
    int controlCommands = 0;
    BOOL commandEnabled = FALSE;

protected:
    void OnOwnerCommand() { ++commands; }
    void OnUpdateOwnerCommand(CCmdUI* pCmdUI) { pCmdUI->Enable(commandEnabled); }
    void OnTestButton() { ++controlCommands; }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(OwnerDialog, CDialog)
ON_COMMAND(kOwnerCommand, OnOwnerCommand)
ON_UPDATE_COMMAND_UI(kOwnerCommand, OnUpdateOwnerCommand)
ON_BN_CLICKED(IDC_TEST, OnTestButton)
END_MESSAGE_MAP()

class DialogCommandRoutingTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(owner.Create(IDD_NAV)); }
    void TearDown() override { owner.DestroyWindow(); }

    // What an update request for the owner's command answers when it starts at `target`.
    static bool UpdateReaches(CCmdTarget& target, BOOL* enabled) {
        CCmdUI state;
        state.m_nID = kOwnerCommand;
        const BOOL handled = target.OnCmdMsg(kOwnerCommand, CN_UPDATE_COMMAND_UI, &state, nullptr);
        *enabled = state.m_bEnabled;
        return handled && state.m_bEnableChanged;
    }

    OwnerDialog owner;
};

TEST_F(DialogCommandRoutingTest, ADialogsCommandsGoToItsOwnerButItsControlsStayWithIt) {
    CDialog dialog(IDD_NAV);
    ASSERT_TRUE(dialog.Create(IDD_NAV, &owner));
    ASSERT_EQ(dialog.GetParent(), static_cast<CWnd*>(&owner));
    owner.commandEnabled = TRUE;
    dialog.SendMessage(WM_COMMAND, kOwnerCommand, 0);
    EXPECT_EQ(owner.commands, 1);

    // A menu or accelerator command the owner's update disables does not run.
    owner.commandEnabled = FALSE;
    dialog.SendMessage(WM_COMMAND, kOwnerCommand, 0);
    EXPECT_EQ(owner.commands, 1);
    BOOL enabled = TRUE;
    EXPECT_TRUE(UpdateReaches(dialog, &enabled));
    EXPECT_FALSE(enabled);

    // The dialog's own button of an id the owner also handles reaches only the dialog.
    QTest::mouseClick(afxwin::testing::WidgetOf(::GetDlgItem(dialog.m_hWnd, IDC_TEST)), Qt::LeftButton, {},
                      QPoint(5, 5));
    EXPECT_EQ(owner.controlCommands, 0);
    dialog.DestroyWindow();
}

TEST_F(DialogCommandRoutingTest, APagesCommandsGoThroughItsSheetToTheSheetsOwner) {
    CPropertySheet sheet("Eigenschaften", &owner);
    CPropertyPage page(IDD_PAGE_A);
    sheet.AddPage(&page);
    ASSERT_TRUE(sheet.Create(&owner));
    ASSERT_NE(page.m_hWnd, nullptr);
    owner.commandEnabled = TRUE;
    page.SendMessage(WM_COMMAND, kOwnerCommand, 0);
    EXPECT_EQ(owner.commands, 1);
    BOOL enabled = FALSE;
    EXPECT_TRUE(UpdateReaches(page, &enabled));
    EXPECT_TRUE(enabled);
    sheet.DestroyWindow();
}

} // namespace
