// The wireless receiver dialog from the frame's command over the connected document: the tab host
// with its menu bar and pages, the tab switch, the known-device table cleared on the simulated
// receiver after the question, the help page, the about box and the port configuration, and the
// pages without a connection.
#include "ConnectedFrame.h"

#include "app/ui/Resource.h"
#include "app/ui/dialogs/wireless/NYXWirelessReceiverDlg.h"

#include "afxwin/testing/ModalResponder.h"
#include "afxwin/window/CMenu.h"
#include "afxwin/testing/WindowTesting.h"

#include "../framework/UiTestProgram.h"

#include <QTabBar>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using afxwin::ModalKind;

// Sent to the main frame, so the dialog opens by way of the frame's own command handling and with
// the document's connection.
constexpr UINT kReceiverCommand = 33833;

// The page windows of the dialog, found by a control only each of them holds.
HWND PageWith(HWND dialog, int control) {
    // Walks the direct children of the dialog and asks each for the control. The pages are child
    // windows, so a grid's ID is found below its page and not on the dialog itself.
    for (CWnd* child = CWnd::FromHandle(dialog)->GetWindow(GW_CHILD); child != nullptr;
         child = child->GetWindow(GW_HWNDNEXT))
        if (child->GetDlgItem(control) != nullptr)
            return child->m_hWnd;
    // Null means that no child holds the control; the test of the tab host asserts on this before
    // it uses the handles.
    return nullptr;
}
// The three pages in tab order, which is also the order of the flags from Visible.
struct Pages {
    HWND table, data, variables;
};
Pages PagesOf(HWND dialog) {
    return {PageWith(dialog, IDC_NYX_WIRELESS_DEVICE_GRID), PageWith(dialog, IDC_NYX_WIRELESS_DATA_GRID),
            PageWith(dialog, IDC_NYX_WIRELESS_NV_GRID)};
}
std::vector<bool> Visible(const Pages& pages) {
    // IsWindowVisible gives a BOOL, in which any nonzero value means true, so it is compared with
    // FALSE to get a plain bool.
    return {::IsWindowVisible(pages.table) != FALSE, ::IsWindowVisible(pages.data) != FALSE,
            ::IsWindowVisible(pages.variables) != FALSE};
}
void ClickTab(HWND dialog, int index) {
    auto* bar = afxwin::testing::WidgetOf(uitest::Item(dialog, IDC_NYX_WIRELESS_TABS))->findChild<QTabBar*>();
    ASSERT_NE(bar, nullptr);
    // A real click in the middle of the tab takes the path a user takes, including the change
    // notification that switches the pages. In Win32, selecting a tab by message sends no such
    // notification.
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
}
// SendMessage returns after the command has been handled, so a message box or dialog it opens is
// already answered when the next line runs. Queue the expected answers before calling this.
void Menu(HWND dialog, UINT command) {
    ::SendMessage(dialog, WM_COMMAND, command, 0);
}
// Each driver has to end this way, because the modal loop in DoModal runs until the dialog is
// closed.
void Close(HWND dialog) {
    ::SendMessage(dialog, WM_COMMAND, IDCANCEL, 0);
}

