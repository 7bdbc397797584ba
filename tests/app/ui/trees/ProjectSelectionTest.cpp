// The project tree against a router simulated on loopback through the real device server: the
// selection of the connected router and its sub-devices sets the sub-address the device sees
// and switches the program view's device; the commands reach the document, whose questions and
// dialogs the responder answers, and what they change is saved and read back.
#include "TreeFixture.h"

#include "ApiCoreHandlers.h"
#include "DeviceHandlers.h"
#include "RouterState.h"

#include "app/model/CVARDOBuilding.h"
#include "app/model/CVARDOProject.h"
#include "app/model/CVARDOWorkSpace.h"
#include "app/ui/Resource.h"
#include "com/CComBSTR.h"
#include "com/CComVariant.h"
#include "win/Clock.h"

#include <fstream>
#include <sstream>

namespace {

using afxwin::ModalKind;
using afxwin::testing::ModalResponder;
using treetest::TreeProgram;

class ProjectSelectionTest : public TreeProgram {
protected:
    // The base SetUp has to run first, because it makes the frame, the document and the file path
    // that OpenWorkspace uses.
    void SetUp() override {
        TreeProgram::SetUp();
        // Set through a static call, the scale would outlast this test, so TearDown puts it back
        // to 1.0.
        win::Clock::SetScale(20.0);
        sim::InstallDeviceHandlers(device);
        sim::SetTextRecord(device, sim::kFirmwareRecord, "TRV-500;V2.5.17;ZukMaker;4711");
        // The host name differs from the tree label "Zähler" on purpose of comparison: a device
        // called "zaehler-2" can only have got that name from the simulator's answer.
        sim::NetworkSettings meter;
        meter.hostName = "zaehler-2";
        meter.mac = {0, 1, 2, 3, 4, 2};
        // Address 2 is the one the sample workspace stores for "Zähler". Nothing is added at 5,
        // the address of "Aussen".
        sim::AddSubDevice(device, 2, meter);
        ASSERT_TRUE(device.Start());
        OpenWorkspace(treetest::SampleWorkspace());
    }
    // The base TearDown disconnects the document while the simulator still runs; stopping the
    // simulator first would cut the connection under it.
    void TearDown() override {
        TreeProgram::TearDown();
        device.Stop();
        win::Clock::SetScale(1.0);
    }
    // Puts the connection straight into the document's members instead of going through a connect
    // command, so the workspace must already be open and the simulator started. The unit's device
    // is set to "Zentrale" by hand, as the selection tests start from a connected router.
    void Connect() {
        CComPtr<IVardoConnection> connection;
        ASSERT_EQ(doc.m_pVardo->IPConnect(CComBSTR("127.0.0.1"), CComVariant(static_cast<INT>(device.Port())),
                                          CComBSTR(""), &connection),
                  S_OK);
        doc.m_pConnection = connection;
        doc.m_bConnected = true;
        view.ConnectedUnit().SetDevice(doc.GetWorkSpace()->GetDeviceWithId(IdOf("Zentrale")));
    }
    CString IdOf(const char* label) { return Project().GetIDFromItem(ItemWithLabel(Project(), label)); }
    // Selects through the tree control, so the view's own selection handling does the work under
    // test. A failed assertion leaves this helper only, and the test goes on; the outline in the
    // message shows which labels were there.
    void Select(const char* label) {
        HTREEITEM item = ItemWithLabel(Project(), label);
        ASSERT_NE(item, nullptr) << label << "\n" << Outline(Project());
        Project().SelectItem(item);
    }
    // The frame addresses of the network settings reads the device got.
    std::vector<int> SettingsReadAddresses() const {
        // The requests gather from the start of the simulator, so a test compares the whole
        // history: {2} means one read at the sub-device and none at the router, whose address is
        // 0.
        std::vector<int> addresses;
        for (const sim::SimFrame& frame : device.Requests())
            if (frame.code == sim::kNetworkSettingsRecord)
                addresses.push_back(frame.address);
        return addresses;
    }
    std::string Name(const treetest::Device& each) const {
        return each.get() != nullptr ? std::string(each->GetName()) : "none";
    }

