// The whole program over the serial Ethernet gateway: the program starts with the setup
// assistant, which on its detailed path makes a workspace with a device reached through the
// modem simulator serving TCP (the gateway), switches the device's relay 2 on for the start and
// saves the standard program in it; the frame then opens that workspace, connects to the device
// from the project tree through the gateway and reads it out. The folder
// whole-program-flow-gateway keeps the workspace the assistant wrote and the device's request log.
#include "E2eProgram.h"
#include "UserHands.h"

#include "ApiCoreHandlers.h"
#include "AssistantDrivers.h"
#include "DeviceHandlers.h"
#include "KnownDevice.h"
#include "LinkPeer.h"
#include "ModelTestSupport.h"
#include "RouterState.h"

#include "afxwin/testing/ModalResponder.h"
#include "afxwin/testing/WindowTesting.h"
#include "app/document/CVARDOManagerDoc.h"
#include "app/model/CVARDOConnection.h"
#include "app/model/CVARDOTroviBox.h"
#include "app/model/CVARDOWorkSpace.h"
#include "app/programs/CVARDOWorkTableCollection.h"
#include "app/ui/Resource.h"
#include "app/ui/assistant/CVARDOAppAssistantDlg.h"
#include "app/ui/assistant/CVARDOEditProgrammingPropPage.h"
#include "app/ui/assistant/CVARDOEditRelayPropPage.h"
#include "app/ui/frame/CMainFrame.h"
#include "app/ui/programview/CVARDOManagerView.h"
#include "app/ui/trees/CVARDOProjectTreeView.h"
#include "win/Clock.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace {

using afxwin::ModalKind;
using namespace assistanttest;

constexpr const char* kFirmware = "TB3;V2.5.17;Hersteller;4711;RF;SP";
// One value in four places: the simulator's admin password, the text typed into the assistant, the
// value expected in the connection record, and the plain text that must not turn up in any file of
// the flow folder.
constexpr const char* kGatewayPassword = "Tor-Geheim-5";
constexpr std::uint16_t kLoginRequest = 98;
constexpr std::uint16_t kNetworkRead = 122;
constexpr std::uint16_t kRouterRead = 130;
constexpr std::uint16_t kProgramNamesRead = 514;
// Used both as the key of the record seeded in SetUp and as the code of the request that changes
// it. The seed is 01 00; with relay 2 switched on as well the request carries 03 00.
constexpr std::uint16_t kStartStates = 420;
constexpr std::uint16_t kProgramNames = 414;
constexpr std::uint16_t kSaveProgramsInDevice = 17;

// Empties the folder of an earlier run, so that the files checked at the end come from this one.
// Creating the subfolder "workspace" creates the folder above it too.
std::string FlowFolder() {
    const std::filesystem::path folder(ZUK_ARTEFACT_DIR);
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder / "workspace");
    return folder.string();
}

// Callers note the number of requests before an action and pass it as `from`, which cuts out what
// came since. With 40 requests noted and 43 now, the codes at 40, 41 and 42 come back; with
// nothing new the result is empty.
std::vector<std::uint16_t> CodesOf(const std::vector<sim::SimFrame>& requests, std::size_t from) {
    std::vector<std::uint16_t> codes;
    for (std::size_t index = from; index < requests.size(); ++index)
        codes.push_back(requests[index].code);
    return codes;
}

// The fields of the file's connection record of TYPE SERIAL, by tag; empty without one.
std::map<std::string, std::string> SerialRecordOf(const std::string& path) {
    const modeltest::ParsedFile parsed = modeltest::ParseIndependently(path);
    EXPECT_TRUE(parsed.ok) << path;
    std::map<std::string, std::string> fields;
    // The attributes are keyed by element path, and the same path finds the element's children. A
    // connection without a TYPE attribute is passed over like one of another type. If several
    // serial records existed, their fields would merge, the later text winning for the same tag.
    for (const auto& [element, attributes] : parsed.attributes) {
        const auto type = attributes.find("TYPE");
        if (element.find("/CONNECTION[") == std::string::npos || type == attributes.end() || type->second != "SERIAL")
            continue;
        const auto children = parsed.children.find(element);
        if (children != parsed.children.end())
            for (const auto& [tag, text] : children->second)
                fields[tag] = text;
    }
    return fields;
}

