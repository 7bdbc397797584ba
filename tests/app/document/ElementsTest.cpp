// Creating, editing and deleting workspace elements: default names and their counters, the
// 255-device limits, parent links, and what a deletion takes with it.
#include "DocumentTestSupport.h"

#include "afxwin/dialogs/CColorDialog.h"
#include "afxwin/controls/ListViewCodes.h"
#include "afxwin/dialogs/CPropertySheet.h"
#include "afxwin/testing/ModalResponder.h"
#include "afxwin/window/CWnd.h"
#include "app/model/CVARDOBuilding.h"
#include "app/records/CVARDOChannel.h"
#include "app/model/CVARDOConfigurationCollection.h"
#include "app/model/CVARDOProject.h"
#include "app/model/CVARDOSubTroviboxCollection.h"
#include "app/model/CVARDOTcpIp.h"
#include "app/model/CVARDOWorkSpace.h"
#include "app/programs/CVARDONetworkAttribute.h"
#include "app/programs/CVARDOProgram.h"
#include "app/ui/Resource.h"

#include <fstream>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

using afxwin::ModalKind;
using afxwin::testing::ModalResponder;
using apptest::G;
using doctest::ItemText;
using doctest::TestProgram;
using doctest::TypeInto;
using Device = NYXAutoRelease<CVARDOTroviBox>;

void SetMac(const Device& device, const char* mac) {
    // A new device already has its configuration collection and TCP/IP settings, so this works
    // before the device joins a building.
    device->GetConfigurationCollection()->GetTcpIp()->SetMacAddress(mac);
}

// A program of the device with one channel of that ID.
CVARDOChannel* AddChannel(CVARDOTroviBox& device, const char* programId, const CString& channelId) {
    // Nothing here deletes the program or the channel, as they are handed on to the device. The
    // pointer returned lets a test fill in the channel after it has joined.
    auto* program = new CVARDOProgram();
    program->SetId(programId);
    auto* channel = new CVARDOChannel();
    channel->SetId(channelId);
    program->AddChannel(channel);
    // An EXPECT and not an ASSERT, because gtest's ASSERT macros return without a value and this
    // function returns the channel.
    EXPECT_TRUE(device.AddChannelsProgram(program));
    return channel;
}

// The page that the new-element sheet shows.
CPropertyPage* ActivePage(HWND window) {
    // The responder hands over a plain window handle. If it does not belong to a property sheet,
    // the cast gives null and so does this function, which is why callers assert the page before
    // using it.
    auto* sheet = dynamic_cast<CPropertySheet*>(CWnd::FromHandle(window));
    return sheet != nullptr ? sheet->GetActivePage() : nullptr;
}

// The new-project page's option button clicked, and its type list's item clicked, as the
// controls tell the page.
void ClickOption(CPropertyPage& page, int id) {
    // The low word carries the control's ID and the high word the notification code. The message
    // goes straight to the page, so the page's own handler has to react to it.
    page.SendMessage(WM_COMMAND, static_cast<WPARAM>((BN_CLICKED << 16) | id),
                     reinterpret_cast<LPARAM>(::GetDlgItem(page.m_hWnd, id)));
}

void ChooseProjectType(CPropertyPage& page, int item) {
    // SendMessage returns only after the page has handled the notification, so the structure may
    // live on the stack. The item counts from 0.
    NMITEMACTIVATE click{};
    click.hdr.hwndFrom = ::GetDlgItem(page.m_hWnd, IDC_VARDO_PROJECT_TYPE_LIST);
    click.hdr.idFrom = IDC_VARDO_PROJECT_TYPE_LIST;
    click.hdr.code = NM_CLICK;
    click.iItem = item;
    page.SendMessage(WM_NOTIFY, IDC_VARDO_PROJECT_TYPE_LIST, reinterpret_cast<LPARAM>(&click));
}

// Answers the next dialog: checks what it shows, types into it, and presses OK.
void AnswerDialog(ModalResponder& responder, std::vector<std::pair<int, CString>> shown,
                  std::vector<std::pair<int, CString>> typed) {
    // The lists are captured by value because the lambda runs when the dialog opens, after this
    // function has returned.
    responder.ExpectDriven(ModalKind::Dialog, [shown, typed](HWND dialog) {
        // Checked before anything is typed, since a control may be in both lists: a building's
        // name is expected to be empty and then gets "Halle 1".
        for (const auto& [id, text] : shown)
            EXPECT_EQ(ItemText(dialog, id), text) << "control " << id;
        for (const auto& [id, text] : typed)
            TypeInto(dialog, id, text);
        ::SendMessage(dialog, WM_COMMAND, IDOK, 0);
    });
}

