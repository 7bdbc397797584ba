// The virtual COM port dialog over the real bridge: the PC port is a socat pseudo-terminal mapped
// as COM<n> in the test's registry store, and a device that bridges its bus port stands at the
// far end of a TCP/IP connection through the real server. The status timer runs on the fast
// clock; the settings go to the test's own profile.
#include "BridgePeer.h"
#include "ConnectedFrame.h"
#include "DialogTestSupport.h"
#include "DocumentDeviceFixture.h"
#include "PtyPair.h"

#include "afxwin/controls/ControlCodes.h"
#include "afxwin/testing/ModalResponder.h"
#include "afxwin/testing/WindowTesting.h"
#include "app/ui/Resource.h"
#include "app/ui/dialogs/device/CVirtualCOMDlg.h"
#include "com/CComBSTR.h"
#include "com/CComVariant.h"
#include "win/Clock.h"

#include <gtest/gtest.h>

#include <cstdio>

#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

namespace {

using afxwin::ModalKind;
using dialogtest::Enabled;
using dialogtest::Press;
using dialogtest::Text;

// Profile section the dialog's settings are checked in. "Baud" holds a list index there,
// "VirtPort" the port's name.
constexpr const char* kSection = "VirtualCom";

// Raw mode switches off echo, line buffering and character translation, so the bytes cross the
// pseudo-terminal unchanged; O_NOCTTY keeps it from becoming the test's controlling terminal.
// Returns a negative value when the open fails; otherwise the caller closes the descriptor.
int OpenRaw(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDWR | O_NOCTTY);
    if (fd >= 0) {
        termios settings{};
        ::tcgetattr(fd, &settings);
        ::cfmakeraw(&settings);
        ::tcsetattr(fd, TCSANOW, &settings);
    }
    return fd;
}

// Collects until at least `count` bytes have come. A timeout, an error or the end of the stream
// ends it early, so the caller gets a short string to compare instead of a hang. The result can
// also be longer than `count`, since a read takes up to 64 bytes.
std::string ReadSome(int fd, std::size_t count) {
    std::string bytes;
    char chunk[64];
    while (bytes.size() < count) {
        pollfd waiting{fd, POLLIN, 0};
        // The five seconds hold for each wait, not for the whole call; bytes that trickle in start
        // the wait anew.
        if (::poll(&waiting, 1, 5000) <= 0)
            break;
        const ssize_t got = ::read(fd, chunk, sizeof chunk);
        if (got <= 0)
            break;
        bytes.append(chunk, static_cast<std::size_t>(got));
    }
    return bytes;
}

