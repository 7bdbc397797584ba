// The OPC server tree with the OPC server program installed (the module of its name in the
// current folder): built from the workspace, changed by the search, by removals and activation;
// the configuration file it exports read back; the start refused on this system; the process
// check and the stop against child processes of the server's program name.
#include "TreeFixture.h"

#include "Wait.h"
#include "afxwin/testing/WindowTesting.h"
#include "afxwin/window/MoreUserCodes.h"
#include "app/records/CVARDOChannel.h"
#include "app/model/CVARDOWorkSpace.h"
#include "app/programs/CVARDONetwork.h"
#include "app/programs/CVARDONetworkAttribute.h"
#include "app/programs/CVARDONetworkCollection.h"
#include "app/programs/CVARDOOpcServerInfo.h"
#include "app/programs/CVARDOSubNetwork.h"
#include "app/ui/Resource.h"
#include "app/ui/frame/CVARDOOpcServerFrameWnd.h"
#include "app/ui/controls/CVARDOTabWnd.h"
#include "app/ui/views/CVARDOWorkSpaceView.h"
#include "win/Locale.h"
#include "win/Process.h"

#include <QApplication>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <functional>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

using afxwin::ModalKind;
using afxwin::testing::ModalResponder;
using treetest::TreeProgram;

// Hands the channel over as a raw heap pointer; the tests here pass it straight to AddChannel and
// never delete it. The kind decides the group the point is counted in below a network: two RELAY
// channels give the heading "Relais Item : 2". Program and position are the same for every point,
// as no test looks at them.
CVARDOChannel* NewChannel(const char* id, const char* name, int kind) {
    auto* channel = new CVARDOChannel();
    channel->SetId(id);
    channel->SetName(name);
    channel->SetChannelKind(kind);
    channel->SetProgramId("1");
    channel->SetProgramName("Heizkreis");
    channel->SetXPosition(0);
    channel->SetYPosition(0);
    return channel;
}

// Gives every test its own installation folder as working directory, an opened sample workspace
// and an OPC tree that is initialized but still empty; tests that need content call
// BuildFromWorkspace. Helper processes are recorded in children, so TearDown ends them even after
// a failed assertion.
class OpcTreeTest : public TreeProgram {
protected:
    void SetUp() override {
        // The working directory belongs to the whole test process, so it is remembered before the
        // chdir below and restored in TearDown. A failed ASSERT here skips the test body, but
        // TearDown still runs.
        ASSERT_NE(getcwd(previous, sizeof previous), nullptr);
        // A copy of the installation of the test's own: the export writes beside the module.
        fs::copy_file(fs::path(OPC_INSTALLED_DIR) / "VavOZEzuvev", fs::path(installed.Path()) / "VavOZEzuvev");
        // Has to come before Initialize, which finds the server module through the current folder.
        ASSERT_EQ(chdir(installed.Path().c_str()), 0);
        TreeProgram::SetUp();
        OpenWorkspace(treetest::SampleWorkspace());
        Opc().Initialize();
        ASSERT_TRUE(Opc().IsOpcInstalled());
    }
    // Ends the helper processes first, then the program, and leaves the installation folder last.
    // The folder object is a member and is destroyed only after this method, so the directory is
    // changed while it still exists.
    void TearDown() override {
        // SIGKILL cannot be ignored, so the blocking waitpid returns soon. It also collects the
        // child, so neither a zombie nor a process with the server's name is left for the next
        // test's process check.
        for (pid_t child : children) {
            ::kill(child, SIGKILL);
            ::waitpid(child, nullptr, 0);
        }
        TreeProgram::TearDown();
        EXPECT_EQ(chdir(previous), 0);
    }
    CVARDONetworkCollection& Collection() { return *doc.GetNetworkCollection(); }
    // The collection from the workspace, with data points on "Zentrale" and its sub-network "Aussen".
    void BuildFromWorkspace() {
        ASSERT_TRUE(Opc().UpdateTreeViewFromWorkSpace());
        // The collection takes over the workspace's ids, which is why an id read from the project
        // tree finds the network here.
        CVARDONetwork* central = Collection().GetNetworkWithId(IdOf("Zentrale"));
        ASSERT_NE(central, nullptr);
        // One standard, one program and two relay points: the counts 1, 1 and 2 that the outline,
        // removal and export tests rely on. A change here changes their expected texts as well.
        central->AddChannel(NewChannel("c-1", "Status", CVARDOChannel::STANDARD));
        central->AddChannel(NewChannel("c-2", "Leistung", CVARDOChannel::PROGRAM));
        central->AddChannel(NewChannel("c-3", "Relais 1", CVARDOChannel::RELAY));
        central->AddChannel(NewChannel("c-4", "Relais 2", CVARDOChannel::RELAY));
        // The key by which ReplaceNetwork recognizes this network in the search test.
        central->SetMac("00:11:22:33:44:55");
        CVARDOSubNetwork* outside = central->GetSubNetworkWithId(IdOf("Aussen"));
        ASSERT_NE(outside, nullptr);
        // A single-byte umlaut; the hex escape ends at the "h", which is no hex digit. The same
        // spelling is needed wherever the label is looked up.
        outside->AddChannel(NewChannel("s-1", "F\xFChler", CVARDOChannel::STANDARD));
        // The points above went into the model only; this call brings them into the tree.
        Opc().UpdateAll();
    }
    // Reads the id from the project tree, not from the OPC tree under test. Ids needed after a
    // network has been replaced or rekeyed are therefore fetched into a variable beforehand, or
    // asked for here by the project's label, not by the new one.
    CString IdOf(const char* label) { return Project().GetIDFromItem(ItemWithLabel(Project(), label)); }
    // The image starts as -1, so if nothing is written to it, the comparison with an expected
    // index fails instead of passing by chance. The image for the selected state is fetched
    // because the call demands it, and ignored.
    int Image(const char* label) {
        int image = -1, selected = -1;
        Opc().GetTreeCtrl().GetItemImage(ItemWithLabel(Opc(), label), image, selected);
        return image;
    }
    // A child that runs the system's sleep under the program file name `name`.
    pid_t StartProcess(const std::string& name) {
        // The server check goes by the executable's file name, so the sleep program is copied
        // under the wanted name instead of being started with a different argument. A second call
        // with the same name uses the existing copy.
        const fs::path program = fs::path(folder.Path()) / name;
        if (!fs::exists(program))
            fs::copy_file("/bin/sleep", program);
        // The child does nothing but exec. If that fails, _exit leaves without running the exit
        // handlers and buffered output inherited from the test program. The 600 seconds only bound
        // its life; the tests end it much earlier.
        const pid_t child = ::fork();
        if (child == 0) {
            ::execl(program.c_str(), name.c_str(), "600", static_cast<char*>(nullptr));
            ::_exit(127);
        }
        // Recorded before the wait, so that TearDown also ends a child that never reached its new
        // name.
        children.push_back(child);
        // Between fork and exec the child still carries the test program's name, and a Tick in
        // that gap would not see the server. After ten seconds the method returns anyway and the
        // caller's expectations decide.
        testsupport::WaitUntil([&] { return win::ProcessExecutableName(static_cast<DWORD>(child)) == name; },
                               std::chrono::seconds(10));
        return child;
    }
    // With WNOHANG, waitpid returns 0 while the child runs and its pid once it has ended, which
    // also collects it. Ask only once per child after it ended: a further waitpid gives -1, so a
    // second call would wait ten seconds and return false.
    bool Ended(pid_t child) {
        int status = 0;
        return testsupport::WaitUntil([&] { return ::waitpid(child, &status, WNOHANG) == child; },
                                      std::chrono::seconds(10));
    }
    // Delivers the timer message directly, so the server check has run when this returns and no
    // test waits for the real interval.
    void Tick() { Opc().SendMessage(WM_TIMER, ID_VARDO_OPC_SERVER_TIMER, 0); }

