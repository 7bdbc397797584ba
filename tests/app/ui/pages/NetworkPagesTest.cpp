// The network pages against the simulated device: the TCP/IP page (its read of a device not read
// in full, the renaming of the workspace device, the edit rules, the guest access, the apply to
// the device and to the workspace device with the same MAC address), the router page and the
// three message target pages.
#include "PagesFixture.h"

#include "RouterState.h"

#include "app/model/CVARDOConfigurationCollection.h"
#include "app/model/CVARDOEmailTargets.h"
#include "app/model/CVARDORouter.h"
#include "app/model/CVARDOTcpIp.h"
#include "app/model/CVARDOTelephoneTargets.h"
#include "app/model/CVARDOWorkSpace.h"
#include "app/ui/Resource.h"
#include "app/ui/frame/CVARDOTabView.h"
#include "app/ui/pages/config/CVARDOEmailTargetsPropPage.h"
#include "app/ui/pages/config/CVARDORouterControls.h"
#include "app/ui/pages/config/CVARDORouterPropPage.h"
#include "app/ui/pages/config/CVARDOTCPIPPropPage.h"
#include "app/ui/pages/config/CVARDOTcpIpTargetsPropPage.h"
#include "app/ui/pages/config/CVARDOTelephoneTargetsPropPage.h"

#include "afxwin/controls/CComboBox.h"
#include "afxwin/testing/WindowTesting.h"
#include "com/CComBSTR.h"
#include "com/CComVariant.h"

#include <QTabBar>
#include <QTest>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <sstream>

namespace pagestest {
namespace {

// Positions of the pages in the configuration sheet, as passed to Show and Sheet().GetPage. They
// have to follow the order in which the sheet holds its pages, since Show casts the page at that
// position to the class named in the test.
constexpr int kTcpIpPage = 0;
constexpr int kRouterPage = 1;
constexpr int kEmailPage = 2;
constexpr int kTcpIpTargetsPage = 3;
constexpr int kPhonePage = 4;

sim::NetworkSettings CellarNetwork(const char* hostName) {
    sim::NetworkSettings settings;
    settings.mac = {0x00, 0x50, 0xC2, 0x12, 0x34, 0x56};
    settings.hostName = hostName;
    settings.defaultIp = "192.168.1.10";
    settings.defaultRouter = "192.168.1.1";
    settings.defaultNetmask = "255.255.255.0";
    settings.nameServer = "192.168.1.2";
    settings.domain = "schule.local";
    settings.activeIp = {192, 168, 1, 10};
    settings.activeRouter = {192, 168, 1, 1};
    settings.activeNetmask = {255, 255, 255, 0};
    return settings;
}

// The tests on this fixture seed the simulated device first, then connect, then show the page.
// They leave the settings-read mark alone, so the page gets its values from the device and not
// from what the workspace record happens to hold.
class TcpIpPage : public ConfigPages {
protected:
    // Replaces the whole record 121 of the simulated device, the same record the apply test
    // inspects afterwards. The bytes are encoded beforehand, so WithState only has to store them.
    // Called before Connect, so that the first read already finds the settings.
    void SeedNetwork(const char* hostName) {
        const sim::Bytes record = sim::EncodeNetworkSettings(CellarNetwork(hostName));
        device.WithState([&](sim::DeviceState& state) { state.records[121] = record; });
    }
};

TEST_F(TcpIpPage, DeviceNotReadInFullIsReadAndRenamesItsWorkspaceDevice) {
    SeedNetwork("Keller");
    Connect();
    auto& page = Show<CVARDOTCPIPPropPage>(kTcpIpPage);
    // The request must have come from loading the page, as nothing in this test marks the settings
    // as read. The texts below then come from the seeded record.
    EXPECT_FALSE(Received(122).empty());
    EXPECT_EQ(Text(page, IDC_VARDO_TCPIP_HOSTNAME), "Keller");
    EXPECT_EQ(Text(page, IDC_VARDO_TCPIP_DOMAIN), "schule.local");
    EXPECT_EQ(Text(page, IDC_VARDO_TCPIP_ACTIVEGATEWAY), "192.168.1.1");
    EXPECT_FALSE(Text(page, IDC_VARDO_TCPIP_MAC).IsEmpty());
    // Freshly loaded fields equal the settings they came from, so there is nothing to apply yet.
    EXPECT_FALSE(Enabled(page, IDC_VARDO_TCPIP_APPLY));
    // The workspace device was called "Zentrale" before; the host name read from the device
    // replaces that name.
    EXPECT_EQ(model->GetName(), "Keller");
    EXPECT_TRUE(doc.GetWorkSpace()->IsModified()) << "the new name is saved with the workspace";
    Shot(page, "CVARDOTCPIPPropPage-loaded");
}

// After the connect the programs tab is in front and the pages are empty; the user's click on
// "Konfiguration" loads its active page from the connected device, a further click again.
TEST_F(TcpIpPage, AClickOnTheConfigurationTabLoadsItsActivePage) {
    SeedNetwork("Keller");
    Connect();
    // Empties the fields, so that "Keller" further down can only come from the click and not from
    // an earlier load.
    Form().ResetAllPages();
    ASSERT_TRUE(frame->SetActiveMainTabViewWithIndex(CMainFrame::ProgramsTab));
    auto& page = *static_cast<CVARDOTCPIPPropPage*>(Sheet().GetPage(kTcpIpPage));
    // The click loads whichever page is active, so the TCP/IP page has to be the active one for
    // the host name to say anything.
    ASSERT_EQ(Sheet().GetActiveIndex(), kTcpIpPage);
    EXPECT_EQ(Text(page, IDC_VARDO_TCPIP_HOSTNAME), "");
    // The mouse events go to the Qt tab bar behind the tab view, so the test takes the user's
    // path. Switching the tab by a call would not show that a click loads the page.
    auto* bar = afxwin::testing::WidgetOf(frame->GetMainTabView()->GetSafeHwnd())->findChild<QTabBar*>();
    ASSERT_NE(bar, nullptr);
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(CMainFrame::ConfigTab).center());
    EXPECT_EQ(frame->GetMainTabView()->GetActiveTab(), CMainFrame::ConfigTab);
    EXPECT_EQ(Text(page, IDC_VARDO_TCPIP_HOSTNAME), "Keller");
    EXPECT_FALSE(frame->GetMainToolBar().GetZoomComboBox().IsWindowEnabled()) << "zoom is the programs' only";
    // The configuration tab stays in front while its pages are emptied. The next click therefore
    // changes no tab, and a load tied only to a change of tab would leave the host name empty.
    Form().ResetAllPages();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(CMainFrame::ConfigTab).center());
    EXPECT_EQ(Text(page, IDC_VARDO_TCPIP_HOSTNAME), "Keller") << "a click on the tab in front";
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(CMainFrame::ProgramsTab).center());
    EXPECT_TRUE(frame->GetMainToolBar().GetZoomComboBox().IsWindowEnabled());
}

