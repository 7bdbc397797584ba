// The export format dialogs, the documentation options and the start-time dialog, offscreen
// under the modal responder: what they show at every opening, what OK gives back, and the
// choices they refuse.
#include "app/ui/Resource.h"
#include "app/ui/dialogs/programs/CVARDOAutoDocExportDlg.h"
#include "app/ui/dialogs/programs/CVARDOExportFormatDlg.h"
#include "app/ui/dialogs/programs/CVARDOExportNetworkFormatDlg.h"
#include "app/ui/dialogs/device/CVARDOStartTimeDlg.h"

#include "afxwin/controls/CDateTimeCtrl.h"
#include "afxwin/testing/ModalResponder.h"
#include "afxwin/testing/WindowTesting.h"
#include "afxwin/window/WinUserCodes.h"

#include "TitleBarRoom.h"

#include <QAbstractButton>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

using afxwin::ModalKind;
using afxwin::testing::ModalResponder;
using afxwin::testing::WidgetOf;

// A click as the user makes it: the button's own check change, then its notification.
void Click(HWND dialog, int id) {
    // The cast gives null for a missing control as well as for one that is no button. ASSERT_NE
    // then leaves Click alone, and the calling handler goes on with its next step.
    auto* button = qobject_cast<QAbstractButton*>(WidgetOf(::GetDlgItem(dialog, id)));
    ASSERT_NE(button, nullptr) << id;
    button->click();
}

// Compares with the checked state itself, so an indeterminate mark counts as not checked.
bool Checked(HWND dialog, int id) {
    return ::SendMessage(::GetDlgItem(dialog, id), BM_GETCHECK, 0, 0) == BST_CHECKED;
}

// Opens `dialog` twice: the first time `change` alters choices before OK, the second time OK is
// pressed at once, so the second answer shows the defaults of a new opening.
template <class Dialog> void OpenTwice(Dialog& dialog, const std::function<void(HWND)>& change) {
    ModalResponder responder;
    responder.ExpectDriven(ModalKind::Dialog, [&](HWND h) {
        change(h);
        Click(h, IDOK);
    });
    responder.ExpectDriven(ModalKind::Dialog, [](HWND h) { Click(h, IDOK); });
    // Both openings use the same object, so members changed by the first answer are still in it
    // when the second begins. The defaults found afterwards must therefore come from the opening
    // and not from the constructor.
    ASSERT_EQ(dialog.DoModal(), IDOK);
    ASSERT_EQ(dialog.DoModal(), IDOK);
}

TEST(ExportFormatDialogs, EveryOpeningGivesTabSixAndTheDecimalComma) {
    CVARDOExportFormatDlg table;
    OpenTwice(table, [](HWND h) {
        ::SendMessage(::GetDlgItem(h, IDC_VARDO_EXPORT_SEPARATOR), CB_SETCURSEL, 1, 0);
        // With the separator moved to entry 1, these clicks change one choice in each group: the
        // mark goes from comma to point and the ID column is taken off.
        Click(h, IDC_VARDO_EXPORT_POINT);
        Click(h, IDC_VARDO_EXPORT_ID);
    });
    EXPECT_EQ(table.m_strSeparator, "Tab");
    EXPECT_EQ(table.m_strPrecision, "6");
    EXPECT_EQ(table.m_bDecimalComma, 1);
    EXPECT_EQ(table.m_bDecimalPoint, 0);
    // With flags of 0 or 1, the sum is 3 when all three columns are chosen, including the ID
    // column that the first opening switched off.
    EXPECT_EQ(table.m_bExportId + table.m_bExportName + table.m_bExportUnit, 3);

    CVARDOExportNetworkFormatDlg lists;
    OpenTwice(lists, [](HWND h) { Click(h, IDC_VARDO_EXPORT_POINT); });
    EXPECT_EQ(lists.m_strSeparator, "Tab");
    EXPECT_EQ(lists.m_strPrecision, "6");
    EXPECT_EQ(lists.m_bDecimalComma, 1);
    EXPECT_EQ(lists.m_bDecimalPoint, 0);
    EXPECT_EQ(lists.m_bExportAll, 1);
}