    char previous[4096] = {};
    // Current folder during the test and the place where the exported configuration appears. The
    // helper programs go into the base fixture's folder instead.
    apptest::TempFolder installed{"opc-installed"};
    std::vector<pid_t> children;
};

// Two spaces stand for one level. Below a network its own points sit under a heading per kind,
// while a sub-network's points hang directly below it; the removal and properties tests depend on
// this difference in depth.
TEST_F(OpcTreeTest, BuiltFromTheWorkspaceItShowsGroupsWithCountsSubNetworksByTypeAndDataPoints) {
    BuildFromWorkspace();
    const std::string outline = Outline(Opc());
    EXPECT_NE(outline.find("Netzwerke: \"Liegenschaften\"\n"), std::string::npos) << outline;
    EXPECT_NE(outline.find("  Zentrale\n"
                           "    Standard Item : 1\n"
                           "      Status\n"
                           "    Programm Item : 1\n"
                           "      Leistung\n"
                           "    Relais Item : 2\n"
                           "      Relais 1\n"
                           "      Relais 2\n"
                           "    Z\xE4hler\n"
                           "    Aussen\n"
                           "      F\xFChler\n"),
              std::string::npos)
        << outline;
    EXPECT_NE(outline.find("  Heizung\n"), std::string::npos);
    // Indexes into the tree's image list. Two sub-networks of the same parent get different images
    // because their type chooses it.
    EXPECT_EQ(Image("Z\xE4hler"), 6);
    EXPECT_EQ(Image("Aussen"), 4);
    EXPECT_EQ(Image("Status"), 8);
    EXPECT_EQ(Image("Relais Item : 2"), 19);
    EXPECT_EQ(Opc().GetNetworkWithId(IdOf("Zentrale"))->GetName(), "Zentrale");
}