// Counterpart of the renaming: an empty host name must neither blank the workspace device's name
// nor mark the workspace as modified.
TEST_F(TcpIpPage, DeviceWithoutHostNameKeepsItsName) {
    SeedNetwork("");
    Connect();
    Show<CVARDOTCPIPPropPage>(kTcpIpPage);
    EXPECT_EQ(model->GetName(), "Zentrale");
    EXPECT_FALSE(doc.GetWorkSpace()->IsModified());
}

// Walks one loaded page through a series of edits and checks the Apply button after each. The
// fields are not reset between the rows, so each row builds on what the earlier ones left, and
// their order matters.
TEST_F(TcpIpPage, EditsEnableApplyOnlyWithValidAddressesAndAHostName) {
    SeedNetwork("Keller");
    Connect();
    auto& page = Show<CVARDOTCPIPPropPage>(kTcpIpPage);
    const struct {
        int field;
        const char* text;
        bool enabled;
    } cases[] = {
        {IDC_VARDO_TCPIP_DEFAULTIP, "192.168.1.20", true},
        {IDC_VARDO_TCPIP_DEFAULTIP, "192.168.1.1", false}, // the gateway's address
        {IDC_VARDO_TCPIP_DEFAULTIP, "192.168.001.020", true},
        {IDC_VARDO_TCPIP_GATEWAY, "192.168.1", false},
        {IDC_VARDO_TCPIP_GATEWAY, "192.168.1.256", false},
        {IDC_VARDO_TCPIP_GATEWAY, "192.168.01.1a", false},
        {IDC_VARDO_TCPIP_GATEWAY, "1..2.3", false},
        {IDC_VARDO_TCPIP_GATEWAY, "1.2.3.", false},
        {IDC_VARDO_TCPIP_GATEWAY, "192.168.1.254", true},
        {IDC_VARDO_TCPIP_NETMASK, "abc", true}, // the mask is not checked
        {IDC_VARDO_TCPIP_HOSTNAME, "", false},
    };
    for (const auto& c : cases) {
        Type(page, c.field, c.text);
        EXPECT_EQ(Enabled(page, IDC_VARDO_TCPIP_APPLY), c.enabled) << c.field << " " << c.text;
    }
}

