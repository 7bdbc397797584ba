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
    void SetUp() override {
        ASSERT_TRUE(owner.Create(IDD_NAV));
        owner.ShowWindow(SW_SHOW);
    }
    void TearDown() override { owner.DestroyWindow(); }

    // The owner's command sent to `start` runs in the owner while the owner's update enables it;
    // the update asked at `start` is the owner's, and a command it disables does not run.
    void ExpectOwnerTakesCommandAndUpdateFrom(CWnd& start) {
        owner.commands = 0;
        owner.commandEnabled = TRUE;
        start.SendMessage(WM_COMMAND, kOwnerCommand, 0);
        EXPECT_EQ(owner.commands, 1);
        owner.commandEnabled = FALSE;
        start.SendMessage(WM_COMMAND, kOwnerCommand, 0);
        EXPECT_EQ(owner.commands, 1);
        CCmdUI state;
        state.m_nID = kOwnerCommand;
        EXPECT_TRUE(start.OnCmdMsg(kOwnerCommand, CN_UPDATE_COMMAND_UI, &state, nullptr));
        EXPECT_TRUE(state.m_bEnableChanged);
        EXPECT_FALSE(state.m_bEnabled);
    }

    OwnerDialog owner;
};

TEST_F(DialogCommandRoutingTest, ADialogsCommandsGoToItsOwnerButItsControlsStayWithIt) {
    CDialog dialog(IDD_NAV);
    ASSERT_TRUE(dialog.Create(IDD_NAV, &owner));
    dialog.ShowWindow(SW_SHOW);
    ASSERT_EQ(dialog.GetParent(), static_cast<CWnd*>(&owner));
    ExpectOwnerTakesCommandAndUpdateFrom(dialog);

    // The dialog's own button of an id the owner also handles reaches only the dialog; the
    // owner's button of that id is the owner's.
    const auto click = [](const CWnd& in) {
        QTest::mouseClick(afxwin::testing::WidgetOf(::GetDlgItem(in.m_hWnd, IDC_TEST)), Qt::LeftButton, {},
                          QPoint(5, 5));
    };
    click(owner);
    click(dialog);
    EXPECT_EQ(owner.controlCommands, 1);
    dialog.DestroyWindow();
}

TEST_F(DialogCommandRoutingTest, APagesCommandsGoThroughItsSheetToTheSheetsOwner) {
    CPropertySheet sheet("Eigenschaften", &owner);
    CPropertyPage page(IDD_PAGE_A);
    sheet.AddPage(&page);
    ASSERT_TRUE(sheet.Create(&owner));
    ASSERT_NE(page.m_hWnd, nullptr);
    ExpectOwnerTakesCommandAndUpdateFrom(page);
    sheet.DestroyWindow();
}

} // namespace