TEST_F(OpcTreeTest, TheSearchAddsANetworkOnceAndReplacingByMacGivesTreeMapAndModelTheFoundId) {
    BuildFromWorkspace();
    // Taken before the search adds anything, so the check below does not depend on how many
    // networks the sample workspace holds.
    const int before = Collection().GetCount();
    auto* found = new CVARDONetwork();
    found->SetId("n-neu");
    found->SetName("Gefunden");
    found->SetMac("AA:BB:CC:00:00:01");
    Opc().AddNetworkFromSearch(found);
    EXPECT_NE(ItemWithLabel(Opc(), "Gefunden"), nullptr);
    auto* twin = new CVARDONetwork();
    twin->SetId("n-twin");
    twin->SetName("Zwilling");
    // The same MAC as above in lower case: the tree has to treat both spellings as one device.
    twin->SetMac("aa:bb:cc:00:00:01");
    Opc().AddNetworkFromSearch(twin);
    // Both objects are added to the collection, hence plus 2, although only the first gets a tree
    // item. The test must not delete either of them.
    EXPECT_EQ(Collection().GetCount(), before + 2) << "the collection keeps it";
    EXPECT_EQ(ItemWithLabel(Opc(), "Zwilling"), nullptr) << "the tree shows that MAC already";

    // A local object that only supplies the new id, name and MAC, unlike the two heap networks
    // above. Its MAC is the one BuildFromWorkspace gave "Zentrale", so that network is the one
    // replaced.
    CVARDONetwork device;
    device.SetId("n-gefunden");
    device.SetName("Zentrale neu");
    device.SetMac("00:11:22:33:44:55");
    const CString oldId = IdOf("Zentrale");
    ASSERT_TRUE(Opc().ReplaceNetwork(&device));
    HTREEITEM item = ItemWithLabel(Opc(), "Zentrale neu");
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(Opc().GetIDFromItem(item), "n-gefunden");
    // Tree lookup and collection must lead to the same object under the new id; a tree still
    // holding a separate one would show data the model no longer has.
    EXPECT_EQ(Opc().GetNetworkWithId("n-gefunden"), Collection().GetNetworkWithId("n-gefunden"));
    EXPECT_EQ(Opc().GetNetworkWithId(oldId), nullptr);
    // The item map is keyed by id, so the old key has to go along with the old id.
    EXPECT_EQ(Opc().GetMapItem(oldId), nullptr);

    // The network goes under its new id, from the tree and the model, once.
    Opc().SelectItem(item);
    // The answer must be registered before the command: the message box is modal, and Command
    // returns only after it has been closed. The question's text is filled in meanwhile and
    // therefore checked afterwards.
    ModalResponder responder;
    CString question;
    treetest::ExpectQuestion(responder, IDOK, question);
    Command(Opc(), ID_VARDO_CLEAR);
    EXPECT_EQ(question, "Soll das Netzwerk wirklich entfernt werden?");
    EXPECT_EQ(Collection().GetNetworkWithId("n-gefunden"), nullptr);
    EXPECT_EQ(ItemWithLabel(Opc(), "Zentrale neu"), nullptr);
}

// The two labels take different ways to their owner: "Relais 2" lies below a group heading and so
// two levels under its network, "F\xFChler" lies directly under its sub-network.
TEST_F(OpcTreeTest, DataPointsGoFromTheirGroupOrFromTheSubNetworkTheyHangBelow) {
    BuildFromWorkspace();
    CVARDONetwork* central = Collection().GetNetworkWithId(IdOf("Zentrale"));
    for (const char* label : {"Relais 2", "F\xFChler"}) {
        Opc().SelectItem(ItemWithLabel(Opc(), label));
        ModalResponder responder;
        CString question;
        treetest::ExpectQuestion(responder, IDOK, question);
        Command(Opc(), ID_VARDO_CLEAR);
        EXPECT_EQ(question, "Soll der Datenpunkt entfernt werden?");
        EXPECT_EQ(ItemWithLabel(Opc(), label), nullptr) << label;
    }
    // Two relay points less one. The heading carries the count in its text, so it has to be
    // rewritten and not just lose a child.
    EXPECT_EQ(central->GetCountRelayChannels(), 1);
    EXPECT_NE(ItemWithLabel(Opc(), "Relais Item : 1"), nullptr) << Outline(Opc());
    EXPECT_EQ(central->GetSubNetworkWithId(IdOf("Aussen"))->GetCountChannels(), 0)
        << "the sub-network's point is gone from the model too";
    // Brings the tree up to date from the model again, where a point removed only from the tree
    // would reappear.
    Opc().UpdateAll();
    EXPECT_EQ(ItemWithLabel(Opc(), "F\xFChler"), nullptr) << "and does not come back";
}