// The loaded domain is "schule.local". The comparison with the typed one ignores case, so the
// capitals alone do not enable Apply, whereas another domain does, as the apply test shows.
TEST_F(TcpIpPage, ChangingOnlyTheCaseOfTheDomainIsNoChange) {
    SeedNetwork("Keller");
    Connect();
    auto& page = Show<CVARDOTCPIPPropPage>(kTcpIpPage);
    Type(page, IDC_VARDO_TCPIP_DOMAIN, "SCHULE.LOCAL");
    EXPECT_FALSE(Enabled(page, IDC_VARDO_TCPIP_APPLY));
}

TEST_F(TcpIpPage, GuestAccessKeepsApplyDisabled) {
    SeedNetwork("Keller");
    // The password has to be in the device before Connect, which logs in with it.
    sim::SetTextRecord(device, sim::kGuestPassword, "gast");
    Connect(2517, "", "gast");
    // Stops the test unless the login really got guest rights; otherwise the disabled button could
    // have another cause.
    ASSERT_EQ(doc.GetRightOfAccess(), 1);
    auto& page = Show<CVARDOTCPIPPropPage>(kTcpIpPage);
    EXPECT_FALSE(Enabled(page, IDC_VARDO_TCPIP_APPLY));
    // With full access this same edit enables Apply, so here only the access right can keep it
    // off.
    Type(page, IDC_VARDO_TCPIP_DOMAIN, "amt.local");
    EXPECT_FALSE(Enabled(page, IDC_VARDO_TCPIP_APPLY));
}

TEST_F(TcpIpPage, ApplyReachesTheDeviceAndTheWorkspaceDeviceWithTheSameMac) {
    SeedNetwork("Keller");
    Connect();
    auto& page = Show<CVARDOTCPIPPropPage>(kTcpIpPage);
    // Takes the address as the page shows it, so that both devices hold it in the same notation
    // and count as the same device.
    const CString mac = Text(page, IDC_VARDO_TCPIP_MAC);
    twin->GetConfigurationCollection()->GetTcpIp()->SetMacAddress(mac);
    Type(page, IDC_VARDO_TCPIP_DOMAIN, "amt.local");
    ASSERT_TRUE(Enabled(page, IDC_VARDO_TCPIP_APPLY));
    // Both answers are queued before the click, because the message boxes come up while the click
    // is still being handled. They are used in order: the question about the restart first, then
    // the hint.
    AnswerMessage(IDCANCEL); // no restart
    AnswerMessage(IDCANCEL); // the hint's only button
    Click(page, IDC_VARDO_TCPIP_APPLY);
    ASSERT_EQ(shown.size(), 2u);
    // The second box is the hint, which has to name the settings it is about.
    EXPECT_NE(shown[1].find("TCPIP-Einstellungen"), std::string::npos) << shown[1];
    EXPECT_TRUE(Received(309).empty()) << "no restart";
    // Read from the simulated device's own state. SeedNetwork stored "schule.local" there, so the
    // new domain can only have arrived through the apply.
    const sim::Bytes written = Record(121);
    EXPECT_NE(std::search(written.begin(), written.end(), std::begin("amt.local"), std::end("amt.local") - 1),
              written.end());
    EXPECT_EQ(twin->GetConfigurationCollection()->GetTcpIp()->GetDomain(), "amt.local");
    // Saving the document shows that the copied settings also reach the workspace file and not
    // just the objects in memory.
    const std::string path = folder.Path() + "/Anlagen.tbq";
    ASSERT_TRUE(doc.SaveAllInFile(path.c_str()));
    std::ifstream file(path);
    std::stringstream content;
    content << file.rdbuf();
    std::size_t found = 0;
    // Counts the occurrences of the new domain in the saved text. Each search starts one character
    // after the last hit, so no hit is counted twice. Two hits mean one for the connected device
    // and one for the twin; a single hit would mean that the twin was not updated.
    for (std::size_t at = content.str().find("amt.local"); at != std::string::npos;
         at = content.str().find("amt.local", at + 1))
        ++found;
    EXPECT_EQ(found, 2u) << "both devices carry the settings";
}