// Puts three parties together: the program under test, the device simulator with its request log,
// and a modem peer that passes serial traffic over TCP to that simulator. Tests act through the
// program's windows and then judge the result by the simulator's log, the modem's commands and the
// saved file.
class GatewayFlow : public ::testing::Test {
protected:
    void SetUp() override {
        // The scale is a static setting that outlasts the fixture, so TearDown puts it back to 1.0
        // for the tests that follow in the same process.
        win::Clock::SetScale(20.0);
        installed = sim::InstallDeviceHandlers(device);
        sim::SetTextRecord(device, sim::kFirmwareRecord, kFirmware);
        sim::SetTextRecord(device, sim::kAdminPassword, kGatewayPassword);
        // Records are changed through WithState and before the device starts, so the first request
        // already meets the full state. The start states 01 00 leave relay 2 off, which
        // SwitchRelay2On relies on when it expects "Aus".
        device.WithState([](sim::DeviceState& state) {
            state.records[kStartStates] = sim::Bytes{0x01, 0x00};
            state.records[sim::kNetworkSettingsRecord] =
                sim::EncodeNetworkSettings(assistanttest::SimNetworkSettings());
        });
        // The device runs before the search peer and the gateway that lead to it; TearDown stops
        // them in the opposite order.
        ASSERT_TRUE(device.Start());
        AnswerSearches(searchPeer);
        ASSERT_TRUE(gateway.Start());
    }
    void TearDown() override {
        gateway.Stop();
        searchPeer.Stop();
        device.Stop();
        win::Clock::SetScale(1.0);
    }