TEST(ExportFormatDialogs, ChoicesReachTheFieldsAndACheckedMarkStaysChecked) {
    CVARDOExportFormatDlg dialog;
    ModalResponder responder;
    responder.ExpectDriven(ModalKind::Dialog, [](HWND h) {
        ::SendMessage(::GetDlgItem(h, IDC_VARDO_EXPORT_SEPARATOR), CB_SETCURSEL, 2, 0);
        ::SendMessage(::GetDlgItem(h, IDC_VARDO_EXPORT_PRECISION), CB_SETCURSEL, 2, 0);
        // The point is clicked twice on purpose: a plain toggle would be off again after the
        // second click and leave neither mark chosen.
        Click(h, IDC_VARDO_EXPORT_POINT);
        Click(h, IDC_VARDO_EXPORT_POINT);
        EXPECT_TRUE(Checked(h, IDC_VARDO_EXPORT_POINT));
        EXPECT_FALSE(Checked(h, IDC_VARDO_EXPORT_COMMA));
        // The columns start out checked, so one click each clears them and the sum of the three
        // flags below is 0.
        for (int id : {IDC_VARDO_EXPORT_ID, IDC_VARDO_EXPORT_NAME, IDC_VARDO_EXPORT_UNIT})
            Click(h, id);
        afxwin::testing::SaveScreenshot(h, "CVARDOExportFormatDlg-choices");
        Click(h, IDOK);
    });
    ASSERT_EQ(dialog.DoModal(), IDOK);
    // Index 2 is the third entry of each list: "Leerzeichen" among the separators and "2" among
    // the precisions.
    EXPECT_EQ(dialog.m_strSeparator, "Leerzeichen");
    EXPECT_EQ(dialog.m_strPrecision, "2");
    EXPECT_EQ(dialog.m_bDecimalPoint, 1);
    EXPECT_EQ(dialog.m_bDecimalComma, 0);
    EXPECT_EQ(dialog.m_bExportId + dialog.m_bExportName + dialog.m_bExportUnit, 0);
}

TEST(ExportFormatDialogs, WithoutASelectionTheRowsCannotBeLimitedToIt) {
    for (const bool selection : {false, true}) {
        SCOPED_TRACE(selection);
        CVARDOExportNetworkFormatDlg dialog;
        // The flag has to be set before DoModal, since the handler already finds the button
        // enabled or disabled by it.
        dialog.m_bHasSelection = selection;
        ModalResponder responder;
        responder.ExpectDriven(ModalKind::Dialog, [&](HWND h) {
            EXPECT_EQ(::IsWindowEnabled(::GetDlgItem(h, IDC_VARDO_EXPORT_SELECTION)) != FALSE, selection);
            EXPECT_EQ(Checked(h, IDC_VARDO_EXPORT_SELECTION), selection);
            EXPECT_EQ(Checked(h, IDC_VARDO_EXPORT_ALL), !selection);
            // The click's notification reaches the dialog even for the disabled button.
            ::SendMessage(h, WM_COMMAND, IDC_VARDO_EXPORT_SELECTION | (BN_CLICKED << 16),
                          reinterpret_cast<LPARAM>(::GetDlgItem(h, IDC_VARDO_EXPORT_SELECTION)));
            afxwin::testing::SaveScreenshot(h, selection ? "CVARDOExportNetworkFormatDlg-selection"
                                                         : "CVARDOExportNetworkFormatDlg-all");
            Click(h, IDOK);
        });
        ASSERT_EQ(dialog.DoModal(), IDOK);
        // Without a selection the forced notification must change nothing, so "all" stays 1. With
        // one, "selection" was already marked at the opening and the answer is 0.
        EXPECT_EQ(dialog.m_bExportAll, selection ? 0 : 1);
    }
}

