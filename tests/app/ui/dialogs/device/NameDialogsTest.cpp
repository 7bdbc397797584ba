// The user name and device name dialogs: the user name's rule as typed, and the characters the
// device name field refuses.
#include "DialogTestSupport.h"
#include "DocumentDeviceFixture.h"

#include "afxwin/testing/ModalResponder.h"
#include "afxwin/testing/WindowTesting.h"
#include "app/ui/Resource.h"
#include "app/ui/dialogs/connection/CNYXUserDialog.h"
#include "app/ui/dialogs/connection/CVARDOTroviboxNameDlg.h"

#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

using afxwin::ModalKind;
using dialogtest::Enabled;
using dialogtest::Text;
using dialogtest::Type;

using NameDialogsTest = devicedoc::DocumentDevice;

TEST_F(NameDialogsTest, TheUserNameRuleAsItIsTyped) {
    struct Case {
        const char* preset;
        const char* typed;
        const char* shown;
        bool ok;
    };
    const Case cases[] = {
        {"", "Anna", "a", false}, // emptied at the third character, then "a"
        {"", "Abc", "Abc", true},     {"", "Ab", "Ab", false},    {"", "aAb", "aAb", true}, // letter case counts
        {"Jo", "", "", false},                                    // a short preset is not shown
        {"Jonas", "", "Jonas", true}, {"root", "", "root", true}, // a stored name is shown and taken as it is
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.preset) + "/" + c.typed);
        CNYXUserDialog dialog;
        dialog.m_strUserName = c.preset;
        responder.ExpectDriven(ModalKind::Dialog, [&](HWND shown) {
            if (*c.typed != '\0')
                Type(shown, IDC_NYX_USER_NAME, c.typed);
            EXPECT_EQ(Text(shown, IDC_NYX_USER_NAME), c.shown);
            EXPECT_EQ(Enabled(shown, IDOK), c.ok);
            if (std::string(c.typed) == "Abc") {
                afxwin::testing::SaveScreenshot(shown, "CNYXUserDialog");
                // Asked while the program starts: above its windows, and they wait for it.
                QWidget* widget = afxwin::testing::WidgetOf(shown);
                EXPECT_TRUE(widget->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
                EXPECT_EQ(widget->windowModality(), Qt::ApplicationModal);
                EXPECT_EQ(Text(shown, IDCANCEL), "Cancel"); // the button as the template gives it
            }
            ::PostMessage(shown, WM_COMMAND, IDOK, 0);
            if (!c.ok) // OK refused: the dialog is still there
                ::PostMessage(shown, WM_COMMAND, IDCANCEL, 0);
        });
        const INT_PTR result = dialog.DoModal();
        EXPECT_EQ(result, c.ok ? IDOK : IDCANCEL);
        if (c.ok)
            EXPECT_EQ(dialog.m_strUserName, c.shown);
    }
}

// The stored name comes up selected in the field that has the focus: the keys the user types
// replace it (a blank among them accepts nothing), and Enter takes what was typed.
TEST_F(NameDialogsTest, KeysTypedOverTheStoredUserNameReplaceItAndEnterTakesThem) {
    CNYXUserDialog dialog;
    dialog.m_strUserName = "Monteur";
    responder.ExpectDriven(ModalKind::Dialog, [&](HWND shown) {
        ASSERT_EQ(::GetFocus(), ::GetDlgItem(shown, IDC_NYX_USER_NAME));
        QWidget* focus = afxwin::testing::WidgetOf(::GetFocus());
        QTest::keyClicks(focus, "Jan Berg");
        EXPECT_EQ(Text(shown, IDC_NYX_USER_NAME), "Jan Berg");
        EXPECT_TRUE(::IsWindow(shown)) << "the blank did not press OK";
        QTest::keyClick(focus, Qt::Key_Return);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.m_strUserName, "Jan Berg");
}

// The caller's default name is shown selected: an unchanged OK gives it, typing replaces it.
TEST_F(NameDialogsTest, TheDeviceNameTakesNoBlankNoUmlautAndAtMostSixteenCharacters) {
    struct Case {
        const char* typed;
        const char* shown;
    };
    const Case cases[] = {
        {"", "Davovizadeva_3"},
        {"Heiz zentrale", "Heizzentrale"},
        {"abcdefghijklmnopq", "abcdefghijklmnop"},
        {"a.b-c_1", "a.b-c_1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        CVARDOTroviboxNameDlg dialog;
        dialog.m_strName = "Davovizadeva_3";
        responder.ExpectDriven(ModalKind::Dialog, [&](HWND shown) {
            if (*c.typed != '\0')
                Type(shown, IDC_VARDO_TROVIBOX_NAME, c.typed);
            else
                afxwin::testing::SaveScreenshot(shown, "CVARDOTroviboxNameDlg");
            EXPECT_TRUE(Enabled(shown, IDOK));
            ::PostMessage(shown, WM_COMMAND, IDOK, 0);
        });
        EXPECT_EQ(dialog.DoModal(), IDOK);
        EXPECT_EQ(dialog.m_strName, c.shown);
    }
}

// An umlaut typed between letters is refused; the letters stay.
TEST_F(NameDialogsTest, TheDeviceNameRefusesAnUmlaut) {
    CVARDOTroviboxNameDlg dialog;
    responder.ExpectDriven(ModalKind::Dialog, [&](HWND shown) {
        Type(shown, IDC_VARDO_TROVIBOX_NAME, "K");
        QWidget* field = afxwin::testing::WidgetOf(::GetDlgItem(shown, IDC_VARDO_TROVIBOX_NAME));
        QTest::sendKeyEvent(QTest::Click, field, Qt::Key_Udiaeresis, QString::fromUtf8("\xC3\xBC"), Qt::NoModifier);
        QTest::keyClicks(field, "che");
        ::PostMessage(shown, WM_COMMAND, IDOK, 0);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.m_strName, "Kche");
}

} // namespace