// Each test starts with an unmodified workspace that holds one project with one building with one
// router. A test that takes the workspace out of the document puts it back at its end or deletes
// it itself, so that it is not left without a holder.
class ElementsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Initializes the document first and answers its user dialog, so the responders of the
        // tests see only the dialogs of the elements.
        program.Start();
        // The new-element pages ask the application for the tree, which registers itself.
        program.app.SetProjectTreeView(&program.frame.projectTree);
        workspace = new CVARDOWorkSpace();
        program.doc.m_pWorkSpace = workspace;
        project = new CVARDOProject();
        workspace->AddProject(project);
        building = new CVARDOBuilding();
        // Parent links are plain IDs that are set separately from joining the collection, so both
        // steps are needed for a complete tree.
        building->SetParentId(project->GetId());
        project->AddBuilding(building);
        router = Device(new CVARDOTroviBox());
        // GetCountDeviceRouter counts devices by this element name; a device without it joins the
        // building but does not raise the count.
        router->SetElementName("DEVICE_ROUTER");
        building->AddDevice(router);
        // Must come after the tree is built, so that IsModified later reports only what the test
        // itself did.
        workspace->SetModified(FALSE);
    }
    // The device names of the building's routers, in position order.
    std::vector<std::string> RouterNames() const {
        std::vector<std::string> names;
        for (int i = 0; i < building->GetCountDeviceRouter(); ++i)
            names.push_back(building->GetDeviceWithPos(i)->GetName().GetString());
        return names;
    }

    TestProgram program;
    // These plain pointers are good only while the document keeps the elements. A test that
    // deletes one copies its ID first.
    CVARDOWorkSpace* workspace = nullptr;
    CVARDOProject* project = nullptr;
    CVARDOBuilding* building = nullptr;
    // The handle keeps the device alive after the document has removed it from the building, so
    // its ID can still be asked for.
    Device router;
};

TEST_F(ElementsTest, NewRoutersAreNamedByACounterThatACancelUsesUp) {
    struct Step {
        const char* parentType;
        INT_PTR answer;
        int counterAfter;
        size_t routersAfter;
    };
    // The fixture's router makes the count start at 1. The first OK gives counter 1 and two
    // routers, the cancel raises the counter to 2 but adds nothing, and the next OK names its
    // device with 3. "ROUTER" is no parent type for a new router, so neither number moves.
    const Step steps[] = {
        {"BUILDING", IDOK, 1, 2}, {"building", IDCANCEL, 2, 2}, {"Building", IDOK, 3, 3}, {"ROUTER", IDOK, 3, 3}};
    for (const Step& step : steps) {
        ModalResponder responder;
        // For "ROUTER" no answer is scripted, because no dialog may open.
        if (std::string(step.parentType) != "ROUTER")
            responder.Expect(ModalKind::Dialog, step.answer);
        program.doc.NewElementFromParent(building->GetId(), step.parentType);
        EXPECT_EQ(program.doc.m_nDeviceCounter, step.counterAfter) << step.parentType;
        EXPECT_EQ(static_cast<size_t>(building->GetCountDeviceRouter()), step.routersAfter) << step.parentType;
    }
    // The names are searched for and not compared by position; number 2 was used up by the
    // cancelled dialog.
    const std::vector<std::string> names = RouterNames();
    EXPECT_NE(std::find(names.begin(), names.end(), "Davovizadeva_1"), names.end());
    EXPECT_NE(std::find(names.begin(), names.end(), "Davovizadeva_3"), names.end());
    const Device made = building->GetDeviceWithPos(1);
    EXPECT_EQ(made->GetParentId(), building->GetId());
    // A new device takes its default name as its host name as well.
    EXPECT_EQ(made->GetConfigurationCollection()->GetTcpIp()->GetHostName(), made->GetName());
    EXPECT_TRUE(workspace->IsModified());
    // One rebuild for each confirmed dialog, and none for the cancelled one or the refused parent
    // type.
    EXPECT_EQ(program.frame.projectTree.log.Count("UpdateTreeView"), 2);
}