// Adds nothing to ConfigPages; it gives the router tests a suite of their own.
class RouterPage : public ConfigPages {};

TEST_F(RouterPage, EmptyAndInvalidRecordValuesLoadAsTheDefaultsIntoTheRecord) {
    Connect();
    // Marks the device as read in full before the page is shown. The page then loads the values
    // set below; without the mark it would read the device, and the prepared record would not be
    // what is tested.
    model->SetSettingsRead(true);
    CVARDORouter& router = *model->GetConfigurationCollection()->GetRouter();
    router.SetPort("");
    router.SetSpeed("abc");
    router.SetParity("");
    // The types run from 0 to 2 (WORD, FLOAT, DWORD), so 3 matches no entry and the page falls
    // back to WORD.
    router.SetTCPReadRegValType(3);
    auto& page = Show<CVARDORouterPropPage>(kRouterPage);
    // Loading corrects the record itself and not only the display: port, speed and parity already
    // hold the defaults here, before anything is taken back from the controls.
    EXPECT_EQ(router.GetPort(), "502");
    EXPECT_EQ(router.GetSpeed(), "19200");
    EXPECT_EQ(router.GetParity(), "None[N]");
    EXPECT_EQ(Text(page, IDC_VARDO_ROUTER_PORT), "502");
    EXPECT_EQ(Text(page, IDC_VARDO_ROUTER_BAUD), "19200");
    EXPECT_EQ(Text(page, IDC_VARDO_ROUTER_TCP_READ_TYPE), "WORD");
    // Takes the controls back into the record. The read type is checked in the record only after
    // this step, where the 3 has become the 0 of the WORD shown.
    EXPECT_TRUE(page.UpdateEditField());
    EXPECT_EQ(router.GetTCPReadRegValType(), 0);
    Shot(page, "CVARDORouterPropPage-defaults");
}

// Every field the page shows comes from the record, and the apply sends the record as the user
// left the controls: the network's write type, which the page keeps disabled, as the record has it.
TEST_F(RouterPage, EveryFieldIsShownFromTheRecordAndSentAsTheUserLeftIt) {
    Connect();
    model->SetSettingsRead(true);
    CVARDORouter& router = *model->GetConfigurationCollection()->GetRouter();
    router.SetUdpSlave(TRUE);
    router.SetPort("5020");
    router.SetUDPByteOrder(3);
    router.SetTCPReadRegValType(2);
    router.SetTCPWriteRegValType(1);
    router.SetRS485Slave(FALSE);
    router.SetSpeed("38400");
    router.SetParity("Odd[O]");
    router.SetRS485ByteOrder(1);
    router.SetRS485ReadRegValType(1);
    router.SetRS485WriteRegValType(2);
    auto& page = Show<CVARDORouterPropPage>(kRouterPage);
    // Byte orders and value types are stored as positions in their lists, so byte order 3 shows as
    // "3412", byte order 1 as "4321" and read type 2 as "DWORD". Port, speed and parity are stored
    // as the text shown.
    const struct {
        int id;
        const char* shown;
    } loaded[] = {
        {IDC_VARDO_ROUTER_PORT, "5020"},
        {IDC_VARDO_ROUTER_UDP_BYTE_ORDER, "3412"},
        {IDC_VARDO_ROUTER_TCP_READ_TYPE, "DWORD"},
        {IDC_VARDO_ROUTER_BAUD, "38400"},
        {IDC_VARDO_ROUTER_PARITY, "Odd[O]"},
        {IDC_VARDO_ROUTER_RS485_BYTE_ORDER, "4321"},
        {IDC_VARDO_ROUTER_RS485_READ_TYPE, "FLOAT"},
        {IDC_VARDO_ROUTER_RS485_WRITE_TYPE, "DWORD"},
    };
    for (const auto& field : loaded)
        EXPECT_EQ(Text(page, field.id), field.shown) << field.id;
    EXPECT_EQ(page.IsDlgButtonChecked(IDC_VARDO_ROUTER_UDP_SLAVE), BST_CHECKED);
    EXPECT_EQ(page.IsDlgButtonChecked(IDC_VARDO_ROUTER_RS485_SLAVE), BST_UNCHECKED);
    EXPECT_FALSE(Enabled(page, IDC_VARDO_ROUTER_TCP_WRITE_TYPE));
    Click(page, IDC_VARDO_ROUTER_APPLY);
    ASSERT_FALSE(Received(129).empty()) << "a loaded page sends also when nothing changed";
    // Some bytes traced: 0x31 is network byte order 3 with the slave flag 1; 0x9C 0x13 is port
    // 5020 (0x139C), low byte first; the next 0x10 is serial byte order 1 with the slave flag 0.
    // In the last two bytes the write type is the upper half and the read type the lower: 0x12 is
    // write 1 and read 2 for the network, 0x21 is write 2 and read 1 for RS485.
    EXPECT_EQ(Received(129).back(), (sim::Bytes{0x31, 0x9C, 0x13, 0x10, 0x10, 0x02, 0x12, 0x21}));

    // Choose takes the position in the list and not the text. Position 6 of the speeds is 115200
    // and position 3 of the parities is "Stop[2]", as the checks after the apply confirm.
    Choose(page, IDC_VARDO_ROUTER_UDP_BYTE_ORDER, 1);
    Choose(page, IDC_VARDO_ROUTER_TCP_READ_TYPE, 0);
    // The record had this box unticked, so one click ticks it. Together with byte order 2 that
    // gives the 0x21 in the fourth byte sent.
    Click(page, IDC_VARDO_ROUTER_RS485_SLAVE);
    Choose(page, IDC_VARDO_ROUTER_BAUD, 6);
    Choose(page, IDC_VARDO_ROUTER_PARITY, 3);
    Choose(page, IDC_VARDO_ROUTER_RS485_BYTE_ORDER, 2);
    Choose(page, IDC_VARDO_ROUTER_RS485_READ_TYPE, 2);
    Choose(page, IDC_VARDO_ROUTER_RS485_WRITE_TYPE, 0);
    Type(page, IDC_VARDO_ROUTER_PORT, "1502");
    Click(page, IDC_VARDO_ROUTER_APPLY);
    // Port 1502 is 0x05DE and goes out as 0xDE 0x05. The seventh byte, 0x10, carries the new
    // network read type 0 beside the write type 1, which the user could not change.
    EXPECT_EQ(Received(129).back(), (sim::Bytes{0x11, 0xDE, 0x05, 0x21, 0x30, 0x03, 0x10, 0x02}));
    EXPECT_EQ(router.GetSpeed(), "115200");
    EXPECT_EQ(router.GetParity(), "Stop[2]");
    EXPECT_EQ(router.GetTCPWriteRegValType(), 1);
}

