// The quick connection against the simulated device through the real server, the device's TCP/IP
// port dialog against the simulator's port records, the connection dialog opened from the status
// bar, and the M-Bus scan dialogs.
#include "ConnectedFrame.h"
#include "DialogTestSupport.h"
#include "LinkPeer.h"
#include "RouterState.h"

#include "afxwin/testing/ModalResponder.h"
#include "afxwin/testing/WindowTesting.h"
#include "app/model/CVARDOConnection.h"
#include "app/ui/Resource.h"
#include "app/ui/dialogs/connection/CNYXMBusSearchOptsDlg.h"
#include "app/ui/dialogs/connection/CNYX_TCPIPportDlg.h"
#include "app/ui/dialogs/connection/CVARDOIsdnConnectionDlg.h"
#include "app/ui/dialogs/connection/CVARDOModemConnectionDlg.h"
#include "app/ui/dialogs/connection/CVARDOSerialConnectionDlg.h"
#include "app/ui/dialogs/connection/CVARDOQuickConnectDlg.h"
#include "app/ui/dialogs/connection/CVARDOTcpIpConnectionDlg.h"
#include "com/Bstr.h"
#include "win/Clock.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using afxwin::ModalKind;
using dialogtest::Press;
using dialogtest::Text;
using dialogtest::Type;

// Record numbers in the simulated device. The first is the one HoldPortRecord fills for the dialog
// to read, the other two are looked up through Received to count and compare what the application
// wrote. kWriteAutoScan is also preset directly in the device's records.
constexpr std::uint16_t kReadPort = 546;
constexpr std::uint16_t kWritePort = 446;
constexpr std::uint16_t kWriteAutoScan = 426;

// A page that is not chosen still has its window, so visibility is judged by its rectangle: only
// one with neither width nor height counts as out of sight.
bool PageOutOfSight(const CWnd* page) {
    RECT rect{};
    ::GetWindowRect(page->m_hWnd, &rect);
    return rect.right == rect.left && rect.bottom == rect.top;
}