TEST_F(ElementsTest, ABuildingTakesAt255RoutersAndRefusesTheNext) {
    // Filling up through AddDevice asks no names. With the fixture's router already there, 253
    // devices are added.
    while (building->GetCountDeviceRouter() < 254) {
        Device device(new CVARDOTroviBox());
        // Without this element name the router count would not rise and the loop would not end.
        device->SetElementName("DEVICE_ROUTER");
        building->AddDevice(device);
    }
    {
        ModalResponder responder;
        responder.Expect(ModalKind::Dialog, IDOK);
        program.doc.NewElementFromParent(building->GetId(), "BUILDING");
    }
    EXPECT_EQ(building->GetCountDeviceRouter(), 255);
    ModalResponder responder;
    // At this level the name is asked first and the limit is checked afterwards, so a dialog comes
    // before the message box.
    responder.Expect(ModalKind::Dialog, IDOK);
    // \xe4 is the single-byte code of the letter ä; the escape ends before the "t", which is no
    // hexadecimal digit.
    responder.ExpectMessageBox(IDOK, "maximal 255 Ger\xe4te");
    program.doc.NewElementFromParent(building->GetId(), "BUILDING");
    EXPECT_EQ(building->GetCountDeviceRouter(), 255);
}

TEST_F(ElementsTest, DevicesBelowARouterGetTheirKindsNameElementAndAttribute) {
    struct Kind {
        // A pointer to the creating method lets one loop drive both kinds through the same steps.
        void (CVARDOManagerDoc::*create)(CString, CString);
        const char* name;
        const char* elementName;
        const char* attributeType;
    };
    const Kind kinds[] = {
        {&CVARDOManagerDoc::NewDeviceViaTcpIpFromParent, "Davovizadeva_TCP/IP_1", "DEVICE_VIA_TCPIP", "TCP/IP"},
        {&CVARDOManagerDoc::NewDeviceViaRs485FromParent, "Davovizadeva_RS485_1", "DEVICE_VIA_RS485", "RS485"},
    };
    for (const Kind& kind : kinds) {
        ModalResponder responder;
        responder.Expect(ModalKind::Dialog, IDOK);
        (program.doc.*kind.create)(router->GetId(), "device_router");
    }
    // Each kind has a counter of its own, so both devices get the number 1.
    EXPECT_EQ(program.doc.m_nTcpIpDeviceCounter, 1);
    EXPECT_EQ(program.doc.m_nRs485DeviceCounter, 1);
    std::vector<std::string> found;
    router->GetSubTroviboxCollection()->ForEachDevice([&](const Device& device) {
        found.push_back(std::string(device->GetName()) + "|" + device->GetType().GetString() + "|" +
                        device->GetNetworkAttribute()->GetType().GetString() + "|" + device->GetParentId().GetString());
    });
    // Sorted so that the test does not depend on the order in which the collection is walked;
    // "RS485" sorts before "TCP/IP".
    std::sort(found.begin(), found.end());
    const std::string parent = router->GetId().GetString();
    EXPECT_EQ(found, (std::vector<std::string>{"Davovizadeva_RS485_1|DEVICE_VIA_RS485|RS485|" + parent,
                                               "Davovizadeva_TCP/IP_1|DEVICE_VIA_TCPIP|TCP/IP|" + parent}));

    // Another parent type asks nothing; an unknown router is logged.
    ModalResponder none;
    program.doc.NewDeviceViaTcpIpFromParent(router->GetId(), "BUILDING");
    apptest::LogCapture log;
    // The router is looked up before a name is made up: no dialog opens, and the TCP/IP counter
    // stays at 1.
    program.doc.NewDeviceViaTcpIpFromParent("no-such-router", "DEVICE_ROUTER");
    EXPECT_NE(log.Lines().find("CVARDOManagerDoc::NewDeviceViaTcpIpFromParent - Failed to get trovibox with ID: "
                               "no-such-router"),
              std::string::npos);
    EXPECT_EQ(program.doc.m_nTcpIpDeviceCounter, 1);
}

TEST_F(ElementsTest, ARouterWith255DevicesBelowRefusesAnotherBeforeAskingItsName) {
    // AddSubTrovibox is called directly, so no names are asked and the counter of default names
    // stays at 0.
    for (int i = 0; i < 255; ++i)
        router->AddSubTrovibox(Device(new CVARDOTroviBox()));
    ModalResponder responder;
    // Only the message box is scripted. Unlike a full building, a full router is noticed before
    // the name dialog and before the counter moves.
    responder.ExpectMessageBox(IDOK, "maximal 255");
    program.doc.NewDeviceViaTcpIpFromParent(router->GetId(), "DEVICE_ROUTER");
    EXPECT_EQ(router->GetSubTroviboxCollection()->GetCountDevices(), 255);
    EXPECT_EQ(program.doc.m_nTcpIpDeviceCounter, 0);
}

