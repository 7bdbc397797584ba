// The device search, device, connection and device information pages of the setup assistant,
// against the search peer, the device simulator and the real device server: the detailed path
// from a new workspace to the written file, the watch's dropped connection, and the answers of
// the information page.
#include "AssistantFixture.h"

#include "afxwin/controls/CComboBox.h"
#include "afxwin/controls/CListCtrl.h"
#include "afxwin/testing/WindowTesting.h"
#include "app/model/CVARDOConfigurationCollection.h"
#include "app/model/CVARDOConnection.h"
#include "app/model/CVARDOInfo.h"
#include "app/model/CVARDOTcpIp.h"
#include "app/model/CVARDOWorkSpace.h"
#include "app/ui/Resource.h"
#include "app/ui/assistant/CVARDOAssistantCompleteDlg.h"
#include "app/ui/assistant/CVARDOConnectionModemPropPage.h"
#include "app/ui/assistant/CVARDODeviceInfoPropPage.h"
#include "com/CComVariant.h"
#include "zukcommon/CXmlTreeBuilder.h"
#include "LinkPeer.h"
#include "SessionProgressWatch.h"
#include "ProgramHandlers.h"
#include "app/ui/assistant/CVARDODeviceFindPropPage.h"
#include "win/Clock.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace assistanttest {
namespace {

using afxwin::ModalKind;

// The literal is split after \xFC because a hex escape takes in all hex digits that follow: joined
// to "bergeben", the letters "be" would become part of the escape. In kUnread the escape is
// followed by "t", which is no hex digit, so no split is needed there.
constexpr const char* kWrongPassword = "Es wurde ein falsches Passwort \xFC"
                                       "bergeben.";
constexpr const char* kUnread = "Die Ger\xE4teinformationen konnten nicht gelesen werden.";

// Adds the walks through the first pages to the shared fixture, so that a test can start at the
// page it is about. The helpers drive the running dialog as a user does, by typing and clicking,
// and rely on the simulated device and the search peer of the base fixture.
class AssistantDevicePages : public AssistantTest {
protected:
    // The workspace, project and building pages of the detailed path, as the user fills them.
    void FillDetailedStart(CVARDOAppAssistantDlg& assistant, const std::string& folder) {
        StartNewWorkspace(assistant, "AnlageNord", folder.c_str());
        Type(assistant, IDC_VARDO_WORKSPACE_DESCRIPTION, "Heizzentrale Nord");
        Click(assistant, IDC_VARDO_ASSISTANT_NEXT);
        Type(assistant, IDC_VARDO_PROJECT_NAME, "Projekt Nord");
        Type(assistant, IDC_VARDO_PROJECT_DESCRIPTION, "Erweiterung");
        Click(assistant, IDC_VARDO_ASSISTANT_NEXT);
        Type(assistant, IDC_VARDO_BUILDING_NAME, "Haus A");
        Type(assistant, IDC_VARDO_BUILDING_TOWN, "Musterstadt");
        Type(assistant, IDC_VARDO_BUILDING_STREET, "Hauptstrasse 5");
        Type(assistant, IDC_VARDO_BUILDING_POSTCODE, "12345");
        Type(assistant, IDC_VARDO_BUILDING_COUNTRY, "DE");
        Click(assistant, IDC_VARDO_ASSISTANT_NEXT);
        // A failed ASSERT leaves this helper and not the test that called it. The caller then goes
        // on with whatever page is active.
        ASSERT_EQ(ClassOf(Active(assistant)), "CVARDODeviceFindPropPage");
    }
    // The device information page of the detailed path, reached with the simulated device.
    void WalkToInformation(CVARDOAppAssistantDlg& assistant) {
        // The last click connects to the simulator and opens the information page, which reads the
        // device at once. The result is not checked here, because a test may have prepared a
        // failing read; each caller checks the active page itself.
        FillDetailedStart(assistant, Folder("info"));
        SearchAndPick(assistant, kSimName);
        Click(assistant, IDC_VARDO_ASSISTANT_NEXT);
        // Entry 1 of the kind list is TCP/IP, as in the table of kinds further down.
        ChooseKind(assistant, 1);
        Click(assistant, IDC_VARDO_ASSISTANT_NEXT);
        // The page proposes port 2083, while the simulator listens on a port of its own, so the
        // port has to be typed over.
        Type(assistant, IDC_VARDO_CONNECT_TCPIP_PORT, std::to_string(device.Port()).c_str());
        Type(assistant, IDC_VARDO_CONNECT_TCPIP_PASSWORD, kAdminPassword);
        Click(assistant, IDC_VARDO_ASSISTANT_NEXT);
    }
    // Looked up anew for each use: "Weiter >" and "< Zurück" change the active page, and a pointer
    // taken before such a click still refers to the earlier one.
    static CPropertyPage* Active(CVARDOAppAssistantDlg& assistant) { return assistant.GetSheet().GetActivePage(); }
    static CListCtrl& DeviceList(CVARDOAppAssistantDlg& assistant) {
        // The cast to a reference throws when the control is missing or of another class, so this
        // may be called only while the search page is active.
        return dynamic_cast<CListCtrl&>(*Active(assistant)->GetDlgItem(IDC_VARDO_FIND_DEVICE_LIST));
    }
    void Shoot(CVARDOAppAssistantDlg& assistant, const std::string& name) {
        afxwin::testing::SaveScreenshot(assistant.m_hWnd, name);
    }
    bool IsConnected(IVardoConnection* connection) {
        // Connected if there is an object, the call succeeds and the answer is a true VT_BOOL. The
        // value is compared with VARIANT_FALSE because VARIANT_TRUE is -1, not 1.
        CComVariant answer;
        return connection != nullptr && SUCCEEDED(connection->Connected(&answer)) && answer.vt == VT_BOOL &&
               answer.boolVal != VARIANT_FALSE;
    }
};

TEST_F(AssistantDevicePages, TheDetailedPathFromTheSearchToTheWrittenFile) {
    const std::string folder = Folder("CVARDOAppAssistantDlg-detailed");
    const std::string target = folder + "/AnlageNord.tbq";
    // The device's answers are set before the assistant starts, since the information page reads
    // them as soon as the connection stands.
    device.WithState([](sim::DeviceState& state) {
        state.ve24.firmwareRevision = "1.05";
        // Two little-endian words: 0x34 0x12 is 0x1234, or 4660, and 0x07 0x00 is 7. The
        // information page shows them as stored size and stored version.
        state.records[sim::kSizeVersionRecord] = sim::Bytes{0x34, 0x12, 0x07, 0x00};
        // The report holds one key and value per line, separated by a tab, and closes with .END.
        // The 4000 blocks appear on the page as card size 2.0, the WorkTable value as active size
        // 1234.
        const std::string report = "CF-Blocks:\t4000\r\nWorkTable:\t1234\r\n.END";
        state.records[sim::kWorkingOrderRecord] = sim::Bytes(report.begin(), report.end());
    });
    CVARDOAppAssistantDlg assistant(nullptr);
    // The lambda drives the dialog while it runs. An ASSERT that fails inside ends the lambda but
    // not the test, which is why the result is checked again before the written file is looked at.
    const INT_PTR result = Run(assistant, [&](CVARDOAppAssistantDlg& dialog) {
        FillDetailedStart(dialog, folder);
        // Showing the page starts no search; the button does, and both devices answer.
        EXPECT_EQ(DeviceList(dialog).GetItemCount(), 0);
        EXPECT_FALSE(Enabled(dialog, IDC_VARDO_ASSISTANT_NEXT));
        // The second device is picked first, so that the later change to the first one is a real
        // change of device.
        SearchAndPick(dialog, kZweiName);
        CListCtrl& list = DeviceList(dialog);
        // Fatal, because the loops below read both rows.
        ASSERT_EQ(list.GetItemCount(), 2);
        // Each cell text starts with a blank, which belongs to the expected value.
        const char* rows[2][6] = {
            {" 1", " vardo-sim", " 127.0.0.1", " 127.0.0.254", " 255.0.0.0", " 00 50 C2 00 00 07"},
            {" 2", " vardo-zwei", " 127.0.0.3", " 127.0.0.254", " 255.0.0.0", " 00 50 C2 00 00 08"}};
        for (int row = 0; row < 2; ++row)
            for (int column = 0; column < 6; ++column)
                EXPECT_EQ(std::string(list.GetItemText(row, column)), rows[row][column]) << row << "," << column;
        EXPECT_EQ(dialog.GetDevice()->GetName(), kZweiName);
        Shoot(dialog, "CVARDOAppAssistantDlg-search");
        Click(dialog, IDC_VARDO_ASSISTANT_NEXT);
        ASSERT_EQ(ClassOf(Active(dialog)), "CVARDODevicePropPage");
        // Kept to show later that a new page was built. The pointer is compared but not used to
        // reach the page, which may be gone once the chain is cut.
        CPropertyPage* first = Active(dialog);
        Click(dialog, IDC_VARDO_ASSISTANT_BACK);
        EXPECT_FALSE(Enabled(dialog, IDC_VARDO_ASSISTANT_APPLY)) << "the device as it was taken over";
        // From here on the simulated device is the chosen one; its address is the one the
        // connection page must offer.
        ClickListRow(DeviceList(dialog), 0);
        EXPECT_EQ(dialog.GetDevice()->GetName(), kSimName);
        EXPECT_TRUE(Enabled(dialog, IDC_VARDO_ASSISTANT_APPLY)) << "another device than the one taken over";
        Click(dialog, IDC_VARDO_ASSISTANT_NEXT);
        // Another device cuts the chain: a new device page shows it.
        ASSERT_EQ(ClassOf(Active(dialog)), "CVARDODevicePropPage");
        // Six pages up to and including the device page, which makes 5 its index in the
        // ApplyPageAt calls below.
        EXPECT_EQ(dialog.GetSheet().GetPageCount(), 6);
        EXPECT_NE(Active(dialog), first);
        EXPECT_EQ(TextOf(Active(dialog), IDC_VARDO_TCPIP_HOSTNAME), kSimName);
        EXPECT_EQ(TextOf(Active(dialog), IDC_VARDO_TCPIP_ACTIVEIP), "127.0.0.1");
        EXPECT_EQ(TextOf(Active(dialog), IDC_VARDO_TCPIP_MAC), kSimMac);
        // The default address differs from the active one above. The connection page later offers
        // the active address, 127.0.0.1.
        EXPECT_EQ(TextOf(Active(dialog), IDC_VARDO_TCPIP_DEFAULTIP), "192.168.10.7");
        // The current address must not be editable. Either way of locking passes, a disabled field
        // or one with ES_READONLY; the check fails for a field that is enabled and writable.
        EXPECT_FALSE(Active(dialog)->GetDlgItem(IDC_VARDO_TCPIP_ACTIVEIP)->IsWindowEnabled() &&
                     !(Active(dialog)->GetDlgItem(IDC_VARDO_TCPIP_ACTIVEIP)->GetStyle() & ES_READONLY));

        // Without a change there is nothing to send; with one, a device with a current address is
        // sent the settings by its MAC address. When no device answers, the record stays.
        EXPECT_EQ(dialog.ApplyPageAt(5), 1);
        EXPECT_TRUE(searchPeer.Writes().empty());
        // With no answers prepared the peer stays silent, as if the device had gone from the
        // network.
        searchPeer.SetAnswers({});
        Type(dialog, IDC_VARDO_TCPIP_DOMAIN, "nord.local");
        EXPECT_EQ(dialog.ApplyPageAt(5), 0);
        // The typed domain must not reach the record before the device has confirmed it; otherwise
        // the file would describe settings the device does not have.
        EXPECT_EQ(dialog.GetDevice()->GetConfigurationCollection()->GetTcpIp()->GetDomain(), "haus.local");
        // The device answers again, with the same MAC address as before. The change is still
        // pending from the refused attempt, so Apply is still enabled and needs no new typing.
        searchPeer.SetAnswers({SearchAnswer({0x00, 0x50, 0xC2, 0x00, 0x00, 0x07}, kSimName, {127, 0, 0, 1})});
        EXPECT_TRUE(Enabled(dialog, IDC_VARDO_ASSISTANT_APPLY));
        Click(dialog, IDC_VARDO_ASSISTANT_APPLY);
        // The peer takes the datagram on its own thread: waited for, within two seconds.
        for (int wait = 0; wait < 200 && searchPeer.Writes().empty(); ++wait)
            win::Clock::SleepMs(10);
        const std::vector<sim::Bytes> writes = searchPeer.Writes();
        // Fatal, as are the size checks: the lines below index the datagram and take iterators
        // into it.
        ASSERT_EQ(writes.size(), 1u);
        const sim::Bytes mac = {0x00, 0x50, 0xC2, 0x00, 0x00, 0x07};
        // The MAC address lies in the bytes 7 to 12, so at least 13 bytes are needed before the
        // range may be formed.
        ASSERT_GE(writes[0].size(), 13u);
        EXPECT_EQ(sim::Bytes(writes[0].begin() + 7, writes[0].begin() + 13), mac);
        // The datagram is searched as text, so the check does not depend on where the domain lies
        // in it.
        const std::string written(writes[0].begin(), writes[0].end());
        EXPECT_NE(written.find("nord.local"), std::string::npos);
        EXPECT_EQ(dialog.GetDevice()->GetConfigurationCollection()->GetTcpIp()->GetDomain(), "nord.local");
        ChooseKind(dialog, 1);
        Shoot(dialog, "CVARDODevicePropPage");
        Click(dialog, IDC_VARDO_ASSISTANT_NEXT);

        ASSERT_EQ(ClassOf(Active(dialog)), "CVARDOConnectionTcpIpPropPage");
        EXPECT_EQ(TextOf(Active(dialog), IDC_VARDO_CONNECT_TCPIP_ADDRESS), "127.0.0.1");
        // The port is preset, the address comes from the device chosen before.
        EXPECT_EQ(TextOf(Active(dialog), IDC_VARDO_CONNECT_TCPIP_PORT), "2083");
        Type(dialog, IDC_VARDO_CONNECT_TCPIP_PORT, std::to_string(device.Port()).c_str());
        // A wrong password first: the refused connect must leave the user on the page with "Weiter
        // >" still enabled, so that a second try with the right one works without going back.
        Type(dialog, IDC_VARDO_CONNECT_TCPIP_PASSWORD, "falsch");
        Shoot(dialog, "CVARDOConnectionTcpIpPropPage");
        // Registered before the click, because the message box is modal and opens while the click
        // is still being handled.
        ExpectMessage(kWrongPassword, IDCANCEL);
        Click(dialog, IDC_VARDO_ASSISTANT_NEXT);
        EXPECT_EQ(ClassOf(Active(dialog)), "CVARDOConnectionTcpIpPropPage");
        EXPECT_TRUE(Enabled(dialog, IDC_VARDO_ASSISTANT_NEXT));
        Type(dialog, IDC_VARDO_CONNECT_TCPIP_PASSWORD, kAdminPassword);
        Click(dialog, IDC_VARDO_ASSISTANT_NEXT);
        EXPECT_TRUE(IsConnected(dialog.GetConnection()));

        ASSERT_EQ(ClassOf(Active(dialog)), "CVARDODeviceInfoPropPage");
        // No page change happens until WalkToProgramming, so one pointer serves for all the reads.
        CPropertyPage* info = Active(dialog);
        EXPECT_EQ(TextOf(info, IDC_VARDO_INFO_TYPE), "TB3");
        // Composed of two sources: the version field of the device's firmware text and, after the
        // slash, the revision set in state.ve24 above. Without such a revision the part from the
        // slash on is missing, as the table of InfoCase rows shows.
        EXPECT_EQ(TextOf(info, IDC_VARDO_INFO_FIRMWARE), "V2.3.01/FWIO24 1.05");
        EXPECT_EQ(TextOf(info, IDC_VARDO_INFO_OPTIONS), "SP");
        EXPECT_EQ(TextOf(info, IDC_VARDO_INFO_CARD_SIZE), "2.0");
        EXPECT_EQ(TextOf(info, IDC_VARDO_INFO_ACTIVE_SIZE), "1234");
        EXPECT_EQ(TextOf(info, IDC_VARDO_INFO_STORED_SIZE), "4660");
        EXPECT_EQ(TextOf(info, IDC_VARDO_INFO_STORED_VERSION), "7");
        EXPECT_EQ(TextOf(info, IDC_VARDO_INFO_CARD_ERRORS), "") << "firmware 2301 reads no card errors";
        Shoot(dialog, "CVARDODeviceInfoPropPage");
        WalkToProgramming(dialog);
        // The detailed path is complete with 8 own pages and 14 device pages. The summary must
        // list the same 22.
        ASSERT_EQ(dialog.GetSheet().GetPageCount(), 22);
        // The summary is a modal dialog that opens inside the click on OK below, so its handler
        // has to be in place first.
        responder.ExpectDriven(ModalKind::Dialog, [&](HWND summary) {
            // FromHandlePermanent finds the existing C++ object of the window and makes no
            // temporary wrapper, so the cast to the real dialog class can succeed.
            auto* shown = dynamic_cast<CVARDOAssistantCompleteDlg*>(CWnd::FromHandlePermanent(summary));
            ASSERT_NE(shown, nullptr);
            EXPECT_EQ(shown->m_listCtrl.GetItemCount(), 22);
            for (int row = 0; row < 22; ++row)
                EXPECT_EQ(shown->m_listCtrl.GetItemText(row, 1), dialog.GetPageName(row)) << row;
            // Closes the summary with OK. The click that opened it returns after that, and the
            // assistant ends with IDOK.
            shown->SendMessage(WM_COMMAND, MAKELONG(IDOK, BN_CLICKED), 0);
        });
        Click(dialog, IDOK);
    });
    ASSERT_EQ(result, IDOK);
    // The path is made up of the chosen folder, the workspace name and the extension .tbq.
    EXPECT_EQ(assistant.m_strWorkSpacePath, CString(target.c_str()));
    ASSERT_TRUE(std::filesystem::exists(target));
    // Held beyond the run because its id is needed to find the same device in the file that is
    // read back.
    const NYXAutoRelease<CVARDOTroviBox> chosen = assistant.GetDevice();
    // The assistant's connection is given up before the program's document opens its own to the
    // same device at the end of the test.
    assistant.DropConnection();

    // The program's document reads the file as it opens one, and the device's connection record
    // reaches the device.
    zuk::CXmlTreeBuilder reader(&doc, "1.0");
    // From here on the checks use what was read from the file and no longer the assistant's
    // objects.
    ASSERT_TRUE(reader.ReadDataFile(target.c_str(), true));
    CVARDOWorkSpace* opened = doc.GetWorkSpace();
    ASSERT_NE(opened, nullptr);
    ASSERT_EQ(opened->GetCountProjects(), 1);
    // Looked up by id rather than by name, which shows that the id too survives writing and
    // reading.
    const NYXAutoRelease<CVARDOTroviBox> stored = opened->GetDeviceWithId(chosen->GetId());
    ASSERT_NE(stored.get(), nullptr);
    EXPECT_EQ(stored->GetName(), kSimName);
    CVARDOConnection& record = *stored->GetConnection();
    EXPECT_EQ(record.GetType(), "TCP_IP");
    CString address = record.GetIP();
    CString port = record.GetPort();
    CString password = record.GetPassword();
    // The record must hold the password that worked, not the "falsch" of the first try.
    EXPECT_EQ(password, kAdminPassword);
    // Connects with the three values of the file alone. The port typed over the preset one must
    // have been stored for this to reach the simulator.
    EXPECT_TRUE(doc.TcpIpConnectToVardo(address, port, password));
}

// The watch dropped the connection of a silent device: the next "Weiter >" of the TCP/IP page
// connects again instead of holding on to the lost one.
TEST_F(AssistantDevicePages, AfterTheWatchDroppedTheConnectionWeiterConnectsAgain) {
    CVARDOAppAssistantDlg assistant(nullptr);
    Run(assistant, [&](CVARDOAppAssistantDlg& dialog) {
        WalkToInformation(dialog);
        ASSERT_EQ(ClassOf(Active(dialog)), "CVARDODeviceInfoPropPage");
        // The CComPtr keeps the dropped connection object alive. Its address can therefore not be
        // given to the new one, and comparing the two pointers below is meaningful.
        const CComPtr<IVardoConnection> first = dialog.GetConnection();
        ASSERT_TRUE(first);
        // Back to the TCP/IP page first, since it is the "Weiter >" of that page that connects.
        Click(dialog, IDC_VARDO_ASSISTANT_BACK);
        ASSERT_EQ(ClassOf(Active(dialog)), "CVARDOConnectionTcpIpPropPage");
        // What the watch does when the device leaves the echo unanswered.
        dialog.DropConnection();
        Click(dialog, IDC_VARDO_ASSISTANT_NEXT);
        EXPECT_EQ(ClassOf(Active(dialog)), "CVARDODeviceInfoPropPage");
        const CComPtr<IVardoConnection> second = dialog.GetConnection();
        // A new object alone would not be enough; it must also report itself as connected.
        EXPECT_TRUE(IsConnected(second));
        EXPECT_NE(second.p, first.p);
        // Cancelling the assistant raises a question that is answered with OK here. It is expected
        // before the click, as it opens within it; the tests below that leave the assistant early
        // end the same way.
        ExpectMessage("Anwendungs-Assistent beenden", IDOK);
        Click(dialog, IDCANCEL);
    });
}

// What the information page makes of the device's answers; a read that fails keeps the user on
// the page with the message, and "Weiter >" reads again.
struct InfoCase {
    // The first three texts are given to the device, the other four must appear on the page. An
    // empty ve24 means that no such revision is reported.
    const char* firmware;
    const char* report;
    const char* ve24;
    const char* shownFirmware;
    const char* options;
    const char* cardErrors;
    const char* savedSize;
};

TEST_F(AssistantDevicePages, TheInformationPageShowsWhatTheDeviceAnswers) {
    // Neighbouring versions show where the page's behaviour changes. The stored size is missing
    // for 2.1.03 and read from 2.1.04 on. Card errors are left empty for 2.3.01 although the
    // report names 3, and shown for 2.3.02, where a report without the key counts as 0. The
    // options are the last field of the firmware text alone, so "RF;SP" gives "SP", and a closing
    // semicolon gives none.
    const InfoCase cases[] = {
        {"TB3;V2.1.03;Hersteller;4711;RF;SP", "CF-Blocks:\t4000\r\n.END", "", "V2.1.03", "SP", "", ""},
        {"TB3;V2.1.04;Hersteller;4711;RF", "Flash-Blocks:\t8000\r\n.END", "", "V2.1.04", "RF", "", "4660"},
        {"TB3;V2.3.01;Hersteller;4711;", "CF-CardErrors:\t3\r\n.END", "1.05", "V2.3.01/FWIO24 1.05", "", "", "4660"},
        {"TB3;V2.3.02;Hersteller;4711;SP", "CF-CardErrors:\t3\r\n.END", "", "V2.3.02", "SP", "3", "4660"},
        {"TB3;V2.3.02;Hersteller;4711;SP", "Blocks\r\n.END", "", "V2.3.02", "SP", "0", "4660"},
    };
    for (const InfoCase& c : cases) {
        // The trace names the row, since the same checks run for all of them.
        SCOPED_TRACE(c.firmware + std::string(" / ") + c.report);
        sim::SetTextRecord(device, sim::kFirmwareRecord, c.firmware);
        device.WithState([&](sim::DeviceState& state) {
            state.ve24.firmwareRevision = c.ve24;
            // The same size record for each row: when the page shows no stored size, the firmware
            // version is the reason and not the data.
            state.records[sim::kSizeVersionRecord] = sim::Bytes{0x34, 0x12, 0x07, 0x00};
            const std::string report = c.report;
            state.records[sim::kWorkingOrderRecord] = sim::Bytes(report.begin(), report.end());
        });
        // A new assistant for each row, so that no page or device record is carried over from the
        // row before.
        CVARDOAppAssistantDlg assistant(nullptr);
        Run(assistant, [&](CVARDOAppAssistantDlg& dialog) {
            WalkToInformation(dialog);
            ASSERT_EQ(ClassOf(Active(dialog)), "CVARDODeviceInfoPropPage");
            EXPECT_EQ(TextOf(Active(dialog), IDC_VARDO_INFO_FIRMWARE), c.shownFirmware);
            EXPECT_EQ(TextOf(Active(dialog), IDC_VARDO_INFO_OPTIONS), c.options);
            EXPECT_EQ(TextOf(Active(dialog), IDC_VARDO_INFO_CARD_ERRORS), c.cardErrors);
            EXPECT_EQ(TextOf(Active(dialog), IDC_VARDO_INFO_STORED_SIZE), c.savedSize);
            ExpectMessage("Anwendungs-Assistent beenden", IDOK);
            Click(dialog, IDCANCEL);
        });
        // Ends the connection before the next turn changes the device's answers and connects
        // again.
        assistant.DropConnection();
    }
}

TEST_F(AssistantDevicePages, AReadThatFailsKeepsTheUserOnTheInformationPage) {
    // A key that ends its line has no value: the report is malformed.
    const std::string report = "Status:\tWorkTable:\n.END";
    device.WithState([&](sim::DeviceState& state) {
        state.records[sim::kWorkingOrderRecord] = sim::Bytes(report.begin(), report.end());
    });
    CVARDOAppAssistantDlg assistant(nullptr);
    Run(assistant, [&](CVARDOAppAssistantDlg& dialog) {
        // Expected before the walk, because the first read takes place while its last click opens
        // the information page.
        ExpectMessage(kUnread, IDCANCEL);
        WalkToInformation(dialog);
        ASSERT_EQ(ClassOf(Active(dialog)), "CVARDODeviceInfoPropPage");
        // The type stays empty although the firmware text was not the malformed part: a failed
        // read is not shown in part.
        EXPECT_EQ(TextOf(Active(dialog), IDC_VARDO_INFO_TYPE), "");
        // Each failed read raises its own message, so the second attempt needs a second
        // expectation.
        ExpectMessage(kUnread, IDCANCEL);
        Click(dialog, IDC_VARDO_ASSISTANT_NEXT);
        EXPECT_EQ(ClassOf(Active(dialog)), "CVARDODeviceInfoPropPage");
        // Eight pages are the assistant's own ones of the detailed path. The temperature page
        // would be the ninth.
        EXPECT_EQ(dialog.GetSheet().GetPageCount(), 8) << "no temperature page after a failed read";
        // The device answers properly now: "Weiter >" reads again and goes on.
        const std::string good = "CF-Blocks:\t4000\r\n.END";
        // The device is changed while the dialog is open, which shows that the page asks again and
        // does not reuse the failed answer.
        device.WithState([&](sim::DeviceState& state) {
            state.records[sim::kWorkingOrderRecord] = sim::Bytes(good.begin(), good.end());
        });
        Click(dialog, IDC_VARDO_ASSISTANT_NEXT);
        EXPECT_EQ(ClassOf(Active(dialog)), "CVARDOEditTempSensorPropPage");
        // The record is filled by the successful read, here with the device type.
        EXPECT_EQ(dialog.GetDevice()->GetConfigurationCollection()->GetInfo()->GetInfoText2(), "TB3");
        ExpectMessage("Anwendungs-Assistent beenden", IDOK);
        Click(dialog, IDCANCEL);
    });
}

// These conversions are static functions, so a plain TEST without the window fixture is enough.
TEST(AssistantConnectionValues, ModemPortNamesGiveTheirNumbers) {
    EXPECT_EQ(CVARDOConnectionModemPropPage::PortNumberOf("COM1"), 1);
    EXPECT_EQ(CVARDOConnectionModemPropPage::PortNumberOf("COM16"), 16);
    // The prefix is accepted in either case and the whole number is read, as COM16 shows. A name
    // with another prefix gives 0, which is no valid port number.
    EXPECT_EQ(CVARDOConnectionModemPropPage::PortNumberOf("com7"), 7);
    EXPECT_EQ(CVARDOConnectionModemPropPage::PortNumberOf("LPT1"), 0);
    CString version, options;
    // A text whose first field is empty is not split: it goes into the version as a whole and the
    // options stay empty.
    CVARDODeviceInfoPropPage::SplitFirmware(";V2.3.01;SP", version, options);
    EXPECT_EQ(version, ";V2.3.01;SP");
    EXPECT_EQ(options, "");
    // The parts are joined to one number that can be compared: 2 * 1000 + 4 * 100 + 10 = 2410. In
    // the same way V2.3.01 is 2301.
    EXPECT_EQ(CVARDODeviceInfoPropPage::FirmwareNumberOf("V2.4.10"), 2410);
}

} // namespace
} // namespace assistanttest