class NYXWirelessReceiverDlgTest : public dialogstest::ConnectedFrame {
protected:
    // The action runs under the receiver's lock. The lock is released on return, before the dialog
    // is driven any further.
    void WithReceiver(const std::function<void(sim::WirelessReceiver&)>& action) {
        std::lock_guard guard(installed.receiver->lock);
        action(*installed.receiver);
    }
    std::size_t KnownHeld() {
        std::size_t held = 0;
        WithReceiver([&](sim::WirelessReceiver& receiver) { held = receiver.known.size(); });
        return held;
    }
    // Replaces the list instead of adding to it, so a test can call it again after a reset and
    // have exactly two devices.
    void HoldKnown() {
        WithReceiver([](sim::WirelessReceiver& receiver) {
            receiver.known = {sim::KnownRecord(sim::KnownDevice::Named(1, 2000, "Kessel")),
                              sim::KnownRecord(sim::KnownDevice::Named(2, 2001, "Speicher"))};
        });
    }
    // The dialog as the frame's command opens it.
    void OpenFromFrame(const std::function<void(HWND)>& drive) {
        // Registered before the command, because the command does not return until the dialog is
        // closed. \xE4 is the single-byte "ä" of the Windows code page.
        responder.ExpectDriven(ModalKind::Dialog, drive, "Konfiguration externer Funkger\xE4te");
        Command(kReceiverCommand);
        // The checks inside the driver run only if the dialog opens. Without this line a command
        // that does nothing could leave them unexecuted and unnoticed.
        EXPECT_FALSE(responder.Requests().empty()) << "the command opened no dialog";
    }
};

TEST_F(NYXWirelessReceiverDlgTest, TheCommandOpensTheTabHostWithItsMenuAndThePagesBelowTheTabs) {
    OpenFromFrame([&](HWND dialog) {
        EXPECT_EQ(uitest::TextOf(dialog), "Konfiguration externer Funkger\xE4te");
        CMenu* bar = CMenu::FromHandle(CWnd::FromHandle(dialog)->GetMenuHandle());
        ASSERT_NE(bar, nullptr);
        // Each inner list is a menu's title followed by its items. The literals are split after
        // \xD6 and \xFC because a hex escape takes every hex digit that follows: "f" and "c" would
        // otherwise become part of the character code.
        const std::vector<std::vector<std::string>> expected{{"Datei",
                                                              "\xD6"
                                                              "ffnen",
                                                              "Speichern"},
                                                             {"Optionen", "ComPort Konfiguration",
                                                              "Tabelle zur\xFC"
                                                              "cksetzen"},
                                                             {"Hilfe", "Hilfe", "Info"}};
        // A fatal assertion, since the loop below indexes the menu by the expected size.
        ASSERT_EQ(bar->GetMenuItemCount(), expected.size());
        for (UINT position = 0; position < expected.size(); ++position) {
            CString title;
            bar->GetMenuString(position, title, MF_BYPOSITION);
            std::vector<std::string> shown{std::string(title)};
            for (const std::string& item : uitest::MenuItems(bar->GetSubMenu(static_cast<int>(position))->m_hMenu))
                shown.push_back(item);
            EXPECT_EQ(shown, expected[position]);
        }
        HWND tabs = uitest::Item(dialog, IDC_NYX_WIRELESS_TABS);
        auto* tabBar = afxwin::testing::WidgetOf(tabs)->findChild<QTabBar*>();
        ASSERT_NE(tabBar, nullptr);
        ASSERT_EQ(tabBar->count(), 3);
        // Qt hands its text out as UTF-8, unlike the window texts above, so the umlaut is written
        // directly here and not as a single-byte escape.
        EXPECT_EQ(tabBar->tabText(0).toStdString(), "Tabelleneinträge");
        EXPECT_EQ(tabBar->tabText(1).toStdString(), "Messdaten");
        EXPECT_EQ(tabBar->tabText(2).toStdString(), "Netzwerkvariablen");

        const Pages pages = PagesOf(dialog);
        ASSERT_NE(pages.table, nullptr);
        ASSERT_NE(pages.data, nullptr);
        ASSERT_NE(pages.variables, nullptr);
        // The three pages exist from the start and switching merely shows and hides them, so these
        // handles stay valid for the rest of the test.
        EXPECT_EQ(Visible(pages), (std::vector<bool>{true, false, false}));

        // 15 pixels in from tab item 0 and 35 short of the client area, which leaves the menu out.
        CRect client, item;
        ::GetClientRect(dialog, &client);
        ::SendMessage(tabs, TCM_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&item));
        CWnd* host = CWnd::FromHandle(dialog);
        for (HWND page : {pages.table, pages.data, pages.variables}) {
            // With a tab item of left 2 and bottom 22 in a client area of 800 by 600, the page
            // starts at 17, 37 and measures 763 by 528. The 35 counts from the item's left edge,
            // not the page's, so 20 pixels stay free on the right, while 35 stay free below.
            const CRect placed = uitest::RectIn(host, CWnd::FromHandle(page));
            EXPECT_EQ(placed.left, item.left + 15);
            EXPECT_EQ(placed.top, item.bottom + 15);
            EXPECT_EQ(placed.Width(), client.right - item.left - 35);
            EXPECT_EQ(placed.Height(), client.bottom - (item.bottom + 15) - 35);
        }
        EXPECT_GE(tabBar->height(), item.bottom) << "the tab row is shown";
        uitest::Shot(dialog, "NYXWirelessReceiverDlg-table");

        ClickTab(dialog, 1);
        EXPECT_EQ(Visible(pages), (std::vector<bool>{false, true, false}));
        const HWND focus = ::GetFocus();
        // The focus may be on the page window or on one of its controls; both count.
        EXPECT_TRUE(focus == pages.data || CWnd::FromHandle(pages.data)->IsChild(CWnd::FromHandle(focus)))
            << "the shown page has the focus";
        // A second click on the current tab must not hide its page or bring up another.
        ClickTab(dialog, 1);
        EXPECT_EQ(Visible(pages), (std::vector<bool>{false, true, false}));
        ClickTab(dialog, 2);
        EXPECT_EQ(Visible(pages), (std::vector<bool>{false, false, true}));
        uitest::Shot(dialog, "NYXWirelessReceiverDlg-variables");
        ClickTab(dialog, 0);
        EXPECT_EQ(Visible(pages), (std::vector<bool>{true, false, false}));
        Close(dialog);
    });
}

