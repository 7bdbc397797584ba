// The program's message dialog and message box, driven offscreen: captions and the row of
// buttons in the two- and three-button layouts, the keys, the countdown on the fast clock, and
// the box that switches a question off.
#include "UiTestProgram.h"
#include "afxwin/testing/ModalResponder.h"
#include "afxwin/testing/WindowTesting.h"
#include "app/ui/framework/CVARDOMessageBoxDlg.h"
#include "app/ui/framework/CVARDOMessageDlg.h"
#include "app/ui/Resource.h"
#include "win/Clock.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using afxwin::ModalKind;
using afxwin::testing::ModalResponder;
using uitest::ClientRectIn;
using uitest::Item;
using uitest::TextOf;

class MessageDlgTest : public ::testing::Test {
protected:
    uitest::TestProgram program;
    ModalResponder responder;
};

TEST_F(MessageDlgTest, TheDefaultShowsTheProductNameOkAndCancelAtTheRightAndNoThirdButton) {
    CVARDOMessageDlg dialog;
    dialog.m_strText = "Die Verbindung zum Ger\xE4t wurde beendet!";
    responder.ExpectDriven(ModalKind::Dialog, [&](HWND h) {
        EXPECT_EQ(TextOf(h), program.app.GetProductName()) << "the trailing blank is trimmed";
        EXPECT_EQ(TextOf(Item(h, IDC_VARDO_MESSAGE_TEXT)), dialog.m_strText);
        // Unlike the platform's plain message box, the text stands in a framed read-only box.
        const LONG_PTR textStyle = ::GetWindowLongPtr(Item(h, IDC_VARDO_MESSAGE_TEXT), GWL_STYLE);
        for (const LONG_PTR bit : {ES_MULTILINE, ES_CENTER, ES_READONLY, WS_BORDER, WS_VSCROLL})
            EXPECT_EQ(textStyle & bit, bit) << std::hex << bit;
        EXPECT_EQ(TextOf(Item(h, IDOK)), "OK");
        EXPECT_EQ(TextOf(Item(h, IDCANCEL)), "Abbrechen");
        EXPECT_LT(ClientRectIn(h, IDOK).right, ClientRectIn(h, IDCANCEL).left);
        EXPECT_EQ(ClientRectIn(h, IDABORT), CRect(0, 0, 0, 0));
        EXPECT_FALSE(::IsWindowVisible(Item(h, IDABORT)));
        EXPECT_TRUE(::IsWindowVisible(Item(h, IDOK)));
        uitest::Shot(h, "CVARDOMessageDlgDefault");
        uitest::Click(Item(h, IDOK));
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
}

// The removed OK button is hidden and disabled too, so neither Enter nor Tab reaches it.
TEST_F(MessageDlgTest, WithoutOkOnlyCancelIsLeft) {
    CVARDOMessageDlg dialog;
    dialog.m_strText = "Nur Abbrechen";
    dialog.m_bShowOk = FALSE;
    dialog.m_strOkText = "Weiter";
    responder.ExpectDriven(ModalKind::Dialog, [](HWND h) {
        EXPECT_FALSE(::IsWindowVisible(Item(h, IDOK)));
        EXPECT_FALSE(::IsWindowEnabled(Item(h, IDOK)));
        EXPECT_EQ(TextOf(Item(h, IDOK)), "OK") << "no caption for a button not in use";
        EXPECT_TRUE(::IsWindowVisible(Item(h, IDCANCEL)));
        uitest::Shot(h, "CVARDOMessageDlgCancelOnly");
        uitest::Press(Qt::Key_Escape, h);
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
}

// As in a dialog of the window system, the first button of the template in use has the focus,
// and Enter presses the focused button; the third button out of sight never takes it.
TEST_F(MessageDlgTest, EnterPressesTheFirstButtonInUseInTemplateOrder) {
    struct Case {
        const char* name;
        std::function<void(CVARDOMessageDlg&)> set;
        INT_PTR result;
    } cases[] = {
        {"question", [](CVARDOMessageDlg&) {}, IDCANCEL},
        {"only OK", [](CVARDOMessageDlg& d) { d.m_bShowCancel = FALSE; }, IDOK},
        {"only Cancel", [](CVARDOMessageDlg& d) { d.m_bShowOk = FALSE; }, IDCANCEL},
        {"three buttons", [](CVARDOMessageDlg& d) { d.m_bShowAbort = TRUE; }, IDABORT},
    };
    for (const Case& c : cases) {
        CVARDOMessageDlg dialog;
        dialog.m_strText = "Wollen Sie wirklich beenden?";
        dialog.m_strOkText = "Ja";
        dialog.m_strCancelText = "Nein";
        c.set(dialog);
        responder.ExpectDriven(ModalKind::Dialog, [&](HWND h) {
            EXPECT_EQ(::GetDlgCtrlID(::GetFocus()), c.result) << c.name;
            EXPECT_TRUE(::SendMessage(::GetFocus(), WM_GETDLGCODE, 0, 0) & DLGC_DEFPUSHBUTTON)
                << c.name << ": the button Return presses shows the default frame";
            uitest::Press(Qt::Key_Return);
        });
        EXPECT_EQ(dialog.DoModal(), c.result) << c.name;
    }
}

TEST_F(MessageDlgTest, ThreeButtonsReadOkCancelThirdFromLeftToRight) {
    struct Case {
        const char* name;
        std::function<void(HWND)> end;
        INT_PTR result;
    } cases[] = {
        {"third", [](HWND h) { uitest::Click(Item(h, IDABORT)); }, IDABORT},
        {"escape", [](HWND h) { uitest::Press(Qt::Key_Escape, h); }, IDCANCEL},
        {"cancel", [](HWND h) { uitest::Click(Item(h, IDCANCEL)); }, IDCANCEL},
    };
    for (const Case& c : cases) {
        CVARDOMessageDlg dialog;
        dialog.m_strText = "Sollen die Werte gespeichert werden?";
        dialog.m_strTitle = "- Frage";
        dialog.m_bShowAbort = TRUE;
        dialog.m_bShowOk = FALSE; // in this layout only the caption depends on it
        dialog.m_strOkText = "Ja";
        dialog.m_strCancelText = "Nein";
        dialog.m_strAbortText = "Sp\xE4ter";
        responder.ExpectDriven(ModalKind::Dialog, [&](HWND h) {
            EXPECT_EQ(TextOf(h), program.app.GetProductName() + " - Frage");
            const CRect ok = ClientRectIn(h, IDOK), cancel = ClientRectIn(h, IDCANCEL),
                        third = ClientRectIn(h, IDABORT);
            EXPECT_LT(ok.right, cancel.left);
            EXPECT_LT(cancel.right, third.left);
            EXPECT_EQ(TextOf(Item(h, IDOK)), "OK");
            EXPECT_EQ(TextOf(Item(h, IDCANCEL)), "Nein");
            EXPECT_EQ(TextOf(Item(h, IDABORT)), "Sp\xE4ter");
            if (std::string(c.name) == "third")
                uitest::Shot(h, "CVARDOMessageDlgThreeButtons");
            c.end(h);
        });
        EXPECT_EQ(dialog.DoModal(), c.result) << c.name;
    }
}

TEST_F(MessageDlgTest, TheWaitingTimeCountsDownOnCancelAndEndsWithBeenden) {
    // The test drives the clock step by step: the dialog's timers are slowed so far that none
    // fires on its own, and each second and the end of the wait are delivered as their WM_TIMER,
    // so every caption is read however loaded the machine is.
    win::Clock::SetScale(0.001);
    CVARDOMessageDlg dialog;
    dialog.m_strText = "Das Ger\xE4t startet neu.";
    // The countdown starts at 120 s whatever the wait, so a wait of five seconds shows its first
    // steps and its end alike.
    dialog.m_nWaitPeriod = 5000;
    dialog.m_strCancelText = "Nicht gezeigt";
    std::vector<std::string> captions;
    responder.ExpectDriven(ModalKind::Dialog, [&](HWND h) {
        const HWND cancel = Item(h, IDCANCEL);
        captions.emplace_back(TextOf(cancel));
        EXPECT_TRUE(::IsWindowEnabled(cancel));
        for (int second = 0; second < 5; ++second) {
            ::SendMessage(h, WM_TIMER, CVARDOMessageDlg::kCountdownTimer, 0);
            captions.emplace_back(TextOf(cancel));
        }
        uitest::Shot(h, "CVARDOMessageDlgCountdown");
        EXPECT_FALSE(dialog.m_bWaited);
        ::SendMessage(h, WM_TIMER, CVARDOMessageDlg::kWaitTimer, 0);
        captions.emplace_back(TextOf(cancel));
        EXPECT_TRUE(dialog.m_bWaited);
        EXPECT_TRUE(::IsWindowEnabled(cancel));
        uitest::Shot(h, "CVARDOMessageDlgWaited");
        uitest::Click(cancel);
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    win::Clock::SetScale(1.0);
    EXPECT_EQ(captions,
              (std::vector<std::string>{"Warten ...", "Warten ...120[s]", "Warten ...119[s]", "Warten ...118[s]",
                                        "Warten ...117[s]", "Warten ...116[s]", "Beenden"}));
}

class MessageBoxDlgTest : public MessageDlgTest {};

TEST_F(MessageBoxDlgTest, TheTickedBoxCountsWithNoAndWithoutYesOnlyNoIsLeft) {
    CVARDOMessageBoxDlg dialog;
    dialog.m_strText = "Die Formel wird von links nach rechts berechnet.";
    dialog.ShowYesButton(false);
    dialog.SetNoButtonText("OK");
    responder.ExpectDriven(ModalKind::Dialog, [&](HWND h) {
        EXPECT_EQ(TextOf(h), program.app.GetProductName());
        EXPECT_EQ(TextOf(Item(h, IDC_VARDO_MESSAGEBOX_TEXT)), dialog.m_strText);
        EXPECT_FALSE(::IsWindowVisible(Item(h, IDOK)));
        EXPECT_EQ(TextOf(Item(h, IDCANCEL)), "OK");
        uitest::Click(Item(h, IDC_VARDO_MESSAGEBOX_DONTSHOW));
        uitest::Shot(h, "CVARDOMessageBoxDlgTicked");
        uitest::Click(Item(h, IDCANCEL));
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_TRUE(dialog.IsDontShowAgain());

    CVARDOMessageBoxDlg untouched;
    untouched.m_strText = "Weiter?";
    responder.ExpectDriven(ModalKind::Dialog, [](HWND h) {
        EXPECT_EQ(TextOf(Item(h, IDOK)), "Ja");
        EXPECT_EQ(TextOf(Item(h, IDCANCEL)), "Nein");
        uitest::Shot(h, "CVARDOMessageBoxDlgDefault");
        uitest::Click(Item(h, IDOK));
    });
    EXPECT_EQ(untouched.DoModal(), IDOK);
    EXPECT_FALSE(untouched.IsDontShowAgain());
}

} // namespace