TEST_F(OpcTreeTest, TheFirstNewNetworkIsProposedAsNetzwerk1AndCreatesTheRootNamedNN) {
    // SetUp has opened a workspace, but the collection stays empty until the tree is built from
    // it. The numbering and the root's creation are tested from this state.
    ASSERT_EQ(Collection().GetCount(), 0);
    ModalResponder responder;
    CString proposed;
    // Runs while the dialog is open, the only time its controls can be read. OK is sent without
    // typing, so the proposal itself becomes the name.
    responder.ExpectDriven(ModalKind::Dialog, [&](HWND dialog) {
        proposed = doctest::ItemText(dialog, IDC_VARDO_TROVIBOX_NAME);
        ::SendMessage(dialog, WM_COMMAND, IDOK, 0);
    });
    Command(Opc(), ID_VARDO_OPC_NEW_NETWORK);
    EXPECT_EQ(proposed, "Netzwerk_1");
    EXPECT_EQ(Outline(Opc()), "Netzwerke: \"NN\"\n  Netzwerk_1\n");
    // The proposal is read before it is overwritten: with "Netzwerk_1" present it is "Netzwerk_2",
    // yet the tree gets the typed "Kessel".
    responder.ExpectDriven(ModalKind::Dialog, [&](HWND dialog) {
        proposed = doctest::ItemText(dialog, IDC_VARDO_TROVIBOX_NAME);
        doctest::TypeInto(dialog, IDC_VARDO_TROVIBOX_NAME, "Kessel");
        ::SendMessage(dialog, WM_COMMAND, IDOK, 0);
    });
    Command(Opc(), ID_VARDO_OPC_NEW_NETWORK);
    EXPECT_EQ(proposed, "Netzwerk_2");
    EXPECT_EQ(Outline(Opc()), "Netzwerke: \"NN\"\n  Netzwerk_1\n  Kessel\n");
    EXPECT_EQ(Collection().GetCount(), 2);
}

TEST_F(OpcTreeTest, ActivatingANetworkShowsItsStateInTheImage) {
    BuildFromWorkspace();
    Opc().SelectItem(ItemWithLabel(Opc(), "Heizung"));
    CVARDONetwork* heating = Opc().GetNetworkWithId(IdOf("Heizung"));
    // The initial state is not assumed. The command runs twice, so both directions are passed
    // through and both images, 3 for active and 10 for inactive, are checked whichever came first.
    const int active = heating->IsActive();
    Command(Opc(), ID_VARDO_OPC_NETWORK_ACTIVE);
    EXPECT_NE(heating->IsActive(), active);
    EXPECT_EQ(Image("Heizung"), heating->IsActive() ? 3 : 10);
    Command(Opc(), ID_VARDO_OPC_NETWORK_ACTIVE);
    EXPECT_EQ(Image("Heizung"), heating->IsActive() ? 3 : 10);
    // The connected device's network, deactivated.
    view.ConnectedUnit().SetDevice(doc.GetWorkSpace()->GetDeviceWithId(IdOf("Heizung")));
    // Makes sure the network is active, so that the next command is certain to deactivate it. An
    // inactive network of the connected device then shows 12 instead of the 10 expected above.
    if (!heating->IsActive())
        Command(Opc(), ID_VARDO_OPC_NETWORK_ACTIVE);
    Command(Opc(), ID_VARDO_OPC_NETWORK_ACTIVE);
    EXPECT_EQ(Image("Heizung"), 12);
}

TEST_F(OpcTreeTest, TheExportWritesAConfigurationFileThatTheReaderReadsBack) {
    BuildFromWorkspace();
    Collection().GetNetworkWithId(IdOf("Zentrale"))->SetActive(1);
    // The export is invoked with the root selected, and the enabled check below holds for that
    // selection.
    Opc().SelectItem(Opc().GetRootItem());
    EXPECT_TRUE(Enabled(Opc(), ID_VARDO_OPC_EXPORT));
    ModalResponder responder;
    CString question;
    treetest::ExpectQuestion(responder, IDOK, question);
    Command(Opc(), ID_VARDO_OPC_EXPORT);
    EXPECT_EQ(question, "Wollen Sie wirklich die OPC Serverstruktur exportieren?");
    const std::string path = installed.Path("VavOZEzuvev.config.xml");
    ASSERT_TRUE(fs::exists(path));
    // A new, empty collection: whatever is found in it can only come from the file.
    CVARDONetworkCollection read;
    ASSERT_TRUE(read.OpenFromOpcConfigFile(path.c_str()));
    CVARDONetwork* central = read.GetNetworkWithId(IdOf("Zentrale"));
    ASSERT_NE(central, nullptr);
    EXPECT_EQ(central->GetName(), "Zentrale");
    EXPECT_EQ(central->GetCountRelayChannels(), 2);
    EXPECT_EQ(central->GetCountStandardChannels(), 1);
    fs::remove(path);
}

// Reads a control's current text while the dialog is open; the returned string is a copy.
CString TextIn(HWND dialog, int id) {
    CString text;
    CWnd::FromHandle(::GetDlgItem(dialog, id))->GetWindowText(text);
    return text;
}