TEST_F(NYXWirelessReceiverDlgTest, ClearingTheTableAsksFirstAndReportsARefusal) {
    HoldKnown();
    OpenFromFrame([&](HWND dialog) {
        // Cancel is tested first, while the table is full: no reset request (77) is sent and both
        // devices stay.
        responder.ExpectMessageBox(IDCANCEL, "Achtung! Alle Daten werden gel\xF6scht!");
        Menu(dialog, ID_NYX_WIRELESS_RESET_TABLE);
        EXPECT_EQ(responder.Requests().back().caption, "Achtung! Alle Daten werden gel\xF6scht!");
        EXPECT_TRUE(Received(77).empty());
        EXPECT_EQ(KnownHeld(), 2u);

        // The expected text is only the beginning of the question, which is enough to match it.
        responder.ExpectMessageBox(IDOK, "Achtung!");
        Menu(dialog, ID_NYX_WIRELESS_RESET_TABLE);
        EXPECT_EQ(Received(77).size(), 1u);
        EXPECT_EQ(KnownHeld(), 0u);

        // The successful reset emptied the list, so it is filled again; otherwise a refused reset
        // could not be told from one that worked.
        HoldKnown();
        WithReceiver([](sim::WirelessReceiver& receiver) { receiver.refusing = {77}; });
        responder.ExpectMessageBox(IDOK, "Achtung!");
        // Two boxes follow each other in this run, the question and then the error, and they are
        // queued in that order.
        responder.ExpectMessageBox(IDOK, "Schreiben Fehlgeschlagen!");
        Menu(dialog, ID_NYX_WIRELESS_RESET_TABLE);
        // The count runs on from the earlier reset, so 2 means one further request. It reached the
        // device and was refused, which is why both devices are still there.
        EXPECT_EQ(Received(77).size(), 2u);
        EXPECT_EQ(KnownHeld(), 2u);
        EXPECT_TRUE(::IsWindowVisible(dialog)) << "a failed reset keeps the dialog";
        Close(dialog);
    });
}