class VirtualComTest : public devicedoc::DocumentDevice {
protected:
    // The order matters: COM3 is mapped to the near end only once the pair has started, and the
    // bridge must be listening before the server connects to its port.
    void SetUp() override {
        DocumentDevice::SetUp();
        ASSERT_TRUE(pc.Start());
        ASSERT_TRUE(sim::PtyPair::MapCom(3, pc.Near()));
        ASSERT_TRUE(bridge.Start());
        ASSERT_EQ(doc.m_pVardo->IPConnect(CComBSTR("127.0.0.1"), CComVariant(static_cast<INT>(bridge.Port())),
                                          CComBSTR(""), &connection),
                  S_OK);
        ASSERT_TRUE(connection);
    }
    // The connection is a member of this class and would otherwise outlive the base's TearDown;
    // releasing it first gives the reference back while the fixture is still up.
    void TearDown() override {
        connection.Release();
        DocumentDevice::TearDown();
    }
    static void Select(HWND dialog, int id, int index) {
        const HWND list = ::GetDlgItem(dialog, id);
        ::SendMessage(list, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
    }
    // -1 stands for a key that was never stored, which keeps it apart from list index 0.
    int Stored(const char* key) { return static_cast<int>(app.GetProfileInt(kSection, key, -1)); }

    sim::PtyPair pc;
    sim::BridgePeer bridge{"TRV-500;V2.5.17;ZukMaker;4711;r2;b9"};
    CComPtr<IVardoConnection> connection;
};

TEST(VirtualComCountdown, TheLineCountsTheIdleSecondsDownToTimeout) {
    // The limit is 300 seconds: 20 idle seconds leave 280, 295 leave 5. At exactly 300 the text
    // turns to "timeout" rather than to 0 seconds, and 301 gives no negative number. The literals
    // are split after \xdf because the "e" that follows is a hex digit and would be read as part
    // of the escape.
    const std::pair<int, const char*> cases[] = {{0, "Schlie\xdf"
                                                     "e in 300 Sekunden"},
                                                 {20, "Schlie\xdf"
                                                      "e in 280 Sekunden"},
                                                 {295, "Schlie\xdf"
                                                       "e in 5 Sekunden"},
                                                 {300, "timeout"},
                                                 {301, "timeout"}};
    for (const auto& [idle, text] : cases)
        EXPECT_EQ(CVirtualCOMDlg::CountdownText("Schlie\xdf"
                                                "e in %d Sekunden",
                                                idle),
                  text)
            << idle;
}

TEST_F(VirtualComTest, WithoutStoredSettingsItOpensWithTheMBusLine) {
    CVirtualCOMDlg dialog(nullptr);
    dialog.m_pConnection = connection;
    responder.ExpectDriven(ModalKind::Dialog, [&](HWND shown) {
        EXPECT_EQ(Text(shown, IDC_VCOM_DEVICE_PORT), "M-Bus");
        EXPECT_EQ(Text(shown, IDC_VCOM_BAUD), "2400");
        EXPECT_EQ(Text(shown, IDC_VCOM_PARITY), "EVEN");
        EXPECT_TRUE(dialogtest::Checked(shown, IDC_VCOM_8BIT));
        EXPECT_EQ(Text(shown, IDC_VCOM_NAGLE), "5");
        EXPECT_TRUE(Enabled(shown, IDC_VCOM_CONNECT));
        afxwin::testing::SaveScreenshot(shown, "CVirtualCOMDlg");
        // Enter does not close it.
        ::SendMessage(shown, WM_COMMAND, IDOK, 0);
        EXPECT_TRUE(::IsWindowVisible(shown));
        Press(shown, IDCANCEL);
    });
    dialog.DoModal();
    // The value kept is the position in the list, 2 for 2400 baud, not the rate. It is stored
    // although the dialog was cancelled and no bridge was started.
    EXPECT_EQ(Stored("Baud"), 2);
}

TEST_F(VirtualComTest, PresetsSetThePortLineAndNagleTimeOut) {
    struct Case {
        int button;
        const char* port;
        const char* baud;
        const char* parity;
    };
    // M-Bus comes last because the dialog already opens with that line: after the two FIELD 1
    // presets its values have to be really set again. The first two differ only in parity.
    const Case cases[] = {{IDC_VCOM_PRESET_MODBUS, "FIELD 1", "9600", "EVEN"},
                          {IDC_VCOM_PRESET_ASCIIBUS, "FIELD 1", "9600", "NONE"},
                          {IDC_VCOM_PRESET_MBUS, "M-Bus", "2400", "EVEN"}};
    CVirtualCOMDlg dialog(nullptr);
    dialog.m_pConnection = connection;
    responder.ExpectDriven(ModalKind::Dialog, [&](HWND shown) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.port);
            ::SendMessage(::GetDlgItem(shown, IDC_VCOM_8BIT), BM_SETCHECK, BST_UNCHECKED, 0);
            ::SendMessage(::GetDlgItem(shown, IDC_VCOM_7BIT), BM_SETCHECK, BST_CHECKED, 0);
            // Seven data bits and 40 are values that no preset leaves behind, so the checks for 8
            // bit and 5 fail if a preset does not touch them.
            dialogtest::Type(shown, IDC_VCOM_NAGLE, "40");
            Press(shown, c.button);
            EXPECT_EQ(Text(shown, IDC_VCOM_DEVICE_PORT), c.port);
            EXPECT_EQ(Text(shown, IDC_VCOM_BAUD), c.baud);
            EXPECT_EQ(Text(shown, IDC_VCOM_PARITY), c.parity);
            EXPECT_TRUE(dialogtest::Checked(shown, IDC_VCOM_8BIT));
            EXPECT_EQ(Text(shown, IDC_VCOM_NAGLE), "5");
        }
        Press(shown, IDCANCEL);
    });
    dialog.DoModal();
}

