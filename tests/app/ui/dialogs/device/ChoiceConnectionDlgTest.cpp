// The connection chooser over a device's record: which page it opens on, what "Start" writes per
// kind and when it marks the workspace, what "Abbrechen" gives back, the pages' refusals, and
// Enter and Esc in a page.
#include "ConnectedFrame.h"
#include "DialogTestSupport.h"
#include "LinkPeer.h"

#include "afxwin/testing/ModalResponder.h"
#include "afxwin/testing/WindowTesting.h"
#include "app/model/CVARDOConnection.h"
#include "app/model/CVARDOWorkSpace.h"
#include "win/Clock.h"
#include "app/ui/Resource.h"
#include "app/ui/dialogs/connection/CVARDOChoiceConnectionDlg.h"
#include "app/ui/dialogs/connection/CVARDOIsdnConnectionDlg.h"
#include "app/ui/dialogs/connection/CVARDOModemConnectionDlg.h"
#include "app/ui/dialogs/connection/CVARDOProxyConnectionDlg.h"
#include "app/ui/dialogs/connection/CVARDOSerialConnectionDlg.h"
#include "app/ui/dialogs/connection/CVARDOTcpIpConnectionDlg.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using afxwin::ModalKind;
using dialogtest::Press;
using dialogtest::Text;
using dialogtest::Type;
using Device = NYXAutoRelease<CVARDOTroviBox>;

// A kind's radio by the button's own click: a mouse click at the middle of a wide radio misses
// a short label such as "Proxy".
void ClickKindRadio(HWND chooser, int radio) {
    ::SendMessage(::GetDlgItem(chooser, radio), BM_CLICK, 0, 0);
}

bool OutOfSight(const CWnd* page) {
    RECT rect{};
    ::GetWindowRect(page->m_hWnd, &rect);
    return rect.right - rect.left == 0 && rect.bottom - rect.top == 0;
}

class ChoiceConnectionTest : public dialogstest::ConnectedFrame {
protected:
    void SetUp() override {
        ConnectedFrame::SetUp();
        if (doc.m_pWorkSpace == nullptr)
            doc.m_pWorkSpace = new CVARDOWorkSpace();
        doc.m_pWorkSpace->SetModified(FALSE);
        chosen = Device(new CVARDOTroviBox());
    }

    CVARDOConnection& Record() { return *chosen->GetConnection(); }

    // Runs the chooser over `chosen` with `drive` acting on it while it is up.
    INT_PTR Run(const std::function<void(HWND, CVARDOChoiceConnectionDlg&)>& drive) {
        CVARDOChoiceConnectionDlg chooser(mainFrame);
        chooser.SetDevice(chosen);
        responder.ExpectDriven(ModalKind::Dialog, [&](HWND shown) { drive(shown, chooser); });
        return chooser.DoModal();
    }

    Device chosen;
};