namespace assistanttest {
namespace {

// The quick path: the device search page that the new workspace page appends, then each kind of
// connection against its peer.
class AssistantQuickConnection : public AssistantDevicePages, public ::testing::WithParamInterface<sim::LinkKind> {
protected:
    // The clock's scale is static and would carry over into the next test. It is reset here, so a
    // test that stops at a failed check leaves the normal speed too, and before the base class
    // takes down its own parts.
    void TearDown() override {
        win::Clock::SetScale(1.0);
        AssistantDevicePages::TearDown();
    }
    void StartQuickPath(CVARDOAppAssistantDlg& assistant) {
        // Ends on the device page with the simulated device chosen; the kind of connection is left
        // to the test.
        StartQuickWorkspace(assistant, "Schnellweg", Folder("quick-connection").c_str());
        SearchAndPick(assistant, kSimName);
        Click(assistant, IDC_VARDO_ASSISTANT_NEXT);
        ASSERT_EQ(ClassOf(Active(assistant)), "CVARDODevicePropPage");
    }
    static void PickEntry(CVARDOAppAssistantDlg& assistant, int id, const std::string& entry) {
        auto& list = dynamic_cast<CComboBox&>(*Active(assistant)->GetDlgItem(id));
        // The search with -1 starts at the first entry and returns a negative value when there is
        // no exact match. The check keeps that value from reaching SetCurSel, where -1 would clear
        // the selection.
        const int index = list.FindStringExact(-1, entry.c_str());
        ASSERT_GE(index, 0) << entry;
        list.SetCurSel(index);
        // SetCurSel sends no notification to the parent, unlike a choice made by the user, so the
        // page is told of the change separately.
        SelectionChanged(assistant, id);
    }
};

// Ties a kind of link to its entry in the device page's list, to the page that must follow and to
// the word the connection record must hold.
struct KindCase {
    sim::LinkKind kind;
    int listEntry;
    const char* page;
    const char* type;
};

// A kind added to the instantiation below needs a row here as well, because the test dereferences
// the row it looks for without comparing it with the end.
const KindCase kKindCases[] = {
    {sim::LinkKind::TcpIp, 1, "CVARDOConnectionTcpIpPropPage", "TCP_IP"},
    {sim::LinkKind::Isdn, 2, "CVARDOConnectionIsdnPropPage", "ISDN"},
    {sim::LinkKind::Modem, 3, "CVARDOConnectionModemPropPage", "MODEM"},
    {sim::LinkKind::SerialViaTcp, 4, "CVARDOConnectionSerialPropPage", "SERIAL"},
};

TEST_P(AssistantQuickConnection, EachKindConnectsRecordsItsValuesAndGoesOnToTheInformationPage) {
    const KindCase& c = *std::find_if(std::begin(kKindCases), std::end(kKindCases),
                                      [](const KindCase& row) { return row.kind == GetParam(); });
    // The peer stands between the assistant and the simulated device. It is declared before the
    // assistant and so outlives it, and the address reference taken from it stays valid for the
    // whole test.
    sim::LinkPeer peer(c.kind, device);
    ASSERT_TRUE(peer.Start());
    const sim::LinkAddress& at = peer.Address();
    // The modem link runs on a clock four times as fast, to shorten its waits. TearDown sets it
    // back.
    if (c.kind == sim::LinkKind::Modem)
        win::Clock::SetScale(4.0);
    CVARDOAppAssistantDlg assistant(nullptr);
    Run(assistant, [&](CVARDOAppAssistantDlg& dialog) {
        StartQuickPath(dialog);
        ChooseKind(dialog, c.listEntry);
        Click(dialog, IDC_VARDO_ASSISTANT_NEXT);
        ASSERT_EQ(ClassOf(Active(dialog)), c.page);
        switch (c.kind) {
        case sim::LinkKind::TcpIp:
            Type(dialog, IDC_VARDO_CONNECT_TCPIP_PORT, at.port.c_str());
            Type(dialog, IDC_VARDO_CONNECT_TCPIP_PASSWORD, kAdminPassword);
            break;
        // ISDN needs a phone number and a password, but no address and no port.
        case sim::LinkKind::Isdn:
            Type(dialog, IDC_VARDO_CONNECT_ISDN_PHONE, at.phone.c_str());
            Type(dialog, IDC_VARDO_CONNECT_ISDN_PASSWORD, kAdminPassword);
            break;
        case sim::LinkKind::Modem:
            // The preset baud rate and init string are checked before anything is typed, as they
            // belong to what the user finds on the page.
            EXPECT_EQ(TextOf(Active(dialog), IDC_VARDO_MODEM_BAUD), "115200");
            EXPECT_EQ(TextOf(Active(dialog), IDC_VARDO_CONNECT_MODEM_INIT), "ATX3");
            Type(dialog, IDC_VARDO_CONNECT_MODEM_PHONE, at.phone.c_str());
            Type(dialog, IDC_VARDO_CONNECT_MODEM_PASSWORD, kAdminPassword);
            // The port is chosen from the list, not typed, so the peer's COM number must be among
            // the entries.
            PickEntry(dialog, IDC_VARDO_CONNECT_MODEM_PORT, "COM" + std::to_string(at.comNumber));
            // The pseudo-terminal takes any rate: the preselected one stays.
            break;
        // The remaining kind, the serial link through a gateway. It is the one page where the
        // enabled "Weiter >" does not yet mean complete data, so the first click is expected to
        // stay on the page.
        default:
            Type(dialog, IDC_VARDO_CONNECT_GATEWAY_PHONE, at.phone.c_str());
            Type(dialog, IDC_VARDO_CONNECT_GATEWAY_PASSWORD, kAdminPassword);
            EXPECT_TRUE(Enabled(dialog, IDC_VARDO_ASSISTANT_NEXT)) << "phone and password enable Weiter";
            Click(dialog, IDC_VARDO_ASSISTANT_NEXT);
            EXPECT_EQ(ClassOf(Active(dialog)), c.page) << "the gateway's address and port are needed too";
            Type(dialog, IDC_VARDO_CONNECT_GATEWAY_ADDRESS, at.ip.c_str());
            Type(dialog, IDC_VARDO_CONNECT_GATEWAY_PORT, at.port.c_str());
            break;
        }
        Click(dialog, IDC_VARDO_ASSISTANT_NEXT);
        EXPECT_EQ(ClassOf(Active(dialog)), "CVARDODeviceInfoPropPage");
        EXPECT_EQ(TextOf(Active(dialog), IDC_VARDO_INFO_TYPE), "TB3");
        // The record must have been filled by the connect itself; no page has been applied
        // separately.
        const CVARDOConnection& record = *dialog.GetDevice()->GetConnection();
        EXPECT_EQ(record.GetType(), c.type);
        EXPECT_EQ(record.GetPassword(), kAdminPassword);
        // The kinds differ in the values they record: a phone number for all but TCP/IP, a COM
        // name for the modem, and a port for TCP/IP and the gateway.
        if (c.kind != sim::LinkKind::TcpIp)
            EXPECT_EQ(std::string(record.GetTelephone()), at.phone);
        if (c.kind == sim::LinkKind::Modem)
            EXPECT_EQ(std::string(record.GetCom()), "COM" + std::to_string(at.comNumber));
        if (c.kind == sim::LinkKind::SerialViaTcp || c.kind == sim::LinkKind::TcpIp)
            EXPECT_EQ(std::string(record.GetPort()), at.port);
        ExpectMessage("Anwendungs-Assistent beenden", IDOK);
        Click(dialog, IDCANCEL);
    });
    // Dropped explicitly while the peer still runs, so that the connection does not lose its other
    // end first.
    assistant.DropConnection();
}

INSTANTIATE_TEST_SUITE_P(EveryKind, AssistantQuickConnection,
                         ::testing::Values(sim::LinkKind::TcpIp, sim::LinkKind::Isdn, sim::LinkKind::Modem,
                                           sim::LinkKind::SerialViaTcp),
                         [](const ::testing::TestParamInfo<sim::LinkKind>& info) {
                             // GoogleTest accepts letters, digits and underscores in the name of a
                             // parameter, so other characters of the link's name are removed. The
                             // cast to unsigned char is needed because isalnum is undefined for
                             // negative char values.
                             std::string name = sim::LinkKindName(info.param);
                             std::erase_if(name, [](char ch) { return !std::isalnum(static_cast<unsigned char>(ch)); });
                             return name;
                         });

// The TCP/IP page needs an address and a port but no password: a device without one is reached.
TEST_F(AssistantQuickConnection, TheTcpIpPageNeedsAPortButNoPassword) {
    // The stored password of the device is emptied, so the password field can stay empty. Being a
    // TEST_F, this test and the one after it have no parameter and must not call GetParam().
    sim::SetTextRecord(device, sim::kAdminPassword, "");
    CVARDOAppAssistantDlg assistant(nullptr);
    Run(assistant, [&](CVARDOAppAssistantDlg& dialog) {
        StartQuickPath(dialog);
        ChooseKind(dialog, 1);
        Click(dialog, IDC_VARDO_ASSISTANT_NEXT);
        // Clears the preset port; with the address alone, "Weiter >" must be disabled.
        Type(dialog, IDC_VARDO_CONNECT_TCPIP_PORT, "");
        EXPECT_FALSE(Enabled(dialog, IDC_VARDO_ASSISTANT_NEXT));
        int keepNext = 0;
        // Calls the page's check directly, as the disabled button cannot be clicked. No message is
        // expected, so the refusal has to be silent.
        EXPECT_FALSE(dialog.CheckActivePageData(keepNext)) << "refused without a message";
        Type(dialog, IDC_VARDO_CONNECT_TCPIP_PORT, std::to_string(device.Port()).c_str());
        Click(dialog, IDC_VARDO_ASSISTANT_NEXT);
        EXPECT_EQ(ClassOf(Active(dialog)), "CVARDODeviceInfoPropPage");
        ExpectMessage("Anwendungs-Assistent beenden", IDOK);
        Click(dialog, IDCANCEL);
    });
    assistant.DropConnection();
}

// A loopback listener whose queue is full: a call to it goes unanswered, as to a unit that is not
// there.
class SilentAddress {
public:
    SilentAddress() {
        // The port stays 0 from the initialisation, so the system picks a free one on bind.
        // getsockname reads it back into the same structure, from where both the calls below and
        // Port() take it.
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof(address));
        // Linux lets one more connection wait than the backlog says, so with 0 there is room for
        // one. Nothing accepts it, and the two calls below are enough to fill the queue; a later
        // call gets no reply instead of a refusal.
        listen(listener, 0);
        socklen_t length = sizeof(address);
        getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);
        for (int& call : calls) {
            // Non-blocking, because a connect that finds the queue full would otherwise hold up
            // the constructor. The return value is of no use here: a connect under way reports an
            // error by design.
            call = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
            connect(call, reinterpret_cast<sockaddr*>(&address), sizeof(address));
        }
    }
    // The calls stay open as long as the object lives, since they are what keeps the queue full.
    ~SilentAddress() {
        for (int call : calls)
            close(call);
        close(listener);
    }
    // The object owns its descriptors; a copy would close them a second time.
    SilentAddress(const SilentAddress&) = delete;
    SilentAddress& operator=(const SilentAddress&) = delete;
    int Port() const { return ntohs(address.sin_port); }

private:
    // Created by the member initialiser, so the socket exists before the constructor's body binds
    // it.
    int listener = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    int calls[2] = {};
};