// Selects a row of the kind box as a user would. CB_SETCURSEL alone sends the parent no
// CBN_SELCHANGE, so the notification is sent by hand, with the control's id in the low word and
// the code in the high word. SendMessage returns after the dialog has handled it, so callers can
// check the pages at once. An index past the last row clears the selection, yet the dialog is
// still notified.
void ChooseKind(HWND dialog, int index) {
    HWND box = ::GetDlgItem(dialog, IDC_VARDO_QUICK_CONNECT_TYPE);
    ::SendMessage(box, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
    ::SendMessage(dialog, WM_COMMAND, static_cast<WPARAM>(MAKELONG(IDC_VARDO_QUICK_CONNECT_TYPE, CBN_SELCHANGE)),
                  reinterpret_cast<LPARAM>(box));
}

// Tests start with a connected device, which is why those about connecting first call
// DisconnectFromDevice. The helpers prepare the simulated device's answers and run the ports
// dialog.
class ConnectionToolsTest : public dialogstest::ConnectedFrame {
protected:
    // The base goes first because mainFrame is taken from it. The application then gets the frame
    // both through its own setter and as MFC's main window.
    void SetUp() override {
        ConnectedFrame::SetUp();
        app.SetMainFrame(mainFrame);
        app.m_pMainWnd = mainFrame;
    }
    // Undoes SetUp in reverse: the application lets go of the frame before the base tears down its
    // part, so no pointer to it is left behind for the next test.
    void TearDown() override {
        app.m_pMainWnd = nullptr;
        app.SetMainFrame(nullptr);
        ConnectedFrame::TearDown();
    }

    // The simulator's port is known only at run time, and the pages and records hold ports as
    // text, hence the decimal string.
    CString DevicePort() const {
        CString port;
        port.Format("%u", device.Port());
        return port;
    }

    // The device's answer to the port read: guards around the port, as the firmware sends it.
    void HoldPortRecord(std::uint16_t head, std::uint16_t port, std::uint16_t tail) {
        // Each 16-bit value is stored low byte first. With guards 0xA55A and 0x5AA5, port 3001
        // (0x0BB9) becomes 5A A5 B9 0B A5 5A. Other guard values give a record the dialog must not
        // take the port from. Call this before the dialog opens, since it shows the port from the
        // start.
        device.WithState([&](sim::DeviceState& state) {
            state.records[kReadPort] = {static_cast<std::uint8_t>(head & 0xFF), static_cast<std::uint8_t>(head >> 8),
                                        static_cast<std::uint8_t>(port & 0xFF), static_cast<std::uint8_t>(port >> 8),
                                        static_cast<std::uint8_t>(tail & 0xFF), static_cast<std::uint8_t>(tail >> 8)};
        });
    }

    // The firmware text is replaced while nothing is connected, so the new connection is made with
    // it in place. ASSERT_TRUE leaves only this helper, not the test that called it.
    void ReconnectWithFirmware(const char* firmware) {
        doc.DisconnectFromDevice();
        sim::SetTextRecord(device, sim::kFirmwareRecord, firmware);
        ASSERT_TRUE(ConnectTcpIp());
    }

    // Runs the ports dialog over the document's connection with `drive` while it is up.
    INT_PTR RunPorts(const std::function<void(HWND)>& drive) {
        // The connection must be set before DoModal, and the driver queued before it too, because
        // DoModal does not return until the dialog has closed. The driver therefore has to end
        // with a press that closes the dialog, and that button's id is the result.
        CNYX_TCPIPportDlg ports(mainFrame);
        ports.m_pConnection = doc.GetConnection();
        responder.ExpectDriven(ModalKind::Dialog, drive);
        return ports.DoModal();
    }
};

// A wrong password: the server's own text, and the dialog stays open with what was typed; the right
// one then hands the dialog's device, with the record of that try, to the view.
TEST_F(ConnectionToolsTest, QuickConnectionShowsTheServersTextAndThenHandsItsDeviceToTheView) {
    doc.DisconnectFromDevice();
    sim::NetworkSettings settings;
    settings.hostName = "heizung-1";
    device.WithState([&](sim::DeviceState& state) {
        state.records[sim::kNetworkSettingsRecord] = sim::EncodeNetworkSettings(settings);
    });
    // Declared outside the driver so that it outlives DoModal: its m_temporaryDevice is compared
    // with the view's device at the end.
    CVARDOQuickConnectDlg quick(mainFrame);
    std::string shownError;
    responder.ExpectDriven(ModalKind::Dialog, [&](HWND shown) {
        HWND page = quick.m_pTcpIpDlg->m_hWnd;
        EXPECT_FALSE(PageOutOfSight(quick.m_pTcpIpDlg));
        EXPECT_TRUE(PageOutOfSight(quick.m_pIsdnDlg));
        // Address and port are set as members and brought to the page by UpdateEditField. The
        // password is typed into the control only after that call, so the call cannot replace it.
        quick.m_pTcpIpDlg->m_strIpAddress = "127.0.0.1";
        quick.m_pTcpIpDlg->m_strPort = DevicePort();
        quick.m_pTcpIpDlg->UpdateEditField();
        Type(page, IDC_VARDO_CONNECTION_PASSWORD, "falsch");
        // Queued before the press, since the message dialog comes up inside it. Its closing
        // command is posted, not sent, so it is handled after this driver has returned.
        responder.ExpectDriven(ModalKind::Dialog, [&](HWND message) {
            shownError = devicedoc::MessageText(message);
            ::PostMessage(message, WM_COMMAND, IDCANCEL, 0);
        });
        Press(shown, IDOK);
        EXPECT_TRUE(::IsWindowVisible(shown)) << "stays open after the failed try";
        // The failed try has already written its password to the temporary device's record, so the
        // second try must overwrite it.
        EXPECT_EQ(std::string(quick.m_temporaryDevice->GetConnection()->GetPassword()), "falsch");
        afxwin::testing::SaveScreenshot(shown, "CVARDOQuickConnectDlg");
        // Only the password is typed again. That the second try succeeds shows that the address
        // and port of the first are still in the page.
        Type(page, IDC_VARDO_CONNECTION_PASSWORD, devicedoc::kDevicePassword);
        Press(shown, IDOK);
    });
    EXPECT_EQ(quick.DoModal(), IDOK);
    // The server hands out the error text as a BSTR that the caller owns and must free. Only the
    // success of the call is checked here, not the text.
    BSTR error = nullptr;
    ASSERT_EQ(doc.getVardo()->GetLastError(&error), S_OK);
    SysFreeString(error);
    EXPECT_FALSE(shownError.empty());
    EXPECT_EQ(shownError.find("Es konnte keine Verbindung"), std::string::npos) << "the server's text, not ours";
    EXPECT_TRUE(doc.IsDeviceConnected());
    ASSERT_NE(view.GetConnectedTroviBox().get(), nullptr);
    // Compares the pointers: the view must hold the very device object the dialog worked on, not
    // one with equal values.
    EXPECT_EQ(view.GetConnectedTroviBox().get(), quick.m_temporaryDevice.get());
    const CVARDOConnection& record = *view.GetConnectedTroviBox()->GetConnection();
    EXPECT_EQ(std::string(record.GetType()), "TCP_IP");
    EXPECT_EQ(std::string(record.GetIp()), "127.0.0.1");
    EXPECT_EQ(record.GetPort(), DevicePort());
    EXPECT_EQ(std::string(record.GetPassword()), devicedoc::kDevicePassword);
    EXPECT_NE(std::string(mainFrame->GetStatusBar().GetPaneText(1)).find("TCP/IP"), std::string::npos);
}

// The quick connection over ISDN (the fake CAPI driver), the modem on the pty mapped as COM3 and
// the serial gateway (the modem simulator serving TCP): each reaches the simulated device, and
// the view gets the dialog's device with the record of the kind.
TEST_F(ConnectionToolsTest, QuickConnectionReachesTheDeviceOverEachLink) {
    // One link to try: the simulated peer to start, the row to choose in the kind box and the type
    // text the record must then hold. Row 0, TCP/IP, has its own test above.
    struct Case {
        sim::LinkKind kind;
        int row;
        const char* type;
    };
    const Case cases[] = {{sim::LinkKind::Isdn, 1, "ISDN"},
                          {sim::LinkKind::Modem, 2, "MODEM"},
                          {sim::LinkKind::SerialViaTcp, 3, "SERIAL"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        // Every round starts without a connection and with an empty device in the view, so a
        // device found there afterwards can only come from this round's dialog.
        doc.DisconnectFromDevice();
        view.ConnectedUnit().SetDevice({});
        sim::LinkPeer peer(c.kind, device);
        ASSERT_TRUE(peer.Start());
        const sim::LinkAddress& at = peer.Address();
        // The modem talks over a pty in real time, so its pauses are shortened less, by 4 where
        // the other links use 20.
        win::Clock::SetScale(c.kind == sim::LinkKind::Modem ? 4.0 : 20.0);
        CVARDOQuickConnectDlg quick(mainFrame);
        responder.ExpectDriven(
            ModalKind::Dialog,
            [&](HWND shown) {
                ChooseKind(shown, c.row);
                // Each page has its own set of fields, filled through its members and then shown
                // by UpdateEditField. All three take a telephone number and a password.
                if (c.kind == sim::LinkKind::Isdn) {
                    quick.m_pIsdnDlg->m_strTelephone = at.phone.c_str();
                    quick.m_pIsdnDlg->m_strPassword = devicedoc::kDevicePassword;
                    quick.m_pIsdnDlg->UpdateEditField();
                } else if (c.kind == sim::LinkKind::Modem) {
                    quick.m_pModemDlg->m_strTelephone = at.phone.c_str();
                    quick.m_pModemDlg->m_strPassword = devicedoc::kDevicePassword;
                    // Must be the port name under which the peer's pty is mapped.
                    quick.m_pModemDlg->m_strComPort = "COM3";
                    quick.m_pModemDlg->m_strBaud = at.baud.c_str();
                    quick.m_pModemDlg->UpdateEditField();
                } else {
                    // The gateway page needs both steps of the way: IP and port to reach the
                    // gateway, and the telephone number to go on from there.
                    quick.m_pSerialDlg->m_strIp = at.ip.c_str();
                    quick.m_pSerialDlg->m_strPort = at.port.c_str();
                    quick.m_pSerialDlg->m_strTelephone = at.phone.c_str();
                    quick.m_pSerialDlg->m_strPassword = devicedoc::kDevicePassword;
                    quick.m_pSerialDlg->UpdateEditField();
                }
                Press(shown, IDOK);
            },
            std::string(), 60000);
        EXPECT_EQ(quick.DoModal(), IDOK);
        EXPECT_TRUE(doc.IsDeviceConnected());
        ASSERT_NE(view.GetConnectedTroviBox().get(), nullptr);
        EXPECT_EQ(view.GetConnectedTroviBox().get(), quick.m_temporaryDevice.get());
        EXPECT_EQ(std::string(view.GetConnectedTroviBox()->GetConnection()->GetType()), c.type);
        EXPECT_EQ(std::string(view.GetConnectedTroviBox()->GetConnection()->GetTelephone()), at.phone);
    }
    // The clock's scale is static and outlasts the test, so it is set back to 20 whichever kind
    // ran last.
    win::Clock::SetScale(20.0);
}

// An ISDN number left empty: the page's message, nothing dialled and nothing written; the input of
// each page stays when the kind changes and comes back.
TEST_F(ConnectionToolsTest, QuickConnectionKeepsEachPagesInputAndRefusesAnEmptyNumber) {
    doc.DisconnectFromDevice();
    CVARDOQuickConnectDlg quick(mainFrame);
    responder.ExpectDriven(ModalKind::Dialog, [&](HWND shown) {
        // Each page gets a different password, so the later checks would notice if the pages
        // shared their input or if switching cleared it.
        Type(quick.m_pTcpIpDlg->m_hWnd, IDC_VARDO_CONNECTION_PASSWORD, "tcp");
        ChooseKind(shown, 1);
        EXPECT_TRUE(PageOutOfSight(quick.m_pTcpIpDlg));
        EXPECT_FALSE(PageOutOfSight(quick.m_pIsdnDlg));
        EXPECT_EQ(std::string(quick.m_strConnectionType), "ISDN");
        Type(quick.m_pIsdnDlg->m_hWnd, IDC_VARDO_CONNECTION_PASSWORD, "isdn");
        responder.ExpectDriven(ModalKind::Dialog, [](HWND message) {
            EXPECT_EQ(devicedoc::MessageText(message), "Geben Sie eine Telefonnummer an.");
            ::PostMessage(message, WM_COMMAND, IDCANCEL, 0);
        });
        Press(shown, IDOK);
        EXPECT_TRUE(::IsWindowVisible(shown));
        ChooseKind(shown, 0);
        EXPECT_EQ(Text(quick.m_pTcpIpDlg->m_hWnd, IDC_VARDO_CONNECTION_PASSWORD), "tcp");
        ChooseKind(shown, 1);
        EXPECT_EQ(Text(quick.m_pIsdnDlg->m_hWnd, IDC_VARDO_CONNECTION_PASSWORD), "isdn");
        // There is no row 7. The box loses its selection and the dialog is still notified, but the
        // kind must stay as it was, ISDN.
        ChooseKind(shown, 7);
        EXPECT_EQ(std::string(quick.m_strConnectionType), "ISDN") << "no such row";
        Press(shown, IDCANCEL);
    });
    EXPECT_EQ(quick.DoModal(), IDCANCEL);
    EXPECT_FALSE(doc.IsDeviceConnected());
    // The refused press was made on the ISDN page, so a record written in spite of the refusal
    // would say "ISDN" here.
    EXPECT_EQ(std::string(quick.m_temporaryDevice->GetConnection()->GetType()), "TCP_IP") << "nothing written";
    EXPECT_EQ(view.GetConnectedTroviBox().get(), nullptr);
}

// A click on the status bar's connection pane: the connection dialog with the view's five texts,
// no countdown, its bar and "Abbrechen" disabled; "Beenden" closes it and nothing else happens.
TEST_F(ConnectionToolsTest, TheConnectionPaneOpensTheConnectionDialogInItsInformationMode) {
    // Read before the click, as the expected values for the dialog's fields. The kind alone is
    // compared with a literal, "TCP/IP".
    CString name, mac, address, kind, since;
    ASSERT_TRUE(view.GetConnectionAttributes(name, mac, address, kind, since));
    CRect pane;
    mainFrame->GetStatusBar().GetItemRect(1, &pane);
    responder.ExpectDriven(ModalKind::Dialog, [&](HWND shown) {
        EXPECT_EQ(Text(shown, IDC_VARDO_CONNECTION_NAME), name);
        EXPECT_EQ(Text(shown, IDC_VARDO_CONNECTION_MAC), mac);
        EXPECT_EQ(Text(shown, IDC_VARDO_CONNECTION_IP), address);
        EXPECT_EQ(Text(shown, IDC_VARDO_CONNECTION_TYPE), "TCP/IP");
        EXPECT_EQ(Text(shown, IDC_VARDO_CONNECTION_SINCE), since);
        EXPECT_FALSE(dialogtest::Enabled(shown, IDC_VARDO_CONNECTION_PROGRESS));
        EXPECT_FALSE(dialogtest::Enabled(shown, IDC_VARDO_CONNECTION_STOP));
        CString caption;
        CWnd::FromHandle(shown)->GetWindowText(caption);
        EXPECT_EQ(std::string(caption), "Verbindung Eigenschaften");
        afxwin::testing::SaveScreenshot(shown, "CVARDOConnectionPropertyDlg");
        Press(shown, IDOK);
    });
    // The click goes to the middle of pane 1, x in the low word and y in the high word.
    // SendMessage returns only when the dialog it opened has closed, so the connection check below
    // sees the state after "Beenden".
    mainFrame->GetStatusBar().SendMessage(WM_LBUTTONDOWN, MK_LBUTTON,
                                          MAKELONG(pane.CenterPoint().x, pane.CenterPoint().y));
    EXPECT_TRUE(doc.IsDeviceConnected());
}

// Without a connection the connection pane has no details to show: a click opens nothing.
TEST_F(ConnectionToolsTest, TheConnectionPaneOpensNothingWithoutAConnection) {
    doc.DisconnectFromDevice();
    view.ConnectedUnit().SetDevice({});
    CRect pane;
    mainFrame->GetStatusBar().GetItemRect(1, &pane);
    mainFrame->GetStatusBar().SendMessage(WM_LBUTTONDOWN, MK_LBUTTON,
                                          MAKELONG(pane.CenterPoint().x, pane.CenterPoint().y));
    // No driver was queued: the responder's list of requests is itself the check, and a dialog or
    // message box would have left an entry in it.
    EXPECT_TRUE(responder.Requests().empty());
}

// Command 33538 runs the quick connection with the frame as its parent.
TEST_F(ConnectionToolsTest, TheQuickConnectCommandOpensTheDialog) {
    doc.DisconnectFromDevice();
    view.ConnectedUnit().SetDevice({});
    // Checked before the command is sent, because the two lines above are what make it available.
    ASSERT_TRUE(Enabled(ID_VARDO_QUICK_CONNECT)) << "no workspace and no connected device";
    responder.ExpectDriven(ModalKind::Dialog, [](HWND shown) {
        // The driver has only a window handle, so the dialog is recognised by its MFC runtime
        // class name.
        EXPECT_EQ(std::string(CWnd::FromHandle(shown)->GetRuntimeClass()->m_lpszClassName), "CVARDOQuickConnectDlg");
        EXPECT_EQ(Text(shown, IDC_VARDO_QUICK_CONNECT_TYPE), "TCP/IP");
        Press(shown, IDCANCEL);
    });
    Command(ID_VARDO_QUICK_CONNECT);
}

// At a firmware that knows it the stored port shows; 4000 goes to the device as the guarded six
// bytes and the restart message follows.
TEST_F(ConnectionToolsTest, ThePortsDialogShowsTheStoredPortAndWritesTheNewOne) {
    ReconnectWithFirmware("TRV-500;V2.5.05;ZukMaker;4711");
    HoldPortRecord(0xA55A, 3001, 0x5AA5);
    EXPECT_EQ(RunPorts([&](HWND shown) {
                  EXPECT_EQ(Text(shown, IDC_NYX_TCPIP_PORT_EDIT), "3001");
                  EXPECT_TRUE(dialogtest::Enabled(shown, IDOK));
                  afxwin::testing::SaveScreenshot(shown, "CNYX_TCPIPportDlg");
                  Type(shown, IDC_NYX_TCPIP_PORT_EDIT, "4000");
                  responder.ExpectMessageBox(IDOK, "Neustart notwendig");
                  Press(shown, IDOK);
              }),
              IDOK);
    const std::vector<sim::Bytes> written = Received(kWritePort);
    // Exactly one write, asserted so that the first element may be read below.
    ASSERT_EQ(written.size(), 1u);
    // Low byte first again: the guard 0xA55A as 5A A5, 4000 (0x0FA0) as A0 0F, the guard 0x5AA5 as
    // A5 5A. It is the same layout HoldPortRecord builds for the answer.
    EXPECT_EQ(written[0], (sim::Bytes{0x5A, 0xA5, 0xA0, 0x0F, 0xA5, 0x5A}));
}

// 0 and 65535 bring the range message and send nothing; an answer without its guards shows 2083.
TEST_F(ConnectionToolsTest, ThePortsDialogRefusesPortsOutOfRange) {
    // Both guards are wrong while the port between them is a plausible 3001, so showing 2083
    // proves that the guards are examined and not just the number.
    HoldPortRecord(0x1111, 3001, 0x2222);
    EXPECT_EQ(RunPorts([&](HWND shown) {
                  EXPECT_EQ(Text(shown, IDC_NYX_TCPIP_PORT_EDIT), "2083");
                  // One value from each end of the range. Each press needs its own expected
                  // message box, and the dialog must still be there for the next value.
                  for (const char* typed : {"0", "65535"}) {
                      SCOPED_TRACE(typed);
                      Type(shown, IDC_NYX_TCPIP_PORT_EDIT, typed);
                      responder.ExpectMessageBox(IDOK);
                      Press(shown, IDOK);
                      EXPECT_TRUE(::IsWindowVisible(shown));
                  }
                  Press(shown, IDCANCEL);
              }),
              IDCANCEL);
    EXPECT_TRUE(Received(kWritePort).empty());
}

// Below firmware 2505 the device has no such port: message 134, and only "Abbrechen" is left.
TEST_F(ConnectionToolsTest, ThePortsDialogOnAnOlderFirmwareOffersOnlyCancel) {
    // V2.5.04 counts as 2504, one below the first firmware that has the port. The test of writing
    // a new port uses V2.5.05, so the two stand on either side of the limit.
    ReconnectWithFirmware("TRV-500;V2.5.04;ZukMaker;4711");
    // Nothing in the driver below brings this message up, so it has to be announced before the
    // dialog is run.
    responder.ExpectMessageBox(IDOK, "Diese Funktion ist auf diesem");
    EXPECT_EQ(RunPorts([&](HWND shown) {
                  EXPECT_FALSE(dialogtest::Enabled(shown, IDOK));
                  EXPECT_FALSE(dialogtest::Enabled(shown, IDC_NYX_TCPIP_PORT_EDIT));
                  Press(shown, IDCANCEL);
              }),
              IDCANCEL);
    EXPECT_TRUE(Received(kReadPort).empty()) << "the server refuses before asking the device";
}

// Command 33893 opens the dialog over the document's connection.
TEST_F(ConnectionToolsTest, ThePortCommandOpensTheDialogOnTheConnection) {
    HoldPortRecord(0xA55A, 2090, 0x5AA5);
    responder.ExpectDriven(ModalKind::Dialog, [](HWND shown) {
        EXPECT_EQ(Text(shown, IDC_NYX_TCPIP_PORT_EDIT), "2090");
        Press(shown, IDCANCEL);
    });
    Command(ID_VARDO_TCPIP_PORT);
}

// Command 33726: the device's flag shows, the other button goes to the device and reads back.
TEST_F(ConnectionToolsTest, TheAutomaticScanGoesToTheDeviceAndComesBack) {
    // The device starts with the scan off, which the first round relies on. The second round
    // relies on the first having switched it on, so the order of the loop's values matters.
    device.WithState([](sim::DeviceState& state) { state.records[kWriteAutoScan] = {0x00}; });
    for (const bool on : {true, false}) {
        SCOPED_TRACE(on ? "switch on" : "switch off");
        responder.ExpectDriven(ModalKind::Dialog, [&](HWND shown) {
            // The dialog must open on the state opposite to the one about to be chosen: in the
            // round that switches on, "off" is checked.
            EXPECT_EQ(dialogtest::Checked(shown, IDC_VARDO_MBUS_AUTO_SCAN_ON), !on);
            EXPECT_EQ(dialogtest::Checked(shown, IDC_VARDO_MBUS_AUTO_SCAN_OFF), on);
            if (on)
                afxwin::testing::SaveScreenshot(shown, "CVARDOMbusAutoScanDlg");
            const int other = on ? IDC_VARDO_MBUS_AUTO_SCAN_ON : IDC_VARDO_MBUS_AUTO_SCAN_OFF;
            ::SendMessage(::GetDlgItem(shown, other), BM_CLICK, 0, 0);
            EXPECT_TRUE(dialogtest::Checked(shown, other));
            EXPECT_FALSE(dialogtest::Checked(shown, on ? IDC_VARDO_MBUS_AUTO_SCAN_OFF : IDC_VARDO_MBUS_AUTO_SCAN_ON));
            Press(shown, IDOK);
        });
        // Writes from both rounds add up in the simulator, so each round compares with the count
        // taken just before its command: exactly one more.
        const size_t writes = Received(kWriteAutoScan).size();
        Command(ID_VARDO_MBUS_AUTO_SCAN);
        EXPECT_EQ(Received(kWriteAutoScan).size(), writes + 1);
        // Starts at -1, which is neither of the expected values, so a call that succeeds without
        // setting the state is noticed.
        int state = -1;
        ASSERT_TRUE(view.GetStateAutoMBusDeviceScan(&state));
        EXPECT_EQ(state, on ? 1 : 0);
    }
}

// The presets overwrite what was typed; entries outside the ranges keep the dialog open.
TEST_F(ConnectionToolsTest, TheSearchOptionsPresetsAndRanges) {
    struct Preset {
        int button;
        const char* retries;
        const char* wait;
    };
    const Preset presets[] = {{IDC_NYX_MBUS_SEARCH_FAST, "1", "600"},
                              {IDC_NYX_MBUS_SEARCH_NORMAL, "3", "1200"},
                              {IDC_NYX_MBUS_SEARCH_THOROUGH, "4", "1800"}};
    struct Refused {
        int field;
        const char* typed;
    };
    // For each field one value too small and one too large. All are proper numbers, so they are
    // refused for their size and not for their form.
    const Refused refused[] = {{IDC_NYX_MBUS_SEARCH_RETRIES, "0"},
                               {IDC_NYX_MBUS_SEARCH_RETRIES, "6"},
                               {IDC_NYX_MBUS_SEARCH_WAIT_TIME, "99"},
                               {IDC_NYX_MBUS_SEARCH_WAIT_TIME, "2501"}};
    CNYXMBusSearchOptsDlg options;
    responder.ExpectDriven(ModalKind::Dialog, [&](HWND shown) {
        for (const Preset& preset : presets) {
            // Unusable text goes in before every preset, so the number found afterwards must have
            // been put there by the button.
            Type(shown, IDC_NYX_MBUS_SEARCH_RETRIES, "abc");
            Press(shown, preset.button);
            EXPECT_EQ(Text(shown, IDC_NYX_MBUS_SEARCH_RETRIES), preset.retries);
            EXPECT_EQ(Text(shown, IDC_NYX_MBUS_SEARCH_WAIT_TIME), preset.wait);
        }
        afxwin::testing::SaveScreenshot(shown, "CNYXMBusSearchOptsDlg");
        for (const Refused& entry : refused) {
            SCOPED_TRACE(entry.typed);
            // Puts both fields back to valid values, 3 and 1200, so that only the entry under test
            // is out of range. Without it the "6" left in the retries would still be there when
            // the wait time "99" is tried.
            Press(shown, IDC_NYX_MBUS_SEARCH_NORMAL);
            Type(shown, entry.field, entry.typed);
            responder.ExpectMessageBox(IDOK);
            Press(shown, IDOK);
            EXPECT_TRUE(::IsWindowVisible(shown));
        }
        // Replaces the last refused entry, 2501, by valid values; otherwise the final press would
        // be refused too and DoModal would not return.
        Press(shown, IDC_NYX_MBUS_SEARCH_THOROUGH);
        Press(shown, IDOK);
    });
    EXPECT_EQ(options.DoModal(), IDOK);
    // The window is gone by now, so the results are read from the dialog object's members, as
    // numbers and not as the text of the fields.
    EXPECT_EQ(options.m_nRetries, 4);
    EXPECT_EQ(options.m_nWaitTime, 1800);
}

} // namespace