TEST_F(ElementsTest, AddingAFoundDeviceChecksDeviceWorkspaceAndParent) {
    struct Case {
        bool device;
        bool workspace;
        const char* buildingId;
        BOOL result;
        const char* log;
    };
    const CString id = building->GetId();
    // Each of the first three rows has one thing wrong, so its log text names the check that
    // stopped it. The row that succeeds comes last and also leaves the workspace set in the
    // document again.
    const Case cases[] = {
        {false, true, id, FALSE, "CVARDOManagerDoc::AddTroviBoxToSelectedBuilding - Invalid device"},
        {true, false, id, FALSE, "CVARDOManagerDoc::AddTroviBoxToSelectedBuilding - Invalid workspace"},
        {true, true, "nowhere", FALSE,
         "CVARDOManagerDoc::AddTroviBoxToSelectedBuilding - Failed to get building with Id: nowhere"},
        {true, true, id, TRUE, nullptr},
    };
    for (const Case& c : cases) {
        Device device(c.device ? new CVARDOTroviBox() : nullptr);
        program.doc.m_pWorkSpace = c.workspace ? workspace : nullptr;
        apptest::LogCapture log;
        EXPECT_EQ(program.doc.AddTroviBoxToSelectedBuilding(c.buildingId, device), c.result);
        const std::string lines = log.Lines();
        if (c.log != nullptr) {
            EXPECT_NE(lines.find(c.log), std::string::npos) << c.log;
        }
    }
    // The last case did add a device, but that device has no router element name, so the count
    // stays at the fixture's one router.
    EXPECT_EQ(building->GetCountDeviceRouter(), 1) << "a found device keeps its own element name";
    EXPECT_TRUE(workspace->IsModified());
    EXPECT_EQ(program.frame.projectTree.log.Count("UpdateTreeView"), 0) << "the caller rebuilds the tree";
}

TEST_F(ElementsTest, RemovingTheConnectedDeviceDisconnectsItAndAnotherDoesNot) {
    Device other(new CVARDOTroviBox());
    other->SetElementName("DEVICE_ROUTER");
    building->AddDevice(other);
    SetMac(router, "00:11:22:AA:BB:CC");
    SetMac(other, "00:11:22:AA:BB:DD");
    // A separate object that shares only the router's MAC address, written in lower case. The
    // document must recognise the connected device by that address, without regard to case, and
    // not by the object itself.
    Device connected(new CVARDOTroviBox());
    SetMac(connected, "00:11:22:aa:bb:cc");
    program.view.SetConnectedTroviBox(connected);
    // The flag is set by hand, as no real connection is needed to see whether a removal clears it.
    program.doc.m_bConnected = true;

    // The other device's address differs only in its last byte, which is enough to keep the
    // connection and the sheet.
    EXPECT_TRUE(program.doc.RemoveDeviceWithId(other->GetId()));
    EXPECT_TRUE(program.doc.m_bConnected);
    EXPECT_EQ(program.view.emptied, 0);

    EXPECT_TRUE(program.doc.RemoveDeviceWithId(router->GetId()));
    EXPECT_FALSE(program.doc.m_bConnected);
    EXPECT_EQ(program.view.GetConnectedTroviBox().get(), nullptr);
    EXPECT_EQ(program.view.emptied, 1);
    EXPECT_EQ(building->GetCountDeviceRouter(), 0);
    EXPECT_FALSE(program.doc.RemoveDeviceWithId(router->GetId())) << "gone already";
}

TEST_F(ElementsTest, DeletingTheWorkspaceRemovesItsFile) {
    apptest::TempFolder folder("delete-workspace");
    const std::string path = folder.Path("gone.tbq");
    std::ofstream(path) << "<Device_Manager/>";
    // The document learns which file to delete from the application's workspace file name, so it
    // must be set before the deletion.
    program.app.SetWorkspaceFileName(path.c_str());
    EXPECT_FALSE(program.doc.deleteWorkSpaceWithId("another-id"));
    EXPECT_EQ(access(path.c_str(), F_OK), 0);
    // IDs are compared without regard to case. MakeLower changes its string in place, hence the
    // copy. The fixture's workspace pointer is not used after this call.
    EXPECT_TRUE(program.doc.deleteWorkSpaceWithId(CString(workspace->GetId()).MakeLower()));
    EXPECT_NE(access(path.c_str(), F_OK), 0);
    EXPECT_EQ(program.doc.GetWorkSpace(), nullptr);
    EXPECT_EQ(program.app.GetWorkspaceFileName(), "");
    EXPECT_FALSE(program.doc.deleteProjectWithId("any")) << "no workspace";
}