// The data point's properties: what was typed counts after "Beenden", the dialog's only button,
// and the exported configuration file holds the rates with the period of 100 sampling rates.
TEST_F(OpcTreeTest, TheChannelPropertiesAreStoredAfterBeendenAndReachTheExportedFile) {
    BuildFromWorkspace();
    Collection().GetNetworkWithId(IdOf("Zentrale"))->SetActive(1);
    ASSERT_TRUE(Opc().SelectItem(ItemWithLabel(Opc(), "Status")));
    EXPECT_TRUE(Enabled(Opc(), ID_VARDO_OPC_CHANNEL_PROPERTIES));
    ModalResponder responder;
    // The texts are checked before anything is typed, so they show what the dialog loaded from the
    // model. The 100 is the scan rate of a channel on which none was set.
    responder.ExpectDriven(ModalKind::Dialog, [](HWND dialog) {
        EXPECT_EQ(TextIn(dialog, IDC_VARDO_OPC_NETWORK_NAME), "Zentrale");
        EXPECT_EQ(TextIn(dialog, IDC_VARDO_CHANNEL_NAME), "Status");
        EXPECT_EQ(TextIn(dialog, IDC_VARDO_OPC_SCAN_RATE), "100");
        CWnd::FromHandle(::GetDlgItem(dialog, IDC_VARDO_OPC_SCAN_RATE))->SetWindowText("250");
        CWnd::FromHandle(::GetDlgItem(dialog, IDC_VARDO_OPC_SAMPLING_RATE))->SetWindowText("500");
        ::SendMessage(dialog, WM_COMMAND, IDCANCEL, 0); // "Beenden"
    });
    Command(Opc(), ID_VARDO_OPC_CHANNEL_PROPERTIES);
    CVARDOChannel* channel = Collection().GetNetworkWithId(IdOf("Zentrale"))->GetChannelWithId("c-1");
    ASSERT_NE(channel, nullptr);
    EXPECT_EQ(channel->GetScanRate(), 250);
    EXPECT_EQ(channel->GetSamplingRate(), 500);
    // Follows from the sampling rate alone: 500 * 100 = 50000. The scan rate of 250 would give
    // 25000.
    EXPECT_EQ(channel->GetPeriod(), 50000);

    // The data point is still selected from the properties command, so the selection moves to the
    // root for the export.
    Opc().SelectItem(Opc().GetRootItem());
    CString question;
    treetest::ExpectQuestion(responder, IDOK, question);
    Command(Opc(), ID_VARDO_OPC_EXPORT);
    const std::string path = installed.Path("VavOZEzuvev.config.xml");
    ASSERT_TRUE(fs::exists(path));
    CVARDONetworkCollection read;
    ASSERT_TRUE(read.OpenFromOpcConfigFile(path.c_str()));
    CVARDOChannel* exported = read.GetNetworkWithId(IdOf("Zentrale"))->GetChannelWithId("c-1");
    ASSERT_NE(exported, nullptr);
    EXPECT_EQ(exported->GetScanRate(), 250);
    EXPECT_EQ(exported->GetSamplingRate(), 500);
    EXPECT_EQ(exported->GetPeriod(), 50000);
    // An independent reader sees the one value element with both attributes.
    std::string counted;
    // Counts elements of any name, so the check does not depend on the file's element names. The
    // double quotes are for the shell, the single quotes inside them for XPath.
    const std::string command =
        "xmllint --xpath \"count(//*[@SamplingRate='500' and @Period='50000'])\" '" + path + "'";
    // If xmllint cannot be run, nothing arrives through the pipe, counted stays empty and the
    // expectation below fails; substr(0, 1) is valid on an empty string.
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[64] = {};
        while (fgets(buffer, sizeof buffer, pipe) != nullptr)
            counted += buffer;
        pclose(pipe);
    }
    EXPECT_EQ(counted.substr(0, 1), "1") << counted;
    fs::remove(path);
}

// The properties of a data point whose tree item the model does not match open nothing and say
// which step found nothing: its network, its sub-network or the point itself.
TEST_F(OpcTreeTest, ThePropertiesOfADataPointTheModelLacksLogTheStepThatFailed) {
    BuildFromWorkspace();
    // The tree item of the point's network or sub-network keyed apart from the model.
    const auto rekey = [&](const char* label, const CString& id) {
        return [=] { Opc().SetNewItemID(ItemWithLabel(Opc(), label), id); };
    };
    const CString centralId = IdOf("Zentrale"), outsideId = IdOf("Aussen");
    // Each row breaks one step of the lookup. With "Zentrale" keyed as "gone" the network is
    // missing; with "Aussen" rekeyed the network is found but not the sub-network; "c-9" is none
    // of the points c-1 to c-4, so only the last step fails.
    const struct {
        const char* label;
        std::function<void()> lose, restore;
        CString line;
    } cases[] = {
        {"Status", rekey("Zentrale", "gone"), rekey("Zentrale", centralId), "Failed to get network with ID: gone"},
        {"F\xFChler", rekey("Aussen", "gone"), rekey("Aussen", outsideId), "Failed to get subnetwork with ID: gone"},
        {"Status", rekey("Status", "c-9"), rekey("Status", "c-1"), "Failed to get selected channel"},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(Opc().SelectItem(ItemWithLabel(Opc(), c.label))) << c.label;
        c.lose();
        // Starts after the rekeying, so it holds only what the command logs.
        apptest::LogCapture log;
        ModalResponder responder; // a dialog that opened would be unexpected
        Command(Opc(), ID_VARDO_OPC_CHANNEL_PROPERTIES);
        EXPECT_NE(
            log.Lines().find(std::string("CVARDOOpcServerTreeView::OnOpcChannelProperty - ") + c.line.GetString()),
            std::string::npos)
            << log.Lines();
        // The rows share one tree. Without this, the third row would already fail at the network
        // and log the first row's line.
        c.restore();
    }
}