// The page of the record's kind has the page area, the others the empty rectangle; an unknown
// kind opens on TCP/IP and is "TCP_IP" at once.
TEST_F(ChoiceConnectionTest, ItOpensOnThePageOfTheRecordsKindWithTheRecordsValues) {
    struct Case {
        const char* type;
        int radio;
        int page; // index in tcp, isdn, modem, serial, proxy
        const char* typeWhileOpen;
    };
    const Case cases[] = {
        {"ISDN", IDC_VARDO_CHOICE_ISDN, 1, "ISDN"},       {"modem", IDC_VARDO_CHOICE_MODEM, 2, "MODEM"},
        {"SERIAL", IDC_VARDO_CHOICE_SERIAL, 3, "SERIAL"}, {"PROXY", IDC_VARDO_CHOICE_PROXY, 4, "PROXY"},
        {"X25", IDC_VARDO_CHOICE_TCPIP, 0, "TCP_IP"},     {"", IDC_VARDO_CHOICE_TCPIP, 0, "TCP_IP"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        chosen = Device(new CVARDOTroviBox());
        Record().SetType(c.type);
        Record().SetTelephone("0301234");
        Record().SetIp("10.0.0.9");
        Record().SetPort("4001");
        EXPECT_EQ(Run([&](HWND shown, CVARDOChoiceConnectionDlg& chooser) {
                      EXPECT_TRUE(dialogtest::Checked(shown, c.radio));
                      EXPECT_EQ(std::string(Record().GetType()), c.typeWhileOpen);
                      const CWnd* pages[] = {chooser.m_pTcpIpDlg, chooser.m_pIsdnDlg, chooser.m_pModemDlg,
                                             chooser.m_pSerialDlg, chooser.m_pProxyDlg};
                      for (int i = 0; i < 5; ++i)
                          EXPECT_EQ(OutOfSight(pages[i]), i != c.page) << "page " << i;
                      // The chooser showing the page, under the page's own name.
                      const char* pageNames[] = {"CVARDOTcpIpConnectionDlg", "CVARDOIsdnConnectionDlg",
                                                 "CVARDOModemConnectionDlg", "CVARDOSerialConnectionDlg",
                                                 "CVARDOProxyConnectionDlg"};
                      if (c.type[0] != '\0')
                          afxwin::testing::SaveScreenshot(shown, pageNames[c.page]);
                      if (c.page == 1)
                          EXPECT_EQ(Text(chooser.m_pIsdnDlg->m_hWnd, IDC_VARDO_CONNECTION_TELEPHONE), "0301234");
                      if (c.page == 3)
                          EXPECT_EQ(Text(chooser.m_pSerialDlg->m_hWnd, IDC_VARDO_CONNECTION_PORT), "4001");
                      if (c.page == 4)
                          EXPECT_EQ(Text(chooser.m_pProxyDlg->m_hWnd, IDC_VARDO_CONNECTION_PORT), "4001");
                      Press(shown, IDCANCEL);
                  }),
                  IDCANCEL);
        EXPECT_EQ(std::string(Record().GetType()), c.type) << "cancel gives the old kind back";
    }
}

// ISDN to modem: the modem page shows its own defaults; "Start" writes the modem's five values,
// keeps the record's IP and marks the workspace.
TEST_F(ChoiceConnectionTest, SwitchingToTheModemWritesItsValuesAndMarksTheWorkspace) {
    Record().SetType("ISDN");
    Record().SetTelephone("0301234");
    Record().SetPassword("alt");
    Record().SetIp("10.0.0.9");
    EXPECT_EQ(Run([&](HWND shown, CVARDOChoiceConnectionDlg& chooser) {
                  Press(shown, IDC_VARDO_CHOICE_MODEM);
                  HWND modem = chooser.m_pModemDlg->m_hWnd;
                  EXPECT_FALSE(OutOfSight(chooser.m_pModemDlg));
                  EXPECT_TRUE(OutOfSight(chooser.m_pIsdnDlg));
                  EXPECT_EQ(Text(modem, IDC_VARDO_CONNECTION_TELEPHONE), "") << "only the record's kind is loaded";
                  EXPECT_EQ(Text(modem, IDC_VARDO_CONNECTION_MODEMINIT), "ATX3");
                  ::SendMessage(::GetDlgItem(modem, IDC_VARDO_CONNECTION_COM), CB_SETCURSEL, 2, 0);
                  ::SendMessage(::GetDlgItem(modem, IDC_VARDO_CONNECTION_BAUD), CB_SETCURSEL, 1, 0);
                  Type(modem, IDC_VARDO_CONNECTION_TELEPHONE, "0307654");
                  Type(modem, IDC_VARDO_CONNECTION_PASSWORD, "Geheim");
                  afxwin::testing::SaveScreenshot(shown, "CVARDOChoiceConnectionDlg");
                  Press(shown, IDOK);
              }),
              IDOK);
    EXPECT_EQ(std::string(Record().GetType()), "MODEM");
    EXPECT_EQ(std::string(Record().GetCom()), "COM3");
    EXPECT_EQ(std::string(Record().GetBaud()), "57600");
    EXPECT_EQ(std::string(Record().GetModemInit()), "ATX3");
    EXPECT_EQ(std::string(Record().GetTelephone()), "0307654");
    EXPECT_EQ(std::string(Record().GetPassword()), "Geheim");
    EXPECT_EQ(std::string(Record().GetIp()), "10.0.0.9");
    EXPECT_TRUE(doc.m_pWorkSpace->IsModified());
}

// A modem record's port and baud select their entries without regard to case; a value the
// lists lack leaves the fresh page's COM1 and 115200, which "Start" then writes.
TEST_F(ChoiceConnectionTest, AModemRecordsPortAndBaudSelectTheirEntriesOrKeepTheFreshOnes) {
    struct Case {
        const char* com;
        const char* baud;
        const char* writtenCom;
        const char* writtenBaud;
    };
    const Case cases[] = {
        {"com3", "57600", "COM3", "57600"},
        {"COM17", "", "COM1", "115200"},
        {"", "38400", "COM1", "115200"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.com);
        chosen = Device(new CVARDOTroviBox());
        Record().SetType("MODEM");
        Record().SetCom(c.com);
        Record().SetBaud(c.baud);
        EXPECT_EQ(Run([&](HWND shown, CVARDOChoiceConnectionDlg&) { Press(shown, IDOK); }), IDOK);
        EXPECT_EQ(std::string(Record().GetCom()), c.writtenCom);
        EXPECT_EQ(std::string(Record().GetBaud()), c.writtenBaud);
    }
}

// Cancel after switching: the device holds the snapshot, equal to the record it had.
TEST_F(ChoiceConnectionTest, CancelAfterSwitchingGivesTheDeviceItsOldRecord) {
    Record().SetType("TCP_IP");
    Record().SetIp("10.0.0.9");
    Record().SetPassword("geheim");
    const CVARDOConnection* edited = chosen->GetConnection();
    EXPECT_EQ(Run([&](HWND shown, CVARDOChoiceConnectionDlg& chooser) {
                  ClickKindRadio(shown, IDC_VARDO_CHOICE_PROXY);
                  EXPECT_EQ(std::string(Record().GetType()), "PROXY");
                  Type(chooser.m_pProxyDlg->m_hWnd, IDC_VARDO_CONNECTION_IP, "10.9.9.9");
                  Press(shown, IDCANCEL);
              }),
              IDCANCEL);
    EXPECT_NE(chosen->GetConnection(), edited);
    EXPECT_EQ(std::string(Record().GetType()), "TCP_IP");
    EXPECT_EQ(std::string(Record().GetIp()), "10.0.0.9");
    EXPECT_EQ(std::string(Record().GetPassword()), "geheim");
    EXPECT_FALSE(doc.m_pWorkSpace->IsModified());
}

// What "Start" writes per kind, and that the proxy's port text goes through its number.
TEST_F(ChoiceConnectionTest, StartWritesTheValuesOfTheChosenKind) {
    app.WriteProfileString("Settings", "LastGateWayIP", "192.168.7.1");
    struct Case {
        const char* type;
        const char* port;
        const char* ip;
        const char* wantIp;
        const char* wantPort;
    };
    const Case cases[] = {
        {"PROXY", "abc", "10.1.1.1", "10.1.1.1", "0"},
        {"SERIAL", "", "", "192.168.7.1", "23"},
        {"TCP_IP", "", "10.2.2.2", "10.2.2.2", "2083"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        chosen = Device(new CVARDOTroviBox());
        Record().SetType(c.type);
        Record().SetPort(c.port);
        Record().SetIp(c.ip);
        EXPECT_EQ(Run([&](HWND shown, CVARDOChoiceConnectionDlg&) { Press(shown, IDOK); }), IDOK);
        EXPECT_EQ(std::string(Record().GetIp()), c.wantIp);
        EXPECT_EQ(std::string(Record().GetPort()), c.wantPort);
    }
}

// Choosing "Proxy" with an empty proxy IP offers the last proxy, user and port confirmed here,
// port 2099 before any; the device number and the password stay; "Start" stores them again.
TEST_F(ChoiceConnectionTest, ChoosingTheProxyOffersTheLastConfirmedProxy) {
    Record().SetType("ISDN");
    EXPECT_EQ(Run([&](HWND shown, CVARDOChoiceConnectionDlg& chooser) {
                  ClickKindRadio(shown, IDC_VARDO_CHOICE_PROXY);
                  HWND proxy = chooser.m_pProxyDlg->m_hWnd;
                  EXPECT_EQ(Text(proxy, IDC_VARDO_CONNECTION_PORT), "2099");
                  EXPECT_EQ(Text(proxy, IDC_VARDO_CONNECTION_IP), "");
                  Press(shown, IDCANCEL);
              }),
              IDCANCEL);

    app.WriteProfileString("Settings", "LastProxyIP", "10.5.5.5");
    app.WriteProfileString("Settings", "LastProxyUser", "anna");
    app.WriteProfileInt("Settings", "LastProxyPort", 3000);
    EXPECT_EQ(Run([&](HWND shown, CVARDOChoiceConnectionDlg& chooser) {
                  ClickKindRadio(shown, IDC_VARDO_CHOICE_PROXY);
                  HWND proxy = chooser.m_pProxyDlg->m_hWnd;
                  Type(proxy, IDC_VARDO_CONNECTION_DEVICENUM, "7");
                  Type(proxy, IDC_VARDO_CONNECTION_PASSWORD, "geheim");
                  ClickKindRadio(shown, IDC_VARDO_CHOICE_ISDN);
                  ClickKindRadio(shown, IDC_VARDO_CHOICE_PROXY);
                  EXPECT_EQ(Text(proxy, IDC_VARDO_CONNECTION_IP), "10.5.5.5");
                  EXPECT_EQ(Text(proxy, IDC_VARDO_CONNECTION_USER), "anna");
                  EXPECT_EQ(Text(proxy, IDC_VARDO_CONNECTION_PORT), "3000");
                  EXPECT_EQ(Text(proxy, IDC_VARDO_CONNECTION_DEVICENUM), "7");
                  EXPECT_EQ(Text(proxy, IDC_VARDO_CONNECTION_PASSWORD), "geheim");
                  Type(proxy, IDC_VARDO_CONNECTION_USER, "bert");
                  Press(shown, IDOK);
              }),
              IDOK);
    EXPECT_EQ(std::string(app.GetProfileString("Settings", "LastProxyUser", "")), "bert");
    EXPECT_EQ(app.GetProfileInt("Settings", "LastProxyPort", 0), 3000u);
}

// Exact comparison: a change of letter case or of the kind alone counts.
TEST_F(ChoiceConnectionTest, TheChangeTestComparesExactly) {
    struct Case {
        const char* name;
        std::function<void(CVARDOConnection&)> change;
        bool changed;
    };
    const Case cases[] = {
        {"nothing", [](CVARDOConnection&) {}, false},
        {"password case", [](CVARDOConnection& r) { r.SetPassword("Geheim"); }, true},
        {"host case", [](CVARDOConnection& r) { r.SetIp("HOST.local"); }, true},
        {"kind", [](CVARDOConnection& r) { r.SetType("ISDN"); }, true},
        {"device number", [](CVARDOConnection& r) { r.SetDeviceNum(8); }, true},
        {"password enciphered again", [](CVARDOConnection& r) { r.SetPassword("geheim"); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CVARDOConnection snapshot;
        snapshot.Initialize();
        snapshot.SetIp("host.local");
        snapshot.SetPassword("geheim");
        snapshot.SetDeviceNum(7);
        CVARDOConnection record;
        record = snapshot;
        c.change(record);
        EXPECT_EQ(CVARDOChoiceConnectionDlg::HasRecordChanged(snapshot, record) != FALSE, c.changed);
    }
}

// A password changed only in letter case marks the workspace, so closing asks to save.
TEST_F(ChoiceConnectionTest, APasswordChangedOnlyInCaseMarksTheWorkspace) {
    Record().SetType("TCP_IP");
    Record().SetPort("2083");
    Record().SetPassword("geheim");
    EXPECT_EQ(Run([&](HWND shown, CVARDOChoiceConnectionDlg& chooser) {
                  Type(chooser.m_pTcpIpDlg->m_hWnd, IDC_VARDO_CONNECTION_PASSWORD, "GEHEIM");
                  Press(shown, IDOK);
              }),
              IDOK);
    EXPECT_EQ(std::string(Record().GetPassword()), "GEHEIM");
    EXPECT_TRUE(doc.m_pWorkSpace->IsModified());
}

// The pages' refusals keep the chooser open with nothing written: an ISDN number of blanks (after
// its message), a gateway port above 65000 and a proxy port that is no number (after the
// exchange's message).
TEST_F(ChoiceConnectionTest, ARefusingPageKeepsTheChooserOpen) {
    struct Case {
        const char* type;
        int field;
        const char* typed;
        std::function<HWND(CVARDOChoiceConnectionDlg&)> page;
    };
    const Case cases[] = {
        {"ISDN", IDC_VARDO_CONNECTION_TELEPHONE, "", [](CVARDOChoiceConnectionDlg& d) { return d.m_pIsdnDlg->m_hWnd; }},
        {"SERIAL", IDC_VARDO_CONNECTION_PORT, "65001",
         [](CVARDOChoiceConnectionDlg& d) { return d.m_pSerialDlg->m_hWnd; }},
        {"PROXY", IDC_VARDO_CONNECTION_PORT, "abc", [](CVARDOChoiceConnectionDlg& d) { return d.m_pProxyDlg->m_hWnd; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        chosen = Device(new CVARDOTroviBox());
        Record().SetType(c.type);
        Record().SetTelephone("   ");
        Record().SetPassword("alt");
        EXPECT_EQ(Run([&](HWND shown, CVARDOChoiceConnectionDlg& chooser) {
                      HWND page = c.page(chooser);
                      Type(page, IDC_VARDO_CONNECTION_PASSWORD, "neu");
                      if (*c.typed != '\0')
                          Type(page, c.field, c.typed);
                      if (std::string(c.type) == "ISDN")
                          responder.ExpectDriven(ModalKind::Dialog, [](HWND message) {
                              EXPECT_NE(devicedoc::MessageText(message).find("Telefonnummer"), std::string::npos);
                              ::PostMessage(message, WM_COMMAND, IDCANCEL, 0);
                          });
                      else
                          responder.ExpectMessageBox(IDOK);
                      Press(shown, IDOK);
                      EXPECT_TRUE(::IsWindowVisible(shown)) << "still open";
                      Press(shown, IDCANCEL);
                  }),
                  IDCANCEL);
        EXPECT_EQ(std::string(Record().GetPassword()), "alt");
    }
}

// Enter in a page acts as "Start", Esc as "Abbrechen".
TEST_F(ChoiceConnectionTest, EnterAndEscInAPageActOnTheChooser) {
    const char* kinds[] = {"TCP_IP", "ISDN", "MODEM", "SERIAL", "PROXY"};
    for (const char* kind : kinds)
        for (const UINT key : {IDOK, IDCANCEL}) {
            SCOPED_TRACE(std::string(kind) + (key == IDOK ? " Enter" : " Esc"));
            chosen = Device(new CVARDOTroviBox());
            Record().SetType(kind);
            Record().SetTelephone("0301234");
            EXPECT_EQ(Run([&](HWND, CVARDOChoiceConnectionDlg& chooser) {
                          const CWnd* pages[] = {chooser.m_pTcpIpDlg, chooser.m_pIsdnDlg, chooser.m_pModemDlg,
                                                 chooser.m_pSerialDlg, chooser.m_pProxyDlg};
                          for (const CWnd* page : pages)
                              if (!OutOfSight(page))
                                  ::SendMessage(page->m_hWnd, WM_COMMAND, key, 0);
                      }),
                      static_cast<INT_PTR>(key));
        }
}

// The frame's connect runs the chooser first: after "Start" it connects by the chosen record to
// the simulated device; after "Abbrechen" nothing is connected.
TEST_F(ChoiceConnectionTest, TheFrameConnectsByTheRecordOnlyAfterStart) {
    doc.DisconnectFromDevice();
    CString port;
    port.Format("%u", device.Port());
    Record().SetType("TCP_IP");
    Record().SetIp("127.0.0.1");
    Record().SetPort(port);
    Record().SetPassword(devicedoc::kDevicePassword);
    for (const int button : {IDCANCEL, IDOK}) {
        SCOPED_TRACE(button == IDOK ? "Start" : "Abbrechen");
        responder.ExpectDriven(ModalKind::Dialog, [&](HWND shown) { ::PostMessage(shown, WM_COMMAND, button, 0); });
        const BOOL started = mainFrame->ChooseConnection(chosen);
        EXPECT_EQ(started != FALSE, button == IDOK);
        if (started)
            mainFrame->ConnectChosenDevice(chosen);
        EXPECT_EQ(doc.IsDeviceConnected() != FALSE, button == IDOK);
    }
}

// ISDN to modem on the simulated modem at the pty mapped as COM3: Start writes the modem's values
// and the frame's connect dials through the modem to the device, which sees the log-in.
TEST_F(ChoiceConnectionTest, TheModemChosenDialsThroughThePtyMappedAsCom3) {
    doc.DisconnectFromDevice();
    sim::LinkPeer peer(sim::LinkKind::Modem, device);
    ASSERT_TRUE(peer.Start());
    const size_t logInsBefore = Received(98).size();
    Record().SetType("ISDN");
    Record().SetTelephone("0309999");
    EXPECT_EQ(Run([&](HWND shown, CVARDOChoiceConnectionDlg& chooser) {
                  Press(shown, IDC_VARDO_CHOICE_MODEM);
                  HWND modem = chooser.m_pModemDlg->m_hWnd;
                  ::SendMessage(::GetDlgItem(modem, IDC_VARDO_CONNECTION_COM), CB_SETCURSEL, sim::kPeerComNumber - 1,
                                0);
                  ::SendMessage(::GetDlgItem(modem, IDC_VARDO_CONNECTION_BAUD), CB_SETCURSEL, 1, 0);
                  Type(modem, IDC_VARDO_CONNECTION_TELEPHONE, peer.Address().phone.c_str());
                  Type(modem, IDC_VARDO_CONNECTION_PASSWORD, devicedoc::kDevicePassword);
                  Press(shown, IDOK);
              }),
              IDOK);
    EXPECT_EQ(std::string(Record().GetType()), "MODEM");
    EXPECT_EQ(std::string(Record().GetCom()), "COM3");
    EXPECT_EQ(std::string(Record().GetBaud()), "57600");
    EXPECT_EQ(std::string(Record().GetModemInit()), "ATX3");
    EXPECT_EQ(std::string(Record().GetTelephone()), peer.Address().phone);
    EXPECT_EQ(std::string(Record().GetPassword()), devicedoc::kDevicePassword);
    EXPECT_TRUE(doc.m_pWorkSpace->IsModified());
    // The modem answers over the pty in real time: the link's pauses may run only a little faster.
    win::Clock::SetScale(4.0);
    mainFrame->ConnectChosenDevice(chosen);
    EXPECT_TRUE(doc.IsDeviceConnected());
    EXPECT_GT(Received(98).size(), logInsBefore) << "the device saw the log-in";
    ASSERT_NE(peer.Modem(), nullptr);
    bool dialled = false;
    for (const std::string& command : peer.Modem()->Commands())
        dialled = dialled || command.find(peer.Address().phone) != std::string::npos;
    EXPECT_TRUE(dialled);
}

} // namespace