    sim::DeviceSimulator device;
};

// The simulator does run here and has a sub-device for "Zähler", so a selection that went to the
// network would show up in the requests.
TEST_F(ProjectSelectionTest, WithoutAConnectionSelectingOnlySelects) {
    Select("Zentrale");
    Select("Z\xE4hler");
    EXPECT_EQ(calls.Count("view:echo"), 0);
    EXPECT_TRUE(SettingsReadAddresses().empty());
}

TEST_F(ProjectSelectionTest, TheRouterAndItsDirectSubDevicesSwitchTheSubAddressAndTheDevice) {
    Connect();
    Select("Zentrale");
    EXPECT_EQ(Name(view.GetConnectedTroviBox()), "Zentrale");
    // Call names are the form's bound name, a colon and the recorded method, here "calibration"
    // and "reset".
    EXPECT_EQ(calls.Count("calibration:reset"), 1);
    EXPECT_EQ(calls.Count("config:update"), 1);

    // RS485 at address 2: the device information comes from the sub-device the router reaches
    // there, which names the device after its host.
    Select("Z\xE4hler");
    // After this selection the item carries the new name, and the old label "Zähler" finds nothing
    // any more.
    EXPECT_EQ(SettingsReadAddresses(), std::vector<int>{2});
    EXPECT_EQ(Name(view.GetConnectedTroviBox()), "zaehler-2");
    EXPECT_EQ(Project().GetTreeCtrl().GetItemText(ItemWithLabel(Project(), "zaehler-2")), "zaehler-2");

    // A sibling is not switched to while a sub-device is the device; the router first.
    Select("Aussen");
    EXPECT_EQ(Name(view.GetConnectedTroviBox()), "zaehler-2");
    Select("Zentrale");
    EXPECT_EQ(Name(view.GetConnectedTroviBox()), "Zentrale");
    // The same item twice does the work once.
    const int echoes = calls.Count("view:echo");
    // The count is compared with the one taken just before, since the earlier selections have left
    // echoes in the same list.
    Select("Zentrale");
    EXPECT_EQ(calls.Count("view:echo"), echoes);

    // Below a sub-device: shown, never switched to.
    Select("Tiefer");
    // "Tiefer" hangs under "Aussen", two levels below the router, so the device stays the router
    // selected before it.
    EXPECT_EQ(Name(view.GetConnectedTroviBox()), "Zentrale");
}

TEST_F(ProjectSelectionTest, AFailedEchoResetsTheSubAddressAndKeepsTheDevice) {
    Connect();
    Select("Zentrale");
    // The view double returns this field from IsEcho, so the failure comes from the double and not
    // from the simulator.
    view.echo = FALSE;
    apptest::LogCapture log;
    Select("Aussen");
    // The list covers the whole test: selecting the router asked for no echo, and "Aussen" asked
    // for the one counted.
    EXPECT_EQ(calls.Count("view:echo"), 1);
    EXPECT_EQ(Name(view.GetConnectedTroviBox()), "Zentrale");
    EXPECT_NE(log.Lines().find("CVARDOProjectTreeView::OnSelchanged - device with subaddress 5 is not connected"),
              std::string::npos)
        << log.Lines();
    // The next request goes to the router itself.
    CComPtr<IDeviceInfo> info;
    // Reading the IP settings sends a network settings request, whose frame address shows where
    // the sub-address now points. The single 0 also proves that the failed selection read no
    // settings at address 5.
    ASSERT_EQ(doc.m_pConnection->GetIPSettings(&info), S_OK);
    EXPECT_EQ(SettingsReadAddresses(), std::vector<int>{0});
}

TEST_F(ProjectSelectionTest, RemovingTheConnectedRouterDisconnectsFirstAndTheSaveKeepsTheRemoval) {
    Connect();
    Select("Zentrale");
    ModalResponder responder;
    CString question;
    // The answer must be queued before the command, because Command returns only after the handler
    // and its dialog are done.
    treetest::ExpectQuestion(responder, IDOK, question);
    Command(Project(), ID_VARDO_CLEAR);
    EXPECT_EQ(question, "Soll das Ger\xE4t wirklich entfernt werden?");
    EXPECT_FALSE(doc.m_pConnection) << "disconnected";
    EXPECT_EQ(ItemWithLabel(Project(), "Zentrale"), nullptr);
    // The building counted 5 devices. The router takes "Zähler", "Aussen" and "Tiefer" with it,
    // which leaves "Heizung" and a count of 1.
    EXPECT_NE(ItemWithLabel(Project(), "Turnhalle: 1 Ger\xE4t"), nullptr) << Outline(Project());
    ASSERT_TRUE(doc.SaveAll());
    std::ifstream file(workspacePath);
    std::stringstream text;
    text << file.rdbuf();
    EXPECT_EQ(text.str().find("Zentrale"), std::string::npos);
    // Finding the remaining router rules out that the name above is missing merely because the
    // file is empty or could not be read.
    EXPECT_NE(text.str().find("Heizung"), std::string::npos);
}

TEST_F(ProjectSelectionTest, TheRemoveAllQuestionOfARouterIsTheBuildingsAndTakesItsSubDevices) {
    Select("Zentrale");
    ModalResponder responder;
    CString question;
    treetest::ExpectQuestion(responder, IDOK, question);
    EXPECT_TRUE(Enabled(Project(), ID_VARDO_CLEAR_ALL));
    Command(Project(), ID_VARDO_CLEAR_ALL);
    EXPECT_EQ(question, "Wollen Sie wirklich alle Ger\xE4ten entfernen?");
    EXPECT_EQ(ItemWithLabel(Project(), "Aussen"), nullptr);
    // Of the 5 devices the router's three sub-devices go, nested "Tiefer" included, and the two
    // routers stay.
    EXPECT_NE(ItemWithLabel(Project(), "Turnhalle: 2 Ger\xE4t"), nullptr) << Outline(Project());
    EXPECT_FALSE(Enabled(Project(), ID_VARDO_CLEAR_ALL)) << "a router without children";
}

TEST_F(ProjectSelectionTest, ARenameThroughThePropertiesIsSavedAndReadBack) {
    CString schoolLabel = "Schule: 2 Geb\xE4ude";
    Select(schoolLabel);
    ModalResponder responder;
    // The steps run inside the dialog that the properties command opens: the new name is typed
    // first, then OK is sent to close it.
    responder.ExpectDriven(ModalKind::Dialog, [](HWND dialog) {
        doctest::TypeInto(dialog, IDC_VARDO_PROJECT_NAME, "Gymnasium");
        ::SendMessage(dialog, WM_COMMAND, IDOK, 0);
    });
    Command(Project(), ID_VARDO_TREE_PROPERTIES);
    EXPECT_NE(ItemWithLabel(Project(), "Gymnasium: 2 Geb\xE4ude"), nullptr) << Outline(Project());
    ASSERT_TRUE(doc.SaveAll());
    // Dropping the workspace in memory means that the label found after Open comes from the saved
    // file.
    doc.RemoveWorkSpace();
    app.SetWorkspaceFileName(workspacePath.c_str());
    ASSERT_TRUE(doc.Open());
    EXPECT_NE(ItemWithLabel(Project(), "Gymnasium: 2 Geb\xE4ude"), nullptr) << Outline(Project());
}

TEST_F(ProjectSelectionTest, TheRoutersMenuShowsItsSearchAndNewDeviceCommandsDisabled) {
    Select("Zentrale");
    EXPECT_FALSE(Enabled(Project(), ID_VARDO_NEW_TCPIP_DEVICE));
    EXPECT_FALSE(Enabled(Project(), ID_VARDO_SEARCH_TCPIP_DEVICES));
    EXPECT_TRUE(Enabled(Project(), ID_VARDO_TREE_CONNECTION));
    EXPECT_FALSE(Enabled(Project(), ID_VARDO_ROUTER_READ_PROGRAMS)) << "not connected";
    // With a building selected, the command for a new device is open while the one for a new
    // building is not, as buildings belong to a project.
    Select("Aula: 1 Ger\xE4t");
    EXPECT_TRUE(Enabled(Project(), ID_VARDO_NEW_DEVICE));
    EXPECT_FALSE(Enabled(Project(), ID_VARDO_NEW_BUILDING));
}

} // namespace