// The choice of data points learns which points the network already exports from the tree: every
// point one level below the network's children, by id with its label.
TEST_F(OpcTreeTest, TheNetworksExportedPointsAreReadFromTheTreeById) {
    BuildFromWorkspace();
    CMapStringToString ids;
    // A leftover entry shows that the map is emptied before it is filled: otherwise the count
    // would be 6 instead of 5.
    ids.SetAt("old", "old");
    ASSERT_TRUE(Opc().GetFromSelectedNetworkAllChannelId(ItemWithLabel(Opc(), "Zentrale"), ids));
    const std::pair<const char*, const char*> expected[] = {
        {"c-1", "Status"}, {"c-2", "Leistung"}, {"c-3", "Relais 1"}, {"c-4", "Relais 2"}, {"s-1", "F\xFChler"}};
    EXPECT_EQ(ids.GetCount(), static_cast<INT_PTR>(std::size(expected)));
    for (const auto& [id, label] : expected) {
        CString found;
        EXPECT_TRUE(ids.Lookup(id, found)) << id;
        EXPECT_EQ(found, label) << id;
    }
    apptest::LogCapture log;
    // Without a network item the call fails but still empties the map, so a caller does not go on
    // with the five ids of the previous call.
    EXPECT_FALSE(Opc().GetFromSelectedNetworkAllChannelId(nullptr, ids));
    EXPECT_EQ(ids.GetCount(), 0);
    EXPECT_NE(log.Lines().find("CVARDOOpcServerTreeView::GetFromSelectedNetworkAllChannelId - Invalid network"),
              std::string::npos);
}

// The networks root renamed through its properties: the collection and the root item take the
// name.
TEST_F(OpcTreeTest, RenamingTheNetworksRootNamesTheCollectionAndTheRootItem) {
    BuildFromWorkspace();
    ASSERT_TRUE(Opc().SelectItem(Opc().GetRootItem()));
    ModalResponder responder;
    responder.ExpectDriven(ModalKind::Dialog, [](HWND dialog) {
        CWnd::FromHandle(::GetDlgItem(dialog, IDC_VARDO_NETWORKS_NAME))->SetWindowText("Anlage");
        ::SendMessage(dialog, WM_COMMAND, IDOK, 0);
    });
    Command(Opc(), ID_VARDO_NETWORK_PROPERTIES);
    EXPECT_EQ(Collection().GetName(), "Anlage");
    // The root's text is put together from a fixed prefix and the collection's name in quotes, so
    // a rename has to change both places.
    EXPECT_EQ(Opc().GetTreeCtrl().GetItemText(Opc().GetRootItem()), "Netzwerke: \"Anlage\"");
}

// "Aktualisieren ..." on a router's data point group: the interval goes into the network's
// attribute after OK only.
TEST_F(OpcTreeTest, TheUpdateIntervalIsStoredInTheNetworkAttributeAfterOk) {
    BuildFromWorkspace();
    CVARDONetwork* central = Collection().GetNetworkWithId(IdOf("Zentrale"));
    // Set beforehand so that the dialog has a known value to preselect.
    central->GetNetworkAttribute()->SetUpdateNetworkVariables(60);
    // Found by position: the first child of "Zentrale" is the heading of its standard points, as
    // the outline test shows.
    HTREEITEM group = Opc().GetTreeCtrl().GetChildItem(ItemWithLabel(Opc(), "Zentrale"));
    ASSERT_NE(group, nullptr);
    ASSERT_TRUE(Opc().SelectItem(group));
    // Cancel comes first on purpose. It leaves 60 stored, so the second round again opens with
    // entry 5 selected; after OK that would no longer hold.
    for (const auto& [answer, stored] : {std::pair{IDCANCEL, 60L}, std::pair{IDOK, 300L}}) {
        ModalResponder responder;
        // The value is copied under its own name because capturing a structured binding directly
        // is not allowed before C++20.
        responder.ExpectDriven(ModalKind::Dialog, [answer = answer](HWND dialog) {
            // CB_SETCURSEL sends no CBN_SELCHANGE to the parent, so the notification a user's
            // choice would cause is sent by hand. Entry 7 stands for the 300 seconds expected
            // after OK.
            HWND list = ::GetDlgItem(dialog, IDC_VARDO_NETWORK_UPDATE_INTERVAL);
            EXPECT_EQ(::SendMessage(list, CB_GETCURSEL, 0, 0), 5) << "60 seconds";
            ::SendMessage(list, CB_SETCURSEL, 7, 0);
            ::SendMessage(dialog, WM_COMMAND, MAKELONG(IDC_VARDO_NETWORK_UPDATE_INTERVAL, CBN_SELCHANGE),
                          reinterpret_cast<LPARAM>(list));
            ::SendMessage(dialog, WM_COMMAND, static_cast<WPARAM>(answer), 0);
        });
        Command(Opc(), ID_VARDO_OPC_UPDATE_NETWORK_VARIABLES);
        EXPECT_EQ(central->GetNetworkAttribute()->GetUpdateNetworkVariables(), stored) << answer;
    }
}

