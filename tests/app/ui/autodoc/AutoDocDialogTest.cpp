// The options dialog of the documentation, offscreen: what it offers when it opens, that OK is
// refused while no part is chosen, and what the caller reads after OK.
#include "UiTestProgram.h"

#include "afxwin/testing/ModalResponder.h"
#include "afxwin/testing/WindowTesting.h"
#include "app/ui/Resource.h"
#include "app/ui/dialogs/programs/CVARDOAutoDocExportDlg.h"

#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include <array>

namespace {

using afxwin::ModalKind;
using afxwin::testing::ModalResponder;
using uitest::Item;
using uitest::TextOf;

// Both tests walk these ids, the second unticking the boxes in this order. Calibration and global
// variables are ticked again there, and the last expectations depend on exactly those two.
constexpr std::array<int, 5> kPartBoxes = {IDC_VARDO_AUTO_DOC_PROGRAMS, IDC_VARDO_AUTO_DOC_CONFIGURATION,
                                           IDC_VARDO_AUTO_DOC_CALIBRATION, IDC_VARDO_AUTO_DOC_NETWORK_VARIABLES,
                                           IDC_VARDO_AUTO_DOC_GLOBAL_VARIABLES};

CString ComboEntry(HWND combo, int index) {
    // CB_GETLBTEXT carries no buffer size, so the array has to be longer than the longest entry.
    // "Strichpunkt" needs 12 bytes with its terminator.
    char text[64] = {};
    ::SendMessage(combo, CB_GETLBTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text));
    return text;
}

// A click on the box itself: a check box takes clicks on its box and its text only.
void ClickBox(HWND dialog, int id) {
    QWidget* box = afxwin::testing::WidgetOf(Item(dialog, id));
    // Six pixels from the left edge at half height hits the box. The middle of a wide widget could
    // lie to the right of its text, where a click changes nothing.
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
}

bool Checked(HWND dialog, int id) {
    return ::SendMessage(Item(dialog, id), BM_GETCHECK, 0, 0) == BST_CHECKED;
}

TEST(AutoDocExportDlg, ItOpensWithTabAndEveryPartAndOkGivesTheDefaults) {
    // Declared first, so it is destroyed last and outlives the dialog and the responder.
    uitest::TestProgram program;
    CVARDOAutoDocExportDlg dialog;
    ModalResponder responder;
    // The answer has to be registered before DoModal, which does not return until the dialog ends.
    // The lambda runs while the dialog is open.
    responder.ExpectDriven(ModalKind::Dialog, [](HWND h) {
        EXPECT_EQ(TextOf(h), "Automatische Dokumentation");
        HWND combo = Item(h, IDC_VARDO_AUTO_DOC_SEPARATOR);
        // A failed ASSERT leaves only the lambda, so the OK click at its end is not reached then.
        ASSERT_EQ(::SendMessage(combo, CB_GETCOUNT, 0, 0), 3);
        EXPECT_EQ(ComboEntry(combo, 0), "Tab");
        EXPECT_EQ(ComboEntry(combo, 1), "Strichpunkt");
        EXPECT_EQ(ComboEntry(combo, 2), "Leerzeichen");
        EXPECT_EQ(::SendMessage(combo, CB_GETCURSEL, 0, 0), 0);
        for (int id : kPartBoxes)
            EXPECT_TRUE(Checked(h, id)) << id;
        EXPECT_TRUE(::IsWindowEnabled(Item(h, IDOK)));
        uitest::Shot(h, "CVARDOAutoDocExportDlg");
        uitest::Click(Item(h, IDOK));
    });
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.m_strSeparator, "Tab");
    // Compared with 1 and not merely with non-zero, because these are the values the caller gets.
    for (int part : {dialog.m_bPrograms, dialog.m_bConfiguration, dialog.m_bCalibration, dialog.m_bNetworkVariables,
                     dialog.m_bGlobalVariables})
        EXPECT_EQ(part, 1);
}

TEST(AutoDocExportDlg, OkIsRefusedWhileNoPartIsChosenAndTheChoiceIsWhatTheCallerReads) {
    uitest::TestProgram program;
    CVARDOAutoDocExportDlg dialog;
    ModalResponder responder;
    responder.ExpectDriven(ModalKind::Dialog, [](HWND h) {
        // The key presses further down need an active window, so the test waits up to five seconds
        // for it.
        ASSERT_TRUE(QTest::qWaitForWindowActive(afxwin::testing::WidgetOf(h)->window(), 5000));
        for (int id : kPartBoxes) {
            // Checked before each click, so OK has to stay enabled with five, four, three, two and
            // one box ticked. Only the fifth click may disable it.
            EXPECT_TRUE(::IsWindowEnabled(Item(h, IDOK))) << "before " << id;
            ClickBox(h, id);
            EXPECT_FALSE(Checked(h, id)) << id;
        }
        EXPECT_FALSE(::IsWindowEnabled(Item(h, IDOK))) << "no part chosen";
        uitest::Shot(h, "CVARDOAutoDocExportDlgNothingChosen");
        // Return normally presses the default button. The dialog has to stay open because OK is
        // disabled at this point.
        uitest::Press(Qt::Key_Return, h);
        EXPECT_TRUE(::IsWindowVisible(h)) << "Enter does not end it either";
        ClickBox(h, IDC_VARDO_AUTO_DOC_CALIBRATION);
        ClickBox(h, IDC_VARDO_AUTO_DOC_GLOBAL_VARIABLES);
        EXPECT_TRUE(::IsWindowEnabled(Item(h, IDOK)));
        HWND combo = Item(h, IDC_VARDO_AUTO_DOC_SEPARATOR);
        ::SetFocus(combo);
        // One step down moves the list from index 0, "Tab", to index 1, "Strichpunkt", which
        // m_strSeparator has to hold after OK.
        uitest::Press(Qt::Key_Down, combo);
        EXPECT_EQ(::SendMessage(combo, CB_GETCURSEL, 0, 0), 1);
        uitest::Click(Item(h, IDOK));
    });
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.m_strSeparator, "Strichpunkt");
    EXPECT_EQ(dialog.m_bPrograms, 0);
    EXPECT_EQ(dialog.m_bConfiguration, 0);
    EXPECT_EQ(dialog.m_bCalibration, 1);
    EXPECT_EQ(dialog.m_bNetworkVariables, 0);
    EXPECT_EQ(dialog.m_bGlobalVariables, 1);
}

} // namespace