TEST_F(NYXWirelessReceiverDlgTest, TheMenuShowsTheHelpPageTheAboutBoxAndThePortsAndTheFileItemsDoNothing) {
    const CString helpFolder = CString(config.Folder().c_str()) + "/Hilfe";
    // The application is given the path of a .chm file, but the page is expected from the folder
    // of the same name without the extension: "Hilfe.chm" leads to "Hilfe/wireless_receiver.htm".
    app.SetHelpFilePath(helpFolder + ".chm");
    app.SetHelpInstalled(TRUE);
    OpenFromFrame([&](HWND dialog) {
        responder.Expect(ModalKind::Help, IDOK, std::string(helpFolder) + "/wireless_receiver.htm");
        Menu(dialog, ID_NYX_WIRELESS_HELP);
        // Fatal, so that a missing help request is not followed by failures in the later steps.
        ASSERT_EQ(responder.Requests().back().kind, ModalKind::Help);

        // The about box opens on top of the receiver dialog, which is still inside its own modal
        // loop. Its driver is queued now and runs during the menu command below.
        responder.ExpectDriven(
            ModalKind::Dialog,
            [](HWND about) {
                uitest::Shot(about, "NYXWirelessAboutDlg-from-receiver");
                uitest::Click(uitest::Item(about, IDOK));
            },
            "Wireless Receiver Info");
        Menu(dialog, ID_NYX_WIRELESS_INFO);

        responder.ExpectDriven(
            ModalKind::Dialog, [](HWND ports) { uitest::Click(uitest::Item(ports, IDOK)); },
            "Konfiguration der COMPorts");
        Menu(dialog, ID_NYX_WIRELESS_PORTS);
        // The port dialog reads once when it opens. The receiver dialog sends no such request
        // itself, so the count is exactly 1.
        EXPECT_EQ(Received(72).size(), 1u) << "the port dialog reads over the receiver dialog's connection";

        // The two file items are checked by what does not happen: the number of modal requests
        // stays as it was and the dialog stays open.
        const std::size_t asked = responder.Requests().size();
        Menu(dialog, ID_NYX_WIRELESS_FILE_OPEN);
        Menu(dialog, ID_NYX_WIRELESS_FILE_SAVE);
        EXPECT_EQ(responder.Requests().size(), asked);
        EXPECT_TRUE(::IsWindowVisible(dialog));
        Close(dialog);
    });
}

TEST_F(NYXWirelessReceiverDlgTest, WithoutAConnectionEveryPageSaysSoWithItsDeviceButtonsOff) {
    // This dialog is built directly, because the frame's command would hand it the document's live
    // connection.
    responder.ExpectDriven(ModalKind::Dialog, [&](HWND dialog) {
        const Pages pages = PagesOf(dialog);
        for (HWND page : {pages.table, pages.data, pages.variables}) {
            EXPECT_EQ(uitest::TextOf(uitest::Item(page, IDC_NYX_WIRELESS_STATUS)), "Keine Verbindung");
            EXPECT_FALSE(::IsWindowEnabled(uitest::Item(page, IDC_NYX_WIRELESS_READ_TABLE)));
        }
        // Checked on the table page alone, as the page with a button for writing the table.
        EXPECT_FALSE(::IsWindowEnabled(uitest::Item(pages.table, IDC_NYX_WIRELESS_WRITE_TABLE)));
        uitest::Shot(dialog, "NYXWirelessReceiverDlg-no-connection");
        // No receiver: the reset asks nothing, and the responder would fail an unexpected box.
        const std::size_t asked = responder.Requests().size();
        Menu(dialog, ID_NYX_WIRELESS_RESET_TABLE);
        EXPECT_EQ(responder.Requests().size(), asked);
        Close(dialog);
    });
    // The driver above has already been queued; DoModal runs it and returns once it has closed the
    // dialog.
    NYXWirelessReceiverDlg dialog(nullptr);
    dialog.DoModal();
    // The simulated receiver exists although the dialog has no connection, so this shows that no
    // reset request reached it.
    EXPECT_TRUE(Received(77).empty());
}

} // namespace