// "Aktualisieren ..." is always offered: on an empty tree without a selected item, and on the
// root that has no parent, it says what it lacks.
TEST_F(OpcTreeTest, TheUpdateIntervalCommandWithoutItsGroupLogsWhatIsMissing) {
    ASSERT_EQ(Opc().GetTreeCtrl().GetSelectedItem(), nullptr);
    {
        // The block ends this capture before the second one starts, so each holds only its own
        // command's line.
        apptest::LogCapture log;
        Command(Opc(), ID_VARDO_OPC_UPDATE_NETWORK_VARIABLES);
        EXPECT_NE(log.Lines().find("CVARDOOpcServerTreeView::OnNetworkVariablesUpdate - Invalid selected item"),
                  std::string::npos);
    }
    BuildFromWorkspace();
    // Now an item is selected, so the command passes its first check and stops at the missing
    // parent.
    ASSERT_TRUE(Opc().SelectItem(Opc().GetTreeCtrl().GetRootItem()));
    apptest::LogCapture log;
    Command(Opc(), ID_VARDO_OPC_UPDATE_NETWORK_VARIABLES);
    EXPECT_NE(log.Lines().find("CVARDOOpcServerTreeView::OnNetworkVariablesUpdate - Invalid parent item"),
              std::string::npos);
}

TEST_F(OpcTreeTest, TheOpcTabIsShownAndItsCheckRunsOnlyWhileTheTabIsInFront) {
    CVARDOTabWnd* tabs = frame->GetWorkSpaceView()->GetTabWnd();
    EXPECT_TRUE(tabs->IsTabVisible(2)) << "the server program is installed";
    BuildFromWorkspace();
    // Pane 2 is the OPC tree and pane 1 the data tree, as the active views below confirm. Changing
    // panes must both start and stop the server check.
    ASSERT_TRUE(tabs->SetActivePane(2, TRUE));
    EXPECT_TRUE(Opc().IsServerCheckRunning());
    EXPECT_EQ(frame->GetActiveView(), &Opc());
    // Lets pending events be handled and the window be painted before the picture is taken.
    QApplication::processEvents();
    frame->UpdateWindow();
    EXPECT_FALSE(afxwin::testing::SaveScreenshot(frame->m_hWnd, "MainFrameWithOpcTree").empty());
    ASSERT_TRUE(tabs->SetActivePane(1, TRUE));
    EXPECT_FALSE(Opc().IsServerCheckRunning());
    EXPECT_EQ(frame->GetActiveView(), &Data());
}

TEST_F(OpcTreeTest, StartingIsRefusedWithItsTextAndTheStateStaysNotRunning) {
    ModalResponder responder;
    CString text;
    treetest::ExpectQuestion(responder, IDOK, text);
    Command(Opc(), ID_VARDO_OPC_SERVER_START_STOP);
    // Compares only the first 45 characters, exactly the length of the literal; the rest of the
    // text is left open.
    EXPECT_EQ(text.Left(45), "Der OPC-Server kann auf diesem System nicht g");
    EXPECT_EQ(Opc().GetServerState(), 0);
    EXPECT_FALSE(Enabled(Opc(), ID_VARDO_OPC_SERVER_STATUS));
    // No local server answers the status query.
    apptest::LogCapture log;
    EXPECT_EQ(Opc().GetOpcServerStatus(), nullptr);
    EXPECT_NE(log.Lines().find("CVARDOOpcServerTreeView::CreateInstanceFromOpcDaServer - Failed to get unknown "
                               "interface from opc library"),
              std::string::npos)
        << log.Lines();
}

TEST_F(OpcTreeTest, TheTimerFollowsTheServerProcessAndTheStopEndsOnlyThatProcess) {
    // The name begins with the server's name and has one character more, so a check for a mere
    // prefix or substring would report a running server.
    const pid_t other = StartProcess("VavOZEzuvevX");
    Tick();
    EXPECT_EQ(Opc().GetServerState(), 0) << "a name that only contains the server's";
    const pid_t server = StartProcess("VavOZEzuvev");
    Tick();
    EXPECT_EQ(Opc().GetServerState(), 1);
    EXPECT_TRUE(frame->GetOpcServerFrameWnd()->IsOpcServerAVIPlaying());

    ModalResponder responder;
    CString question;
    treetest::ExpectQuestion(responder, IDOK, question);
    // The same command starts or stops depending on the state. The Tick above set it to 1, so the
    // question is about ending the server.
    Command(Opc(), ID_VARDO_OPC_SERVER_START_STOP);
    EXPECT_EQ(question, "Soll der OPC-Server beendet werden?");
    EXPECT_TRUE(Ended(server));
    // No further Tick has been sent: the stop itself has to reset the state and the animation.
    EXPECT_EQ(Opc().GetServerState(), 0);
    EXPECT_FALSE(frame->GetOpcServerFrameWnd()->IsOpcServerAVIPlaying());
    // 0 means that the child exists and has not ended; TearDown ends it.
    EXPECT_EQ(::waitpid(other, nullptr, WNOHANG), 0) << "the other process runs on";
}