    // The detailed path from "Ausführlich" to "Fertigstellen".
    void DriveAssistant(CVARDOAppAssistantDlg& dialog) {
        // The workspace goes into the subfolder, apart from the copy, the log and the other
        // results that the test puts into the folder itself.
        StartNewWorkspace(dialog, "Torweg", (folder + "/workspace").c_str());
        Click(dialog, IDC_VARDO_ASSISTANT_NEXT);
        Type(dialog, IDC_VARDO_PROJECT_NAME, "Projekt Tor");
        Click(dialog, IDC_VARDO_ASSISTANT_NEXT);
        Type(dialog, IDC_VARDO_BUILDING_NAME, "Haus T");
        Click(dialog, IDC_VARDO_ASSISTANT_NEXT);
        // The device is found by the search under its simulated name. The way to reach it is
        // chosen afterwards, on the device page.
        SearchAndPick(dialog, kSimName);
        Click(dialog, IDC_VARDO_ASSISTANT_NEXT);
        ASSERT_EQ(ClassOf(dialog.GetSheet().GetActivePage()), "CVARDODevicePropPage");
        // Choice 4 has to lead to the serial connection page, which the assertion after the next
        // click confirms before any gateway field is typed.
        ChooseKind(dialog, 4);
        Click(dialog, IDC_VARDO_ASSISTANT_NEXT);
        ASSERT_EQ(ClassOf(dialog.GetSheet().GetActivePage()), "CVARDOConnectionSerialPropPage");
        // The address comes from the running peer, so the fields typed here and the values
        // compared later in the record and the file have one source.
        const sim::LinkAddress& at = gateway.Address();
        Type(dialog, IDC_VARDO_CONNECT_GATEWAY_ADDRESS, at.ip.c_str());
        Type(dialog, IDC_VARDO_CONNECT_GATEWAY_PORT, at.port.c_str());
        Type(dialog, IDC_VARDO_CONNECT_GATEWAY_PHONE, at.phone.c_str());
        Type(dialog, IDC_VARDO_CONNECT_GATEWAY_PASSWORD, kGatewayPassword);
        Click(dialog, IDC_VARDO_ASSISTANT_NEXT);
        ASSERT_EQ(ClassOf(dialog.GetSheet().GetActivePage()), "CVARDODeviceInfoPropPage");
        // "TB3" is the first field of the firmware text stored in the simulator, so seeing it here
        // shows that the assistant has read the device through the gateway.
        EXPECT_EQ(TextOf(dialog.GetSheet().GetActivePage(), IDC_VARDO_INFO_TYPE), "TB3");
        afxwin::testing::SaveScreenshot(dialog.m_hWnd, "CVARDODeviceInfoPropPage-gateway");
        NextUntil(dialog, "CVARDOEditRelayPropPage");
        SwitchRelay2On(dialog);
        NextUntil(dialog, "CVARDOEditProgrammingPropPage");
        SaveStandardProgram(dialog);
        // The click on OK brings up the summary as a modal dialog and does not return until it is
        // closed, so its answer has to be registered first.
        responder.ExpectDriven(ModalKind::Dialog,
                               [](HWND summary) { ::SendMessage(summary, WM_COMMAND, MAKELONG(IDOK, BN_CLICKED), 0); });
        Click(dialog, IDOK);
    }
    // Rows and columns count from zero: row 1 is relay 2 and column 1 its state, in a list of two
    // relays. Apply becomes available through the change and goes grey again once it has been
    // carried out, which is how the test knows that the change was taken.
    void SwitchRelay2On(CVARDOAppAssistantDlg& dialog) {
        auto* relays = dynamic_cast<CVARDOEditRelayPropPage*>(dialog.GetSheet().GetActivePage());
        ASSERT_NE(relays, nullptr);
        ASSERT_EQ(relays->m_listCtrl.GetItemCount(), 2);
        EXPECT_EQ(relays->m_listCtrl.GetItemText(1, 1), "Aus");
        ChooseInCell(dialog, *relays, 1, 1, "Ein");
        afxwin::testing::SaveScreenshot(dialog.m_hWnd, "CVARDOEditRelayPropPage-gateway");
        ASSERT_TRUE(Enabled(dialog, IDC_VARDO_ASSISTANT_APPLY));
        Click(dialog, IDC_VARDO_ASSISTANT_APPLY);
        EXPECT_FALSE(Enabled(dialog, IDC_VARDO_ASSISTANT_APPLY)) << "applied";
    }
    void SaveStandardProgram(CVARDOAppAssistantDlg& dialog) {
        auto* programming = dynamic_cast<CVARDOEditProgrammingPropPage*>(dialog.GetSheet().GetActivePage());
        ASSERT_NE(programming, nullptr);
        EXPECT_EQ(programming->m_listCtrl.GetItemCount(), 32) << "the standard program";
        // Counted right before the button is pressed, so that program names sent by an earlier
        // step cannot satisfy the check.
        const std::size_t before = device.Requests().size();
        e2e::PressToolButton(*programming, e2e::kTestProgramsTip);
        const std::vector<std::uint16_t> tested = CodesOf(device.Requests(), before);
        EXPECT_NE(std::find(tested.begin(), tested.end(), kProgramNames), tested.end()) << "the programs were sent";
        // The question belongs to the save button, so its answer is registered after the test
        // button has done its work. \xE4 is the letter ä in the single-byte code page of the
        // window texts.
        ExpectMessage(responder, "Programme im Ger\xE4t speichern", IDOK);
        // A fresh count, which separates the save request from those that the test button caused.
        const std::size_t beforeSave = device.Requests().size();
        e2e::PressToolButton(*programming, e2e::kSaveProgramsTip);
        const std::vector<std::uint16_t> saved = CodesOf(device.Requests(), beforeSave);
        EXPECT_NE(std::find(saved.begin(), saved.end(), kSaveProgramsInDevice), saved.end()) << "saved in the device";
    }

    // Selects the device in the project tree and connects with the menu bar's item; the
    // connection chooser comes up with the device's record and is accepted.
    void ConnectFromTree(CMainFrame& frame, const CString& deviceId) {
        CVARDOProjectTreeView* tree = frame.GetNetworkTreeView();
        ASSERT_NE(tree, nullptr);
        ASSERT_TRUE(tree->SelectDevicesWithId(deviceId));
        // Registered before the menu item is chosen, since the chooser is modal and would
        // otherwise hold up the call.
        responder.ExpectDriven(ModalKind::Dialog, [](HWND chooser) {
            afxwin::testing::SaveScreenshot(chooser, "CVARDOChoiceConnectionDlg-gateway");
            ::SendMessage(chooser, WM_COMMAND, MAKELONG(IDOK, BN_CLICKED), 0);
        });
        e2e::ChooseItem(&frame, e2e::kConnectionItem);
    }