TEST_F(ElementsTest, PropertiesOfAMissingElementChangeNothingAndAConfirmedDialogMarksModified) {
    {
        // A responder without expectations stands for "no dialog may open".
        ModalResponder none;
        program.doc.EditSelectedElementProperty("deleted", "PROJECT");
        program.doc.EditSelectedElementProperty("deleted", "DEVICE_ROUTER");
    }
    EXPECT_FALSE(workspace->IsModified());
    {
        ModalResponder responder;
        responder.Expect(ModalKind::Dialog, IDCANCEL);
        program.doc.EditSelectedElementProperty(project->GetId(), "project");
    }
    EXPECT_FALSE(workspace->IsModified());
    ModalResponder responder;
    responder.Expect(ModalKind::Dialog, IDOK);
    // Nothing is typed, yet the workspace counts as modified: OK alone sets the mark, while the
    // tree is rebuilt only when the name has changed.
    program.doc.EditSelectedElementProperty(project->GetId(), "project");
    EXPECT_TRUE(workspace->IsModified());
    EXPECT_EQ(program.frame.projectTree.log.Count("UpdateTreeView"), 0) << "the name stayed";
}

TEST_F(ElementsTest, ANewWorkspaceFromTheProjectPageHoldsThatProjectAndKeepsThePath) {
    // Taken out of the document before it is deleted, so that the document does not hold a
    // dangling pointer. The fixture's project and building pointers must not be used after this
    // either.
    program.doc.m_pWorkSpace = nullptr;
    delete workspace;
    apptest::TempFolder folder("new-workspace");
    doctest::SetProfile("WorkSpacePath", folder.Path().c_str());
    // With nothing selected in the tree, the page offers a new workspace by itself, which the
    // dialog's check below relies on.
    program.frame.projectTree.selected = FALSE;
    ModalResponder responder;
    responder.ExpectDriven(ModalKind::Dialog, [](HWND window) {
        CPropertyPage* page = ActivePage(window);
        ASSERT_NE(page, nullptr);
        page->GetDlgItem(IDC_VARDO_PROJECT_NAME)->SetWindowText("Schulhaus");
        page->GetDlgItem(IDC_VARDO_PROJECT_DESCRIPTION)->SetWindowText("Neubau");
        EXPECT_EQ(page->IsDlgButtonChecked(IDC_VARDO_NEW_WORKSPACE), BST_CHECKED) << "nothing selected";
        ::SendMessage(window, WM_COMMAND, IDOK, 0);
    });
    // With no workspace there is no parent to name; empty texts lead to the new-project page.
    program.doc.NewElementFromParent("", "");
    CVARDOWorkSpace* made = program.doc.GetWorkSpace();
    ASSERT_NE(made, nullptr);
    // The workspace takes over the name and description typed for its first project.
    EXPECT_EQ(made->GetName(), "Schulhaus");
    EXPECT_EQ(made->GetDescription(), "Neubau");
    ASSERT_EQ(made->GetCountProjects(), 1);
    EXPECT_EQ(made->GetProjectWithPos(0)->GetName(), "Schulhaus");
    EXPECT_EQ(made->GetProjectWithPos(0)->GetParentId(), made->GetId());
    EXPECT_TRUE(made->IsModified());
    EXPECT_EQ(doctest::Profile("WorkSpacePath"), folder.Path());
}

TEST_F(ElementsTest, AChannelsColourIsEditedWithItsDeviceShownAndTheChartRedrawsIt) {
    router->SetName("Zentrale");
    SetMac(router, "00:0A:14:1E:28:32");
    // A channel's ID joins the device's ID, the program's ID and the channel's own number with
    // "::". The dialog shows only the last part, 7.
    const CString id = router->GetId() + "::3::7";
    CVARDOChannel* channel = AddChannel(*router.get(), "3", id);
    channel->SetName("Vorlauf");
    channel->SetUnit(G("°C"));
    // Colours hold red in the lowest byte: 255 is pure red, and the 65280 chosen below (255 times
    // 256) is pure green.
    channel->SetColor(255);
    {
        ModalResponder responder;
        responder.ExpectDriven(ModalKind::Dialog, [&](HWND dialog) {
            const std::vector<std::pair<int, CString>> shown{{IDC_VARDO_CHANNEL_DEVICE, "Zentrale"},
                                                             {IDC_VARDO_CHANNEL_MAC, "00:0A:14:1E:28:32"},
                                                             {IDC_VARDO_CHANNEL_ID, "7"},
                                                             {IDC_VARDO_CHANNEL_NAME, "Vorlauf"},
                                                             {IDC_VARDO_CHANNEL_UNIT, G("°C")}};
            for (const auto& [item, text] : shown)
                EXPECT_EQ(ItemText(dialog, item), text) << "control " << item;
            // The colour dialog opens from within the running dialog, so its answer has to be
            // queued here, before the button is clicked.
            responder.Expect(ModalKind::ColorDialog, CColorDialog::Chosen(65280));
            ::SendMessage(dialog, WM_COMMAND, MAKELONG(IDC_VARDO_CHANNEL_COLOUR, BN_CLICKED),
                          reinterpret_cast<LPARAM>(::GetDlgItem(dialog, IDC_VARDO_CHANNEL_COLOUR)));
            ::SendMessage(dialog, WM_COMMAND, IDOK, 0);
        });
        program.doc.EditSelectedElementProperty(id, "channel");
    }
    EXPECT_EQ(channel->GetColor(), 65280u);
    // The chart is asked to redraw just this channel, once.
    EXPECT_EQ(program.frame.chart.invalidated, (std::vector<std::string>{id.GetString()}));
    {
        ModalResponder responder;
        responder.ExpectDriven(ModalKind::Dialog, [&](HWND dialog) {
            // A colour is chosen here too, but the outer dialog is cancelled: the choice reaches
            // the channel only with OK.
            responder.Expect(ModalKind::ColorDialog, CColorDialog::Chosen(1));
            ::SendMessage(dialog, WM_COMMAND, MAKELONG(IDC_VARDO_CHANNEL_COLOUR, BN_CLICKED),
                          reinterpret_cast<LPARAM>(::GetDlgItem(dialog, IDC_VARDO_CHANNEL_COLOUR)));
            ::SendMessage(dialog, WM_COMMAND, IDCANCEL, 0);
        });
        program.doc.EditSelectedElementProperty(id, "CHANNEL");
    }
    EXPECT_EQ(channel->GetColor(), 65280u) << "cancelled";
    EXPECT_EQ(program.frame.chart.invalidated.size(), 1u);
    EXPECT_FALSE(workspace->IsModified()) << "a colour is no change of the workspace";
    EXPECT_EQ(program.frame.projectTree.log.Count("UpdateTreeView"), 0);
}