// The router's binding, on the template that holds every field it binds: what it shows it gives
// back field by field, and a control the user changed differs from the record.
TEST_F(RouterPage, TheBindingGivesBackEachFieldItShowsAndSeesAChangedControl) {
    Connect();
    model->SetSettingsRead(true);
    CVARDORouter& router = *model->GetConfigurationCollection()->GetRouter();
    // Port, speed and parity are set to other values than the 502, 19200 and None[N] that the page
    // puts in for empty ones, so a fallback during loading would show up in the comparison.
    router.SetUdpSlave(TRUE);
    router.SetPort("5020");
    router.SetUDPByteOrder(2);
    router.SetTCPReadRegValType(1);
    router.SetRS485Slave(TRUE);
    router.SetSpeed("4800");
    router.SetParity("Even[E]");
    router.SetRS485ByteOrder(3);
    router.SetRS485ReadRegValType(2);
    router.SetRS485WriteRegValType(1);
    auto& page = Show<CVARDORouterPropPage>(kRouterPage);
    const CVARDORouterControls controls(page);
    // Writes a record as text, so that one comparison covers all the fields it streams and a
    // failure shows the differing values.
    const auto xml = [](const CVARDORouter& record) {
        std::ostringstream text;
        record.streamElement(text, "ROUTER", 0);
        return text.str();
    };
    // Starts as a fresh record. A field that Take left out would keep its initial value here and
    // differ from the router's wherever that value is another.
    CVARDORouter taken;
    controls.Take(taken);
    EXPECT_EQ(xml(taken), xml(router));
    EXPECT_FALSE(controls.Differs(router));
    // Every control the binding names must exist on this page's template; a missing one ends the
    // test before the controls are changed.
    for (const CVARDORouterControls::Field& field : CVARDORouterControls::All())
        ASSERT_NE(page.GetDlgItem(field.id), nullptr) << field.id;
    // The record holds 2 here. Differs reports the change, and leaving this one field out makes it
    // report none, which shows that no other control deviates.
    Choose(page, IDC_VARDO_ROUTER_RS485_READ_TYPE, 0);
    EXPECT_TRUE(controls.Differs(router));
    EXPECT_FALSE(controls.Differs(router, {IDC_VARDO_ROUTER_RS485_READ_TYPE})) << "a field the page keeps itself";
    // Unticks the UDP box, and the next line puts the read type back to the record's 2. The last
    // check thus rests on the box alone.
    Click(page, IDC_VARDO_ROUTER_UDP_SLAVE);
    Choose(page, IDC_VARDO_ROUTER_RS485_READ_TYPE, 2);
    EXPECT_TRUE(controls.Differs(router));
}

