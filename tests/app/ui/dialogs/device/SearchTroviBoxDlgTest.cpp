// The device search in the real frame with its trees, on the real document and device server:
// the server's search against a simulated device that answers on a loopback address of this
// test's own, handed to a building, the OPC tree and the TCP/IP connection page; answers with a
// known MAC address change the workspace only after the user agrees.
#include "DialogTestSupport.h"
#include "RouterState.h"
#include "SearchPeer.h"
#include "TreeFixture.h"

#include "afxwin/controls/CHeaderCtrl.h"
#include "afxwin/testing/WindowTesting.h"
#include "app/model/CVARDOBuilding.h"
#include "app/model/CVARDOConfigurationCollection.h"
#include "app/model/CVARDOConnection.h"
#include "app/model/CVARDOTcpIp.h"
#include "app/model/CVARDOWorkSpace.h"
#include "app/ui/Resource.h"
#include "app/ui/dialogs/connection/CVARDOQuickConnectDlg.h"
#include "app/ui/dialogs/connection/CVARDOSearchTroviBoxDlg.h"
#include "app/ui/dialogs/connection/CVARDOTcpIpConnectionDlg.h"

#include <QTimer>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using afxwin::ModalKind;
using dialogtest::Press;
using treetest::Device;

// Loopback addresses of this test program's own: the search's (it binds port 2084 there) and its
// peer's, so that the tests running side by side each have the port on both ends to themselves
// and never take each other's answers.
std::string OwnAddress(int network) {
    const int id = static_cast<int>(::getpid());
    return "127." + std::to_string(network) + "." + std::to_string(id / 254 % 254 + 1) + "." +
           std::to_string(id % 254 + 1);
}

std::string PeerAddress() {
    return OwnAddress(87);
}

std::string LocalAddress() {
    return OwnAddress(88);
}

sim::Bytes Answer(std::uint8_t last, const std::string& name, bool dhcp, std::uint8_t activeLast) {
    sim::NetworkSettings settings;
    settings.mac = {0x00, 0x1A, 0x2B, 0x3C, 0x4D, last};
    settings.hostName = name;
    settings.dhcp = dhcp;
    settings.defaultIp = "10.0.0." + std::to_string(activeLast);
    settings.defaultRouter = "10.0.0.1";
    settings.defaultNetmask = "255.255.255.0";
    settings.activeIp = {10, 0, 0, activeLast};
    settings.activeRouter = {10, 0, 0, 1};
    settings.activeNetmask = {255, 255, 255, 0};
    sim::Bytes answer = {'a', 'n', 's', 'V', 'A', 'R', 'D'};
    const sim::Bytes record = sim::EncodeNetworkSettings(settings);
    answer.insert(answer.end(), record.begin(), record.end());
    return answer;
}