TEST_F(ElementsTest, AChannelThatIsMissingOrWhoseDeviceIsMissingOpensNoDialog) {
    // The channel does exist below the router, but the first part of its ID names a device that
    // does not. This reaches the second check, because the device is looked up by that part and
    // not by where the channel was found.
    AddChannel(*router.get(), "1", "ghost::1::2");
    struct Case {
        const char* id;
        const char* logged;
    };
    for (const Case& c :
         {Case{"nowhere::1::2", "CVARDOManagerDoc::EditSelectedElementProperty - Failed to get channel with Id: "
                                "nowhere::1::2"},
          Case{"ghost::1::2", "CVARDOManagerDoc::EditSelectedElementProperty - Failed to get device with Id: ghost"}}) {
        ModalResponder none;
        apptest::LogCapture log;
        program.doc.EditSelectedElementProperty(c.id, "CHANNEL");
        EXPECT_NE(log.Lines().find(c.logged), std::string::npos) << c.id;
    }
    EXPECT_TRUE(program.frame.chart.invalidated.empty());
    EXPECT_FALSE(workspace->IsModified());
}

TEST_F(ElementsTest, TheSubDeviceDialogShowsTheAttributeAndChangesNothing) {
    Device below(new CVARDOTroviBox());
    below->SetElementName("DEVICE_VIA_TCPIP");
    below->SetName("Davovizadeva_TCP/IP_1");
    below->GetNetworkAttribute()->SetType("TCP/IP");
    ASSERT_TRUE(program.doc.AddSubtroviBoxToSelectedRouter(router->GetId(), below));
    EXPECT_EQ(below->GetNetworkAttribute()->GetId(), "1") << "the router numbers its devices";
    // Set after the device has joined, because joining gives it the number 1 and would overwrite
    // an earlier one. Two digits that differ from the default show that the dialog reads the
    // attribute.
    below->GetNetworkAttribute()->SetId("12");
    // Clears what the preparation may have marked, so the check at the end speaks for the dialog
    // alone.
    workspace->SetModified(FALSE);
    ModalResponder responder;
    responder.ExpectDriven(ModalKind::Dialog, [](HWND dialog) {
        EXPECT_EQ(ItemText(dialog, IDC_VARDO_NETWORK_CONNECTION), "TCP/IP");
        EXPECT_EQ(ItemText(dialog, IDC_VARDO_NETWORK_DEVICE_NUMBER), "12");
        ::SendMessage(dialog, WM_COMMAND, IDCANCEL, 0); // "Beenden"
    });
    program.doc.EditSelectedElementProperty(below->GetId(), "device_via_tcpip");
    EXPECT_EQ(below->GetName(), "Davovizadeva_TCP/IP_1");
    EXPECT_EQ(below->GetNetworkAttribute()->GetId(), "12");
    EXPECT_FALSE(workspace->IsModified());
}