// Unticking a box keeps what its fields hold; ticking "Aktiv:" again shows them as they were.
TEST_F(RouterPage, TheSlaveBoxesKeepTheirFieldsValues) {
    Connect();
    model->SetSettingsRead(true);
    CVARDORouter& router = *model->GetConfigurationCollection()->GetRouter();
    router.SetUdpSlave(TRUE);
    router.SetPort("5020");
    router.SetRS485Slave(TRUE);
    router.SetSpeed("57600");
    auto& page = Show<CVARDORouterPropPage>(kRouterPage);
    EXPECT_TRUE(Enabled(page, IDC_VARDO_ROUTER_PORT));
    Click(page, IDC_VARDO_ROUTER_UDP_SLAVE);
    EXPECT_FALSE(Enabled(page, IDC_VARDO_ROUTER_PORT));
    EXPECT_EQ(Text(page, IDC_VARDO_ROUTER_PORT), "5020");
    // The field is disabled at this point, but its text can still be set from here. Ticking the
    // box must then not bring back an empty port.
    Type(page, IDC_VARDO_ROUTER_PORT, "");
    Click(page, IDC_VARDO_ROUTER_UDP_SLAVE);
    EXPECT_TRUE(Enabled(page, IDC_VARDO_ROUTER_PORT));
    EXPECT_EQ(Text(page, IDC_VARDO_ROUTER_PORT), "5020") << "an empty port takes the record's";
    Click(page, IDC_VARDO_ROUTER_RS485_SLAVE);
    // Nothing is applied, so this choice stays in the control and the record keeps 57600. That
    // difference is what lets the read below prove that it shows the record.
    Choose(page, IDC_VARDO_ROUTER_BAUD, 0);
    Click(page, IDC_VARDO_ROUTER_RS485_SLAVE);
    EXPECT_EQ(Text(page, IDC_VARDO_ROUTER_BAUD), "2400") << "the speed chosen while unticked";
    // The device counts as read in full, so the values come from the record prepared above.
    Click(page, IDC_VARDO_ROUTER_READ);
    EXPECT_EQ(Text(page, IDC_VARDO_ROUTER_BAUD), "57600") << "Einlesen shows the record again";
    EXPECT_EQ(page.IsDlgButtonChecked(IDC_VARDO_ROUTER_RS485_SLAVE), BST_CHECKED);
}

TEST_F(RouterPage, NetworkPortOutsideItsRangeIsRefusedAndTheBoundsAreSent) {
    Connect();
    model->SetSettingsRead(true);
    // Ticked so that the port field is enabled, as the port is edited in every round below.
    model->GetConfigurationCollection()->GetRouter()->SetUdpSlave(TRUE);
    auto& page = Show<CVARDORouterPropPage>(kRouterPage);
    // The first values outside the range on either side, and an empty field. Each must bring up
    // the message and send nothing.
    for (const char* port : {"99", "64001", ""}) {
        // Counted afresh in each round, so the check sees only what this round's click sends.
        const std::size_t sent = Received(129).size();
        // Has to be queued before the click, which brings up the message box.
        AnswerMessage(IDOK);
        Type(page, IDC_VARDO_ROUTER_PORT, port);
        Click(page, IDC_VARDO_ROUTER_APPLY);
        ASSERT_FALSE(shown.empty()) << port;
        // \xFC is the single byte for the u with umlaut in the Windows code page. The escape ends
        // there because the following l is no hexadecimal digit.
        EXPECT_EQ(shown.back(), "Ung\xFCltiger Port!  (100 ... 64000)") << port;
        EXPECT_EQ(Received(129).size(), sent) << port;
    }
    // Both limits belong to the range: each is sent exactly once and ends up in the record. No
    // answer is queued, as no message is expected.
    for (const char* port : {"100", "64000"}) {
        const std::size_t sent = Received(129).size();
        Type(page, IDC_VARDO_ROUTER_PORT, port);
        Click(page, IDC_VARDO_ROUTER_APPLY);
        EXPECT_EQ(Received(129).size(), sent + 1) << port;
        EXPECT_EQ(model->GetConfigurationCollection()->GetRouter()->GetPort(), port);
    }
}

