// The ZAV gateway's scan settings, opened by the frame's command 33856 over the connected
// document: the cycle as the gateway keeps it, what OK sends, and a refused write.
#include "ConnectedFrame.h"

#include "app/ui/Resource.h"

#include "afxwin/testing/ModalResponder.h"
#include "afxwin/testing/WindowTesting.h"

#include "../framework/UiTestProgram.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>

namespace {

using afxwin::ModalKind;

// Opens the scan settings through the frame's command and compares them with the simulated
// gateway. Settings puts the gateway into a known state before the dialog opens, and OpenSettings
// runs the test's steps while it is shown. Afterwards SettingsSent tells how many writes went out,
// and WithGateway shows what the gateway kept.
class CWTXConfigDlgTest : public dialogstest::ConnectedFrame {
protected:
    void Settings(std::uint16_t cycle, bool autoScan) {
        WithGateway([&](sim::ZAVGateway& gateway) {
            gateway.cycle = cycle;
            gateway.autoScan = autoScan;
        });
    }
    // Command 33856 with `drive` given the settings dialog, shown.
    void OpenSettings(const std::function<void(HWND)>& drive) {
        // Announced before the command, because the dialog is modal and the command returns only
        // after it has closed.
        responder.ExpectDriven(ModalKind::Dialog, drive);
        Command(ID_VARDO_RERU_SETTINGS);
    }
    static QComboBox* Combo(HWND dialog) {
        return qobject_cast<QComboBox*>(afxwin::testing::WidgetOf(uitest::Item(dialog, IDC_VARDO_WTX_CYCLE)));
    }
    static int Selected(HWND dialog) {
        return static_cast<int>(::SendMessage(uitest::Item(dialog, IDC_VARDO_WTX_CYCLE), CB_GETCURSEL, 0, 0));
    }
    static bool Checked(HWND dialog, int id) {
        return ::SendMessage(uitest::Item(dialog, id), BM_GETCHECK, 0, 0) == BST_CHECKED;
    }
    static void Press(HWND dialog, int id) { uitest::Click(uitest::Item(dialog, id)); }
    // Counts the writes that reached the simulated side, including one that was refused.
    int SettingsSent() { return static_cast<int>(Received(443).size()); }
};

TEST_F(CWTXConfigDlgTest, TheStoredCycleOpensAsListedTypedOrTheDefault) {
    struct Case {
        std::uint16_t stored;
        const char* text;
        int selected;
        const char* hours;
    };
    // 15 and 2880 are still accepted, while 10 and 3000 fall back to 720. A cycle that is not in
    // the list, such as 90, appears as typed text with selection -1. The hours come from dividing
    // by 60: 2879 is 47 times 60 plus 59, so "47h 59M".
    const Case cases[] = {
        {10, "720", 6, "12h 0M"},   {3000, "720", 6, "12h 0M"}, {90, "90", -1, "1h 30M"},
        {15, "15", 0, "0h 15M"},    {2880, "2880", 8, "48h 0M"}, {2879, "2879", -1, "47h 59M"},
    };
    for (const Case& c : cases) {
        // Only the case with 90 has the scan on, so both buttons are seen in both states, and they
        // must always be opposite.
        Settings(c.stored, c.stored == 90);
        OpenSettings([&](HWND dialog) {
            EXPECT_EQ(uitest::TextOf(uitest::Item(dialog, IDC_VARDO_WTX_CYCLE)), c.text) << c.stored;
            EXPECT_EQ(Selected(dialog), c.selected) << c.stored;
            EXPECT_EQ(uitest::TextOf(uitest::Item(dialog, IDC_VARDO_WTX_HOURS)), c.hours) << c.stored;
            EXPECT_EQ(Checked(dialog, IDC_VARDO_WTX_AUTOSCAN), c.stored == 90) << c.stored;
            EXPECT_NE(Checked(dialog, IDC_VARDO_WTX_SCAN_OFF), c.stored == 90) << c.stored;
            Press(dialog, IDCANCEL);
        });
    }
    EXPECT_EQ(SettingsSent(), 0);
}

TEST_F(CWTXConfigDlgTest, OkWithoutAChangeSendsNothingWhetherTheScanIsOnOrOff) {
    // Both states are tried because a switch read back wrongly would look like a change and be
    // sent.
    for (bool autoScan : {true, false}) {
        Settings(1440, autoScan);
        OpenSettings([&](HWND dialog) { Press(dialog, IDOK); });
    }
    EXPECT_EQ(SettingsSent(), 0);
}

TEST_F(CWTXConfigDlgTest, ATypedCycleAndTheSwitchAreSentAndKept) {
    Settings(720, false);
    OpenSettings([&](HWND dialog) {
        QLineEdit* field = Combo(dialog)->lineEdit();
        ASSERT_NE(field, nullptr);
        // Typing then replaces the 720; without the selection the digits would be added to it.
        field->selectAll();
        QTest::keyClicks(field, "45");
        // The hours follow the typing, before OK.
        EXPECT_EQ(uitest::TextOf(uitest::Item(dialog, IDC_VARDO_WTX_HOURS)), "0h 45M");
        Press(dialog, IDC_VARDO_WTX_AUTOSCAN);
        Press(dialog, IDOK);
    });
    // The new cycle and the switch go out together in one write.
    EXPECT_EQ(SettingsSent(), 1);
    WithGateway([](sim::ZAVGateway& gateway) {
        EXPECT_EQ(gateway.cycle, 45);
        EXPECT_TRUE(gateway.autoScan);
    });
}

TEST_F(CWTXConfigDlgTest, ACycleChosenFromTheDroppedListShowsAtOnce) {
    Settings(720, true);
    OpenSettings([&](HWND dialog) {
        QComboBox* combo = Combo(dialog);
        combo->showPopup();
        // The list has to be visible before it is given keys, and the popup may need the event
        // loop to run first.
        ASSERT_TRUE(afxwin::testing::RunUntil([&] { return combo->view()->isVisible(); }, 5000));
        // One step down from 720 at index 6 leads to 1440 at index 7, which is 24 hours.
        QTest::keyClick(combo->view(), Qt::Key_Down);
        QTest::keyClick(combo->view(), Qt::Key_Return);
        // Waiting for the hours makes sure that the choice has reached the dialog before OK reads
        // it.
        ASSERT_TRUE(afxwin::testing::RunUntil(
            [&] { return uitest::TextOf(uitest::Item(dialog, IDC_VARDO_WTX_HOURS)) == "24h 0M"; }, 5000));
        Press(dialog, IDOK);
    });
    WithGateway([](sim::ZAVGateway& gateway) {
        EXPECT_EQ(gateway.cycle, 1440);
        EXPECT_TRUE(gateway.autoScan);
    });
}

TEST_F(CWTXConfigDlgTest, ARefusedWriteIsShownAndTheGatewayKeepsItsValues) {
    Settings(720, false);
    WithGateway([](sim::ZAVGateway& gateway) { gateway.refuseSettings = true; });
    OpenSettings([&](HWND dialog) {
        Press(dialog, IDC_VARDO_WTX_AUTOSCAN);
        // Queued before OK is pressed, since the message appears while that click is handled.
        responder.ExpectMessageBox(IDOK, "Das Setzen der neuen Werte schlug fehl.");
        Press(dialog, IDOK);
    });
    EXPECT_EQ(SettingsSent(), 1);
    // The switch is the only value changed in the dialog, so it alone shows whether the refused
    // write took effect.
    WithGateway([](sim::ZAVGateway& gateway) { EXPECT_FALSE(gateway.autoScan); });
}

TEST_F(CWTXConfigDlgTest, WithoutAConnectionNothingIsShown) {
    doc.DisconnectFromDevice();
    EXPECT_FALSE(Enabled(ID_VARDO_RERU_SETTINGS));
    apptest::LogCapture log;
    // The command is disabled without a connection, so the handler is called directly. No dialog
    // is announced to the responder, and the log line proves that the handler stopped at the
    // missing connection.
    mainFrame->OnExtrasHkvscanAuto();
    EXPECT_NE(log.Lines().find("CMainFrame::OnExtrasHkvscanAuto - Failed to get vardo connection interface"),
              std::string::npos);
}

} // namespace