// The assistant's own connect runs on the device session as the program's do: to an address that
// does not answer, the window's timers tick, the progress shows with the address, and the connect
// ends at its time-out (60 s, on a clock 20 times fast) with the server's text and the cause at
// that address and port; a connect the user gives up ends at once and tells no failure.
TEST_F(AssistantQuickConnection, TheConnectToASilentAddressKeepsTheWindowAliveAndEndsAtItsTimeOut) {
    const SilentAddress silent;
    CVARDOAppAssistantDlg assistant(nullptr);
    Run(assistant, [&](CVARDOAppAssistantDlg& dialog) {
        StartQuickPath(dialog);
        ChooseKind(dialog, 1);
        Click(dialog, IDC_VARDO_ASSISTANT_NEXT);
        Type(dialog, IDC_VARDO_CONNECT_TCPIP_PORT, std::to_string(silent.Port()).c_str());
        Type(dialog, IDC_VARDO_CONNECT_TCPIP_PASSWORD, kAdminPassword);

        // Speeded up after the walk, so the pages before it run at normal speed. At 20 times the
        // speed the 60 s become 3 s of real time.
        win::Clock::SetScale(20.0);
        {
            // With false the watch observes and does not press cancel, so that the time-out ends
            // the connect. The block ends the watch before the second one is set on the same
            // progress.
            apptest::SessionProgressWatch watch(frame.m_pSessionProgress.get(), "AssistantSilentAddress-progress",
                                                false);
            // The text must name the port of the silent listener, which shows that the cause
            // belongs to this attempt.
            ExpectMessage("Es konnte keine Verbindung hergestellt werden.\r\nDas Ger\xE4t unter 127.0.0.1, Port " +
                              std::to_string(silent.Port()) + " antwortet nicht.",
                          IDCANCEL);
            // The time is taken around the click because the click returns after the connect has
            // ended and the message has been answered.
            const auto start = apptest::SessionProgressWatch::Clock::now();
            Click(dialog, IDC_VARDO_ASSISTANT_NEXT);
            const auto took = apptest::SessionProgressWatch::Clock::now() - start;
            EXPECT_TRUE(watch.Shown()) << "the progress window never showed";
            // Find returns -1 when the text is missing.
            EXPECT_NE(watch.Step().Find("127.0.0.1"), -1) << watch.Step();
            // The ticks have to come from the UI thread: a timer that runs elsewhere would prove
            // nothing about the window being alive, hence the check for ticks off the thread.
            EXPECT_GE(watch.Ticks(), 20) << "the UI thread's timer ran while the address was silent";
            EXPECT_FALSE(watch.TickedOffThread());
            // 3 s of connect time-out, the probe's 3 s after it and a margin for a loaded machine.
            EXPECT_LT(took, std::chrono::seconds(12));
            EXPECT_EQ(ClassOf(Active(dialog)), "CVARDOConnectionTcpIpPropPage");
        }
        // Normal speed again for the cancel. The time-out would now take 60 s, so a return within
        // one second after the cancel can only be the work of the cancel.
        win::Clock::SetScale(1.0);
        {
            // Without the third argument the watch cancels the connect itself once the progress
            // shows.
            apptest::SessionProgressWatch watch(frame.m_pSessionProgress.get(), "AssistantSilentAddress-cancel");
            Click(dialog, IDC_VARDO_ASSISTANT_NEXT);
            // Taken directly after the click, so that the checks below do not count towards the
            // measured time.
            const auto returnedAt = apptest::SessionProgressWatch::Clock::now();
            // Fatal, because the moment of the cancel is used in the next check and has a meaning
            // only if there was one.
            ASSERT_TRUE(watch.Cancelled()) << "the progress window never showed";
            EXPECT_LT(returnedAt - watch.CancelledAt(), std::chrono::seconds(1));
            EXPECT_EQ(ClassOf(Active(dialog)), "CVARDOConnectionTcpIpPropPage") << "no message after a cancel";
        }
        ExpectMessage("Anwendungs-Assistent beenden", IDOK);
        Click(dialog, IDCANCEL);
    });
    assistant.DropConnection();
}

} // namespace
} // namespace assistanttest