// Guest rights block the sending but not the reading. The settings are not marked as read here, so
// showing the page makes it ask the device.
TEST_F(RouterPage, GuestAccessLeavesApplyOffAndTheReadOn) {
    sim::SetTextRecord(device, sim::kGuestPassword, "gast");
    Connect(2517, "", "gast");
    auto& page = Show<CVARDORouterPropPage>(kRouterPage);
    EXPECT_FALSE(Enabled(page, IDC_VARDO_ROUTER_APPLY));
    EXPECT_TRUE(Enabled(page, IDC_VARDO_ROUTER_READ));
    EXPECT_FALSE(Received(130).empty()) << "a device not read in full is read";
}

// Shared by the tests of the three message target pages and by the help window test, which also
// shows the TCP/IP page.
class TargetPages : public ConfigPages {};

TEST_F(TargetPages, EmailApplyLeavesItsRecordInTheDeviceAndInTheSameMacDevice) {
    Connect();
    model->SetSettingsRead(true);
    // The equal MAC address is the only thing this test sets up to link the twin with the
    // connected device, so the apply has to copy the targets to it as well.
    model->GetConfigurationCollection()->GetTcpIp()->SetMacAddress("00:50:C2:12:34:56");
    twin->GetConfigurationCollection()->GetTcpIp()->SetMacAddress("00:50:C2:12:34:56");
    // Written in lower case on purpose: the page has to find the entry "Deutsch" all the same.
    model->GetConfigurationCollection()->GetEmailTargets()->SetLanguage("deutsch");
    auto& page = Show<CVARDOEmailTargetsPropPage>(kEmailPage);
    EXPECT_EQ(Text(page, IDC_VARDO_EMAIL_LANGUAGE), "Deutsch");
    EXPECT_TRUE(Enabled(page, IDC_VARDO_EMAIL_EMS1)) << "from 2503 on";
    Type(page, IDC_VARDO_EMAIL_TO1, "hausmeister@schule.example");
    Click(page, IDC_VARDO_EMAIL_EMS1);
    Click(page, IDC_VARDO_EMAIL_EMS3);
    Click(page, IDC_VARDO_EMAIL_APPLY);
    // The targets may go out under either number, but only one message may be sent in total.
    EXPECT_EQ(Received(123).size() + Received(445).size(), 1u);
    const CVARDOEmailTargets& copy = *twin->GetConfigurationCollection()->GetEmailTargets();
    EXPECT_EQ(copy.GetEmailTo1(), "hausmeister@schule.example");
    // Each format box stands for one bit. The clicks ticked the first and the third, so bits 0 and
    // 2 are set: 1 + 4 = 5.
    EXPECT_EQ(model->GetConfigurationCollection()->GetEmailTargets()->GetFormats(), 0b101);
    // What the device holds now, read back through the server.
    ASSERT_TRUE(view.GetFromConnectedDeviceEmailTargets());
    // The read just before refreshed the record from the device, so the address checked here is
    // the stored one and not the text typed on the page.
    EXPECT_EQ(model->GetConfigurationCollection()->GetEmailTargets()->GetEmailTo1(), "hausmeister@schule.example");
    Shot(page, "CVARDOEmailTargetsPropPage-applied");
}

// Runs both pages on either side of the version limit. The records stay filled throughout, so the
// empty fields under 1200 come from the version check and not from missing data.
TEST_F(TargetPages, TcpIpAndPhoneTargetsExistFromFirmware1201) {
    Connect();
    model->SetSettingsRead(true);
    model->GetConfigurationCollection()->GetTcpIpTargets()->SetAddress1("10.0.0.5");
    model->GetConfigurationCollection()->GetTelephoneTargets()->SetNumber1("+49301234");
    for (const int firmware : {1200, 1201}) {
        // Changes the version of the unit already connected, so no second connect is needed.
        view.ConnectedUnit().m_nFirmwareVersion = firmware;
        // Empties the pages between the rounds, so that each round's texts come from its own load.
        Form().ResetAllPages();
        auto& tcpIp = Show<CVARDOTcpIpTargetsPropPage>(kTcpIpTargetsPage);
        EXPECT_EQ(Text(tcpIp, IDC_VARDO_TCPTARGET_ADDRESS1), firmware > 1200 ? "10.0.0.5" : "") << firmware;
        EXPECT_EQ(Enabled(tcpIp, IDC_VARDO_TCPTARGET_APPLY), firmware > 1200) << firmware;
        auto& phone = Show<CVARDOTelephoneTargetsPropPage>(kPhonePage);
        EXPECT_EQ(Text(phone, IDC_VARDO_PHONE_NUMBER1), firmware > 1200 ? "+49301234" : "") << firmware;
        if (firmware > 1200) {
            Shot(tcpIp, "CVARDOTcpIpTargetsPropPage-1201");
            Shot(phone, "CVARDOTelephoneTargetsPropPage-1201");
        }
    }
}