TEST_F(ElementsTest, ANewProjectJoinsTheWorkspaceWithTheBuildingAskedFor) {
    ModalResponder responder;
    // Two dialogs follow each other: the sheet for the project, then the one for its building.
    // Their answers are queued in that order.
    responder.ExpectDriven(ModalKind::Dialog, [](HWND window) {
        CPropertyPage* page = ActivePage(window);
        ASSERT_NE(page, nullptr);
        // The controls are children of the page and not of the sheet, so the page's handle is
        // needed.
        TypeInto(page->m_hWnd, IDC_VARDO_PROJECT_NAME, "Sporthalle");
        TypeInto(page->m_hWnd, IDC_VARDO_PROJECT_DESCRIPTION, "Anbau");
        // Chooses to join the open workspace; otherwise the project would not be added to the one
        // checked below.
        ClickOption(*page, IDC_VARDO_ADD_TO_ACTIVE);
        // Rows count from 0, so this is the second type in the list.
        ChooseProjectType(*page, 1);
        ::SendMessage(window, WM_COMMAND, IDOK, 0);
    });
    AnswerDialog(responder, {{IDC_VARDO_BUILDING_NAME, ""}},
                 {{IDC_VARDO_BUILDING_NAME, "Halle 1"}, {IDC_VARDO_BUILDING_TOWN, G("Zürich")}});
    program.doc.NewElementFromParent(workspace->GetId(), "workspace");
    ASSERT_EQ(workspace->GetCountProjects(), 2);
    // The new project is told apart from the fixture's by its pointer, so its position does not
    // matter.
    CVARDOProject* made = workspace->GetProjectWithPos(0) == project ? workspace->GetProjectWithPos(1)
                                                                       : workspace->GetProjectWithPos(0);
    EXPECT_EQ(made->GetName(), "Sporthalle");
    EXPECT_EQ(made->GetDescription(), "Anbau");
    EXPECT_EQ(made->GetParentId(), workspace->GetId());
    ASSERT_EQ(made->GetCountBuildings(), 1);
    const CVARDOBuilding* hall = made->GetBuildingWithPos(0);
    EXPECT_EQ(hall->GetName(), "Halle 1");
    EXPECT_EQ(hall->GetTown(), G("Zürich"));
    EXPECT_EQ(hall->GetParentId(), made->GetId());
    EXPECT_TRUE(workspace->IsModified());
    // Project and building arrive together with a single rebuild of the tree.
    EXPECT_EQ(program.frame.projectTree.log.Count("UpdateTreeView"), 1);
}

TEST_F(ElementsTest, ANewProjectNeedsTheConfirmedPageAndAWorkspaceToJoin) {
    struct Case {
        bool addToActive;
        bool confirm;
        const char* what;
    };
    // Each row lacks one of the two things needed: the first confirms the sheet with no workspace
    // option checked, the second picks the active workspace but cancels.
    for (const Case& c : {Case{false, true, "neither a new nor the active workspace"},
                          Case{true, false, "the sheet cancelled"}}) {
        ModalResponder responder;
        // The case can be captured by reference because the dialog runs inside the call below,
        // within the same turn of the loop.
        responder.ExpectDriven(ModalKind::Dialog, [&c](HWND window) {
            CPropertyPage* page = ActivePage(window);
            ASSERT_NE(page, nullptr);
            TypeInto(page->m_hWnd, IDC_VARDO_PROJECT_NAME, "Sporthalle");
            if (c.addToActive)
                ClickOption(*page, IDC_VARDO_ADD_TO_ACTIVE);
            else
                page->CheckDlgButton(IDC_VARDO_NEW_WORKSPACE, BST_UNCHECKED);
            ::SendMessage(window, WM_COMMAND, c.confirm ? IDOK : IDCANCEL, 0);
        });
        program.doc.NewElementFromParent(workspace->GetId(), "WORKSPACE");
        EXPECT_EQ(workspace->GetCountProjects(), 1) << c.what;
    }
    EXPECT_FALSE(workspace->IsModified());
}