std::string FileBytes(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

TEST(SearchColumns, TheListsWidthGoesByWeightAndTheLastColumnTakesTheRestOnlyWhenMade) {
    const auto made = CVARDOSearchTroviBoxDlg::ColumnWidths(318, true);
    const auto resized = CVARDOSearchTroviBoxDlg::ColumnWidths(318, false);
    EXPECT_EQ(made[0], 13);
    for (int column = 1; column < 11; ++column)
        EXPECT_EQ(made[static_cast<size_t>(column)], 27) << column;
    EXPECT_EQ(made[11], 30);
    EXPECT_EQ(resized[11], 27);
}

class SearchTest : public treetest::TreeProgram {
protected:
    void SetUp() override {
        TreeProgram::SetUp();
        // After the fixture's own, which goes at the end of its set-up.
        answers = std::make_unique<afxwin::testing::ModalResponder>();
        ASSERT_TRUE(peer.Start(peerAddress));
        peer.SetAnswers({Answer(0x01, "heizung-ost", true, 21), Answer(0x02, "heizung-west", false, 22)});
    }
    void TearDown() override {
        peer.Stop();
        answers.reset();
        TreeProgram::TearDown();
    }

    // Runs `search` with `drive` acting on it while it is up; the search goes to the peer.
    INT_PTR Run(CVARDOSearchTroviBoxDlg& search, const std::function<void(HWND)>& drive) {
        search.m_strSearchAddress = localAddress.c_str();
        search.m_strSearchSubnet = peerAddress.c_str();
        answers->ExpectDriven(ModalKind::Dialog, drive, std::string(), 30000);
        return search.DoModal();
    }

    static void SelectAll(CVARDOSearchTroviBoxDlg& search) {
        for (int row = 0; row < search.m_list.GetItemCount(); ++row)
            search.m_list.SetItemState(row, LVIS_SELECTED, LVIS_SELECTED);
        NMHDR click{search.m_list.m_hWnd, IDC_VARDO_SEARCH_LIST, static_cast<UINT>(NM_CLICK)};
        search.SendMessage(WM_NOTIFY, IDC_VARDO_SEARCH_LIST, reinterpret_cast<LPARAM>(&click));
    }

    void SelectBuilding(const char* name) {
        HTREEITEM building = ItemWithLabel(Project(), name);
        ASSERT_NE(building, nullptr);
        Project().SelectItem(building);
    }

    // The workspace device "Heizung" answers as "heizung-ost" from another address.
    Device KnownHeizung() {
        Device known =
            doc.GetWorkSpace()->GetDeviceWithId(Project().GetIDFromItem(ItemWithLabel(Project(), "Heizung")));
        known->GetConfigurationCollection()->GetTcpIp()->SetMacAddress("00 1A 2B 3C 4D 01");
        known->GetConnection()->SetIp("192.168.1.50");
        EXPECT_TRUE(doc.SaveAll());
        doc.GetWorkSpace()->SetModified(FALSE);
        return known;
    }

    std::unique_ptr<afxwin::testing::ModalResponder> answers;
    const std::string peerAddress = PeerAddress();
    const std::string localAddress = LocalAddress();
    sim::SearchPeer peer;
};

// Two answers, two rows under the twelve headings with their DHCP boxes; "Übernehmen" adds both
// to the selected building, the tree shows them and the saved file holds them.
TEST_F(SearchTest, TheProjectSettingAddsTheChosenDevicesToTheSelectedBuilding) {
    OpenWorkspace(treetest::SampleWorkspace());
    SelectBuilding("Aula: 1 Ger\xE4t");
    CVARDOSearchTroviBoxDlg search(&Project(), 1);
    EXPECT_EQ(Run(search,
                  [&](HWND shown) {
                      EXPECT_FALSE(dialogtest::Enabled(shown, IDC_VARDO_SEARCH_APPLY));
                      Press(shown, IDC_VARDO_SEARCH_START);
                      ASSERT_EQ(search.m_list.GetItemCount(), 2);
                      EXPECT_TRUE(dialogtest::Enabled(shown, IDC_VARDO_SEARCH_START));
                      EXPECT_EQ(search.m_list.GetHeaderCtrl()->GetItemCount(), 12);
                      EXPECT_EQ(std::string(search.m_list.GetItemText(0, 1)), "heizung-ost");
                      EXPECT_EQ(std::string(search.m_list.GetItemText(1, 8)), "10.0.0.22");
                      EXPECT_EQ(std::string(search.m_list.GetItemText(0, 11)), "00 1A 2B 3C 4D 01");
                      EXPECT_EQ(search.m_list.GetCheckbox(0, 2), 1);
                      EXPECT_EQ(search.m_list.GetCheckbox(1, 2), 0);
                      SelectAll(search);
                      EXPECT_TRUE(dialogtest::Enabled(shown, IDC_VARDO_SEARCH_APPLY));
                      afxwin::testing::SaveScreenshot(shown, "CVARDOSearchTroviBoxDlg");
                      Press(shown, IDC_VARDO_SEARCH_APPLY);
                      EXPECT_FALSE(search.m_list.GetEnabled(0));
                      EXPECT_FALSE(dialogtest::Enabled(shown, IDC_VARDO_SEARCH_APPLY));
                      Press(shown, IDOK);
                  }),
              IDOK);
    EXPECT_NE(ItemWithLabel(Project(), "heizung-ost"), nullptr);
    EXPECT_NE(ItemWithLabel(Project(), "heizung-west"), nullptr);
    ASSERT_TRUE(doc.SaveAll());
    const std::string saved = FileBytes(workspacePath);
    EXPECT_NE(saved.find("heizung-ost"), std::string::npos);
    EXPECT_NE(saved.find("heizung-west"), std::string::npos);
}

// Without an answer the list stays empty, the user is told that no device answered and why one
// would, and "Suchen" can be pressed again.
TEST_F(SearchTest, WithoutAnAnswerTheListStaysEmptyAndTheUserIsTold) {
    peer.SetAnswers({});
    CVARDOSearchTroviBoxDlg search(&Opc(), 0);
    CString told;
    EXPECT_EQ(Run(search,
                  [&](HWND shown) {
                      treetest::ExpectQuestion(*answers, IDOK, told);
                      Press(shown, IDC_VARDO_SEARCH_START);
                      EXPECT_NE(std::string(told).find("kein Ger\xE4t geantwortet"), std::string::npos) << told;
                      EXPECT_NE(std::string(told).find("UDP-Port 2084"), std::string::npos) << told;
                      EXPECT_EQ(search.m_list.GetItemCount(), 0);
                      EXPECT_TRUE(dialogtest::Enabled(shown, IDC_VARDO_SEARCH_START));
                      EXPECT_FALSE(dialogtest::Enabled(shown, IDC_VARDO_SEARCH_APPLY));
                      Press(shown, IDOK);
                  }),
              IDOK);
    EXPECT_EQ(peer.Searches(), 1u);
}

// The search runs on the session's thread: the windows are served meanwhile, and the rows of the
// last search are gone from the list while the server waits for answers.
TEST_F(SearchTest, WhileTheSearchRunsTheWindowsAreServedWithTheOldRowsCleared) {
    CVARDOSearchTroviBoxDlg search(&Opc(), 0);
    EXPECT_EQ(Run(search,
                  [&](HWND shown) {
                      Press(shown, IDC_VARDO_SEARCH_START);
                      ASSERT_EQ(search.m_list.GetItemCount(), 2);
                      struct {
                          bool served = false;
                          bool searching = false;
                          int rows = -1;
                          CString step;
                      } during;
                      QTimer::singleShot(300, [&] {
                          during.served = true;
                          during.searching = !dialogtest::Enabled(shown, IDC_VARDO_SEARCH_START);
                          during.rows = search.m_list.GetItemCount();
                          during.step = doc.GetSession().GetStep();
                      });
                      Press(shown, IDC_VARDO_SEARCH_START);
                      EXPECT_TRUE(during.served && during.searching) << "served only after the search";
                      EXPECT_EQ(during.rows, 0);
                      CString caption;
                      ::CWnd::FromHandle(shown)->GetWindowText(caption);
                      EXPECT_EQ(during.step, caption) << "the progress names the search";
                      EXPECT_EQ(search.m_list.GetItemCount(), 2);
                      EXPECT_TRUE(dialogtest::Enabled(shown, IDC_VARDO_SEARCH_START));
                      Press(shown, IDOK);
                  }),
              IDOK);
    EXPECT_EQ(peer.Searches(), 2u);
}

// The OPC server program installed in a folder of the test's own, beside which it works.
class OpcSearchTest : public SearchTest {
protected:
    void SetUp() override {
        ASSERT_NE(getcwd(previous, sizeof previous), nullptr);
        fs::copy_file(fs::path(OPC_INSTALLED_DIR) / "VavOZEzuvev", fs::path(installed.Path()) / "VavOZEzuvev");
        ASSERT_EQ(chdir(installed.Path().c_str()), 0);
        SearchTest::SetUp();
        OpenWorkspace(treetest::SampleWorkspace());
        Opc().Initialize();
        ASSERT_TRUE(Opc().IsOpcInstalled());
        ASSERT_TRUE(Opc().UpdateTreeViewFromWorkSpace());
    }
    void TearDown() override {
        SearchTest::TearDown();
        EXPECT_EQ(chdir(previous), 0);
    }

    apptest::TempFolder installed{"opc"};
    char previous[4096] = {};
};

// The OPC setting makes one network per chosen device.
TEST_F(OpcSearchTest, TheOpcSettingMakesANetworkOfEachChosenDevice) {
    CVARDOSearchTroviBoxDlg search(&Opc(), 0);
    EXPECT_EQ(Run(search,
                  [&](HWND shown) {
                      Press(shown, IDC_VARDO_SEARCH_START);
                      SelectAll(search);
                      Press(shown, IDC_VARDO_SEARCH_APPLY);
                      Press(shown, IDOK);
                  }),
              IDOK);
    EXPECT_NE(Opc().GetNetworkWithMac("00 1A 2B 3C 4D 01"), nullptr);
    EXPECT_NE(Opc().GetNetworkWithMac("00 1A 2B 3C 4D 02"), nullptr);
    EXPECT_NE(ItemWithLabel(Opc(), "heizung-ost"), nullptr);
}

// Command 32921 of the OPC tree opens the search in its OPC setting.
TEST_F(OpcSearchTest, TheOpcTreesCommandOpensTheSearch) {
    answers->ExpectDriven(ModalKind::Dialog, [](HWND shown) {
        auto* search = dynamic_cast<CVARDOSearchTroviBoxDlg*>(CWnd::FromHandle(shown));
        ASSERT_NE(search, nullptr);
        EXPECT_EQ(search->m_nProjectMode, 0);
        Press(shown, IDOK);
    });
    Command(Opc(), ID_VARDO_OPC_FIND_NETWORK);
}

// The "..." of the TCP/IP page: the row double-clicked gives the page its active address.
TEST_F(SearchTest, TheConnectionPageTakesTheChosenDevicesActiveAddress) {
    CVARDOQuickConnectDlg quick(frame);
    answers->ExpectDriven(
        ModalKind::Dialog,
        [&](HWND shownQuick) {
            CVARDOSearchTroviBoxDlg search(quick.m_pTcpIpDlg);
            EXPECT_EQ(Run(search,
                          [&](HWND shown) {
                              Press(shown, IDC_VARDO_SEARCH_START);
                              search.m_list.SetItemState(1, LVIS_SELECTED, LVIS_SELECTED);
                              // A double click takes the row while "Übernehmen" is still disabled.
                              NMHDR click{search.m_list.m_hWnd, IDC_VARDO_SEARCH_LIST, static_cast<UINT>(NM_DBLCLK)};
                              search.SendMessage(WM_NOTIFY, IDC_VARDO_SEARCH_LIST, reinterpret_cast<LPARAM>(&click));
                          }),
                      IDOK);
            EXPECT_EQ(std::string(quick.m_pTcpIpDlg->m_strIpAddress), "10.0.0.22");
            Press(shownQuick, IDCANCEL);
        },
        std::string(), 60000);
    EXPECT_EQ(quick.DoModal(), IDCANCEL);
}

// A known MAC with another name and address: "Nein" leaves the saved workspace byte for byte; the
// row is disabled either way; "Ja" renames the device and moves its connection.
TEST_F(SearchTest, AKnownDeviceTakesTheFoundValuesOnlyAfterYes) {
    OpenWorkspace(treetest::SampleWorkspace());
    const Device known = KnownHeizung();
    const std::string before = FileBytes(workspacePath);
    for (const INT_PTR answer : {IDCANCEL, IDOK}) {
        SCOPED_TRACE(answer == IDOK ? "Ja" : "Nein");
        SelectBuilding("Turnhalle: 5 Ger\xE4t");
        CVARDOSearchTroviBoxDlg search(&Project(), 1);
        CString question;
        EXPECT_EQ(Run(search,
                      [&](HWND shown) {
                          treetest::ExpectQuestion(*answers, answer, question);
                          Press(shown, IDC_VARDO_SEARCH_START);
                          EXPECT_FALSE(search.m_list.GetEnabled(0)) << "known";
                          EXPECT_TRUE(search.m_list.GetEnabled(1));
                          Press(shown, IDOK);
                      }),
                  IDOK);
        EXPECT_NE(std::string(question).find("Heizung (192.168.1.50) -> heizung-ost (10.0.0.21)"), std::string::npos)
            << question;
        if (answer == IDCANCEL) {
            EXPECT_FALSE(doc.GetWorkSpace()->IsModified());
            EXPECT_EQ(std::string(known->GetName()), "Heizung");
            ASSERT_TRUE(doc.SaveAll());
            EXPECT_EQ(FileBytes(workspacePath), before);
        }
    }
    EXPECT_TRUE(doc.GetWorkSpace()->IsModified());
    EXPECT_EQ(std::string(known->GetName()), "heizung-ost");
    EXPECT_EQ(std::string(known->GetConnection()->GetIp()), "10.0.0.21");
    EXPECT_NE(ItemWithLabel(Project(), "heizung-ost"), nullptr);
}

// The project tree's search commands open the search only while a building is selected.
TEST_F(SearchTest, TheProjectTreesCommandsOpenTheSearch) {
    OpenWorkspace(treetest::SampleWorkspace());
    SelectBuilding("Aula: 1 Ger\xE4t");
    for (const UINT command : {ID_VARDO_FIND_DEVICE, ID_VARDO_DEVICE_SEARCH}) {
        answers->ExpectDriven(ModalKind::Dialog, [](HWND shown) {
            CString caption;
            CWnd::FromHandle(shown)->GetWindowText(caption);
            EXPECT_EQ(caption, "Ger\xE4te suchen");
            Press(shown, IDOK);
        });
        Command(Project(), command);
    }
    Project().SelectItem(ItemWithLabel(Project(), "Schule: 2 Geb\xE4ude"));
    Command(Project(), ID_VARDO_FIND_DEVICE); // no building: nothing opens
}

} // namespace