// The window's close command ends the OPC pane's animation before the close asks anything; a
// close the user cancels leaves it ended.
TEST_F(OpcTreeTest, TheWindowsCloseCommandEndsTheOpcPanesAnimationFirst) {
    StartProcess("VavOZEzuvev");
    Tick();
    ASSERT_TRUE(frame->GetOpcServerFrameWnd()->IsOpcServerAVIPlaying());
    // A modified workspace makes the close ask about saving, which gives the user something to
    // cancel.
    doc.GetWorkSpace()->SetModified(TRUE);
    ModalResponder responder;
    CString question;
    treetest::ExpectQuestion(responder, IDCANCEL, question);
    frame->SendMessage(WM_SYSCOMMAND, SC_CLOSE, 0);
    // Tested through the saved handle, and with ASSERT, because the frame is used again below and
    // must not be touched if its window is gone.
    ASSERT_TRUE(::IsWindow(frameWindow)) << "Abbrechen keeps the window";
    EXPECT_NE(question.Find("Arbeitsbereich"), -1) << question.GetString();
    EXPECT_FALSE(frame->GetOpcServerFrameWnd()->IsOpcServerAVIPlaying());
}

// Needs no fixture: FillStatusRecord is static and works on the block it is given, without window,
// tree or server.
TEST(OpcServerStatus, AStatusBlockBecomesTheRecordWithLocalTimesAndTheStateText) {
    // The month name checked below comes from the user locale.
    win::SetUserLocale(win::GermanLocale());
    OPCSERVERSTATUS status{};
    // 2026-12-19 08:00:00 UTC as a FILETIME.
    const unsigned long long ticks = (1797580800ull + 11644473600ull) * 10000000ull;
    // A FILETIME counts 100-nanosecond steps from 1601. The Unix seconds are therefore moved by
    // the 11644473600 seconds up to 1970 and multiplied by ten million, then split into the low
    // and high 32 bits.
    status.ftStartTime = FILETIME{static_cast<DWORD>(ticks & 0xFFFFFFFFu), static_cast<DWORD>(ticks >> 32)};
    status.ftCurrentTime = status.ftStartTime;
    status.ftLastUpdateTime = status.ftStartTime;
    status.dwGroupCount = 3;
    // All bits set has to appear as "-1" in the record, not as 4294967295.
    status.dwBandWidth = 0xFFFFFFFFu;
    status.wMajorVersion = 2;
    status.wMinorVersion = 5;
    status.wBuildNumber = 117;
    // A writable array of 16-bit characters, as the block's string pointer is not const. It has to
    // live as long as the block is read. The record holds the same letter as the single byte C4.
    char16_t vendor[] = u"Hersteller \u00C4";
    status.szVendorInfo = vendor;
    const struct {
        int state;
        const char* text;
    } cases[] = {{1, "Der Server befindet sich in Betrieb!"},
                 {4, "Der Server befindet sich in der Wartestellung!"},
                 {6, "Kommunikation Fehler!"},
                 {7, "Kommunikation Fehler!"}};
    CString stateText;
    for (const auto& c : cases) {
        status.dwServerState = static_cast<OPCSERVERSTATE>(c.state);
        // A new record for each state, so no field can still hold the previous round's value; only
        // stateText is carried along.
        CVARDOOpcServerInfo record;
        CVARDOOpcServerTreeView::FillStatusRecord(status, "VavOZEzuvev", record, stateText);
        EXPECT_EQ(record.GetServerState(), c.text) << c.state;
        EXPECT_EQ(record.GetName(), "VavOZEzuvev");
        EXPECT_EQ(record.GetGroupCount(), "3");
        EXPECT_EQ(record.GetBandWidth(), "-1");
        EXPECT_EQ(record.GetMajorVersion(), "2");
        EXPECT_EQ(record.GetBuildNumber(), "117");
        EXPECT_EQ(record.GetVendorInfo(), "Hersteller \xC4");
        // Only month and year are compared. The moment lies well inside the month, so the
        // conversion to local time stays in December in every time zone.
        EXPECT_NE(record.GetStartTime().Find("Dezember 2026"), -1) << record.GetStartTime();
        EXPECT_EQ(record.GetStartTime(), record.GetLastUpdateTime());
    }
}

} // namespace