    // First, so that the peers and the device server read and write the program's own store.
    e2e::E2eProgram program;
    // Members are built in this order: the folder is emptied before anything writes to it, and
    // device exists before gateway, whose initialiser takes it. Destruction runs the other way, so
    // the gateway goes before the device.
    std::string folder = FlowFolder();
    sim::DeviceSimulator device;
    sim::InstalledDevice installed;
    sim::SearchPeer searchPeer;
    sim::LinkPeer gateway{sim::LinkKind::SerialViaTcp, device};
    afxwin::testing::ModalResponder responder;
};

TEST_F(GatewayFlow, TheAssistantSetsUpADeviceBehindTheGatewayThatTheFrameConnectsAndReadsOut) {
    // The call comes back after InitInstance, with the assistant already closed, so everything
    // below sees the finished workspace. The 60000 ms bound the assistant's part.
    ASSERT_TRUE(program.StartWithAssistant(
        responder, [&](CVARDOAppAssistantDlg& assistant) { DriveAssistant(assistant); }, 60000))
        << program.StartLines();
    CMainFrame* frame = program.Frame();
    ASSERT_NE(frame, nullptr);
    CVARDOManagerDoc* doc = program.app.GetDocument();
    ASSERT_NE(doc, nullptr);
    ASSERT_NE(doc->GetWorkSpace(), nullptr) << program.StartLines();
    const std::string written(program.app.GetWorkspaceFileName().GetString());
    ASSERT_TRUE(std::filesystem::exists(written)) << written;
    // The copy holds the file as the assistant left it. The checks at the end read this copy, so
    // nothing the frame saves later can influence them.
    std::filesystem::copy_file(written, folder + "/assistant.tbq", std::filesystem::copy_options::overwrite_existing);
    // Marks the border between the assistant's requests and the frame's.
    const std::size_t afterAssistant = device.Requests().size();

    // The device of the workspace, with the gateway's record.
    const NYXAutoRelease<CVARDOTroviBox> stored = doc->GetWorkSpace()->GetDeviceWithMac(kSimMac);
    ASSERT_NE(stored.get(), nullptr);
    const CString deviceId = stored->GetId();
    const sim::LinkAddress& at = gateway.Address();
    const CVARDOConnection& record = *stored->GetConnection();
    EXPECT_EQ(record.GetType(), "SERIAL");
    EXPECT_EQ(std::string(record.GetIp()), at.ip);
    EXPECT_EQ(std::string(record.GetPort()), at.port);
    EXPECT_EQ(std::string(record.GetTelephone()), at.phone);
    EXPECT_EQ(record.GetPassword(), kGatewayPassword);

    ConnectFromTree(*frame, deviceId);
    // Choosing the item does not have to complete the connection, so messages are run until the
    // document reports it or the time is up.
    ASSERT_TRUE(afxwin::testing::RunUntil([doc] { return doc->IsDeviceConnected() == 1; }, 60000))
        << "connected through the gateway";
    EXPECT_EQ(doc->GetRightOfAccess(), 2) << "the admin password's right";
    // A device in service holds its settings: written through the gateway as a settings tool does.
    ASSERT_EQ(devicereadout::WriteKnownConfiguration(device, *doc), "");
    // Counted after the known configuration is written, so that requests from that step are not
    // mistaken for the read-out's.
    const std::size_t beforeReadout = device.Requests().size();
    e2e::ChooseItem(frame, e2e::kReadAllItem);
    ASSERT_NE(frame->GetProgramsView(), nullptr);
    ASSERT_TRUE(afxwin::testing::RunUntil(
        [frame] {
            // The box is fetched anew on each pass and may still be null, so both its presence and
            // the completed read-out are awaited.
            const NYXAutoRelease<CVARDOTroviBox> readOut = frame->GetProgramsView()->GetConnectedTroviBox();
            return readOut.get() != nullptr && readOut->IsReadComplete();
        },
        60000));
    const NYXAutoRelease<CVARDOTroviBox> connected = frame->GetProgramsView()->GetConnectedTroviBox();
    // The standard program the assistant saved came back with the read-out.
    ASSERT_NE(connected->GetWorkTableCollection(), nullptr);
    // One program with 32 entries, the same 32 that the assistant's programming page listed before
    // the save.
    EXPECT_EQ(connected->GetWorkTableCollection()->GetProgramCount(), 1);
    EXPECT_EQ(connected->GetWorkTableCollection()->CountEntries(), 32);
    afxwin::testing::SaveScreenshot(frame->GetSafeHwnd(), "frame-read-out");
    // The disconnect asks whether the programs read go; they stay.
    ExpectMessage(responder, "Die Verbindung wurde beendet", IDCANCEL);
    // The same menu item that connected now disconnects, as the state awaited next shows.
    e2e::ChooseItem(frame, e2e::kConnectionItem);
    EXPECT_TRUE(afxwin::testing::RunUntil([doc] { return doc->IsDeviceConnected() == 0; }, 60000));
    // Written before the remaining checks, so the log is there to look at even when one of them
    // fails.
    sim::WriteRequestLog(folder + "/requests.tsv", device.Requests());

    // The log: relay 2 on for the start, the assistant's log-in and a second one through the
    // gateway, with the read-out after it.
    const std::vector<sim::SimFrame> requests = device.Requests();
    // Code and payload must match in the same request. A request 420 that still carried the seeded
    // 01 00 would not count.
    const auto starts = std::find_if(requests.begin(), requests.end(), [](const sim::SimFrame& request) {
        return request.code == kStartStates && request.payload == sim::Bytes{0x03, 0x00};
    });
    EXPECT_NE(starts, requests.end()) << "420 with 03 00";
    const std::vector<std::uint16_t> codes = CodesOf(requests, 0);
    EXPECT_EQ(std::count(codes.begin(), codes.end(), kLoginRequest), 2) << "the assistant's log-in and the frame's";
    // The total of two log-ins does not tell when they happened; this slice shows that at least
    // one came after the assistant had finished.
    const std::vector<std::uint16_t> sinceAssistant = CodesOf(requests, afterAssistant);
    EXPECT_NE(std::find(sinceAssistant.begin(), sinceAssistant.end(), kLoginRequest), sinceAssistant.end());
    const std::vector<std::uint16_t> readout = CodesOf(requests, beforeReadout);
    for (std::uint16_t read : {kNetworkRead, kRouterRead, kProgramNamesRead})
        EXPECT_NE(std::find(readout.begin(), readout.end(), read), readout.end()) << "the read-out asks " << read;
    const std::vector<std::string> dialled = gateway.Modem()->Commands();
    // Each call begins with the dial command ATD followed by the number, so two such commands mean
    // that the assistant and the frame each dialled, and that neither went round the modem.
    EXPECT_EQ(std::count(dialled.begin(), dialled.end(), "ATD" + at.phone), 2) << "both calls went through the gateway";

    // The workspace file, read by an independent parser, holds the gateway's record with the
    // password enciphered.
    EXPECT_TRUE(modeltest::XmllintAccepts(folder + "/assistant.tbq"));
    const std::map<std::string, std::string> serial = SerialRecordOf(folder + "/assistant.tbq");
    // Stops here when no serial record was found, because at() below throws on a missing tag.
    ASSERT_FALSE(serial.empty()) << "no CONNECTION of TYPE SERIAL";
    EXPECT_EQ(serial.at("IP"), at.ip);
    EXPECT_EQ(serial.at("PORT"), at.port);
    EXPECT_EQ(serial.at("TELEPHONE"), at.phone);
    EXPECT_FALSE(serial.at("PASSWORD").empty());
    // Walks the subfolders too and runs after the request log was written, so the workspace, its
    // copy and the log are all searched for the plain password.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        if (entry.is_regular_file())
            EXPECT_EQ(ReadFile(entry.path().string()).find(kGatewayPassword), std::string::npos) << entry.path();

    // The window goes first, as End expects. End then captures the lines of ExitInstance alone, so
    // an ERROR found there belongs to the shutdown.
    ASSERT_TRUE(frame->DestroyWindow());
    std::string endLines;
    program.End(endLines);
    EXPECT_EQ(endLines.find("ERROR"), std::string::npos) << endLines;
}

} // namespace