TEST(AutoDocExportDialog, OkNeedsAPartAndEveryOpeningChoosesAll) {
    CVARDOAutoDocExportDlg dialog;
    const int parts[] = {IDC_VARDO_AUTO_DOC_PROGRAMS, IDC_VARDO_AUTO_DOC_CONFIGURATION, IDC_VARDO_AUTO_DOC_CALIBRATION,
                         IDC_VARDO_AUTO_DOC_NETWORK_VARIABLES, IDC_VARDO_AUTO_DOC_GLOBAL_VARIABLES};
    ModalResponder responder;
    responder.ExpectDriven(ModalKind::Dialog, [&](HWND h) {
        // All five parts are checked at the opening, so one click each leaves none, and OK must
        // turn grey.
        for (int id : parts)
            Click(h, id);
        EXPECT_FALSE(::IsWindowEnabled(::GetDlgItem(h, IDOK)));
        afxwin::testing::SaveScreenshot(h, "CVARDOAutoDocExportDlg-none");
        // A third state is no choice.
        ::SendMessage(::GetDlgItem(h, IDC_VARDO_AUTO_DOC_CALIBRATION), BM_SETCHECK, BST_INDETERMINATE, 0);
        ::SendMessage(h, WM_COMMAND, IDC_VARDO_AUTO_DOC_CALIBRATION | (BN_CLICKED << 16),
                      reinterpret_cast<LPARAM>(::GetDlgItem(h, IDC_VARDO_AUTO_DOC_CALIBRATION)));
        // BM_SETCHECK sends no click notification of its own, so the test sent one by hand to make
        // the dialog look at its parts again. OK stays disabled, as the indeterminate part does
        // not count.
        EXPECT_FALSE(::IsWindowEnabled(::GetDlgItem(h, IDOK)));
        Click(h, IDC_VARDO_AUTO_DOC_GLOBAL_VARIABLES);
        EXPECT_TRUE(::IsWindowEnabled(::GetDlgItem(h, IDOK)));
        Click(h, IDOK);
    });
    // The second opening of the same object finds all parts checked again, although the first
    // answer left just the global variables. It is cancelled, so the second DoModal gives
    // IDCANCEL.
    responder.ExpectDriven(ModalKind::Dialog, [&](HWND h) {
        for (int id : parts)
            EXPECT_TRUE(Checked(h, id)) << id;
        Click(h, IDCANCEL);
    });
    ASSERT_EQ(dialog.DoModal(), IDOK);
    // The four parts that were not clicked back on add up to 0; this includes the calibration,
    // which was left in the third state.
    EXPECT_EQ(dialog.m_bPrograms + dialog.m_bConfiguration + dialog.m_bCalibration + dialog.m_bNetworkVariables, 0);
    EXPECT_EQ(dialog.m_bGlobalVariables, 1);
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
}

// The dialogs open as wide as a window manager's title bar needs to show their captions whole.
template <class Dialog> void ExpectTheCaptionFits(const char* caption) {
    SCOPED_TRACE(caption);
    Dialog dialog;
    ModalResponder responder;
    responder.ExpectDriven(ModalKind::Dialog, [caption](HWND h) {
        CRect window;
        ::GetWindowRect(h, &window);
        // GetWindowRect measures the whole window with its frame, the width that the title bar
        // shares, and not the client area.
        EXPECT_GE(window.Width(), testsupport::TitleBarWidthNeeded(QString::fromLatin1(caption)));
        // Without an answer from the handler the modal loop would not end; the result of DoModal
        // does not matter here.
        Click(h, IDCANCEL);
    });
    dialog.DoModal();
}

TEST(ExportDialogs, TheCaptionsHaveRoomInTheTitleBar) {
    ExpectTheCaptionFits<CVARDOAutoDocExportDlg>("Automatische Dokumentation");
    ExpectTheCaptionFits<CVARDOStartTimeDlg>("Gemessene Daten einlesen");
}

TEST(StartTimeDialog, ShowsTheCallersTimeAndGivesBackTheSecondsChosen) {
    CVARDOStartTimeDlg dialog;
    dialog.m_StartTime.SetDateTime(2025, 3, 29, 0, 0, 0);
    ModalResponder responder;
    responder.ExpectDriven(ModalKind::Dialog, [](HWND h) {
        // The static cast is unchecked: it relies on the handle belonging to a CDateTimeCtrl
        // object of the dialog.
        CDateTimeCtrl* picker = static_cast<CDateTimeCtrl*>(CWnd::FromHandle(::GetDlgItem(h, IDC_VARDO_START_TIME)));
        COleDateTime shown;
        ASSERT_TRUE(picker->GetTime(shown));
        EXPECT_EQ(shown.Format("%d.%m.%Y %H:%M:%S"), "29.03.2025 00:00:00");
        COleDateTime chosen;
        chosen.SetDateTime(2025, 3, 30, 14, 30, 17);
        // The new time is set in the control alone; it reaches m_StartTime through OK, which is
        // what the checks after DoModal read.
        picker->SetTime(chosen);
        afxwin::testing::SaveScreenshot(h, "CVARDOStartTimeDlg");
        Click(h, IDOK);
    });
    ASSERT_EQ(dialog.DoModal(), IDOK);
    // The chosen time differs from the caller's in day, hour, minute and second, so a lost part
    // would show in the text.
    EXPECT_EQ(dialog.m_StartTime.Format("%d.%m.%Y %H:%M:%S"), "30.03.2025 14:30:17");
    EXPECT_EQ(dialog.m_StartTime.GetStatus(), COleDateTime::valid);
}

} // namespace