TEST_F(ElementsTest, ANewBuildingTakesTheDialogsAddressAndJoinsOnlyAProjectThatExists) {
    {
        ModalResponder responder;
        AnswerDialog(responder, {},
                     {{IDC_VARDO_BUILDING_NAME, "Turnhalle"},
                      {IDC_VARDO_BUILDING_DESCRIPTION, "Altbau"},
                      {IDC_VARDO_BUILDING_TOWN, "Basel"},
                      {IDC_VARDO_BUILDING_STREET, G("Schulstraße 4")},
                      {IDC_VARDO_BUILDING_STATE, "BS"},
                      {IDC_VARDO_BUILDING_POSTCODE, "4051"},
                      {IDC_VARDO_BUILDING_COUNTRY, "Schweiz"}});
        program.doc.NewElementFromParent(project->GetId(), "project");
    }
    ASSERT_EQ(project->GetCountBuildings(), 2);
    const CVARDOBuilding* made =
        project->GetBuildingWithPos(0) == building ? project->GetBuildingWithPos(1) : project->GetBuildingWithPos(0);
    // Comparing whole lists shows at once if two address fields were swapped.
    EXPECT_EQ((std::vector<CString>{made->GetName(), made->GetDescription(), made->GetTown(), made->GetStreet(),
                                    made->GetState(), made->GetPostcode(), made->GetCountry(), made->GetParentId()}),
              (std::vector<CString>{"Turnhalle", "Altbau", "Basel", G("Schulstraße 4"), "BS", "4051", "Schweiz",
                                    project->GetId()}));
    EXPECT_TRUE(workspace->IsModified());
    EXPECT_EQ(program.frame.projectTree.log.Count("UpdateTreeView"), 1);

    // The first part has marked the workspace, so the mark is cleared before the two attempts that
    // must leave no trace.
    workspace->SetModified(FALSE);
    {
        ModalResponder responder;
        responder.Expect(ModalKind::Dialog, IDCANCEL);
        program.doc.NewElementFromParent(project->GetId(), "PROJECT");
    }
    {
        ModalResponder responder;
        // The dialog opens and is confirmed even though the project is gone: the project is looked
        // up only afterwards, and the typed building is then dropped.
        AnswerDialog(responder, {}, {{IDC_VARDO_BUILDING_NAME, "Irgendwo"}});
        program.doc.NewElementFromParent("deleted-project", "PROJECT");
    }
    EXPECT_EQ(project->GetCountBuildings(), 2);
    EXPECT_FALSE(workspace->IsModified());
}

TEST_F(ElementsTest, DeletingABuildingTakesItsDevicesAndMarksTheWorkspace) {
    // Copied now, because the building must not be touched once the document has deleted it.
    const CString buildingId = building->GetId();
    const CString routerId = router->GetId();
    EXPECT_FALSE(program.doc.deleteBuildingWithId("no-such-building"));
    EXPECT_FALSE(workspace->IsModified());
    EXPECT_TRUE(program.doc.deleteBuildingWithId(buildingId));
    EXPECT_EQ(project->GetCountBuildings(), 0);
    EXPECT_EQ(workspace->GetBuildingWithId(buildingId), nullptr);
    // The fixture still holds the router, but the workspace no longer finds it.
    EXPECT_EQ(workspace->GetDeviceWithId(routerId).get(), nullptr);
    EXPECT_TRUE(workspace->IsModified());
    EXPECT_FALSE(program.doc.deleteBuildingWithId(buildingId)) << "gone already";
    program.doc.m_pWorkSpace = nullptr;
    EXPECT_FALSE(program.doc.deleteBuildingWithId(buildingId)) << "no workspace";
    // Put back so that the workspace has its holder again when the fixture is torn down.
    program.doc.m_pWorkSpace = workspace;
}

TEST_F(ElementsTest, ADevicesProgramsGoInTheWorkspaceOrElseInTheConnectedDevice) {
    Device other(new CVARDOTroviBox());
    building->AddDevice(other);
    // Both devices have a program with the ID 1, so a removal that went by program ID alone would
    // also hit the other device.
    AddChannel(*router.get(), "1", router->GetId() + "::1::1");
    AddChannel(*router.get(), "2", router->GetId() + "::2::1");
    AddChannel(*other.get(), "1", other->GetId() + "::1::1");

    // An unknown ID removes nothing, so it must not mark the workspace either.
    program.doc.RemoveFromDeviceWithIdAllPrograms("no-such-device");
    EXPECT_FALSE(workspace->IsModified());
    program.doc.RemoveFromDeviceWithIdAllPrograms(router->GetId());
    EXPECT_EQ(router->GetCountPrograms(), 0);
    EXPECT_EQ(other->GetCountPrograms(), 1);
    EXPECT_TRUE(workspace->IsModified());

    // Without a workspace only the connected device counts, its ID compared without case.
    program.doc.m_pWorkSpace = nullptr;
    program.view.SetConnectedTroviBox(other);
    // The ID must match even when only one device is connected; otherwise its programs stay.
    program.doc.RemoveFromDeviceWithIdAllPrograms("another-device");
    EXPECT_EQ(other->GetCountPrograms(), 1);
    program.doc.RemoveFromDeviceWithIdAllPrograms(CString(other->GetId()).MakeUpper());
    EXPECT_EQ(other->GetCountPrograms(), 0);
    program.doc.m_pWorkSpace = workspace;
}

} // namespace