// "Verbinden" with 19200 sends the number; bytes cross the pseudo-terminal to the device and its
// answer comes back; a second press starts nothing; after 300 idle seconds the dialog closes,
// stops the bridge and keeps the settings.
TEST_F(VirtualComTest, TheBridgeCarriesBytesCountsDownAndClosesAtTheIdleLimit) {
    // At a scale of 100 the 300 idle seconds pass in about 3 real ones. It is set before the
    // dialog opens, so that its timer runs on this clock from the start.
    win::Clock::SetScale(100.0);
    app.m_pszHelpFilePath = "/opt/hilfe/TBQ.chm";
    app.SetHelpInstalled(TRUE);
    CVirtualCOMDlg dialog(nullptr);
    dialog.m_pConnection = connection;
    responder.ExpectDriven(
        ModalKind::Dialog,
        [&](HWND shown) {
            const HWND ports = ::GetDlgItem(shown, IDC_VCOM_VIRTUAL_PORT);
            // The search from -1 covers the whole list; COM3 is looked up by name because its
            // position depends on which other ports are listed.
            const LRESULT com3 =
                ::SendMessage(ports, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>("COM3"));
            ASSERT_NE(com3, CB_ERR);
            ::SendMessage(ports, CB_SETCURSEL, static_cast<WPARAM>(com3), 0);
            // Index 5 is 19200 baud, checked below as B19200 on the port and as 5 in the profile.
            Select(shown, IDC_VCOM_BAUD, 5);
            // The help page is expected in a folder named like the help file without its
            // extension: TBQ.chm gives TBQ/VirtualCOM.htm. The expectation must be in place before
            // the button is pressed.
            responder.Expect(ModalKind::Help, 0, "/opt/hilfe/TBQ/VirtualCOM.htm");
            Press(shown, IDC_VCOM_HELP);
            Press(shown, IDC_VCOM_CONNECT);
            EXPECT_TRUE(dialog.m_bRunning);
            EXPECT_FALSE(Enabled(shown, IDC_VCOM_CONNECT));
            Press(shown, IDC_VCOM_CONNECT);
            // The bridge set the PC port to the number chosen, not to the list's index.
            const int near = ::open(pc.Near().c_str(), O_RDONLY | O_NOCTTY | O_NONBLOCK);
            // Line settings belong to the terminal, not to a descriptor, so a second descriptor on
            // the near end shows what the bridge has set.
            termios line{};
            EXPECT_EQ(::tcgetattr(near, &line), 0);
            EXPECT_EQ(::cfgetospeed(&line), static_cast<speed_t>(B19200));
            ::close(near);

            const int far = OpenRaw(pc.Far());
            ASSERT_GE(far, 0);
            ASSERT_EQ(::write(far, "ping", 4), 4);
            // The device answers in capitals, which tells its answer from a mere echo of "ping".
            EXPECT_EQ(ReadSome(far, 4), "PING");
            ::close(far);
            EXPECT_EQ(bridge.Bridged(), "ping");

            // The countdown has gone down to 280 seconds or below; a loaded machine may not paint
            // each second, so any later second counts too.
            ASSERT_TRUE(afxwin::testing::RunUntil(
                [&] {
                    // Stays 0 when the label holds no countdown, for example "timeout", and the
                    // test for more than 0 then refuses it. 280 means that 20 idle seconds have
                    // passed.
                    int seconds = 0;
                    return std::sscanf(Text(shown, IDC_VCOM_COUNTDOWN).GetString(), "Schlie\xdf" "e in %d Sekunden",
                                       &seconds) == 1 &&
                           seconds > 0 && seconds <= 280;
                },
                10000))
                << Text(shown, IDC_VCOM_COUNTDOWN);
            afxwin::testing::SaveScreenshot(shown, "CVirtualCOMDlg-running");
        },
        std::string(), 20000);
    // The driver returns without pressing anything that closes the dialog; it is the idle limit
    // that ends DoModal, with IDCANCEL.
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_FALSE(dialog.m_bRunning);
    EXPECT_TRUE(bridge.Stopped());
    EXPECT_EQ(Stored("Baud"), 5);
    EXPECT_EQ(CString(app.GetProfileString(kSection, "VirtPort", "")), "COM3");
}

TEST_F(VirtualComTest, ARefusedStartStaysIdleAndSaysSo) {
    CVirtualCOMDlg dialog(nullptr);
    dialog.m_pConnection = connection;
    responder.ExpectDriven(ModalKind::Dialog, [&](HWND shown) {
        // A port that is no serial line: the bridge does not start.
        const HWND ports = ::GetDlgItem(shown, IDC_VCOM_VIRTUAL_PORT);
        ::SendMessage(ports, CB_SETCURSEL, static_cast<WPARAM>(-1), 0);
        // Registered before the press, because the message box comes up while the press is still
        // being handled.
        responder.ExpectMessageBox(IDOK, "nicht hergestellt");
        Press(shown, IDC_VCOM_CONNECT);
        EXPECT_FALSE(dialog.m_bRunning);
        EXPECT_TRUE(Enabled(shown, IDC_VCOM_CONNECT));
        Press(shown, IDCANCEL);
    });
    dialog.DoModal();
}

// Without a connection nothing can be started and nothing is stored.
TEST_F(VirtualComTest, WithoutAConnectionNothingStartsAndNothingIsStored) {
    CVirtualCOMDlg dialog(nullptr);
    // m_pConnection stays null here. The message is expected ahead of the dialog's driver, since
    // it comes while the dialog is opening.
    responder.ExpectMessageBox(IDOK, "invalid interface");
    responder.ExpectDriven(ModalKind::Dialog, [&](HWND shown) {
        for (int id : {IDC_VCOM_CONNECT, IDC_VCOM_PRESET_MBUS, IDC_VCOM_PRESET_MODBUS, IDC_VCOM_PRESET_ASCIIBUS})
            EXPECT_FALSE(Enabled(shown, id)) << id;
        Press(shown, IDCANCEL);
    });
    dialog.DoModal();
    // With a connection, cancelling stores 2; here the key must still be missing.
    EXPECT_EQ(Stored("Baud"), -1);
}

} // namespace

namespace {

using VirtualComCommand = dialogstest::ConnectedFrame;

TEST_F(VirtualComCommand, OpensOverTheDocumentsConnection) {
    responder.ExpectDriven(afxwin::ModalKind::Dialog, [](HWND shown) {
        EXPECT_TRUE(dialogtest::Enabled(shown, IDC_VCOM_CONNECT));
        dialogtest::Press(shown, IDCANCEL);
    });
    Command(ID_VARDO_VIRTUAL_COM);
    // The stored default index 2 shows that the command handed a connection to the dialog: without
    // one, closing it stores nothing.
    EXPECT_EQ(app.GetProfileInt("VirtualCom", "Baud", -1), 2u);
}

} // namespace