// Covers two rules: choosing GSM clears the gateway in the control and in the record straight
// away, and an apply without a MAC address leaves the other workspace device alone.
TEST_F(TargetPages, GsmEmptiesTheGatewayAtOnceAndAMacLessDeviceChangesNoOther) {
    Connect();
    model->SetSettingsRead(true);
    CVARDOTelephoneTargets& targets = *model->GetConfigurationCollection()->GetTelephoneTargets();
    targets.SetProtocol("UCP");
    targets.SetSmsGateway("+491710760000");
    // A marker in the twin. Neither device is given a MAC address in this test, and if two empty
    // addresses counted as equal, the apply would overwrite it.
    twin->GetConfigurationCollection()->GetTelephoneTargets()->SetNumber1("unchanged");
    auto& page = Show<CVARDOTelephoneTargetsPropPage>(kPhonePage);
    ASSERT_EQ(Text(page, IDC_VARDO_PHONE_GATEWAY), "+491710760000");
    // Position 1 is GSM, as the protocol in the record shows after the apply.
    Choose(page, IDC_VARDO_PHONE_PROTOCOL, 1);
    EXPECT_EQ(Text(page, IDC_VARDO_PHONE_GATEWAY), "");
    EXPECT_FALSE(Enabled(page, IDC_VARDO_PHONE_GATEWAY));
    EXPECT_EQ(targets.GetSmsGateway(), "") << "before any apply";
    Type(page, IDC_VARDO_PHONE_NUMBER1, "+49309876");
    Click(page, IDC_VARDO_PHONE_APPLY);
    EXPECT_EQ(Received(416).size(), 1u);
    EXPECT_EQ(targets.GetProtocol(), "GSM");
    EXPECT_EQ(twin->GetConfigurationCollection()->GetTelephoneTargets()->GetNumber1(), "unchanged");
}

// "Hilfe" on the TCP/IP and telephone targets pages opens their help windows, which "Beenden"
// closes.
TEST_F(TargetPages, HilfeOpensTheHelpWindowOfThePage) {
    Connect();
    model->SetSettingsRead(true);
    const struct {
        int index;
        int help;
        const char* caption;
        const char* shot;
    } cases[] = {
        {kTcpIpPage, IDC_VARDO_TCPIP_HELP, "Hilfe zum TCP/IP", "CVARDOTcpIpHelpDlg"},
        {kPhonePage, IDC_VARDO_PHONE_HELP, "Hilfe zum Telefon Ziele", "CVARDOTelephonTargetsHelpDlg"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption);
        // The two pages are of unrelated classes to the conditional operator, so both sides are
        // cast to CWnd&, the common base that Click needs.
        CWnd& page = c.index == kTcpIpPage ? static_cast<CWnd&>(Show<CVARDOTCPIPPropPage>(c.index))
                                           : static_cast<CWnd&>(Show<CVARDOTelephoneTargetsPropPage>(c.index));
        // The checks on the caption run only inside the callback. Without this flag the test would
        // pass even if no window opened.
        bool opened = false;
        // Registered before the click, because the help window is modal and the click returns only
        // once it is closed. The closing command is posted and not sent, so the dialog's own
        // message loop handles it after the callback has returned.
        responder.ExpectDriven(afxwin::ModalKind::Dialog, [&](HWND help) {
            CString caption;
            CWnd::FromHandle(help)->GetWindowText(caption);
            EXPECT_EQ(std::string(caption), c.caption);
            afxwin::testing::SaveScreenshot(help, c.shot);
            opened = true;
            ::PostMessage(help, WM_COMMAND, IDOK, 0);
        });
        Click(page, c.help);
        EXPECT_TRUE(opened);
    }
}

} // namespace
} // namespace pagestest