namespace assistanttest {
namespace {

// The quick path without a search: a typed name and address stand for the device, which the
// device page then finds by that address among the answers and takes over.
TEST_F(AssistantDevicePages, AQuickPathDeviceTypedByHandIsFoundByItsAddress) {
    CVARDOAppAssistantDlg assistant(nullptr);
    Run(assistant, [&](CVARDOAppAssistantDlg& dialog) {
        StartQuickWorkspace(dialog, "Handweg", Folder("quick-by-hand").c_str());
        auto* search = dynamic_cast<CVARDODeviceFindPropPage*>(Active(dialog));
        ASSERT_NE(search, nullptr);
        // The preset name would be accepted as it is; it is the preset address that keeps "Weiter
        // >" disabled.
        EXPECT_EQ(search->m_name.GetValueText(), "NN");
        EXPECT_EQ(TextOf(search, IDC_VARDO_FIND_DEVICE_ADDRESS), "0.0.0.0");
        EXPECT_FALSE(Enabled(dialog, IDC_VARDO_ASSISTANT_NEXT)) << "0.0.0.0 is no address";
        // Tries the two conditions separately: a valid address without a name is not enough
        // either.
        Type(dialog, IDC_VARDO_FIND_DEVICE_NAME, "");
        Type(dialog, IDC_VARDO_FIND_DEVICE_ADDRESS, "127.0.0.1");
        EXPECT_FALSE(Enabled(dialog, IDC_VARDO_ASSISTANT_NEXT)) << "no name";
        Type(dialog, IDC_VARDO_FIND_DEVICE_NAME, "Zentrale");
        EXPECT_TRUE(Enabled(dialog, IDC_VARDO_ASSISTANT_NEXT));
        // Typing must not set off a search, although the search button belongs to the same control
        // as the name field.
        EXPECT_EQ(searchPeer.Searches(), 0u);
        Click(dialog, IDC_VARDO_ASSISTANT_NEXT);
        ASSERT_EQ(ClassOf(Active(dialog)), "CVARDODevicePropPage");
        EXPECT_EQ(TextOf(Active(dialog), IDC_VARDO_TCPIP_HOSTNAME), "Zentrale");
        // The typed address is entered as the default address, since no device has reported a
        // current one yet.
        EXPECT_EQ(TextOf(Active(dialog), IDC_VARDO_TCPIP_DEFAULTIP), "127.0.0.1");
        ChooseKind(dialog, 1);
        // Leaving the device page is what looks for the device, by the typed address.
        Click(dialog, IDC_VARDO_ASSISTANT_NEXT);
        // The answer with that current address filled the record; nothing was written to it.
        ASSERT_EQ(ClassOf(Active(dialog)), "CVARDOConnectionTcpIpPropPage");
        const CVARDOTcpIp& record = *dialog.GetDevice()->GetConfigurationCollection()->GetTcpIp().get();
        // The MAC address was not typed, so it can only come from the answer. The host name of the
        // answer also replaces the typed "Zentrale".
        EXPECT_EQ(record.GetMacAddress(), kSimMac);
        EXPECT_EQ(record.GetHostName(), kSimName);
        EXPECT_TRUE(searchPeer.Writes().empty());
        EXPECT_EQ(TextOf(Active(dialog), IDC_VARDO_CONNECT_TCPIP_ADDRESS), "127.0.0.1");
        ExpectMessage("Anwendungs-Assistent beenden", IDOK);
        Click(dialog, IDCANCEL);
    });
}

// A search that no device answers says so on the search page, with what a device needs to
// answer; the list stays empty and the page waits for a name and an address.
TEST_F(AssistantDevicePages, ASearchWithoutAnswerSaysThatNoDeviceAnswered) {
    // Set before the assistant starts, so that the search finds the peer silent.
    searchPeer.SetAnswers({});
    CVARDOAppAssistantDlg assistant(nullptr);
    Run(assistant, [&](CVARDOAppAssistantDlg& dialog) {
        StartQuickWorkspace(dialog, "Leer", Folder("quick-no-answer").c_str());
        CPropertyPage* search = Active(dialog);
        ASSERT_EQ(ClassOf(search), "CVARDODeviceFindPropPage");
        ExpectMessage("kein Ger\xE4t geantwortet", IDOK);
        // The windows are served while the server waits for answers, the page's caption naming
        // the operation a progress would show.
        CString during;
        // The timer fires inside the SendMessage below, provided that the search serves the event
        // loop while it waits. Otherwise it would run after the search or not at all, and the text
        // would not hold the step of the running operation.
        QTimer::singleShot(100, [&] { during = doc.GetSession().GetStep(); });
        // The search is started by the button notification of the name field, sent with the id,
        // the code and the control's handle as Windows does. The call returns after the search and
        // its message.
        search->SendMessage(WM_COMMAND, MAKELONG(IDC_VARDO_FIND_DEVICE_NAME, BN_CLICKED),
                            reinterpret_cast<LPARAM>(search->GetDlgItem(IDC_VARDO_FIND_DEVICE_NAME)->GetSafeHwnd()));
        CString caption;
        search->GetWindowText(caption);
        // Without this check an empty caption would equal an empty step, and the comparison below
        // would pass without the windows having been served.
        EXPECT_FALSE(caption.IsEmpty());
        EXPECT_EQ(during, caption) << "served only after the search";
        // One search for one click; a silent network does not lead to a repeat.
        EXPECT_EQ(searchPeer.Searches(), 1u);
        EXPECT_EQ(dynamic_cast<CListCtrl&>(*search->GetDlgItem(IDC_VARDO_FIND_DEVICE_LIST)).GetItemCount(), 0);
        EXPECT_FALSE(Enabled(dialog, IDC_VARDO_ASSISTANT_NEXT));
        ExpectMessage("Anwendungs-Assistent beenden", IDOK);
        Click(dialog, IDCANCEL);
    });
}

// The search page's address field as a user fills it: a click into the first octet of 0.0.0.0
// and 127 typed give 127 there and move on to the next octet.
TEST_F(AssistantDevicePages, TheAddressTypedAfterAClickIntoTheFirstOctetIsTheAddressTyped) {
    CVARDOAppAssistantDlg assistant(nullptr);
    Run(assistant, [&](CVARDOAppAssistantDlg& dialog) {
        StartQuickWorkspace(dialog, "Klick", Folder("quick-click").c_str());
        CPropertyPage* search = Active(dialog);
        ASSERT_EQ(ClassOf(search), "CVARDODeviceFindPropPage");
        ASSERT_EQ(TextOf(search, IDC_VARDO_FIND_DEVICE_ADDRESS), "0.0.0.0");
        // The test goes below the window messages to the Qt widget, since focus and single key
        // strokes are the matter here and setting the text would pass them by.
        QWidget* field = afxwin::testing::WidgetOf(search->GetDlgItem(IDC_VARDO_FIND_DEVICE_ADDRESS)->GetSafeHwnd());
        const auto octets = field->findChildren<QLineEdit*>();
        // Fatal, because the octets are used by index.
        ASSERT_EQ(octets.size(), 4);
        // A widget gets the keyboard focus only within the active window, and focusWidget is null
        // without one.
        QApplication::setActiveWindow(field->window());
        // Clicks two pixels from the left edge, in front of the 0. If the field merely put the
        // caret there, typing 127 would leave the old digit behind it and make 1270.
        QTest::mouseClick(octets[0], Qt::LeftButton, {}, QPoint(2, octets[0]->height() / 2));
        // The focus may arrive after the click through the event loop, so it is waited for, for up
        // to two seconds.
        ASSERT_TRUE(afxwin::testing::RunUntil([&] { return QApplication::focusWidget() == octets[0]; }, 2000));
        QTest::keyClicks(octets[0], "127");
        // Three digits complete an octet, so the focus moves on without a dot being typed.
        EXPECT_EQ(QApplication::focusWidget(), octets[1]);
        // In "0.0.1" it is the dot that ends a short octet. The focus is asked for again with each
        // key; a fixed target would receive the whole text.
        for (const char key : std::string("0.0.1")) // each to the octet that has the focus then
            QTest::keyClick(QApplication::focusWidget(), key);
        EXPECT_EQ(TextOf(search, IDC_VARDO_FIND_DEVICE_ADDRESS), "127.0.0.1");
        afxwin::testing::SaveScreenshot(dialog.GetSafeHwnd(), "AssistantDevicePages-address-typed");
        ExpectMessage("Anwendungs-Assistent beenden", IDOK);
        Click(dialog, IDCANCEL);
    });
}

} // namespace
} // namespace assistanttest
